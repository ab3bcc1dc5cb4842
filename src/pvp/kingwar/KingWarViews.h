#pragma once
// The king war: a tournament for the title of king on this server (kind 0) or across servers
// (any other kind, whose requests go out under the cross-server request id). The sign-up screen,
// the information screen with its four tabs (sign-up rewards, fight logs, bet records, body
// values), the bet screen and the fight-log row; the bracket, the fight logs of a match, the
// history of past kings and the champion with the worship; and the row of the reigning
// cross-server king's fights. The server runs the war; the screens send and show.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Param.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "pvp/kingwar/MatchRow.h"

namespace com::varn::messages {
class BetMsgResponse;
class KingsFightLogResponse;
class KingsFightResponse;
class KingsFightTableResponse;
class KingsMoBaiResponse;
class NewCrossServerKingsFightLogResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::kingwar {

using LogList = std::vector<std::shared_ptr<messages::KingsFightLogResponse>>;

// What every king-war screen with a kind shares: the kind picks the request id of its sends.
class KingWarTop : public manager::SceneViewer {
    TK_MESSAGES(KingWarTop, manager::SceneViewer) {}

    virtual std::uint8_t Kings_fight_type() const { return kings_fight_type; }
    virtual void setKings_fight_type(std::uint8_t value) { kings_fight_type = value; }

protected:
    std::uint8_t kings_fight_type = 0;
};

// One fight of a king-war match, with its replay button.
class KingItemFightLogScript : public platform::Component {
    TK_MESSAGES(KingItemFightLogScript, platform::Component) { t.on("OnFight", &KingItemFightLogScript::OnFight); }

    static constexpr int kFightersText = 10243;
    static constexpr int kFirstWonText = 10244;
    static constexpr int kSecondWonText = 10245;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> LabelChangCi;
    platform::ComponentRef<platform::ui::Label> LabelDuiShou;
    platform::ComponentRef<platform::ui::Label> LabelJieGuo;
    platform::ComponentRef<manager::UIButtonEventScript> buttonCheckFight;

    std::int32_t fight_id = 0;

    void setResponse(const std::shared_ptr<messages::KingsFightLogResponse>& value);
    void OnFight();

    using Rows = std::vector<platform::ComponentRef<KingItemFightLogScript>>;
    // Destroys the rows held.
    static void clearRows(Rows& rows);
    // Replaces the rows held by one row a log under the grid, in list order or newest (last)
    // first, and lays the grid out again.
    static void fillRows(Rows& rows, platform::ui::Grid& grid, const LogList& logs, bool newestFirst);
};

class KingSignUpViewScript : public KingWarTop, public manager::targets::IKingSignUpViewScript {
    TK_MESSAGES(KingSignUpViewScript, KingWarTop) {
        t.on("OnKingOperation", &KingSignUpViewScript::OnKingOperation);
        t.on("OpenKingInfo", &KingSignUpViewScript::OpenKingInfo);
        t.on("CloseKingInfo", &KingSignUpViewScript::CloseKingInfo);
    }

    static constexpr int kSignUpTip = 10246;
    static constexpr int kSignedText = 10247;
    static constexpr int kClosedText = 10248;
    static constexpr int kRewardTakenText = 10249;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelTip1;
    platform::ComponentRef<platform::ui::Label> labelTip2;
    platform::ComponentRef<platform::ui::Label> labelSignUp;
    platform::ComponentRef<manager::UIButtonEventScript> buttonSignUp;
    platform::NodeRef objKingInfo;

    const std::shared_ptr<messages::KingsFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::KingsFightResponse> value) override;
    void OnKingOperation(int k);
    void OpenKingInfo();
    void CloseKingInfo();

private:
    void buttonOff(int textId);
    std::shared_ptr<messages::KingsFightResponse> response;
};

class KingWarInfoViewScript : public KingWarTop, public manager::targets::IKingWarInfoViewScript {
    TK_MESSAGES(KingWarInfoViewScript, KingWarTop) { t.on("OnOperation", &KingWarInfoViewScript::OnOperation); }

    static constexpr int kTitleText = 10250;
    static constexpr int kCrossTitleText = 10251;
    static constexpr int kNoBetsText = 10252;
    static constexpr int kFirstTab = 2;
    static constexpr int kLastTab = 5;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelKingSignUpReward;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> checkBoxs;
    platform::ComponentRef<platform::ui::Grid> LGrid;
    platform::ComponentRef<platform::ui::Panel> panelInfo;

    void setKings_fight_type(std::uint8_t value) override;
    int ResType() const { return resType; }
    // Shows tab t and asks the server for it.
    void setResType(int t);
    const std::shared_ptr<messages::KingsFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::KingsFightResponse> value) override;
    void OnOperation(int k);
    void Clear();
    const std::vector<platform::ComponentRef<KingItemFightLogScript>>& Rows() const { return listInfos; }

protected:
    void _OnAwake() override;

private:
    void send(int reqType);
    void drawTips(bool dragSetUp);
    void drawLogs();
    void drawBets();
    void drawBodies();
    void dragSetUp();
    void dragLoss();

    platform::Vec3 panelInitPoint;
    platform::Vec3 panelInitClipCenter;
    platform::Vec3 panelInitClipSize;
    int resType = 0;
    std::optional<std::string> IsHasKingSingUpRewardTips;
    std::vector<platform::ComponentRef<KingItemFightLogScript>> listInfos;
    std::shared_ptr<messages::KingsFightResponse> response;
};

class KingWarBetViewScript : public KingWarTop, public manager::targets::IKingWarBetViewScript {
    TK_MESSAGES(KingWarBetViewScript, KingWarTop) { t.on("OnBetOperation", &KingWarBetViewScript::OnBetOperation); }

    static constexpr int kLevelText = 3115;
    static constexpr int kPowerText = 3116;
    static constexpr int kBodyText = 3121;
    static constexpr int kValueThreshold = 9999;
    static constexpr std::uint8_t kAskBet = 6;
    static constexpr std::uint8_t kBet = 7;

    // Template field: first fighter's name, level, power, body value; the second's; three stakes
    // (the captions of the stake buttons).
    std::vector<platform::ComponentRef<platform::ui::Label>> labelInfos;
    // The bet the confirm button places: the fighter chosen and the stake, in copper coins.
    platform::ComponentRef<platform::ui::Label> labelChoice;
    // The player's own copper, beside the stakes it pays.
    platform::ComponentRef<platform::ui::Label> labelMoney;

    const std::shared_ptr<messages::BetMsgResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::BetMsgResponse> value) override;
    void OnBetOperation(int k);
    // A value counted in units of ten thousand, in 亿 and 万.
    static std::string PriceEndTips(std::int32_t m);
    void SendKingsFightRequest(std::int32_t againstId, std::int32_t fighterId);

    std::int32_t against_id = 0;
    std::int32_t bet_user_id = 0;
    std::int32_t bet_money = 0;
    std::int32_t playerServerId = 0;

private:
    void setInfo(std::size_t i, const std::string& text);
    void showChoice();
    std::shared_ptr<messages::BetMsgResponse> response;
};

// ---- the bracket, the fight logs, the history and the champion ----

class KingWarRankItemScript : public MatchRow {
    TK_MESSAGES(KingWarRankItemScript, MatchRow) {
        t.on("OnFight", &KingWarRankItemScript::OnFight);
        t.on("OnSelectionPlayer", &KingWarRankItemScript::OnSelectionPlayer);
    }

    static constexpr int kBetPlacedText = 10253;
    static constexpr int kOpenText = 10254;

    std::uint8_t Kings_fight_type = 0;

    const std::shared_ptr<messages::KingsFightTableResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::KingsFightTableResponse> value);
    void OnFight();
    void OnSelectionPlayer(int k);

private:
    std::shared_ptr<messages::KingsFightTableResponse> response;
};

// The root of a bracket component: the match rows of one round.
class KingWarRankListScript : public platform::Component {
    TK_MESSAGES(KingWarRankListScript, platform::Component) {}

    // Template field.
    std::vector<platform::ComponentRef<KingWarRankItemScript>> rankPlayers;

    std::uint8_t Fight_propress = 0;
    std::uint8_t Kings_fight_type = 0;

    void setFightTableList(const std::shared_ptr<std::vector<std::shared_ptr<messages::KingsFightTableResponse>>>& list);
};

class KingWarRankViewScript : public manager::SceneViewer, public manager::targets::IKingWarRankViewScript {
    TK_MESSAGES(KingWarRankViewScript, manager::SceneViewer) {
        t.on("OnOperation", &KingWarRankViewScript::OnOperation);
    }

    static constexpr int kFirstHalfText = 10255;
    static constexpr int kSecondHalfText = 10256;
    static constexpr int kFirstRoundComponent = manager::Param::KINGWAR_RANK_ITEM_16;
    static constexpr int kKindComponentStep = 4000;
    static constexpr std::uint8_t kFirstRound = 3;
    static constexpr std::uint8_t kLastRound = 6;
    static constexpr std::uint8_t kFinalState = 2;
    static constexpr std::uint8_t kFirstHalf = 10;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Label> labelTip;

    KingWarRankListScript* bracket() const { return kR.get(); }
    int onerationKeyEvent() const { return m_half; }
    void setResponse(std::shared_ptr<messages::KingsFightResponse> value) override;
    void OnOperation(int k);

private:
    platform::ComponentRef<KingWarRankListScript> kR;
    std::shared_ptr<messages::KingsFightResponse> response;
    int m_half = 0;
};

class KingWarFightLogViewScript : public manager::SceneViewer, public manager::targets::IKingWarFightLogViewScript {
    TK_MESSAGES(KingWarFightLogViewScript, manager::SceneViewer) {}

    static constexpr std::uint8_t kMatchLogs = 13;

    // Template field.
    platform::ComponentRef<platform::ui::Grid> grid;

    std::uint8_t Kings_fight_type = 0;

    void setResponse(std::shared_ptr<LogList> value) override;
    void OnBack() override;
    // Asks for the fights of a match.
    void setAgainst_id(std::int32_t againstId);
    const std::vector<platform::ComponentRef<KingItemFightLogScript>>& Rows() const { return listInfos; }

private:
    std::vector<platform::ComponentRef<KingItemFightLogScript>> listInfos;
};

class KingHistoryViewScript : public KingWarTop, public manager::targets::IKingHistoryViewScript {
    TK_MESSAGES(KingHistoryViewScript, KingWarTop) {}

    static constexpr std::uint8_t kHistory = 9;
    static constexpr std::size_t kDragFrom = 13;

    // Template field.
    platform::ComponentRef<platform::ui::Label> labelHistory;

    void setKings_fight_type(std::uint8_t value) override;
    void setResponse(std::shared_ptr<messages::KingsFightResponse> value) override;
};

class KingChampionViewScript : public KingWarTop, public manager::targets::IKingChampionViewScript {
    TK_MESSAGES(KingChampionViewScript, KingWarTop) { t.on("OnOperation", &KingChampionViewScript::OnOperation); }

    static constexpr int kWorshipsText = 10241;
    static constexpr int kWorshippedText = 10242;
    static constexpr int kOwnProfileText = 50009;
    static constexpr std::uint8_t kWorship = 8;
    static constexpr int kInfoLogTab = 3;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelChampionName;
    platform::ComponentRef<platform::ui::Label> labelRunnerUpName;
    platform::ComponentRef<platform::ui::Label> labelMb1Num;
    platform::ComponentRef<platform::ui::Label> labelViewTips;
    platform::ComponentRef<platform::ui::Label> labelButton;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<manager::UIButtonEventScript> buttonMB;
    platform::ComponentRef<platform::ui::Sprite> spriteChampionIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteRunnerUpIcon;
    platform::ComponentRef<platform::ui::Texture> textureChampionIcon;
    platform::ComponentRef<platform::ui::Texture> textureRunnerUpIcon;

    std::int32_t championId = 0;
    std::int32_t runnerUpId = 0;

    void setKings_fight_type(std::uint8_t value) override { KingWarTop::setKings_fight_type(value); }
    void SetMbInfo(std::shared_ptr<messages::KingsMoBaiResponse> info, const std::optional<std::string>& title) override;
    void OnOperation(int k);

private:
    void profile(std::int32_t userId);
};

// One fight of the reigning cross-server king on the knockout table: names the king's opponent.
class KingFightLogItem : public platform::Component {
    TK_MESSAGES(KingFightLogItem, platform::Component) { t.on("OnLookLog", &KingFightLogItem::OnLookLog); }

    static constexpr std::uint8_t kReplay = 6;
    // The reigning king's user id, set by the table before it makes its rows.
    static inline std::int64_t kingLongId = 0;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> mLabelFightName;
    platform::ComponentRef<platform::ui::Label> mLabelTargetName;

    platform::ComponentRef<manager::SceneViewer> MParent;

    const std::shared_ptr<messages::NewCrossServerKingsFightLogResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value);
    void OnLookLog();

private:
    std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> response;
};

}  // namespace com::varn::pvp::kingwar
