// The VIP, star synthesis, point event and soldier tables.

#include "DataFixture.h"

#include "data/tables/VipManager.h"
#include "platform/core/Log.h"

namespace {

using namespace com::varn::scene;

// Checks how the VIP, star synthesis, point event and soldier managers load their tables, and what
// they keep when a row is bad. A test writes its texts as built-in resources and then asks the
// manager, which loads on the first lookup. The managers are singletons shared by the whole
// process, so they are emptied around each test, and within a test before a second table is tried.
// Rows read before a bad one stay available, but the table does not count as loaded.
class SceneTablesTest : public tk::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const char* name : {"Vip_0", "Vip_list", "StarSynthesis", "pointEvent"}) {
            versions.add({name, std::string("json/") + name + ".json", std::string("testjson/") + name});
        }
        resetAll();
    }
    void TearDown() override {
        resetAll();
        DataFixture::TearDown();
    }
    static void resetAll() {
        VIP::VipManager::instance().reset();
        generalStar::GeneralStarManager::instance().reset();
        dungeonMap::EventManager::instance().reset();
        com::varn::manager::solider::SoliderManager::instance().reset();
    }
    void table(const std::string& name, const std::string& text) { writeBuiltinText("testjson/" + name + ".json", text); }

    // Builds one VIP row. The two texts are pasted between array brackets, so each is a
    // comma-separated run of JSON objects, and an empty text gives an empty array.
    static std::string level(int lv, const std::string& funs, const std::string& items) {
        return R"({"vipLevel": )" + std::to_string(lv) +
               R"(, "vipNextVipNeedGold": "100", "vipId": 9, "vipDesc": "d", "vipName": "VIP",
                  "vipFunctionDetail": {"fun": [)" + funs + R"(]}, "vipItem": {"item": [)" + items + "]}}";
    }
};

TEST_F(SceneTablesTest, VipLevelsLoadPerText) {
    table("Vip_0", R"({"VIP": [)" + level(0, "", R"({"icon": 5, "num": "20", "name": "金"})") + "]}");
    // Level 2 stands before level 1 so that a sorted result could not pass for one in file order.
    table("Vip_list", R"({"VIP": [)" + level(2, R"({"functionName": "a"}, {"functionName": "b"})", "") + "," +
                          level(1, "", "") + "]}");
    auto& vip = VIP::VipManager::instance();
    auto zero = vip.GetSceneVipItem(0);
    ASSERT_TRUE(zero);
    EXPECT_TRUE(vip.isLoadVipFirst());
    EXPECT_FALSE(vip.isLoadVip());  // level 0 on a fresh manager loads only "Vip_0"
    // An empty array in the source gives no function list at all, not an empty one.
    EXPECT_FALSE(zero->VipFunctions());
    ASSERT_TRUE(zero->VipItems());
    // The count "20" is kept as a text with a plus sign put in front.
    EXPECT_EQ(zero->VipItems()->at(0).itemNum, "+20");
    EXPECT_EQ(zero->VipNextVipNeedGold(), 100);

    // Asking for the whole list also loads "Vip_list", so its two levels join the level 0 read
    // above.
    const auto& levels = vip.Configs();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.begin()->first, 0);  // "Vip_0" first, then "Vip_list" in file order
    EXPECT_EQ((levels.begin() + 1)->first, 2);
    ASSERT_TRUE(vip.GetSceneVipItem(2)->VipFunctions());
    EXPECT_EQ(vip.GetSceneVipItem(2)->VipFunctions()->size(), 2u);
    EXPECT_FALSE(vip.GetSceneVipItem(7));
}

TEST_F(SceneTablesTest, VipLoadFailures) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t rowsKept;
    };
    // Each text breaks off the load at a different point. The second row of the first case has a
    // level and nothing else, so one row is kept; level 256 does not fit a byte and nothing
    // precedes it, so none is; the repeated level 1 keeps its first row.
    const Case cases[] = {
        {"missing key", R"({"VIP": [)" + level(1, "", "") + R"(, {"vipLevel": 2}]})", 1},
        {"byte above 255", R"({"VIP": [)" + level(256, "", "") + "]}", 0},
        {"repeated level", R"({"VIP": [)" + level(1, "", "") + "," + level(1, "", "") + "]}", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& vip = VIP::VipManager::instance();
        vip.reset();
        table("Vip_list", c.text);
        platform::LogCapture log;
        EXPECT_EQ(vip.Configs().size(), c.rowsKept);
        // Kept rows do not mean success: the flag stays false even where Configs has a row.
        EXPECT_FALSE(vip.isLoadVip());
        EXPECT_TRUE(log.contains("VipManager:::loadJson"));
    }
}

// Numbers appear both plain and as texts, and the charm's buying options are two parallel lists,
// with amounts 1 and 10 and discounts 100 and 90.
const char* kStars = R"({"Charm": [{"charmType": 0, "charmInstanceID": "11,12", "charmIcon": "300", "charmName": "护符",
    "charmInfo": "i", "getWay1": "w1", "getWay2": "w2", "charmBuyNum": "1,10", "charmBuyDiscount": "100,90",
    "charmPrice": 15, "charmPriceType": 0}],
  "starIcon": " s1,s2 ,s3 ", "starIcon2": "0,o2,o3", "starSynthesisInfo": "info", "starBuyLv": 5,
  "protectionCharmBuy": 0, "protectionCharmAutoBuy": 1, "luckyCharmBuy": "2", "luckyCharmAutoBuy": 0,
  "protectionCharmBuyTip": "不能买"})";

TEST_F(SceneTablesTest, StarSynthesis) {
    auto& stars = generalStar::GeneralStarManager::instance();
    // A lookup without a text leaves the manager unloaded, so it reads the text written next
    // without a reset.
    EXPECT_TRUE(stars.GetCharms().empty());
    EXPECT_FALSE(stars.isLoad());
    table("StarSynthesis", kStars);
    ASSERT_EQ(stars.GetCharms().size(), 1u);
    const auto& charm = *stars.GetCharms()[0];
    EXPECT_EQ(charm.OptionPrice(1), 15);
    // The price is the unit price times the amount times the discount in percent: 15 * 10 * 90 /
    // 100 = 135. Option 1 gives 15 * 1 * 100 / 100 = 15.
    EXPECT_EQ(charm.OptionPrice(2), 135);
    // Options count from 1 and there are two of them, so 3 and 0 have no price.
    EXPECT_FALSE(charm.OptionPrice(3));
    EXPECT_FALSE(charm.OptionPrice(0));
    // The text is trimmed as a whole before it is split, so the outer spaces vanish while the one
    // after "s2" stays.
    EXPECT_EQ(*stars.StarIcons(), (std::vector<std::string>{"s1", "s2 ", "s3"}));
    EXPECT_EQ(stars.LuckyCharmBuy(), 2);
    EXPECT_EQ(stars.ProtectionCharmAutoBuy(), 1);
    EXPECT_EQ(stars.ProtectionCharmBuyTip(), "不能买");
}

TEST_F(SceneTablesTest, PointEvents) {
    table("pointEvent", R"({"diceIcon": "d1,d2", "eventItem": [{"dungeonMapId": 3, "pointType": "0,2,0"}]})");
    auto& events = dungeonMap::EventManager::instance();
    auto map = events.GetPointItemById(3);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->PointEvent, (std::vector<std::int32_t>{0, 2, 0}));
    // The source row has no key for the names, so the list is unset and not empty.
    EXPECT_FALSE(map->PointName);
    EXPECT_FALSE(events.GetPointItemById(4));
    EXPECT_EQ(events.GetDiceIcon()->size(), 2u);

    // The first table loaded well and would go on answering, so it must be dropped before the
    // second is tried.
    events.reset();
    table("pointEvent", R"({"diceIcon": "d1", "eventItem": [{"dungeonMapId": 3, "pointType": "0"}, {"dungeonMapId": 3, "pointType": "1"}]})");
    EXPECT_TRUE(events.GetPointItemById(3));
    // The repeated map id 3 stops the load. Its first row can still be found, but the manager does
    // not report itself as loaded.
    EXPECT_FALSE(events.isLoad());
}

TEST_F(SceneTablesTest, SoldiersAreNeverFound) {
    auto& soldiers = com::varn::manager::solider::SoliderManager::instance();
    EXPECT_FALSE(soldiers.getSoliderItem(1));
    // Loading sets the loaded flag yet brings in no soldier that id 1 would find.
    soldiers.loadJson();
    EXPECT_FALSE(soldiers.getSoliderItem(1));
    EXPECT_TRUE(soldiers.isLoaded());
    EXPECT_FALSE(soldiers.loadSoliderTexture("Solider/none"));
}

}  // namespace
