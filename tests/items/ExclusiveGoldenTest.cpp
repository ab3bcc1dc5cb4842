// The exclusive equipment screen on a general's weapon upgrade, with the general list and two
// material slots (one short), drawn through the SDL backend and compared with its golden
// picture. TK_UPDATE_GOLDEN=1 writes the picture instead.

#include "ExclusiveFixture.h"

#include <filesystem>

#include "support/Golden.h"

namespace tk::test {
namespace {

class ExclusiveGoldenTest : public ExclusiveTest {};

TEST_F(ExclusiveGoldenTest, AnUpgradeWithOneMaterialShort) {
    ASSERT_EQ(drawWithFonts(), "");

    addGeneral(7, 1);
    addGeneral(9, 1);
    open();
    auto current = level(120, 2, 40);
    current->setName("龙胆亮银枪+3");
    current->setMaterialId_1(debrisMap(801, 3801, 1));
    current->setNum1(8);
    current->setMaterialId_2(debrisMap(802, 3802, 0));
    current->setNum2(15);
    auto next = level(150, 3, 55);
    next->setName("龙胆亮银枪+4");
    auto reply0 = panel(7, 7001, current, next, {{801, 7}, {802, 20}});
    reply0->setGeneralList(std::make_shared<std::vector<std::shared_ptr<GeneralResponse>>>(
        std::vector<std::shared_ptr<GeneralResponse>>{owner(7, 1), owner(9, 1)}));
    reply(reply0);
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "exclusive_equipment.png"), "");
}

}  // namespace
}  // namespace tk::test
