#pragma once
// The team dungeon's team list (screens::kPeopleVierScript): one row per open team while the
// activity runs, kept current by the server's pushes (a team added or changed, its member
// count, a team gone), a tip while the activity is closed, and the panel of the player's own
// team. Leaving the screen tells the server the player left the team dungeon.

#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "pve/team/PropleTeamList.h"

namespace com::varn::pve {

namespace msg = com::varn::messages;

// One open team: its dungeon, captain, rewards, members against the team's size and the join
// button.
class PropleListItemScript : public platform::Component {
    TK_MESSAGES(PropleListItemScript, platform::Component) {
        t.on("OnPressTaskOperation", &PropleListItemScript::OnPressTaskOperation);
    }

public:
    static constexpr int kCaptainText = 10351;
    static constexpr int kNoRewardText = 10352;
    static constexpr int kCountText = 10353;
    static constexpr int kJoinText = 10354;
    static constexpr int kFullText = 10355;
    static constexpr const char* kJoinedText = "已加入";  // the join button of the player's own team
    static constexpr int kMoneyText = 2201;
    static constexpr int kPrestigeText = 2204;

    platform::NodeRef objButton;
    platform::ComponentRef<platform::ui::Label> labelJiaRu;
    platform::ComponentRef<platform::ui::Label> labelDungeonName;
    platform::ComponentRef<platform::ui::Label> labelDuiZhang;
    platform::ComponentRef<platform::ui::Label> labelPlayerNum;
    platform::ComponentRef<platform::ui::Label> labelReward;
    platform::NodeRef spriteMe;
    int MaxPlayerNum = 7;

    void setResponse(std::shared_ptr<msg::PersonsDungeonResponse> team);
    const std::shared_ptr<msg::PersonsDungeonResponse>& Response() const { return m_response; }
    void SetDungeonPlayerNum(int playerNum);
    // Asks to join; the player's own team asks nothing.
    void OnPressTaskOperation();

private:
    std::shared_ptr<msg::PersonsDungeonResponse> m_response;
};

class PeopleVierScript : public manager::SceneViewer, public manager::targets::IPeopleVierScript {
    TK_MESSAGES(PeopleVierScript, manager::SceneViewer) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Grid> gridDungeonList;
    platform::NodeRef labelViewTips;
    platform::ComponentRef<PropleTeamListScript> teamListPanel;

    manager::targets::IPeopleVierScriptTeamList* teamList() override { return teamListPanel.get(); }
    void setResponse(std::shared_ptr<msg::PersonsDungeonListResponse> value) override;
    void setDungeonUpdateNumberResponse(std::shared_ptr<msg::PersonsDungeonUpdateNumberResponse> value) override;
    void UpdatePersonsDungeonResponse(std::shared_ptr<msg::PersonsDungeonResponse> value) override;
    void DelPersonsDungeonResponse(std::int32_t dungeonInstanceId) override;

    bool Is_Activity() const { return m_isActivity; }
    const std::vector<platform::ComponentRef<PropleListItemScript>>& list() const { return m_list; }

protected:
    void _OnDestroy() override;

private:
    PropleListItemScript* find(std::int32_t dungeonInstanceId) const;
    PropleListItemScript* addRow(std::shared_ptr<msg::PersonsDungeonResponse> team);
    void clearRows();
    void showTip(bool shown);

    std::shared_ptr<const platform::res::Template> mPrefabsItem;
    std::vector<platform::ComponentRef<PropleListItemScript>> m_list;
    bool m_isActivity = false;
};

}  // namespace com::varn::pve
