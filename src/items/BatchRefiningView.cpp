/*
 * Drives the batch refining screen: it sends the refining requests for one piece of equipment and
 * shows the results as a list of rows. The item detail, the settings and the batch results arrive
 * through separate setters, each keeping its response for later presses and tips. Locked troughs
 * come from the check boxes and go out with the next batch request, while the ticked result row
 * says which result to keep. The stone tip is worked out from the free count, the stone count, the
 * number of locks and the settings, so it needs the settings response before it can show a cost.
 * On leaving, the lock states are handed back to the single refining screen if that is open.
 */
#include "items/BatchRefiningView.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "items/RefiningViews.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/items/EquipWashBase.h"
#include "protocol/items/Refining.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/EquipmentRules.h"

namespace com::varn::items {

namespace {

namespace cache = data::cache;
using cache::GameCache;
using io::RequestFactory;

using com::oru::data::constText;

std::int32_t property(cache::Property p) {
    return cache::PropertyAsInt32(cache::PlayerManager::instance().GetProperty(p));
}

template <class T>
std::string mapped(const std::map<std::uint8_t, std::string>& table, T key, const std::string& fallback) {
    // The table is keyed by one byte, so a key outside 0 to 255 is refused before the cast; 256
    // would otherwise wrap to 0 and find a wrong entry.
    if (key < 0 || key > 255) return fallback;
    auto it = table.find(static_cast<std::uint8_t>(key));
    return it == table.end() ? fallback : it->second;
}

using Troughs = std::vector<std::shared_ptr<messages::EquipWashTroughResponse>>;

}  // namespace

// An unknown colour falls back to entry 1 of the colour table, and to an empty code if that is
// missing too. An unknown attribute gives an empty name, so the line still shows its value.
std::string batchTroughLine(std::int32_t value, std::int32_t colour, std::int32_t attribute) {
    const auto& colours = GameCache::UpgradeColorsMapping();
    const std::string code = mapped(colours, colour, mapped(colours, 1, std::string()));
    const std::string name = mapped(GameCache::PropertiesNameMapping(), attribute, std::string());
    return manager::compositeFormat(constText(1009), {code, name, std::to_string(value)});
}

// ---- one row ----

void UpgradeXiLianAllItem::SetLabelSingle(std::int32_t index, std::int32_t value, std::int32_t colour,
                                          std::int32_t attribute) {
    // Labels are numbered from 1: index 1 writes labelItems[0], and a number beyond the list is
    // ignored.
    if (index < 1 || static_cast<std::size_t>(index) > labelItems.size()) return;
    if (platform::ui::Label* l = labelItems[static_cast<std::size_t>(index - 1)].get())
        l->setText(batchTroughLine(value, colour, attribute));
}

void UpgradeXiLianAllItem::ShowGoodTipSingle(std::int32_t index, bool show) {
    if (index < 1 || static_cast<std::size_t>(index) > spriteGood.size()) return;
    if (platform::ui::Sprite* s = spriteGood[static_cast<std::size_t>(index - 1)].get()) s->node().setActive(show);
}

// The trough's Index and Color count from 0 while the label number and the colour table count from
// 1, hence the + 1 on both; a trough with Index 0 and Color 2 writes label 1 in colour 3. The
// attribute is passed unchanged. The check box gets the shared grid as its radio root, so that the
// result rows belong to one group.
void UpgradeXiLianAllItem::SetLabelSingle(const messages::EquipWashTroughResponse* trough, platform::Node* grid) {
    if (!trough) return;
    SetLabelSingle(trough->Index() + 1, trough->CurValue(), trough->Color() + 1, trough->AttributeIndex());
    ShowGoodTipSingle(trough->Index() + 1, trough->Effect() != 0);
    if (checkBox && grid) checkBox->radioButtonRoot = platform::NodeRef(grid);
}

// ---- the screen ----

void UpgradeXiLianAllViewer::_OnAwake() {
    auto& players = cache::PlayerManager::instance();
    players.Regist(cache::Property::wash_stone_num, this);
    players.Regist(cache::Property::wash_free_num, this);
    // Remembers that both registrations were made, so _OnDestroy undoes them once and skips a
    // screen that never registered.
    m_listening = true;
}

void UpgradeXiLianAllViewer::_OnStart() {
    // Asks for the general settings, so no item, lock or row is named. The answer comes to
    // setEquipmentWashBaseDataResponse, which writes the first full tip.
    RequestFactory::SendEquipmentWashRequest(wash::kSettings, 0, std::nullopt, wash::kNoRow, 0);
    WashStoneNum = property(cache::Property::wash_stone_num);
    WashFreeNum = property(cache::Property::wash_free_num);
    if (labelXiLianShi) labelXiLianShi->setText(std::to_string(WashStoneNum));
}

void UpgradeXiLianAllViewer::_OnDestroy() {
    if (!m_listening) return;
    auto& players = cache::PlayerManager::instance();
    players.Unregist(cache::Property::wash_stone_num, this);
    players.Unregist(cache::Property::wash_free_num, this);
    m_listening = false;
}

// The free count decides how many stones a batch takes, so a change to it redraws the tip with the
// current locks. Properties other than these two are ignored.
void UpgradeXiLianAllViewer::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p == cache::Property::wash_free_num) {
        WashFreeNum = cache::PropertyAsInt32(&value);
        SetTip(lockedCount());
    } else if (p == cache::Property::wash_stone_num) {
        setWashStoneNum(cache::PropertyAsInt32(&value));
    }
}

void UpgradeXiLianAllViewer::setWashStoneNum(std::int32_t stones) {
    WashStoneNum = stones;
    if (labelXiLianShi) labelXiLianShi->setText(std::to_string(stones));
}

// Works out a, the stones needed for the refinings that are not free, then lets the rule function
// add the price of the locks.
void UpgradeXiLianAllViewer::SetTip(int locked) {
    if (!labelTip) return;
    const std::int64_t s = std::min(WashStoneNum, kBatchSize);
    const std::int64_t f = WashFreeNum;
    std::int64_t a = 0;
    if (f >= 1) {
        // Without settings the price of locks is unknown, so the tip is blanked until they arrive.
        if (!m_settings) {
            labelTip->setText("");
            return;
        }
        // Free refinings are used first and stones fill up the rest of the batch. With 2 free and
        // stones enough for a full batch, a is kBatchSize - 2; with kBatchSize or more free, a is
        // 0. When both together fall short of a batch, all of s is used.
        a = f + s <= kBatchSize ? s : std::max<std::int64_t>(kBatchSize - f, 0);
    } else if (s >= 1 && m_settings) {
        a = s;
    } else {
        labelTip->setText(constText(kNoStonesText));
        return;
    }
    // Both branches that reach this line have checked m_settings, so it can be dereferenced.
    const std::int64_t cost = ::protocol::rules::items::batchWashStoneCost(static_cast<std::int32_t>(a), locked,
                                                                           m_settings->LockTroughGoodNum());
    // The part of the cost above a is the charge for locks. If a is 4 and the cost comes to 10,
    // the tip names 10 and 6; if the cost is also 4, it names just 4.
    const std::int64_t forLocks = cost - a;
    labelTip->setText(forLocks > 0 ? manager::compositeFormat(constText(kLockedStonesText),
                                                              {std::to_string(cost), std::to_string(forLocks)})
                                   : manager::compositeFormat(constText(kStonesText), {std::to_string(a)}));
}

// Visibility is set on the box's parent node, so whatever else sits under that holder hides with
// it. Passed as a callback to the lock helpers, which decide what each box should look like.
void UpgradeXiLianAllViewer::showBox(std::size_t i, bool shown, bool checked) {
    platform::ui::UICheckbox* box = i < checkBoxItems.size() ? checkBoxItems[i].get() : nullptr;
    if (!box) return;
    if (platform::Node* holder = box->node().parent()) holder->setActive(shown);
    box->Set(checked, false);
}

int UpgradeXiLianAllViewer::lockedCount() const { return lockedBoxes(checkBoxItems); }

std::vector<bool> UpgradeXiLianAllViewer::lockStates() const { return boxStates(checkBoxItems); }

// With uncheck false the tick stays as it was, even on a box that is being hidden.
void UpgradeXiLianAllViewer::ShowLock(int number, bool show, bool uncheck) {
    if (number < 1 || number > static_cast<int>(checkBoxItems.size())) return;
    const std::size_t i = static_cast<std::size_t>(number - 1);
    platform::ui::UICheckbox* box = checkBoxItems[i].get();
    if (!box) return;
    if (platform::Node* holder = box->node().parent()) holder->setActive(show);
    if (uncheck) box->Set(false, false);
}

void UpgradeXiLianAllViewer::OnLockXiLianItems(int number) {
    if (number < 1 || number > static_cast<int>(checkBoxItems.size()) || !checkBoxItems[static_cast<std::size_t>(number - 1)])
        return;
    SetTip(pressLockBox(checkBoxItems, static_cast<std::size_t>(number - 1),
                        [this](std::size_t i, bool shown, bool checked) { showBox(i, shown, checked); }));
}

// Takes over a whole set of locks at once. Both sides must have exactly three entries; otherwise
// nothing changes, so the boxes never end up partly copied.
void UpgradeXiLianAllViewer::OnLockXiLianItems(const std::vector<bool>& states) {
    if (states.size() != 3 || checkBoxItems.size() != 3) return;
    SetTip(copyLockStates(checkBoxItems, states, [this](std::size_t i, bool shown, bool checked) { showBox(i, shown, checked); }));
}

// Gives the position of the first ticked row, counted from 0 in the order of the server's list.
// The loop stops below kNoRow so that a real row can never be mistaken for the value meaning none.
std::uint8_t UpgradeXiLianAllViewer::GetCheckItemsIndex() const {
    for (std::size_t i = 0; i < m_rows.size() && i < wash::kNoRow; ++i)
        if (m_rows[i] && m_rows[i]->GetCheckBoxIsCheck()) return static_cast<std::uint8_t>(i);
    return wash::kNoRow;
}

void UpgradeXiLianAllViewer::OnXiLianAll() {
    const auto* base = m_detail ? m_detail->EquipWashBase().get() : nullptr;
    if (!base) return;
    const Troughs* troughs = base->EquipWashTroughResponseList().get();
    std::vector<std::uint8_t> locks;
    // The box's position finds the trough, but the trough's own Index is what is sent. Boxes
    // without a matching trough are left out.
    for (std::size_t i = 0; i < checkBoxItems.size(); ++i)
        if (checkBoxItems[i] && checkBoxItems[i]->isChecked() && troughs && i < troughs->size() && (*troughs)[i])
            locks.push_back((*troughs)[i]->Index());
    // The row ticked in the results on screen goes along with the new batch, or kNoRow if none is
    // ticked.
    RequestFactory::SendEquipmentWashRequest(wash::kBatch, m_detail->InstanceID(), locks, GetCheckItemsIndex(), 0);
}

void UpgradeXiLianAllViewer::OnXiLianAlllSave() {
    const std::uint8_t row = GetCheckItemsIndex();
    // Keeping a result needs a ticked row and a loaded item; without either, no request goes out.
    if (row == wash::kNoRow || !m_detail) return;
    RequestFactory::SendEquipmentWashRequest(wash::kKeepBatch, m_detail->InstanceID(), std::nullopt, row, 0);
}

void UpgradeXiLianAllViewer::OnJinjie() {
    if (!m_detail) return;
    // Remembered until the next item detail arrives, because the new star level is known only
    // then.
    needStarsPlayAni = true;
    RequestFactory::SendEquipmentWashRequest(wash::kAdvance, m_detail->InstanceID(), std::nullopt, wash::kNoRow, 0);
}

void UpgradeXiLianAllViewer::OnOpenXiLianAdd() { openStonePopup(m_offer.get(), &node()); }

void UpgradeXiLianAllViewer::UpdateXiLianAdd(const messages::WashStoneShopResponse* offer) { refreshStonePopup(offer, &node()); }

void UpgradeXiLianAllViewer::OnAddXiLian(int key) { buyStones(key); }

// The offer is stored before the refresh so that a popup opened later starts from the same one.
// Until an offer has arrived, OnOpenXiLianAdd passes null.
void UpgradeXiLianAllViewer::setWashStoneShopResponse(std::shared_ptr<messages::WashStoneShopResponse> offer) {
    m_offer = std::move(offer);
    UpdateXiLianAdd(m_offer.get());
}

void UpgradeXiLianAllViewer::setEquipmentWashBaseDataResponse(
    std::shared_ptr<messages::EquipmentWashBaseDataResponse> response) {
    m_settings = std::move(response);
    if (!m_settings) return;
    SetTip(lockedCount());
    if (labelXiLianShi) labelXiLianShi->setText(std::to_string(WashStoneNum));
}

void UpgradeXiLianAllViewer::SetLabelSingle(std::int32_t index, std::int32_t value, std::int32_t colour,
                                            std::int32_t attribute) {
    if (index < 1 || static_cast<std::size_t>(index) > labelItems.size()) return;
    if (platform::ui::Label* l = labelItems[static_cast<std::size_t>(index - 1)].get())
        l->setText(batchTroughLine(value, colour, attribute));
}

// A null detail is stored too, which turns the batch, keep and advance buttons into no-ops, since
// each of them needs m_detail.
void UpgradeXiLianAllViewer::setItemDetailResponse(std::shared_ptr<messages::ItemDetailResponse> detail) {
    m_detail = std::move(detail);
    if (!m_detail) return;
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(m_detail->IconID()));
    if (labelName) labelName->setText(m_detail->GoodsName().value_or(""));
    const auto* base = m_detail->EquipWashBase().get();
    const int level = base ? base->Levle() : 0;
    if (upgradeStars) {
        upgradeStars->SetLevel(level);
        // The star animation plays only for the detail that follows an advance request, and not at
        // level 0, which also stands for an item without wash data.
        if (level != 0 && needStarsPlayAni) upgradeStars->PlayAniamtion(level);
    }
    // Cleared whether or not the animation played, so a later ordinary detail does not set it off.
    needStarsPlayAni = false;
    if (const Troughs* troughs = base ? base->EquipWashTroughResponseList().get() : nullptr)
        for (const auto& t : *troughs)
            if (t) SetLabelSingle(t->Index() + 1, t->CurValue(), t->Color() + 1, t->AttributeIndex());
    if (base && labelJinJie) labelJinJie->node().setActive(base->IsCanUpgrade() == 1);
}

// Destroys the rows at once and drops the references to them. The list's position and clip area
// are then put back to their starting values, so the next batch is not shown at the offset where
// the last one was left.
void UpgradeXiLianAllViewer::CleanList() {
    for (auto& r : m_rows)
        if (r) r->node().destroyNow();
    m_rows.clear();
    if (platform::Node* list = panelList.get()) {
        list->setLocalPosition({0, 0, 0});
        if (auto* panel = list->getComponent<platform::ui::Panel>()) {
            panel->clipCenter = {0, 0, 0};
            panel->clipSize = {1220, 240, 0};
        }
    }
}

void UpgradeXiLianAllViewer::setEquipmentBatchWashResponse(std::shared_ptr<messages::EquipmentBatchWashResponse> response) {
    // Runs before any check, so a null or empty response still clears the old results.
    CleanList();
    m_batch = std::move(response);
    platform::App* app = node().scene().app();
    if (!m_batch || !grid || rowTemplate.empty() || !app || !m_batch->WashDataList()) return;
    int i = 0;
    for (const auto& refining : *m_batch->WashDataList()) {
        const platform::Vec3 at{0, -kRowHeight * static_cast<float>(i), 0};
        platform::Node* made = app->templates().instantiate(rowTemplate, grid.get());
        auto* row = made ? made->getComponent<UpgradeXiLianAllItem>() : nullptr;
        // Stops at the first row that cannot be built and removes the half-made node. Rows already
        // added stay, and their positions in m_rows still match the server's list, which
        // GetCheckItemsIndex relies on.
        if (!row) {
            if (made) made->destroyNow();
            manager::KWLogger::LogError("UpgradeXiLianAllViewer: no result row in " + rowTemplate);
            return;
        }
        made->setLocalPosition(at);
        // A null entry still gets a row, without texts, so the rows after it keep their numbers.
        if (refining)
            for (const auto& t : *refining) row->SetLabelSingle(t.get(), grid.get());
        m_rows.emplace_back(row);
        auto* slide = made->getComponent<platform::tween::TweenPosition>();
        // A tween already in the row's layout is reused; one is added only when there is none.
        if (!slide) slide = &made->addComponent<platform::tween::TweenPosition>();
        slide->from = {kRowStartX, at.y, at.z};
        slide->to = at;
        slide->duration = kRowSlideSeconds;
        // Each row starts one step after the one above it: row 0 at once, row 2 after 2 x
        // kRowDelayStep, ending 2 x kRowHeight below the top.
        slide->delay = kRowDelayStep * static_cast<float>(i);
        // Called after the start, end and timing are set, so that the row begins from the new
        // start point.
        slide->resetToBeginning();
        slide->playForward();
        ++i;
    }
}

// The locks are copied before the base class closes this screen, while the boxes can still be
// read. If the other screen or its panel is absent, only the copy is skipped and the close still
// runs.
void UpgradeXiLianAllViewer::OnBack() {
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* refining = sm->getSceneViewer<UpgradeXiLianView2>(screens::kUpgradeXiLian))
            if (ProductionItemInfoScript* panel = refining->itemInfoPanel.get()) panel->OnLockXiLianItems(lockStates());
    manager::SceneViewer::OnBack();
}

}  // namespace com::varn::items
