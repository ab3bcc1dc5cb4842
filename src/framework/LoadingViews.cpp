#include "framework/LoadingViews.h"

#include <algorithm>

#include "framework/SceneManager.h"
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

std::string percentText(int percent) {
    std::string text = com::oru::data::ConstDict::Instance().Get(kPercentTextId);
    const std::string number = std::to_string(percent);
    if (auto pos = text.find("{0}"); pos != std::string::npos) return text.replace(pos, 3, number);
    return number + "%";
}

}  // namespace

int LoadingViewScript::componentIdForStyle(std::uint8_t style) {
    switch (style) {
        case 0: return 8102;
        case 8: return 8105;
        case 9: return 8103;
        case 10: return 8104;
        default: return 8101;
    }
}

void LoadingViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    ISceneManager::Instance().setIsLoading(true);
}

void LoadingViewScript::PrepareDestroy() {
    if (auto* sm = SceneManager::Instance()) sm->RemoveLoading();
    ISceneManager::Instance().setIsLoading(false);
    SceneViewer::PrepareDestroy();
}

void LoadingViewScript::setLockSceneItem(const LockSceneItem& item) {
    lsi = item;
    if (style != 255 && item.Style() == style && viewer) return;

    const int componentId = componentIdForStyle(item.Style());
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(componentId);
    platform::Node* copy = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
    LoadingTypeViewer* next = copy ? copy->getComponent<LoadingTypeViewer>() : nullptr;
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
    next->setParentViewer(this);
    next->setItem(item);
    if (style == 8 || style == 9 || style == 10)
        if (viewer) viewer->UnLockNet();
}

void LoadingViewScript::UnLockNet() {
    if (viewer) viewer->UnLockNet();
}

void LoadingViewScript::UnLockScene() {
    if (viewer) viewer->UnLockScene();
}

void LoadingViewScript::setTip(const std::string& text) {
    if (viewer) viewer->setTip(text);
}

void LoadingTypeViewer::setItem(const LockSceneItem& value) {
    item = value;
    Init(value);
}

void LoadingTypeViewer::setTip(const std::string& text) {
    if (label) label->setText(text);
}

void LoadingTypeViewer::Init(const LockSceneItem&) {
    cancelInvoke(kTimeoutInvoke);
    if (maxShowTime > 0) invoke(kTimeoutInvoke, maxShowTime, [this] { overlayTimedOut(); });
}

void LoadingTypeViewer::overlayTimedOut() {
    platform::Log::error("LoadingTypeViewer: overlay of style " + std::to_string(item ? item->Style() : 255) +
                         " still up after " + std::to_string(maxShowTime) + " s; closing it");
    closeParent();
}

void LoadingTypeViewer::closeParent() {
    cancelInvoke(kTimeoutInvoke);
    if (LoadingViewScript* parent = parentViewer.get()) parent->OnBack();
}

void LoadingTypeViewer::loadNecessaryScene() {
    if (!item || item->SceneId() == 0) return;
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    sm->loadScene(item->SceneId());
    if (screens::baseId(item->SceneId()) == screens::kHomeCity) sm->loadScene(screens::kHomeCityPanel);
}

void LoadingLockView::Init(const LockSceneItem& value) {
    LoadingTypeViewer::Init(value);
    if (!value.Text().empty()) setTip(value.Text());
    invoke("Timeout", value.MinTime(), [this] { Timeout(); });
}

void LoadingLockView::UnLockNet() {
    const int sceneId = Item() ? Item()->SceneId() : 0;
    closeParent();
    if (sceneId != 0)
        if (auto* sm = SceneManager::Instance()) sm->loadScene(sceneId);
}

void LoadingLockView::Timeout() { closeParent(); }

void LoadingSwitchView::Init(const LockSceneItem& value) {
    LoadingTypeViewer::Init(value);
    if (!value.Text().empty()) setTip(value.Text());
    if (value.SceneId() == 0) UnLockScene();
    if (value.Request() == 0) UnLockNet();
    currentValue = 0.1f;
    m_value = 0;
    if (slider) slider->setValue(0);
    additionValue = waitAdditionValue;
}

void LoadingSwitchView::start() {
    isRunning = true;
    last = clock().time();
    if (Item() && Item()->SceneId() != 0) invoke("loadScene", 0.5, [this] { loadNecessaryScene(); });
}

void LoadingSwitchView::update() {
    if (!isRunning) return;
    const double now = clock().time();
    if (now <= last + duration) return;
    last = now;
    if (m_value < currentValue) m_value = std::min(1.0f, m_value + additionValue);
    if (slider) slider->setValue(m_value);
    if (labelProgress) labelProgress->setText(percentText(static_cast<int>(m_value * 100)));
    if (m_value >= 1.0f - 1e-4f) {
        isRunning = false;
        closeParent();
    }
}

void LoadingSwitchView::setGoal(float goal) {
    currentValue = goal;
    const int ticks = std::max(1, maxUnlockTick);
    additionValue = std::max(waitAdditionValue, (goal - m_value) / static_cast<float>(ticks));
}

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
    if (!fade) {
        OnBlack();
        return;
    }
    fade->ignoreTimeScale = false;
    fade->eventReceiver = &node();
    fade->callWhenFinished = "OnBlack";
    fade->playForward();
}

void LoadingBackViewer::OnBlack() { startRoutine(loadScene()); }

platform::Routine LoadingBackViewer::loadScene() {
    co_await platform::wait::seconds(0.1);
    auto* sm = SceneManager::Instance();
    if (!sm) co_return;
    for (int id : battleScreens()) sm->RemoveScene(id);
    const int sceneId = Item() ? Item()->SceneId() : 0;
    if (sceneId != 0) {
        // The opened screen's UnLockScene fades back.
        sm->loadScene(sceneId);
        co_await platform::wait::nextFrame();
        co_return;
    }
    if (com::varn::data::cache::GameCache::BloodyBattle) sm->loadScene(screens::kBloodyBattleMenu);
    sm->BackScene();
    co_await platform::wait::seconds(0.1);
    if (tweenAlphaBackground) {
        fadeBack();
        co_return;
    }
    co_await platform::wait::seconds(0.2);
    closeParent();
}

void LoadingBackViewer::fadeBack() {
    platform::tween::TweenAlpha* fade = tweenAlphaBackground.get();
    if (!fade) {
        closeParent();
        return;
    }
    fade->eventReceiver = &node();
    fade->callWhenFinished = "OnWhite";
    fade->playReverse();
}

void LoadingBackViewer::UnLockScene() { fadeBack(); }

void LoadingBackViewer::OnWhite() { closeParent(); }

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
}

}  // namespace com::varn::manager
