#pragma once
// The arena (screens::kArenaViewScript): the player's rank with the reward it earns and the time
// left until it is paid, a strip of opponent cards around the player's rank (the player's own
// card among them), the gold and challenges left, the challenge cool-down, and the last ten
// fights with a replay button each. The server picks the opponents and decides every fight.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/PvpTargets.h"
#include "framework/widgets/CDList.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class PlayerInfoResponse;
class RankingFightLogResponse;
class RankingResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::arena {

class ArenaViewScript;

// One opponent card of the strip.
class ArenaPlayerInfoScript : public platform::Component {
    TK_MESSAGES(ArenaPlayerInfoScript, platform::Component) {
        t.on("OnPressFight", &ArenaPlayerInfoScript::OnPressFight);
        t.on("OnPressGeneralInfo", &ArenaPlayerInfoScript::OnPressGeneralInfo);
    }

    static constexpr int kLevelText = 10005;
    static constexpr int kNoChallengeText = 10006;
    static constexpr int kOwnCardText = 10007;
    static constexpr std::uint8_t kChallenge = 1;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Sprite> spriteHeadIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Label> labelOfficel;
    // The challenge button, shown on every card but the player's own.
    platform::NodeRef buttonFight;

    const std::shared_ptr<messages::PlayerInfoResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::PlayerInfoResponse> value) { response = std::move(value); }
    platform::Color officialColor() const { return m_officialColor; }

    // Fills the card with its response and gives its background the colour.
    void Init(platform::Color color);
    void SetPlayerInfo(std::shared_ptr<messages::PlayerInfoResponse> value, platform::Color color);
    void OnPressFight();
    void OnPressGeneralInfo();

private:
    std::shared_ptr<messages::PlayerInfoResponse> response;
    platform::Color m_officialColor;
};

// One line of the fight log.
class ArenaFightInfoScript : public platform::Component {
    TK_MESSAGES(ArenaFightInfoScript, platform::Component) {
        t.on("OnPressBattle", &ArenaFightInfoScript::OnPressBattle);
    }

    // Template field.
    platform::ComponentRef<platform::ui::Label> labelText;

    const std::shared_ptr<messages::RankingFightLogResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::RankingFightLogResponse> value);
    void Init();
    // Asks for the replay of the line's fight.
    void OnPressBattle();

private:
    std::shared_ptr<messages::RankingFightLogResponse> response;
};

class ArenaViewScript : public manager::SceneViewer,
                        public manager::targets::IArenaViewScript,
                        public data::cache::PlayerPropertyUpdater,
                        public data::cache::ICDUpdater,
                        public com::oru::core::ISecondUpdate {
    TK_MESSAGES(ArenaViewScript, manager::SceneViewer) {
        t.on("OnNum", &ArenaViewScript::OnNum);
        t.on("OnHeroesList", &ArenaViewScript::OnHeroesList);
    }

    static constexpr int kRankLineText = 1004;
    static constexpr int kRewardText = 10008;
    static constexpr int kTimeTexts = 10009;
    static constexpr int kValueThreshold = 9999;
    static constexpr std::uint8_t kQuery = 0;
    static constexpr std::uint8_t kChallengeCount = 2;
    static constexpr std::uint8_t kLeave = 3;
    static constexpr std::uint8_t kArenaCoolDown = 11;
    static constexpr std::size_t kMaxLogLines = 10;
    static constexpr std::size_t kStripCards = 5;
    static constexpr std::int32_t kSlideFromRank = 7;
    static constexpr float kCardSpacing = 190;
    static constexpr double kTrimDelay = 1.0;
    static constexpr platform::Color kFirstBand{167 / 255.f, 255 / 255.f, 171 / 255.f, 1};
    static constexpr platform::Color kSecondBand{72 / 255.f, 209 / 255.f, 255 / 255.f, 1};
    static constexpr platform::Color kOwnCard{255 / 255.f, 105 / 255.f, 105 / 255.f, 1};

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelRankInfo;
    platform::ComponentRef<platform::ui::Label> labelPlayerGold;
    platform::ComponentRef<platform::ui::Label> labelPlayerRank;
    platform::ComponentRef<platform::ui::Label> labelPlayerFightNum;
    platform::ComponentRef<manager::CDListItemViewScript> CDItem;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Grid> gridFight;
    std::string prfabsPlayer = "Prefabs/pvp/ArenaPlayerInfo";
    std::string prfabsFightLog = "Prefabs/pvp/ArenaFightInfo";
    platform::ComponentRef<platform::ui::ScrollView> panelDrag;

    const std::shared_ptr<messages::RankingResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::RankingResponse> value) override;
    const std::vector<platform::ComponentRef<ArenaPlayerInfoScript>>& PlayerList() const { return playerList; }
    const std::vector<platform::ComponentRef<ArenaFightInfoScript>>& FightLogList() const { return fightLogList; }
    std::int32_t keptRank() const { return ranking_id; }

    void OnNum();
    void OnHeroesList();
    void OnBack() override;
    void OnForceground(bool topViewerIsfullScreen) override;
    void Send(std::uint8_t type, std::int32_t targetId, std::int32_t targetRank);

    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr& items) override;
    void OnUpdate() override;

    // The time text of a number of seconds until the reward.
    std::string SetRewardTime(std::int32_t seconds);
    // The name of a card of a rank, and of the n-th log line made: names sort in strip order
    // (worse ranks first) and newest line first, whatever the number of digits.
    static std::string CardName(std::int32_t rank);
    static std::string LogLineName(std::int64_t made);

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void SetViewInfo(messages::RankingResponse& r);
    void OnUpdateOffset(const messages::RankingResponse& r);
    ArenaPlayerInfoScript* AddPlayer(const std::shared_ptr<messages::PlayerInfoResponse>& entry);
    void SetBackgroundColoyByOfficial();
    void ResetPlayerList();
    void writeRankLine(std::int32_t seconds);
    // True for a cool-down item of the arena's challenge type.
    bool takeCoolDown(const data::cache::ItemPtr& item);

    std::shared_ptr<messages::RankingResponse> response;
    std::vector<platform::ComponentRef<ArenaPlayerInfoScript>> playerList;
    bool hasPlayerList = false;
    std::vector<platform::ComponentRef<ArenaFightInfoScript>> fightLogList;
    std::int64_t fightLogConut = 0;
    int isInitView = 0;
    std::int32_t ranking_id = 0;
    std::string award_info;
    std::optional<std::vector<std::string>> mTempleteTimeStringList;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
};

}  // namespace com::varn::pvp::arena
