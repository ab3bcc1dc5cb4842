// A conquest city's points: the stronghold table read with numeric text and optional keys, the
// current city's touch opening the points with its title and boss, the point map through the
// dispatcher laid out as a zig-zag row and centred by the rules, updates matched by map id and
// index, the picture's shader and caption following the lock state, and the touches by point type.

#include "ConquestFixture.h"

#include "conquest/NewConquerMapViewScript.h"
#include "pve/DungeonGeneral5.h"

namespace tk::test {
namespace {

using com::varn::map::DungeonMapItem5;
using com::varn::map::NewConquerMapViewScript;
using com::varn::map::WorldMapMgr;
using Points = std::vector<std::shared_ptr<conquest_msg::DungeonModelResponse>>;

TEST(StrongholdTable, ReadsNumericTextAndOptionalKeysAndKeepsTheFirstOfTwinIds) {
    // Two of the five rows survive, 2 and 9. The second row gives id 2 again as a number and loses
    // to the first, 5 has no "citys", and "x7" is not a number. Row 9 shows the least a record
    // needs: a city list, even an empty one, with its icon given as a plain number.
    const auto records = WorldMapMgr::parse(R"({"StrongholdItem": [
      {"mapId": "2", "strongholdName": "襄阳城", "bossName": "刘表", "bossIcon": "3002",
       "resources": {"item": [{"icon": "10084", "name": "铜钱", "num": "4000"}]},
       "citys": {"item": [{"cityName": "樊城", "cityBossName": "蔡瑁", "cityBossIcon": "1", "cityEvent": "守",
                           "cityDetail": "北岸"}]}},
      {"mapId": 2, "strongholdName": "重复", "citys": {"item": []}},
      {"mapId": 5, "strongholdName": "无郡"},
      {"mapId": "x7", "citys": {"item": []}},
      {"mapId": 9, "bossIcon": 12, "citys": {"item": []}}
    ]})");
    ASSERT_TRUE(records);
    ASSERT_TRUE(records->count(2));
    const auto& xiangyang = *records->at(2);
    EXPECT_EQ(xiangyang.StrongholdName, "襄阳城");
    EXPECT_EQ(xiangyang.BossIcon, 3002);
    ASSERT_EQ(xiangyang.ResourcesItems.size(), 1u);
    EXPECT_EQ(xiangyang.ResourcesItems[0].ResourcesNum, "4000");
    ASSERT_EQ(xiangyang.Citys.size(), 1u);
    EXPECT_EQ(xiangyang.Citys[0].CityName, "樊城");
    EXPECT_EQ(xiangyang.Citys[0].GeneralAdviser, "") << "the adviser is optional";
    EXPECT_FALSE(records->count(5)) << "\"citys\" is required";
    ASSERT_TRUE(records->count(9));
    EXPECT_TRUE(records->at(9)->ResourcesItems.empty());
    EXPECT_EQ(records->size(), 2u);
    // A bad row is left out on its own, but a wrong root, a "StrongholdItem" that is no list or
    // broken JSON makes the whole result empty.
    for (const char* bad : {"[]", R"({"StrongholdItem": 3})", "not json"})
        EXPECT_FALSE(WorldMapMgr::parse(bad)) << bad;
}

// centreIndex is called on plain lists without any scene, so the centring rule is checked apart
// from the layout.
TEST(PointRow, CentresOnTheFirstOpenPointOrTheLastCapturedOne) {
    // Each letter makes one point of type 0 whose index is its place: 'o' is open, 'c' is
    // captured, and any other letter, here 'l', is neither.
    auto row = [](std::initializer_list<char> kinds) {
        Points out;
        int i = 0;
        for (char k : kinds) out.push_back(point(i++, 0, k == 'o', k == 'c'));
        return out;
    };
    struct Case {
        const char* name;
        Points points;
        std::optional<std::size_t> centre;
    };
    // No value means the row stays where it is. With n = 8 an open point at 4 is centred itself,
    // while one at 7 is held to 8 - 2 = 6. With no open point the last captured one counts, so
    // eight captured points give 7, held to 6 again.
    const std::vector<Case> cases{
        {"open at 7 of 8: n - 2", row({'c', 'c', 'c', 'c', 'c', 'c', 'c', 'o'}), 6},
        {"open at 2: left alone", row({'c', 'c', 'o', 'l', 'l', 'l', 'l', 'l'}), std::nullopt},
        {"open at 4", row({'c', 'c', 'c', 'c', 'o', 'l', 'l', 'l'}), 4},
        {"all captured: n - 2", row({'c', 'c', 'c', 'c', 'c', 'c', 'c', 'c'}), 6},
        {"none open or captured", row({'l', 'l', 'l', 'l', 'l', 'l', 'l', 'l'}), std::nullopt},
        {"three points never move", row({'c', 'c', 'c'}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NewConquerMapViewScript::centreIndex(c.points), c.centre) << c.name;
}

class PointsTest : public ConquestTest {
protected:
    // The conquest map with city 3 current, its touch opening the points.
    NewConquerMapViewScript* openPoints() {
        set(Property::map_id, std::int32_t{3});
        auto* map = sm->loadScene<ConquerMapViewScript>(50110);
        app->stepFrames(2);
        receive(133, states());
        // Reading the requests also empties the log, so the next sent() in a test holds just what
        // the touch and the new screen asked for.
        sent();
        // conquerMaps counts from 0, so index 2 is city 3, the current one.
        map->conquerMaps[2]->OnSelection();
        app->stepFrames(2);
        return screen<NewConquerMapViewScript>(60059);
    }
};

TEST_F(PointsTest, TheCurrentCityOpensItsPointsAndAsksForThem) {
    auto* points = openPoints();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->labelTitle->text, "长安");
    EXPECT_EQ(points->labelPlayerName->text, "李傕");
    EXPECT_EQ(points->spriteBossIcon->texturePath, "Look/3003");
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    // Request 32 has two uses told apart by its type: type 0 with dungeonMapID 0 asks for the
    // city's points, and type 1 with a point's id starts the battle.
    EXPECT_EQ(asked[0].id, 32);
    EXPECT_EQ(asked[0].fields["type"], 0);
    EXPECT_EQ(asked[0].fields["dungeonId"], 3);
    EXPECT_EQ(asked[0].fields["dungeonMapID"], 0);

    points->setMapId(40);
    EXPECT_TRUE(sent().empty()) << "a city without a stronghold record asks for nothing";
}

TEST_F(PointsTest, ThePointMapLaysTheRowOutAndUpdatesReplaceSinglePoints) {
    auto* points = openPoints();
    ASSERT_NE(points, nullptr);
    Points list;
    // Points 0 and 1 are captured, 2 is open and 3 to 9 are locked; point 4 has type 1, which
    // still belongs in the row.
    for (int i = 0; i < 10; ++i) list.push_back(point(i, i == 4 ? 1 : 0, i == 2, i < 2));
    // The award entry has type 3 and is put in the middle, so taking it out must leave neither a
    // gap nor a shift in the zig-zag. With the type 7 entry below, 12 entries give 10 points.
    list.insert(list.begin() + 3, point(99, 3, true, false));
    // The unknown type stands at the very end, so IsLast must fall on point 9 and not on an entry
    // that was left out.
    list.push_back(point(98, 7, true, false));
    receive(44, pointMap(list));

    const auto& row = points->Points();
    ASSERT_EQ(row.size(), 10u) << "the award entry and unknown types are not points";
    ASSERT_NE(points->AwardResponse(), nullptr);
    EXPECT_EQ(points->AwardResponse()->DungeonMapIndex(), 99);
    EXPECT_TRUE(row.back()->IsLast);
    EXPECT_FALSE(row.front()->IsLast);
    // The pairs are (0,1), (2,3) up to (8,9): the even place of each sits 60 above its odd
    // neighbour.
    for (std::size_t i = 0; i + 1 < row.size(); i += 2)
        EXPECT_FLOAT_EQ(row[i]->node().localPosition().y - row[i + 1]->node().localPosition().y, 60) << i;
    // Within the item the offset node of place 1 is another 15 lower than that of place 0.
    EXPECT_FLOAT_EQ(row[1]->offset->localPosition().y, row[0]->offset->localPosition().y - 15);
    EXPECT_TRUE(shown(row[0]->captureTag.get()));
    EXPECT_TRUE(shown(row[2]->fightingTag.get()));
    EXPECT_EQ(row[5]->textureBackground->shader, "Unlit/Transparent Colored ETCHalf (Gray)");
    // Without its art the greyed point says it is locked; the others say nothing over their tags.
    EXPECT_EQ(row[5]->textureBackground->caption, "未开启");
    EXPECT_EQ(row[2]->textureBackground->caption, "");

    // The last point becomes fightable: same picture, the shader follows.
    auto update = point(9, 0, true, false);
    update->setDungeonMapName("新关");
    // Message 43 carries a single point and changes the matching item in place, so row, a
    // reference to the screen's own list, shows the result without being fetched again.
    receive(43, update);
    EXPECT_EQ(row.back()->labelName->text, "新关") << "the search covers the whole list";
    EXPECT_EQ(row.back()->textureBackground->shader, "Unlit/Transparent Colored ETCHalf");
    EXPECT_EQ(row.back()->textureBackground->caption, "") << "an opened point is no longer said locked";
    EXPECT_EQ(row.back()->textureId(), 500);
    // Nothing has read the log since openPoints(), so it may hold earlier requests too; only the
    // last one is checked.
    const auto after = sent();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back().id, 65) << "an update asks the map for fresh states";

    // Index 42 matches no point of the row: the update is dropped and not added as an eleventh
    // point.
    receive(43, point(42, 0, true, false));
    EXPECT_EQ(row.size(), 10u);

    receive(44, pointMap({point(0, 0, true, false)}));
    EXPECT_EQ(points->Points().size(), 1u) << "a new map rebuilds the row";
}

TEST_F(PointsTest, TouchingAPointStartsItsBattleOrSaysWhyNot) {
    auto* points = openPoints();
    ASSERT_NE(points, nullptr);
    auto locked = point(2, 0, false, false);
    locked->setStateDesc("先攻下前一关");
    // Six entries give five points: the type 3 entry with index 4 becomes the award, while types
    // 0, 1 and 4 stay. So row[4] is the point with index 5.
    receive(44, pointMap({point(0, 1, true, false), point(1, 4, true, false), locked, point(3, 0, false, false),
                          point(4, 3, true, false), point(5, 0, true, false)}));
    sent();
    const auto& row = points->Points();
    ASSERT_EQ(row.size(), 5u);

    // A locked point shows its own state text; point 3 was given none and falls back to the
    // general one. Neither touch may send a request, as the single request counted after the next
    // touch proves.
    row[2]->OnFunction();
    row[3]->OnFunction();
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"先攻下前一关", "该关卡暂时不能攻打"}));
    // Type 1 goes out as request 33 with the point's map id, 3000 for index 0, and leaves the
    // points open for the next touch.
    row[0]->OnFunction();
    auto group = sent();
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].id, 33);
    EXPECT_EQ(group[0].fields["type"], 0);
    EXPECT_EQ(group[0].fields["id"], 3000);

    // An open point of type 0 leads to the choice of generals. It is the last of the row, so the
    // new screen is told so and also gets the award entry kept aside by the points.
    row[4]->OnFunction();
    app->stepFrames(3);
    auto* generals = screen<com::varn::pve::DungeonGeneral5>(69220);
    ASSERT_NE(generals, nullptr);
    EXPECT_TRUE(generals->isLastDungeon);
    ASSERT_NE(generals->awardResponse, nullptr);
    EXPECT_EQ(generals->awardResponse->DungeonMapIndex(), 4);
    EXPECT_EQ(screen<NewConquerMapViewScript>(60059), nullptr) << "the points close";
    // The map id is 3000 plus the index, here 5. The same id is kept in the cache and sent as
    // dungeonMapID below.
    EXPECT_EQ(GameCache::dungeonMapID, 3005);
    const auto fight = sent();
    ASSERT_FALSE(fight.empty());
    EXPECT_EQ(fight.back().id, 32);
    EXPECT_EQ(fight.back().fields["type"], 1);
    EXPECT_EQ(fight.back().fields["dungeonId"], 3);
    EXPECT_EQ(fight.back().fields["dungeonMapID"], 3005);
}

}  // namespace
}  // namespace tk::test
