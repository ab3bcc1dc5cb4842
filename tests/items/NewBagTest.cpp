// The newer bag opened through the scene manager: the equipment screen under the bag's id when
// the screen table names its template, the bag page and the equipment picker. Read back as the
// requests on the wire, the tips and the widgets the player sees.

#include "NewBagFixture.h"

#include "generals/NewGeneralList.h"
#include "protocol/generals/GeneralRecord.h"

namespace tk::test {
namespace {

// ---- the equipment screen ----

TEST_F(NewBagTest, TheBagsIdOpensTheEquipmentScreenThatAsksForTheBagAndTheGeneralsBody) {
    NewPackageViewer& s = openEquipment();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, bagFields(1, 0, 0, 0)}}));

    struct Case {
        int soldiers;
        const char* weapon;
    };
    for (const Case c : {Case{5, "10007"}, Case{6, "10007"}, Case{1, "10002"}}) {
        s.OnActivateGeneral(general(30 + c.soldiers, c.soldiers, 20));
        // Another general plays the switch first; its end redraws the slots.
        app->advance(0.5);
        EXPECT_EQ(s.cell(0)->sprite->spriteName, c.weapon) << c.soldiers;
    }
    // Each general's body was not cached: asked for by id, slots empty meanwhile.
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].fields, bagFields(0, 31, 0, 0));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.cell(i)->dataViewer(), nullptr) << i;

    // The answer fills the slots; the attribute panel shows the general.
    PackageManager::instance().UpdateGeneralEquip(*general(31, 1, 20, {entry({.instance = 50, .index = 2, .general = 31})}));
    app->stepFrames(1);
    ASSERT_NE(s.cell(2)->dataViewer(), nullptr);
    EXPECT_EQ(s.cell(2)->dataViewer()->Response()->InstanceID(), 50);
    EXPECT_EQ(s.generalAttribute->labelName->text, "关羽");
}

TEST_F(NewBagTest, TheSameGeneralRedrawsAtOnceAndAnotherOneAtTheEndOfTheSwitch) {
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {entry({.instance = 50, .index = 1, .general = 7})}));
    PackageManager::instance().UpdateGeneralEquip(*general(8, 1, 20, {entry({.instance = 60, .index = 4, .general = 8})}));
    NewPackageViewer& s = openEquipment();
    s.OnActivateGeneral(general(7, 1, 20));
    EXPECT_NE(s.cell(1)->dataViewer(), nullptr);
    s.OnActivateGeneral(general(7, 1, 21));
    EXPECT_NE(s.cell(1)->dataViewer(), nullptr);

    s.OnActivateGeneral(general(8, 1, 20));
    app->stepFrames(1);
    EXPECT_NE(s.cell(1)->dataViewer(), nullptr);  // still the old slots while the switch plays
    EXPECT_EQ(s.cell(4)->dataViewer(), nullptr);
    app->advance(0.5);
    EXPECT_EQ(s.cell(1)->dataViewer(), nullptr);
    EXPECT_NE(s.cell(4)->dataViewer(), nullptr);
}

TEST_F(NewBagTest, MarkersShowEmptySlotsTheBagHasEquipmentFor) {
    setBag({entry({.instance = 1, .index = 0, .bodyPart = 3}), entry({.instance = 2, .index = 1, .bodyPart = 3}),
            entry({.instance = 3, .index = 2, .type = 0, .bodyPart = 5}),  // not equipment
            entry({.instance = 4, .index = 3, .bodyPart = 9})});           // no such slot
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    NewPackageViewer& s = openEquipment();
    s.OnActivateGeneral(general(7, 1, 20));
    EXPECT_EQ(markers(s), (std::vector<int>{3}));

    // The server puts a helmet on slot 3: its marker goes.
    PackageManager::instance().UpdateBagResponse(entry({.instance = 9, .index = 3, .general = 7, .bodyPart = 3}));
    app->stepFrames(1);
    EXPECT_NE(s.cell(3)->dataViewer(), nullptr);
    EXPECT_EQ(markers(s), std::vector<int>{});
}

TEST_F(NewBagTest, AnEmptySlotOpensTheDrawerOnEquipmentOrTellsThereIsNone) {
    setBag({entry({.instance = 1, .index = 4, .bodyPart = 2}), entry({.instance = 2, .index = 9, .type = 0, .single = 3, .bodyPart = 5})});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    NewPackageViewer& s = openEquipment();
    s.OnActivateGeneral(general(7, 1, 20));
    com::varn::items::PackageBag& drawer = *s.packageBag;
    EXPECT_FALSE(drawer.node().activeSelf());

    press("UI Root/NewPackageView/Figure/Slot0");
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"没有可更换的装备"}));
    EXPECT_FALSE(drawer.node().activeSelf());

    press("UI Root/NewPackageView/Figure/Slot2");
    EXPECT_TRUE(drawer.node().activeSelf());
    EXPECT_EQ(drawer.packageType(), 2);
    EXPECT_EQ(drawer.spritePackageTypeIcon->spriteName, "10713");
    EXPECT_TRUE(drawer.cell(4)->node().activeSelf());
    EXPECT_FALSE(drawer.cell(9)->node().activeSelf());

    // The drawer's notices come through the screen: a new entry of the bag shows in its cell.
    PackageManager::instance().UpdateBagResponse(entry({.instance = 3, .index = 6, .bodyPart = 1}));
    app->stepFrames(1);
    ASSERT_NE(drawer.cell(6)->dataViewer(), nullptr);
    EXPECT_EQ(markers(s), (std::vector<int>{1, 2}));

    press("UI Root/NewPackageView/Drawer/Close");
    EXPECT_FALSE(drawer.node().activeSelf());
}

TEST_F(NewBagTest, AWornItemDraggedOntoTheDrawerIsTakenOffWhileTheBagHasRoom) {
    struct Case {
        int items;
        std::vector<SentRequest> sent;
        std::vector<std::string> tips;
    };
    for (const Case& c : {Case{39, {{12, bagFields(2, 7, 50, 2)}}, {}}, Case{40, {}, {"背包已满"}}}) {
        std::vector<std::shared_ptr<BagResponse>> items;
        for (int i = 0; i < c.items; ++i) items.push_back(entry({.instance = 100 + i, .index = i, .type = 0}));
        setBag(std::move(items), 40);
        PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {entry({.instance = 50, .index = 2, .general = 7})}));
        NewPackageViewer& s = openEquipment();
        s.OnActivateGeneral(general(7, 1, 20));
        s.OnOpenPackage(1);
        app->advance(0.5);
        sent();
        messages->messages.clear();
        ASSERT_NE(s.cell(2)->dataViewer(), nullptr) << c.items;
        platform::Node& worn = s.cell(2)->dataViewer()->node();
        platform::Node* home = worn.parent();
        // Released over the drawer's free top strip, which only the take-off area covers.
        drag(worn, s.packageBag->spritePackageTypeIcon->node());
        EXPECT_EQ(sent(), c.sent) << c.items;
        EXPECT_EQ(messages->messages, c.tips) << c.items;
        if (c.sent.empty()) {
            // Refused for a full bag: the item stays on the general, in view.
            EXPECT_TRUE(worn.activeSelf()) << c.items;
            EXPECT_EQ(worn.parent(), home) << c.items;
        } else {
            EXPECT_FALSE(worn.activeSelf()) << "hidden; the answer redraws the slot";
        }
        sm->RemoveScene(screens::kPackage);
        app->stepFrames(2);
    }
}

// ---- the bag page ----

TEST_F(NewBagTest, LockedCellsAskToUnlockAndEveryRedrawFollowsTheUnlockedCount) {
    setBag({entry({.instance = 1, .index = 0}), entry({.instance = 2, .index = 3, .type = 0, .single = 3})}, 20);
    NewPackageBagViewer& page = openPage();
    EXPECT_TRUE(sent().empty());  // the bag was cached
    EXPECT_EQ(page.labelPackageCell->text, "2/20");
    EXPECT_FALSE(page.cell(19)->IsLock());
    EXPECT_TRUE(page.cell(20)->IsLock());

    press(pagePath(10));
    EXPECT_TRUE(sent().empty());
    press(pagePath(22));
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, bagFields(7, 0, 0, 22)}}));

    // The unlock arrives while the goods filter is shown; back on all cells, cell 22 is open
    // and touching it asks for nothing.
    press("UI Root/NewPackageBagView/Tabs/Goods");
    PackageManager::PlayerBagUnLoackMaxNum = 23;
    page.UpdateUnLock();
    press("UI Root/NewPackageBagView/Tabs/All");
    EXPECT_FALSE(page.cell(22)->IsLock());
    EXPECT_TRUE(page.cell(23)->IsLock());
    EXPECT_EQ(page.labelPackageCell->text, "2/23");
    press(pagePath(22));
    EXPECT_TRUE(sent().empty());
}

TEST_F(NewBagTest, FiltersHideCellsWithoutMovingEntriesOffTheirBagCells) {
    setBag({entry({.instance = 1, .index = 2, .single = 1}), entry({.instance = 2, .index = 5, .type = 0, .single = 3}),
            entry({.instance = 3, .index = 7, .single = 1}), entry({.instance = 4, .index = 9, .nums = 12, .type = 0, .single = 3})},
           16);
    NewPackageBagViewer& page = openPage();
    EXPECT_EQ(shownCells(page).size(), 64u);

    press("UI Root/NewPackageBagView/Tabs/Equip");
    EXPECT_EQ(shownCells(page), (std::vector<int>{2, 7}));
    // A removal and an addition under the filter, then all cells again: each entry sits at its
    // own bag cell and the page keeps its 64 cells.
    PackageManager::instance().UpdateBagResponse(entry({.instance = 1, .index = 2, .nums = 0, .single = 1}));
    PackageManager::instance().UpdateBagResponse(entry({.instance = 5, .index = 11, .single = 1}));
    app->stepFrames(1);
    EXPECT_EQ(shownCells(page), (std::vector<int>{7, 11}));

    press("UI Root/NewPackageBagView/Tabs/All");
    EXPECT_EQ(shownCells(page).size(), 64u);
    for (const auto& [index, instance] : std::vector<std::pair<int, int>>{{2, 0}, {5, 2}, {7, 3}, {9, 4}, {11, 5}}) {
        const auto& r = page.cell(index)->Response();
        EXPECT_EQ(r ? r->InstanceID() : 0, instance) << index;
    }
    EXPECT_EQ(page.labelPackageCell->text, "4/16");

    // A cell draws the strengthening level of equipment and the count of other goods.
    EXPECT_EQ(page.cell(9)->labelIntensifyLevel->text, "X12");
    EXPECT_EQ(page.cell(9)->labelLv->text, "[a97d44]等级[-]  1");
    EXPECT_EQ(page.cell(9)->labelName->text, "物品4");
    EXPECT_FALSE(page.cell(0)->labelName->node().activeSelf());
}

TEST_F(NewBagTest, TheDetailPopupsOperationsBecomeBagRequestsForTheGeneral) {
    auto bow = entry({.instance = 3, .index = 6, .vocation = std::string("5,6")});
    setBag({entry({.instance = 1, .index = 0, .type = 0}), entry({.instance = 2, .index = 4}), bow}, 16);
    NewPackageBagViewer& page = openPage();
    auto ration = page.cell(0)->Response();
    auto sword = page.cell(4)->Response();

    // No general chosen yet: nothing at all.
    page.OperationBagItem(1, ration);
    EXPECT_TRUE(sent().empty());

    page.OnActivateGeneral(general(7, 1, 20));
    struct Case {
        int code;
        std::shared_ptr<BagResponse> item;
        std::vector<SentRequest> wire;
    };
    for (const Case& c : std::vector<Case>{{1, ration, {{12, bagFields(6, 7, 1, 0)}}},
                                           {2, sword, {{12, bagFields(4, 7, 2, 4)}}},
                                           {2, bow, {}},  // a bow on a footman is refused here
                                           {3, sword, {}},
                                           {4, sword, {{12, bagFields(3, 7, 2, 4)}}},
                                           {9, sword, {}}}) {
        page.OperationBagItem(c.code, c.item);
        EXPECT_EQ(sent(), c.wire) << c.code;
    }
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"类型不符,请选择合适武器"}));
    // The sold entry stays in its cell until the bag cache says it is gone.
    EXPECT_EQ(page.cell(4)->Response(), sword);
    PackageManager::instance().UpdateBagResponse(entry({.instance = 2, .index = 4, .nums = 0}));
    app->stepFrames(1);
    EXPECT_EQ(page.cell(4)->Response(), nullptr);
    EXPECT_EQ(page.cell(0)->Response(), ration);

    // Touching an entry opens its details with the page as the one that performs them.
    press(pagePath(0));
    EXPECT_NE(sm->getSceneViewer(screens::kItemDetail), nullptr);
}

// The page's general side is the new general list: a cell dragged onto a row goes to that row's
// general, worn when it is equipment his soldiers may carry, used when it is anything else.
TEST_F(NewBagTest, ACellDroppedOnAGeneralRowIsWornOrUsedByThatGeneral) {
    auto bow = entry({.instance = 3, .index = 1, .vocation = std::string("1,3")});
    auto ration = entry({.instance = 4, .index = 2, .type = 0});
    setBag({bow, ration}, 8);
    com::varn::messages::GeneralListResponse roster;
    roster.setGeneralList(std::make_shared<std::vector<std::shared_ptr<GeneralResponse>>>(
        std::vector<std::shared_ptr<GeneralResponse>>{general(7, 2, 20), general(8, 3, 20)}));
    auto& generals = com::varn::data::cache::general::GeneralManager::instance();
    generals.InitGeneralList(roster);
    NewPackageBagViewer& page = openPage();
    auto* list = page.GetComponentView<com::varn::generals::NewGeneralList>();
    ASSERT_NE(list, nullptr);
    app->stepFrames(2);
    EXPECT_EQ(page.currentGeneral()->General_id(), 7) << "the first row is the page's general";
    const std::string wrongSoldiers = com::oru::data::ConstDict::Instance().Get(10170);
    ASSERT_FALSE(wrongSoldiers.empty());

    struct Case {
        const char* what;
        int cell, general;
        std::vector<SentRequest> wire;
        std::vector<std::string> told;
    };
    for (const Case& c : std::vector<Case>{
             {"a bow on a footman", 1, 7, {}, {wrongSoldiers}},
             {"a bow on an archer", 1, 8, {{12, bagFields(4, 8, 3, 1)}}, {}},
             {"a ration", 2, 7, {{12, bagFields(6, 7, 4, 2)}}, {}},
             {"an empty cell", 5, 8, {}, {}},
         }) {
        com::varn::manager::dialog::DialogManager::instance().clear();
        drag(page.cell(c.cell)->node(), list->findGeneralListItem(c.general)->node());
        EXPECT_EQ(sent(), c.wire) << c.what;
        EXPECT_EQ(dialogs(), c.told) << c.what;
    }
    sm->RemoveScene(screens::kNewPackageBag);
    app->stepFrames(1);
    com::varn::data::cache::general::GeneralManager::resetInstance();
}

// ---- the equipment picker ----

TEST_F(NewBagTest, ThePickerWearsTheTouchedEntryOnItsGeneralAndCloses) {
    auto* picker = sm->loadScene<PackageEquipmentViewer>(screens::kPackageEquipment);
    ASSERT_NE(picker, nullptr);
    picker->SetItemList({entry({.instance = 2, .index = 4}), entry({.instance = 3, .index = 9})}, 7);
    app->stepFrames(2);
    platform::Node* grid = &picker->grid->node();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 2u);
    EXPECT_EQ(grid->child(1)->getComponent<NewPackageItem_Bag>()->labelName->text, "物品3");

    grid->child(1)->setName("Second");
    press(grid->path() + "/Second");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, bagFields(4, 7, 3, 9)}}));
    EXPECT_EQ(sm->getSceneViewer(screens::kPackageEquipment), nullptr);
}

}  // namespace
}  // namespace tk::test
