#pragma once
// What the response handlers hand to the screens of the dungeons, the boss fight and the
// expedition, the team dungeon, the bloody battle and the exclusive levels.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Node;
}
namespace platform::ui {
class Label;
}

namespace com::varn::messages {
class AwardBoxListRensponse;
class AwardBoxRensponse;
class BloodyBattleCheckpointResponse;
class MiningResponse;
class BloodyBattleEmbattleResponse;
class BloodyBattleResponse;
class BossDungeonGeneralListResponse;
class BossDungeonGeneralResponse;
class BossFightMenuResponse;
class BossFightPeopleNumberResponse;
class BossFightResponse;
class BossFightResultResponse;
class BossFightSynopsisListResponse;
class DoorsMapResponse;
class DoorsMonsterResponse;
class DoorsSweepResponse;
class DungeonFightResponse;
class DungeonGeneralListResponse;
class DungeonGeneralModelResponse;
class DungeonGeneralResponse;
class DungeonMapResponse;
class DungeonModelResponse;
class DungeonWarListResponse;
class ExpeditionFightResponse;
class ExpeditionFightResultResponse;
class ExpeditionMenuResponse;
class ExpeditionResponse;
class ListPlayerBossFightResponse;
class PersonsDungeonListResponse;
class PersonsDungeonPlayersListResponse;
class PersonsDungeonPlayersResponse;
class PersonsDungeonResponse;
class PersonsDungeonUpdateNumberResponse;
class PickPeachResponse;
class PlayerFightResponse;
class PlayerBossFightHarmResponse;
class PlayerBossFightResponse;
class Player_GVE_InfoResponse;
class ThroughDungeonGeneralListResponse;
class ThroughDungeonGeneralResponse;
class ThroughFightListResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IHerolLevelView;
class IBossFightViewScript;
class IBossFightViewScriptBossFightInfo;
class IBossFightViewScriptBossViewInfo;
class IRewardViewer;
class IPeopleVierScript;
class IPeopleVierScriptTeamList;
class IPropleDungeonListScript;
class ITollgateViewScript;
class IWorldMenuViewer;
class IHuaRongDaoViewScript;
class IPve3MenuView;
class IPve3FightView;
class IExclusiveLevel;
class IExclusiveLevelSelect;

// The HerolLevelView screen (60022, 160022 in review mode).
// The floating HP number (component 40304): shows the change, then reports to the receiver by
// method name once it has faded.
class IPve3Hp {
public:
    virtual ~IPve3Hp() = default;
    virtual void startHpAnim(int hp, bool isEnemy, platform::Node* eventReceiver, std::string callWhenFinished) = 0;
};

class IHerolLevelView {
public:
    virtual ~IHerolLevelView() = default;
    virtual void setBossDungeonListResponse(std::shared_ptr<msg::BossDungeonGeneralListResponse> value) = 0;
    virtual void setBossDungeonResponse(std::shared_ptr<msg::BossDungeonGeneralResponse> value) = 0;
};

// The BossFightViewScript screen (50112, 50122).
class IBossFightViewScript {
public:
    virtual ~IBossFightViewScript() = default;
    virtual void setBossFightMenu(std::shared_ptr<msg::BossFightMenuResponse> value) = 0;
    virtual IBossFightViewScriptBossFightInfo* bossFightInfo() = 0;
    virtual IBossFightViewScriptBossViewInfo* bossViewInfo() = 0;
    virtual void setListPlayerBossFight(std::shared_ptr<msg::ListPlayerBossFightResponse> value) = 0;
    virtual void setPlayerBossFightResult(std::shared_ptr<msg::BossFightResultResponse> value) = 0;
    virtual void setPlayerBossfightharm(std::shared_ptr<msg::PlayerBossFightHarmResponse> value) = 0;
    virtual void setbossPlayerResponse(std::shared_ptr<msg::PlayerBossFightResponse> value) = 0;
    virtual void AddBossResultTips(const std::optional<std::string>& value) = 0;
    virtual void setBossFightSynopsis(std::shared_ptr<msg::BossFightSynopsisListResponse> value) = 0;
    virtual void setBossFightPeopleNumber(std::shared_ptr<msg::BossFightPeopleNumberResponse> value) = 0;
    virtual void setIsWorldBoss(bool value) = 0;
    virtual void setExpedition(std::shared_ptr<msg::ExpeditionResponse> value) = 0;
    virtual void setExpeditionFight(std::shared_ptr<msg::ExpeditionFightResponse> value) = 0;
    virtual void setExpeditionFightResult(std::shared_ptr<msg::ExpeditionFightResultResponse> value) = 0;
};

// The bossFightInfo panel of BossFightViewScript.
class IBossFightViewScriptBossFightInfo {
public:
    virtual ~IBossFightViewScriptBossFightInfo() = default;
    virtual void setResponse(std::shared_ptr<msg::BossFightResponse> value) = 0;
};

// The bossViewInfo panel of BossFightViewScript.
class IBossFightViewScriptBossViewInfo {
public:
    virtual ~IBossFightViewScriptBossViewInfo() = default;
    virtual void setRealHP(std::int32_t value) = 0;
    virtual void SetHp(bool value) = 0;
};

// The RewardViewer screen (60043).
class IRewardViewer {
public:
    virtual ~IRewardViewer() = default;
    virtual void setAwardLis(std::shared_ptr<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>> value) = 0;
};

// The PeopleVierScript screen (60047).
class IPeopleVierScript {
public:
    virtual ~IPeopleVierScript() = default;
    virtual IPeopleVierScriptTeamList* teamList() = 0;
    virtual void setDungeonUpdateNumberResponse(std::shared_ptr<msg::PersonsDungeonUpdateNumberResponse> value) = 0;
    virtual void UpdatePersonsDungeonResponse(std::shared_ptr<msg::PersonsDungeonResponse> value) = 0;
    virtual void DelPersonsDungeonResponse(std::int32_t value) = 0;
    virtual void setResponse(std::shared_ptr<msg::PersonsDungeonListResponse> value) = 0;
};

// The teamList panel of PeopleVierScript.
class IPeopleVierScriptTeamList {
public:
    virtual ~IPeopleVierScriptTeamList() = default;
    virtual void setPlayerResponse(std::shared_ptr<msg::PersonsDungeonPlayersResponse> value) = 0;
    virtual void setplayerListResponse(std::shared_ptr<msg::PersonsDungeonPlayersListResponse> value) = 0;
};

// The PropleDungeonListScript screen (60048).
class IPropleDungeonListScript {
public:
    virtual ~IPropleDungeonListScript() = default;
    virtual void setResponse(std::shared_ptr<msg::DungeonWarListResponse> value) = 0;
};

// The TollgateViewScript screen (60071).
class ITollgateViewScript {
public:
    virtual ~ITollgateViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::ThroughDungeonGeneralListResponse> value) = 0;
    virtual void setTollgateResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> value) = 0;
    virtual void setTollgateFightList(std::shared_ptr<msg::ThroughFightListResponse> value) = 0;
};

// The WorldMenuViewer screen (60088).
class IWorldMenuViewer {
public:
    virtual ~IWorldMenuViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::ExpeditionMenuResponse> value) = 0;
};

// The HuaRongDaoViewScript screen (60091, 160091 in review mode).
class IHuaRongDaoViewScript {
public:
    virtual ~IHuaRongDaoViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::PickPeachResponse> value) = 0;
};

// The Pve3MenuView screen (60501).
class IPve3MenuView {
public:
    virtual ~IPve3MenuView() = default;
    virtual void updateMenuItem(std::shared_ptr<msg::BloodyBattleCheckpointResponse> value) = 0;
};

// The Pve3FightView screen (50127).
class IPve3FightView {
public:
    virtual ~IPve3FightView() = default;
    virtual void setEmbattleResponse(std::shared_ptr<msg::BloodyBattleEmbattleResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::BloodyBattleResponse> value) = 0;
    // A fight record the fight routing hands on while the screen is loaded.
    virtual void setFightResponse(std::shared_ptr<msg::PlayerFightResponse> value) = 0;
};

// The ExclusiveLevel screen (60620).
class IExclusiveLevel {
public:
    virtual ~IExclusiveLevel() = default;
    virtual void setResponse(std::shared_ptr<msg::DoorsMapResponse> value) = 0;
    virtual void setDsResponse(std::shared_ptr<msg::DoorsSweepResponse> value) = 0;
};

// The ExclusiveLevelSelect screen (60622).
class IExclusiveLevelSelect {
public:
    virtual ~IExclusiveLevelSelect() = default;
    virtual void setResponse(std::shared_ptr<msg::DoorsMonsterResponse> value) = 0;
};


// The dungeon map of the conquest (NewConquerMapViewScript, screens::kNewConquerMap, its review
// variant in review mode).
class INewConquerMapView {
public:
    virtual ~INewConquerMapView() = default;
    virtual void UpdateDungeonModel(std::shared_ptr<com::varn::messages::DungeonModelResponse> response) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::DungeonMapResponse> response) = 0;
    virtual void OnBack() = 0;
    // The city whose points the screen shows.
    virtual void setMapId(std::int32_t mapId) = 0;
};

// The enemy generals of a campaign point (DungeonGeneral5, screens::kDungeonGeneral5, its review
// variant in review mode).
class IDungeonGeneral5View {
public:
    virtual ~IDungeonGeneral5View() = default;
    virtual void UpdateDungeonModelResponse(std::shared_ptr<com::varn::messages::DungeonModelResponse> response) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::DungeonGeneralListResponse> response) = 0;
    virtual void UpdateDungeonGeneral(std::shared_ptr<msg::DungeonGeneralResponse> value) = 0;
    virtual void setRewardResponse(std::shared_ptr<msg::AwardBoxListRensponse> value) = 0;
    virtual void OnBack() = 0;
    // Set by the opener before the list comes: the city's award entry and whether the point is
    // the city's last.
    virtual void setPoint(std::shared_ptr<com::varn::messages::DungeonModelResponse> award, bool isLast) = 0;
};

// The dungeon point map (screens::kDungeonMap).
class IDungeonMapView {
public:
    virtual ~IDungeonMapView() = default;
    virtual void setPointModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> response) = 0;
    // A general of the map was beaten (a won fight that was no strategy fight).
    virtual void SetDungeonGeneralIsSucc(std::int32_t generalId) = 0;
};

// The group dungeon screen (screens::kGroup).
class IGroupView {
public:
    virtual ~IGroupView() = default;
    virtual void setListInfoResponse(std::shared_ptr<com::varn::messages::Player_GVE_InfoResponse> response) = 0;
    // A team was dissolved; byLeader is true for dissolution type 1.
    virtual void Dissolution(std::int32_t instanceId, bool byLeader) = 0;
};

// The automatic dungeon fight screens (screens::kDungeonAutoFight and
// screens::kDungeonAutoFightHero).
class IDungeonAutoFightView {
public:
    virtual ~IDungeonAutoFightView() = default;
    virtual void setFResponse(std::shared_ptr<com::varn::messages::DungeonFightResponse> response) = 0;
};

// The reward popup (screens::kOhYeah).
class IOhYeahView {
public:
    virtual ~IOhYeahView() = default;
    // An empty name hides the name line.
    virtual void setRewardName(const std::string& name) = 0;
    virtual void setRewardDesc(const std::string& desc) = 0;
};

// The dungeon screen (screens::kDungeon).
class IDungeonView {
public:
    virtual ~IDungeonView() = default;
    // A text for the screen's help assistant.
    virtual void AddHelpMM(const std::string& text) = 0;
};

// The mine detail screen (screens::kMineDetail), as the altar's resource screen drives it: the
// mine shown, the activity time, whether robbing and stealing are allowed now, and the label
// that shows the mine's countdown.
class IMineDetailViewer {
public:
    virtual ~IMineDetailViewer() = default;
    virtual void setResponse(std::shared_ptr<msg::MiningResponse> value) = 0;
    virtual const std::shared_ptr<msg::MiningResponse>& Response() const = 0;
    virtual void setIsActiveTime(bool value) = 0;
    virtual void SetCanFight1(bool canFight) = 0;
    virtual void SetCanFight2(bool canFight) = 0;
    virtual platform::ui::Label* countdownLabel() const = 0;
};

}  // namespace com::varn::manager::targets
