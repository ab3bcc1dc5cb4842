/*
 * Draws the country store's offers and passes purchases on. The panel asks for the list when it
 * starts; the answer refills existing rows first and creates rows just for the surplus, while a
 * single-offer update redraws the matching row in place. Each row draws itself from the record it
 * holds. Buying opens the quantity panel, whose callback leads back to the row and sends the
 * request. Nothing is deducted or marked here, so a row changes when a new record arrives.
 */
#include "country/affairs/CountryStore.h"
#include "country/affairs/AffairsRows.h"

#include "country/affairs/CountryAffairs.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/StoreRules.h"

namespace com::varn::country {

using data::cache::PlayerManager;
using data::cache::Property;
using manager::SceneManager;
using manager::Utils;

namespace {


void countryStoreShow(platform::Component* widget, bool state) {
    // An unbound template field is skipped, so a row may leave out any of these widgets.
    if (widget) Utils::SetActive(&widget->node(), state);
}

// The currency icon of a consume type; none for a type without one.
const char* moneyIcon(std::uint8_t consumeType) {
    // The range check keeps the lookup inside the table: type 3 gives "20854", type 4 gives null,
    // and callers must test for null.
    return consumeType < CountryStoreItem::MTS.size() ? CountryStoreItem::MTS[consumeType] : nullptr;
}

std::string priceText(std::int64_t price) { return Utils::GetValString(price, CountryStoreItem::kShortenFrom); }

}  // namespace

// ---- row ---------------------------------------------------------------------------------

void CountryStoreItem::setResponse(std::shared_ptr<msg::StoreResponse> value) {
    // A null record is stored too: Init then returns early and leaves the old drawing, while Price
    // gives 0 and the button handlers do nothing.
    response = std::move(value);
    Init();
}

std::int32_t CountryStoreItem::Price() const {
    return response ? protocol::rules::account::offerPrice(*response) : 0;
}

void CountryStoreItem::Init() {
    if (!response) return;
    const auto& detail = response->ItemDetail();
    // Without item detail the name and icon are cleared, so a reused row doesn't keep those of its
    // former offer.
    if (labelName) labelName->setText(detail ? detail->GoodsName().value_or("") : std::string{});
    if (spriteIcon) spriteIcon->setSpriteName(detail ? std::to_string(detail->IconID()) : std::string{});
    if (labelNowMoney) labelNowMoney->setText(priceText(Price()));
    const char* money = moneyIcon(response->Consume_type());
    if (money && spriteNowMoneyType) spriteNowMoneyType->setSpriteName(money);

    const bool onSale = protocol::rules::account::offerShowsStruckPrice(*response);
    if (onSale) {
        if (labelOldMoney) labelOldMoney->setText(priceText(response->Consume()));
        if (labelOldMoneyLine) {
            // A strike-through: dashes until the line is at least as wide as the old price.
            labelOldMoneyLine->setText("");
            // Measured from the text set just above, so the old price must be written first.
            // Without that label the width is 0 and no dash is added.
            const float width = labelOldMoney ? labelOldMoney->printedSizeUnits().x : 0;
            // Adds one dash per pass. If a dash printed 6 units wide and the price 20, four dashes
            // (24) would end it. The cap of 256 ends the loop even when the printed width doesn't
            // grow.
            for (int i = 0; i < 256 && labelOldMoneyLine->printedSizeUnits().x < width; ++i)
                labelOldMoneyLine->setText(labelOldMoneyLine->text + "-");
        }
        if (money && spriteOldMoneyType) spriteOldMoneyType->setSpriteName(money);
    }
    // Switched both ways because rows are reused: a row that had a sale before must lose its old
    // price.
    countryStoreShow(spriteOldMoneyType.get(), onSale);
    countryStoreShow(labelOldMoneyTag.get(), onSale);
    countryStoreShow(labelOldMoney.get(), onSale);
    countryStoreShow(labelOldMoneyLine.get(), onSale);

    // Hides the tags of the former offer before any are handed out again.
    for (auto& tag : spriteTags) countryStoreShow(tag.get(), false);
    countryStoreShow(labelDown.get(), response->Down());
    if (buttonBuy) {
        buttonBuy->setEnable(!response->Down());
        buttonBuy->setState(!response->Down());
    }
    // A sold-out offer stops here, so it shows no sale or limit tag.
    if (response->Down()) return;
    std::size_t next = 0;
    // Without its art a tag names what it marks.
    auto tag = [&](const char* sprite, const char* caption) {
        // Tags fill the slots from the front: sale and limit take slots 0 and 1, limit alone takes
        // slot 0. With a single slot and both flags set, the limit tag is dropped. An unbound slot
        // is still used up.
        if (next >= spriteTags.size()) return;
        if (auto* t = spriteTags[next++].get()) {
            t->setSpriteName(sprite);
            t->setCaption(caption);
            countryStoreShow(t, true);
        }
    };
    if (response->Sale()) tag(kSaleTag, "折");
    if (response->Limit()) tag(kLimitTag, "限");
}

void CountryStoreItem::OnBuy() {
    SceneManager* sm = SceneManager::Live();
    if (!sm || !response) return;
    const auto& detail = response->ItemDetail();
    if (auto* panel = sm->loadScene<manager::targets::IShopNumBuyPanelScript>(screens::kShopNumBuyPanel)) {
        manager::targets::ShopNumBuyOffer offer;
        offer.name = detail ? detail->GoodsName().value_or("") : std::string{};
        offer.icon = detail ? std::to_string(detail->IconID()) : std::string{};
        const char* money = moneyIcon(response->Consume_type());
        offer.moneyIcon = money ? money : "";
        offer.price = Price();
        offer.description = detail ? detail->Description().value_or("") : std::string{};
        // Holds a component reference instead of a bare pointer and tests it when the answer
        // comes, since the row may be gone by then.
        offer.onBuy = [row = platform::ComponentRef<CountryStoreItem>(this)](std::uint8_t num) {
            if (row) row->NewBuy(num);
        };
        panel->showBuy(offer);
    }
    // The quantity panel opens even when the contribution is too small; the affairs screen, if
    // there is one, is then told to highlight. The test counts one piece: with a price of 80, 79
    // highlights and 80 doesn't.
    const auto contribution = data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::contribute));
    if (contribution < Price())
        if (auto* affairs = sm->getSceneViewer<CountryAffairsViewer>(screens::kCountryAffairs)) affairs->ShowHighLightBtn();
}

void CountryStoreItem::NewBuy(std::uint8_t num) {
    if (response) com::varn::io::RequestFactory::SendStoreRequest(CountryStore::kBuyType, response->InstanceID(), num);
}

void CountryStoreItem::OnInfomation() {
    SceneManager* sm = SceneManager::Live();
    if (!sm || !response) return;
    if (auto* popup = sm->loadScene<manager::targets::IShopItemInfomationView>(screens::kShopItemInfomationView))
        popup->setResponse(response);
}

// ---- panel -------------------------------------------------------------------------------

void CountryStore::start() { com::varn::io::RequestFactory::SendStoreRequest(kListType, 0, 0); }

void CountryStore::setResponse(std::shared_ptr<msg::StoreListResponse> value) {
    response = std::move(value);
    std::vector<std::shared_ptr<msg::StoreResponse>> offers;
    // Null offers are dropped, so row i matches the i-th real offer. A null answer or list counts
    // as no offers.
    if (response && response->ListStore())
        for (const auto& offer : *response->ListStore())
            if (offer) offers.push_back(offer);
    if (!grid) return;
    // Rows that already exist are refilled. With 3 rows and 5 offers, rows 0 to 2 are reused and 3
    // and 4 created; with 5 rows and 3 offers none is created.
    const std::size_t kept = std::min(itemList.size(), offers.size());
    for (std::size_t i = 0; i < kept; ++i)
        if (auto* row = itemList[i].get()) row->setResponse(offers[i]);
    // With no template the loop below doesn't run, and only the rows already there are used.
    auto tmpl = rowTemplate.empty() ? nullptr : Utils::LoadResource(rowTemplate);
    for (std::size_t i = kept; i < offers.size() && tmpl; ++i) {
        auto* row = Utils::getInst<CountryStoreItem>(tmpl, &grid->node());
        if (!row) break;
        row->node().setName("Item" + std::to_string(i));
        row->setResponse(offers[i]);
        itemList.emplace_back(row);
    }
    // Gets the number of offers, not of rows, so that rows past the end of a shorter list can be
    // told apart.
    trimAndSlideIn(itemList, offers.size(), *grid, kSlideFromX, kSlideSeconds, kSlideDelayStep);
}

void CountryStore::setUpdateSingle(std::shared_ptr<msg::StoreResponse> value) {
    if (!value) return;
    // Matches by instance id and stops at the first hit. An offer that has no row is ignored, not
    // added.
    for (auto& ref : itemList)
        if (auto* row = ref.get(); row && row->Response() && row->Response()->InstanceID() == value->InstanceID()) {
            row->setResponse(value);
            return;
        }
}

}  // namespace com::varn::country
