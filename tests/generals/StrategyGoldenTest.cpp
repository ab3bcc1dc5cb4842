// The strategies screen with two panels of the chosen series, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

#include "data/cache/PlayerManager.h"
#include "generals/development/StrategyView.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/Strategy.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using namespace platform::render;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::StrategyViewScript;

// Opens the picture recorder on the running app and picks series 1 before the screen loads.
// StrategyType is static and PlayerManager a singleton, so both outlive a test and are put back in
// TearDown.
class StrategyGoldenTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        ASSERT_EQ(pictures.open(*app), "");
        StrategyViewScript::StrategyType = 1;
    }
    void TearDown() override {
        // Closed ahead of the base TearDown because it was opened on the app that the base fixture
        // set up.
        pictures.close();
        StrategyViewScript::StrategyType = 0;
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }

    GoldenScreen pictures;
};

// Effects and bonus are pairs of attribute id and signed amount. Ids are narrowed to eight bits,
// and a repeated id keeps its last amount.
std::shared_ptr<msg::PlayerStrategyResponse> strategy(int id, int series, const std::string& name, int level,
                                                      std::vector<std::pair<int, int>> effects,
                                                      std::vector<std::pair<int, int>> bonus, const std::string& group) {
    auto s = std::make_shared<msg::PlayerStrategyResponse>();
    s->setStrategy_id(id);
    s->setStrategy_name(name);
    s->setStrategy_type(static_cast<std::uint8_t>(series));
    s->setStrategy_level(static_cast<std::int16_t>(level));
    s->setIcon(4000 + id);
    // Of the three strategies below, levels 2 and 3 can still be upgraded and level 5 cannot, so
    // both kinds of panel are in the picture.
    s->setIsUpgrade(level < 5);
    auto a = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
    for (auto [k, v] : effects) a->insert_or_assign(static_cast<std::uint8_t>(k), v);
    s->setAttributeMap(a);
    auto b = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
    for (auto [k, v] : bonus) b->insert_or_assign(static_cast<std::uint8_t>(k), v);
    s->setSubjoinAttributeMap(b);
    auto g = std::make_shared<msg::StrategyRestrainResponse>();
    g->setIcon(77);
    g->setStrategy_group_name(group);
    s->setRestrainList(std::make_shared<std::vector<std::shared_ptr<msg::StrategyRestrainResponse>>>(
        std::vector<std::shared_ptr<msg::StrategyRestrainResponse>>{g}));
    return s;
}

// The first strategy belongs to series 0 and must stay out, which leaves exactly two of series 1
// for the two panels.
TEST_F(StrategyGoldenTest, TheStrategiesOfOneSeries) {
    PlayerManager::instance().SetProperty(Property::technique, std::int32_t{1280});
    auto list = std::make_shared<msg::PlayerStrategyListResponse>();
    list->setListStrategy(std::make_shared<std::vector<std::shared_ptr<msg::PlayerStrategyResponse>>>(
        std::vector<std::shared_ptr<msg::PlayerStrategyResponse>>{
            strategy(1, 0, "锋矢阵", 2, {{6, 8}}, {{7, 5}}, "鹤翼"),
            strategy(2, 1, "空城计", 3, {{6, 12}, {9, -6}}, {{8, 10}}, "火攻"),
            strategy(3, 1, "连环计", 5, {{5, -4}}, {{6, 6}, {7, 4}}, "水攻")}));
    list->setGold_ratio(2);
    list->setToken_ratio(10);
    // The list has to be cached before the scene loads, since the screen draws from it on opening.
    GameCache::playerStrategy = list;
    ASSERT_NE(sm->loadScene(screens::kStrategyViewScript), nullptr);
    app->advance(1.5);
    app->stepFrames(3);

    const DrawList& drawn = pictures.recorder.last();
    // These texts are checked apart from the pixels, so a missing one is reported by name. The
    // last comes from the bonus {8, 10}: attribute 8 by name, then its amount.
    for (const char* shown : {"军策", "1280", "空城计", "连环计", "3级", "火攻", "克制达成，法攻+10"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    // An empty result means the pictures match.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / "strategies.png"), "");
}

}  // namespace
}  // namespace tk::test
