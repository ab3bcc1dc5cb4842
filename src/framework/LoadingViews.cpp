/*
 * Covers the game with an overlay while a request or a scene change is under way, and takes it
 * down when the work behind it is done. LoadingViewScript picks a prefab by the lock item's style,
 * holds one overlay at a time and passes the net and scene unlocks on to it. The overlay's Init
 * starts its animation; unlocks, tween messages and timers then lead to closeParent, which closes
 * the owner. Battle overlays also wait for a fight record, open the battle screen and hand it the
 * record before they close.
 */
#include "framework/LoadingViews.h"

#include <algorithm>

#include "framework/SceneManager.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "platform/world/Renderer3D.h"
#include "framework/Utils.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/res/ComponentClasses.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::manager {
namespace {

constexpr int kPercentTextId = 1003;
constexpr const char* kTimeoutInvoke = "overlayTimedOut";

// Puts the number in place of the first "{0}" of the configured text: "Loading {0}..." with 45
// gives "Loading 45...". A text without the placeholder is dropped for a plain "45%".
std::string percentText(int percent) {
    std::string text = com::oru::data::ConstDict::Instance().Get(kPercentTextId);
    const std::string number = std::to_string(percent);
    if (auto pos = text.find("{0}"); pos != std::string::npos) return text.replace(pos, 3, number);
    return number + "%";
}

}  // namespace

// Any style without a case of its own falls back to 8101, so an unknown style still names an
// overlay.
int LoadingViewScript::componentIdForStyle(std::uint8_t style) {
    switch (style) {
        case 0: return 8102;
        case 8: return 8105;
        case 9: return 8103;
        case 10: return 8104;
        default: return 8101;
    }
}

// The loading flag goes up here and comes down in PrepareDestroy, so it spans the life of this
// viewer.
void LoadingViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    ISceneManager::Instance().setIsLoading(true);
}

// The manager may already be gone when this runs, hence the test; the loading flag is cleared
// either way.
void LoadingViewScript::PrepareDestroy() {
    if (auto* sm = SceneManager::Instance()) sm->RemoveLoading();
    ISceneManager::Instance().setIsLoading(false);
    SceneViewer::PrepareDestroy();
}

void LoadingViewScript::setLockSceneItem(const LockSceneItem& item) {
    lsi = item;
    // A style of 255 means that no overlay has been put up yet. An item of the style already shown
    // keeps the running overlay, with its progress and timers, and only replaces lsi.
    if (style != 255 && item.Style() == style && viewer) return;

    const int componentId = componentIdForStyle(item.Style());
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(componentId);
    platform::Node* copy = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
    LoadingTypeViewer* next = copy ? copy->getComponent<LoadingTypeViewer>() : nullptr;
    // The new overlay is made and checked before the old one is destroyed, so a missing prefab or
    // component leaves the old overlay in place. A copy without the component is of no use and is
    // destroyed.
    if (!next) {
        platform::Log::error("LoadingViewScript: no overlay for style " + std::to_string(item.Style()) +
                             " (component " + std::to_string(componentId) + ")");
        if (copy) copy->destroy();
        // Without any overlay nothing would ever close the screen.
        if (!viewer) OnBack();
        return;
    }
    // One overlay at a time: the new item's overlay takes the place of the shown one.
    if (viewer) viewer->node().destroy();
    style = item.Style();
    viewer = next;
    // The parent has to be set before setItem: that call runs Init, and an overlay that ends from
    // there on reaches its owner through this link. Without it closeParent would close nothing.
    next->setParentViewer(this);
    next->setItem(item);
    // For these styles the net half counts as done as soon as the overlay is up. The call goes
    // straight to the overlay, because this class's own UnLockNet also runs answered(), which
    // would schedule the closing of a battle overlay whose record has not come yet. The viewer is
    // tested again since Init may have ended it.
    if (style == 8 || style == 9 || style == 10)
        if (viewer) viewer->UnLockNet();
}

// The overlay gets its unlock first. A battle overlay is then told that its request was answered,
// so that an answer without a fight record does not leave it waiting.
void LoadingViewScript::UnLockNet() {
    if (!viewer) return;
    viewer->UnLockNet();
    if (auto* battle = dynamic_cast<LoadingFightBase*>(viewer.get())) battle->answered();
}

void LoadingViewScript::UnLockScene() {
    if (viewer) viewer->UnLockScene();
}

void LoadingViewScript::setTip(const std::string& text) {
    if (viewer) viewer->setTip(text);
}

// False means that no battle overlay is up or that it refuses the record; openBattle then goes
// through loadFightScene instead.
bool LoadingViewScript::takeFight(std::shared_ptr<com::varn::messages::PlayerFightResponse> record) {
    auto* battle = dynamic_cast<LoadingFightBase*>(viewer.get());
    return battle && battle->takeFight(std::move(record));
}

void LoadingTypeViewer::setItem(const LockSceneItem& value) {
    // Stored before Init, since the steps that Init sets off read the scene and request ids
    // through Item().
    item = value;
    Init(value);
}

void LoadingTypeViewer::setTip(const std::string& text) {
    if (label) label->setText(text);
}

// Starts the overlay's time limit, and the overriding Init methods call it first. The cancel keeps
// the deadline of an earlier item from closing the overlay of a later one; a maxShowTime of 0 or
// less sets no limit.
void LoadingTypeViewer::Init(const LockSceneItem&) {
    cancelInvoke(kTimeoutInvoke);
    if (maxShowTime > 0) invoke(kTimeoutInvoke, maxShowTime, [this] { overlayTimedOut(); });
}

void LoadingTypeViewer::overlayTimedOut() {
    platform::Log::error("LoadingTypeViewer: overlay of style " + std::to_string(item ? item->Style() : 255) +
                         " still up after " + std::to_string(maxShowTime) + " s; closing it");
    closeParent();
}

// The common end of the overlays: it stops the time limit, then closes the owner rather than the
// overlay alone. It does nothing more when there is no owner.
void LoadingTypeViewer::closeParent() {
    cancelInvoke(kTimeoutInvoke);
    if (LoadingViewScript* parent = parentViewer.get()) parent->OnBack();
}

void LoadingTypeViewer::loadNecessaryScene() {
    if (!item || item->SceneId() == 0) return;
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    sm->loadScene(item->SceneId());
    // The home city comes with a separate panel scene. The comparison uses the base id, so an id
    // that only shares that base brings the panel too.
    if (screens::baseId(item->SceneId()) == screens::kHomeCity) sm->loadScene(screens::kHomeCityPanel);
}

void LoadingLockView::Init(const LockSceneItem& value) {
    LoadingTypeViewer::Init(value);
    if (!value.Text().empty()) setTip(value.Text());
    // MinTime acts as an upper limit here: the overlay closes when it runs out, whether or not an
    // answer came, unless UnLockNet or maxShowTime closes it earlier.
    invoke("Timeout", value.MinTime(), [this] { Timeout(); });
}

void LoadingLockView::UnLockNet() {
    // Read before closeParent, because closing may take this overlay and its item away. The scene
    // is opened only after the overlay has been told to close.
    const int sceneId = Item() ? Item()->SceneId() : 0;
    closeParent();
    if (sceneId != 0)
        if (auto* sm = SceneManager::Instance()) sm->loadScene(sceneId);
}

void LoadingLockView::Timeout() { closeParent(); }

void LoadingSwitchView::Init(const LockSceneItem& value) {
    LoadingTypeViewer::Init(value);
    if (!value.Text().empty()) setTip(value.Text());
    // An item without a scene has no scene to wait for, so that half is marked done now; the same
    // goes for the net half of an item without a request. The flag stays set, so the later unlock
    // of the other half sends the bar to 1.
    if (value.SceneId() == 0) UnLockScene();
    if (value.Request() == 0) UnLockNet();
    // The bar starts empty and creeps towards 0.1 in waiting steps until an unlock sets a higher
    // goal.
    currentValue = 0.1f;
    m_value = 0;
    if (slider) slider->setValue(0);
    additionValue = waitAdditionValue;
}

void LoadingSwitchView::start() {
    // update does nothing before this point, so the bar cannot move or close the overlay until
    // start has run. The scene load follows half a second later.
    isRunning = true;
    last = clock().time();
    if (Item() && Item()->SceneId() != 0) invoke("loadScene", 0.5, [this] { loadNecessaryScene(); });
}

void LoadingSwitchView::update() {
    if (!isRunning) return;
    const double now = clock().time();
    // One step per duration seconds at most, however high the frame rate is.
    if (now <= last + duration) return;
    last = now;
    // The goal only decides whether another step is taken, so the last step may pass it: at 0.08
    // with a goal of 0.1 and a step of 0.05 the bar rests at 0.13. The cap of 1 keeps the label
    // from going over 100.
    if (m_value < currentValue) m_value = std::min(1.0f, m_value + additionValue);
    if (slider) slider->setValue(m_value);
    if (labelProgress) labelProgress->setText(percentText(static_cast<int>(m_value * 100)));
    // Sums of float steps can land just under 1, so 0.99995 already counts as full. isRunning is
    // cleared first so that closing is asked for once.
    if (m_value >= 1.0f - 1e-4f) {
        isRunning = false;
        closeParent();
    }
}

// Picks a step that reaches the goal in about maxUnlockTick ticks but is never slower than the
// waiting step. From 0.1 to 0.7 with 20 ticks the step is 0.03. The lower bound of 1 tick prevents
// a division by zero.
void LoadingSwitchView::setGoal(float goal) {
    currentValue = goal;
    const int ticks = std::max(1, maxUnlockTick);
    additionValue = std::max(waitAdditionValue, (goal - m_value) / static_cast<float>(ticks));
}

// The first of the two unlocks takes the bar to 0.7 and the second to 1, in either order; only a
// full bar closes the overlay.
void LoadingSwitchView::UnLockNet() {
    unlockNet = true;
    setGoal(unlockScene ? 1.0f : 0.7f);
}

void LoadingSwitchView::UnLockScene() {
    unlockScene = true;
    setGoal(unlockNet ? 1.0f : 0.7f);
}

const std::vector<int>& LoadingBackViewer::battleScreens() {
    static const std::vector<int> ids{screens::kBattle,       screens::kBossFight,   screens::kExpeditionFight,
                                      screens::kFightResult,  screens::kFightRecord, screens::kFightResultExtra,
                                      screens::kLegionFight,  screens::kLegionResult};
    return ids;
}

void LoadingBackViewer::Init(const LockSceneItem& value) {
    LoadingTypeViewer::Init(value);
    platform::tween::TweenAlpha* fade = tweenAlphaBackground.get();
    // Without a fade there is no finish message to wait for, so the next step is called directly.
    if (!fade) {
        OnBlack();
        return;
    }
    // The fade follows the game's time scale, and its end comes back as a message to this node.
    // The text has to stay equal to the name of the handler.
    fade->ignoreTimeScale = false;
    fade->eventReceiver = &node();
    fade->callWhenFinished = "OnBlack";
    fade->playForward();
}

void LoadingBackViewer::OnBlack() { startRoutine(loadScene()); }

// Runs behind the black background. It removes the battle screens, then either opens the item's
// scene and leaves the fade back to UnLockScene, or returns to the previous scene and fades back
// itself.
platform::Routine LoadingBackViewer::loadScene() {
    co_await platform::wait::seconds(0.1);
    auto* sm = SceneManager::Instance();
    if (!sm) co_return;
    // The battle screens go before the next scene opens, so that BackScene or the new scene does
    // not come up with a finished fight still there.
    for (int id : battleScreens()) sm->RemoveScene(id);
    const int sceneId = Item() ? Item()->SceneId() : 0;
    if (sceneId != 0) {
        // The opened screen's UnLockScene fades back.
        sm->loadScene(sceneId);
        co_await platform::wait::nextFrame();
        co_return;
    }
    // During a bloody battle its menu is loaded before the step back.
    if (com::varn::data::cache::GameCache::BloodyBattle) sm->loadScene(screens::kBloodyBattleMenu);
    sm->BackScene();
    co_await platform::wait::seconds(0.1);
    if (tweenAlphaBackground) {
        fadeBack();
        co_return;
    }
    // With no background to fade, a short extra wait stands in for the animation before closing.
    co_await platform::wait::seconds(0.2);
    closeParent();
}

void LoadingBackViewer::fadeBack() {
    platform::tween::TweenAlpha* fade = tweenAlphaBackground.get();
    if (!fade) {
        closeParent();
        return;
    }
    // The same tween ran forward with "OnBlack" as its finish message. Without the new name the
    // reverse run would call OnBlack again and start a second loadScene routine instead of
    // closing.
    fade->eventReceiver = &node();
    fade->callWhenFinished = "OnWhite";
    fade->playReverse();
}

void LoadingBackViewer::UnLockScene() { fadeBack(); }

void LoadingBackViewer::OnWhite() { closeParent(); }

// --- battle overlays ---

void LoadingFightBase::Init(const LockSceneItem& value) {
    LoadingTypeViewer::Init(value);
    // Continuations and the record timer of an earlier item are dropped, or they would act on the
    // new one.
    m_onFight.clear();
    cancelInvoke("recordTimedOut");
    if (value.Request() == 0) {
        // Put up for a record that has arrived.
        m_fight = data::cache::GameCache::fightResp;
        return;
    }
    // Put up by a lock row as its fight request leaves: the record kept now is an earlier
    // fight's; the one to show answers the request.
    m_fight = nullptr;
    // MinTime is the longest wait for the record here; a value of 0 or less takes
    // kRecordWaitSeconds, so the wait has an end in both cases.
    const float wait = value.MinTime() > 0 ? value.MinTime() : kRecordWaitSeconds;
    invoke("recordTimedOut", wait, [this, wait] { recordTimedOut(wait); });
}

// Refuses an empty record and any record that comes after one was handed to the battle screen.
// Until then a newer record replaces the one held.
bool LoadingFightBase::takeFight(FightPtr record) {
    if (!record || setData) return false;
    m_fight = std::move(record);
    cancelInvoke("recordTimedOut");
    // The record is set and the timer cancelled before the continuations run, since they read
    // Fight(). The list is moved out first, so each continuation runs once even if one of them
    // leads back here.
    auto pending = std::move(m_onFight);
    m_onFight.clear();
    for (auto& then : pending) then();
    return true;
}

// The delay of 0 puts the check after the current pass, and takeFight cancels it by name if the
// record does come.
void LoadingFightBase::answered() {
    // The dispatcher releases the lock before it routes the response: a fight record reaches
    // this overlay in the same pass, anything else (a refusal) leaves it without one.
    if (!m_fight) invoke("recordTimedOut", 0, [this] { recordTimedOut(0); });
}

// Lets an animation step depend on the record without knowing which comes first: it runs at once
// when the record is there, otherwise in takeFight, in the order queued.
void LoadingFightBase::whenFight(std::function<void()> then) {
    if (m_fight)
        then();
    else
        m_onFight.push_back(std::move(then));
}

void LoadingFightBase::recordTimedOut(float waited) {
    // Tested again because the record may have come in after the timer was set.
    if (m_fight) return;
    platform::Log::error("LoadingFight: no fight record for request " + std::to_string(Item() ? Item()->Request() : 0) +
                         (waited > 0 ? " after " + std::to_string(waited) + " s" : std::string(" in its answer")) +
                         "; closing the overlay");
    closeParent();
}

// Null covers several cases alike: no manager, no item, an item without a scene, or a screen that
// is not open yet. The BackToFight methods answer it by polling.
SceneViewer* LoadingFightBase::battleScreen() const {
    auto* sm = SceneManager::Instance();
    if (!sm || !Item() || Item()->SceneId() == 0) return nullptr;
    return sm->getSceneViewer(Item()->SceneId());
}

bool LoadingFightBase::pollAgain(const char* handler, std::function<void()> again) {
    // The counter belongs to the overlay and is not set back here, so all its polls share one
    // limit. With a limit of 3, three retries are scheduled and the fourth call closes the
    // overlay.
    if (++m_polls > kMaxPolls) {
        platform::Log::error(std::string("LoadingFight: battle screen ") +
                             std::to_string(Item() ? Item()->SceneId() : 0) + " not open after " +
                             std::to_string(kMaxPolls * kPollSeconds) + " s; closing the overlay");
        closeParent();
        return false;
    }
    invoke(handler, kPollSeconds, std::move(again));
    return true;
}

// Waiting cannot turn an open screen into the expected type, so this closes at once where a
// missing screen would be polled for.
void LoadingFightBase::wrongScreen(const char* expected) {
    platform::Log::error(std::string("LoadingFight: battle screen ") + std::to_string(Item() ? Item()->SceneId() : 0) +
                         " is no " + expected + "; closing the overlay");
    closeParent();
}

void LoadingFightBase::fadeToBlack(const platform::ComponentRef<platform::tween::TweenAlpha>& background) {
    // Without a background the message is sent by hand, so the overlay's OnBlack handler runs in
    // both cases and the sequence goes on.
    if (!background) {
        node().sendMessage("OnBlack");
        return;
    }
    background->eventReceiver = node().ref();
    background->callWhenFinished = "OnBlack";
    background->playForward();
}

platform::Routine LoadingFightBase::openBattleAfter(double seconds, std::function<void()> then) {
    co_await platform::wait::seconds(seconds);
    // A scene id of 0 or a missing manager opens nothing, but the continuation still runs.
    if (Item() && Item()->SceneId() != 0)
        if (auto* sm = SceneManager::Instance()) sm->loadScene(Item()->SceneId());
    if (then) then();
    co_await platform::wait::nextFrame();
}

void LoadingFightViewer::Init(const LockSceneItem& value) {
    LoadingFightBase::Init(value);
    fadeToBlack(tweenAlphaBackground);
}

void LoadingFightViewer::OnBlack() {
    // The battle screen opens once there is a record to hand it.
    whenFight([this] { startRoutine(openBattleAfter(0.5)); });
    // Only the right-hand tween reports the end of the slide. Its receiver is set before it plays;
    // without that tween PlayEnd is called directly, or playEnd would never be set and BackToFight
    // never reached.
    if (tweenPositionRight) {
        tweenPositionRight->eventReceiver = node().ref();
        tweenPositionRight->callWhenFinished = "PlayEnd";
    }
    if (tweenPositionLeft) tweenPositionLeft->playForward();
    if (tweenPositionRight)
        tweenPositionRight->playForward();
    else
        PlayEnd();
    if (tweenAlphaLogo) tweenAlphaLogo->playForward();
}

// The net unlock, the scene unlock and the end of the slide may come in any order. Each sets its
// own flag and tests the other two, so whichever is last calls BackToFight.
void LoadingFightViewer::UnLockNet() {
    unlockNet = true;
    if (unlockScene && playEnd) BackToFight();
}

void LoadingFightViewer::UnLockScene() {
    unlockScene = true;
    if (unlockNet && playEnd) {
        BackToFight();
        return;
    }
    // The screen is up but the overlay cannot close yet: the record is handed over early, so the
    // battle screen has it before the slide ends. setData keeps BackToFight from handing it over
    // again.
    if (setData || !Fight()) return;
    if (auto* view = dynamic_cast<targets::IFightView*>(battleScreen())) handOver(*view);
}

void LoadingFightViewer::PlayEnd() {
    playEnd = true;
    if (unlockNet && unlockScene) BackToFight();
}

void LoadingFightViewer::handOver(targets::IFightView& view) {
    // Set before the call, so that an UnLockScene raised from within setResponse does not hand the
    // record over a second time.
    setData = true;
    view.setResponse(Fight());
}

void LoadingFightViewer::BackToFight() {
    SceneViewer* screen = battleScreen();
    // A screen that is not open yet is asked for again later, within the limit of pollAgain.
    if (!screen) {
        pollAgain("BackToFight", [this] { BackToFight(); });
        return;
    }
    auto* view = dynamic_cast<targets::IFightView*>(screen);
    if (!view) {
        wrongScreen("3D battle screen");
        return;
    }
    if (!setData) handOver(*view);
    closeParent();
}

bool loadingFightPlayerItem::SortByNameTrans(const platform::ui::Texture* a, const platform::ui::Texture* b) {
    return platform::Node::nameLess(a->node().name(), b->node().name());
}
bool loadingFightPlayerItem::SortByNameTrans2(const platform::ui::Sprite* a, const platform::ui::Sprite* b) {
    return platform::Node::nameLess(a->node().name(), b->node().name());
}
bool loadingFightPlayerItem::SortByNameTrans3(const platform::Node* a, const platform::Node* b) {
    return platform::Node::nameLess(a->name(), b->name());
}

// Collects the parts of one side's line-up and sorts them by node name, so that an index means the
// same cell in each list whatever order the template's children have. The lists are cleared first,
// so a repeated call adds no duplicates.
void loadingFightPlayerItem::InitView() {
    frontTextures.clear();
    spriteBackgrounds.clear();
    spriteStars.clear();
    if (fontTrans)
        for (auto* c : fontTrans->children())
            if (auto* t = c->getComponent<platform::ui::Texture>()) frontTextures.push_back(t);
    std::stable_sort(frontTextures.begin(), frontTextures.end(), SortByNameTrans);
    if (backTrans)
        for (auto* c : backTrans->children())
            if (auto* sp = c->getComponent<platform::ui::Sprite>()) spriteBackgrounds.push_back(sp);
    std::stable_sort(spriteBackgrounds.begin(), spriteBackgrounds.end(), SortByNameTrans2);
    // Only backgrounds paired with a portrait are hidden: 9 portraits and 10 backgrounds hide the
    // first 9. SetGeneralIcon shows a background again when its cell is occupied.
    const std::size_t hidden = std::min(frontTextures.size(), spriteBackgrounds.size());
    for (std::size_t i = 0; i < hidden; ++i) spriteBackgrounds[i]->node().setActive(false);
    if (starTrans) spriteStars = starTrans->children();
    std::stable_sort(spriteStars.begin(), spriteStars.end(), SortByNameTrans3);
}

void loadingFightPlayerItem::SetGeneralIcon(int index, int icon, platform::Color color, int starLv) {
    // Tested before the cast, which would turn a negative index into a huge unsigned one. Each
    // list is then bounded on its own, so a template may have fewer backgrounds or star nodes than
    // portraits.
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i < frontTextures.size()) {
        frontTextures[i]->shader = Param::ShaderNames[4];
        frontTextures[i]->texturePath = "Look/" + std::to_string(icon == 0 ? kDefaultIcon : icon);
    }
    if (i < spriteBackgrounds.size()) {
        spriteBackgrounds[i]->node().setActive(true);
        spriteBackgrounds[i]->setColor(color);
    }
    // Stars are a separate prefab placed under the cell's star node. A level of 0 makes no row,
    // and only the first component that takes a star level gets it.
    if (starLv > 0 && i < spriteStars.size()) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kStarRowComponent);
        if (platform::Node* row = tmpl ? Utils::getInst(tmpl, spriteStars[i]) : nullptr)
            for (auto* c : row->components())
                if (auto* star = dynamic_cast<targets::IGeneralStar*>(c)) {
                    star->setStar(starLv);
                    break;
                }
    }
}

void LoadingFightViewer2::awake() {
    LoadingFightBase::awake();
    if (IOSLoadingTexture) IOSLoadingTexture->node().setActive(false);
    if (IOSLoadingLabel) IOSLoadingLabel->setActive(false);
}

void LoadingFightViewer2::Init(const LockSceneItem& value) {
    LoadingFightBase::Init(value);
    fadeToBlack(tweenAlphaBackground);
    auto* app = scene().app();
    const float w = app ? static_cast<float>(app->screenWidth()) : 0;
    const float h = app ? static_cast<float>(app->screenHeight()) : 0;
    // With no app or no screen size the tweens keep the end positions of the template, and nothing
    // is divided by zero.
    if (w <= 0 || h <= 0) return;
    // The two factors are inverse to each other, so the smaller is at most 1, and it is 1 on a
    // 10:16 screen. At 1080 x 1920 they are 1.11 and 0.9: dividing by 0.9 moves the end positions
    // about 11% further out.
    const float f = std::min(0.625f * h / w, 1.6f * w / h);
    for (auto* tw : {tweenPositionAttacker.get(), tweenPositionDefender.get()})
        if (tw) tw->to.x /= f;
}

void LoadingFightViewer2::OnBlack() {
    // The line-ups are the arriving fight's: filled as soon as it is there.
    whenFight([this] {
        const auto& fight = Fight();
        SetPlayerItemDetail(playerItem.get(), fight->AttackerFriend(), fight->AttackerName().value_or(""), true);
        SetPlayerItemDetail(monsterItem.get(), fight->TargetFriend(), fight->TargetName().value_or(""), false);
    });
}

// Fills one side from its map of position to unit. InitView and the name come before the test for
// a map, so a side without units still shows its name over hidden cell backgrounds.
void LoadingFightViewer2::SetPlayerItemDetail(loadingFightPlayerItem* pItem, const std::shared_ptr<FriendMap>& dis,
                                              const std::string& name, bool isAttacker) {
    if (!pItem) return;
    pItem->InitView();
    if (pItem->labelName) pItem->labelName->setText(name);
    // Cleared for each fight, so an attacker without an adviser does not keep the one of an
    // earlier fight.
    if (isAttacker) data::cache::GameCache::currentAdviserImageId = 0;
    if (!dis) return;
    for (const auto& [position, unit] : *dis) {
        if (!unit) continue;
        // Keys up to kLastCell are cells of the line-up. Keys from kFirstAdviserKey on carry the
        // adviser, kept for the attacker only, and keys in between are ignored.
        if (position <= kLastCell) {
            pItem->SetGeneralIcon(position, unit->Icon(), Color_::GetTraitColor(unit->Category_type()), unit->Star_lvl());
            // A portrait whose picture is missing names the general it stands for.
            if (position < pItem->frontTextures.size()) pItem->frontTextures[position]->setCaption(unit->Role_name().value_or(""));
        }
        else if (position >= kFirstAdviserKey && isAttacker)
            data::cache::GameCache::currentAdviserImageId = unit->Icon();
    }
}

void LoadingFightViewer2::PlayEnd() {
    EndPlayerMove();
    // The battle screen opens only when the slide has ended and the record is there, whichever
    // comes later.
    whenFight([this] { startRoutine(openBattleAfter(0.4)); });
}

void LoadingFightViewer2::EndPlayerMove() {
    if (!vsParent) return;
    vsParent->setActive(true);
    for (auto* r : vsParent->getComponentsInChildren<platform::world::Renderer3D>(true))
        for (auto& m : r->materials)
            if (m) m->setRenderQueue(kVersusRenderQueue);
}

// Needs no flags: this overlay opens the battle screen from PlayEnd alone, once the record is in,
// so both are settled when that screen unlocks.
void LoadingFightViewer2::UnLockScene() { BackToFight(); }

void LoadingFightViewer2::BackToFight() {
    SceneViewer* screen = battleScreen();
    if (!screen) {
        pollAgain("BackToFight", [this] { BackToFight(); });
        return;
    }
    auto* view = dynamic_cast<targets::IFightView*>(screen);
    if (!view) {
        wrongScreen("3D battle screen");
        return;
    }
    // From here on takeFight refuses further records. The screen gets its record before
    // OnBeginFight, and the overlay closes last.
    setData = true;
    view->setResponse(Fight());
    view->OnBeginFight();
    closeParent();
}

void LoadingFightJunCheViewer::Init(const LockSceneItem& value) {
    LoadingFightBase::Init(value);
    fadeToBlack(tweenAlphaBackground);
}

void LoadingFightJunCheViewer::OnBlack() {
    whenFight([this] { showCards(); });
}

// Works out which sides show a card. strategy is 0 for the attacker, 1 for the target and 2 for
// both, and it later selects frames and mark; maxValue is the number of PlayEnd reports to wait
// for.
void LoadingFightJunCheViewer::showCards() {
    const auto& fight = Fight();
    const int r = fight ? fight->Strategy_restrain() : 0;
    const int a = fight ? fight->Attacker_strategy() : 0;
    const int t = fight ? fight->Target_strategy() : 0;
    auto showCar = [this](std::size_t i) {
        if (i < tweenPositionCar.size() && tweenPositionCar[i]) tweenPositionCar[i]->node().setActive(true);
    };
    m_restrained = r != 0 || (a != 0 && t != 0);
    // A restrain value names the result directly, shifted by one: 1, 2 and 3 give strategy 0, 1
    // and 2. Both cars are shown, yet the first report is enough.
    if (r != 0) {
        strategy = r - 1;
        showCar(0);
        showCar(1);
        maxValue = 1;
    } else if (a >= 1) {
        showCar(0);
        strategy = 0;
        maxValue = 1;
        if (t >= 1) {
            showCar(1);
            strategy = 2;
            maxValue = 2;
        }
    } else if (t >= 1) {
        showCar(1);
        strategy = 1;
        maxValue = 1;
    }
    auto card = [this](std::size_t i, int id) {
        if (i < spriteCards.size() && spriteCards[i]) spriteCards[i]->setSpriteName(std::to_string(id));
    };
    // The sprite name is the strategy id itself, so attacker strategy 7 sets "7" on cards 0 and 1;
    // the target's id goes on cards 2 and 3.
    if (a != 0) card(0, a), card(1, a);
    if (t != 0) card(2, t), card(3, t);
    // A fight without strategies shows no card, so no card ever reports: end at once.
    if (maxValue == 0) {
        playEnd = true;
        cardsArrived();
    }
}

void LoadingFightJunCheViewer::PlayEnd() {
    playEnd = true;
    ++value;
    // An exact match, so later reports do not start the arrival again. With two cars the first
    // report only sets playEnd and counts.
    if (value == maxValue) cardsArrived();
    if (unlockNet && unlockScene && playEnd) BackToFight();
}

void LoadingFightJunCheViewer::cardsArrived() {
    // Keeps the frames routine, and with it the loading of the battle screen, from being started
    // twice.
    if (m_arrived) return;
    m_arrived = true;
    auto enable = [](std::vector<platform::NodeRef>& frames, std::size_t i, bool on) {
        if (i < frames.size() && frames[i]) frames[i]->setActive(on);
    };
    if (strategy == 0 || strategy == 2) enable(JunCeMeFrame, 0, true);
    if (strategy == 1 || strategy == 2) enable(JunCeEmenyFram, 0, true);
    if (m_restrained && spriteStrategy) {
        // Indexed by strategy, and the names are not in numeric order: attacker, target, both.
        // Sorting them would show the wrong mark.
        static constexpr const char* kMarks[] = {"10669", "10671", "10670"};
        if (strategy >= 0 && strategy <= 2) {
            spriteStrategy->setSpriteName(kMarks[strategy]);
            spriteStrategy->node().setActive(true);
        }
    }
    startRoutine(showFrames());
}

// Swaps the first frame of each side for the second, holds it for half a second, then opens the
// battle screen and tries to start the fight. If the screen is not there yet, StartFightGame
// returns and the start is left to BackToFight.
platform::Routine LoadingFightJunCheViewer::showFrames() {
    auto enable = [](std::vector<platform::NodeRef>& frames, std::size_t i, bool on) {
        if (i < frames.size() && frames[i]) frames[i]->setActive(on);
    };
    enable(JunCeMeFrame, 0, false);
    enable(JunCeEmenyFram, 0, false);
    if (strategy == 0 || strategy == 2) enable(JunCeMeFrame, 1, true);
    if (strategy == 1 || strategy == 2) enable(JunCeEmenyFram, 1, true);
    co_await platform::wait::seconds(0.5);
    if (Item() && Item()->SceneId() != 0)
        if (auto* sm = SceneManager::Instance()) sm->loadScene(Item()->SceneId());
    StartFightGame();
    co_await platform::wait::nextFrame();
}

void LoadingFightJunCheViewer::StartFightGame() {
    SceneViewer* screen = battleScreen();
    if (!screen) return;
    auto* replay = dynamic_cast<targets::IFightQueueScript*>(screen);
    if (!replay) {
        wrongScreen("2D replay screen");
        return;
    }
    // BackToFight may have handed the record over already, in which case only the start is left to
    // do.
    if (!setData) replay->setResponse(Fight());
    setData = true;
    // Both the frames' routine and the hand-over's delayed call come here: start once.
    if (m_started) return;
    m_started = true;
    replay->OnBeginFight();
    closeParent();
}

void LoadingFightJunCheViewer::UnLockNet() {
    unlockNet = true;
    if (unlockScene && playEnd) BackToFight();
}

// Only notes the unlock. The start comes from showFrames, or from PlayEnd or UnLockNet when they
// find the other flags set.
void LoadingFightJunCheViewer::UnLockScene() { unlockScene = true; }

void LoadingFightJunCheViewer::BackToFight() {
    SceneViewer* screen = battleScreen();
    if (!screen) {
        pollAgain("BackToFight", [this] { BackToFight(); });
        return;
    }
    // A record already handed over means that StartFightGame has run or is scheduled, so nothing
    // more is needed here.
    if (setData) return;
    auto* replay = dynamic_cast<targets::IFightQueueScript*>(screen);
    if (!replay) {
        wrongScreen("2D replay screen");
        return;
    }
    replay->setResponse(Fight());
    setData = true;
    // The screen gets kStartDelay between receiving the record and beginning the fight. If the
    // frames routine starts it sooner, m_started makes this call end without effect.
    invoke("StartFightGame", kStartDelay, [this] { StartFightGame(); });
}


// Ties class and field names, as templates use them, to the C++ types and members. The strings
// have to keep their exact spelling even if a member is renamed, or the template's value no longer
// finds its field. Each overlay lists label and maxShowTime itself, next to its own fields.
void registerLoadingClasses(platform::res::ComponentClasses& classes) {
    classes.add<LoadingViewScript>("LoadingViewScript");
    classes.add<LoadingLockView>("LoadingLockView")
        .field("label", &LoadingLockView::label)
        .field("maxShowTime", &LoadingLockView::maxShowTime)
        .field("sprite", &LoadingLockView::sprite);
    classes.add<LoadingSwitchView>("LoadingSwitchView")
        .field("label", &LoadingSwitchView::label)
        .field("maxShowTime", &LoadingSwitchView::maxShowTime)
        .field("slider", &LoadingSwitchView::slider)
        .field("labelProgress", &LoadingSwitchView::labelProgress)
        .field("waitAdditionValue", &LoadingSwitchView::waitAdditionValue)
        .field("maxUnlockTick", &LoadingSwitchView::maxUnlockTick)
        .field("duration", &LoadingSwitchView::duration);
    classes.add<LoadingBackViewer>("LoadingBackViewer")
        .field("label", &LoadingBackViewer::label)
        .field("maxShowTime", &LoadingBackViewer::maxShowTime)
        .field("tweenAlphaBackground", &LoadingBackViewer::tweenAlphaBackground);
    classes.add<LoadingFightViewer>("LoadingFightViewer")
        .field("label", &LoadingFightViewer::label)
        .field("maxShowTime", &LoadingFightViewer::maxShowTime)
        .field("tweenAlphaBackground", &LoadingFightViewer::tweenAlphaBackground)
        .field("tweenAlphaLogo", &LoadingFightViewer::tweenAlphaLogo)
        .field("tweenPositionLeft", &LoadingFightViewer::tweenPositionLeft)
        .field("tweenPositionRight", &LoadingFightViewer::tweenPositionRight);
    classes.add<loadingFightPlayerItem>("loadingFightPlayerItem")
        .field("fontTrans", &loadingFightPlayerItem::fontTrans)
        .field("backTrans", &loadingFightPlayerItem::backTrans)
        .field("starTrans", &loadingFightPlayerItem::starTrans)
        .field("labelName", &loadingFightPlayerItem::labelName);
    classes.add<LoadingFightViewer2>("LoadingFightViewer2")
        .field("label", &LoadingFightViewer2::label)
        .field("maxShowTime", &LoadingFightViewer2::maxShowTime)
        .field("tweenPositionAttacker", &LoadingFightViewer2::tweenPositionAttacker)
        .field("tweenPositionDefender", &LoadingFightViewer2::tweenPositionDefender)
        .field("tweenAlphaBackground", &LoadingFightViewer2::tweenAlphaBackground)
        .field("IOSLoadingTexture", &LoadingFightViewer2::IOSLoadingTexture)
        .field("IOSLoadingLabel", &LoadingFightViewer2::IOSLoadingLabel)
        .field("playerItem", &LoadingFightViewer2::playerItem)
        .field("monsterItem", &LoadingFightViewer2::monsterItem)
        .field("vsParent", &LoadingFightViewer2::vsParent);
    classes.add<LoadingFightJunCheViewer>("LoadingFightJunCheViewer")
        .field("label", &LoadingFightJunCheViewer::label)
        .field("maxShowTime", &LoadingFightJunCheViewer::maxShowTime)
        .field("JunCeMeFrame", &LoadingFightJunCheViewer::JunCeMeFrame)
        .field("JunCeEmenyFram", &LoadingFightJunCheViewer::JunCeEmenyFram)
        .field("tweenPositionCar", &LoadingFightJunCheViewer::tweenPositionCar)
        .field("tweenAlphaBackground", &LoadingFightJunCheViewer::tweenAlphaBackground)
        .field("spriteStrategy", &LoadingFightJunCheViewer::spriteStrategy)
        .field("spriteCards", &LoadingFightJunCheViewer::spriteCards);
}

}  // namespace com::varn::manager
