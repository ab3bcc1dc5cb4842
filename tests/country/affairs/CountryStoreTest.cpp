// The country store tab: the offers asked for when the tab opens, each drawn with its price,
// the old price struck through on a sale, its tags and sold-out state, the rows refilled when
// the list changes, a buy through the quantity panel, and the donation buttons highlighted
// when the player's contribution is short.

#include "AffairsFixture.h"

#include "commerce/ShopNumBuyPanelScript.h"
#include "country/affairs/CountryAffairs.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "protocol/account/Store.h"
#include "protocol/country/Clan.h"
#include "protocol/items/Bag.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::country::CountryAffairsViewer;
using com::varn::country::CountryStore;

// Starts from a plain offer with no sale, no limit and not sold out, so a test sets just the flags
// it is about. The sale price is left unset here and is separate from the sale flag. The icon and
// description are derived from the id and name: offer 1 gets icon 3001.
std::shared_ptr<msg::StoreResponse> offer(int id, const std::string& name, int price) {
    auto o = std::make_shared<msg::StoreResponse>();
    o->setInstanceID(id);
    o->setConsume_type(3);
    o->setConsume(price);
    auto d = std::make_shared<msg::ItemDetailResponse>();
    d->setGoodsName(name);
    d->setIconID(3000 + id);
    d->setDescription(name + "的说明");
    o->setItemDetail(d);
    o->setSale(false);
    o->setLimit(false);
    o->setDown(false);
    return o;
}

// Type 9 matches the type the tab puts in its own list request. The vector is taken by value and
// moved into the shared list, while the offers themselves stay shared with the test.
std::shared_ptr<msg::StoreListResponse> offers(std::vector<std::shared_ptr<msg::StoreResponse>> list) {
    auto l = std::make_shared<msg::StoreListResponse>();
    l->setList_type(9);
    l->setListStore(std::make_shared<std::vector<std::shared_ptr<msg::StoreResponse>>>(std::move(list)));
    return l;
}

class CountryStoreTest : public AffairsTest {
protected:
    // The player is set up before the scene loads, and the clan record for the same country, 2,
    // arrives before the tab is tapped, so the store opens with both in place. The result is null
    // when the scene did not load, which is why each caller asserts on it first.
    CountryStore* openStore() {
        player(11, 2);
        auto* affairs = sm->loadScene<CountryAffairsViewer>(screens::kCountryAffairs);
        app->stepFrames(2);
        auto record = std::make_shared<msg::ClanResponse>();
        record->setClan_id(2);
        receive(201, record);
        tap("CountryAffairs/Tabs/Tab1");
        return affairs ? affairs->Store() : nullptr;
    }
    // Joins the sprite names of the visible tags in order, each followed by a space. Hidden tags
    // are skipped because a sprite name alone does not show that the tag is drawn.
    static std::string tags(const com::varn::country::CountryStoreItem& row) {
        std::string out;
        for (const auto& tag : row.spriteTags)
            if (tag->node().activeSelf()) out += tag->spriteName + " ";
        return out;
    }
};

TEST_F(CountryStoreTest, TheOffersShowTheirPricesTagsAndSoldOutState) {
    auto* store = openStore();
    ASSERT_NE(store, nullptr);
    bool asked = false;
    // Searches for the request among everything sent, so other requests made while the screen
    // opens do not matter.
    for (const auto& r : sent())
        asked = asked || (r.id == 59 && r.fields == nlohmann::json{{"type", 9}, {"instanceID", 0}, {"num", 0}});
    EXPECT_TRUE(asked) << "the tab asks for the country store";

    // Between them the three offers separate the two tags: sale and limit together give "10673
    // 10674 ", and limit alone gives "10674 ", so 10673 stands for the sale and 10674 for the
    // limit.
    auto sale = offer(1, "虎符", 500);
    sale->setSale_consume(300);
    sale->setSale(true);
    sale->setLimit(true);
    // The sale flag is set as well, so the empty tag string checked below shows that sold out
    // overrides a tag that would otherwise appear.
    auto sold = offer(2, "兵书", 800);
    sold->setDown(true);
    sold->setSale(true);
    auto dear = offer(3, "赤兔", 150000);
    dear->setLimit(true);
    receive(113, offers({sale, sold, dear}));
    const auto& rows = store->Items();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->labelNowMoney->text, "300");
    EXPECT_EQ(rows[0]->labelOldMoney->text, "500");
    EXPECT_TRUE(rows[0]->labelOldMoney->node().activeSelf());
    EXPECT_FALSE(rows[0]->labelOldMoneyLine->text.empty());
    EXPECT_EQ(rows[0]->spriteNowMoneyType->spriteName, "20854");
    EXPECT_EQ(tags(*rows[0]), "10673 10674 ");
    EXPECT_TRUE(rows[1]->labelDown->node().activeSelf());
    EXPECT_EQ(tags(*rows[1]), "") << "a sold-out offer shows no tags";
    EXPECT_FALSE(rows[1]->buttonBuy->enabled());
    EXPECT_FALSE(rows[2]->labelOldMoney->node().activeSelf());
    // Large prices are shortened in units of ten thousand: 150000 / 10000 = 15, followed by 万.
    EXPECT_EQ(rows[2]->labelNowMoney->text, "15万");
    EXPECT_EQ(tags(*rows[2]), "10674 ");

    // A list of five refills the three rows and adds two; one of two removes the rest.
    receive(113, offers({offer(4, "a", 1), offer(5, "b", 2), offer(6, "c", 3), offer(7, "d", 4), offer(8, "e", 5)}));
    ASSERT_EQ(store->Items().size(), 5u);
    EXPECT_EQ(store->Items()[0]->labelName->text, "a");
    EXPECT_EQ(store->Items()[4]->labelName->text, "e");
    receive(113, offers({offer(9, "f", 6), offer(10, "g", 7)}));
    ASSERT_EQ(store->Items().size(), 2u);
    EXPECT_EQ(store->Items()[1]->labelName->text, "g");

    // A changed offer redraws its row.
    auto changed = offer(10, "g", 70);
    changed->setDown(true);
    // Message 112 carries a single offer and no list. Instance id 10 belongs to the second row, so
    // that row must change from 7 to 70 and become sold out.
    receive(112, changed);
    EXPECT_EQ(store->Items()[1]->labelNowMoney->text, "70");
    EXPECT_TRUE(store->Items()[1]->labelDown->node().activeSelf());
}

TEST_F(CountryStoreTest, ABuyGoesThroughTheQuantityPanelAndAShortContributionHighlightsTheDonations) {
    // The contribution of 200 lies between the two unit prices used below, 300 and 100, so one
    // purchase falls short and the other does not.
    PlayerManager::instance().SetProperty(Property::contribute, std::int32_t{200});
    auto* store = openStore();
    ASSERT_NE(store, nullptr);
    auto sale = offer(1, "虎符", 500);
    // Only the sale price is set and the sale flag stays false; the panel still counts from 300.
    sale->setSale_consume(300);
    receive(113, offers({sale, offer(2, "令旗", 100)}));
    app->advance(0.5);  // the rows slide in
    // Reading the sent requests also empties them, so the later exact comparison sees the purchase
    // alone.
    sent();

    tap("CountryAffairs/CountryStore/Items/Grid/Item0/BtnBuy");
    auto* panel = shown<com::varn::commerce::ShopNumBuyPanelScript>(screens::kShopNumBuyPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mShopName->text, "虎符");
    // The panel's three prices are for 1, 10 and 99 pieces at 300 each: 300, 3000 and 29700.
    EXPECT_EQ(panel->mShopPrice1->text, "300");
    EXPECT_EQ(panel->mShopPrice2->text, "3000");
    EXPECT_EQ(panel->mShopPrice3->text, "29700");
    // The highlight list may be null, so it is asserted before its size is read.
    ASSERT_TRUE(sm->hightLights());
    EXPECT_EQ(sm->hightLights()->size(), 2u) << "both donation buttons";

    ASSERT_EQ(app->tap("UI Root/ShopNumBuyPanel/Row2/Buy"), "");
    app->advance(1.0);
    // The second row buys ten, hence num 10. Type 2 is the purchase, where type 9 asked for the
    // list, and the instance id is the offer's own.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{59, {{"type", 2}, {"instanceID", 1}, {"num", 10}}}}));

    // Enough contribution: the panel opens without a highlight.
    app->advance(3.0);
    // One piece costs 100, within the contribution of 200, although ten would cost 1000. The
    // highlight therefore depends on the unit price and not on the larger quantities.
    tap("CountryAffairs/CountryStore/Items/Grid/Item1/BtnBuy");
    EXPECT_NE(shown<com::varn::commerce::ShopNumBuyPanelScript>(screens::kShopNumBuyPanel), nullptr);
    // No highlight may mean either a null list or an empty one, and both are accepted.
    EXPECT_TRUE(!sm->hightLights() || sm->hightLights()->empty());
}

}  // namespace
}  // namespace tk::test
