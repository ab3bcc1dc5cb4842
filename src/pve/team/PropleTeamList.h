#pragma once
// The player's own team in the team dungeon, a panel of the team list: three member slots, the
// captain's fight button, the auto-fight switch and the invite button. The server keeps the
// team and decides who may kick or start; the buttons shown here only follow the member list
// it sent.

#include <vector>
#include <memory>

#include "framework/targets/PveTargets.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace com::varn::pve {

namespace msg = com::varn::messages;
class PropleTeamListScript;

// One member slot: name, level, the captain mark and a button to leave, kick or fill the slot.
class PropleListInfoScript : public platform::Component {
    TK_MESSAGES(PropleListInfoScript, platform::Component) {
        t.on("OnOperation", &PropleListInfoScript::OnOperation);
        t.on("ClertPlayer", &PropleListInfoScript::ClertPlayer);
    }

public:
    static constexpr int kLevelText = 10005;
    static constexpr int kEmptyLevelText = 10022;
    static constexpr int kKickText = 10206;
    static constexpr int kLeaveText = 10207;
    static constexpr int kOpenSlotText = 10208;
    static constexpr int kEmptyNameText = 10209;

    platform::ComponentRef<platform::ui::Label> labelName;
    platform::NodeRef labelDuiZhang;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Label> labelButton;
    platform::NodeRef objButton;

    void SetPropleListInfo(std::shared_ptr<msg::PersonsDungeonPlayersResponse> member, int captainId, bool isActivity,
                           int dungeonInstanceId, int dungeonId);
    void DelPlayer();
    void OnOperation();
    void ClertPlayer();

    const std::shared_ptr<msg::PersonsDungeonPlayersResponse>& Response() const { return m_response; }
    int CaptainId() const { return m_captainId; }
    int PlayerUserId() const { return m_playerUserId; }
    int DungeonId() const { return m_dungeonId; }
    int DungeonInstanceId() const { return m_dungeonInstanceId; }
    void setParent(PropleTeamListScript* panel) { m_parent = panel; }

private:
    void showButton(bool shown, int textId);

    std::shared_ptr<msg::PersonsDungeonPlayersResponse> m_response;
    int m_captainId = 0;
    int m_playerUserId = 0;
    bool m_isActivity = false;
    int m_dungeonId = 0;
    int m_dungeonInstanceId = 0;
    PropleTeamListScript* m_parent = nullptr;
};

class PropleTeamListScript : public platform::Component, public manager::targets::IPeopleVierScriptTeamList {
    TK_MESSAGES(PropleTeamListScript, platform::Component) {
        t.on("OnCreateTeam", &PropleTeamListScript::OnCreateTeam);
        t.on("OnFight", &PropleTeamListScript::OnFight);
        t.on("OnAutoFight", &PropleTeamListScript::OnAutoFight);
        t.on("OnInvite", &PropleTeamListScript::OnInvite);
    }

public:
    static constexpr int kInviteText = 10356;
    static constexpr std::uint8_t kWorldChat = 1;

    platform::NodeRef objButton;
    platform::NodeRef objTeamList;
    platform::NodeRef objFight;
    std::vector<platform::ComponentRef<PropleListInfoScript>> listInfo;  // three in the template
    platform::NodeRef spriteAutoFightBackground;
    platform::NodeRef objButtonInvite;
    platform::NodeRef parentAutoFight;

    void setplayerListResponse(std::shared_ptr<msg::PersonsDungeonPlayersListResponse> value) override;
    void setPlayerResponse(std::shared_ptr<msg::PersonsDungeonPlayersResponse> value) override;
    const std::shared_ptr<msg::PersonsDungeonPlayersListResponse>& playerListResponse() const { return m_response; }
    void setIs_Activity(bool value) { m_isActivity = value; }
    bool Is_Activity() const { return m_isActivity; }
    int user_id() const { return m_captainId; }
    bool isAutoFight() const { return m_isAutoFight; }

    void DissolutionTeam();
    void OnCreateTeam();
    void OnFight();
    void OnAutoFight();
    void OnInvite();

protected:
    void awake() override;

private:
    bool playerIsCaptain() const;
    void sendFight();

    std::shared_ptr<msg::PersonsDungeonPlayersListResponse> m_response;
    int m_captainId = 0;
    bool m_isActivity = false;
    bool m_isAutoFight = false;
};

// The player's own user id as the player state holds it.
int ownUserId();

}  // namespace com::varn::pve
