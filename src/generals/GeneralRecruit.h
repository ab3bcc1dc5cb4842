/*
 * Splits the work between cards, which draw and flip themselves, and a screen, which holds the
 * hand, the input gate and the timers and sends every request. Cards know the screen through
 * MViewer and report touches, buttons and the end of a turn-down; the screen answers by changing
 * their flags and faces. Slots tie the two together: a card's General_Index is its place in
 * m_cards.
 */
#pragma once
// The tavern: a hand of offered generals shown face up, turned face down and shuffled on
// start; a touched card is answered by the server with the general it holds, which the player
// recruits or sends away. A paid refresh deals a new hand; an automatic mode repeats pick and
// send-away for low-quality generals.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class PlayerRecruitGeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::data::rule {
class RuleManager;
}  // namespace com::varn::data::rule

namespace com::varn::generals {

class GeneralRecruitViewScript;
class GeneralStar;

// One card of the hand (templates 5101 + general type).
class GeneralRecruitItemScript : public platform::Component {
    // Handlers are found by these strings, so renaming a method must leave the string as it is.
    TK_MESSAGES(GeneralRecruitItemScript, platform::Component) {
        t.on("OnSelectionGeneral", &GeneralRecruitItemScript::OnSelectionGeneral);
        t.on("OnRecruit", &GeneralRecruitItemScript::OnRecruit);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr const char* kBackIcon = "11602";
    static constexpr const char* kBackSprite = "20830";
    // Added to the specialty type to form the sprite name: type 2 gives "10217".
    static constexpr int kSpecialtySpriteBase = 10215;
    static constexpr int kStarTemplate = 8106;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelGeneralName;
    platform::ComponentRef<platform::ui::Sprite> spriteGeneralIcon;
    platform::ComponentRef<platform::tween::TweenRotation> tweenGeneralIcon;
    platform::NodeRef objFunctionButtons;
    platform::NodeRef objGeneralTraid;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteGeneralFightType;
    platform::NodeRef objGeneral;
    platform::NodeRef generalStarOffset;
    platform::NodeRef notifGeneralCard;
    platform::NodeRef notifGeneralLost;
    platform::NodeRef notifGeneralRecurit;

    // The face-up background, read from the template in awake.
    std::string backgroundName;
    // Set by the screen right after the card is made; until then touches and buttons do nothing.
    platform::ComponentRef<GeneralRecruitViewScript> MViewer;
    // Marks the one card whose finished turn-down starts the shuffle.
    bool IsCallBack = false;
    // Slot in the screen's list, not a place in the server's offer; swapSlots rewrites it.
    int General_Index = 0;

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr general);
    bool isActivite() const { return m_isActivite; }
    // Only stores the flag. The buttons follow at the next drawFace or setIsOpen(true).
    void setIsActivite(bool value) { m_isActivite = value; }
    bool isOpen() const { return m_isOpen; }
    // Turns the card to that face (a flip); face up again only shows the function buttons.
    void setIsOpen(bool open);
    bool flipping() const { return m_flipping; }

    void OnSelectionGeneral();
    void OnRecruit(int keyEvent);
    void drawFace();
    GeneralStar* star() const;
    // The guide ids of the card's hooks: the card the id, send-away the id + 1, recruit the id + 2.
    void setFunctionId(int id);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onHalfTurn(platform::tween::Tweener& tween);

    GeneralPtr response;
    bool m_isActivite = false;
    // The face wanted, which is ahead of the picture during the first half of a flip. New cards
    // lie face up.
    bool m_isOpen = true;
    // True from the start of a flip until its second half ends.
    bool m_flipping = false;
    platform::NodeRef m_star;
};

// The screen itself. As a PlayerPropertyUpdater it also receives changes of money, roster limit
// and souls, apart from the server answers about the hand.
class GeneralRecruitViewScript : public com::varn::manager::SceneViewer,
                                 public com::varn::manager::targets::IGeneralRecruitViewScript,
                                 public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(GeneralRecruitViewScript, com::varn::manager::SceneViewer) {
        t.on("GeneralsOperation", &GeneralRecruitViewScript::GeneralsOperation);
        t.on("OnAutoFight", &GeneralRecruitViewScript::OnAutoFight);
        t.on("OnActivate", &GeneralRecruitViewScript::OnActivate);
        t.on("GeneralChongJun", &GeneralRecruitViewScript::GeneralChongJun);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using CardRef = platform::ComponentRef<GeneralRecruitItemScript>;

    // Card templates run from 5101 for type 0 to 5106 for type 5; with kCardTypes at 6, type 7
    // also gets 5106.
    static constexpr int kCardTemplateBase = 5101;
    static constexpr int kCardTypes = 6;
    static constexpr int kLightRare = 40171;
    static constexpr int kLight = 40172;
    static constexpr int kStartHighlight = 60017100;
    static constexpr int kRefreshHighlight = 60017101;
    static constexpr int kGuideCard = 60017214;
    static constexpr int kShuffleSwaps = 10;
    static constexpr float kShuffleSeconds = 0.2f;
    // Send-aways that automatic mode may make before it switches itself off.
    static constexpr int kMaxAutoCount = 20;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonRecruit, buttonUpdate, buttonExchange;
    platform::ComponentRef<platform::ui::Label> labelGold, labelJiangHun, labelYuShi, labelGeneralUpdateTip, labelTeamNum;
    platform::ComponentRef<platform::ui::Sprite> spriteAuto;
    platform::ComponentRef<platform::ui::UICheckbox> mCheckYuShi, mCheckYunBao;
    platform::ComponentRef<platform::ui::Label> labelAutoRecruitGeneralTip, labelViewTip;
    platform::ComponentRef<platform::ui::Slider> sliderJiangHun;
    platform::NodeRef panelSelection;
    platform::NodeRef tLight, tGeneral;

    bool AutoSelectioGeneral = false;
    // The slot last picked, where the answer's general will be shown.
    int currentGeneralIndex = 0;
    // Reversed from what the name suggests: true lets the player act, false holds input during a
    // deal, flip or shuffle.
    bool viewLock = false;
    // True once this hand has been started; the next deal clears it.
    bool startSelectionGeneral = false;
    int autoCount = 0;
    int maxAutoCount = kMaxAutoCount;
    // Refresh prices of the current hand, in gold and in recruit money.
    int mYunBaoCost = 0, mYuShiCost = 0;
    // Payment for a refresh: 1 is recruit money, 2 is gold.
    std::uint8_t RefrashUseType = 1;
    // True from a rare pick until its decision is sent; tells OnResetGeneral that the card may
    // have to go back to the grid.
    bool isAniGeneral = false;

    const std::vector<CardRef>& generalList() const { return m_cards; }
    GeneralRecruitItemScript* activiteGeneral() const { return m_active.get(); }
    bool shuffling() const { return m_shuffling; }

    com::varn::manager::SceneViewer* viewer() override { return this; }
    void setResponse(std::shared_ptr<messages::PlayerRecruitGeneralResponse> value) override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p, const com::varn::data::cache::PropertyValue& value) override;

    void GeneralsOperation(int keyEvent);
    bool GeneralOperation(int keyEvent, GeneralRecruitItemScript* gen = nullptr);
    void GeneralChongJun();
    void OnAutoFight();
    void OnActivate(bool checked);
    void SendPlayerRecruitGeneralRequest(std::uint8_t type, std::int32_t general_id);
    int CurrentGeneralIndex() const { return currentGeneralIndex; }
    void setCurrentGeneralIndex(int index);

    // Cards report here.
    void onCardTouched(GeneralRecruitItemScript& card);
    void onCardsDown();
    // Whether a pick of this general gets the rare display.
    static bool addShine(const messages::GeneralResponse& general);
    // Takes table and level as arguments and touches no shared state, so the rule can be tried
    // with any values; the short form fills them in from the running game.
    static bool addShine(const messages::GeneralResponse& general, const com::varn::data::rule::RuleManager& rules, std::int64_t level);

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void drawHand();
    void AddGeneralItem();
    void shuffle();
    void onShuffleBack();
    void openOthers();
    void unlockAfterPick();
    void autoAfterPick();
    void GeneralType5();
    void OnResetGeneral();
    void sendDecision(int type);
    void refreshPriceTip();
    void setStartButton(bool enabled);
    void removeActive();
    void swapSlots(std::size_t a, std::size_t b);
    void clearCards();

    // The hand on screen. Shared with the cache when it came from there, so changes to it are seen
    // there too.
    std::shared_ptr<messages::PlayerRecruitGeneralResponse> m_hand;
    // Cards in slot order. Shorter than the offer when a general is settled or its template is
    // missing.
    std::vector<CardRef> m_cards;
    // The card picked and awaiting a decision; empty before a pick and after the card is removed.
    CardRef m_active;
    platform::Vec3 generalItemInitPoint;
    // The lifted card's place, relative to the grid.
    platform::Vec3 saveTempGeneral;
    // Next entry of the offer to deal. It counts entries without a card too, so it can differ from
    // the number of cards.
    std::size_t generalCount = 0;
    std::string viewTips1;
    bool tipCount = false;
    int general_soul = 0, exchange_gold_general_threshold = 0;
    bool m_shuffling = false;
    // Cards still on their way in the shuffle; at zero the screen accepts input again.
    int m_shuffleLeft = 0;
    platform::NodeRef objGeneralLight;
    bool m_registered = false;
};

}  // namespace com::varn::generals
