/*
 * Drives the intensify screen from two directions: the player's choices and the package cache's
 * notices. Choosing a general or the bag clears the selection and lists equipment; choosing an
 * item fills the property panel and decides whether the buttons work. An intensify click only
 * sends a request. The result comes back through UpdateItem, which compares the new record with
 * the selected one, queues a tip for each attribute and then makes the new record the selection.
 */
#include "items/IntensifyViewScript.h"

#include "battle/actors/TGFC_Utils.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/EventHander.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/targets/GeneralsTargets.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/BagRules.h"
#include "protocol/rules/items/EquipmentRules.h"

namespace com::varn::items {

namespace {

namespace cache = data::cache;
using cache::GameCache;
using cache::package::GoodsItem;
using cache::package::PackageItem;
using cache::package::PackageManager;
using io::RequestFactory;


// Money is a 64-bit number and is compared as one.
std::int64_t money() { return cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(cache::Property::money)); }

using com::oru::data::constText;

// Keeps the goods of type 1 in the package's own order and skips empty entries. The records are
// shared with the package, not copied.
std::vector<BagPtr> equipmentOf(const PackageItem& pi) {
    std::vector<BagPtr> out;
    for (const auto& goods : pi.Bags())
        if (goods && goods->Response && goods->Response->Type() == 1) out.push_back(goods->Response);
    return out;
}

}  // namespace

void IntensifyViewScript::_OnStart() {
    com::oru::core::EventHander::RunVoidFun(com::oru::core::EventFunType::IntensifyCloseOtherWnd);
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* exclusive = sm->getSceneViewer(screens::kExclusiveLevel)) exclusive->OnBack();
}

void IntensifyViewScript::_OnDestroy() {
    com::oru::core::EventHander::ClearVoidFun(com::oru::core::EventFunType::IntensifyCloseOtherWnd, false);
}

void IntensifyViewScript::OnActivatePackage() {
    // A null general marks that the bag is listed; UpdateItem and OnGeneralAttribute both depend
    // on it, so it is cleared before the list is filled.
    m_currentGeneral = nullptr;
    m_currentEquip = nullptr;
    if (equipUpdate) equipUpdate->Refresh(nullptr);
    if (propertyView) propertyView->setResponse(nullptr);
    // The bag is asked for whenever it is not cached with entries, as the bag screen does.
    if (auto bag = bagOrAsk()) UpdatePackage(*bag);
}

void IntensifyViewScript::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    m_currentGeneral = general;
    m_currentEquip = nullptr;
    if (equipUpdate) equipUpdate->Refresh(nullptr);
    if (propertyView) propertyView->setResponse(nullptr);
    // If no worn package is at hand, the list stays empty until UpdateItem receives one that
    // belongs to this general.
    if (auto worn = wornPackageOrAsk(general->General_id())) UpdatePackage(*worn);
}

void IntensifyViewScript::UpdatePackage(const PackageItem& pi) {
    if (!equipUpdate) return;
    const std::vector<BagPtr> equips = equipmentOf(pi);
    equipUpdate->Refresh(&equips);
}

void IntensifyViewScript::OnSelectItem(BagPtr bag) {
    // The record from the latest goods notice is drawn into its row once more and then dropped,
    // before the selection moves on.
    if (tempBagResponse) {
        if (equipUpdate) equipUpdate->RefreshSingle(tempBagResponse);
        tempBagResponse = nullptr;
    }
    m_currentEquip = bag;
    if (propertyView) propertyView->setResponse(bag);
    checkIntensifyValid(bag);
}

void IntensifyViewScript::setButtons(bool enabled) {
    for (manager::UIButtonEventScript* b : {buttonIntensify.get(), buttonIntensify5.get()})
        if (b) {
            b->setState(enabled);
            b->setEnable(enabled);
        }
}

// Decides whether the item can be intensified and sets the buttons and the limit label to match.
// Money is tested first, so its text wins when both limits apply. A cost of 500 passes with
// exactly 500 money, while a level of 10 fails at forge level 10 and 9 passes. An item without a
// copper cost skips the money test; one without a detail returns false and leaves the buttons and
// label as they were.
bool IntensifyViewScript::checkIntensifyValid(const BagPtr& equip) {
    const auto* detail = equip ? equip->ItemDetail().get() : nullptr;
    if (!detail) return false;
    const std::int32_t limit = GameCache::GetBuildingLevel(kForgeBuilding);
    if (const auto cost = ::protocol::rules::account::intensifyCosts(*detail).copper; cost && *cost > money()) {
        activeLimit(constText(kNoMoneyText));
        return false;
    }
    if (detail->IntensifyLevel() < limit) {
        if (labelLimit) labelLimit->node().setActive(false);
        setButtons(true);
        return true;
    }
    activeLimit(constText(kForgeLimitText));
    return false;
}

void IntensifyViewScript::activeLimit(const std::string& limitText) {
    if (labelLimit) {
        labelLimit->setText(limitText);
        labelLimit->node().setActive(true);
    }
    setButtons(false);
}

void IntensifyViewScript::OnIntensify(int index) {
    if (!m_currentEquip) return;
    // The effect restarts on the click itself and does not wait for the server's answer.
    if (!particleIns.empty())
        if (platform::Node* effect = particleIns[0].get()) {
            effect->setActive(true);
            com::oru::ai::TGFC_Utils::ReplayParticle(*effect);
        }
    RequestFactory::GetEquipmentIntensifyRequest(::protocol::rules::items::intensifyTypeForEvent(index),
                                                 m_currentEquip->InstanceID());
}

// The popup shows the chosen general as the general cache has him now.
void IntensifyViewScript::OnGeneralAttribute() {
    if (!m_currentGeneral) return;
    // The refreshed record also replaces the stored one; if the cache has none, the older record
    // is shown.
    if (auto fresh = cache::general::GeneralManager::instance().GetGeneralById(m_currentGeneral->General_id()))
        m_currentGeneral = fresh;
    auto* sm = manager::SceneManager::Instance();
    if (auto* view = sm ? dynamic_cast<manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute))
                        : nullptr)
        view->setResponse(m_currentGeneral);
}

void IntensifyViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item || type != cache::UpdateType::Update) return;
    const auto kind = item->GetUpdateItemType();
    if (kind == cache::UpdateItemType::Package) {
        const auto& pi = static_cast<const PackageItem&>(*item);
        // Notices about other packages are ignored, otherwise another general's equipment would
        // replace the list on screen.
        if (isSidePackage(pi, m_currentGeneral.get())) UpdatePackage(pi);
    } else if (kind == cache::UpdateItemType::Goods) {
        tempBagResponse = static_cast<const GoodsItem&>(*item).Response;
        UpdateItemAttribute();
    }
}

void IntensifyViewScript::UpdateItemAttribute() {
    if (!tempBagResponse) return;
    // A goods notice can concern an item that is not selected. Such an item gets no tips and
    // leaves the panel alone; just its row is redrawn below.
    if (m_currentEquip && tempBagResponse->InstanceID() == m_currentEquip->InstanceID()) {
        const auto* fresh = tempBagResponse->ItemDetail() ? tempBagResponse->ItemDetail()->AttributeMap().get() : nullptr;
        // This pointer reads from the old record, so m_currentEquip may take the new one only
        // after the loop has finished with it.
        const auto* before = m_currentEquip->ItemDetail() ? m_currentEquip->ItemDetail()->AttributeMap().get() : nullptr;
        if (fresh)
            for (const auto& [key, value] : *fresh) {
                // The map also carries the intensify costs under these two keys, and a changed
                // cost is not a gain.
                if (key == ::protocol::rules::account::kIntensifyCopperKey || key == ::protocol::rules::account::kIntensifyGoldKey)
                    continue;
                const std::int32_t* old = before ? before->find(key) : nullptr;
                // An attribute going from 120 to 135 yields a tip ending in " + 15"; one the old
                // record lacked counts with its whole value. The subtraction is done in 64 bits so
                // it cannot overflow.
                const std::int64_t gain = old ? static_cast<std::int64_t>(value) - *old : value;
                const auto& names = GameCache::PropertiesNameMapping();
                auto name = names.find(key);
                attributeLists.push_back(std::string(sColor) + (name == names.end() ? "" : name->second) + addKey +
                                         std::to_string(gain));
            }
        if (!attributeLists.empty()) AddAttributeTip();
        if (propertyView) propertyView->setResponse(tempBagResponse);
        m_currentEquip = tempBagResponse;
    }
    if (equipUpdate) equipUpdate->RefreshSingle(tempBagResponse);
    // The selection is tested again after each goods notice, since a new level can reach the forge
    // limit or bring a higher cost.
    if (m_currentEquip) checkIntensifyValid(m_currentEquip);
}

// Shows one queued tip and schedules itself while more remain, so three tips appear about 0.5 s
// apart. The queue is a member because it must outlast each call.
void IntensifyViewScript::AddAttributeTip() {
    if (attributeLists.empty()) return;
    // The text is copied because erasing the first entry would leave a reference to it dangling.
    const std::string tip = attributeLists.front();
    attributeLists.erase(attributeLists.begin());
    AddViewTip2(manager::Param::OTHER_Tip5, TransformAttribute.get(), tip);
    if (!attributeLists.empty()) invoke("AddAttributeTip", kTipInterval);
}

void IntensifyViewScript::AddTweenPos(platform::Node& o, const platform::Vec3& to) {
    // An existing tween on the object is reused, so a second move starts from wherever the object
    // is now.
    auto* move = o.getComponent<platform::tween::TweenPosition>();
    if (!move) move = &o.addComponent<platform::tween::TweenPosition>();
    move->from = o.localPosition();
    move->to = to;
    move->duration = kMoveSeconds;
    move->eventReceiver = platform::NodeRef(&node());
    // This must match the name registered in TK_MESSAGES, as the end of the move is reported by
    // message.
    move->callWhenFinished = "EndIntensifyMove";
    move->resetToBeginning();
    move->playForward();
}

void IntensifyViewScript::EndIntensifyMove(platform::tween::Tweener* tw) {
    if (!tw) return;
    // The receiver is cleared before the node goes, so the tween has no screen left to report to.
    // The node destroyed is the one that carries the tween, which is the moved object itself.
    tw->eventReceiver = platform::NodeRef();
    tw->node().destroy();
}

}  // namespace com::varn::items
