// The general store opened as its screen: its tabs from the built-in tab table, the offer rows
// drawn from the lists handed over as the response dispatcher hands them, the buys through the
// quantity panel, and the detail popup with its countdown.

#include "CommerceFixture.h"
#include "commerce/ShopNumBuyPanelScript.h"
#include "commerce/ShopView.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/MainHooks.h"

namespace tk::test {
namespace {

using com::varn::commerce::ShopItem;
using com::varn::commerce::ShopItemInfomationView;
using com::varn::commerce::ShopNumBuyPanelScript;
using com::varn::commerce::ShopView;
namespace tg = com::varn::manager::targets;

// A tab's feature notice that remembers its function id.
class TabNotice : public platform::Component, public com::varn::manager::mainui::IFunctionNotify {
    TK_MESSAGES(TabNotice, platform::Component) {}

public:
    // Starts at 0 so that a test can tell a notice still waiting for its id from one that has
    // received it.
    int id = 0;
    int FunctionId() const override { return id; }
    void setFunctionId(int v) override { id = v; }
    void SetState(std::uint8_t, float, bool) override {}
    void CloseHightLight() override {}
    void createHightLight() override {}
    void setHightLightType(std::uint8_t) override {}
    platform::Node& notifyNode() override { return node(); }
};

// The helpers play the dispatcher's part and reduce what is drawn to lists of strings, so one
// comparison checks content, order and count together, including surplus entries.
class GeneralStoreTest : public CommerceTest {
protected:
    ShopView* openStore() { return open<ShopView>(screens::kShopView); }
    // As the dispatcher hands a list (113) and a single offer (112) to the open store.
    void handList(std::shared_ptr<msg::StoreListResponse> list) {
        auto* target = sm->getSceneViewer<tg::IShopView>(screens::kShopView);
        // A fatal assertion returns from its function without a value, so this helper has to stay
        // void. The calling test continues after such a return.
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(list));
        app->advance(1.0);  // the rows' slide-in
    }
    // The store and the popup may each be closed, so both are looked up first. The popup takes the
    // offer only when it already shows one with the same instance id; an answer about another
    // offer leaves it as it is.
    void handSingle(std::shared_ptr<msg::StoreResponse> o) {
        if (auto* target = sm->getSceneViewer<tg::IShopView>(screens::kShopView)) target->setUpdateSingle(o);
        if (auto* popup = sm->getSceneViewer<tg::IShopItemInfomationView>(screens::kShopItemInfomationView))
            if (auto shown = popup->Response(); shown && shown->InstanceID() == o->InstanceID()) popup->setResponse(o);
        // A single step, not a second as for a list, so a countdown that was just restarted can
        // still be read at its starting value.
        app->step();
    }
    // The names of the offer rows on show, in order.
    static std::vector<std::string> rowNames(ShopView& store) {
        std::vector<std::string> out;
        // A row counts only if its whole chain of parents is active too, so rows under a hidden
        // grid are left out. Empty references are skipped.
        for (auto& ref : store.items())
            if (ShopItem* row = ref.get(); row && row->node().activeInHierarchy()) out.push_back(row->labelName->text);
        return out;
    }
    // Returns a list rather than one name, so that no checked tab and several checked tabs both
    // show up as a mismatch.
    static std::vector<std::string> checkedTabs(ShopView& store) {
        std::vector<std::string> out;
        for (auto& ref : store.smis)
            if (auto* box = ref->node().getComponent<platform::ui::UICheckbox>(); box && box->isChecked())
                out.push_back(ref->labelName->text);
        return out;
    }
    static std::vector<std::string> badges(ShopItem& row) {
        std::vector<std::string> out;
        // Hidden tags are left out without a gap: with the first tag hidden and the second shown,
        // the result has one entry.
        for (auto& tag : row.spriteTags)
            if (tag->node().activeSelf()) out.push_back(tag->spriteName);
        return out;
    }
};

TEST_F(GeneralStoreTest, OpeningShowsTheTabsAndAsksForTheSelectedShop) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->smis.size(), 3u);
    EXPECT_EQ(store->smis[0]->labelName->text, "热卖");
    EXPECT_EQ(checkedTabs(*store), std::vector<std::string>{"热卖"}) << "the table's selection, type 3";
    // Reading the requests also empties them, which is why the check after the next tap sees the 5
    // without this 3. For a tab the first number is its type and the other two are 0.
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{3, 0, 0}}));

    tap("ShopView/Menu/Tab5");
    // The check mark moves with the tap itself; no answer has been handed over at this point.
    EXPECT_EQ(checkedTabs(*store), std::vector<std::string>{"道具"});
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{5, 0, 0}}));
    tap("ShopView/Menu/Tab5");
    EXPECT_TRUE(storeRequests().empty()) << "the tab already asked for sends nothing";
    EXPECT_TRUE(rowNames(*store).empty()) << "offers change only when the answer comes";
}

TEST_F(GeneralStoreTest, TabsGiveTheirFeatureNoticesTheirFunctionIdsHalfASecondLater) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    std::vector<TabNotice*> notices;
    // The notices are added after the store has opened and still get their ids, because the tabs
    // look for them later and not while opening.
    for (auto& row : store->smis) notices.push_back(&row->node().addComponent<TabNotice>());
    EXPECT_EQ(notices[1]->id, 0);
    app->advance(0.6);
    // The last digits are the tab types 3, 5 and 6, the same numbers the tabs send in their
    // requests.
    EXPECT_EQ(notices[0]->id, 60227003);
    EXPECT_EQ(notices[1]->id, 60227005);
    EXPECT_EQ(notices[2]->id, 60227006);
}

TEST_F(GeneralStoreTest, TheStoreHintOpensOnItsTabAndAnUnknownTabChecksNone) {
    // The hint has to be set before opening, since the store picks its first tab while it opens.
    GameCache::cacheShopMenuType = 6;
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(checkedTabs(*store), std::vector<std::string>{"特惠"});
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{6, 0, 0}}));
    // The hint is used up by the opening, so a later opening does not inherit the 6.
    EXPECT_EQ(GameCache::cacheShopMenuType, 0);

    // The first store has to be gone before the second opening, or the new hint would not be tried
    // on a fresh screen.
    sm->RemoveScene(screens::kShopView);
    app->step();
    GameCache::cacheShopMenuType = 9;
    store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(checkedTabs(*store).empty());
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(GeneralStoreTest, ALaterListReusesTheRowsMakingOrDestroyingTheDifference) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    // Ids 1 to 5 with prices 10 to 50. The ids repeat from list to list and only the names differ,
    // so a changed name proves that a kept row was redrawn.
    auto five = [](const std::string& prefix) {
        std::vector<std::shared_ptr<msg::StoreResponse>> l;
        for (int i = 1; i <= 5; ++i) l.push_back(offer(i, prefix + std::to_string(i), 10 * i));
        return l;
    };
    handList(offers(3, five("甲")));
    EXPECT_EQ(rowNames(*store), (std::vector<std::string>{"甲1", "甲2", "甲3", "甲4", "甲5"}));
    // Kept to compare addresses after the next list; the same address means the same row node.
    platform::Node* first = &store->items()[0]->node();

    auto three = five("乙");
    three.resize(3);
    handList(offers(3, three));
    EXPECT_EQ(rowNames(*store), (std::vector<std::string>{"乙1", "乙2", "乙3"}));
    EXPECT_EQ(&store->items()[0]->node(), first) << "rows are redrawn, not made anew";
    // Counts the grid's children and not the visible rows, so surplus rows that were merely hidden
    // would fail here.
    EXPECT_EQ(store->gridItem->node().childCount(), 3u) << "the surplus rows are destroyed";

    handList(offers(3, five("丙")));
    EXPECT_EQ(rowNames(*store), (std::vector<std::string>{"丙1", "丙2", "丙3", "丙4", "丙5"}));
    // Row 2 was kept from the list of three and row 3 was made for this one, so the spacing of 330
    // is checked between a reused and a new row.
    EXPECT_NEAR(store->items()[3]->node().localPosition().x, store->items()[2]->node().localPosition().x + 330, 0.5)
        << "rows slid back into their grid places";

    handList(offers(3, {}));
    EXPECT_TRUE(rowNames(*store).empty());
}

TEST_F(GeneralStoreTest, ARowShowsItsPriceOldPriceBadgesAndSoldOutMark) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    auto sale = offer(1, "折扣", 800);
    sale->setSale_consume(500);
    sale->setSale(true);
    sale->setLimit(true);
    // The fourth argument is the currency: 0 draws icon 10084 below, while offers that leave it
    // out draw 10083.
    auto limitOnly = offer(2, "限购", 1200000, 0);
    limitOnly->setLimit(true);
    // Sale and limit are set as well, to show that being sold out hides badges that would
    // otherwise appear.
    auto down = offer(3, "售罄", 50);
    down->setDown(true);
    down->setSale(true);
    down->setLimit(true);
    auto odd = offer(4, "奇怪", 50, 127);
    // Drops the request sent on opening, so the empty check at the end speaks for the buy tap
    // alone.
    storeRequests();
    handList(offers(3, {sale, limitOnly, down, odd}));
    ASSERT_EQ(store->items().size(), 4u);

    ShopItem& s = *store->items()[0];
    EXPECT_EQ(s.labelMoney->text, "500");
    EXPECT_EQ(s.labelOldMoney->text, "800");
    EXPECT_TRUE(s.labelOldMoney->node().activeSelf());
    EXPECT_TRUE(s.labelOldMoneyTag->node().activeSelf());
    // Checked separately because the search for a character other than a dash also finds nothing
    // in an empty text.
    EXPECT_FALSE(s.labelOldMoneyLine->text.empty());
    EXPECT_EQ(s.labelOldMoneyLine->text.find_first_not_of('-'), std::string::npos);
    // The dashes strike through the old price, so their printed width must at least equal that of
    // the price.
    EXPECT_GE(s.labelOldMoneyLine->printedSizeUnits().x, s.labelOldMoney->printedSizeUnits().x);
    EXPECT_EQ(s.spriteMoneyType->spriteName, "10083");
    EXPECT_EQ(s.spriteOldMoneyType->spriteName, "10083");
    EXPECT_EQ(badges(s), (std::vector<std::string>{"10673", "10674"}));

    ShopItem& l = *store->items()[1];
    // Large prices are shortened in units of ten thousand: 1200000 / 10000 = 120.
    EXPECT_EQ(l.labelMoney->text, "120万");
    EXPECT_EQ(l.spriteMoneyType->spriteName, "10084");
    EXPECT_FALSE(l.labelOldMoney->node().activeSelf());
    EXPECT_FALSE(l.spriteOldMoneyType->node().activeSelf());
    EXPECT_EQ(badges(l), std::vector<std::string>{"10674"}) << "the limit badge takes the first place";
    EXPECT_FALSE(l.labelDown->node().activeSelf());

    ShopItem& d = *store->items()[2];
    EXPECT_TRUE(d.labelDown->node().activeSelf());
    EXPECT_TRUE(badges(d).empty());
    EXPECT_FALSE(d.buttonBuy->enabled());

    EXPECT_EQ(store->items()[3]->spriteMoneyType->spriteName, "") << "a currency without an icon draws none";

    tap("ShopView/Items/Grid/Item2/BtnBuy");
    EXPECT_TRUE(storeRequests().empty()) << "a sold-out offer cannot be bought";
    EXPECT_EQ(sm->getSceneViewer(screens::kShopNumBuyPanel), nullptr);
}

TEST_F(GeneralStoreTest, BuyingGoesThroughTheQuantityPanelOrAtOnceForDetailTypeOne) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    storeRequests();
    auto sword = offer(41, "铁剑", 12000);
    // The sale price is set without the sale flag, and the panel still charges it.
    sword->setSale_consume(9000);
    auto pack = offer(42, "礼包", 100);
    pack->ItemDetail()->setType(1);
    handList(offers(3, {sword, pack}));

    tap("ShopView/Items/Grid/Item0/BtnBuy");
    auto* panel = sm->getSceneViewer<ShopNumBuyPanelScript>(screens::kShopNumBuyPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mShopTitle->text, "购买铁剑");
    // The panel opens at 10 units: 9000 * 10 = 90000, where the full price would give 120000.
    EXPECT_EQ(panel->mShopPrice2->text, "90000") << "the sale price is the unit price";
    EXPECT_EQ(panel->mShopIcon->spriteName, "3041");
    EXPECT_EQ(panel->mMoneyIcons[0]->spriteName, "10083");
    EXPECT_TRUE(storeRequests().empty());
    tap("ShopNumBuyPanel/Row2/Buy");
    // A buy is sent as 2, the offer's id and the quantity.
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{2, 41, 10}}));

    tap("ShopView/Items/Grid/Item1/BtnBuy");
    EXPECT_EQ(sm->getSceneViewer(screens::kShopNumBuyPanel), nullptr);
    // Detail type 1 skips the panel, so no quantity is chosen and 1 is sent.
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{2, 42, 1}}));
}

TEST_F(GeneralStoreTest, ASingleOfferRedrawsItsRowOnly) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    handList(offers(3, {offer(1, "甲", 10), offer(2, "乙", 20)}));
    // A new object with the same id, so the row has to be found by id and not by pointer.
    auto changed = offer(2, "乙", 20);
    changed->setDown(true);
    handSingle(changed);
    EXPECT_TRUE(store->items()[1]->labelDown->node().activeSelf());
    EXPECT_FALSE(store->items()[0]->labelDown->node().activeSelf());
    // No row has id 99, so the offer is ignored rather than added as a third row.
    handSingle(offer(99, "丙", 5));
    EXPECT_EQ(rowNames(*store), (std::vector<std::string>{"甲", "乙"}));
}

TEST_F(GeneralStoreTest, TheDetailPopupShowsWhatIsLeftAndCountsTheTimeDown) {
    ShopView* store = openStore();
    ASSERT_NE(store, nullptr);
    storeRequests();
    auto timed = offer(7, "限时", 30);
    timed->setNums(5);
    timed->setLimit(true);
    // 3661 = 3600 + 60 + 1, which puts a 1 in the hours, the minutes and the seconds. Two seconds
    // later 3659 is left, so the minutes have to carry over as well.
    timed->setLimit_time(3661);
    auto countOnly = offer(8, "计数", 30);
    countOnly->setNums(2);
    countOnly->setLimit(true);
    auto plain = offer(9, "普通", 30);
    plain->setNums(0);
    handList(offers(3, {timed, countOnly, plain}));

    ASSERT_EQ(app->tap("UI Root/ShopView/Items/Grid/Item0/Info"), "");
    auto* popup = sm->getSceneViewer<ShopItemInfomationView>(screens::kShopItemInfomationView);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->labelName->text, "限时");
    EXPECT_EQ(popup->labelDesc->text, "限时的说明");
    EXPECT_EQ(popup->labelLimit->text, "剩余数量:5  剩余时间:01:01:01");
    app->advance(2.0);
    EXPECT_EQ(popup->labelLimit->text, "剩余数量:5  剩余时间:01:00:59");

    // Carries the id on show, so the popup takes it over: the count drops to 4 and the countdown
    // restarts from 10 instead of running on from 3659.
    auto renewed = offer(7, "限时", 30);
    renewed->setNums(4);
    renewed->setLimit(true);
    renewed->setLimit_time(10);
    handSingle(renewed);
    EXPECT_EQ(popup->labelLimit->text, "剩余数量:4  剩余时间:00:00:10");
    // Two seconds more than are left, to show that the time does not go below zero.
    app->advance(12.0);
    EXPECT_EQ(popup->labelLimit->text, "剩余数量:4  剩余时间:00:00:00") << "stops at 0";

    tap("ShopItemInfomation/BtnBuy");
    // A buy from the popup sends quantity 1 directly.
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{2, 7, 1}}));
    EXPECT_NE(sm->getSceneViewer(screens::kShopItemInfomationView), nullptr) << "the popup stays open";

    // Handed to the popup itself, because handSingle would hold back an offer whose id differs
    // from the 7 on show.
    popup->setResponse(countOnly);
    EXPECT_EQ(popup->labelLimit->text, "剩余数量:2  ") << "a limit without a time shows the count alone";
    popup->setResponse(plain);
    // Without a limit the whole line is hidden, even though the offer has its count set to 0.
    EXPECT_FALSE(popup->labelLimit->node().activeSelf());
}

TEST_F(GeneralStoreTest, RechargeWithPaymentClosedSaysSo) {
    // Set before the tap, since the charge button's answer depends on it.
    com::oru::data::SDKInfo::instance().setPayType(com::oru::data::SDKInfo::PayType_Close);
    ASSERT_NE(openStore(), nullptr);
    tap("ShopView/BtnCharge");
    app->stepFrames(2);
    EXPECT_EQ(tips->messages, std::vector<std::string>{"功能未开放"});
}

}  // namespace
}  // namespace tk::test
