#pragma once
// The group dungeon's team screen (screens::kGroup): the dungeon's information, the open
// teams, a panel to create a team with entry limits and, once the player is in a team, its
// members with the leader's buttons. The server owns the teams and refuses what a player may
// not do; the leader's buttons only follow the team it sent.

#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class Player_GVE_InfoListResponse;
class PlayerInfoResponse;
}  // namespace com::varn::messages

namespace com::varn::pve {

namespace msg = com::varn::messages;
class GroupViewScript;
class GroupTeamViewScript;

// The dungeon: name and level, team sizes, best streak, award and the item it may drop.
class GroupInfomationViewScript : public platform::Component {
    TK_MESSAGES(GroupInfomationViewScript, platform::Component) {}

public:
    static constexpr int kNameText = 10202;
    static constexpr int kAwardText = 2103;
    static constexpr int kRateTexts = 10201;

    platform::ComponentRef<platform::ui::Label> labelName, labelMin, labelMaxWinStreak, labelAward, labelEnemieSize,
        labelItemName, labelItemRate;

    void setResponse(std::shared_ptr<msg::Player_GVE_InfoListResponse> value);
};

// Creating a team: a level limit (or none) and the country and legion limits.
class GroupCreateViewScript : public platform::Component {
    TK_MESSAGES(GroupCreateViewScript, platform::Component) {
        t.on("OnCreate", &GroupCreateViewScript::OnCreate);
    }

public:
    platform::ComponentRef<platform::ui::PopupList> pop;
    platform::ComponentRef<platform::ui::UICheckbox> chxboxNull, chxboxCountry, chxboxLegion;

    void setGroupView(GroupViewScript* view) { m_groupView = view; }
    void Init();
    void OnCreate();

private:
    GroupViewScript* m_groupView = nullptr;
};

// One open team: name, level limit, members against the dungeon's maximum, and join.
class GroupListItemViewScript : public platform::Component {
    TK_MESSAGES(GroupListItemViewScript, platform::Component) {
        t.on("OnJoin", &GroupListItemViewScript::OnJoin);
    }

public:
    static constexpr int kLimitText = 10203;
    static constexpr int kCountText = 1005;

    platform::ComponentRef<platform::ui::Label> labelName, labelLimit, labelNumber;

    void setGroupView(GroupViewScript* view) { m_groupView = view; }
    void setResponse(std::shared_ptr<msg::Player_GVE_InfoResponse> team);
    const std::shared_ptr<msg::Player_GVE_InfoResponse>& Response() const { return m_response; }
    void OnJoin();

private:
    GroupViewScript* m_groupView = nullptr;
    std::shared_ptr<msg::Player_GVE_InfoResponse> m_response;
};

class GroupListViewScript : public platform::Component {
    TK_MESSAGES(GroupListViewScript, platform::Component) {}

public:
    std::string prefabListItem = "Prefabs/pve/GroupListItem";
    platform::ComponentRef<platform::ui::Grid> grid;

    void setGroupView(GroupViewScript* view) { m_groupView = view; }
    void setListResponse(std::shared_ptr<std::vector<std::shared_ptr<msg::Player_GVE_InfoResponse>>> teams);
    void Clear();
    void CreateItem(std::shared_ptr<msg::Player_GVE_InfoResponse> team);
    void UpdateListInfo(std::shared_ptr<msg::Player_GVE_InfoResponse> team);
    void Dissolution(std::int32_t instanceId);
    const std::vector<platform::ComponentRef<GroupListItemViewScript>>& items() const { return m_items; }

private:
    GroupViewScript* m_groupView = nullptr;
    std::vector<platform::ComponentRef<GroupListItemViewScript>> m_items;
};

// One member of the player's team: clan sprite, name and level, and the leader's kick.
class GroupTeamListItemViewScript : public platform::Component {
    TK_MESSAGES(GroupTeamListItemViewScript, platform::Component) {
        t.on("OnKick", &GroupTeamListItemViewScript::OnKick);
    }

public:
    static constexpr int kMemberText = 10204;
    static constexpr const char* kClanSprites[3] = {"1000", "1001", "1002"};

    platform::ComponentRef<platform::ui::Sprite> icon;
    platform::ComponentRef<platform::ui::Label> label;
    platform::NodeRef button;
    int Index = 0;

    void setViews(GroupViewScript* group, GroupTeamViewScript* team) {
        m_groupView = group;
        m_teamView = team;
    }
    void setResponse(std::shared_ptr<msg::PlayerInfoResponse> member);
    void OnKick();

private:
    GroupViewScript* m_groupView = nullptr;
    GroupTeamViewScript* m_teamView = nullptr;
    std::shared_ptr<msg::PlayerInfoResponse> m_response;
};

class GroupTeamViewScript : public platform::Component {
    TK_MESSAGES(GroupTeamViewScript, platform::Component) {
        t.on("OnAttack", &GroupTeamViewScript::OnAttack);
        t.on("OnInvite", &GroupTeamViewScript::OnInvite);
        t.on("OnDismiss", &GroupTeamViewScript::OnDismiss);
        t.on("OnExit", &GroupTeamViewScript::OnExit);
    }

public:
    static constexpr int kCountText = 10205;

    std::string prefabTeamItem = "Prefabs/pve/GroupTeamItem";
    platform::ComponentRef<platform::ui::Label> labelNumber;
    platform::NodeRef buttonAttack, buttonInvite, buttonDismiss, buttonExit;
    platform::ComponentRef<platform::ui::Grid> grid;

    void setGroupView(GroupViewScript* view) { m_groupView = view; }
    void setResponse(std::shared_ptr<msg::Player_GVE_InfoResponse> team);
    const std::shared_ptr<msg::Player_GVE_InfoResponse>& Response() const { return m_response; }
    void Clear();
    void OnAttack();
    void OnInvite();
    void OnDismiss();
    void OnExit();

private:
    void initTeamList();
    void send(std::uint8_t type, std::int32_t userId = 0);

    GroupViewScript* m_groupView = nullptr;
    std::shared_ptr<msg::Player_GVE_InfoResponse> m_response;
    std::vector<platform::ComponentRef<GroupTeamListItemViewScript>> m_items;
};

class GroupViewScript : public manager::SceneViewer, public manager::targets::IGroupView {
    TK_MESSAGES(GroupViewScript, manager::SceneViewer) {}

public:
    // Template fields.
    platform::ComponentRef<GroupInfomationViewScript> infomationView;
    platform::ComponentRef<GroupTeamViewScript> teamView;
    platform::ComponentRef<GroupCreateViewScript> createView;
    platform::ComponentRef<GroupListViewScript> listView;

    void setResponse(std::shared_ptr<msg::Player_GVE_InfoListResponse> value);
    const std::shared_ptr<msg::Player_GVE_InfoListResponse>& Response() const { return m_response; }
    void setListInfoResponse(std::shared_ptr<msg::Player_GVE_InfoResponse> team) override;
    void Dissolution(std::int32_t instanceId, bool isKick) override;
    void ActiveTeamView(std::shared_ptr<msg::Player_GVE_InfoResponse> team);

    // The dungeon's id and its largest team.
    std::int32_t dungeonId() const;
    int maxPeople() const;
    // The player leads the team whose id is the player's user id.
    static bool leads(const msg::Player_GVE_InfoResponse& team);

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void Init();
    std::shared_ptr<msg::Player_GVE_InfoListResponse> m_response;
    std::shared_ptr<msg::Player_GVE_InfoResponse> m_listInfoResponse;
};

}  // namespace com::varn::pve
