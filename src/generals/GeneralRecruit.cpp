/*
 * Drives the tavern as a chain of server answers and timed steps. setResponse either deals a hand
 * (types 0 and 1) or applies the answer to a pick (2), a recruitment (3) or a send-away (4) to the
 * hand kept in m_hand. A start turns the cards down, the last card's flip calls back for the
 * shuffle, and a touched slot then asks the server which general lies there. viewLock gates these
 * steps and is true while input is accepted. Automatic mode walks the same path, each step setting
 * off the next.
 */
#include "generals/GeneralRecruit.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/GuideNotify.h"
#include "generals/GeneralAttributes.h"
#include "game/GeneralWidgets.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

using com::oru::data::constFormat;

namespace cache = com::varn::data::cache;
using cache::GameCache;
using cache::PlayerManager;
using cache::Property;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

// Text ids for constFormat. The arguments must fit the text: the automatic tip takes the number of
// tries left, the two price texts take one cost, and the pair text takes two numbers, current
// value first.
constexpr int kAutoTipTextId = 10441;
constexpr int kHintTextId = 10442;
constexpr int kChongJunTextId = 10443;
constexpr int kPriceMoneyTextId = 2104;
constexpr int kPriceGoldTextId = 2121;
constexpr int kPairTextId = 1005;
constexpr std::uint8_t kDecideType = 4;  // generals of this type or better are never sent away unasked

// Reads a property as a number. GeneralOperation fetches the roster limit itself instead, because
// it must tell a property not yet received from a value.
std::int64_t generalRecruitProperty(Property p) { return cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)); }

// Gives null when there is no scene manager, so each caller tests the result before using it.
SceneManager* generalRecruitManager() { return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr; }

}  // namespace

// ---- the card ----

void GeneralRecruitItemScript::awake() {
    // Remembers the template's own background, because drawFace overwrites the sprite name with
    // the card back and needs this one to turn the card face up again.
    if (spriteBackground) backgroundName = spriteBackground->spriteName;
}

void GeneralRecruitItemScript::onDestroy() {
    // A card hands ChangeGeneralSpriteIcon two icon names in its life, the general's own and the
    // card back, so both are given up here.
    if (response) {
        const std::string icon = std::to_string(response->Icon());
        Utils::DelGeneralSpriteIcon(&icon);
    }
    const std::string back = kBackIcon;
    Utils::DelGeneralSpriteIcon(&back);
}

// Null while the general has no star, since m_star is then empty; callers must test it.
GeneralStar* GeneralRecruitItemScript::star() const {
    platform::Node* n = m_star.get();
    return n ? n->getComponentInChildren<GeneralStar>(true) : nullptr;
}

void GeneralRecruitItemScript::setResponse(GeneralPtr general) {
    response = std::move(general);
    // The star object is made only for a general that has stars, and only once: a second general
    // with stars reuses it and drawFace sets the new level.
    if (response && response->Star_lvl() > 0 && !m_star)
        if (platform::Node* at = generalStarOffset.get()) {
            auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kStarTemplate);
            if (platform::Node* made = tmpl ? Utils::getInst(tmpl, at) : nullptr) m_star = made->ref();
        }
    // The reference is emptied along with the object, so that a later general with stars gets a
    // new one.
    if (response && response->Star_lvl() <= 0 && m_star) {
        m_star->destroy();
        m_star = {};
    }
    drawFace();
}

// Paints the face that m_isOpen asks for at this moment. It does not animate; onHalfTurn calls it
// while the card is turned halfway, which hides the change. A card without a general is drawn as a
// back even when open.
void GeneralRecruitItemScript::drawFace() {
    auto show = [](platform::Component* c, bool on) {
        if (c) c->node().setActive(on);
    };
    if (m_isOpen && response) {
        const auto& g = *response;
        if (labelGeneralName) {
            labelGeneralName->markup = false;
            labelGeneralName->setText(g.Name().value_or(""));
            labelGeneralName->setColor(com::varn::manager::Color_::GetTraitColor(g.General_type()));
        }
        if (spriteGeneralFightType) {
            spriteGeneralFightType->setSpriteName(std::to_string(kSpecialtySpriteBase + g.Specialty_type()));
            show(spriteGeneralFightType.get(), true);
        }
        if (spriteGeneralIcon) {
            Utils::ChangeGeneralSpriteIcon(*spriteGeneralIcon, std::to_string(g.Icon()));
            // A general whose picture is missing keeps the card's placeholder, which says what it
            // is, rather than an empty picture that draws nothing.
            const auto atlas = spriteGeneralIcon->atlasObject();
            if (atlas && (!atlas->image() || atlas->image()->empty())) spriteGeneralIcon->setAtlas(nullptr);
            show(spriteGeneralIcon.get(), true);
        }
        if (GeneralStar* s = star()) {
            s->node().setActive(true);
            s->setStar(g.Star_lvl());
        }
        if (spriteBackground) spriteBackground->setSpriteName(backgroundName);
        if (platform::Node* d = objGeneralTraid.get()) d->setActive(true);
        // Face up, the buttons show only on the card marked by setIsActivite, so the other cards
        // of the hand can be looked at but not decided on.
        if (platform::Node* b = objFunctionButtons.get()) b->setActive(m_isActivite);
        return;
    }
    show(spriteGeneralFightType.get(), false);
    if (spriteGeneralIcon) {
        Utils::ChangeGeneralSpriteIcon(*spriteGeneralIcon, kBackIcon);
        show(spriteGeneralIcon.get(), false);
    }
    if (spriteBackground) spriteBackground->setSpriteName(kBackSprite);
    if (platform::Node* d = objGeneralTraid.get()) d->setActive(false);
    if (labelGeneralName) labelGeneralName->setText("");
    if (GeneralStar* s = star()) s->node().setActive(false);
    if (platform::Node* b = objFunctionButtons.get()) b->setActive(false);
}

// A flip runs in two halves: the tween plays forward, onHalfTurn redraws the card, and the tween
// plays back. A card that already lies open and still skips this and only updates its buttons; one
// that is still turning starts the turn anew.
void GeneralRecruitItemScript::setIsOpen(bool open) {
    if (open && m_isOpen && !m_flipping) {
        if (platform::Node* b = objFunctionButtons.get()) b->setActive(m_isActivite);
        return;
    }
    // Set before the animation starts, so isOpen tells the face the card is turning to, while the
    // picture follows at the half turn.
    m_isOpen = open;
    platform::tween::TweenRotation* tween = tweenGeneralIcon.get();
    if (!tween) {
        drawFace();
        // Without a tween nothing will finish later, so the screen is told at once; otherwise the
        // shuffle would never begin.
        if (!open && IsCallBack)
            if (auto* v = MViewer.get()) v->onCardsDown();
        return;
    }
    m_flipping = true;
    // The callback holds a reference that is tested on use, because the card may be destroyed
    // before the tween ends.
    tween->onFinished = [h = platform::ComponentRef<GeneralRecruitItemScript>(this)](platform::tween::Tweener& t) {
        if (auto* me = h.get()) me->onHalfTurn(t);
    };
    tween->playForward();
}

void GeneralRecruitItemScript::onHalfTurn(platform::tween::Tweener& tween) {
    drawFace();
    // Kept for the second half, so the report to the screen depends on the face drawn here and not
    // on a later change of m_isOpen.
    const bool down = !m_isOpen;
    tween.onFinished = [h = platform::ComponentRef<GeneralRecruitItemScript>(this), down](platform::tween::Tweener& t) {
        t.onFinished = nullptr;
        auto* me = h.get();
        if (!me) return;
        me->m_flipping = false;
        if (down && me->IsCallBack)
            if (auto* v = me->MViewer.get()) v->onCardsDown();
    };
    tween.playReverse();
}

// With kGuideCard, 60017214, the card gets that id, send-away 60017215 and recruit 60017216. Hooks
// absent from the template are passed over.
void GeneralRecruitItemScript::setFunctionId(int id) {
    using com::varn::manager::iGuideNotify;
    const std::pair<platform::Node*, int> hooks[] = {
        {notifGeneralCard.get(), id}, {notifGeneralLost.get(), id + 1}, {notifGeneralRecurit.get(), id + 2}};
    for (auto [hook, value] : hooks)
        if (hook)
            if (iGuideNotify* n = iGuideNotify::of(iGuideNotify::findOn(*hook))) n->setGuideId(value);
}

void GeneralRecruitItemScript::OnSelectionGeneral() {
    if (auto* v = MViewer.get()) v->onCardTouched(*this);
}

// Shifts the button's number to the request type: 1 becomes 3 (recruit) and 2 becomes 4 (send
// away).
void GeneralRecruitItemScript::OnRecruit(int keyEvent) {
    if (auto* v = MViewer.get()) v->GeneralOperation(keyEvent + 2, this);
}

// ---- the screen ----

void GeneralRecruitViewScript::_OnStart() {
    // This list and the one in _OnDestroy must name the same properties, or the player cache would
    // keep an entry for a screen that is gone.
    for (Property p : {Property::gold, Property::general_soul, Property::exchange_gold_general_threshold, Property::recruit_money,
                       Property::recruitGeneralSize})
        PlayerManager::instance().Regist(p, this, true);
    m_registered = true;
    if (labelAutoRecruitGeneralTip)
        labelAutoRecruitGeneralTip->setText(constFormat(kAutoTipTextId, {std::to_string(maxAutoCount - autoCount)}));
    const auto& cached = GameCache::RecruitGeneralList;
    // With no stored offer the hand is asked for with type 0, and drawing waits until the answer
    // reaches setResponse.
    if (!cached || !cached->GeneralList()) {
        SendPlayerRecruitGeneralRequest(0, 0);
        return;
    }
    // The stored object may carry the type of a later answer, such as 3 after a recruitment. Type
    // 0 makes setResponse treat it as a hand to deal.
    cached->setType(0);
    setResponse(cached);
}

void GeneralRecruitViewScript::_OnDestroy() {
    // Unregisters only what _OnStart registered, as the screen may be destroyed without having
    // been started.
    if (m_registered)
        for (Property p : {Property::gold, Property::general_soul, Property::exchange_gold_general_threshold,
                           Property::recruit_money, Property::recruitGeneralSize})
            PlayerManager::instance().Unregist(p, this);
    m_registered = false;
    SceneManager::closeHightLight(kRefreshHighlight);
    SceneManager::closeHightLight(kStartHighlight);
}

void GeneralRecruitViewScript::SendPlayerRecruitGeneralRequest(std::uint8_t type, std::int32_t general_id) {
    com::varn::io::RequestFactory::SendPlayerRecruitGeneralRequest(type, general_id, RefrashUseType);
}

// Shows the cost for the chosen payment: recruit money when RefrashUseType is 1, gold otherwise.
// Called when either the payment or the costs change.
void GeneralRecruitViewScript::refreshPriceTip() {
    if (!labelGeneralUpdateTip) return;
    labelGeneralUpdateTip->setText(RefrashUseType == 1 ? constFormat(kPriceMoneyTextId, {std::to_string(mYuShiCost)})
                                                       : constFormat(kPriceGoldTextId, {std::to_string(mYunBaoCost)}));
}

void GeneralRecruitViewScript::setStartButton(bool enabled) {
    if (!buttonRecruit) return;
    buttonRecruit->setEnable(enabled);
    buttonRecruit->setState(enabled);
}

// Destroys the card objects and forgets the active one. References can already be empty, hence the
// test on each.
void GeneralRecruitViewScript::clearCards() {
    for (auto& c : m_cards)
        if (c) c->node().destroy();
    m_cards.clear();
    m_active = {};
}

// Entry for each server answer. Types 0 and 1 replace the hand; the higher types only make sense
// against a hand already drawn, so they are dropped when there is none.
void GeneralRecruitViewScript::setResponse(std::shared_ptr<messages::PlayerRecruitGeneralResponse> value) {
    if (!value) return;
    const std::uint8_t type = value->Type();
    if (type <= 1) {
        // When the hand comes from the cache, m_hand and the cached offer are one object, so later
        // changes to state, chosen id and order are still there when the screen opens again.
        m_hand = value;
        drawHand();
        return;
    }
    if (!m_hand) return;
    // The answer to a pick or decision changes the state of the hand drawn here. The stored
    // offer is the dispatcher's: it holds this answer now.
    if (value->__isset.recruit_state) m_hand->setRecruit_state(value->Recruit_state());
    if (value->__isset.generalId) m_hand->setGeneralId(value->GeneralId());
    if (type == 2) {
        refreshPriceTip();
        // The server names the general, not the slot. With the touched slot 3 and the chosen
        // general lying in slot 0, the two cards trade places while face down and the chosen one
        // is turned up in slot 3, where the player touched. Should two cards carry the same id,
        // the later slot wins.
        const std::int32_t chosen = m_hand->GeneralId();
        std::size_t at = m_cards.size();
        for (std::size_t i = 0; i < m_cards.size(); ++i)
            if (m_cards[i] && m_cards[i]->Response() && m_cards[i]->Response()->General_id() == chosen) at = i;
        if (at == m_cards.size()) {
            platform::Log::warning("tavern: the chosen general " + std::to_string(chosen) + " is on no card");
            return;
        }
        // The clamp keeps the slot inside the hand: index 4 with three cards left gives 2. The
        // hand has at least one card here, because an unmatched id has returned above.
        const auto touched = static_cast<std::size_t>(std::clamp<int>(currentGeneralIndex, 0, static_cast<int>(m_cards.size()) - 1));
        if (at != touched) {
            swapSlots(at, touched);
            at = touched;
        }
        // Input stays closed until unlockAfterPick. That is 0.4 + 0.8 = 1.2 seconds after an
        // ordinary pick and 1.4 + 0.8 = 2.2 seconds after a rare one.
        viewLock = false;
        m_active = m_cards[at];
        const bool rare = addShine(*m_active->Response());
        if (rare) {
            saveTempGeneral = m_active->node().localPosition();
            isAniGeneral = true;
            // The second's wait leaves time for the flip before the card is lifted out; the other
            // cards turn up 0.4 seconds after that.
            invoke("GeneralType5", 1.0, [this] { GeneralType5(); });
            invoke("openOthers", 1.4, [this] { openOthers(); });
        } else {
            invoke("openOthers", 0.4, [this] { openOthers(); });
        }
        // Must come before setIsOpen, since drawing the open face reads this flag to decide
        // whether the buttons show.
        m_active->setIsActivite(true);
        m_active->setIsOpen(true);
        return;
    }
    if (type == 3) {
        if (platform::Node* p = panelSelection.get()) p->setActive(false);
        // The number of generals has changed while the size limit has not, so UpdatePlayerProperty
        // cannot be relied on to rewrite this label.
        if (labelTeamNum)
            labelTeamNum->setText(std::to_string(cache::general::GeneralManager::instance().GeneralSum()) + " / " +
                                  std::to_string(generalRecruitProperty(Property::recruitGeneralSize)));
        removeActive();
        return;
    }
    // A send-away counts only when the answer carries state 2; any other answer of type 4 leaves
    // the card in place.
    if (type == 4 && value->__isset.recruit_state && value->Recruit_state() == 2) {
        if (AutoSelectioGeneral) {
            // The refresh goes out before the count is tested. After the last allowed try one more
            // hand is therefore dealt, but with the mode off it stays face up and waits for the
            // player.
            GeneralsOperation(3);
            if (autoCount >= maxAutoCount) OnAutoFight();
            if (platform::Node* p = panelSelection.get()) p->setActive(false);
        }
        removeActive();
    }
}

// Takes the active card out of the list before destroying it, so no slot refers to a dead card.
// The others keep their places and the gap stays visible.
void GeneralRecruitViewScript::removeActive() {
    GeneralRecruitItemScript* card = m_active.get();
    if (!card) return;
    std::erase_if(m_cards, [card](const CardRef& c) { return c.get() == card; });
    card->node().destroy();
    m_active = {};
}

// Starts a hand from nothing: old cards go, input closes, and AddGeneralItem then adds one card
// every 0.1 seconds after a wait of 0.5.
void GeneralRecruitViewScript::drawHand() {
    generalItemInitPoint = {0, 0, 0};
    // A deal still running would go on with the old position and count, and its cards would mix
    // with the new ones.
    cancelInvoke("AddGeneralItem");
    clearCards();
    viewLock = false;
    if (m_hand->GeneralList()) {
        generalCount = 0;
        invokeRepeating("AddGeneralItem", 0.5, 0.1, [this] { AddGeneralItem(); });
        // State 0 is a hand not yet started, so the start button is on. In other states it is off,
        // and state 2, where the chosen general is settled, points the player at the refresh
        // button.
        if (m_hand->Recruit_state() == 0) {
            setStartButton(true);
            if (auto* sm = generalRecruitManager(); sm && buttonRecruit) sm->createHighLight(kStartHighlight, &buttonRecruit->node(), 1, 0, 0);
        } else {
            setStartButton(false);
            if (auto* sm = generalRecruitManager(); sm && buttonUpdate && m_hand->Recruit_state() == 2)
                sm->createHighLight(kRefreshHighlight, &buttonUpdate->node(), 1, 0, 0);
        }
    }
    mYuShiCost = m_hand->Refresh_consume();
    mYunBaoCost = m_hand->Refresh_gold();
    refreshPriceTip();
    cancelInvoke("tips");
    if (m_hand->__isset.hint && m_hand->Hint()) {
        viewTips1 = *m_hand->Hint();
        if (labelViewTip) {
            labelViewTip->markup = false;
            labelViewTip->setText(viewTips1);
        }
        // Every five seconds the label changes between the server's hint and the standing text. On
        // a new screen the first change, after five seconds, brings the standing text.
        invokeRepeating("tips", 5, 5, [this] {
            if (labelViewTip) labelViewTip->setText(tipCount ? viewTips1 : constFormat(kHintTextId));
            tipCount = !tipCount;
        });
    } else if (labelViewTip) {
        labelViewTip->setText(constFormat(kHintTextId));
    }
    // Allows GeneralsOperation(2) once more for this hand.
    startSelectionGeneral = false;
}

// One step of the deal, run by the repeating timer. Each call handles one entry of the list; the
// call after the last entry stops the timer and opens input.
void GeneralRecruitViewScript::AddGeneralItem() {
    const auto& hand = m_hand ? m_hand->GeneralList() : nullptr;
    if (!hand || generalCount >= hand->size()) {
        cancelInvoke("AddGeneralItem");
        viewLock = true;
        // viewLock has just become true, which GeneralsOperation requires. Automatic mode starts
        // only a hand with at least five cards, so a hand with its general already gone is left
        // alone if fewer remain.
        if (AutoSelectioGeneral && m_cards.size() >= 5) GeneralsOperation(2);
        return;
    }
    const GeneralPtr& g = (*hand)[generalCount];
    // A settled general gets no card, but the position below still moves on, so its place remains
    // empty and the others stand where they stood.
    const bool gone = m_hand->Recruit_state() == 2 && g && g->General_id() == m_hand->GeneralId();
    if (g && !gone && grid) {
        const int type = g->General_type();
        // Types above the last template use the last one.
        const int templateId = kCardTemplateBase + std::clamp(type, 0, kCardTypes - 1);
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
        platform::Node* obj = tmpl ? Utils::getInst(tmpl, &grid->node(), generalItemInitPoint) : nullptr;
        if (auto* card = obj ? obj->getComponentInChildren<GeneralRecruitItemScript>(true) : nullptr) {
            card->General_Index = static_cast<int>(m_cards.size());
            card->MViewer = platform::ComponentRef<GeneralRecruitViewScript>(this);
            card->setResponse(g);
            m_cards.emplace_back(card);
            // A hand reopened after a pick but before the decision: the chosen card becomes the
            // active one again, with its buttons, and the player can decide without a new answer
            // of type 2.
            if (g->General_id() == m_hand->GeneralId()) {
                card->setIsActivite(true);
                card->setIsOpen(true);
                m_active = CardRef(card);
            }
        }
    }
    generalItemInitPoint.x += grid ? grid->cellWidth : 0;
    ++generalCount;
}

// Buttons of the screen: 1 opens the tavern again, 2 starts the pick, 3 buys a new hand, 4 sends
// the active general away. These numbers are not request types: 3 here sends type 1, whereas
// GeneralOperation passes its 3 on as a recruitment.
void GeneralRecruitViewScript::GeneralsOperation(int keyEvent) {
    if (!viewLock) return;
    switch (keyEvent) {
        case 1:
            if (auto* sm = generalRecruitManager()) sm->loadScene(screens::kRecruitViewScript);
            break;
        case 2:
            // A hand can be started once; without cards no flip would ever call back and input
            // would stay closed.
            if (startSelectionGeneral || m_cards.empty()) return;
            startSelectionGeneral = true;
            viewLock = false;
            setStartButton(false);
            for (std::size_t i = 0; i < m_cards.size(); ++i) {
                // Only the last card reports, so the shuffle runs once and not once per card. The
                // flag is set for each card, which also clears it where an earlier start had left
                // it.
                m_cards[i]->IsCallBack = i + 1 == m_cards.size();
                m_cards[i]->setIsOpen(false);
            }
            SceneManager::closeHightLight(kStartHighlight);
            break;
        case 3:
            SendPlayerRecruitGeneralRequest(1, 0);
            SceneManager::closeHightLight(kRefreshHighlight);
            break;
        case 4:
            if (!m_active || !m_active->Response()) return;
            // A type 3 general goes at once, while types 4 and up ask first through the dialog,
            // which answers by the message name GeneralChongJun.
            if (m_active->Response()->General_type() < kDecideType)
                sendDecision(4);
            else
                com::varn::manager::dialog::DialogManager::instance().OpenDialog(constFormat(kChongJunTextId), &node(), "GeneralChongJun",
                                                                                 "OnCanelChongJun");
            break;
        default:
            break;
    }
}

void GeneralRecruitViewScript::onCardsDown() { shuffle(); }

// Swaps two cards both on screen and in the list, keeping slot i at place i. Equal or out-of-range
// slots are ignored.
void GeneralRecruitViewScript::swapSlots(std::size_t a, std::size_t b) {
    if (a == b || a >= m_cards.size() || b >= m_cards.size()) return;
    platform::Node& na = m_cards[a]->node();
    platform::Node& nb = m_cards[b]->node();
    const platform::Vec3 pa = na.localPosition();
    na.setLocalPosition(nb.localPosition());
    nb.setLocalPosition(pa);
    std::swap(m_cards[a], m_cards[b]);
    // The slot index stays with the slot.
    m_cards[a]->General_Index = static_cast<int>(a);
    m_cards[b]->General_Index = static_cast<int>(b);
}

// Settles the new order first and animates afterwards. The cards already stand in their final
// places when they gather on the middle one and move back, so the animation has no effect on the
// result.
void GeneralRecruitViewScript::shuffle() {
    const std::size_t n = m_cards.size();
    if (n >= 2)
        for (int k = 0; k < kShuffleSwaps; ++k) {
            const int i = Utils::GetRand(0, static_cast<int>(n) - 1);
            // j differs from i: one of the other n - 1 slots.
            int j = Utils::GetRand(0, static_cast<int>(n) - 2);
            // Skips over i without a second draw. With five cards and i = 2, j is drawn from 0 to
            // 3: 0 and 1 stay, 2 becomes 3 and 3 becomes 4.
            if (j >= i) ++j;
            swapSlots(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
        }
    // Writes the shuffled order into the hand, so a later deal from the same object lays the cards
    // out this way. Generals are matched by pointer, so two entries with equal contents both
    // survive.
    if (m_hand && m_hand->GeneralList()) {
        auto order = std::make_shared<std::vector<GeneralPtr>>();
        for (auto& c : m_cards) order->push_back(c->Response());
        // The general already settled has no card; it stays in the stored hand.
        for (const auto& g : *m_hand->GeneralList())
            if (g && std::none_of(order->begin(), order->end(), [&](const GeneralPtr& o) { return o == g; })) order->push_back(g);
        m_hand->setGeneralList(order);
    }
    if (n == 0) {
        onShuffleBack();
        return;
    }
    // The cards gather on the middle slot (the last one of a short hand) and spread again.
    const std::size_t middle = std::min<std::size_t>(2, n - 1);
    platform::Node& centre = m_cards[middle]->node();
    const platform::Vec3 c = centre.localPosition();
    // The middle card takes its own depth while the others slide to its place; onShuffleBack sets
    // it back to 0.
    centre.setLocalPosition({c.x, c.y, -1});
    m_shuffling = true;
    m_shuffleLeft = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == middle) continue;
        platform::Node& card = m_cards[i]->node();
        const platform::Vec3 home = card.localPosition();
        auto& t = platform::tween::beginTween<platform::tween::TweenPosition>(card, kShuffleSeconds, platform::Vec3{c.x, c.y, home.z});
        ++m_shuffleLeft;
        // Called twice per card. After the way in, direction() is true and the tween is sent back;
        // after the way out the tween is removed and the count drops. With five cards four tweens
        // run, and the last to return ends the shuffle.
        t.onFinished = [this, h = platform::ComponentRef<GeneralRecruitViewScript>(this)](platform::tween::Tweener& tw) {
            if (!h) return;
            if (tw.direction()) {
                tw.playReverse();
                return;
            }
            tw.onFinished = nullptr;
            tw.setEnabled(false);
            tw.destroy();
            if (--m_shuffleLeft == 0) onShuffleBack();
        };
    }
    // A single card has nothing to gather, so no tween would ever report the end.
    if (m_shuffleLeft == 0) onShuffleBack();
}

void GeneralRecruitViewScript::onShuffleBack() {
    m_shuffling = false;
    viewLock = true;
    if (m_cards.empty()) return;
    // Must match the choice made in shuffle, so that the depth is restored on the card that was
    // changed.
    const std::size_t middle = std::min<std::size_t>(2, m_cards.size() - 1);
    platform::Node& centre = m_cards[middle]->node();
    const platform::Vec3 c = centre.localPosition();
    centre.setLocalPosition({c.x, c.y, 0});
    // Automatic mode picks a random slot. This needs viewLock, set true above, or the pick would
    // be refused.
    if (AutoSelectioGeneral) setCurrentGeneralIndex(Utils::GetRand(0, static_cast<int>(m_cards.size()) - 1));
    m_cards[middle]->setFunctionId(kGuideCard);
}

// Sends the pick with general id 0, as the slot means nothing to the server. The index is kept
// here and used when the answer tells which general to show there.
void GeneralRecruitViewScript::setCurrentGeneralIndex(int index) {
    if (!viewLock) return;
    currentGeneralIndex = index;
    SendPlayerRecruitGeneralRequest(2, 0);
}

// A face-up card opens the general's details, even while input is closed; a face-down one is a
// pick and needs viewLock.
void GeneralRecruitViewScript::onCardTouched(GeneralRecruitItemScript& card) {
    if (card.isOpen()) {
        if (auto* sm = generalRecruitManager())
            if (auto* screen = dynamic_cast<GeneralAttributeViewScript*>(sm->loadScene(screens::kGeneralAttributeRecruit)))
                screen->setResponse(card.Response());
        return;
    }
    if (!viewLock) return;
    setCurrentGeneralIndex(card.General_Index);
}

// Shows what the other cards held. The active card is left out because its own flip is already
// under way or done.
void GeneralRecruitViewScript::openOthers() {
    for (auto& c : m_cards)
        if (c && c.get() != m_active.get()) c->setIsOpen(true);
    invoke("unlock", 0.8, [this] { unlockAfterPick(); });
}

// Automatic mode goes on by itself only for types below 4. For a better general it opens input and
// leaves the decision to the player, with the mode still on.
void GeneralRecruitViewScript::unlockAfterPick() {
    if (AutoSelectioGeneral && m_active && m_active->Response() && m_active->Response()->General_type() < kDecideType) {
        autoAfterPick();
        return;
    }
    viewLock = true;
}

void GeneralRecruitViewScript::autoAfterPick() {
    // Needed before the send-away, because its answer calls GeneralsOperation(3), which does
    // nothing while viewLock is false.
    viewLock = true;
    if (autoCount >= maxAutoCount) return;
    ++autoCount;
    // The chain stops once the recruit money falls below the refresh price, whichever payment is chosen.
    if (generalRecruitProperty(Property::recruit_money) < (m_hand ? m_hand->Refresh_consume() : 0)) return;
    if (labelAutoRecruitGeneralTip)
        labelAutoRecruitGeneralTip->setText(constFormat(kAutoTipTextId, {std::to_string(maxAutoCount - autoCount)}));
    // False means nothing was sent, so no answer will come to carry the chain on, and the mode is
    // switched off.
    if (!GeneralOperation(4)) OnAutoFight();
}

bool GeneralRecruitViewScript::addShine(const messages::GeneralResponse& general) {
    return addShine(general, com::varn::data::rule::RuleManager::instance(), generalRecruitProperty(Property::playerLevel));
}

// Decides by the player's level which minimum type and star count make a general rare. For keys
// 10, 20 and 30, level 15 and level 20 both use row 10, level 21 uses row 20, and level 30 uses
// row 30. Without a table, types above 4 are rare.
bool GeneralRecruitViewScript::addShine(const messages::GeneralResponse& general, const com::varn::data::rule::RuleManager& rules,
                                        std::int64_t level) {
    const auto& rows = rules.RecruiteGeneralTypeMap();
    if (rows.empty()) return general.General_type() > 4;
    std::vector<std::pair<std::int32_t, const std::vector<std::int32_t>*>> keys;
    for (const auto& [key, value] : rows) keys.emplace_back(key, &value);
    // Up to the first key the first pair, from the last key on the last; in between the pair of
    // the bracket's lower key (lower < level <= upper), brackets taken in table order. A level
    // that no bracket holds (a table out of order) is not rare.
    const std::vector<std::int32_t>* pair = nullptr;
    if (level <= keys.front().first) pair = keys.front().second;
    else if (level >= keys.back().first) pair = keys.back().second;
    else
        for (std::size_t i = 0; i + 1 < keys.size() && !pair; ++i)
            if (keys[i].first < level && level <= keys[i + 1].first) pair = keys[i].second;
    if (!pair || pair->size() < 2) return false;
    // Both minimums must be met: with a row of 4 and 3, a type 5 general with 2 stars is not rare.
    return general.General_type() >= (*pair)[0] && general.Star_lvl() >= (*pair)[1];
}

// Lifts the rare card out of the grid onto the selection panel, enlarges it and adds a light.
// OnResetGeneral reverses each of these steps, so a new effect here needs its counterpart there.
void GeneralRecruitViewScript::GeneralType5() {
    GeneralRecruitItemScript* card = m_active.get();
    platform::Node* holder = tGeneral.get();
    if (!card || !holder) return;
    // Read before the change of parent, because OnResetGeneral puts the card back under the grid
    // and needs the position relative to the grid.
    saveTempGeneral = card->node().localPosition();
    card->node().setParent(holder, true);
    if (platform::Node* body = card->objGeneral.get()) body->setLayerRecursive(holder->layer());
    const platform::Vec3 p = card->node().localPosition();
    card->node().setLocalPosition({p.x, p.y, 0});
    if (platform::Node* panel = panelSelection.get()) panel->setActive(true);
    platform::tween::beginTween<platform::tween::TweenPosition>(card->node(), 0.3f, platform::Vec3{26, 13, 0});
    card->node().setLocalScale({1, 1, 1});
    platform::tween::beginTween<platform::tween::TweenScale>(card->node(), 0.3f, platform::Vec3{1.3f, 1.3f, 1});
    if (platform::Node* button = card->notifGeneralRecurit.get()) {
        auto& pulse = platform::tween::beginTween<platform::tween::TweenScale>(*button, 0.4f, platform::Vec3{1.3f, 1.3f, 1});
        pulse.from = {1, 1, 1};
        // The button starts to pulse when the card has finished its 0.3-second move.
        pulse.delay = 0.3f;
        pulse.style = 2;  // back and forth
    }
    invoke("light", 0.3, [this] {
        // The former light goes first, so at most one is held in objGeneralLight. The active card
        // is fetched again because it may have been removed during the wait.
        if (objGeneralLight) objGeneralLight->destroy();
        GeneralRecruitItemScript* c = m_active.get();
        platform::Node* at = tLight.get();
        if (!c || !c->Response() || !at) return;
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(c->Response()->General_type() >= 5 ? kLightRare : kLight);
        if (platform::Node* light = tmpl ? Utils::getInst(tmpl, at) : nullptr) objGeneralLight = light->ref();
    });
}

// Returns a lifted card to its slot when its decision was refused or still has to be confirmed.
// The panel closes in any case; a card that was not lifted stays untouched.
void GeneralRecruitViewScript::OnResetGeneral() {
    if (platform::Node* p = panelSelection.get()) p->setActive(false);
    GeneralRecruitItemScript* card = m_active.get();
    if (!card || !isAniGeneral || !grid) return;
    // The tweens must go before position and scale are set, or one still running would move the
    // card away again.
    for (auto* t : card->node().getComponents<platform::tween::Tweener>()) t->destroy();
    if (platform::Node* button = card->notifGeneralRecurit.get()) {
        for (auto* t : button->getComponents<platform::tween::Tweener>()) t->destroy();
        button->setLocalScale({1, 1, 1});
    }
    if (objGeneralLight) objGeneralLight->destroy();
    // The light comes 0.3 seconds after the lift, so it may still be waiting at this point.
    cancelInvoke("light");
    card->node().setParent(&grid->node(), false);
    card->node().setLocalPosition(saveTempGeneral);
    card->node().setLocalScale({1, 1, 1});
}

// Sends type 3 (recruit) or 4 (send away) for the active general. The card stays until the answer
// reaches setResponse, which removes it.
void GeneralRecruitViewScript::sendDecision(int type) {
    if (!m_active || !m_active->Response()) return;
    // From here on OnResetGeneral no longer moves the card back to the grid.
    isAniGeneral = false;
    SendPlayerRecruitGeneralRequest(static_cast<std::uint8_t>(type), m_active->Response()->General_id());
    if (auto* sm = generalRecruitManager(); sm && buttonUpdate) sm->createHighLight(kRefreshHighlight, &buttonUpdate->node(), 1, 1, 0);
    if (platform::Node* p = panelSelection.get()) p->setActive(false);
}

// Checks a decision before it is sent and returns true only if it went out; autoAfterPick relies
// on that. The card argument is not used: the decision concerns the active card.
bool GeneralRecruitViewScript::GeneralOperation(int keyEvent, GeneralRecruitItemScript*) {
    if (!m_active || !m_active->Response()) return false;
    if (keyEvent == 3) {
        // The roster limit guards only once the server has told it; the server decides anyway.
        const auto* limit = PlayerManager::instance().GetProperty(Property::recruitGeneralSize);
        const std::int64_t size = cache::PropertyAsInt64(limit);
        // With a limit of 30 and 30 generals the recruitment stops here, and the tip shown is the
        // one for the 31st.
        if (limit && cache::general::GeneralManager::instance().GeneralSum() >= size) {
            if (auto* sm = generalRecruitManager())
                sm->AddTips(com::varn::data::rule::RuleManager::instance().getRecruitNextGeneralTip(static_cast<std::int32_t>(size) + 1));
            OnResetGeneral();
            return false;
        }
    } else if (keyEvent == 4 && m_active->Response()->General_type() >= kDecideType) {
        OnResetGeneral();
        com::varn::manager::dialog::DialogManager::instance().OpenDialog(constFormat(kChongJunTextId), &node(), "GeneralChongJun",
                                                                         "OnCanelChongJun");
        return false;
    }
    sendDecision(keyEvent);
    return true;
}

// The dialog's confirmation. It goes straight to sendDecision, since GeneralOperation would see
// the high type and open the dialog again.
void GeneralRecruitViewScript::GeneralChongJun() { sendDecision(4); }

// Switches automatic mode. Turning it off also gives back all tries; turning it on starts nothing
// by itself, as the next finished deal, shuffle or pick looks at the flag.
void GeneralRecruitViewScript::OnAutoFight() {
    AutoSelectioGeneral = !AutoSelectioGeneral;
    if (spriteAuto) spriteAuto->setSpriteName(AutoSelectioGeneral ? "10116" : "10115");
    if (!AutoSelectioGeneral) {
        autoCount = 0;
        if (labelAutoRecruitGeneralTip) labelAutoRecruitGeneralTip->setText(constFormat(kAutoTipTextId, {std::to_string(maxAutoCount)}));
    }
}

// Reads the checkbox instead of the argument, so one handler fits whichever box sent the message.
// The choice goes out with every later request.
void GeneralRecruitViewScript::OnActivate(bool) {
    RefrashUseType = mCheckYuShi && mCheckYuShi->isChecked() ? 1 : 2;
    refreshPriceTip();
}

void GeneralRecruitViewScript::UpdatePlayerProperty(Property p, const cache::PropertyValue& value) {
    const std::int64_t v = cache::PropertyAsInt64(&value);
    switch (p) {
        case Property::gold:
            if (labelGold) labelGold->setText(Utils::GetValString(v, 9999));
            break;
        case Property::recruit_money:
            if (labelYuShi) labelYuShi->setText(Utils::GetValString(v, 9999));
            break;
        case Property::recruitGeneralSize:
            if (labelTeamNum)
                labelTeamNum->setText(constFormat(kPairTextId, {std::to_string(cache::general::GeneralManager::instance().GeneralSum()),
                                                         std::to_string(v)}));
            break;
        case Property::general_soul:
        case Property::exchange_gold_general_threshold:
            (p == Property::general_soul ? general_soul : exchange_gold_general_threshold) = static_cast<int>(v);
            // The two values arrive separately and in no fixed order, so both are kept and the
            // display is written on either. A threshold of 0 means it is not known yet and would
            // divide by zero. 30 of 120 sets the slider to 0.25.
            if (exchange_gold_general_threshold != 0) {
                if (labelJiangHun)
                    labelJiangHun->setText(constFormat(kPairTextId, {std::to_string(general_soul), std::to_string(exchange_gold_general_threshold)}));
                if (sliderJiangHun)
                    sliderJiangHun->setValue(static_cast<float>(general_soul) / static_cast<float>(exchange_gold_general_threshold));
            }
            break;
        default:
            break;
    }
}

}  // namespace com::varn::generals
