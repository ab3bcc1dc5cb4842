/*
 * Drives equipment refining from the screen's item list down to the text on the labels. A general
 * or the bag is activated, its equipment fills the list, and the selected piece goes to the panel,
 * which keeps it as `m_detail` and draws it through the display widget. Button presses become wash
 * requests about `m_detail`; replies come back through the response setters and package updates.
 * Lock boxes, stone count and cost line live in the panel, while the lock and stone popup
 * functions are free so that another screen can share them.
 */
#include "items/RefiningViews.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "items/EasyGoodsBuyViewer.h"
#include "items/ProductionViews.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "protocol/account/Store.h"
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
using cache::package::GoodsItem;
using cache::package::PackageItem;
using cache::package::PackageManager;
using io::RequestFactory;

// Local position given to the advance effect after it is made a child of the panel.
const platform::Vec3 kAdvanceEffectPlace{0, 0, -20};

using com::oru::data::constText;

// Reads the property afresh from the player manager as 64 bits; callers that store or show it as
// an `int32` narrow it themselves.
std::int64_t refiningViewsProperty(cache::Property p) {
    return cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(p));
}


// Without a scene manager the text is dropped silently.
void tip(const std::string& t) {
    if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(t);
}

// The range is tested before the cast to `uint8_t`, because 256 would otherwise wrap to 0 and find
// another attribute's name. An unknown key gives a reference to a static empty string, so the
// result stays valid after the call.
const std::string& attributeName(std::int32_t key) {
    static const std::string none;
    if (key < 0 || key > 255) return none;
    const auto& names = GameCache::PropertiesNameMapping();
    auto it = names.find(static_cast<std::uint8_t>(key));
    return it == names.end() ? none : it->second;
}

using Troughs = std::vector<std::shared_ptr<messages::EquipWashTroughResponse>>;

// Null when the detail, its wash base or the list is missing. A non-null result therefore also
// proves that the detail and its wash base exist, which later code relies on.
const Troughs* troughsOf(const messages::ItemDetailResponse* detail) {
    const auto* base = detail ? detail->EquipWashBase().get() : nullptr;
    return base ? base->EquipWashTroughResponseList().get() : nullptr;
}

}  // namespace

namespace {

// Sent to the receiver by name, so it has to match the name the receiver registers for its buy
// handler.
constexpr const char* kStonePopupHandler = "OnAddXiLian";

void fillStonePopup(EasyGoodsBuyViewer& popup, const messages::WashStoneShopResponse* offer, platform::Node* receiver) {
    const std::string handler = kStonePopupHandler;
    // Without an offer the popup is blanked but still gets its receiver and handler; prices and
    // quantities are passed as absent, not as zeros.
    if (!offer || !offer->StoreResponse()) {
        popup.SetInfo("", "", "", "", std::nullopt, "", std::nullopt, "", receiver, handler);
        return;
    }
    const auto* detail = offer->StoreResponse()->ItemDetail().get();
    std::vector<int> prices;
    // A price that cannot be worked out becomes 0 instead of being skipped, so that the three
    // prices stay in line with the quantities 1, 10 and 100 below.
    for (std::uint8_t index = 0; index < 3; ++index)
        prices.push_back(::protocol::rules::items::washStonePrice(*offer, index).value_or(0));
    popup.SetInfo(constText(10397), detail ? std::to_string(detail->IconID()) : "",
                  detail ? detail->GoodsName().value_or("") : "", detail ? detail->Description().value_or("") : "",
                  prices, constText(2002), std::vector<int>{1, 10, 100}, constText(10398), receiver, handler);
}

}  // namespace

// Does nothing while the popup is closed, so an offer that arrives late does not open it.
void refreshStonePopup(const messages::WashStoneShopResponse* offer, platform::Node* receiver) {
    auto* sm = manager::SceneManager::Instance();
    if (auto* popup = sm ? sm->getSceneViewer<EasyGoodsBuyViewer>(screens::kEasyGoodsBuy) : nullptr)
        fillStonePopup(*popup, offer, receiver);
}

void openStonePopup(const messages::WashStoneShopResponse* offer, platform::Node* receiver) {
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    // The offer is requested just when the popup has to be loaded; calling this again with the
    // popup open merely refills it.
    if (!sm->getSceneViewer(screens::kEasyGoodsBuy)) {
        RequestFactory::SendEquipmentWashRequest(wash::kStoneOffer, 0, std::nullopt, wash::kNoRow, 0);
        sm->loadScene(screens::kEasyGoodsBuy);
    }
    // This draws the offer known before the request, possibly none. The panel's
    // `setWashStoneShopResponse` fills the popup again when the answer arrives.
    refreshStonePopup(offer, receiver);
}

// The key is turned into an optional row index, and a key without a row sends no request.
void buyStones(int key) {
    if (const auto index = ::protocol::rules::items::washStoneShopIndexForKey(key))
        RequestFactory::SendEquipmentWashRequest(wash::kBuyStones, 0, std::nullopt, wash::kNoRow, *index);
}

namespace {

// Looks at the holder's own active flag, not at whether the whole screen is visible. A missing box
// or a box without a parent counts as not hidden.
bool hidden(const LockBoxes& boxes, std::size_t i) {
    const platform::Node* holder = i < boxes.size() && boxes[i] ? boxes[i]->node().parent() : nullptr;
    return holder && !holder->activeSelf();
}

}  // namespace

int lockedBoxes(const LockBoxes& boxes) {
    int n = 0;
    for (auto& b : boxes)
        if (b && b->isChecked()) ++n;
    return n;
}

// A missing box yields false instead of being left out, so position i in the result still means
// box i.
std::vector<bool> boxStates(const LockBoxes& boxes) {
    std::vector<bool> out;
    for (auto& b : boxes) out.push_back(b && b->isChecked());
    return out;
}

// The new states are applied through `show`, which must change the box at once because the count
// is read back from the boxes. With box 0 locked, pressing box 2 locks it, counts 2 and hides box
// 1. Pressing box 0 next unlocks it, brings box 1 back unchecked and returns 1. A bad index
// changes nothing and returns the present count.
int pressLockBox(const LockBoxes& boxes, std::size_t n, const ShowLockBox& show) {
    if (n >= boxes.size() || !boxes[n]) return lockedBoxes(boxes);
    if (boxes[n]->isChecked()) {
        show(n, true, false);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (hidden(boxes, i)) show(i, true, false);
        return lockedBoxes(boxes);
    }
    show(n, true, true);
    // Counted after the pressed box has been set, so it is included; counting earlier would let a
    // third box be locked.
    const int locked = lockedBoxes(boxes);
    if (locked >= 2)
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (i != n && boxes[i] && !boxes[i]->isChecked()) show(i, false, false);
    return locked;
}

// The count comes from `states`, not from the boxes. For {true, false, true} it shows all three,
// counts 2, then hides box 1 and returns 2. With three true states there is no unlocked box left
// to hide.
int copyLockStates(const LockBoxes& boxes, const std::vector<bool>& states, const ShowLockBox& show) {
    int locked = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        show(i, true, states[i]);
        locked += states[i] ? 1 : 0;
    }
    if (locked == 2)
        for (std::size_t i = 0; i < states.size(); ++i)
            if (!states[i]) show(i, false, false);
    return locked;
}

// ---- the display widget ----

void UpgradeXiLian::SetLabelTextSingle(std::int32_t index, std::int32_t value, const std::string& reference,
                                       std::int32_t colour, std::int32_t attribute) {
    // The trough's number comes from the server: only labels that exist are written.
    if (index < 1 || static_cast<std::size_t>(index) > labelItems.size()) return;
    // Label numbers start at 1 while the list starts at 0, so label 1 is element 0.
    platform::ui::Label* label = labelItems[static_cast<std::size_t>(index - 1)].get();
    if (!label) return;
    // The format text is looked up once per widget, on the first trough drawn, and reused
    // afterwards.
    if (!S_Templete1) S_Templete1 = constText(kTroughText);
    label->setText(manager::compositeFormat(*S_Templete1, {attributeName(attribute), std::to_string(value), reference}));
    // The colour is clamped before it is narrowed to a byte: 300 becomes 255 instead of wrapping
    // to 44.
    label->color = manager::Color_::GetTraitColor(static_cast<std::uint8_t>(std::clamp(colour, 0, 255)));
}

void UpgradeXiLian::SetLabelTextSingle(const messages::EquipWashTroughResponse* trough) {
    if (!trough) return;
    // Trough indexes start at 0 and label numbers at 1, so trough 0 is written to label 1.
    SetLabelTextSingle(trough->Index() + 1, trough->CurValue(), trough->ReferenceValue().value_or(""), trough->Color(),
                       trough->AttributeIndex());
}

// Shown for a piece without troughs, or when no piece is selected, in contrast to the blank text
// of `ClearTroughLabels`.
void UpgradeXiLian::SetLabelTextSingleNull() {
    for (auto& l : labelItems)
        if (l) l->setText("+0");
}

void UpgradeXiLian::ClearTroughLabels() {
    for (auto& l : labelItems)
        if (l) l->setText("");
}

void UpgradeXiLian::SetIconState(bool visible) {
    if (spriteIcon) spriteIcon->node().setActive(visible);
    if (labelName) labelName->node().setActive(visible);
}

void UpgradeXiLian::SetStars(std::int32_t level, bool play) {
    if (!upgradeStars) return;
    upgradeStars->SetLevel(level);
    if (play) upgradeStars->PlayAniamtion(level);
}

void UpgradeXiLian::SetIcon(std::int32_t iconId, std::uint8_t) {
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(iconId));
}

void UpgradeXiLian::SetName(const std::string& name, std::int32_t colour) {
    if (!labelName) return;
    labelName->setText(name);
    labelName->color = manager::Color_::GetTraitColor(static_cast<std::uint8_t>(std::clamp(colour, 0, 255)));
}

void UpgradeXiLian::SetXiLianShi(std::int32_t stones) {
    if (labelXiLianShi) labelXiLianShi->setText(std::to_string(stones));
}

void UpgradeXiLian::SetCostTip(const std::string& t) {
    if (labelCostTip) labelCostTip->setText(t);
}

void UpgradeXiLian::SetJinJieTip(bool show, const std::string& t) {
    if (!labelJinJieTip) return;
    labelJinJieTip->node().setActive(show);
    labelJinJieTip->setText(t);
}

// ---- the refining panel ----

void ProductionItemInfoScript::awake() {
    // The same three properties are unregistered in `onDestroy`; a property added here must be
    // added there too, or the player manager would keep a registration for a destroyed panel.
    auto& players = cache::PlayerManager::instance();
    for (cache::Property p : {cache::Property::fight_capacity, cache::Property::wash_stone_num, cache::Property::wash_free_num})
        players.Regist(p, this, true);
    m_listening = true;
}

// The flag keeps a panel that never registered, or has already unregistered, from unregistering.
void ProductionItemInfoScript::onDestroy() {
    if (!m_listening) return;
    auto& players = cache::PlayerManager::instance();
    for (cache::Property p : {cache::Property::fight_capacity, cache::Property::wash_stone_num, cache::Property::wash_free_num})
        players.Unregist(p, this);
    m_listening = false;
}

// A hidden screen does not finish an opening: the piece is drawn afresh when the screen shows it.
void ProductionItemInfoScript::onDisable() {
    // The name must equal the one given to `invoke` in `UnlockXiLian`. The held item is dropped
    // along with the timer that would have used it.
    cancelInvoke("UnlockXiLianEx");
    unlockBagResponse = nullptr;
}

// Both capacity values start equal, so no gain is shown before the first change. The settings are
// requested here; until they arrive the cost line is blank unless the player has free refinings.
void ProductionItemInfoScript::start() {
    capacity_value_old = capacity_value_new = static_cast<std::int32_t>(refiningViewsProperty(cache::Property::fight_capacity));
    RequestFactory::SendEquipmentWashRequest(wash::kSettings, 0, std::nullopt, wash::kNoRow, 0);
    if (goXiLian) goXiLian->SetXiLianShi(static_cast<std::int32_t>(refiningViewsProperty(cache::Property::wash_stone_num)));
    costLine(lockedCount());
}

// The value passed in is ignored and the current one is read from the player manager.
void ProductionItemInfoScript::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue&) {
    const auto value = static_cast<std::int32_t>(refiningViewsProperty(p));
    switch (p) {
        case cache::Property::wash_free_num:
            costLine(lockedCount());
            break;
        case cache::Property::wash_stone_num:
            if (goXiLian) goXiLian->SetXiLianShi(value);
            break;
        // The last two values are kept as a before and after pair: going from 1000 to 1200 gives
        // 1000 and 1200, and a further change to 1250 gives 1200 and 1250. An open celebration is
        // updated here, so it also gets the right numbers when the capacity changes after the
        // opening reply.
        case cache::Property::fight_capacity:
            capacity_value_old = capacity_value_new;
            capacity_value_new = value;
            if (auto* sm = manager::SceneManager::Instance())
                if (auto* popup = dynamic_cast<manager::targets::IKaiGuangChengGongViewer*>(
                        sm->getSceneViewer(screens::kKaiGuangChengGong))) {
                    popup->SetValue(capacity_value_old);
                    popup->SetValue2(capacity_value_new);
                }
            break;
        default:
            break;
    }
}

std::int32_t ProductionItemInfoScript::shownInstance() const { return m_detail ? m_detail->InstanceID() : 0; }

// The holder is switched rather than the box, because `hidden` reads the holder's flag to find
// boxes to bring back. Boxes and marks are bounds-checked separately, so a template may have fewer
// marks than boxes.
void ProductionItemInfoScript::ShowLock(std::size_t index, bool show, bool changeCheck) {
    if (index < lockBoxes.size())
        if (platform::ui::UICheckbox* box = lockBoxes[index].get()) {
            if (platform::Node* holder = box->node().parent()) holder->setActive(show);
            box->Set(changeCheck, false);
        }
    if (index < lockMarks.size())
        if (platform::Node* mark = lockMarks[index].get()) mark->setActive(show && changeCheck);
}

void ProductionItemInfoScript::ShowLockAll(bool show, bool changeCheck) {
    for (std::size_t i = 0; i < lockBoxes.size(); ++i) ShowLock(i, show, changeCheck);
}

int ProductionItemInfoScript::lockedCount() const { return lockedBoxes(lockBoxes); }

std::vector<bool> ProductionItemInfoScript::lockStates() const { return boxStates(lockBoxes); }

// Box i stands for the trough at position i in the list, but what is sent is that trough's own
// index. With no locks the result is an empty list, not an absent one.
std::optional<std::vector<std::uint8_t>> ProductionItemInfoScript::lockedTroughs() const {
    std::vector<std::uint8_t> out;
    const Troughs* troughs = troughsOf(m_detail.get());
    for (std::size_t i = 0; i < lockBoxes.size(); ++i)
        if (lockBoxes[i] && lockBoxes[i]->isChecked() && troughs && i < troughs->size() && (*troughs)[i])
            out.push_back((*troughs)[i]->Index());
    return out;
}

// Resets the boxes when another piece comes in, and keeps the player's locks when the same
// instance is redrawn, as after a refining. A piece whose trough list is absent leaves the boxes
// as they are.
void ProductionItemInfoScript::showTroughBoxes(const messages::ItemDetailResponse* detail) {
    const Troughs* troughs = troughsOf(detail);
    if (troughs && (!m_detail || m_detail->InstanceID() != detail->InstanceID())) ShowLockAll(!troughs->empty(), false);
}

void ProductionItemInfoScript::setItemDetailXiLianResponse(std::shared_ptr<messages::ItemDetailResponse> detail) {
    // Must run before `m_detail` is replaced, since it compares the new instance with the one
    // still stored; afterwards the two would match and the old piece's locks would carry over.
    showTroughBoxes(detail.get());
    m_detail = std::move(detail);
    if (!m_detail || !goXiLian) return;
    const Troughs* troughs = troughsOf(m_detail.get());
    UpgradeXiLian& w = *goXiLian;
    const auto* base = m_detail->EquipWashBase().get();
    // The lock follows the piece shown, whatever the player's level: below the level a piece not
    // yet opened offers its opening, which names the level, rather than keeping the lock of the
    // piece shown before.
    if (base) w.isLock = base->IsOpen() == 0;
    w.SetIcon(m_detail->IconID(), m_detail->Trait());
    w.SetName(m_detail->GoodsName().value_or(""), m_detail->Trait());
    w.SetIconState(true);
    if (troughs && !troughs->empty()) {
        // Troughs write to labels by their own index and may leave gaps, so the text of the
        // previous piece is wiped first.
        w.ClearTroughLabels();
        for (const auto& t : *troughs) w.SetLabelTextSingle(t.get());
    } else {
        w.SetLabelTextSingleNull();
    }
    // Advancing: offered while the server allows it; a refusal with a reason shows the button
    // greyed beside the reason.
    const bool canAdvance = base && base->IsCanUpgrade() != 0;
    const std::string prompt = base ? base->UpgradeLimitPrompt().value_or("") : "";
    if (platform::Node* advance = buttonJinJie.get()) {
        advance->setActive(canAdvance || !prompt.empty());
        if (auto* button = advance->getComponent<manager::UIButtonEventScript>()) {
            button->setEnable(canAdvance);
            button->setState(canAdvance);
        }
    }
    w.SetJinJieTip(!canAdvance && !prompt.empty(), prompt);
    // `base` is read without a null test because a non-null trough list can only have come from
    // it.
    w.SetStars(troughs && !troughs->empty() ? base->Levle() : 0, false);
}

// True means the press was used up by the opening offer, and the caller must then send no
// refining. If 30 is needed, a player at 28 gets the tip and one at exactly 30 gets the dialog. A
// piece without a wash base counts as needing level 0 and no gold.
bool ProductionItemInfoScript::OnUnlockXiLian() {
    if (!goXiLian || !goXiLian->isLock) return false;
    const auto* base = m_detail ? m_detail->EquipWashBase().get() : nullptr;
    const std::int32_t level = base ? base->MinPlayerLvl() : 0;
    const std::int32_t gold = base ? base->ConsumeGold() : 0;
    if (refiningViewsProperty(cache::Property::playerLevel) < level) {
        tip(manager::compositeFormat(constText(kOpenLevelText), {std::to_string(level)}));
        return true;
    }
    // Nothing is sent yet: the dialog calls back by name, and `OnUnlockSure` makes the request.
    manager::dialog::DialogManager::instance().OpenDialog(
        manager::compositeFormat(constText(kOpenCostText), {std::to_string(gold)}), &node(), "OnUnlockSure", "OnUnlockCanel");
    return true;
}

void ProductionItemInfoScript::OnUnlockSure() {
    if (m_detail) RequestFactory::SendEquipmentWashRequest(wash::kOpen, m_detail->InstanceID(), std::nullopt, wash::kNoRow, 0);
}

void ProductionItemInfoScript::OnXiLian() {
    if (!m_detail || OnUnlockXiLian()) return;
    RequestFactory::SendEquipmentWashRequest(wash::kRefine, m_detail->InstanceID(), lockedTroughs(), wash::kNoRow, 0);
}

void ProductionItemInfoScript::OnXiLianAll() {
    if (OnUnlockXiLian()) return;
    // Until the settings arrive the required level is 0, so this check does not hold the player
    // back.
    const std::int64_t need = m_settings ? m_settings->BatchWashMinVip() : 0;
    if (refiningViewsProperty(cache::Property::vipLvl) < need) {
        tip(manager::compositeFormat(constText(kBatchVipText), {std::to_string(need)}));
        return;
    }
    auto* sm = manager::SceneManager::Instance();
    auto* batch = sm ? dynamic_cast<manager::targets::IUpgradeXiLianAllView*>(sm->loadScene(screens::kUpgradeXiLianAll))
                     : nullptr;
    if (!batch || !parent.get()) return;
    batch->setItemDetailResponse(m_detail);
    batch->setEquipmentWashBaseDataResponse(m_settings);
    if (m_detail)
        RequestFactory::SendEquipmentWashRequest(wash::kEnterBatch, m_detail->InstanceID(), std::nullopt, wash::kNoRow, 0);
    // The states are passed by position after the piece and settings have been set, so the batch
    // screen starts with the panel's locks.
    if (auto* locks = dynamic_cast<manager::targets::IBatchRefiningLink*>(batch)) locks->setLockStates(lockStates());
}

void ProductionItemInfoScript::OnJinJie() {
    if (!m_detail) return;
    RequestFactory::SendEquipmentWashRequest(wash::kAdvance, m_detail->InstanceID(), std::nullopt, wash::kNoRow, 0);
}

void ProductionItemInfoScript::OnOpenXiLianAdd() { openStonePopup(m_offer.get(), &node()); }

void ProductionItemInfoScript::OnAddXiLian(int key) { buyStones(key); }

// Boxes are numbered from 1 here and from 0 in `pressLockBox`. The count it returns goes straight
// to the cost line, so the price follows the press.
void ProductionItemInfoScript::OnLockXiLianItems(int number) {
    if (number < 1 || number > static_cast<int>(lockBoxes.size()) || !lockBoxes[static_cast<std::size_t>(number - 1)]) {
        manager::KWLogger::LogError("error!");
        return;
    }
    costLine(pressLockBox(lockBoxes, static_cast<std::size_t>(number - 1),
                          [this](std::size_t i, bool shown, bool checked) { ShowLock(i, shown, checked); }));
}

// Refuses anything but a full set, so that the states map one to one onto the boxes.
void ProductionItemInfoScript::OnLockXiLianItems(const std::vector<bool>& states) {
    if (states.size() != kLockBoxes || lockBoxes.size() != kLockBoxes) {
        manager::KWLogger::LogError("error!");
        return;
    }
    costLine(copyLockStates(lockBoxes, states, [this](std::size_t i, bool shown, bool checked) { ShowLock(i, shown, checked); }));
}

void ProductionItemInfoScript::costLine(int locked) {
    if (!goXiLian) return;
    const std::int64_t free = refiningViewsProperty(cache::Property::wash_free_num);
    // Free refinings come first: while at least one is left, the line shows how many remain and
    // the locks do not alter it.
    if (free >= 1) {
        goXiLian->SetCostTip(manager::compositeFormat(constText(kFreeText), {std::to_string(free)}));
        return;
    }
    if (!m_settings) {
        goXiLian->SetCostTip("");
        return;
    }
    const std::int64_t cost = ::protocol::rules::items::washStoneCost(locked, m_settings->LockTroughGoodNum());
    // One stone is the refining itself and the rest is due to locks. A cost of 3 is shown as 3
    // with 2 for the locks; a cost of 1 uses the plain one-stone text.
    const std::int64_t forLocks = cost - 1;
    goXiLian->SetCostTip(forLocks > 0 ? manager::compositeFormat(constText(kLockedStonesText),
                                                                 {std::to_string(cost), std::to_string(forLocks)})
                                      : manager::compositeFormat(constText(kStonesText), {"1"}));
}

void ProductionItemInfoScript::AffterXiLianAffterEffect() {
    if (goXiLian) goXiLian->isLock = false;
    if (platform::Node* offset = goOffset.get(); offset && offset->activeSelf())
        if (auto* slide = offset->getComponent<platform::tween::TweenPosition>()) slide->playForward();
    // The boxes must be shown here: the redraw that follows has the same instance, so
    // `showTroughBoxes` would leave them hidden. They are also unchecked, which is why the cost
    // line is given 0.
    ShowLockAll(true, false);
    costLine(0);
}

void ProductionItemInfoScript::setEquipmentWashBaseDataResponse(
    std::shared_ptr<messages::EquipmentWashBaseDataResponse> response) {
    m_settings = std::move(response);
    costLine(lockedCount());
}

void ProductionItemInfoScript::UnlockXiLian(std::shared_ptr<messages::EquipmentWashOpenResponse> response) {
    // A reply about a piece that is no longer shown is ignored, so its opening cannot be applied
    // to another piece.
    if (!response || !m_detail || response->InstanceId() != m_detail->InstanceID()) return;
    unlockBagResponse = response->BagResponse();
    invoke("UnlockXiLianEx", kUnlockEffectSeconds);
    // The stored detail is marked open at once, while the widget's `isLock` waits for the delayed
    // redraw. If the screen is hidden before then, drawing this detail again still finds it open.
    if (auto* base = m_detail->EquipWashBase().get()) base->setIsOpen(1);
    if (UpgradeXiLianUnlockEffect* effect = unlockEffect.get()) effect->PlayerEffect(unlockBagResponse);
    // The celebration shows the fight capacity before and after the opening.
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* popup =
                dynamic_cast<manager::targets::IKaiGuangChengGongViewer*>(sm->loadScene(screens::kKaiGuangChengGong))) {
            popup->SetValue(capacity_value_old);
            popup->SetValue2(capacity_value_new);
        }
}

void ProductionItemInfoScript::UnlockXiLianEx() {
    // The item is taken out of the field before the screen is called, so one reply is used for one
    // redraw. On a template without `parent` it is simply dropped.
    BagPtr item = std::move(unlockBagResponse);
    unlockBagResponse = nullptr;
    if (platform::Node* screen = parent.get())
        if (auto* view = screen->getComponent<UpgradeXiLianView2>()) view->AffterXiLianAffterEffect(item);
}

void ProductionItemInfoScript::PlayJinJieAnimation() {
    if (advanceEffect.empty()) return;
    platform::App* app = node().scene().app();
    platform::Node* effect = app ? app->templates().instantiate(advanceEffect, &node()) : nullptr;
    if (!effect) return;
    effect->setLocalPosition(kAdvanceEffectPlace);
    // The timer holds a reference and checks it, because the effect may already be gone when the
    // two seconds are over.
    const platform::NodeRef ref(effect);
    invoke("advance effect", kAdvanceEffectSeconds, [ref] {
        if (platform::Node* e = ref.get()) e->destroy();
    });
}

// The offer is kept for later openings of the popup, then passed to the batch screen if that is
// open. The popup is refilled last with this panel as receiver, so its buy buttons answer here.
void ProductionItemInfoScript::setWashStoneShopResponse(std::shared_ptr<messages::WashStoneShopResponse> response) {
    m_offer = std::move(response);
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    if (auto* batch = dynamic_cast<manager::targets::IBatchRefiningLink*>(sm->getSceneViewer(screens::kUpgradeXiLianAll)))
        batch->setWashStoneShopResponse(m_offer);
    refreshStonePopup(m_offer.get(), &node());
}

void ProductionItemInfoScript::setWashStoneBuyResponse(std::shared_ptr<messages::WashStoneBuyResponse> response) {
    if (!response) return;
    // The new total is taken from the reply, without waiting for the property update.
    if (goXiLian) goXiLian->SetXiLianShi(response->WashStoneNum());
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* batch = dynamic_cast<manager::targets::IBatchRefiningLink*>(sm->getSceneViewer(screens::kUpgradeXiLianAll)))
            batch->setWashStoneNum(response->WashStoneNum());
}

// ---- the refining screen ----

void UpgradeXiLianView2::_OnStart() { bagOrAsk(); }

void UpgradeXiLianView2::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    // Set before the package is looked up, because `UpdateItem` uses it to decide whether a
    // package arriving later belongs to the side being shown.
    m_currentGeneral = general;
    if (equipUpdate) equipUpdate->Refresh(nullptr);
    m_currentBag = nullptr;
    if (auto worn = wornPackageOrAsk(general->General_id())) UpdatePackage(worn.get());
}

void UpgradeXiLianView2::OnActivatePackage() {
    // No current general stands for the bag side; `UpdateItem` passes this null on to
    // `isSidePackage`.
    m_currentGeneral = nullptr;
    m_currentBag = nullptr;
    if (equipUpdate) equipUpdate->Refresh(nullptr);
    // Refining waits for a bag the cache does not hold at all.
    if (auto bag = bagOrAsk(WhenBagUncached::Wait)) UpdatePackage(bag.get());
}

BagEquipment bagEquipment(const PackageItem& bag, std::int32_t itemId) {
    BagEquipment out;
    for (const auto& goods : bag.Bags()) {
        if (!goods || !goods->Response || goods->Response->Type() != 1) continue;
        out.pieces.push_back(goods->Response);
        const auto* detail = goods->Response->ItemDetail().get();
        // Later matches overwrite earlier ones: with the wanted item at positions 1 and 4, the
        // piece at 4 is returned. An entry without details is still listed but cannot be the
        // wanted one.
        if (itemId != 0 && detail && detail->ItemId() == itemId)
            out.wanted = goods->Response;
    }
    return out;
}

void UpgradeXiLianView2::UpdatePackage(const PackageItem* pi) {
    if (!pi) {
        std::vector<BagPtr> none;
        if (equipUpdate) equipUpdate->Refresh(&none);
        return;
    }
    // Only listed equipment is ever chosen: the kind the player came for, or the list's own
    // first row.
    auto [equips, chosen] = bagEquipment(*pi, GameCache::upgradeItemId);
    // A wanted piece becomes current before the list is refreshed. With no equipment at all the
    // panel is emptied, so the piece from the other side does not stay on display; otherwise the
    // choice is left to the list.
    if (chosen) m_currentBag = chosen;
    else if (equips.empty()) OnSelectItem(nullptr);
    if (equipUpdate) equipUpdate->Refresh(&equips);
}

void UpgradeXiLianView2::OnSelectItem(BagPtr bag) {
    m_currentBag = bag;
    ProductionItemInfoScript* panel = itemInfoPanel.get();
    if (bag && panel) {
        if (panel->goXiLian) panel->goXiLian->SetIconState(true);
        panel->setItemDetailXiLianResponse(bag->ItemDetail());
    } else if (panel && panel->goXiLian) {
        panel->goXiLian->SetLabelTextSingleNull();
        panel->goXiLian->SetIconState(false);
    }
    UpdateCostTip();
}

// This label belongs to the screen and takes no account of locks, so without free refinings it
// reads one stone; the panel's `costLine` gives the price including locks.
void UpgradeXiLianView2::UpdateCostTip() {
    if (!labelCostTip) return;
    const std::int64_t free = refiningViewsProperty(cache::Property::wash_free_num);
    labelCostTip->setText(free >= 1 ? manager::compositeFormat(constText(ProductionItemInfoScript::kFreeText), {std::to_string(free)})
                                    : manager::compositeFormat(constText(ProductionItemInfoScript::kStonesText), {"1"}));
}

void UpgradeXiLianView2::OnXiLianItem(std::shared_ptr<messages::BagResponse> item) {
    m_currentBag = item;
    if (item && itemInfoPanel) itemInfoPanel->setItemDetailXiLianResponse(item->ItemDetail());
    // Redraws the changed piece's row alone, which leaves the rest of the list as it is.
    if (equipUpdate) equipUpdate->RefreshSingle(m_currentBag);
}

void UpgradeXiLianView2::AffterXiLianAffterEffect(const BagPtr& item) {
    // The panel is unlocked and its boxes reset first; the redraw then sets the lock again from
    // the item received, so the server's state has the last word.
    if (itemInfoPanel) itemInfoPanel->AffterXiLianAffterEffect();
    OnXiLianItem(item);
}

void UpgradeXiLianView2::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item || type != cache::UpdateType::Update) return;
    const auto kind = item->GetUpdateItemType();
    if (kind == cache::UpdateItemType::Package) {
        const auto& pi = static_cast<const PackageItem&>(*item);
        // A package of the other side is skipped, since it would replace the list the player is
        // looking at. The casts here rely on the kind tested just before them.
        if (isSidePackage(pi, m_currentGeneral.get())) UpdatePackage(&pi);
    } else if (kind == cache::UpdateItemType::Goods) {
        if (equipUpdate) equipUpdate->RefreshSingle(static_cast<const GoodsItem&>(*item).Response);
    }
}

}  // namespace com::varn::items
