#pragma once
// The expedition menu (screens::kWorldMenuViewer), opened by the world map for the player's
// current map: the expedition's name, introduction, reward, people needed and fights left, the
// player's friends with a check box each, and the start with the chosen friends or, with too
// few friends, the recruiting of companions for gold. The menu only collects the choice; the
// server decides the rest.

#include <memory>
#include <vector>

#include "data/cache/FriendManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "game/FriendItem.h"

namespace com::varn::messages {
class FriendResponse;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;

class WorldMenuViewer : public manager::SceneViewer,
                        public manager::targets::IWorldMenuViewer,
                        public data::cache::IFriendUpdater {
    TK_MESSAGES(WorldMenuViewer, manager::SceneViewer) {
        t.on("SelectionFriend", &WorldMenuViewer::SelectionFriend);
        t.on("UnSelectionFriend", &WorldMenuViewer::UnSelectionFriend);
        t.on("OnSelectionFriend", &WorldMenuViewer::OnSelectionFriend);
        t.on("OnSelectAll", &WorldMenuViewer::OnSelectAll);
        t.on("OnRecurit", &WorldMenuViewer::OnRecurit);
        t.on("OnStartFight", &WorldMenuViewer::OnStartFight);
        t.on("SetBtnAbled", &WorldMenuViewer::SetBtnAbled);
    }

public:
    static constexpr int kPeopleText = 1001;
    static constexpr int kFightsText = 1005;
    static constexpr int kRewardCountText = 1010;
    static constexpr int kRecruitCostText = 2102;
    static constexpr int kChosenText = 10295;
    static constexpr int kTooManyTip = 10296;
    static constexpr int kTooFewTip = 10297;
    static constexpr float kStartLockSeconds = 1;

    // Template fields: labels 0 the player's name, 1 introduction, 2 friends chosen, 3 reward,
    // 4 people needed, 5 fights, 6 expedition name, 7 recruiting cost.
    std::vector<platform::ComponentRef<platform::ui::Label>> labels;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef parentRecurit;
    platform::NodeRef parentSelectAll;
    platform::ComponentRef<platform::ui::BoxCollider> mBtnGoToFight;

    void setResponse(std::shared_ptr<msg::ExpeditionMenuResponse> value) override;
    const std::shared_ptr<msg::ExpeditionMenuResponse>& Response() const { return response; }

    std::uint8_t getFriendType() override { return 0; }
    void UpdateFriendList(const data::cache::FriendListPtr& lists) override;
    void UpdateFriend(const data::cache::FriendPtr&, data::cache::friend_::UpdateType) override {}

    void SelectionFriend(social::FriendItem* item);
    void UnSelectionFriend(social::FriendItem* item);
    void OnSelectionFriend(social::FriendItem* item);
    void OnSelectAll(bool isChecked);
    void OnRecurit();
    void OnStartFight();
    void SetBtnAbled();

    const std::vector<platform::ComponentRef<social::FriendItem>>& friends() const { return m_friends; }
    const std::vector<platform::ComponentRef<social::FriendItem>>& selections() const { return m_selections; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void Init();
    // One row per friend; a friend already listed keeps its row and takes the newer data.
    void InitFriendList(const std::vector<std::shared_ptr<msg::FriendResponse>>& list);
    void showRecruitOrSelectAll();
    bool isChosen(const social::FriendItem* item) const;
    void choose(social::FriendItem& item);
    void showChosen();
    void setLabel(std::size_t i, const std::string& text);

    std::shared_ptr<msg::ExpeditionMenuResponse> response;
    int max = 0;
    int min = 0;
    bool m_registered = false;
    std::vector<platform::ComponentRef<social::FriendItem>> m_friends;
    std::vector<platform::ComponentRef<social::FriendItem>> m_selections;
};

}  // namespace com::varn::pve
