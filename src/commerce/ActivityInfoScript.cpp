/*
 * Fills a panel's buttons from the function table and routes their presses back to the function
 * manager. start() binds entries to buttons by position, then sets up the award button and
 * registers for last-function reports; a later enable registers again, and a disable gives the
 * registration up. The award button follows GameCache::awards, so resetAwardButton() has to run
 * after that list changes. Showing or hiding a button is followed by closeUpRow(), which lays the
 * row out anew.
 */
#include "commerce/ActivityInfoScript.h"

#include "commerce/TaskInfoScript.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/MainHooks.h"
#include "platform/core/Node.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

using com::varn::data::cache::GameCache;
using com::varn::data::function::FunctionItemPtr;
using com::varn::data::function::FunctionManager;
using manager::SceneManager;
using manager::UIButtonEventScript;
using manager::Utils;

manager::UIButtonEventScript* ActivityInfoScript::button(std::size_t i) const {
    return i < buttons.size() ? buttons[i].get() : nullptr;
}

void ActivityInfoScript::InitComponentData() {
    if (auto* tracker = node().getComponentInChildren<TaskInfoScript>(true)) tracker->InitComponentData();
}

void ActivityInfoScript::start() {
    ComponentViewer::start();
    const auto entries = FunctionManager::instance().getFunctions(functionType);
    // The template is expected to hold a button for every entry; extra entries have none, and a
    // button without an entry is hidden (the last-function button shows when a function is reported).
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (UIButtonEventScript* b = button(i)) Utils::SetActive(&b->node(), i < entries.size());
    // Entry i goes to button i, so the table's order decides the places: with 4 entries and 7
    // buttons, buttons 0 to 3 are bound and 4 to 6 stay hidden. This runs before
    // resetAwardButton(), which may then rebind or hide button 1.
    for (std::size_t i = 0; i < entries.size() && i < buttons.size(); ++i) setButton(button(i), entries[i]);
    // Until this is set, onEnable() does not register, so the first registration comes from here,
    // once the buttons are filled.
    m_started = true;
    if (!fillsOnlyRow()) {
        resetAwardButton();
        askLastFunction();
    }
    closeUpRow();
}

// The buttons shown stand side by side: a hidden one (the award button without awards, a
// button without an entry) leaves no gap in a row that a grid lays out.
void ActivityInfoScript::closeUpRow() {
    if (UIButtonEventScript* first = button(0)) platform::ui::repositionNearestLayout(first->node(), 1);
}

void ActivityInfoScript::onEnable() {
    ComponentViewer::onEnable();
    if (m_started && !fillsOnlyRow()) askLastFunction();
}

void ActivityInfoScript::onDisable() {
    // Another panel or the main screen may have taken the reports since; only our own go.
    auto& functions = FunctionManager::instance();
    if (functions.LastFunctionUpdater() == this) functions.setLastFunctionUpdater(nullptr);
    ComponentViewer::onDisable();
}

void ActivityInfoScript::askLastFunction() {
    if (IsMainFunctionButton) FunctionManager::instance().setLastFunctionUpdater(this);
}

void ActivityInfoScript::setButton(UIButtonEventScript* b, const FunctionItemPtr& entry) {
    // Without an entry the button keeps whatever binding it had.
    if (!b || !entry) return;
    b->receiver = node().ref();
    b->functionName = "OnFunction";
    // This value comes back as the argument of OnFunction() when the button is pressed.
    b->keyEvent = entry->Event;
    if (auto* sprite = b->node().getComponentInChildren<platform::ui::Sprite>(true)) {
        sprite->setSpriteName(std::to_string(entry->Icon));
        // Without art, the button names its feature.
        sprite->setCaption(entry->Desc);
    }
    if (auto* notice = manager::mainui::notifyOf(&b->node())) notice->setFunctionId(entry->Notify);
}

void ActivityInfoScript::makeAwards(UIButtonEventScript* under) {
    // A menu that still exists is kept, so calls from both resetAwardButton() and judgeAward() do
    // not stack a second one under the button.
    if (m_awards || prefabAwards.empty() || !under) return;
    platform::Node* menu = Utils::getInst(Utils::LoadResource(prefabAwards), &under->node());
    if (!menu) return;
    m_awards = menu->ref();
    if (auto* view = menu->getComponent<manager::mainui::IAwardsView>()) view->setParnt(&node());
}

void ActivityInfoScript::resetAwardButton() {
    UIButtonEventScript* b = button(kAwardButton);
    if (GameCache::awards.empty()) {
        if (b) Utils::SetActive(&b->node(), false);
        closeUpRow();
        if (platform::Node* menu = m_awards.get()) {
            menu->setActive(false);
            menu->destroy();
            // Dropping the reference lets makeAwards() build a new menu when awards come back.
            m_awards = {};
            SceneManager::closeHightLight(kAwardLight);
        }
        return;
    }
    if (!b) return;
    Utils::SetActive(&b->node(), true);
    closeUpRow();
    const auto entries = FunctionManager::instance().getFunctions(kAwardFunctionType);
    // If the table has no entry of this type, the button is still shown, with the binding that
    // start() gave it.
    if (!entries.empty()) setButton(b, entries.front());
    makeAwards(b);
}

void ActivityInfoScript::judgeAward(UIButtonEventScript* b, int funcEvent) {
    if (funcEvent == FunctionManager::kAwards) makeAwards(b);
}

void ActivityInfoScript::AddAwardLight() {
    platform::Node* menu = m_awards.get();
    SceneManager* sm = SceneManager::Instance();
    // The highlight goes on the node that holds the menu, so there is none without a menu.
    // CloseAwardLight() and resetAwardButton() find it again by the same kAwardLight id.
    if (menu && sm) sm->createHighLight(kAwardLight, menu->parent(), kAwardLightType, 0, 0);
}

void ActivityInfoScript::CloseAwardLight() { SceneManager::closeHightLight(kAwardLight); }

void ActivityInfoScript::OnFunction(int keyEvent) {
    FunctionManager::instance().OnFunction(keyEvent);
    if (keyEvent == FunctionManager::kAwards)
        if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kAwards);
}

void ActivityInfoScript::UpdateLastFunction(const FunctionItemPtr& item) {
    UIButtonEventScript* b = button(kLastFunctionButton);
    if (!b) return;
    // The notice is cleared first, so the previous feature's id does not linger if setButton()
    // returns early on a null item.
    if (auto* notice = manager::mainui::notifyOf(&b->node())) notice->setFunctionId(0);
    Utils::SetActive(&b->node(), true);
    closeUpRow();
    setButton(b, item);
}

}  // namespace com::varn::commerce
