// The war map drawn by the software renderer: the attackers' quarter with strongholds of both
// sides, a main city burning, people counts, a route drawn to a chosen stronghold and players
// walking the ways. TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "WarMapFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

namespace tk::test {
namespace {

class WarMapGoldenTest : public WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        ASSERT_EQ(pictures.open(*app), "");
    }
    void TearDown() override {
        pictures.close();
        WarMapTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_WAR_GOLDEN_DIR) / name; }
    GoldenScreen pictures;
};

TEST_F(WarMapGoldenTest, TheAttackersQuarterInBattle) {
    auto m = war(1, 2, 1);
    (*m->ClanFightMapPointList())[0]->setPointName("洛阳");
    (*m->ClanFightMapPointList())[12]->setPointName("虎牢关");
    auto* map = open(m);
    ASSERT_NE(map, nullptr);
    map->MovePoint(0);
    app->advance(2);
    auto people = std::make_shared<wmsg::ClanFightPointPeopleListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPointPeopleResponse>>>();
    for (auto [id, a, d] : {std::tuple{101, 12, 3}, std::tuple{113, 0, 6}, std::tuple{114, 4, 0}}) {
        auto e = std::make_shared<wmsg::ClanFightPointPeopleResponse>();
        e->setId(static_cast<std::int16_t>(id));
        e->setAttakNum(static_cast<std::int16_t>(a));
        e->setDefendNum(static_cast<std::int16_t>(d));
        list->push_back(e);
    }
    people->setPeopleNumList(list);
    map->setPointPlayerNum(people);
    push({moveEvent(41, 1, seat(true, 101), seat(true, 113), 3), moveEvent(42, 2, seat(true, 114), seat(true, 101), 6),
          moveEvent(43, 1, seat(true, 112), seat(true, 113), 1)},
         *map);
    map->CreatePathLine(14);
    app->advance(0.5);
    const platform::render::DrawList& drawn = pictures.recorder.last();
    for (const char* shown : {"洛阳", "虎牢关", "将士41", "将士42", "杀敌令", "退出"}) EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(map->pathLines().size(), 2u);
    EXPECT_EQ(compareWithGolden(app->app(), golden("war-map.png")), "");
}

}  // namespace
}  // namespace tk::test
