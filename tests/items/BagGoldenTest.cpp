// The bag screen with a filled bag and a general wearing equipment, drawn through the SDL
// backend and compared with its golden picture. TK_UPDATE_GOLDEN=1 writes the picture instead.

#include "BagFixtures.h"

#include <filesystem>

#include "support/Golden.h"

namespace tk::test {
namespace {

class BagGoldenTest : public BagTest {};

TEST_F(BagGoldenTest, BagWithItemsAndAWornGeneral) {
    ASSERT_EQ(drawWithFonts(), "");

    std::vector<std::shared_ptr<BagResponse>> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(entry({.instance = i + 1, .index = i, .nums = 1 + i % 4, .type = i % 3 == 0 ? 0 : 1}));
    setBag(items, 24);
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {entry({.instance = 50, .index = 0, .general = 7}),
                            entry({.instance = 51, .index = 3, .nums = 2, .general = 7})}));
    PackageViewScript& bag = open();
    bag.OnActivateGeneral(general(7, 1, 20));
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "bag_screen.png"), "");
}

}  // namespace
}  // namespace tk::test
