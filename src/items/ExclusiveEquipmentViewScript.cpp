/*
 * Drives the three tabs of the screen. Choosing a tab updates currentIndex and sends a server
 * request; the panel itself is made from its template only when the first matching reply arrives,
 * and is kept and reused after that. The reply setters compare currentIndex with their own tab, so
 * a reply that comes after the player has moved on is dropped. The index therefore has to change
 * before a reply is handled.
 */
#include "items/ExclusiveEquipmentViewScript.h"

#include "data/cache/GeneralManager.h"
#include "framework/Utils.h"
#include "items/EEquipBtnItem.h"
#include "items/ExclusiveEquipment.h"
#include "items/StuffPackage.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::items {

namespace {

using com::varn::manager::setActive;
}  // namespace

// Looks for the first general whose IsSpecialEquipment is above 0 and requests his panel. With a
// null list or no such general, the loop falls through to the notice and the tabs are hidden.
void ExclusiveEquipmentViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // Every tab starts with the unselected look; the chosen one then takes the selected one.
    for (const auto& b : mEEquipBtnItems)
        if (b) b->setSelected(false);
    const auto generals = data::cache::general::GeneralManager::instance().GeneralList();
    if (generals)
        for (const auto& g : *generals) {
            if (!g || g->IsSpecialEquipment() <= 0) continue;
            io::RequestFactory::SendSpecialEquipmentRequest(0, g->General_id(), 0);
            setCurrentIndex(Equipment);
            // The request above names the general because OnExclusiveEquipment asks for one only
            // when the panel exists, and it is made by the reply.
            OnExclusiveEquipment();
            if (labelNoGeneral) labelNoGeneral->node().setActive(false);
            setActive(spriteBg.get(), true);
            for (const auto& b : mEEquipBtnItems)
                if (b) b->node().setActive(true);
            return;
        }
    if (labelNoGeneral) labelNoGeneral->node().setActive(true);
    setActive(spriteBg.get(), false);
    for (const auto& b : mEEquipBtnItems)
        if (b) b->node().setActive(false);
}

// Choosing the current tab again changes nothing. An index without a button yields null, so the
// first change, from -1 to 0, only selects button 0 and has none to deselect.
void ExclusiveEquipmentViewScript::setCurrentIndex(std::int32_t value) {
    if (value == currentIndex) return;
    auto button = [&](std::int32_t i) -> EEquipBtnItem* {
        return i >= 0 && static_cast<std::size_t>(i) < mEEquipBtnItems.size() ? mEEquipBtnItems[i].get() : nullptr;
    };
    if (EEquipBtnItem* old = button(currentIndex)) old->setSelected(false);
    currentIndex = value;
    if (EEquipBtnItem* now = button(currentIndex)) now->setSelected(true);
}

// Button numbers run from 1 to 3 and tabs from 0 to 2, so button 2 gives Materials. The index is
// set first because the reply setters test it.
void ExclusiveEquipmentViewScript::OnSelectView(int number) {
    if (number < 1 || number > 3) return;
    setCurrentIndex(number - 1);
    if (number == 1) OnExclusiveEquipment();
    else if (number == 2) OnStuffPackage();
    else OnSilverIngotShop();
}

void ExclusiveEquipmentViewScript::showIngotShop(bool shown) { setActive(m_ingotShop.get(), shown); }

void ExclusiveEquipmentViewScript::OnExclusiveEquipment() {
    showIngotShop(false);
    if (ExclusiveEquipment* panel = m_equipment.get()) {
        setActive(panel->attrRoot.get(), true);
        panel->ResetGeneralState();
        // Asks again for the general already on the panel, so returning to the tab refreshes his
        // numbers while the earlier ones are on view.
        io::RequestFactory::SendSpecialEquipmentRequest(0, panel->currentId(), 0);
    }
    if (StuffPackage* materials = m_materials.get()) materials->node().setActive(false);
}

// Hides the other two tabs at once; the bag is activated by setPDebrisBagResponse when its list
// arrives.
void ExclusiveEquipmentViewScript::OnStuffPackage() {
    showIngotShop(false);
    if (ExclusiveEquipment* panel = m_equipment.get()) setActive(panel->attrRoot.get(), false);
    io::RequestFactory::SendSpecialEquipmentRequest(3, 0, 0);
}

void ExclusiveEquipmentViewScript::OnSilverIngotShop() {
    if (ExclusiveEquipment* panel = m_equipment.get()) setActive(panel->attrRoot.get(), false);
    if (StuffPackage* materials = m_materials.get()) materials->node().setActive(false);
    io::RequestFactory::SendSyceeStoreRequest(0, 0);
}

void ExclusiveEquipmentViewScript::setEEquipmentResponse(std::shared_ptr<messages::SpecialEquipmentPanelResponse> value) {
    if (currentIndex != Equipment || !value) return;
    if (!m_equipment) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kEquipmentTemplate);
        platform::Node* at = mAnchor ? mAnchor.get() : &node();
        platform::Node* made = tmpl ? manager::Utils::getInst(tmpl, at) : nullptr;
        auto* panel = made ? made->getComponentInChildren<ExclusiveEquipment>(true) : nullptr;
        if (!panel) {
            platform::Log::warning("exclusive equipment: template " + std::to_string(kEquipmentTemplate) +
                                   " holds no equipment panel");
            // Destroying the copy leaves m_equipment empty, so the next reply tries the template
            // again and no useless node stays under the anchor.
            if (made) made->destroy();
            return;
        }
        m_equipment = platform::ComponentRef<ExclusiveEquipment>(panel);
    }
    ExclusiveEquipment& panel = *m_equipment;
    // A current id of 0 accepts a reply for any general. Otherwise the ids must match: with
    // general 12 on the panel, a reply for 15 is dropped.
    if (panel.currentId() != 0 && value->General_id() != panel.currentId()) return;
    panel.setResponse(std::move(value));
}

void ExclusiveEquipmentViewScript::setPDebrisBagResponse(std::shared_ptr<messages::PlayerDebrisBagResponse> value) {
    if (currentIndex != Materials || !value) return;
    if (!m_materials) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kMaterialsTemplate);
        platform::Node* at = mAnchor ? mAnchor.get() : &node();
        platform::Node* made = tmpl ? manager::Utils::getInst(tmpl, at) : nullptr;
        auto* bag = made ? made->getComponentInChildren<StuffPackage>(true) : nullptr;
        if (!bag) {
            platform::Log::warning("exclusive equipment: template " + std::to_string(kMaterialsTemplate) +
                                   " holds no material bag");
            if (made) made->destroy();
            return;
        }
        m_materials = platform::ComponentRef<StuffPackage>(bag);
    }
    // The other tabs deactivate this node, so a bag made earlier has to be switched on again with
    // each list.
    m_materials->node().setActive(true);
    m_materials->setResponse(std::move(value));
}

// The shop is reached only through its interface, so the node is what is kept, for showing and
// hiding, and the interface is looked up again for each reply.
void ExclusiveEquipmentViewScript::setPStoreResponse(std::shared_ptr<messages::PrivateListStoreResponse> value) {
    if (currentIndex != Shop) return;
    if (!m_ingotShop) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kIngotShopTemplate);
        platform::Node* made = tmpl ? manager::Utils::getInst(tmpl, mAnchor ? mAnchor.get() : &node()) : nullptr;
        if (!made || !made->getComponentInChildren<manager::targets::ISilverIngotShop>(true)) {
            platform::Log::warning("exclusive equipment: template " + std::to_string(kIngotShopTemplate) +
                                   " holds no silver-ingot shop");
            if (made) made->destroy();
            return;
        }
        m_ingotShop = made->ref();
    }
    showIngotShop(true);
    if (auto* shop = m_ingotShop->getComponentInChildren<manager::targets::ISilverIngotShop>(true))
        shop->setResponse(std::move(value));
}

}  // namespace com::varn::items
