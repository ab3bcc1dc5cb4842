/*
 * Joins the war map screen, the chat store and the display's widgets in one component. The map
 * screen pushes records and values in through the overridden setters, the store delivers lines
 * through UpdateChat, and buttons and tweens reach the handlers by registered name. Buff effects
 * and bar rows call back into it when they finish. The maximum HP should be set before the HP
 * value, because the bar is redrawn only when the HP value changes.
 */
#pragma once
// The head-up display over the live country-war map: the countdown, both sides' banners and
// scores, the player's head, HP and inspire texts, the kill-streak fire, the contribution with
// its floating change, the chat ticker with its fold-out panel, the buff bar and the button row.
// It keeps the war's merged part scores and opens the part-score screen.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "country/warhud/CountryFightBuff.h"
#include "framework/targets/CountryTargets.h"
#include "game/MainHooks.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
// Used here only through shared_ptr, so declarations are enough; the .cpp includes the full types.
class ClanFightMapResponse;
class ClanfightPartScoreResponse;
class ChatResponse;
}  // namespace com::varn::messages

namespace com::varn::country::warhud {

class CountryFightMain : public platform::Component,
                         public com::varn::manager::targets::ICountryFightMapViewerFightMain,
                         public com::varn::manager::mainui::IChatUpdater {
    // The strings are the names by which handlers are called at run time. Renaming a method is
    // harmless, but changing a string cuts off whatever sends it.
    TK_MESSAGES(CountryFightMain, platform::Component) {
        t.on("OnInspire", &CountryFightMain::OnInspire);
        t.on("OnChatMove", &CountryFightMain::OnChatMove);
        t.on("OnOpenUi", &CountryFightMain::OnOpenUi);
        t.on("OnEffect", &CountryFightMain::OnEffect);
        t.on("OnPlayerDetailInfo", &CountryFightMain::OnPlayerDetailInfo);
        t.on("OnPlayerInfo", &CountryFightMain::OnPlayerInfo);
        t.on("OnDelCd", &CountryFightMain::OnDelCd);
    }

    // Handed to the chat store through getChatType.
    static constexpr std::uint8_t kChatType = 2;
    // The ticker's queue keeps the newest lines; older ones go when it is full.
    static constexpr std::size_t kMaxChatLines = 50;
    static constexpr float kLineHeight = 30;
    // Together with kLineHeight this fixes the mean speed at 30 / 1.2 = 25 units per second,
    // whatever the length of the text.
    static constexpr float kScrollSecondsPerLine = 1.2f;
    // Time to read the first rows before the text starts to move.
    static constexpr float kScrollDelay = 4;
    static constexpr float kShortLineTime = 2.5f;
    // Pause with an empty label between a scrolled line and the next one.
    static constexpr float kAfterScroll = 0.2f;
    static constexpr int kHpNumberTemplate = 40304;
    // The bar draws at most this many rows; further buffs are left out (said once in the log).
    static constexpr std::size_t kMaxBuffRows = 30;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> lableFightTime;
    // Attacker at index 0, defender at 1; the score labels use the same order. Shorter lists are
    // allowed, and the sides without a widget are skipped.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBanners;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelFightScore;
    platform::ComponentRef<platform::ui::Sprite> spritePlayerIcon;
    platform::ComponentRef<platform::ui::Slider> sliderHp;
    platform::NodeRef objAddHpTip;
    // Seconds the tip stays after the latest HP change.
    float closeAddHpTime = 3;
    // Parent of the floating number for a gain of at least 1; tranAddHp2 takes the rest.
    platform::NodeRef tranAddHp;
    platform::NodeRef tranAddHp2;
    platform::ComponentRef<platform::ui::Label> LabelInspire;
    platform::ComponentRef<platform::ui::Label> LabelInspire2;
    platform::NodeRef KillFireEffect;
    platform::ComponentRef<platform::ui::Label> labelGongXian;
    platform::ComponentRef<platform::ui::Label> labelChat;
    platform::ComponentRef<platform::ui::Label> labelChatTip;
    platform::ComponentRef<platform::tween::TweenPosition> tweenChat;
    platform::ComponentRef<platform::ui::Grid> gridBuff;
    // Seconds between the starts of two buff announcements, not the length of an effect.
    float maxBuffTime = 1.7f;
    // Resource path of the effect for a buff with time left; the second path serves one whose
    // remaining time is 0.
    std::string prfabsBuffEffect;
    std::string prfabsBuffEffect2;
    // Parent of the announcement effects; without it they hang on this component's own node.
    platform::NodeRef transBuffEffect;

    // The map screen's operations.
    void setMParnt(com::varn::manager::targets::ICountryFightMapViewer* map) override { mParnt = map; }
    com::varn::manager::targets::ICountryFightMapViewer* MParnt() const { return mParnt; }
    void setResponse(std::shared_ptr<messages::ClanFightMapResponse> value) override;
    std::shared_ptr<messages::ClanFightMapResponse> MapResponse() override { return response; }
    void setKillNum(std::int32_t value) override;
    std::int32_t KillNum() const { return killNum; }
    void SetFightScore(std::int32_t attackIntegral, std::int32_t defendIntegral) override;
    float PlayerMaxHp() override { return playerMaxHp; }
    // Stores the number only; the bar takes it into account at the next change of HP.
    void setPlayerMaxHp(float value) override { playerMaxHp = value; }
    void setPlayerHpValue(float value) override;
    std::shared_ptr<messages::ClanfightPartScoreResponse> ScoreResponse() override { return scoreResponse; }
    void setScoreResponse(std::shared_ptr<messages::ClanfightPartScoreResponse> value) override;
    std::string AttackCountryName() override { return attackCountryName; }
    void setAttackCountryName(const std::string& value) override { attackCountryName = value; }
    std::string DefenceCountryName() override { return defenceCountryName; }
    void setDefenceCountryName(const std::string& value) override { defenceCountryName = value; }
    void setIsFightState(bool value) override { isFightState = value; }
    bool IsFightState() const { return isFightState; }
    void CloseFightLight() override;
    void setCountryFightNotice(const std::string& text) override;
    void setInspireTexts(const std::string& playerInspire, const std::string& deadInspire) override;

    // The chat store's listener.
    std::uint8_t getChatType() override { return kChatType; }
    void UpdateChat(const std::shared_ptr<messages::ChatResponse>& chat) override;
    const std::deque<std::string>& chatLists() const { return chatQueue; }

    // The template's handlers.
    void OnInspire(int keyEvent);
    void OnChatMove();
    void OnOpenUi();
    void OnEffect();
    void OnPlayerDetailInfo();

    // The buff bar.
    void setBuffListResponse(std::shared_ptr<messages::ClanFightPlayerBuffListResponse> value) override;
    // Takes one new, changed or withdrawn buff, unlike the list above, which replaces the bar.
    void setBuffResponse(BuffPtr value) override;
    // An add-effect hands its buff over: it enters the bar when time is left.
    void BuffResponse2(BuffPtr value);
    // Called with an effect that is done; it is forgotten and its node destroyed.
    void DelBuffEffect(CountryBuffAddEffect* effect);
    void OnDelCd(CountryFightBufferItem* row);
    void OnPlayerInfo(int keyEvent);
    const std::vector<platform::ComponentRef<CountryFightBufferItem>>& buffLists() const { return buffRows; }
    // The buffs waiting for their add-effect, oldest first.
    std::size_t waitingBuffs() const { return tempBuffs ? tempBuffs->size() : 0; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void countdownTick();
    void closeAddHpTip();
    void showChat(const std::string& text);
    void endChatScroll();
    void nextChat();
    void InitFightBuff(const BuffPtr& buff, bool reposition);
    bool barFull();
    void AddBuffEffect();
    CountryBuffAddEffect* playingEffect(std::int32_t buffId) const;

    com::varn::manager::targets::ICountryFightMapViewer* mParnt = nullptr;
    std::shared_ptr<messages::ClanFightMapResponse> response;
    // The number the next tick will show, so it is one below what the label reads while the
    // countdown runs.
    int fightTimeValue = 0;
    // Appended to the time until a record of Re_type 0 clears it; the bracketed codes colour the
    // text.
    std::string timeTie = "([ffa800]后开战[-])";
    std::string attackCountryName;
    std::string defenceCountryName;
    float playerMaxHp = 0;
    float playerHp = 0;
    // False until the first HP value has come, which sets the base and floats no number.
    bool isInit = false;
    std::int32_t killNum = 0;
    // The merged record. Null until the first part scores arrive, and later updates change this
    // same object.
    std::shared_ptr<messages::ClanfightPartScoreResponse> scoreResponse;
    bool isFightState = false;
    int fightLightId = 0;
    std::deque<std::string> chatQueue;
    bool chatOpen = false;
    // The label's place before its first scroll; unset until a line is long enough to scroll.
    std::optional<platform::Vec3> vInitChat;
    bool chatRegistered = false;

    std::vector<platform::ComponentRef<CountryFightBufferItem>> buffRows;
    // Unset until the first announcement is queued. It never holds null, as setBuffResponse turns
    // null away.
    std::optional<std::deque<BuffPtr>> tempBuffs;
    // Effects now playing. A withdrawn buff's effect leaves this list early but may still finish
    // and call DelBuffEffect.
    std::optional<std::vector<platform::ComponentRef<CountryBuffAddEffect>>> buuEffects;
    // True from the first announcement until a step finds the queue empty, so it also covers the
    // gap after the last one.
    bool isAddBuff = false;
    bool buffCapLogged = false;
};

}  // namespace com::varn::country::warhud
