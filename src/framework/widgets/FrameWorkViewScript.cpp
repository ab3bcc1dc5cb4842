/*
 * Fills the window frame from the screen's table row and passes its buttons and tabs on to the
 * owning screen. InitComponentData hides the tabs and property slots, then shows those the row
 * names and gives each tab its position, this node as receiver and functionName as the call. Under
 * the default name a checked tab thus comes back to OnSwitch, which looks the position up in the
 * same row and either changes scene or messages the parent screen.
 */
#include "framework/widgets/FrameWorkViewScript.h"

#include "framework/HighLightHost.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "platform/core/Message.h"
#include "protocol/data/ConfigTables.h"

namespace com::varn::manager {

void FrameWorkViewScript::setTitle(const std::string& text) {
    if (platform::ui::Label* l = labelTitle.get()) l->setText(text);
}

void FrameWorkViewScript::InitComponentData() {
    const ScenePrefabItemPtr row = mConfig;
    if (!row) return;
    setTitle(row->Title().value_or(""));

    if (!navipanes.empty()) {
        for (auto& slot : navipanes)
            if (slot) Utils::SetActive(&slot->node(), false);
        if (const auto& tabs = row->Navipanes()) {
            // selectionIndex is a position in navipanes, while the row names its first tab by the
            // tab's own Index. With tabs indexed 3, 5, 7 and a NavipaneIndex of 5 it becomes 1;
            // when no tab matches it stays -1 and none is checked.
            selectionIndex = -1;
            for (std::size_t i = 0; i < tabs->size() && i < navipanes.size(); ++i) {
                NavipaneItem* slot = navipanes[i].get();
                const auto& tab = (*tabs)[i];
                if (!slot || !tab) continue;
                Utils::SetActive(&slot->node(), true);
                slot->setEventReceiver(&node());
                slot->setEventFunctionName(functionName);
                slot->setName(tab->Title().value_or(""));
                slot->selectionIndex = tab->Index();
                slot->setIndex(static_cast<int>(i));
                platform::ComponentHandle hook = iGuideNotify::findOn(slot->node());
                if (iGuideNotify* n = iGuideNotify::of(hook)) n->setGuideId(tab->FunctionId());
                if (tab->Index() == row->NavipaneIndex()) selectionIndex = static_cast<int>(i);
            }
            // The tab is checked without a message, so filling the frame does not run OnSwitch.
            if (selectionIndex >= 0)
                if (NavipaneItem* slot = navipanes[static_cast<std::size_t>(selectionIndex)].get())
                    slot->check(true, false);
        }
    }

    for (auto& slot : props)
        if (slot) Utils::SetActive(slot.get(), false);
    if (const auto& shown = row->ShowProperties()) {
        for (std::size_t i = 0; i < shown->size() && i < props.size(); ++i) {
            platform::Node* slot = props[i].get();
            const int property = (*shown)[i];
            // A zero entry leaves its own slot hidden and later properties keep their positions:
            // {5, 0, 7} fills slots 0 and 2.
            if (!slot || property == 0) continue;
            Utils::SetActive(slot, true);
            if (auto* p = slot->getComponent<iPropertySlot>()) p->setProp(property);
        }
    }

    // The presence of the field decides, not its value: a revertType set to 0 still shows the
    // button.
    if (UIButtonEventScript* b = btnRevert.get()) Utils::SetActive(&b->node(), row->__isset.revertType);
    if (UIButtonEventScript* b = btnHelp.get()) Utils::SetActive(&b->node(), row->__isset.help);
    if (UIButtonEventScript* b = btnBack.get())
        if (iGuideNotify* hook = b->Notify()) hook->setGuideId(row->Id() * 1000 + 999);
}

void FrameWorkViewScript::SetBackCmd(const std::string& cmd) {
    if (UIButtonEventScript* b = btnBack.get()) b->functionName = cmd;
}

void FrameWorkViewScript::SetNavipaneIndex(int index) {
    // The index is kept even when no tab has it; OnSwitch checks the range again if OnSwitchHandle
    // uses it later. Checking the tab sends its message, unless it was checked already.
    selectionIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= navipanes.size()) return;
    if (NavipaneItem* slot = navipanes[static_cast<std::size_t>(index)].get()) slot->setIsChecked(true);
}

void FrameWorkViewScript::showCrossServerTable() {
    if (!SceneManager::HasInstance()) return;
    if (SceneViewer* table = SceneManager::Instance()->getSceneViewer(screens::kCrossFightTable))
        Utils::SetActive(&table->node(), true);
}

void FrameWorkViewScript::OnBack() {
    if (SceneViewer* screen = ParentViewer()) {
        screen->OnBack();
        showCrossServerTable();
    }
}

void FrameWorkViewScript::OnCloseSelf() {
    if (SceneViewer* screen = ParentViewer()) {
        screen->OnCloseSelf();
        showCrossServerTable();
    }
}

void FrameWorkViewScript::OnRevert() {
    if (SceneViewer* screen = ParentViewer()) screen->OnRevert();
}

void FrameWorkViewScript::OnHelp() {
    if (SceneViewer* screen = ParentViewer()) platform::sendMessage(screen->node(), "OnHelp");
}

void FrameWorkViewScript::OnSwitch(int index) {
    const ScenePrefabItemPtr row = mConfig;
    if (!row || !row->Navipanes() || index < 0 || static_cast<std::size_t>(index) >= row->Navipanes()->size()) return;
    const auto tab = (*row->Navipanes())[static_cast<std::size_t>(index)];
    if (!tab) return;
    // A scene id takes precedence: a tab that has both ids changes scene and its event is not
    // sent. The target id is read before the row's own scene is removed.
    if (tab->__isset.sceneId) {
        SceneManager* manager = SceneManager::Instance();
        if (!manager) return;
        const int sceneId = tab->SceneId();
        manager->RemoveScene(row->Id());
        manager->loadScene(sceneId);
        return;
    }
    if (!tab->__isset.eventId) return;
    // The screen gets the tab's EventId, not its position, under the same functionName the tabs
    // use to call the frame.
    if (SceneViewer* screen = ParentViewer()) platform::sendMessage(screen->node(), functionName, platform::Arg(tab->EventId()));
}

void FrameWorkViewScript::HightLightFPropertyItem(int property) {
    IHighLightHost* host = IHighLightHost::Instance();
    if (!host) return;
    constexpr int kFrameType = 1;
    constexpr int kWidgetBounds = 1;
    constexpr float kSeconds = 1.5f;
    // Each slot's flash takes the next id of the range kept for these flashes, so that it
    // never meets an open highlight of another kind, nor another slot's.
    static int next = 0;
    for (auto& ref : props) {
        platform::Node* slot = ref.get();
        // A hidden slot may still hold a property from an earlier fill, so only slots active in
        // the hierarchy count.
        if (!slot || !slot->activeInHierarchy()) continue;
        if (auto* p = slot->getComponent<iPropertySlot>(); p && p->Prop() == property) {
            const int id = kPropertyHighLightIds + next;
            // The counter is shared by all frames; after id 1000999999 it goes back to 1000000000.
            next = (next + 1) % kPropertyHighLightIdCount;
            host->createHighLight(id, slot, kFrameType, kWidgetBounds, kSeconds);
        }
    }
}

}  // namespace com::varn::manager
