// The silver-ingot shop on the exclusive equipment screen's third tab, over the real scene
// manager: the offers a list draws, the one-offer answers that update a row, the exchanged
// offer, and the refresh and exchange requests.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "commerce/SilverIngotShop.h"
#include "data/cache/PlayerManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "items/ExclusiveFixture.h"
#include "protocol/account/Store.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

using com::varn::commerce::SilverIngotShop;
namespace msg = com::varn::messages;

// Builds store messages by hand, hands them to the screen and compares the rows it draws, one
// string per row. offer() derives its fields mostly from the id, so an expected row can be worked
// out from the arguments, and offers() wraps offers as one answer. The IngotShopTest fixture ends
// its setup with the third tab pressed and the request log drained, so a test goes on with reply()
// and then reads rows() or sent(). rows() uses shop() unchecked, so the shop's node must exist by
// then. The golden fixture leaves opening to its test, which first calls drawWithFonts().
std::shared_ptr<msg::PrivateStoreResponse> offer(int id, int priceType, int transaction = 0) {
    auto o = std::make_shared<msg::PrivateStoreResponse>();
    o->setId(id);
    o->setName("宝物" + std::to_string(id));
    o->setIcon(4000 + id);
    o->setNum(id * 10);
    o->setExchangetype(static_cast<std::uint8_t>(priceType));
    o->setExchangeprice(id * 100);
    // Only id 1 gets a discount and only id 2 a zero godsicon. So offer 1 draws the discount mark,
    // offer 2 the frag mark, and offers 3 and 4 draw neither.
    o->setExchangediscount(id == 1 ? 8 : 0);
    o->setTransaction(transaction);
    o->setGodsicon(id == 2 ? 0 : 1);
    o->setItem_desc("说明" + std::to_string(id));
    return o;
}

std::shared_ptr<msg::PrivateListStoreResponse> offers(std::vector<std::shared_ptr<msg::PrivateStoreResponse>> list) {
    auto l = std::make_shared<msg::PrivateListStoreResponse>();
    // The vector is made even for no offers, so offers({}) sends an empty list and not a null one.
    l->setPrivateStorelist(std::make_shared<std::vector<std::shared_ptr<msg::PrivateStoreResponse>>>(std::move(list)));
    return l;
}

class IngotShopTest : public ExclusiveTest {
protected:
    const std::string kShop = "UI Root/ExclusiveEquipmentView/Anchor/SilverIngotShop/";

    void SetUp() override {
        ExclusiveTest::SetUp();
        com::varn::commerce::registerCommerceClasses(app->classes());
        addGeneral(7, 1);
        open();
        press("UI Root/ExclusiveEquipmentView/Tabs/Tab2");
        // Drops the requests made while opening, so that a test's own sent() holds only what it
        // caused.
        sent();
    }
    void reply(std::shared_ptr<msg::PrivateListStoreResponse> list) {
        screen().setPStoreResponse(std::move(list));
        app->advance(1.0);  // the rows slide in
    }
    SilverIngotShop* shop() {
        // kShop ends in a slash for building child paths; the lookup of the shop's own node needs
        // it cut off.
        platform::Node* n = app->node("Manager/" + kShop.substr(0, kShop.size() - 1));
        return n ? n->getComponent<SilverIngotShop>() : nullptr;
    }
    // Each row as "name|num|price|price type|frag|discount|button label, on or off".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const auto& ref : shop()->itemList) {
            const auto* r = ref.get();
            // Empty references are left out, so rows().size() counts live rows only.
            if (!r) continue;
            const auto& button = r->mBtnBuy->node();
            out.push_back(r->MLblName->text + "|" + r->mLblNum->text + "|" + r->mLblPrice->text + "|" + r->mLblPriceType->text +
                          "|" + (r->mTexFrag->activeSelf() ? "frag" : "-") + "|" + (r->mObjDiscount->activeSelf() ? "discount" : "-") +
                          "|" + button.getComponentInChildren<platform::ui::Label>(true)->text + (r->mBtnBuy->enabled() ? " on" : " off"));
        }
        return out;
    }
};

TEST_F(IngotShopTest, AListDrawsItsOffersAndOneOfferUpdatesItsRow) {
    // Price type 2 reads 龙币, while 1 and 0 both read 元宝. Transaction 1 on offer 3 turns its button
    // to 已兑换 and disables it.
    reply(offers({offer(1, 2), offer(2, 1), offer(3, 0, 1)}));
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"宝物1|10|100|龙币|-|discount|兑换 on", "宝物2|20|200|元宝|frag|-|兑换 on",
                                                "宝物3|30|300|元宝|-|-|已兑换 off"}));

    // The exchange answer: that offer's row only, in place.
    reply(offers({offer(2, 1, 1)}));
    EXPECT_EQ(rows()[1], "宝物2|20|200|元宝|frag|-|已兑换 off");
    // Still three rows: a list of one offer is taken as news about a shown row, not as a new list
    // that replaces the others.
    EXPECT_EQ(rows().size(), 3u);
    // One offer that is not shown changes nothing; an empty list neither.
    reply(offers({offer(9, 1)}));
    reply(offers({}));
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0], "宝物1|10|100|龙币|-|discount|兑换 on");
}

TEST_F(IngotShopTest, ThePlayersIngotsAreShownAndFollowTheirChanges) {
    using com::varn::data::cache::PlayerManager;
    using com::varn::data::cache::Property;
    // Set before the shop is filled, so the first check covers the starting value and the later
    // one the change.
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{880});
    reply(offers({offer(1, 2), offer(2, 1)}));
    ASSERT_NE(shop(), nullptr);
    ASSERT_NE(shop()->mLblGold.get(), nullptr);
    EXPECT_EQ(shop()->mLblGold->text, "880");
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{580});  // an exchange's price paid
    // Read without a new list or a frame in between, so the label has to follow the property
    // change at once.
    EXPECT_EQ(shop()->mLblGold->text, "580");
}

TEST_F(IngotShopTest, AShopOfOneOfferIsDrawnWhenNothingIsShownYet) {
    // The same kind of one-offer message as an exchange answer, but with no rows to match it is
    // drawn as a full list.
    reply(offers({offer(4, 2)}));
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(rows(), std::vector<std::string>{"宝物4|40|400|龙币|-|-|兑换 on"});
}

TEST_F(IngotShopTest, RefreshAndExchangeAreAskedAndAnExchangedOfferSendsNothing) {
    reply(offers({offer(1, 2), offer(3, 0, 1)}));
    press(kShop + "BtnRefresh");
    press(kShop + "Offers/Grid/Offer0/BtnBuy");
    // The handler is called directly because the button of an exchanged offer is off. This checks
    // that the handler itself sends nothing, and the two requests below come from the presses
    // alone.
    shop()->itemList[1]->OnClickToBuy();
    // The pressed row is Offer0 but pos is 1, so it is not the zero-based row index that goes out.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{99, {{"type", 1}, {"pos", 0}}}, {99, {{"type", 2}, {"pos", 1}}}}));

    // The tab of the equipment hides the shop; a list then is not for it.
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab0");
    EXPECT_FALSE(shop()->node().activeSelf());
    reply(offers({offer(5, 1), offer(6, 1)}));
    // Both the old and the ignored list have two offers, so the count alone cannot tell them
    // apart; the name below does.
    EXPECT_EQ(rows().size(), 2u);
    // Seven bytes, not characters: in UTF-8 宝 and 物 take three each and the digit one.
    EXPECT_EQ(rows()[0].substr(0, 7), "宝物1");
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

class IngotShopGoldenTest : public ExclusiveTest {
protected:
    void SetUp() override {
        ExclusiveTest::SetUp();
        com::varn::commerce::registerCommerceClasses(app->classes());
    }
};

TEST_F(IngotShopGoldenTest, TheShopWithFourOffersOneExchanged) {
    ASSERT_EQ(drawWithFonts(), "");
    addGeneral(7, 1);
    open();
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab2");
    // Together the four offers put a discount, a frag mark, an exchanged button and a plain row
    // into one picture.
    screen().setPStoreResponse(offers({offer(1, 2), offer(2, 1), offer(3, 0, 1), offer(4, 2)}));
    // Lets the rows finish sliding in, or the picture would catch them on the way.
    app->advance(1.0);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "ingot_shop.png"), "");
}

}  // namespace
}  // namespace tk::test
