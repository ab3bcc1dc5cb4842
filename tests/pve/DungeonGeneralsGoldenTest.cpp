// The enemy generals of a campaign point drawn by the software renderer: five enemies on the
// second layout, two captured, the current one and two ahead, the boss with its sweep button,
// and the award box of the last point.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "support/Golden.h"
#include "PveFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonGeneral5.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using namespace platform::render;

class DungeonGeneralsGoldenTest : public DrawnWithRealFonts<PveTest> {};

TEST_F(DungeonGeneralsGoldenTest, FiveEnemiesOfAPoint) {
    auto* v = open<com::varn::pve::DungeonGeneral5>(screens::kDungeonGeneral5);
    ASSERT_NE(v, nullptr);
    auto list = std::make_shared<msg::DungeonGeneralListResponse>();
    list->setDungeonMapID(7);
    list->setDungeonID(2);
    list->setDungeonName("虎牢关");
    auto enemies = std::make_shared<std::vector<std::shared_ptr<msg::DungeonGeneralResponse>>>();
    const char* names[] = {"华雄", "胡轸", "李肃", "高顺", "吕布"};
    for (int i = 0; i < 5; ++i) {
        auto g = std::make_shared<msg::DungeonGeneralResponse>();
        g->setGeneral_id(3100 + i);
        g->setIsLocked(false);
        auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
        m->setGeneral_id(3100 + i);
        m->setGeneralName(names[i]);
        m->setIsCurrentDungeonGeneral(i == 2);
        m->setIsCanFight(i <= 2 || i == 4);
        m->setImageID(i >= 2 ? 1201 + i : 0);
        g->setDungeonGeneralModelResponse(m);
        enemies->push_back(g);
    }
    list->setDungeonGeneralResponseList(enemies);
    auto boxes = std::make_shared<msg::AwardBoxListRensponse>();
    boxes->setAwardBoxRensponseList(std::make_shared<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>>(
        std::vector{std::make_shared<msg::AwardBoxRensponse>()}));
    list->setAwardBoxList(boxes);
    v->setResponse(list);
    app->stepFrames(3);
    for (const char* shown : {"虎牢关", "吕布", "挑战", "已俘", "刷怪", "城池奖励"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "dungeon_generals.png"), "");
}

}  // namespace
}  // namespace tk::test
