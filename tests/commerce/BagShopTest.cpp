// The bag's store opened from the bag's store button: its two lists with their kept copies, the
// purse check before a buy, the icon that flies to the bag button, buying from the item detail
// popup, sold-out notices, and the secret-manual variant's list.

#include "CommerceFixture.h"
#include "commerce/ShopViewScript.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/Color_.h"
#include "framework/targets/CommerceTargets.h"
#include "generals/GeneralsClasses.h"
#include "items/ItemDetailViewScript.h"
#include "items/ItemsClasses.h"
#include "items/PackageViewScript.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"
#include "game/GameClasses.h"

#include <filesystem>

namespace tk::test {
namespace {

using com::varn::commerce::ShopCheatsViewScript;
using com::varn::commerce::ShopItemBuyScript;
using com::varn::commerce::ShopItemScript;
using com::varn::commerce::ShopViewScript;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::items::ItemDetailViewScript;
namespace tg = com::varn::manager::targets;
using Requests = std::vector<std::vector<int>>;

// An offer of `pieces` pieces at `price` each.
std::shared_ptr<msg::StoreResponse> pieces(int id, const std::string& name, int price, int count, int consumeType) {
    // The price stays per piece and only the count is added, so the store has to multiply: 20 each
    // with 5 pieces is drawn as 100. In these tests consume type 0 is paid with money, 1 with gold
    // and 2 with fragments.
    auto o = offer(id, name, price, consumeType);
    o->setNums(count);
    return o;
}

// The id is the instance id of the offer, and the type names the list it belongs to: 0 for the
// shop, 1 for the exchange.
std::shared_ptr<msg::StoreUpdateResponse> soldOut(int id, int type) {
    auto n = std::make_shared<msg::StoreUpdateResponse>();
    n->setInstanceID(id);
    n->setType(static_cast<std::uint8_t>(type));
    return n;
}

// Runs the store on top of the real bag, so it needs the item, game and generals classes as well
// as fresh player and package caches. The helpers hand over server responses through the target
// interfaces and read back rows and store requests.
class BagShopTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        PlayerManager::resetInstance();
        com::varn::data::cache::package::PackageManager::resetInstance();
        // cellPause is a static member, so this setting outlasts the fixture and TearDown has to
        // put it back. At zero the bag's cells do not hold up the tests.
        com::varn::items::PackageViewScript::cellPause = std::chrono::milliseconds{0};
    }
    void TearDown() override {
        // Restores the step interval so that later tests in the same process do not run with the
        // zero pause.
        com::varn::items::PackageViewScript::cellPause = platform::thread::WorkerHelper::kStepInterval;
        CommerceTest::TearDown();
        PlayerManager::resetInstance();
        com::varn::data::cache::package::PackageManager::resetInstance();
    }

    // The bag, then its store button.
    ShopViewScript* openFromTheBag() {
        EXPECT_NE(open<com::varn::items::PackageViewScript>(screens::kPackage), nullptr);
        sent();
        tap("PackageView/Buttons/Shop");
        app->stepFrames(2);
        return sm->getSceneViewer<ShopViewScript>(screens::kShopViewScriptMain);
    }
    // As the dispatcher hands a list (113) or a sold-out notice (114) to the store under `id`.
    void handList(std::shared_ptr<msg::StoreListResponse> list, int id = screens::kShopViewScriptMain) {
        auto* target = sm->getSceneViewer<tg::IShopViewScript>(id);
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(list));
        app->step();
    }
    // Unlike handList, this addresses the main store scene only.
    void handSoldOut(std::shared_ptr<msg::StoreUpdateResponse> notice) {
        auto* target = sm->getSceneViewer<tg::IShopViewScript>(screens::kShopViewScriptMain);
        ASSERT_NE(target, nullptr);
        target->DelShopItem(std::move(notice));
        app->step();
    }
    // Names are listed in screen order; entries with an empty reference are left out, so a removed
    // row simply disappears from the result.
    static std::vector<std::string> rowNames(ShopViewScript& store) {
        std::vector<std::string> out;
        for (auto& ref : store.itemList)
            if (ShopItemScript* row = ref.get()) out.push_back(row->labelName->text);
        return out;
    }
    // The store requests queued since the last call; the bag below may ask for its own things.
    Requests storeRequests() {
        Requests out;
        for (const auto& r : sent())
            if (r.id == 59) out.push_back({r.fields.value("type", -1), r.fields.value("instanceID", -1), r.fields.value("num", -1)});
        return out;
    }
    // The argument widths are those of the two stored properties: 64 bits for money, 32 bits for
    // gold.
    static void setPurse(std::int64_t money, std::int32_t gold) {
        PlayerManager::instance().SetProperty(Property::money, money);
        PlayerManager::instance().SetProperty(Property::gold, gold);
    }
};

TEST_F(BagShopTest, OpensFromTheBagAndDrawsTheExchangeListWithWholeOfferPrices) {
    ShopViewScript* store = openFromTheBag();
    ASSERT_NE(store, nullptr);
    // List 1, the exchange, is the one asked for on opening.
    EXPECT_EQ(storeRequests(), (Requests{{1, 0, 0}}));

    auto rare = pieces(11, "虎符", 20, 5, 1);
    // The trait is set on the item detail and must come back as the colour of the row's name.
    rare->ItemDetail()->setTrait(4);
    // The four consume types are 1, 0, 2 and 3; the last is one the store has no currency icon
    // for.
    handList(offers(1, {rare, pieces(12, "粮草", 300, 2, 0), pieces(13, "残页", 7, 3, 2), pieces(14, "杂物", 9, 1, 3)}));
    ASSERT_EQ(rowNames(*store), (std::vector<std::string>{"虎符", "粮草", "残页", "杂物"}));

    struct Row {
        std::string num, price;
    };
    // Price times count in each row: 20 × 5 = 100, 300 × 2 = 600, 7 × 3 = 21 and 9 × 1 = 9.
    const std::vector<Row> want = {{"5", "100"}, {"2", "600"}, {"3", "21"}, {"1", "9"}};
    const std::vector<std::string> icons = {"10083", "10084", "10085"};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const ShopItemScript& row = *store->itemList[i];
        EXPECT_EQ(row.labelNum->text, want[i].num) << i;
        EXPECT_EQ(row.labelPrice->text, want[i].price) << i;
        // The icon list covers the three known currencies; the fourth row is checked separately
        // after the loop.
        if (i < icons.size()) {
            EXPECT_EQ(row.spritePrice->spriteName, icons[i]) << i;
        }
        EXPECT_EQ(row.labelBuyName->text, "换购") << i;
    }
    EXPECT_EQ(store->itemList[3]->spritePrice->spriteName, "") << "an unknown currency keeps the template's icon";
    EXPECT_EQ(store->itemList[0]->labelName->color, com::varn::manager::Color_::GetTraitColor(4));

    handList(offers(1, {}));
    EXPECT_TRUE(rowNames(*store).empty());
    // The nodes are counted too, so rows dropped from itemList but left in the grid would be
    // noticed.
    EXPECT_EQ(store->grid->node().childCount(), 0u);
}

TEST_F(BagShopTest, SwitchingListsAsksOnceAndThenShowsTheKeptList) {
    ShopViewScript* store = openFromTheBag();
    ASSERT_NE(store, nullptr);
    // Discards the request made on opening, so the next check sees the one caused by switching.
    storeRequests();
    handList(offers(1, {pieces(1, "甲", 10, 1, 1)}));

    tap("BagShop/BtnSwitch");
    EXPECT_TRUE(rowNames(*store).empty()) << "a list never received empties the screen";
    EXPECT_EQ(storeRequests(), (Requests{{0, 0, 0}}));
    // The label names the list now selected: 商店 for list 0 and 换购 for list 1.
    EXPECT_EQ(store->labelButtonName->text, "商店");
    // List 1 arrives while list 0 is selected. It must not be drawn, but it has to replace the
    // kept copy, which is why 乙 and not 甲 appears after switching back.
    handList(offers(1, {pieces(2, "乙", 10, 1, 1)}));
    EXPECT_TRUE(rowNames(*store).empty()) << "a list of the other type is only kept";
    handList(offers(0, {pieces(3, "丙", 10, 1, 0)}));
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"丙"});
    EXPECT_EQ(store->itemList[0]->labelBuyName->text, "购买");

    tap("BagShop/BtnSwitch");
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"乙"}) << "the latest list 1 kept";
    EXPECT_EQ(store->labelButtonName->text, "换购");
    tap("BagShop/BtnSwitch");
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"丙"});
    EXPECT_TRUE(storeRequests().empty()) << "kept lists are shown without asking";
}

TEST_F(BagShopTest, ABuyChecksThePurseAgainstThePriceOfOnePiece) {
    // One purchase attempt: an offer, a purse, whether a request is expected, and the notice
    // shown, with a null tip meaning none.
    struct Case {
        const char* what;
        int consumeType, price, count;
        std::int64_t money;
        std::int32_t gold;
        bool sends;
        const char* tip;
    };
    // The pairs sit on either side of the limit: 100 money buys at a price of 100 and 99 does not.
    // With gold, 20 is enough although the whole offer of five costs 100, because a buy takes one
    // piece. 4000000000 does not fit a signed 32-bit integer and would turn into -294967296, so a
    // narrowed comparison would wrongly refuse that buy.
    const std::vector<Case> cases = {
        {"money exactly enough", 0, 100, 1, 100, 0, true, nullptr},
        {"money one short", 0, 100, 1, 99, 0, false, "铜钱不足"},
        {"money beyond 32 bits", 0, 2000000000, 2, 4000000000LL, 0, true, nullptr},
        {"gold for one piece of five", 1, 20, 5, 0, 20, true, nullptr},
        {"gold one short of a piece", 1, 20, 5, 0, 19, false, "元宝不足"},
        {"fragments are not checked", 2, 500, 1, 0, 0, true, nullptr},
    };
    ShopViewScript* store = openFromTheBag();
    ASSERT_NE(store, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPurse(c.money, c.gold);
        // Clears requests and, below, notices from the previous round, so each case is judged by
        // its own tap. In the first round this removes the opening request.
        storeRequests();
        tips->messages.clear();
        // Every round replaces the whole list, so the offer under test is always Item0.
        handList(offers(1, {pieces(77, "货", c.price, c.count, c.consumeType)}));
        tap("BagShop/Items/Grid/Item0/BtnBuy");
        // The count sent is 1 even for the offer of five pieces.
        EXPECT_EQ(storeRequests(), (c.sends ? Requests{{3, 77, 1}} : Requests{}));
        EXPECT_EQ(tips->messages, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST_F(BagShopTest, ABoughtItemsIconFliesToTheBagButtonAndIsGone) {
    ShopViewScript* store = openFromTheBag();
    ASSERT_NE(store, nullptr);
    setPurse(0, 50);
    handList(offers(1, {pieces(5, "令", 10, 1, 1)}));
    ASSERT_EQ(app->tap("UI Root/BagShop/Items/Grid/Item0/BtnBuy"), "");
    // A single step is enough for the icon to appear. Advancing much further would miss it, as it
    // is gone a second later.
    app->step();
    platform::Node* bagButton = store->transButtonPackage.get();
    ASSERT_NE(bagButton, nullptr);
    // The flying icon is searched for under the bag button's parent. Sharing that parent puts both
    // in the same local coordinates, so the tween's target can be compared directly with the
    // button's local position.
    auto* icon = bagButton->parent()->getComponentInChildren<ShopItemBuyScript>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteIcon->spriteName, "3005");
    // The target keeps the button's x and y but uses a depth of -1 instead of the button's own z.
    EXPECT_EQ(icon->tweenPoss->to, (platform::Vec3{bagButton->localPosition().x, bagButton->localPosition().y, -1}));
    app->advance(1.0);
    EXPECT_EQ(bagButton->parent()->getComponentInChildren<ShopItemBuyScript>(), nullptr);
}

TEST_F(BagShopTest, TheItemDetailPopupBuysTheRowItShowed) {
    ShopViewScript* store = openFromTheBag();
    ASSERT_NE(store, nullptr);
    // Enough of both currencies that the purse check cannot be what stops a buy here.
    setPurse(1000, 1000);
    handList(offers(1, {pieces(8, "兵书", 10, 1, 1), pieces(9, "战马", 10, 1, 1)}));
    storeRequests();

    // The second row is opened, so that a store which always bought its first row would send 8
    // instead of 9.
    tap("BagShop/Items/Grid/Item1/Info");
    auto* popup = sm->getSceneViewer<ItemDetailViewScript>(screens::kItemDetail);
    ASSERT_NE(popup, nullptr);
    // The popup's item type follows the list it was opened from: 4 for the exchange, 3 for the
    // shop further down.
    EXPECT_EQ(popup->ItemType, 4);
    EXPECT_EQ(popup->labelName->text, "战马");
    EXPECT_EQ(popup->labelButton0->text, "换购");
    tap("ItemDetailView/Board/Button0");
    app->stepFrames(2);
    EXPECT_EQ(storeRequests(), (Requests{{3, 9, 1}}));
    EXPECT_EQ(sm->getSceneViewer(screens::kItemDetail), nullptr);
    EXPECT_EQ(store->sisItem.get(), nullptr) << "the row is forgotten once bought";
    // Operation 0 is what the popup's first button stands for. With the row forgotten it returns
    // false, so a repeated call cannot send the same buy twice.
    EXPECT_FALSE(store->OperationItem(0, nullptr)) << "a second operation buys nothing";
    EXPECT_TRUE(storeRequests().empty());

    tap("BagShop/BtnSwitch");
    handList(offers(0, {pieces(10, "铁锅", 5, 1, 0)}));
    tap("BagShop/Items/Grid/Item0/Info");
    popup = sm->getSceneViewer<ItemDetailViewScript>(screens::kItemDetail);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ItemType, 3);
    tap("ItemDetailView/Board/Button0");
    // Two requests have built up since the last check: the one for list 0, made by switching, and
    // then the buy, whose type is 2 because it comes from the shop list.
    EXPECT_EQ(storeRequests(), (Requests{{0, 0, 0}, {2, 10, 1}}));
}

TEST_F(BagShopTest, ASoldOutOfferLeavesTheScreenAndItsKeptList) {
    ShopViewScript* store = openFromTheBag();
    ASSERT_NE(store, nullptr);
    handList(offers(1, {pieces(1, "甲", 10, 1, 1), pieces(2, "乙", 10, 1, 1)}));
    // List 0 arrives while the exchange is on screen, so it is kept without being drawn.
    handList(offers(0, {pieces(3, "丙", 10, 1, 0), pieces(4, "丁", 10, 1, 0)}));

    // This offer is in the list being shown, so its row has to go at once as well as its entry in
    // the kept copy.
    handSoldOut(soldOut(1, 1));
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"乙"});
    // This offer is in the list not being shown, so nothing changes on screen; its removal can be
    // seen only after switching.
    handSoldOut(soldOut(4, 0));
    tap("BagShop/BtnSwitch");
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"丙"}) << "gone from the kept shop list";
    tap("BagShop/BtnSwitch");
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"乙"}) << "and from the kept exchange list";
    // A notice for an id that no list holds must leave the rows as they are.
    handSoldOut(soldOut(99, 1));
    EXPECT_EQ(rowNames(*store), std::vector<std::string>{"乙"});
}

TEST_F(BagShopTest, TheBagButtonGoesBackToTheBag) {
    ASSERT_NE(openFromTheBag(), nullptr);
    tap("BagShop/BtnPackage");
    // Gives the scene change its frames before both scenes are looked up.
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kShopViewScriptMain), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kPackage), nullptr);
}

// This variant shares the row and list handling of the main store but opens under its own scene id
// with list 4.
TEST_F(BagShopTest, TheSecretManualStoreShowsListFourAndSwitchesToTheExchangeList) {
    auto* store = open<ShopCheatsViewScript>(screens::kShop);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(storeRequests(), (Requests{{4, 0, 0}}));
    // The scene id is passed explicitly, since the default would look for the main store, which is
    // not open here.
    handList(offers(4, {pieces(6, "兵法残卷", 30, 1, 2)}), screens::kShop);
    ASSERT_EQ(rowNames(*store), std::vector<std::string>{"兵法残卷"});
    EXPECT_EQ(store->itemList[0]->labelBuyName->text, "兑换");
    EXPECT_EQ(store->itemList[0]->spritePrice->spriteName, "10085");

    tap("BagShopCheats/BtnSwitch");
    EXPECT_EQ(storeRequests(), (Requests{{1, 0, 0}}));
    // The exchange list was asked for but has not arrived, so the screen is empty instead of still
    // showing list 4.
    EXPECT_TRUE(rowNames(*store).empty());
}

// Draws with real fonts so that the result can be compared with a stored image.
class BagShopGoldenTest : public BagShopTest {
protected:
    void SetUp() override {
        std::string error;
        // The fonts are opened before the base SetUp, so they are ready for anything there that
        // measures text through glyphs(). A failure ends the setup at this point.
        ASSERT_TRUE(fonts.open(&error)) << error;
        BagShopTest::SetUp();
        // The clear colour and the UI height are both fixed because either would change the pixels
        // and with them the comparison.
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    // Makes the fixture measure text with the loaded fonts, so label sizes match the glyphs that
    // are drawn.
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(BagShopGoldenTest, TheBagsStoreWithItsExchangeList) {
    // Opened directly and not through the bag, so the bag is not behind the store in the picture.
    auto* store = open<ShopViewScript>(screens::kShopViewScriptMain);
    ASSERT_NE(store, nullptr);
    handList(offers(1, {pieces(1, "强化石", 20, 5, 1), pieces(2, "行军干粮", 300, 2, 0), pieces(3, "兵法残页", 7, 3, 2),
                        pieces(4, "招贤令", 150, 1, 1)}));
    app->advance(0.5);
    // Checked before the image, so a missing text is reported by name instead of just as a
    // differing picture. 100 and 600 are the totals 20 × 5 and 300 × 2.
    for (const char* shown : {"换购", "强化石", "100", "行军干粮", "600", "切换页面", "背包"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "bag_shop.png"), "");
}

}  // namespace
}  // namespace tk::test
