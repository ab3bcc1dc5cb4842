/*
 * Runs the store: a column of tabs, a grid of offers for the chosen tab, and a popup with one
 * offer's details. _OnStart() builds the tabs from a local table and checks one; a checked tab
 * goes through SelectionMenu(), which requests its list, and setResponse() fits the grid rows to
 * the offers that come back. A single changed offer arrives through setUpdateSingle() and redraws
 * just its row. Purchases from rows, the quantity panel and the popup all leave through sendBuy().
 */
#include "commerce/ShopView.h"

#include <array>

#include "commerce/ShopNumBuyPanelScript.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/TableLookup.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/account/StoreRules.h"

namespace com::varn::commerce {

using com::varn::data::cache::GameCache;
using manager::Param;
using manager::SceneManager;
using manager::Utils;
namespace storeRules = protocol::rules::account;

namespace {

constexpr int kPriceAbbreviation = 999999;

std::string priceText(std::int64_t price) { return Utils::GetValString(price, kPriceAbbreviation); }

void showWidget(platform::Component* widget, bool show) {
    if (widget) Utils::SetActive(&widget->node(), show);
}

// The tab request and the buy request share one call and differ in the first argument: a tab type
// there asks for a list, kBuyRequest buys.
void sendBuy(std::int32_t instanceID, std::uint8_t num) {
    com::varn::io::RequestFactory::SendStoreRequest(ShopView::kBuyRequest, instanceID, num);
}

// What a consume type's currency is called, written on its sprite while it has no art; empty for
// a type without a currency.
std::string shopMoneyName(std::uint8_t consumeType) {
    static constexpr std::array<const char*, 4> kNames{"铜钱", "元宝", "碎片", "贡献值"};
    // The consume type is the index: 1 gives 元宝, while 4 is past the end and gives an empty name.
    return consumeType < kNames.size() ? kNames[consumeType] : "";
}

}  // namespace

std::string shopMoneyIcon(std::uint8_t consumeType) {
    // A consume type the icon list does not cover draws no currency icon.
    return consumeType < manager::ConstData::ShopMoneyIconNames.size() ? manager::ConstData::ShopMoneyIconNames[consumeType] : "";
}

// ---- tabs

void ShopMenuItemS::setConfig(std::shared_ptr<com::oru::data::ShopMenuItem> config) {
    m_config = std::move(config);
    // A null config is still stored, and SelectionMenu() later ignores such a tab.
    if (!m_config) return;
    if (labelName) labelName->setText(m_config->ShopMenuName().value_or(std::string{}));
    // Icon 0 means none is configured and leaves the template's sprite in place.
    if (spriteIcon && m_config->Icon() != 0) spriteIcon->setSpriteName(std::to_string(m_config->Icon()));
}

void ShopMenuItemS::OnActivate(bool isChecked) {
    // Calls for a tab being unchecked stop here, so only the newly checked one asks for a list.
    if (isChecked && ParentView) ParentView->SelectionMenu(this);
}

// ---- offer rows

void ShopItem::setResponse(std::shared_ptr<msg::StoreResponse> offer) {
    m_response = std::move(offer);
    draw();
}

// Rows are reused for other offers, so every optional part is shown or hidden explicitly on each
// draw; otherwise a sale price or badge of the previous offer would remain.
void ShopItem::draw() {
    if (!m_response) return;
    const msg::StoreResponse& offer = *m_response;
    const auto& detail = offer.ItemDetail();
    if (labelName) labelName->setText(detail ? detail->GoodsName().value_or(std::string{}) : std::string{});
    if (spriteIcon) spriteIcon->setSpriteName(detail ? std::to_string(detail->IconID()) : std::string{});
    if (labelMoney) labelMoney->setText(priceText(storeRules::offerPrice(offer)));
    const std::string money = shopMoneyIcon(offer.Consume_type());
    const std::string moneyName = shopMoneyName(offer.Consume_type());
    if (spriteMoneyType) {
        spriteMoneyType->setSpriteName(money);
        spriteMoneyType->setCaption(moneyName);
    }

    const bool onSale = storeRules::offerShowsStruckPrice(offer);
    if (onSale) {
        if (labelOldMoney) labelOldMoney->setText(priceText(offer.Consume()));
        if (labelOldMoneyLine) {
            // A strike-through: dashes until the line is at least as wide as the old price.
            labelOldMoneyLine->setText("");
            // Without an old price label the width is 0 and no dash is added.
            const float width = labelOldMoney ? labelOldMoney->printedSizeUnits().x : 0;
            // If a dash printed 8 units wide, a price 50 units wide would take 7 dashes, since 6
            // reach only 48. The cap of 256 ends the loop when the printed width does not grow, as
            // with a font that draws nothing.
            for (int i = 0; i < 256 && labelOldMoneyLine->printedSizeUnits().x < width; ++i)
                labelOldMoneyLine->setText(labelOldMoneyLine->text + "-");
        }
        if (spriteOldMoneyType) {
            spriteOldMoneyType->setSpriteName(money);
            spriteOldMoneyType->setCaption(moneyName);
        }
    }
    showWidget(labelOldMoney.get(), onSale);
    showWidget(labelOldMoneyLine.get(), onSale);
    showWidget(labelOldMoneyTag.get(), onSale);
    showWidget(spriteOldMoneyType.get(), onSale);

    const storeRules::OfferMarkers markers = storeRules::offerMarkers(offer);
    for (auto& tag : spriteTags) showWidget(tag.get(), false);
    showWidget(labelDown.get(), markers.takenOff);
    if (buttonBuy) {
        buttonBuy->setEnable(!markers.takenOff);
        buttonBuy->setState(!markers.takenOff);
    }
    std::size_t next = 0;
    // Fills the tag sprites from the front, so the badges leave no gap: an offer that is only
    // limited gets that badge in the first slot, and one that is also on sale gets it in the
    // second. Badges beyond the available slots are dropped.
    auto badge = [&](const char* sprite) {
        if (next >= spriteTags.size()) return;
        if (auto* tag = spriteTags[next++].get()) {
            tag->setSpriteName(sprite);
            showWidget(tag, true);
        }
    };
    if (markers.sale) badge(manager::ConstData::ShopOtherIconName[0]);
    if (markers.limited) badge(manager::ConstData::ShopOtherIconName[1]);
}

void ShopItem::OnBuy() {
    if (!m_response || m_response->Down()) return;
    const auto& detail = m_response->ItemDetail();
    // Goods of type 1 are bought one at a time, without asking for a quantity.
    if (detail && detail->Type() == 1) {
        sendBuy(m_response->InstanceID(), 1);
        return;
    }
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    auto* panel = sm->loadScene<ShopNumBuyPanelScript>(screens::kShopNumBuyPanel);
    if (!panel) return;
    // Copied into the callback in place of this row, because a new list may destroy the row while
    // the panel is still open.
    const std::int32_t instanceID = m_response->InstanceID();
    auto cell = std::make_shared<ShopItemCell>(
        detail ? detail->GoodsName().value_or(std::string{}) : std::string{},
        detail ? std::to_string(detail->IconID()) : std::string{}, shopMoneyIcon(m_response->Consume_type()),
        storeRules::offerPrice(*m_response), detail ? detail->Description().value_or(std::string{}) : std::string{},
        [instanceID](std::uint8_t num) { sendBuy(instanceID, num); });
    cell->shopUseTpye = ShopUseTpye::Buy;
    panel->setmShopItem(std::move(cell));
    // Init() reads the cell, so it has to come after setmShopItem().
    panel->Init();
}

void ShopItem::NewBuy(std::uint8_t num) {
    if (m_response) sendBuy(m_response->InstanceID(), num);
}

void ShopItem::OnInfomation() {
    if (!m_response) return;
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    if (auto* popup = sm->loadScene<ShopItemInfomationView>(screens::kShopItemInfomationView))
        popup->setResponse(m_response);
}

// ---- the store

void ShopView::_OnStart() {
    SceneViewer::_OnStart();
    auto loaded = com::oru::manager::loadFromVersionStore<com::oru::data::ShopMenuItemList>("ShopMenuItemList");
    // A failed load is only logged. The screen then opens without tabs, and since nothing gets
    // checked, no list is requested here.
    if (!loaded) manager::KWLogger::LogWarning("store tabs: " + (loaded.error.empty() ? "no table" : loaded.error));
    menuData = loaded.data;

    std::uint8_t select = menuData ? menuData->Selection() : kNoMenu;
    // A tab type left in the cache overrides the table's default for one opening. It is cleared at
    // once, so the next opening follows the table again; 0 stands for no request.
    if (GameCache::cacheShopMenuType != 0) {
        select = static_cast<std::uint8_t>(GameCache::cacheShopMenuType);
        GameCache::cacheShopMenuType = 0;
    }

    platform::ui::UICheckbox* toCheck = nullptr;
    if (menuData && menuData->Items() && gridMenu) {
        auto rowTemplate = Utils::LoadResource(prefabMenuItem);
        for (const auto& config : *menuData->Items()) {
            if (!config) continue;
            auto* row = Utils::getInst<ShopMenuItemS>(rowTemplate, &gridMenu->node());
            if (!row) continue;
            row->node().setName("Tab" + std::to_string(config->ShopMenuType()));
            row->ParentView = this;
            row->setConfig(config);
            auto* box = row->node().getComponentInChildren<platform::ui::UICheckbox>(true);
            // The shared root makes the tabs one radio group, in which checking one unchecks the
            // others.
            if (box) box->radioButtonRoot = &gridMenu->node();
            smis.emplace_back(row);
            // Only remembered here and checked at the end, when all tabs exist and are in the
            // grid. If no tab has the selected type, none is checked.
            if (box && config->ShopMenuType() == select) toCheck = box;
        }
        gridMenu->reposition();
    }
    ExecuteAction(
        [this](platform::Node*) {
            // This runs after a delay, so each row is fetched through its reference again and
            // skipped if it has gone by then.
            for (auto& ref : smis) {
                ShopMenuItemS* row = ref.get();
                if (!row || !row->Config()) continue;
                if (auto* hook = manager::mainui::notifyOf(&row->node()))
                    hook->setFunctionId(kTabFunctionBase + row->Config()->ShopMenuType());
            }
        },
        kTabHookDelay, &node());
    if (toCheck) toCheck->Set(true, true);
}

void ShopView::SelectionMenu(ShopMenuItemS* sm) {
    if (!sm || !sm->Config()) return;
    const std::uint8_t type = sm->Config()->ShopMenuType();
    // Pressing the current tab again sends nothing. The type is recorded before the answer
    // arrives, so this also holds while the list is still on its way.
    if (type == currentMenuType) return;
    currentMenuType = type;
    com::varn::io::RequestFactory::SendStoreRequest(type, 0, 0);
}

// Fits the existing rows to the new list instead of rebuilding the grid. With 8 rows and 5 offers,
// 5 rows are redrawn and 3 destroyed; with 8 rows and 10 offers, 8 are redrawn and 2 created.
void ShopView::setResponse(std::shared_ptr<msg::StoreListResponse> list) {
    response = list;
    std::vector<std::shared_ptr<msg::StoreResponse>> offers;
    if (list && list->ListStore())
        for (const auto& offer : *list->ListStore())
            if (offer) offers.push_back(offer);
    if (!gridItem) return;

    // Taken before rows are added, since afterwards the first fill could not be told from a later
    // one.
    const bool fresh = m_items.empty();
    auto rowTemplate = Utils::LoadResource(prefabShopItem);
    const std::size_t kept = std::min(m_items.size(), offers.size());
    for (std::size_t i = 0; i < kept; ++i)
        if (ShopItem* row = m_items[i].get()) row->setResponse(offers[i]);
    for (std::size_t i = kept; i < offers.size(); ++i) {
        auto* row = Utils::getInst<ShopItem>(rowTemplate, &gridItem->node());
        if (!row) continue;
        row->node().setName("Item" + std::to_string(i));
        row->setResponse(offers[i]);
        m_items.emplace_back(row);
    }
    // Surplus rows are removed from the back, which leaves the indices of the kept ones unchanged,
    // and before reposition(), so that the grid is laid out without them.
    while (m_items.size() > offers.size()) {
        if (ShopItem* row = m_items.back().get()) {
            row->node().setActive(false);
            row->node().destroyNow();
        }
        m_items.pop_back();
    }
    gridItem->reposition();
    // A later list starts from the top position instead of wherever the previous one was scrolled
    // to. Position and clip centre are reset together, since the visible window depends on both.
    if (!fresh && panelItem) {
        panelItem->node().setLocalPosition({0, 0, 0});
        panelItem->clipCenter.x = 19.23f;
        panelItem->clipCenter.y = 34.1f;
    }
    std::vector<platform::Node*> rows;
    for (auto& ref : m_items)
        if (ShopItem* row = ref.get()) rows.push_back(&row->node());
    Utils::TweenInScreen(rows, true, kSlideFromX, kSlideSeconds, kSlideDelayStep);
}

// Finds the row by instance ID and stops at the first match. An offer that is not in the grid is
// ignored, and the list kept in response is not updated.
void ShopView::setUpdateSingle(std::shared_ptr<msg::StoreResponse> offer) {
    if (!offer) return;
    for (auto& ref : m_items) {
        ShopItem* row = ref.get();
        if (row && row->Response() && row->Response()->InstanceID() == offer->InstanceID()) {
            row->setResponse(offer);
            return;
        }
    }
}

void ShopView::OnCharge() {
    if (SceneManager* sm = SceneManager::Instance()) sm->Recharge();
}

// ---- the detail popup

void ShopItemInfomationView::_OnStart() {
    SceneViewer::_OnStart();
    if (SceneManager* sm = SceneManager::Instance(); sm && sm->SecondUpdater()) {
        // The handle is kept so that _OnDestroy() unregisters from the same ticker. Without a
        // ticker the popup still works, but its time does not count down.
        m_ticker = sm->SecondUpdater();
        m_ticker->Regist(this);
    }
}

void ShopItemInfomationView::_OnDestroy() {
    // Through the handle: the ticker may already be gone when the whole scene goes.
    if (auto* ticker = m_ticker.get()) ticker->Unregist(this);
    m_ticker = nullptr;
    SceneViewer::_OnDestroy();
}

void ShopItemInfomationView::setResponse(std::shared_ptr<msg::StoreResponse> offer) {
    m_response = std::move(offer);
    if (!m_response) return;
    const auto& detail = m_response->ItemDetail();
    if (labelName) labelName->setText(detail ? detail->GoodsName().value_or(std::string{}) : std::string{});
    if (spriteIcon) spriteIcon->setSpriteName(detail ? std::to_string(detail->IconID()) : std::string{});
    if (labelDesc) labelDesc->setText(detail ? detail->Description().value_or(std::string{}) : std::string{});
    // The countdown runs on this copy, so the offer shared with the store row keeps its own value.
    limitTime = m_response->Limit_time();
    drawLimit();
}

// Joins up to two parts: the count if it is above 0, and the remaining time if the offer is
// limited and the answer actually carried the time field. With neither, the text is empty and
// drawLimit() hides the label.
std::string ShopItemInfomationView::limitText() const {
    if (!m_response) return {};
    auto& texts = com::oru::data::ConstDict::Instance();
    std::string text;
    if (m_response->Nums() > 0) text += Utils::replace(texts.Get(kCountText), "{0}", std::to_string(m_response->Nums()));
    if (m_response->Limit() && m_response->__isset.limit_time)
        text += Utils::replace(texts.Get(kTimeText), "{0}", Utils::GetDurationTimeString4(limitTime));
    return text;
}

void ShopItemInfomationView::drawLimit() {
    if (!labelLimit) return;
    const std::string text = limitText();
    labelLimit->setText(text);
    Utils::SetActive(&labelLimit->node(), !text.empty());
}

void ShopItemInfomationView::OnUpdate() {
    // Stops at 0 and never goes negative: from 3, three calls draw 2, 1 and 0, and later calls
    // leave the label alone.
    if (limitTime <= 0) return;
    --limitTime;
    drawLimit();
}

void ShopItemInfomationView::OnBuy() {
    // Buys a single piece directly, whatever the goods type, without the quantity panel that a row
    // may open.
    if (m_response) sendBuy(m_response->InstanceID(), 1);
}

}  // namespace com::varn::commerce
