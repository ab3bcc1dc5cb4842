#pragma once
// The battle inside the player's stronghold (screens::kCountryFightWarViewer): the player's
// side on the left, the enemy on the right, at most four fighters each, front first. The
// server decides every duel; the screen replays them one after another with the fighters of
// DuelFighter.h, lists every player inside in two side panels and tells the player how many
// of his side stand before him. When the enemy side is empty and the server sends duels
// against the stronghold's guard, they are played against a boss fighter; enemies that come
// later fight again as usual. A duel that names other players than the two front fighters
// takes the fighter that does not fit off the row without a death; the next inside record
// brings the queues in line with the server's.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "country/warfight/DuelFighter.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"

namespace com::varn::country::warfight {

namespace msg = com::varn::messages;

using PlayerList = std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>>;

// One player of a side panel.
class CountryFightDetailInfoItem : public platform::Component {
    TK_MESSAGES(CountryFightDetailInfoItem, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelPlayerName;

    bool IsFight = false;
    std::shared_ptr<msg::ClanFightPlayerResponse> Response;
};

// One side's panel: every player of that side inside the stronghold, numbered.
class CountryFightDetailInfo : public platform::Component {
    TK_MESSAGES(CountryFightDetailInfo, platform::Component) {}

public:
    static constexpr const char* kOwnCount = "我方  &  人";
    static constexpr const char* kEnemyCount = "敌方  &  人";

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabItem;  // the entry template
    platform::ComponentRef<platform::ui::Label> labelPlayerSelf;
    platform::ComponentRef<platform::ui::Label> labelPlayerNum;
    bool isSelf = false;
    platform::ComponentRef<platform::tween::TweenPosition> tMove;

    // The panel's players: entries reused or made, surplus ones gone; none: every entry goes.
    void setPlayerResponse(const std::shared_ptr<PlayerList>& list);
    // Adds or removes one player; returns the number listed.
    int UpdatePlyer(const std::shared_ptr<msg::ClanFightPlayerResponse>& player, bool isAdd, bool self);
    // Removes the first entry of that player; returns the number listed.
    int RemovePlayer(std::int32_t uid);
    // The position of the first entry of that player, -1 when none.
    int GetFightIndex(std::int32_t uid) const;
    static std::string GetPlayerListName(int position, const std::string& name);

    const std::vector<platform::ComponentRef<CountryFightDetailInfoItem>>& entries() const { return players; }

private:
    CountryFightDetailInfoItem* CreatePlayer(const std::shared_ptr<msg::ClanFightPlayerResponse>& player, int position);
    void name(CountryFightDetailInfoItem& entry, int position);
    void showCount(bool self);

    std::vector<platform::ComponentRef<CountryFightDetailInfoItem>> players;
};

class CountryFightWarViewer : public manager::SceneViewer, public manager::targets::ICountryFightWarViewer {
    TK_MESSAGES(CountryFightWarViewer, manager::SceneViewer) {
        t.on("OnOperacion", &CountryFightWarViewer::OnOperacion);
        t.on("InBossFight", &CountryFightWarViewer::InBossFight);
        t.on("BackTip", &CountryFightWarViewer::BackTip);
        t.on("AttackPlayerInFight", &CountryFightWarViewer::AttackPlayerInFight);
        t.on("DefencePlayerInFight", &CountryFightWarViewer::DefencePlayerInFight);
    }

public:
    static constexpr std::uint8_t kLeaveBattle = 13;
    static constexpr std::size_t kMaxFigures = 4;
    static constexpr float kPlace = 250;
    static constexpr float kRowMoveSeconds = 0.5f;
    static constexpr float kFirstReminder = 15;
    static constexpr float kDuelReminder = 10;
    static constexpr platform::Vec3 kBossRow{289, -50, 0};
    static constexpr const char* kKillTip = "连杀&";
    static constexpr const char* kQueueTip = "你前面还有&个人";
    static constexpr const char* kInBattleTip = "你已上阵";
    static constexpr const char* kAllBeatenTip = "全歼敌军";
    static constexpr const char* kBackTip = "请返回地图";

    // Template fields: the two side panels ([0] own, [1] enemy), the fighter template, the
    // rows, the queue tip, the back button and what shows that a boss duel is ready.
    std::vector<platform::ComponentRef<CountryFightDetailInfo>> FightList;
    std::string figureTemplate;
    platform::ComponentRef<platform::ui::Label> labelFightTip;
    platform::NodeRef attackRoot;
    platform::NodeRef defenceRoot;
    platform::NodeRef buttonBackMap;
    platform::NodeRef BossLoad;

    int moveSpeed = 3;
    float fightSpeed = 0.5f;
    float hpSpeed = 0.2f;
    int FramesPerSecond = 8;

    void setAttackRevivePoint(std::int32_t seatId) override { AttackRevivePoint = seatId; }
    void setDefendRevivePoint(std::int32_t seatId) override { DefendRevivePoint = seatId; }
    void setSelfGroup(std::int32_t group) override { SelfGroup = group; }
    void setIsCityPoint(bool value) override { IsCityPoint = value; }
    void setResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> value) override;
    const std::shared_ptr<msg::ClanfightPointInsideResponse>& InsideResponse() const override { return response; }
    void setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) override;
    void setFightData2(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) override;
    void setAddPlayer(std::shared_ptr<msg::ClanFightPlayerResponse> value) override;
    void RemovePlayer(const std::shared_ptr<msg::ClanFightPlayerMoveResponse>& move) override;
    void setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) override;

    void OnOperacion(int keyEvent);
    void InBossFight();
    void OnBack() override;
    void BackTip();
    void AttackPlayerInFight();
    void DefencePlayerInFight();
    // A fighter's death effect has ended.
    void DeadFightPlayer(CountryFightPointPlayer& figure);
    static std::string GetKillNum(int n);

    // Every fighter shown, own side first, then the enemy side and the boss.
    std::vector<CountryFightPointPlayer*> figures() const;
    const std::vector<platform::ComponentRef<CountryFightPointPlayer>>& attackFigures() const { return attackPlayers; }
    const std::vector<platform::ComponentRef<CountryFightPointPlayer>>& defenceFigures() const { return defencePlayers; }
    CountryFightPointPlayer* boss() const { return bossPlayer.get(); }
    bool waiting() const { return waitFight; }
    std::size_t pendingDuels() const { return fDatas.size(); }

protected:
    void _OnStart() override;

private:
    struct Side {
        platform::NodeRef root;
        std::vector<platform::ComponentRef<CountryFightPointPlayer>>* figures;
        PlayerList* waiting;
        int* created;
        bool enemy;
    };
    Side own() { return {attackRoot, &attackPlayers, &AttackPlayerList, &attackPlayerIndex, false}; }
    Side enemy() { return {defenceRoot, &defencePlayers, &DefencePlayerList, &defencePlayerIndex, true}; }

    void build();
    void resync();
    void fill(Side side);
    CountryFightPointPlayer* CreateFightPlayer(Side side, const std::shared_ptr<msg::ClanFightPlayerResponse>& player);
    void InFight();
    // One duel step; false when the screen is to wait.
    bool startNextDuel();
    void startBossDuel();
    void copySettings(CountryFightPointPlayer& figure) const;
    void removeQuietly(Side side, std::size_t position);
    void DelWaitPlayer(const std::shared_ptr<msg::ClanFightPlayerResponse>& player);
    void AddMove(platform::Node* row, const char* handler, float dx);
    void rowArrived(Side side);
    void SetFightTip();
    void highlightBack();
    bool isOwn(const msg::ClanFightPlayerResponse& player) const { return player.Group() == SelfGroup; }

    std::int32_t AttackRevivePoint = 0;
    std::int32_t DefendRevivePoint = 0;
    std::int32_t SelfGroup = 0;
    bool IsCityPoint = false;
    bool openAttackList = false;
    bool openDefenceList = false;
    bool waitFight = true;
    int buttonBackMapLightId = 0;
    std::deque<std::shared_ptr<msg::ClanFightSimpleFightDataResponse>> fDatas;
    std::deque<std::shared_ptr<msg::ClanFightSimpleFightDataResponse>> fDatas2;
    PlayerList AttackPlayerList;
    PlayerList DefencePlayerList;
    std::shared_ptr<msg::ClanfightPointInsideResponse> response;
    std::vector<platform::ComponentRef<CountryFightPointPlayer>> attackPlayers;
    std::vector<platform::ComponentRef<CountryFightPointPlayer>> defencePlayers;
    int attackPlayerIndex = 0;
    int defencePlayerIndex = 0;
    double currentResurrecionTime = 0;
    std::shared_ptr<msg::ClanFightPlayerSelfResponse> selfResponse;
    bool isInBossFight = false;
    platform::ComponentRef<CountryFightPointPlayer> bossPlayer;
};

}  // namespace com::varn::country::warfight
