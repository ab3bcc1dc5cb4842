// The equipment screen with its drawer open, the equipment picker and the detail popup of a
// worn item, drawn through the SDL
// backend and compared with their golden pictures. TK_UPDATE_GOLDEN=1 writes the pictures.

#include "NewBagFixture.h"
#include "protocol/rules/ScreenIds.h"

#include <filesystem>

#include "items/NewItemDetailViewer.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/OrderedMap.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// Draws the newer bag screens with real fonts and compares each with a stored picture. Each test
// switches to the fonts first, because that replaces the UI system the screens are drawn with,
// then prepares data, opens its screen and lets time pass before comparing. An empty text from the
// comparison means the pictures match.
class NewBagGoldenTest : public NewBagTest {};

TEST_F(NewBagGoldenTest, EquipmentScreenWithTheDrawerOnEquipment) {
    ASSERT_EQ(drawWithFonts(), "");
    std::vector<std::shared_ptr<BagResponse>> items;
    // The remainders mix the entries: cells 0, 4, 8 and 12 hold type 0 and the others type 1,
    // while counts run 1 to 3 and body parts 0 to 5. Cell 7, for example, gets count 2, type 1 and
    // body part 1.
    for (int i = 0; i < 14; ++i)
        items.push_back(entry({.instance = i + 1, .index = i, .nums = 1 + i % 3, .type = i % 4 == 0 ? 0 : 1, .bodyPart = i % 6}));
    setBag(items, 24);
    // The general's equipment is cached before he is activated, so slots 0 and 3 can be filled
    // without waiting for an answer from the server.
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {entry({.instance = 50, .index = 0, .general = 7}), entry({.instance = 51, .index = 3, .general = 7})}));
    NewPackageViewer& s = openEquipment();
    s.OnActivateGeneral(general(7, 1, 20));
    s.OnOpenPackage(2);
    // Activating another general plays a switch before the slots are redrawn, so the picture has
    // to wait until that has ended.
    app->advance(1.0);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "new_bag_screen.png"), "");
}

TEST_F(NewBagGoldenTest, PickerListingTheEntriesToWear) {
    ASSERT_EQ(drawWithFonts(), "");
    auto* picker = sm->loadScene<PackageEquipmentViewer>(screens::kPackageEquipment);
    ASSERT_NE(picker, nullptr);
    // The picker takes its entries and general 7 directly, so no bag is set up here. The third
    // entry differs from the others in being type 0 with a count of 3.
    picker->SetItemList({entry({.instance = 2, .index = 4}), entry({.instance = 3, .index = 9}),
                         entry({.instance = 4, .index = 11, .nums = 3, .type = 0})},
                        7);
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "equipment_picker.png"), "");
}

TEST_F(NewBagGoldenTest, DetailPopupOfAWornItem) {
    ASSERT_EQ(drawWithFonts(), "");
    // Both attribute ids used below, 1 and 2, have a name in this table, which is written before
    // the popup loads.
    app->writeAsset("json/property-item-mapping.json", R"({"property": [{"id": 1, "name": "武力"}, {"id": 2, "name": "智力"}]})");
    auto item = entry({.instance = 50, .index = 2, .general = 7, .bodyPart = 2, .requiredLevel = 12});
    item->ItemDetail()->setIntensifyLvl("+3");
    item->ItemDetail()->setPrice(480);
    item->ItemDetail()->setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(
        protocol::OrderedMap<std::uint8_t, std::int32_t>{{1, 30}, {2, 12}}));
    auto* popup = sm->loadScene<com::varn::items::NewItemDetailViewer>(screens::kNewItemDetail);
    ASSERT_NE(popup, nullptr);
    // The general is set before the item, so he is already known when the popup receives its
    // response.
    popup->General = general(7, 1, 20);
    popup->setResponse(item);
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "new_item_detail.png"), "");
}

// The bag page with the general list on its left, the first general chosen.
TEST_F(NewBagGoldenTest, BagPageBesideTheGeneralList) {
    ASSERT_EQ(drawWithFonts(), "");
    std::vector<std::shared_ptr<BagResponse>> items;
    for (int i = 0; i < 10; ++i)
        items.push_back(entry({.instance = i + 1, .index = i, .nums = 1 + i % 3, .type = i % 3 == 0 ? 0 : 1}));
    setBag(items, 20);
    com::varn::messages::GeneralListResponse roster;
    auto second = general(8, 3, 20);
    second->setName("张飞");
    second->setCell(1);
    roster.setGeneralList(std::make_shared<std::vector<std::shared_ptr<GeneralResponse>>>(
        std::vector<std::shared_ptr<GeneralResponse>>{general(7, 1, 20), second}));
    // The roster must be in the cache before the page opens, since the general list beside the bag
    // takes its rows from there and its first row becomes the page's general.
    com::varn::data::cache::general::GeneralManager::instance().InitGeneralList(roster);
    openPage();
    app->advance(1.0);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "new_bag_page.png"), "");
    // The page goes first and the general cache after it, so no open list loses its data. The
    // fixture's resetState() does not reset this cache, and without the last call the two generals
    // could reach later tests.
    sm->RemoveScene(screens::kNewPackageBag);
    app->stepFrames(1);
    com::varn::data::cache::general::GeneralManager::resetInstance();
}

}  // namespace
}  // namespace tk::test
