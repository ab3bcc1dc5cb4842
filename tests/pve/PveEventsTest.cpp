// The dungeon point events: the box game, opened through the scene manager, and the event
// request each sends.

#include "PveFixture.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonEvent.h"
#include "pve/FightEventOpenBoxViewScript.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::FightEventOpenBoxViewScript;

std::shared_ptr<msg::DungeonGeneralModelResponse> general(int id, const std::string& name) {
    auto g = std::make_shared<msg::DungeonGeneralModelResponse>();
    g->setGeneral_id(id);
    g->setGeneralName(name);
    return g;
}

// The event request's award split into its four bytes, highest first.
std::array<int, 4> awardBytes(const nlohmann::json& fields) {
    const auto v = fields.at("event_award").get<std::uint32_t>();
    return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

class BoxGameTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        addStandIn(screens::kDungeonMap);
        GameCache::CurrentDungeonId = 3;
        GameCache::dungeonMapID = 9001;
    }
    FightEventOpenBoxViewScript* openBox() {
        auto* v = open<FightEventOpenBoxViewScript>(screens::kBoxGame);
        if (v) v->setModeResponse(general(4102, "张角"));
        return v;
    }
    // The one event request: its fields apart from the award, and the award's bytes.
    void expectOneEvent(std::array<int, 4>& bytes) {
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].id, 32);
        auto fields = requests[0].fields;
        bytes = awardBytes(fields);
        fields.erase("event_award");
        EXPECT_EQ(fields, (nlohmann::json{{"type", 9}, {"dungeonId", 3}, {"general_id", 4102}, {"dungeonMapID", 9001},
                                         {"ischecked", true}, {"award_id", 0}}));
    }
    float scaleOf(int box) { return app->node("Manager/UI Root/FightEventOpenBox/Box" + std::to_string(box))->localScale().x; }
};

TEST_F(BoxGameTest, TheCountdownOpensABoxAfterTenSeconds) {
    ASSERT_EQ(com::varn::pve::diceIconCount(), 6) << "the built-in point event table";
    auto* v = openBox();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, "10");
    app->advance(9.5);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, "1");
    EXPECT_TRUE(sent().empty());
    app->advance(0.6);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, "0");
    ASSERT_TRUE(v->isOpen());
    std::array<int, 4> bytes{};
    expectOneEvent(bytes);
    EXPECT_EQ(bytes[0], 1) << "the dice event";
    for (int i = 1; i < 4; ++i) {
        EXPECT_GE(bytes[i], 1);
        EXPECT_LE(bytes[i], 6) << "six dice icons";
    }
    const int chosen = v->cacheIdx() + 1;
    ASSERT_GE(chosen, 1);
    ASSERT_LE(chosen, 3);
    EXPECT_FLOAT_EQ(scaleOf(chosen), 1.5f);
    app->advance(5);
    EXPECT_TRUE(sent().empty());
}

TEST_F(BoxGameTest, ATapOpensThatBoxAtOnceAndStopsTheCountdown) {
    auto* v = openBox();
    ASSERT_NE(v, nullptr);
    app->advance(3.2);
    tap("FightEventOpenBox/Box2/Btn");
    EXPECT_TRUE(v->isOpen());
    EXPECT_FALSE(v->isPlayBoxAnim());
    EXPECT_EQ(v->spriteBoxes[1]->spriteName, "box_2");
    EXPECT_EQ(v->spriteBoxes[0]->spriteName, "box_1");
    EXPECT_FLOAT_EQ(scaleOf(1), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 1.5f);
    EXPECT_FLOAT_EQ(scaleOf(3), 1.0f);
    std::array<int, 4> bytes{};
    expectOneEvent(bytes);
    EXPECT_EQ(bytes[0], 1);
    const std::string stopped = label("FightEventOpenBox/Time")->text;
    EXPECT_EQ(stopped, "7");

    tap("FightEventOpenBox/Box3/Btn");
    app->advance(10);
    EXPECT_TRUE(sent().empty()) << "one opening, one request";
    EXPECT_EQ(v->cacheIdx(), 1);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, stopped);
}

TEST_F(BoxGameTest, DiceFollowTheSeededSource) {
    std::array<int, 4> first{}, second{};
    for (auto* bytes : {&first, &second}) {
        com::varn::manager::Utils::seed(41);
        auto* v = openBox();
        ASSERT_NE(v, nullptr);
        v->OnFunction(1);
        expectOneEvent(*bytes);
        v->OnBack();
        app->stepFrames(3);
    }
    EXPECT_EQ(first, second);
}

TEST_F(BoxGameTest, TheEndOfTheHintsClosesAndReturnsToTheMap) {
    auto* v = openBox();
    ASSERT_NE(v, nullptr);
    v->OnFunction(3);
    sent();
    v->EndViewTips();
    app->advance(0.4);
    EXPECT_NE(sm->getSceneViewer(screens::kBoxGame), nullptr);
    app->advance(0.2);
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kBoxGame), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kDungeonMap), nullptr);
}

}  // namespace
}  // namespace tk::test
