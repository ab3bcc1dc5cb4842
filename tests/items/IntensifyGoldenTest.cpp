// The intensify screen with a general wearing three pieces, the first selected, drawn through
// the SDL backend and compared with its golden picture. TK_UPDATE_GOLDEN=1 writes the picture
// instead.

#include "ForgeFixtures.h"

#include <filesystem>

#include "items/IntensifyViewScript.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

class IntensifyGoldenTest : public ForgeTest {};

TEST_F(IntensifyGoldenTest, AGeneralsEquipmentWithTheFirstPieceSelected) {
    ASSERT_EQ(drawWithFonts(), "");

    roster({general(7, 1, 20), general(8, 1, 18)});
    forgeLevel(10);
    set(com::varn::data::cache::Property::money, std::int64_t{52000});
    PackageManager::instance().UpdateGeneralEquip(*general(
        7, 1, 20,
        {equip({.instance = 10, .index = 0, .general = 7}, 3, {{1, 100}, {2, 50}, {16, 1200}, {21, 20}},
               {{1, 120}, {2, 56}, {5, 7}}),
         equip({.instance = 11, .index = 1, .general = 7, .bodyPart = 1}, 10, {{6, 40}}),
         equip({.instance = 12, .index = 2, .general = 7, .bodyPart = 2}, 0, {{7, 12}})}));
    auto* screen = sm->loadScene<com::varn::items::IntensifyViewScript>(screens::kIntensify);
    ASSERT_NE(screen, nullptr);
    settle(*screen);
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "intensify_screen.png"), "");
}

}  // namespace
}  // namespace tk::test
