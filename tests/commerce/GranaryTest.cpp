// The granary market opened through the scene manager: the market values the server answers
// with, the three trade rows and their amounts under the volume left and the granary's room or
// store, and the trade requests, with the money check of the quick buy.

#include "CommerceFixture.h"
#include "commerce/GarinViewScript.h"
#include "data/cache/PlayerManager.h"
#include "framework/widgets/UIButtonEventScript.h"

namespace tk::test {
namespace {

using com::varn::commerce::GarinViewScript;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;

class GranaryTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        PlayerManager::resetInstance();
    }
    void TearDown() override {
        PlayerManager::resetInstance();
        CommerceTest::TearDown();
    }
    // The player's store, and the granary opened with the server's market answer.
    GarinViewScript* openWith(int food, int maxFood, std::int64_t money, int multiple, int traded, int maxTraded,
                              int applanet = 1) {
        auto& p = PlayerManager::instance();
        p.SetProperty(Property::food, PropertyValue(std::int32_t(food)));
        p.SetProperty(Property::maxFood, PropertyValue(std::int32_t(maxFood)));
        p.SetProperty(Property::money, PropertyValue(money));
        auto* view = open<GarinViewScript>(screens::kGarin);
        if (!view) return nullptr;
        auto* target = sm->getSceneViewer<com::varn::manager::targets::IGarinView>(screens::kGarin);
        target->initInfo(static_cast<float>(multiple), traded, maxTraded, applanet, 1);
        app->step();
        return view;
    }
    // The food requests queued since the last call, as (type, number).
    std::vector<std::vector<int>> foodRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 37);
            out.push_back({r.fields.value("type", -1), r.fields.value("number", -1)});
        }
        return out;
    }
    static std::string line(GarinViewScript& v, int row) { return v.GrainOpertionInfo[row]->text; }
    static bool on(GarinViewScript& v, int button) { return v.btns[button]->enabled(); }
};

TEST_F(GranaryTest, OpeningAsksOnceAndShowsTheMarketAndTheAmountsAtTheSliderEnds) {
    GarinViewScript* view = openWith(12000, 50000, 500000, 250, 0, 5000);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(foodRequests(), (std::vector<std::vector<int>>{{0, 0}}));
    EXPECT_EQ(view->viewInfo[0]->text, "粮价：2.5铜钱/粮草（上涨）");
    EXPECT_EQ(view->viewInfo[1]->text, "0/5000");
    EXPECT_EQ(view->viewInfo[2]->text, "12000/50000");
    // Every slider ends at its maximum: the volume left, the food in store, the granary's room.
    EXPECT_EQ(line(*view, 0), "5000粮草，需12500铜钱");
    EXPECT_EQ(line(*view, 1), "5000粮草，得12500铜钱");
    EXPECT_EQ(line(*view, 2), "38000粮草，需190000铜钱");
    // The minimum buttons come back to 100 units: the price, and twice it for the quick buy.
    tap("Garin/Buy/Min");
    tap("Garin/Quick/Min");
    EXPECT_EQ(line(*view, 0), "100粮草，需250铜钱");
    EXPECT_EQ(line(*view, 2), "100粮草，需500铜钱");
    EXPECT_TRUE(foodRequests().empty());
}

TEST_F(GranaryTest, TheVolumeAndTheStoreBoundTheRows) {
    struct Case {
        const char* what;
        int food, maxFood, traded;
        std::vector<int> amounts;
        std::vector<bool> rowsOn;  // buy, sell, quick buy
        std::vector<std::string> lines;
    } cases[] = {
        {"80 left", 12000, 50000, 4920, {80, 80, 38000}, {true, true, true}, {"80粮草，需200铜钱", "80粮草，得200铜钱", ""}},
        {"80 left, 50 in store", 50, 50000, 4920, {80, 50, 49950}, {true, true, true}, {"", "50粮草，得125铜钱", ""}},
        {"empty store", 0, 50000, 0, {5000, 0, 50000}, {true, false, true}, {"", "粮仓中没有粮草", ""}},
        {"full granary", 50000, 50000, 0, {0, 5000, 0}, {false, true, false}, {"今日交易量已满", "", "粮仓已满"}},
        {"volume used up", 12000, 50000, 5000, {0, 0, 38000}, {false, false, true}, {"今日交易量已满", "今日交易量已满", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GarinViewScript* view = openWith(c.food, c.maxFood, 500000, 250, c.traded, 5000);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(std::vector<int>(view->goodNum.begin(), view->goodNum.end()), c.amounts);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(on(*view, row * 2), c.rowsOn[row]) << row;
            EXPECT_FLOAT_EQ(view->GrainNum[row]->value(), 1.0f) << row;
            if (!c.lines[row].empty()) {
                EXPECT_EQ(line(*view, row), c.lines[row]) << row;
            }
        }
        view->OnBack();
        app->stepFrames(2);
        sent();
    }
}

TEST_F(GranaryTest, TradesSendTheirAmountsAndTheQuickBuyChecksTheMoney) {
    GarinViewScript* view = openWith(12000, 50000, 400, 250, 4900, 5000, 1000);
    foodRequests();
    tap("Garin/Buy/Btn");
    tap("Garin/Sell/Btn");
    EXPECT_EQ(foodRequests(), (std::vector<std::vector<int>>{{1, 100}, {2, 100}}));
    EXPECT_FLOAT_EQ(view->GrainNum[0]->value(), 0.0f) << "a sent trade moves its slider back";

    tap("Garin/Quick/Min");
    tap("Garin/Quick/Btn");
    EXPECT_EQ(tips->messages, std::vector<std::string>{"铜钱不足"}) << "100 units at double price cost 500";
    EXPECT_TRUE(foodRequests().empty());
    PlayerManager::instance().SetProperty(Property::money, PropertyValue(std::int64_t(500)));
    tap("Garin/Quick/Btn");
    EXPECT_EQ(foodRequests(), (std::vector<std::vector<int>>{{3, 100}})) << "exactly the price is enough";

    view->goodNum[GarinViewScript::QuickBuy] = 0;
    view->OnPressGarin(3);
    EXPECT_EQ(foodRequests(), (std::vector<std::vector<int>>{{3, 1}})) << "an amount of 0 asks for one unit";

    view->initInfo(250, 5000, 5000, 1, 0);
    view->OnPressGarin(1);
    EXPECT_TRUE(foodRequests().empty()) << "no volume left: nothing is sent";
}

// The quick buy offers no more food than the money pays for at double price, follows the money
// as it changes, and is switched off while the money pays for no unit at all.
TEST_F(GranaryTest, TheQuickBuyOffersWhatTheMoneyPaysFor) {
    GarinViewScript* view = openWith(12100, 50000, 46500, 250, 1200, 5000);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(line(*view, 2), "9300粮草，需46500铜钱") << "the granary has room for 37900";
    EXPECT_EQ(view->goodNum[GarinViewScript::QuickBuy], 9300);
    tap("Garin/Quick/Btn");
    EXPECT_TRUE(tips->messages.empty());
    foodRequests();

    PlayerManager::instance().SetProperty(Property::money, PropertyValue(std::int64_t(1000)));
    view->GrainNum[2]->setValue(1);
    EXPECT_EQ(line(*view, 2), "200粮草，需1000铜钱");
    PlayerManager::instance().SetProperty(Property::money, PropertyValue(std::int64_t(3)));
    EXPECT_EQ(line(*view, 2), "铜钱不足");
    EXPECT_FALSE(on(*view, 4));
    EXPECT_FALSE(on(*view, 5));
    view->OnPressGarin(3);
    EXPECT_TRUE(foodRequests().empty()) << "one unit costs 5";
    PlayerManager::instance().SetProperty(Property::money, PropertyValue(std::int64_t(900000)));
    EXPECT_EQ(line(*view, 2), "37900粮草，需189500铜钱") << "with money enough the room bounds it again";
    EXPECT_TRUE(on(*view, 4));
}

TEST_F(GranaryTest, TheStoreLineFollowsThePlayersFood) {
    GarinViewScript* view = openWith(12000, 50000, 52000, 250, 0, 5000);
    PlayerManager::instance().UpdateAttribute(static_cast<int>(Property::food), 0, std::nullopt, std::nullopt);
    EXPECT_EQ(view->viewInfo[2]->text, "0/50000");
    EXPECT_EQ(line(*view, 1), "粮仓中没有粮草");
    PlayerManager::instance().UpdateAttribute(static_cast<int>(Property::maxFood), 60000, std::nullopt, std::nullopt);
    EXPECT_EQ(view->viewInfo[2]->text, "0/60000");
    view->initInfo(250, 0, 5000, 1, 200);
    EXPECT_EQ(view->viewInfo[0]->text, "粮价：2.5铜钱/粮草（）") << "a market state beyond the names shows none";
}

}  // namespace
}  // namespace tk::test
