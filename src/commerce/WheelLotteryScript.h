/*
 * Declares two screens that receive taps and dialog answers as named messages and server data
 * through overridden setters. In the lottery class the setters fill the prizes, prices and init
 * flag that the spin methods read later, and property updates keep the spin counts current. The
 * ranking class needs setRankType first, since that sends its request and decides which answer it
 * accepts.
 */
#pragma once
// The lottery wheel (screens::kTurntableViewScript): a paid spin, with money while money spins
// are left and gold after that; the two prize pools, the prizes of the sectors and the
// ranking texts. Its ranking screen (screens::kTurntableRankViewScript) shows one of the two
// longer ranking lists.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/WheelSpin.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/items/Turnplate.h"

namespace com::varn::commerce {

namespace msg = com::varn::messages;

class TurntableViewScript : public manager::SceneViewer,
                            public manager::targets::ITurntableViewScript,
                            public data::cache::PlayerPropertyUpdater {
    // The .cpp hands "SendStartLottery" and "StartLottery" to dialogs as plain strings, so a
    // renamed entry must be changed there too.
    TK_MESSAGES(TurntableViewScript, manager::SceneViewer) {
        t.on("OnViewOperation", &TurntableViewScript::OnViewOperation);
        t.on("SendStartLottery", &TurntableViewScript::SendStartLottery);
        t.on("StartLottery", &TurntableViewScript::StartLottery);
    }

    // Slots of this line: rank, name, amount.
    static constexpr int kRankLineText = 10087;
    static constexpr int kGoldFirstText = 10088;
    static constexpr int kMoneyFirstText = 10089;
    // Slots: the price, then the name of the currency from one of the two ids below.
    static constexpr int kSpinText = 10090;
    static constexpr int kMoneyName = 2001;
    static constexpr int kGoldName = 2002;
    static constexpr int kNoMoneyText = 50004;
    static constexpr int kNoGoldText = 50005;
    // Set once the player chose not to confirm gold spins again on this device.
    static constexpr const char* kNoGoldDialogKey = "TurnttableTip";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelMoney;
    // The pool sizes come with server answers; the two Num labels below show the spin counts from
    // the player's properties.
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::ComponentRef<platform::ui::Label> labelMoneyNum;
    platform::ComponentRef<platform::ui::Label> labelGoldNum;
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Label> labelGoldNo1;
    platform::ComponentRef<platform::ui::Label> labelMoneyNo1;
    platform::NodeRef tranRewardPointer;
    // The index is the sector, here and in rewardNames.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> rewardIcons;
    std::vector<platform::ComponentRef<platform::ui::Label>> rewardNames;

    void setResponse(std::shared_ptr<msg::TurnplateResponse> answer) override;
    // Also called by setResponse for a ranking that arrives inside the main answer.
    void setRankListResponse(std::shared_ptr<msg::TurnplateRankingListResponse> ranking) override;
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    void OnViewOperation(int keyEvent);
    // Does the final checks and starts the spin; dialogs and StartLottery lead here.
    void SendStartLottery();
    void StartLottery(bool isCheck);
    // Collects hints instead of showing them; the callback bound in _OnAwake passes them to the
    // base class.
    void SetViewTips(const std::shared_ptr<msg::UIHintListResponse>& hints) override;
    const WheelSpin& spin() const { return m_spin; }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    std::int64_t property(data::cache::Property p) const;
    // Null until prizes have arrived, and until then a result is not passed to the wheel.
    std::shared_ptr<std::vector<std::shared_ptr<msg::TurnplateResourceResponse>>> listRewards;
    // Prices of one spin, 0 until an answer brings them.
    std::int32_t startLotteryMoney = 0;
    std::int32_t startLotteryGold = 0;
    bool IsInit = false;
    bool m_registered = false;
    // Null while nothing is held; otherwise a private list that grows with each call of
    // SetViewTips.
    std::shared_ptr<msg::UIHintListResponse> m_heldHints;
    WheelSpin m_spin;
};

// Shows one list as a single multi-line label, replaced whole by each accepted answer.
class TurntableRankViewScript : public manager::SceneViewer, public manager::targets::ITurntableRankViewScript {
    TK_MESSAGES(TurntableRankViewScript, manager::SceneViewer) {}

    // Slots: rank and name. The prize line below takes name, amount and award type.
    static constexpr int kWinnerLineText = 10083;
    static constexpr int kPrizeLineText = 10084;
    static constexpr int kWinnersTitle = 10085;
    static constexpr int kPrizesTitle = 10086;
    static constexpr std::size_t kLinesWithoutDrag = 9;

    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelRankInfo;

    // Type 1 selects the winners title and line; other values use the prizes ones.
    void setRankType(std::uint8_t type);
    void setResponse(std::shared_ptr<msg::TurnplateRankingListResponse> ranking) override;

protected:
    void _OnAwake() override;

private:
    std::uint8_t rankType = 0;
    // Line templates, empty until the first line of their type is built.
    std::optional<std::string> S_Templete1;
    std::optional<std::string> S_Templete2;
};

}  // namespace com::varn::commerce
