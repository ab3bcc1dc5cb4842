/*
 * Binds a widget to a function id of the guide: it registers with GuideManager, shows the state it
 * is given, and draws the arrow or finger of a guide step. A step arrives through setGuideItem,
 * and Init applies its type as a state and then creates the pointer. An arrow that can't be placed
 * yet is retried from update. When the widget is used, CallbackNotify removes the pointer and
 * highlight and hands the step's id back to GuideManager.
 */
#include "game/FunctionNotify.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneViewer.h"
#include "framework/Utils.h"
#include "framework/targets/GuideTargets.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/UICenter.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/App.h"
#include "platform/core/Message.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace com::varn::manager::guide {

namespace {

using com::varn::data::cache::GameCache;

constexpr std::uint8_t kHidden = 0;
constexpr std::uint8_t kDisabled = 1;
constexpr std::uint8_t kEnabled = 2;
constexpr std::uint8_t kHighlighted = 3;
// This and kFingerStep are step types, not looks: SetState has no case for them, so it only stores
// the value and tells the receiver.
constexpr std::uint8_t kArrowStep = 4;
constexpr std::uint8_t kFingerStep = 11;
// The object that stays hidden while the expedition is on.
constexpr const char* kExpeditionHiddenName = "Button - 9";
// Arrows and fingers sit this far in front of their widget.
constexpr float kPointerDepth = 200;
// How far up an arrow and a finger look for their panel, and an arrow for its screen.
constexpr int kArrowPanelLevels = 8;
constexpr int kFingerPanelLevels = 5;
constexpr int kScreenLevels = 8;

const char* arrowTemplate(FunctionNotify::Direction d) {
    switch (d) {
        case FunctionNotify::Direction::Left: return "Prefabs/guide/Guide - Left";
        case FunctionNotify::Direction::Right: return "Prefabs/guide/Guide - Right";
        case FunctionNotify::Direction::Up: return "Prefabs/guide/Guide - Up";
        case FunctionNotify::Direction::Down: return "Prefabs/guide/Guide - Down";
    }
    return "";
}

const char* fingerTemplate(FunctionNotify::Direction d) {
    switch (d) {
        case FunctionNotify::Direction::Left: return "Prefabs/guide/Guide - GoLeft";
        case FunctionNotify::Direction::Right: return "Prefabs/guide/Guide - GoRight";
        case FunctionNotify::Direction::Up: return "Prefabs/guide/Guide - GoUp";
        case FunctionNotify::Direction::Down: return "Prefabs/guide/Guide - GoDown";
    }
    return "";
}

// Placement codes 2 down, 3 up, 4 right, 5 left.
bool directionOf(std::uint8_t postion, FunctionNotify::Direction& out) {
    switch (postion) {
        case 2: out = FunctionNotify::Direction::Down; return true;
        case 3: out = FunctionNotify::Direction::Up; return true;
        case 4: out = FunctionNotify::Direction::Right; return true;
        case 5: out = FunctionNotify::Direction::Left; return true;
        default: return false;
    }
}

// The search begins at the parent, so a component on the node itself is not found. The parent uses
// up one level: 8 levels become 7 for findInParents.
template <class T>
T* inAncestors(const platform::Node& node, int levels) {
    platform::Node* parent = node.parent();
    return parent ? parent->findInParents<T>(levels - 1) : nullptr;
}

// A pointer made under a widget whose node is scaled to the widget's size keeps its own size on
// screen: its local scale undoes the widget's.
void keepNaturalSize(platform::Node& pointer, const platform::Node& widget) {
    const platform::Vec3 s = widget.lossyScale();
    // Under a widget scaled 200 by 50 the pointer gets 0.005 by 0.02, which multiplies back to 1
    // by 1. A scale of nearly zero gives 1, as dividing by it would blow the pointer up.
    auto inverse = [](float v) { return std::fabs(v) > 1e-6f ? 1.0f / v : 1.0f; };
    pointer.setLocalScale({inverse(s.x), inverse(s.y), 1});
}

// Holds a plain pointer to the hook, so it must run as a routine of the hook's own object, as
// revertAfter starts it. It ends in kEnabled whatever the state was before.
platform::Routine revert(FunctionNotify* hook, float time) {
    co_await platform::wait::seconds(time);
    hook->SetState(kEnabled);
}

}  // namespace

// ---- life cycle ------------------------------------------------------------------------

void FunctionNotify::awake() {
    // The checkbox callback keeps this handle instead of a plain this. It is resolved when the
    // callback runs, so a hook that is gone by then gives null and nothing happens.
    const platform::ComponentHandle self = ref();
    if (auto* b = node().getComponent<UIButtonEventScript>()) {
        buttonEvent = platform::ComponentRef<UIButtonEventScript>(b);
        b->setNotify(self);
    }
    if (auto* box = node().getComponent<platform::ui::UICheckbox>()) {
        checkbox = platform::ComponentRef<platform::ui::UICheckbox>(box);
        box->notify = [self] {
            if (auto* hook = dynamic_cast<FunctionNotify*>(self.get())) hook->CallbackNotify();
        };
    }
    if (auto* tab = node().getComponent<NavipaneItem>()) {
        navipane = platform::ComponentRef<NavipaneItem>(tab);
        tab->setNotify(self);
    }
}

void FunctionNotify::start() {
    // onEnable or setFunctionId may have registered the hook already; the flag prevents a second
    // registration. An id of 0 means the hook has no function yet.
    if (functionId != 0 && !registed) registWithEngine();
}

void FunctionNotify::onEnable() {
    // The linked object follows the hook's visibility even when the hook has no function id;
    // onDisable does the reverse.
    Utils::SetActive(linkObj.get(), true);
    if (functionId == 0) return;
    if (registed)
        GuideManager::instance().checkNotify(this);
    else
        registWithEngine();
}

void FunctionNotify::onDisable() { Utils::SetActive(linkObj.get(), false); }

void FunctionNotify::onDestroy() {
    // A hook whose id went back to 0 is still registered: it leaves the engine all the same.
    if (registed) GuideManager::instance().unregist(this);
    if (functionId != 0) CloseHightLight();
}

void FunctionNotify::registWithEngine() { GuideManager::instance().regist(this); }

// Changing to another nonzero id registers the hook again even if it is registered already.
// Changing to 0 only stores the id, and the hook leaves the engine in onDestroy.
void FunctionNotify::setFunctionId(int id) {
    if (id == functionId) return;
    functionId = id;
    if (functionId != 0) registWithEngine();
}

// ---- states ----------------------------------------------------------------------------

void FunctionNotify::SetState(std::uint8_t state) {
    // Stored first, also for values the switch doesn't know, so a receiver that reads the hook
    // during the message below finds the new state.
    mState = state;
    UIButtonEventScript* button = buttonEvent.get();
    // Shared by the enabled and highlighted states. During the expedition the named object stays
    // hidden, although its button is still switched on.
    auto shownEnabled = [&] {
        const bool expeditionHidden = GameCache::IsYuanZhen && node().name() == kExpeditionHiddenName;
        node().setActive(!expeditionHidden);
        if (button) {
            button->setState(true);
            button->setEnable(true);
        }
    };
    switch (state) {
        case kHidden:
            node().setActive(false);
            CloseHightLight();
            break;
        case kDisabled:
            node().setActive(true);
            if (button) {
                button->setState(false);
                button->setEnable(false);
            }
            CloseHightLight();
            break;
        case kEnabled:
            shownEnabled();
            CloseHightLight();
            break;
        case kHighlighted:
            shownEnabled();
            createHightLight();
            // shownEnabled has just made the node active, so hiding these two events' buttons on
            // the world map has to come after it.
            if (button && (button->keyEvent == kWorldMapHiddenEvent1 || button->keyEvent == kWorldMapHiddenEvent2) &&
                GameCache::IsWorldMap)
                node().setActive(false);
            break;
        default:
            break;
    }
    if (platform::Node* r = receiver.get()) platform::sendMessage(*r, "OnChangeNotifyState", platform::Arg(this));
}

// A time of 0 or less makes the state lasting; otherwise the hook goes to kEnabled after that many
// seconds.
void FunctionNotify::SetState(std::uint8_t state, float time) {
    SetState(state);
    if (time > 0) revertAfter(time);
}

// With clientControl set, using the widget closes its highlight even when no guide step is
// attached; see CallbackNotify.
void FunctionNotify::SetState(std::uint8_t state, float time, bool clientControl) {
    isClientControl = clientControl;
    SetState(state, time);
}

// The lock ends in kEnabled, not in the earlier state, so a hook that was highlighted comes back
// without its highlight.
void FunctionNotify::LockState(float time) {
    SetState(kDisabled);
    revertAfter(time);
}

void FunctionNotify::revertAfter(float time) {
    // A routine of the widget's object: it ends with the object, or when the object is hidden.
    if (node().activeInHierarchy()) startRoutine(revert(this, time));
}

// Highlights are opened and closed by function id, not by node, so the id must not change between
// the two calls.
void FunctionNotify::createHightLight() {
    mainui::MainHooks::scene().createHighLight(functionId, &node(), hightLightType, hightLightBoundsType, 0);
}

void FunctionNotify::CloseHightLight() { mainui::MainHooks::scene().closeHightLight(functionId); }

// The pointer may have been moved under a panel, so it is reached through the stored reference
// rather than among the node's children. Clearing the reference makes a second call harmless.
void FunctionNotify::CloseNotifyGameObject() {
    if (platform::Node* pointer = mNotifyGameObject.get()) {
        pointer->setActive(false);
        pointer->destroy();
    }
    mNotifyGameObject = {};
}

// ---- pointer steps ---------------------------------------------------------------------

void FunctionNotify::setGuideItem(std::shared_ptr<GuideItem> item) {
    mGuideItem = std::move(item);
    Init();
}

void FunctionNotify::Init() {
    // The local copy keeps the step alive through SetState, which sends a message whose handler
    // might replace mGuideItem.
    const std::shared_ptr<GuideItem> item = mGuideItem;
    if (!item) return;
    SetState(item->Type);
    // Drops a wait left over from an earlier step, which would otherwise draw an arrow for this
    // one from update.
    m_arrowWaitsToBeDrawn = false;
    Direction direction = Direction::Up;
    if (item->Type == kFingerStep) {
        // A finger is drawn only for placement codes 2 to 5. Unlike an arrow, it has no automatic
        // direction for code 0.
        if (directionOf(item->Postion, direction)) createGuideFingerView(direction, item);
    } else if (item->Type == kArrowStep) {
        // Codes 2 to 5 fix the direction and 0 has it worked out from the screen position. If that
        // can't be done now, update tries again; other codes draw no arrow.
        if (directionOf(item->Postion, direction) || (item->Postion == 0 && autoDirection(direction)))
            createGuideView(direction, item);
        else if (item->Postion == 0)
            m_arrowWaitsToBeDrawn = true;  // a full screen hides this one's screen for now
        if (keepCenter) moveToCenter();
    }
}

// Runs while an arrow is waiting and tries again at each update until a camera draws the widget.
// The wait ends without an arrow if the step is gone or is no longer an arrow step.
void FunctionNotify::update() {
    if (!m_arrowWaitsToBeDrawn) return;
    const std::shared_ptr<GuideItem> item = mGuideItem;
    Direction direction = Direction::Up;
    if (!item || item->Type != kArrowStep) {
        m_arrowWaitsToBeDrawn = false;
    } else if (autoDirection(direction)) {
        m_arrowWaitsToBeDrawn = false;
        createGuideView(direction, item);
    }
}

// Picks the nearest screen edge, with y counted from the bottom. On a 1000 by 600 screen the point
// (100, 250) is 100 from the left and 250 from the bottom, which gives Left; (500, 500) is 500
// from the left and 100 from the top, which gives Up. Equal distances go to Up or Down.
FunctionNotify::Direction FunctionNotify::arrowDirection(float x, float y, int width, int height) {
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const bool leftHalf = x <= static_cast<float>(halfWidth);
    const bool upperHalf = y >= static_cast<float>(halfHeight);
    const float horizontal = leftHalf ? x : static_cast<float>(width) - x;
    const float vertical = upperHalf ? static_cast<float>(height) - y : y;
    if (horizontal < vertical) return leftHalf ? Direction::Left : Direction::Right;
    return upperHalf ? Direction::Up : Direction::Down;
}

bool FunctionNotify::autoDirection(Direction& direction) const {
    // The camera that draws the widget's layer.
    auto* root = node().findInParents<platform::ui::UIRoot>(1 << 20);
    platform::ui::UISystem* system = root ? root->system() : nullptr;
    if (!system) return false;
    // The mask keeps the shift within 32 bits; layer 5, for instance, tests the bit with value 32
    // in each camera's culling mask.
    const std::uint32_t layerBit = 1u << static_cast<std::uint32_t>(node().layer() & 31);
    bool drawn = false;
    for (auto* cam : root->node().getComponentsInChildren<platform::ui::UICamera>(false))
        if (cam->enabled() && (cam->culling() & layerBit)) drawn = true;
    platform::App* app = node().scene().app();
    // False leaves direction untouched, and Init takes it as a reason to wait, not as a failure.
    if (!drawn || !app) return false;
    const int width = app->screenWidth();
    const int height = app->screenHeight();
    const platform::ui::Vec2 top = system->worldToScreen(node().position());
    // worldToScreen counts y from the top while arrowDirection counts from the bottom, so it is
    // turned over: 80 on a screen 600 high becomes 520.
    direction = arrowDirection(top.x, static_cast<float>(height) - top.y, width, height);
    return true;
}

void FunctionNotify::createGuideView(Direction direction, const std::shared_ptr<GuideItem>& item) {
    CloseNotifyGameObject();
    platform::Node* arrow = Utils::getInst(Utils::LoadResource(arrowTemplate(direction)), &node());
    if (arrow) {
        mNotifyGameObject = arrow->ref();
        keepNaturalSize(*arrow, node());
        platform::Vec3 p = arrow->localPosition();
        // Left takes its depth here and the others take theirs in the switch, so with a box each
        // direction is moved forward once.
        if (direction == Direction::Left) p.z -= kPointerDepth;
        const float z = p.z;
        // At the widget's edge on the side the arrow comes from.
        if (auto* box = node().getComponent<platform::ui::BoxCollider>()) {
            // With a box of 200 by 80, Left stands at x 100, Right at x -100, Up at y -40 and Down
            // at y 40, so the arrow is on the side away from the screen edge that gave the
            // direction.
            const float sx = box->size.x, sy = box->size.y;
            switch (direction) {
                case Direction::Left: p = {sx / 2, 0, z}; break;
                case Direction::Right: p = {-sx / 2, 0, z - kPointerDepth}; break;
                case Direction::Up: p = {0, -sy / 2, z - kPointerDepth}; break;
                case Direction::Down: p = {0, sy / 2, z - kPointerDepth}; break;
            }
        }
        // The position is in the widget's own coordinates, so it must be set before the arrow is
        // moved under another parent.
        arrow->setLocalPosition(p);
        if (functionId == kParentArrowFunction && node().parent()) arrow->setParent(node().parent(), true);
        if (auto* balloon = arrow->getComponentInChildren<targets::IGuideViewScript>(true)) {
            balloon->setGuideTarget(&node());
            balloon->setGuideItem(item);
        }
        if (auto* panel = inAncestors<platform::ui::Panel>(node(), kArrowPanelLevels)) {
            arrow->setParent(&panel->node(), true);
            // Read after the move, since the new parent changes the local scale. An arrow at 0.6
            // is raised to 1, while one at 1.4 stays.
            const platform::Vec3 s = arrow->localScale();
            arrow->setLocalScale({std::max(s.x, 1.0f), std::max(s.y, 1.0f), s.z});
        }
    }
    // The click pointer of the opening part of the tutorial, on the widget the arrow points at:
    // a hook whose arrow stands on its parent (the quest tracker's) marks that parent.
    auto sixSecond = com::varn::data::cache::general::GeneralManager::instance().SixSecGeneralList();
    // Without the list the limit is 0, so any guide id from 0 up leaves the click pointer off.
    // This part runs even if the arrow could not be created.
    const std::int32_t last = sixSecond ? sixSecond->guideIdLast : 0;
    platform::Node* widget = functionId == kParentArrowFunction && node().parent() ? node().parent() : &node();
    if (GameCache::lastestGuideId < last && com::oru::data::ConstDict::Instance().Get(kClickPointerText) == "true")
        if (auto* screen = inAncestors<SceneViewer>(node(), kScreenLevels)) screen->SetGuideClickNotify(widget);
}

// Simpler than the arrow: the finger stands at the widget's centre whatever the box size, and the
// step itself is not used.
void FunctionNotify::createGuideFingerView(Direction direction, const std::shared_ptr<GuideItem>&) {
    CloseNotifyGameObject();
    platform::Node* finger = Utils::getInst(Utils::LoadResource(fingerTemplate(direction)), &node());
    if (!finger) return;
    mNotifyGameObject = finger->ref();
    keepNaturalSize(*finger, node());
    platform::Vec3 p = finger->localPosition();
    finger->setLocalPosition({0, 0, p.z - kPointerDepth});
    if (auto* panel = inAncestors<platform::ui::Panel>(node(), kFingerPanelLevels))
        finger->setParent(&panel->node(), true);
}

void FunctionNotify::moveToCenter() {
    auto sixSecond = com::varn::data::cache::general::GeneralManager::instance().SixSecGeneralList();
    // Centring starts once the guide id has reached this value; without the list the limit is 0.
    const std::int32_t allClouds = sixSecond ? sixSecond->guideIdDisableAllCloud : 0;
    if (GameCache::lastestGuideId >= allClouds) UICenter::Recenter(&node(), false, true);
}

// ---- the widget was used ---------------------------------------------------------------

void FunctionNotify::CallbackNotify() {
    if (isClientControl) CloseHightLight();
    const std::shared_ptr<GuideItem> item = mGuideItem;
    if (!item) return;
    CloseNotifyGameObject();
    CloseHightLight();
    GuideManager::followUid(item->Uid);
    const std::int32_t id = item->Id;
    // The step is cleared before handleGuide runs, so a new step given to this hook during that
    // call is not wiped. A second use of the widget finds no step and stops above.
    mGuideItem.reset();
    GuideManager::instance().handleGuide(id);
}

}  // namespace com::varn::manager::guide
