// The bag screen opened through the scene manager: its grid, locks and filters, the cells and
// item widgets drawn from the bag cache, touches, drag and drop and the actions, read back as
// the requests on the wire and the widgets the player sees.

#include "BagFixtures.h"

#include "framework/dialog/DialogManager.h"
#include "items/ItemDetailViewScript.h"
#include "items/PackageViewScript.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "support/Eventually.h"

namespace tk::test {
namespace {

using com::varn::items::ItemDetailViewScript;

using BagScreenTest = BagTest;

// Checks both sides of the limit: with 8 unlocked, cells 0 to 7 are open and 8 to 63 locked.
// Raising the count to 12 opens 8 to 11 and leaves 12 locked.
TEST_F(BagScreenTest, CellsBeyondTheUnlockedCountAreLockedUntilTheCountRises) {
    PackageViewScript& bag = open();
    for (int i : {0, 7}) EXPECT_EQ(back(*bag.packageCell(i)), "background") << i;
    for (int i : {8, 63}) EXPECT_EQ(back(*bag.packageCell(i)), "lock") << i;
    // The number is padded to three digits, so sorting by name gives the same order as sorting by
    // index.
    EXPECT_EQ(bag.packageCell(7)->node().name(), "pack-007");
    EXPECT_EQ(bag.packageCell(12)->node().name(), "pack-012");

    // No bag was cached: the screen asked for it once the grid was complete.
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 12);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"type", 1}, {"general_id", 0}, {"instance_id", 0}, {"index", 0}}));

    // Setting the count redraws nothing by itself; UpdateUnLock applies it to the cells.
    PackageManager::PlayerBagUnLoackMaxNum = 12;
    bag.UpdateUnLock();
    for (int i : {8, 11}) EXPECT_EQ(back(*bag.packageCell(i)), "background") << i;
    EXPECT_EQ(back(*bag.packageCell(12)), "lock");

    // Touching a locked cell unlocks it at once, without a question.
    press(cellPath(*bag.packageCell(20)));
    const auto unlock = sent();
    // Exactly one request of type 7 with the index of the touched cell, and no general or
    // instance.
    ASSERT_EQ(unlock.size(), 1u);
    EXPECT_EQ(unlock[0].fields, (nlohmann::json{{"type", 7}, {"general_id", 0}, {"instance_id", 0}, {"index", 20}}));
}

// A filter works through the names: "A-" for matching items, "B-" for empty cells and "C-" for
// locked ones. The table places cells by name, so the prefixes alone give the order, and cells
// whose item does not match are hidden.
TEST_F(BagScreenTest, FilterTabsPutTheMatchingItemsFirstThenEmptyThenLockedCells) {
    setBag({entry({.instance = 1, .index = 0, .single = 1}), entry({.instance = 2, .index = 1, .type = 0, .single = 3})});
    PackageViewScript& bag = open();
    EXPECT_TRUE(sent().empty());  // the bag was cached

    press("UI Root/PackageView/Tabs/Equip");
    EXPECT_EQ(bag.packageType(), 2);
    EXPECT_EQ(bag.packageCell(0)->node().name(), "A-pack-000");
    // Cell 1 holds goods, which the equipment filter hides, so cell 2 moves up to second place
    // below.
    EXPECT_FALSE(bag.packageCell(1)->node().activeSelf());
    EXPECT_EQ(bag.packageCell(2)->node().name(), "B-pack-002");
    EXPECT_EQ(bag.packageCell(9)->node().name(), "C-pack-009");
    const auto placed = bag.tablePackage->placedChildren();
    ASSERT_GE(placed.size(), 3u);
    EXPECT_EQ(placed[0]->name(), "A-pack-000");
    EXPECT_EQ(placed[1]->name(), "B-pack-002");
    // Items cannot be dragged under a filter; they can again once all are shown, as the end of the
    // test checks.
    EXPECT_FALSE(bag.packageCell(0)->dataViewer()->canDrag());

    // A whole new bag under the filter (an arrangement moved both items) is filtered again.
    setBag({entry({.instance = 1, .index = 3, .single = 1}), entry({.instance = 2, .index = 2, .type = 0, .single = 3})});
    EXPECT_EQ(bag.packageCell(3)->node().name(), "A-pack-003");
    EXPECT_TRUE(bag.packageCell(3)->node().activeSelf());
    EXPECT_FALSE(bag.packageCell(2)->node().activeSelf()) << "the goods now in cell 2 do not pass";
    EXPECT_EQ(bag.packageCell(0)->node().name(), "B-pack-000");
    EXPECT_TRUE(bag.packageCell(1)->node().activeSelf());
    EXPECT_EQ(bag.tablePackage->placedChildren().front()->name(), "A-pack-003");
    EXPECT_FALSE(bag.packageCell(3)->dataViewer()->canDrag());
    // Restores the first arrangement, on which the cell numbers in the rest of the test depend.
    setBag({entry({.instance = 1, .index = 0, .single = 1}), entry({.instance = 2, .index = 1, .type = 0, .single = 3})});

    press("UI Root/PackageView/Tabs/Goods");
    EXPECT_FALSE(bag.packageCell(0)->node().activeSelf());
    EXPECT_EQ(bag.packageCell(1)->node().name(), "A-pack-001");

    press("UI Root/PackageView/Tabs/All");
    // The first two had items and the others were empty and locked, so each kind of cell must lose
    // its prefix and be shown again.
    for (int i : {0, 1, 2, 9}) {
        EXPECT_TRUE(bag.packageCell(i)->node().activeSelf()) << i;
        EXPECT_EQ(bag.packageCell(i)->node().name(), PackageViewScript::NameConversion(i));
    }
    EXPECT_EQ(bag.tablePackage->placedChildren().front()->name(), "pack-000");
    EXPECT_TRUE(bag.packageCell(0)->dataViewer()->canDrag());
}

// In the bag a count needs goods and more than one piece: three of an equipment show none, three
// goods show 3, a single one shows none. On the body the equipment stack of three does show its
// count.
TEST_F(BagScreenTest, CountsShowForStacksOfGoodsInTheBagAndForAnyStackOnTheBody) {
    setBag({entry({.instance = 1, .index = 0, .nums = 3, .type = 1}), entry({.instance = 2, .index = 1, .nums = 3, .type = 0}),
            entry({.instance = 3, .index = 2, .nums = 1, .type = 0})});
    // Cached before the screen opens, so activating general 7 can fill body cell 3 at once.
    PackageManager::instance().UpdateGeneralEquip(
        *general(7, 1, 20, {entry({.instance = 4, .index = 3, .nums = 3, .type = 1, .general = 7})}));
    PackageViewScript& bag = open();
    bag.OnActivateGeneral(general(7, 1, 20));
    struct Case {
        PackageItemCellViewScript* cell;
        bool countShown;
    };
    for (const Case& c : {Case{bag.packageCell(0), false}, Case{bag.packageCell(1), true}, Case{bag.packageCell(2), false},
                          Case{bag.bodyCell(3), true}}) {
        ASSERT_NE(c.cell->dataViewer(), nullptr) << c.cell->node().name();
        EXPECT_EQ(c.cell->dataViewer()->num->node().activeSelf(), c.countShown) << c.cell->node().name();
    }
    EXPECT_EQ(bag.bodyCell(3)->dataViewer()->num->text, "3");
    // The icon belongs to instance 2, so the widget in cell 1 was drawn from the entry with index
    // 1.
    EXPECT_EQ(bag.packageCell(1)->dataViewer()->icon->spriteName, "2002");
}

// Only body cell 0 changes its empty picture with the soldier type; types 5 and 6 share one and
// type 1 has another.
TEST_F(BagScreenTest, WeaponPlaceholderFollowsTheSoldierTypeAndWornItemsComeFromTheCache) {
    PackageViewScript& bag = open();
    // Drops the request for the uncached bag, so that the three counted below are for the generals
    // only.
    sent();
    struct Case {
        int soldiers;
        const char* sprite;
    };
    for (const Case& c : {Case{5, "10007"}, Case{6, "10007"}, Case{1, "10002"}}) {
        // The general list selects by name.
        EXPECT_GT(platform::sendMessage(bag.node(), "OnActivateGeneral", platform::Arg(general(30 + c.soldiers, c.soldiers, 10))), 0);
        EXPECT_EQ(back(*bag.bodyCell(0)), c.sprite) << c.soldiers;
    }
    EXPECT_EQ(back(*bag.bodyCell(1)), "10001");
    EXPECT_EQ(bag.currentGeneral()->General_id(), 31);
    // None of these generals' equipment was cached: each was asked for.
    const auto asked = sent();
    // One request per general, in the order of selection. The last is general 31, which is 30 plus
    // soldier type 1.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].fields, (nlohmann::json{{"type", 0}, {"general_id", 31}, {"instance_id", 0}, {"index", 0}}));
}

// A notice must change the one cell it names, and only if it belongs to the bag or to the general
// being shown.
TEST_F(BagScreenTest, CacheNoticesRedrawTheirCellsOnly) {
    setBag({entry({.instance = 1, .index = 0})});
    // Both generals have cached, empty equipment, so the notices for 7 and 8 below differ only in
    // which of the two is on screen.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    PackageManager::instance().UpdateGeneralEquip(*general(8, 1, 20, {}));
    PackageViewScript& bag = open();
    bag.OnActivateGeneral(general(7, 1, 20));

    PackageManager::instance().UpdateBagResponse(entry({.instance = 5, .index = 4, .type = 0}));
    ASSERT_NE(bag.packageCell(4)->dataViewer(), nullptr);
    PackageManager::instance().UpdateBagResponse(entry({.instance = 6, .index = 2, .general = 8}));
    EXPECT_EQ(bag.bodyCell(2)->dataViewer(), nullptr);  // another general's
    PackageManager::instance().UpdateBagResponse(entry({.instance = 7, .index = 2, .general = 7}));
    ASSERT_NE(bag.bodyCell(2)->dataViewer(), nullptr);

    // Cells the server names outside the grid or the six slots are left alone.
    PackageManager::instance().UpdateBagResponse(entry({.instance = 10, .index = 64, .type = 0}));
    PackageManager::instance().UpdateBagResponse(entry({.instance = 11, .index = -3, .type = 0}));
    PackageManager::instance().UpdateBagResponse(entry({.instance = 12, .index = 6, .general = 7}));
    // Slot 2 still holds the item of general 7 and the other five are empty, so none of the three
    // strays landed on the body.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bag.bodyCell(i)->dataViewer() != nullptr, i == 2) << i;

    // A count of zero means that the entry is gone: the cell is cleared instead of showing 0.
    auto gone = entry({.instance = 5, .index = 4, .nums = 0, .type = 0});
    PackageManager::instance().UpdateBagResponse(gone);
    // One step before the children are counted, so that the removed widget is no longer among
    // them.
    app->step();
    EXPECT_EQ(bag.packageCell(4)->dataViewer(), nullptr);
    EXPECT_EQ(bag.packageCell(4)->node().childCount(), 3u);  // background, mark and light only
}

// The first button's label and action depend on the entry: wear for equipment, use for goods. The
// bag sends the resulting request, with its own current general.
TEST_F(BagScreenTest, TheDetailPopupHandsItsButtonBackToTheBag) {
    setBag({entry({.instance = 1, .index = 0, .nums = 1, .type = 0}), entry({.instance = 2, .index = 1, .sellable = false})});
    PackageViewScript& bag = open();
    bag.OnActivateGeneral(general(7, 1, 20));
    sent();

    // The item widget is pressed here, not the cell around it.
    press(cellPath(*bag.packageCell(1)) + "/PackageItem");
    auto* popup = sm->getSceneViewer<ItemDetailViewScript>(screens::kItemDetail);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->labelButton0->text, "装备");
    // The item cannot be sold, so the second button is hidden.
    EXPECT_FALSE(popup->buttons[1]->node().activeSelf());
    EXPECT_EQ(popup->labelName->text, "物品2");
    press("UI Root/ItemDetailView/Board/Button2");  // close
    EXPECT_EQ(sm->getSceneViewer(screens::kItemDetail), nullptr);

    press(cellPath(*bag.packageCell(0)) + "/PackageItem");
    popup = sm->getSceneViewer<ItemDetailViewScript>(screens::kItemDetail);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->labelButton0->text, "使用");
    EXPECT_EQ(popup->labelButton1->text, "出售");
    press("UI Root/ItemDetailView/Board/Button0");
    const auto used = sent();
    ASSERT_EQ(used.size(), 1u);
    // Using carries a fifth field, the number to use, which wearing and taking off do not send.
    EXPECT_EQ(used[0].fields, (nlohmann::json{{"type", 6}, {"general_id", 7}, {"instance_id", 1}, {"index", 0}, {"num", 1}}));
    EXPECT_EQ(sm->getSceneViewer(screens::kItemDetail), nullptr);
}

// Each refusal is tried before the drop that succeeds, so the same items can be dragged again: a
// refused item has to be back in its cell with no request sent.
TEST_F(BagScreenTest, DragAndDropWearsAndTakesOffOnlyWhereTheRulesAllow) {
    setBag({entry({.instance = 1, .index = 0, .requiredLevel = 10}), entry({.instance = 2, .index = 1, .type = 0}),
            entry({.instance = 3, .index = 2, .vocation = std::string("1,3")})});
    // General 7 has soldier type 2, which the item in bag cell 2 does not allow, and wears
    // instance 9 in slot 4 for the last part.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 2, 20, {entry({.instance = 9, .index = 4, .general = 7})}));
    PackageViewScript& bag = open();
    platform::Node& slot = bag.bodyCell(0)->node();
    // Looks the widget up at each call, since a drop may replace it. The cell must hold an item,
    // as the pointer is not checked.
    auto widget = [&](int i) -> platform::Node& { return bag.packageCell(i)->dataViewer()->node(); };

    // No general selected: text 50017 and the item goes back.
    drag(widget(0), slot);
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"未选择武将或武将等级不足"}));
    ASSERT_NE(bag.packageCell(0)->dataViewer(), nullptr);
    // Having a widget is not enough: it must hang under its old cell again and not under the drop
    // target.
    EXPECT_EQ(bag.packageCell(0)->dataViewer()->node().parent(), &bag.packageCell(0)->node());

    bag.OnActivateGeneral(general(7, 2, 20));
    sent();
    // Onto another bag cell: back, no request. Goods onto the body: back, no message.
    drag(widget(0), bag.packageCell(5)->node());
    drag(widget(1), slot);
    EXPECT_TRUE(sent().empty());
    // Still the single message from the drop without a general, so neither of these two drops
    // added one.
    EXPECT_EQ(messages->messages.size(), 1u);
    // Soldier type 2 is not among "1,3": the cell's refusal, no request.
    drag(widget(2), slot);
    EXPECT_TRUE(sent().empty());
    ASSERT_NE(bag.packageCell(2)->dataViewer(), nullptr);

    drag(widget(0), slot);
    auto wear = sent();
    ASSERT_EQ(wear.size(), 1u);
    EXPECT_EQ(wear[0].fields, (nlohmann::json{{"type", 4}, {"general_id", 7}, {"instance_id", 1}, {"index", 0}}));
    // The cell empties as soon as the request is sent, without waiting for an answer.
    EXPECT_EQ(bag.packageCell(0)->dataViewer(), nullptr);

    // Taking off onto the bag zone while the bag is full: text 50018.
    PackageManager::PlayerBagUnLoackMaxNum = 3;
    drag(bag.bodyCell(4)->dataViewer()->node(), bag.cellPack->node());
    EXPECT_EQ(messages->messages.back(), "背包已满");
    EXPECT_TRUE(sent().empty());
    PackageManager::PlayerBagUnLoackMaxNum = 8;
    // This time the target is a single bag cell instead of the zone; both take the item off.
    drag(bag.bodyCell(4)->dataViewer()->node(), bag.packageCell(6)->node());
    auto off = sent();
    ASSERT_EQ(off.size(), 1u);
    // The index is the body slot the item leaves, 4, and not bag cell 6 where it was dropped.
    EXPECT_EQ(off[0].fields, (nlohmann::json{{"type", 2}, {"general_id", 7}, {"instance_id", 9}, {"index", 4}}));
}

}  // namespace
}  // namespace tk::test
