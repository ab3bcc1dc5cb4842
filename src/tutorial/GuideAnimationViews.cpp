/*
 * Runs the tutorial's step screens as chains of named messages: a handler starts an animation with
 * this node as receiver and a handler name, and that handler runs when the animation reports its
 * end. Where the template lacks an animation, the end handler is called instead, so the step does
 * not hang on it. Every chain ends in completeStep() with the stored guide item, so setGuideItem()
 * has to come first. The names are plain strings and must match those registered with t.on in the
 * header.
 */
#include "tutorial/GuideAnimationViews.h"

#include <string>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/targets/LoginTargets.h"
#include "framework/widgets/UIEffects.h"
#include "game/FunctionManager.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "startup/TavInstantiateUtils.h"
#include "tutorial/GuideLink.h"

namespace com::varn::tutorial {

namespace tw = platform::tween;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;
using com::varn::manager::iTweenGroup;
using com::varn::manager::iTweenSequence;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

namespace {

// Null is accepted because template fields may be left unset.
void hide(platform::Node* node) {
    if (node) node->setActive(false);
}

template <class C>
void hide(const platform::ComponentRef<C>& ref) {
    if (C* c = ref.get()) c->node().setActive(false);
}

// Shows the group, has it report its end to the receiver under that name and starts it.
void playGroup(iTweenGroup* group, platform::Node& receiver, const char* handler) {
    // Without a group nothing would report an end, so callers test for it themselves and run the
    // handler directly. Receiver and name are set before OnStart() so that they are in place
    // however soon the group ends.
    if (!group) return;
    group->node().setActive(true);
    group->Receiver = receiver.ref();
    group->functionName = handler;
    group->OnStart(true);
}

// A random value from 0 to 1, drawn from the client's seeded source.
float random01() { return static_cast<float>(Utils::GetRand(0, 1000)) / 1000.0f; }

// Null when the node has no UIRoot above it; buttonPoint() then leaves out the camera conversion.
platform::ui::UISystem* uiSystemOf(const platform::Node& node) {
    auto* root = node.findInParents<platform::ui::UIRoot>(1 << 20);
    return root ? root->system() : nullptr;
}

}  // namespace

// ---- every step screen ----

void GuideStepScreen::_OnStart() {
    SceneViewer::_OnStart();
    if (SceneManager::HasInstance()) SceneManager::Instance()->setIsSkipDialog(true);
}

void GuideStepScreen::_OnDestroy() {
    // The manager may already be gone when the whole scene closes.
    if (SceneManager::HasInstance()) SceneManager::Instance()->setIsSkipDialog(false);
    SceneViewer::_OnDestroy();
}

// ---- box and city ----

void GuideGroupView::OnActive() {
    // With its button hidden the player cannot press again while the group plays, which would
    // start it anew.
    hide(parentButton.get());
    hide(spriteShadow);
    if (iTweenGroup* group = itgAnimation.get())
        playGroup(group, node(), "OnEndAnimation");
    else
        OnEndAnimation();
}

void GuideGroupView::OnEndAnimation() {
    hide(itgAnimation);
    completeStep(*this, mGuideItem, false);
}

// ---- icon ----

void GuideIconView::setGuideItem(GuideItemPtr item) {
    mGuideItem = std::move(item);
    // A null item is stored, but the picture and text stay as they were and the opening group does
    // not start.
    if (!mGuideItem) return;
    if (platform::ui::Sprite* icon = spriteIcon.get()) {
        icon->setSpriteName(std::to_string(mGuideItem->Icon));
        // Without its picture the icon says which feature it opens: the feature's name in the
        // function table.
        const auto feature = com::varn::data::function::FunctionManager::instance().getFunction(mGuideItem->OperationId);
        icon->caption = feature ? feature->Desc : std::string();
    }
    if (platform::ui::Label* desc = labelDesc.get()) desc->setText(mGuideItem->Message.value_or(""));
    // No receiver is set here, unlike in playGroup(): the end of this group is no link in the
    // chain, and the step goes on only through OnActive().
    if (iTweenGroup* init = animationControllerInit.get()) {
        init->node().setActive(true);
        init->OnStart(true);
    }
}

void GuideIconView::OnActive() {
    hide(goBackground.get());
    hide(labelDesc);
    if (iTweenGroup* press = animationControllerPress.get())
        playGroup(press, node(), "EndPressAnimation");
    else
        EndPressAnimation();
}

std::optional<platform::Vec3> GuideIconView::buttonPoint() const {
    platform::Node* root = rootIcon.get();
    platform::Node* parent = root ? root->parent() : nullptr;
    // Null when the feature's button has no hook; the icon then shrinks in place without flying.
    platform::Node* button = mGuideItem ? hookedWidget(mGuideItem->OperationId) : nullptr;
    if (!parent || !button) return std::nullopt;
    // The button's place on the screen, as the UI camera of its own layer draws it, back into
    // the world of this screen's camera.
    platform::Vec3 world = button->position();
    platform::ui::UISystem* from = uiSystemOf(*button);
    platform::ui::UISystem* into = uiSystemOf(*parent);
    if (from && into) world = into->screenToWorld(from->worldToScreen(world));
    // The position tween works on local positions, so the target must be in the parent's space:
    // under an unrotated, unscaled parent at (100, 0, 0), the world point (160, 40, 0) becomes
    // (60, 40, 0).
    return parent->inverseTransformPoint(world);
}

void GuideIconView::EndPressAnimation() {
    if (platform::ui::Sprite* icon = spriteIcon.get()) {
        // Puts the picture at a fixed place and size whatever the press group left behind; the
        // flight below animates rootIcon, not this node.
        icon->node().setLocalPosition({0, 0, -0.02f});
        icon->node().setLocalScale({80, 95, 1});
    }
    platform::Node* root = rootIcon.get();
    if (!root) {
        OnEndAnimation();
        return;
    }
    // Only the scale tween reports the end. Both tweens last kFlightSeconds, so one report is
    // enough, and the position tween could not carry it because it is missing when there is no
    // target.
    auto& shrink = tw::beginTween<tw::TweenScale>(*root, kFlightSeconds, platform::Vec3{1, 1, 1});
    shrink.eventReceiver = node().ref();
    shrink.callWhenFinished = "OnEndAnimation";
    if (std::optional<platform::Vec3> target = buttonPoint())
        tw::beginTween<tw::TweenPosition>(*root, kFlightSeconds, *target);
}

void GuideIconView::OnEndAnimation() {
    if (iTweenGroup* result = animationControllerResult.get())
        playGroup(result, node(), "EndResultAnimation");
    else
        EndResultAnimation();
}

void GuideIconView::EndResultAnimation() { completeStep(*this, mGuideItem, false); }

// ---- money ----

void GuideMoneyView::setGuideItem(GuideItemPtr item) {
    mGuideItem = std::move(item);
    // What the coins bring: the step's own words when it carries them (a reward the server
    // grants when the step is saved), else a brand-new character's held-back gold, else the
    // gold as it stands.
    if (platform::ui::Label* amount = labelAmount.get()) {
        // An absent and an empty message count the same and fall through to the gold amount.
        if (mGuideItem && mGuideItem->Message && !mGuideItem->Message->empty()) {
            amount->setText(*mGuideItem->Message);
        } else {
            // A first role's amount is still waiting in cachedGold, since OnEndAnimation() moves
            // it into the property only at the end. With 500 cached the label reads "元宝 ×500".
            const std::int64_t gold = GameCache::IsFirstRole
                                          ? GameCache::cachedGold
                                          : data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::gold));
            amount->setText("元宝 ×" + std::to_string(gold));
        }
    }
}

void GuideMoneyView::OnActive() {
    hide(parentButton.get());
    hide(spriteShadow);
    // Has to run before beginCoins(), because burstCoin() copies the target into each coin's
    // flight.
    aimAtGoldCounter();
    beginCoins();
}

void GuideMoneyView::aimAtGoldCounter() {
    SceneManager* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    com::varn::manager::SceneViewer* conquer = sm ? sm->getSceneViewer(sm->ConquerSceneId()) : nullptr;
    auto* hud = conquer ? conquer->node().getComponentInChildren<manager::targets::IMainGoldCounter>(true) : nullptr;
    platform::Node* counter = hud ? hud->GoldCounter() : nullptr;
    platform::ui::Sprite* shine = spriteShine.get();
    // If the scene, its HUD, the counter or the glow is missing, the coins keep the target from
    // the template.
    if (!counter || !shine) return;
    platform::Node& glow = shine->node();
    // Setting the world position also takes over the counter's depth, so the glow's own z is saved
    // and put back. If the glow lands at local (-150, 355, 7) and had z -1, it ends at (-150, 355,
    // -1) and the coins aim at (-150, 355, -0.03).
    const float z = glow.localPosition().z;
    glow.setPosition(counter->position());
    const platform::Vec3 local = glow.localPosition();
    glow.setLocalPosition({local.x, local.y, z});
    to = {local.x, local.y, kCounterZ};
}

void GuideMoneyView::beginCoins() {
    count = 0;
    m_coins.clear();
    // A template without coins has nothing to wait for: its final animation plays at once.
    if (goldCount < 1 || !spriteGold) {
        playFinal();
        return;
    }
    for (int i = 0; i < goldCount; ++i) burstCoin();
}

void GuideMoneyView::burstCoin() {
    platform::Node& gold = spriteGold->node();
    platform::Node* parent = gold.parent();
    platform::Node* copy = parent ? com::oru::utils::TavInstantiateUtils::Instantiate(
                                        *parent, gold, gold.localPosition(), gold.localScale(), gold.localRotation())
                                  : nullptr;
    if (!copy) return;
    copy->setActive(true);
    m_coins.push_back(copy->ref());

    // A component that came along with the copied coin is reused, so that a coin does not carry
    // two flights.
    auto* made = copy->getComponent<com::varn::manager::MoneyAnimationNext>();
    auto& flight = made ? *made : copy->addComponent<com::varn::manager::MoneyAnimationNext>();
    flight.positionTo = to;
    flight.positionDelay = delay2;
    flight.duration = durationMove;
    flight.waitDuration = waitDuration;
    flight.positionMethod = movePositionMethod;
    // Two receivers link a coin's stages: the scatter tween reports to the copy, whose flight
    // component goes on from there, and the flight reports to this view, which counts arrivals.
    flight.eventReceiver = node().ref();
    flight.callWhenFinished = "OnEndMove";

    // One draw delays both tweens, so a coin grows while it moves: with r = 0.4 and delay1 = 0.5
    // both begin after 0.2 seconds.
    const float r = random01();
    auto offset = [this] {
        const float d = random01() * maxDistance;
        // Draws below 6 turn the offset negative, so the scatter leans to the left and downwards.
        // With maxDistance 40 and a random value of 0.25 the distance is 10: a draw of 3 gives
        // -10, a draw of 8 gives +10.
        return Utils::GetRand(0, 10) < 6 ? -d : d;
    };
    platform::Vec3 scatter = gold.localPosition();
    scatter.x += offset();
    scatter.y += offset();

    auto& move = tw::beginTween<tw::TweenPosition>(*copy, durationDiffuse, scatter);
    move.delay = r * delay1;
    move.eventReceiver = copy->ref();
    move.callWhenFinished = "beginNextAnimation";
    move.play(true);
    auto& grow = tw::beginTween<tw::TweenScale>(*copy, durationDiffuse, maxScale);
    grow.delay = r * delay1;
    grow.play(true);
}

void GuideMoneyView::OnEndMove() {
    ++count;
    // The test is for equality, so goldCount must not change while coins are in the air; with 10
    // coins the tenth arrival starts the final group.
    if (count == goldCount) playFinal();
}

void GuideMoneyView::playFinal() {
    // The flag is not reset, so the final group starts once in the life of this view, even if
    // coins are started again.
    if (m_finalStarted) return;
    m_finalStarted = true;
    if (iTweenGroup* group = itgAnimation.get())
        playGroup(group, node(), "OnEndAnimation");
    else
        OnEndAnimation();
}

void GuideMoneyView::OnEndAnimation() {
    hide(itgAnimation);
    // Only a brand-new character's gold was held back at game entry; anyone else already shows
    // his real gold, which the parked default must not replace.
    if (GameCache::IsFirstRole)
        PlayerManager::instance().SetProperty(Property::gold, PropertyValue(std::int32_t(GameCache::cachedGold)));
    // Comes after the gold is stored because it hands the step on and closes this screen.
    completeStep(*this, mGuideItem, false);
}

// ---- film ----

iTweenSequence* GuideMovieView::sequenceAt(int index) const {
    // An unset entry gives null just like an index out of range, so OnNext() takes a gap in the
    // list for the end of the film.
    if (index < 0 || static_cast<std::size_t>(index) >= sequences.size()) return nullptr;
    return sequences[static_cast<std::size_t>(index)].get();
}

void GuideMovieView::setGuideItem(GuideItemPtr item) {
    mGuideItem = std::move(item);
    // The film starts as soon as the item arrives, without waiting for a press.
    if (iTweenSequence* first = sequenceAt(seqIndex)) {
        first->eventReceiver = node().ref();
        first->functionName = "OnNext";
        first->node().setActive(true);
        first->OnStart();
    } else {
        // A film without sequences has nothing to play: it ends on the next frame, as a skip.
        invoke("OnSkip", 0, [this] { OnSkip(); });
    }
    if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->PlaySound(kFilmClip, false);
}

void GuideMovieView::OnNext() {
    // A sequence may still report its end after a skip; it must not start the next one then.
    if (m_done) return;
    iTweenSequence* ended = sequenceAt(seqIndex);
    // With three sequences, the first two ends start indexes 1 and 2, and the third finds nothing
    // at index 3 and completes the step.
    iTweenSequence* next = sequenceAt(seqIndex + 1);
    if (!next) {
        complete();
        return;
    }
    next->eventReceiver = node().ref();
    next->functionName = "OnNext";
    next->node().setActive(true);
    if (ended) ended->node().setActive(false);
    next->OnStart();
    ++seqIndex;
}

// Advances like OnNext(), but leaves the next sequence's receiver and handler as they are and does
// not complete the step when none is left. From the last of two sequences the index goes to 2, and
// a later OnNext() completes.
void GuideMovieView::afterAlpha() {
    if (m_done) return;
    iTweenSequence* current = sequenceAt(seqIndex);
    iTweenSequence* next = sequenceAt(seqIndex + 1);
    if (current) current->node().setActive(false);
    if (next) {
        next->node().setActive(true);
        next->OnStart();
    }
    ++seqIndex;
}

void GuideMovieView::OnSkip() { complete(); }

void GuideMovieView::complete() {
    // The skip button and the last sequence can both get here; the first one wins, so the step is
    // completed once.
    if (m_done) return;
    m_done = true;
    completeStep(*this, mGuideItem, true);
}

}  // namespace com::varn::tutorial
