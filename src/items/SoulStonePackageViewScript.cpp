/*
 * Keeps the soul stone screen in step with the server: choosing a general asks for its bag, and
 * the reply reaches InitItem, which removes the stone icons and rebuilds the slots, the bag cells
 * and the bonus lines. The node tree itself records where stones are, so stoneIn on a slot or cell
 * answers whether it is taken, and the slot, kind and amount queries all read from it. InitGrid
 * makes the cells at start, because later redraws only fill existing ones.
 */
#include "items/SoulStonePackageViewScript.h"

#include <algorithm>

#include "data/cache/GeneralManager.h"
#include "framework/EventHander.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/targets/GeneralsTargets.h"
#include "game/GeneralCore.h"
#include "items/SoulStoneExchangeView.h"
#include "items/SoulStoneWidgets.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/SoulStone.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/SoulStoneRules.h"

namespace com::varn::items {

namespace {
// Shown while a bonus is not reached. The level 5 is written into the text, while InitEquipItem
// tests against kSoulStoneBonusLevel, so a change to one needs a look at the other.
const char* const kTwoGoal = "[ff00ff]装备2颗5级以上宝石达成";
const char* const kThreeGoal = "[ff00ff]装备3颗5级以上宝石达成";

}  // namespace

void SoulStonePackageViewScript::_OnStart() {
    SceneViewer::_OnStart();
    InitGrid();
    com::oru::core::EventHander::RunVoidFun(com::oru::core::EventFunType::PackageCloseOtherWnd);
}

// Makes the bag cells once. InitBagItem fills them by position and adds none, so kBagCells limits
// how many stacks can be shown.
void SoulStonePackageViewScript::InitGrid() {
    platform::Node* grid = TablePackage ? &TablePackage->node() : nullptr;
    platform::App* app = node().scene().app();
    if (!grid || !app) return;
    for (int i = 0; i < kBagCells; ++i) {
        platform::Node* made = app->templates().instantiate(cellTemplate, grid);
        auto* cell = made ? made->getComponent<SoulStoneItemPackage>() : nullptr;
        // The same template serves each cell, so the first failure ends the loop instead of
        // logging the same error up to 64 times.
        if (!cell) {
            manager::KWLogger::LogError("soul stones: no bag cell template " + cellTemplate);
            if (made) made->destroy();
            return;
        }
        made->setName(std::to_string(i));
        made->setLocalScale(platform::Vec3::one());
        cell->Index = i;
        _itemPackages.emplace_back(cell);
    }
    // Keeps the cells in the order they were made. Sorted by name, "10" would come before "2", and
    // the grid would no longer match the order of the bag.
    TablePackage->sorted = false;
    TablePackage->reposition();
}

void SoulStonePackageViewScript::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    // The general list tells its first row twice when it is built (the row and its check box);
    // the same general asks only once.
    const bool same = m_currentGeneral && m_currentGeneral->General_id() == general->General_id();
    // Replaced even when the id is the same, so a newer record of that general still reaches the
    // attribute panel; only the request is skipped.
    m_currentGeneral = general;
    if (GeneralAttributes) GeneralAttributes->setResponse(general);
    if (same) return;
    io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kAskBag, 0, 0, general->General_id(), 0, 0);
}

void SoulStonePackageViewScript::OnActivateGeneralRow(generals::GeneralCore* row) {
    if (row) OnActivateGeneral(row->Response());
}

SoulStoneItem* SoulStonePackageViewScript::stoneIn(const platform::Node& holder) {
    // Only direct children are searched. A stone already being destroyed is passed over, so it
    // does not make its holder look taken.
    for (platform::Node* c : holder.children())
        if (c && !c->isDestroying())
            if (auto* stone = c->getComponent<SoulStoneItem>()) return stone;
    return nullptr;
}

void SoulStonePackageViewScript::Clear() {
    // Stones under DragItems sit in no slot or cell, so the loops below would miss them and a
    // dragged icon would outlive the redraw.
    if (DragItems)
        for (platform::Node* c : DragItems->children())
            if (c && c->getComponent<SoulStoneItem>()) c->destroyNow();
    for (const auto& slot : EquipItems) {
        if (!slot) continue;
        // Blanks the slot's texts, then removes its stones. destroyNow takes each one out at once,
        // so the search ends and the slot is empty before InitItem refills it in the same call.
        slot->Clear();
        while (SoulStoneItem* stone = stoneIn(slot->node())) stone->node().destroyNow();
    }
    for (const auto& cell : _itemPackages)
        if (cell)
            while (SoulStoneItem* stone = stoneIn(cell->node())) stone->node().destroyNow();
    // Levels left from the last reply would otherwise count towards the new set bonus.
    _levesList.clear();
}

// Makes one icon under the given slot or cell. On a missing or unsuitable template it logs,
// removes the node and returns null, which the caller has to expect.
SoulStoneItem* SoulStonePackageViewScript::makeStone(std::shared_ptr<SoulStoneItemDataBag> data, platform::Node& parent) {
    platform::App* app = node().scene().app();
    platform::Node* made = app ? app->templates().instantiate(stoneTemplate, &parent) : nullptr;
    auto* stone = made ? made->getComponent<SoulStoneItem>() : nullptr;
    if (!stone) {
        manager::KWLogger::LogError("soul stones: no stone template " + stoneTemplate);
        if (made) made->destroy();
        return nullptr;
    }
    stone->Init(std::move(data), parent);
    return stone;
}

void SoulStonePackageViewScript::InitItem(std::shared_ptr<messages::PlayerLivingStoneBagResponse> response) {
    // A null reply leaves the screen as it is; the old stones are cleared only once there is
    // something to draw.
    if (!response) return;
    Clear();
    // A missing list is drawn as an empty one. InitEquipItem has to run even then, because it also
    // writes the bonus lines.
    static const std::vector<std::shared_ptr<messages::LivingStoneOnBodyDetailResponse>> kNoWorn;
    static const std::vector<std::shared_ptr<messages::LivingStoneBagResponse>> kNoBag;
    InitEquipItem(response->LivingStoneOnBody() ? *response->LivingStoneOnBody() : kNoWorn, response->DirectAdd(),
                  response->PercentAdd());
    InitBagItem(response->PlayerLivingStoneBag() ? *response->PlayerLivingStoneBag() : kNoBag);
}

void SoulStonePackageViewScript::InitEquipItem(
    const std::vector<std::shared_ptr<messages::LivingStoneOnBodyDetailResponse>>& worn, std::int32_t att1,
    std::int32_t att2) {
    for (const auto& entry : worn) {
        if (!entry || !entry->LivingStoneDetail()) continue;
        const std::int32_t pos = entry->Pos();
        // The server counts slots from 1; a position that names no slot of this screen is dropped.
        if (pos < 1 || static_cast<std::size_t>(pos) > EquipItems.size() || !EquipItems[pos - 1]) {
            manager::KWLogger::LogError("soul stones: a worn stone names slot " + std::to_string(pos) +
                                        ", which this screen does not have");
            continue;
        }
        SoulStoneEquipItem& slot = *EquipItems[pos - 1];
        // Only the detail is filled for a worn stone. Taking it off names the general and the
        // slot, not the stone's instance.
        auto data = std::make_shared<SoulStoneItemDataBag>();
        data->LivingStoneDetail = SoulStoneItemDetailData::from(*entry->LivingStoneDetail());
        // A stone whose icon cannot be made is also left out of the slot text and the bonus
        // levels, so the parts of the screen agree.
        if (!makeStone(data, slot.node())) continue;
        slot.Init(*data->LivingStoneDetail);
        // Lower stones are worn and shown but do not count towards the set bonus.
        if (data->LivingStoneDetail->Level >= ::protocol::rules::items::kSoulStoneBonusLevel)
            _levesList.push_back(data->LivingStoneDetail->Level);
    }
    if (const auto bonus = ::protocol::rules::items::soulStoneSetBonus(_levesList)) {
        AttributeActivate(bonus->twoStoneLevel, bonus->threeStoneLevel, att1, att2);
    } else {
        // No bonus is reached, so both lines fall back to their goals and the "reached" labels are
        // hidden.
        AttributeTextShow(SpecialAttribute1, false, kTwoGoal, "");
        AttributeTextShow(SpecialAttribute2, false, kThreeGoal, "");
    }
}

// Fills the two lines from the levels that earned the bonuses and the amounts the server sent.
// With minLv 5 and att1 20, the first line ends in "+20" and its second label reads
// "[ff00ff]装备2颗5级宝石达成".
void SoulStonePackageViewScript::AttributeActivate(std::int32_t minLv, std::int32_t middleLv, std::int32_t att1,
                                                   std::int32_t att2) {
    AttributeTextShow(SpecialAttribute1, true, "暴击、格挡、韧性、闪避、破击、命中各增加+" + std::to_string(att1),
                      "[ff00ff]装备2颗" + std::to_string(minLv) + "级宝石达成");
    // The two-stone bonus can hold without the three-stone one: an att2 of 0 leaves the second
    // line at its goal while the first shows its bonus.
    if (att2 < 1)
        AttributeTextShow(SpecialAttribute2, false, kThreeGoal, "");
    else
        AttributeTextShow(SpecialAttribute2, true, "武攻、法攻、技攻、武防、法防、技防各增加" + std::to_string(att2) + "%",
                          "[ff00ff]装备3颗" + std::to_string(middleLv) + "级宝石达成");
}

void SoulStonePackageViewScript::AttributeTextShow(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels,
                                                   bool isShow, const std::string& t1, const std::string& t2) {
    // A line needs both labels. Element 0 always stays visible, as it shows either the bonus or
    // the goal; isShow hides only element 1.
    if (labels.size() < 2) return;
    if (labels[0]) labels[0]->setText(t1);
    if (labels[1]) {
        labels[1]->setText(t2);
        labels[1]->node().setActive(isShow);
    }
}

void SoulStonePackageViewScript::InitBagItem(const std::vector<std::shared_ptr<messages::LivingStoneBagResponse>>& bag) {
    if (bag.size() > _itemPackages.size())
        manager::KWLogger::LogError("soul stones: the bag holds " + std::to_string(bag.size()) + " stacks, the grid " +
                                    std::to_string(_itemPackages.size()));
    // Stacks beyond the grid are logged and not drawn: with 70 stacks and 64 cells, the first 64
    // appear.
    const std::size_t shown = std::min(bag.size(), _itemPackages.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& entry = bag[i];
        // Stack i belongs to cell i, so a skipped entry leaves its cell empty instead of moving
        // the later stones up.
        if (!entry || !entry->LivingStoneDetail() || !_itemPackages[i]) continue;
        auto data = std::make_shared<SoulStoneItemDataBag>();
        data->Amount = entry->Amount();
        data->Instance_id = entry->Instance_id();
        data->Stone_id = entry->Stone_id();
        data->User_id = entry->User_id();
        data->LivingStoneDetail = SoulStoneItemDetailData::from(*entry->LivingStoneDetail());
        makeStone(std::move(data), _itemPackages[i]->node());
    }
}

SoulStoneEquipItem* SoulStonePackageViewScript::GetSlot() const {
    // The order of EquipItems decides which free slot a stone equipped from the popup goes to.
    for (const auto& slot : EquipItems)
        if (slot && !stoneIn(slot->node())) return slot.get();
    return nullptr;
}

bool SoulStonePackageViewScript::CheckKind(const SoulStoneItemDetailData& stone) const {
    for (const auto& slot : EquipItems) {
        // Empty slots and stones without detail never conflict. The answer covers the stones now
        // drawn, so it reflects the last bag reply.
        SoulStoneItem* worn = slot ? stoneIn(slot->node()) : nullptr;
        if (worn && worn->data() && worn->data()->LivingStoneDetail && worn->data()->LivingStoneDetail->Kind == stone.Kind)
            return false;
    }
    return true;
}

std::int32_t SoulStonePackageViewScript::GetSoulStoneNumber(std::int32_t stoneId) const {
    // Reads the drawn icons, so worn stones and stacks that InitBagItem left out are not counted.
    for (const auto& cell : _itemPackages) {
        SoulStoneItem* stone = cell ? stoneIn(cell->node()) : nullptr;
        if (stone && stone->data() && stone->data()->Stone_id == stoneId) return stone->data()->Amount;
    }
    return 0;
}

void SoulStonePackageViewScript::OnGeneralAttribute() {
    if (!m_currentGeneral) return;
    // The cache may hold a newer record of the same general. If it has none, the present one is
    // kept, so the pointer never becomes null here.
    if (auto fresh = data::cache::general::GeneralManager::instance().GetGeneralById(m_currentGeneral->General_id()))
        m_currentGeneral = fresh;
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* view = dynamic_cast<manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute)))
            view->setResponse(m_currentGeneral);
}

// When the merge screen is left, it asks for the current general's bag again, and that reply
// redraws this screen.
void SoulStonePackageViewScript::Arrangement() { SoulStoneExchangeView::open(SoulWindowOpenType::Merge); }

void SoulStonePackageViewScript::OnShop() { SoulStoneExchangeView::open(SoulWindowOpenType::Exchange); }

}  // namespace com::varn::items
