// The new bag screen's item detail popup: opened from a worn item through the scene manager,
// its content, its buttons for a worn entry and for an entry of the bag, and what each button
// does, read back as the requests on the wire, the tips, the dialogs and the screens open.

#include "NewBagFixture.h"
#include "protocol/rules/ScreenIds.h"

#include "items/NewItemDetailViewer.h"
#include "protocol/OrderedMap.h"

namespace tk::test {
namespace {

using com::varn::items::NewItemDetailViewer;

// Fixture of the popup tests. popup() loads the popup and fills it directly, open() finds the one
// the scene manager holds, and buttons() and lines() turn what it shows into plain values that a
// test can compare in one expectation.
class NewItemDetailTest : public NewBagTest {
protected:
    void SetUp() override {
        NewBagTest::SetUp();
        // Only attribute keys 1 and 16 get a name here. Key 9 of worn() therefore has none, and
        // key 16 has one, so its missing line must come from the popup leaving experience out and
        // not from a gap in this table.
        app->writeAsset("json/property-item-mapping.json", R"({"property": [{"id": 1, "name": "武力"}, {"id": 16, "name": "经验"}]})");
    }
    // The popup loaded the way the equipment screen loads it.
    NewItemDetailViewer& popup(const std::shared_ptr<BagResponse>& item, std::shared_ptr<GeneralResponse> who) {
        auto* p = sm->loadScene<NewItemDetailViewer>(screens::kNewItemDetail);
        EXPECT_NE(p, nullptr);
        // The general goes in before the response, so it is already there when setResponse fills
        // the popup. A null general is allowed and stands for a screen where none is chosen.
        p->General = std::move(who);
        p->setResponse(item);
        app->stepFrames(1);
        return *p;
    }
    // Null once the popup is closed, which is how the tests check that a button closed it.
    NewItemDetailViewer* open() const { return sm->getSceneViewer<NewItemDetailViewer>(screens::kNewItemDetail); }
    // The defaulted comparison lets whole button rows be compared as vectors.
    struct Button {
        std::string label;
        int key;
        bool operator==(const Button&) const = default;
    };
    // The shown buttons with their labels and key values; a hidden one as {"", 0}.
    static std::vector<Button> buttons(const NewItemDetailViewer& p) {
        std::vector<Button> out;
        for (const auto& b : p.buttons) {
            // A hidden button keeps its place in the result, so position i is always the popup's
            // button i and a test sees which one was hidden.
            if (!b->node().activeSelf()) {
                out.push_back({"", 0});
                continue;
            }
            auto* label = b->node().getComponentInChildren<platform::ui::Label>(true);
            out.push_back({label ? label->text : "?", b->keyEvent});
        }
        return out;
    }
    // The description, price and attribute texts in the order the grid places them; placed nodes
    // without a label are skipped.
    static std::vector<std::string> lines(const NewItemDetailViewer& p) {
        std::vector<std::string> out;
        for (platform::Node* n : p.grid->placedChildren())
            if (auto* l = n->getComponent<platform::ui::Label>()) out.push_back(l->text);
        return out;
    }
    // An entry worn by the given general. Its index equals its body part, so worn(7, 2) is
    // instance 50 in slot 2, and a request about it carries 50 and 2.
    static std::shared_ptr<BagResponse> worn(int general, int bodyPart) {
        auto e = entry({.instance = 50, .index = static_cast<int>(bodyPart), .general = general, .bodyPart = bodyPart, .requiredLevel = 12});
        auto& d = *e->ItemDetail();
        d.setIntensifyLvl("+3");
        d.setPrice(480);
        // Three keys for three outcomes: 16 is experience and is left out, 1 becomes "武力:30", and
        // 9 has no name and gives no line.
        d.setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(
            protocol::OrderedMap<std::uint8_t, std::int32_t>{{16, 500}, {1, 30}, {9, 4}}));
        return e;
    }
    // The row for a worn entry: replace, upgrade, intensify and take off, with keys 1 to 4 in the
    // order shown.
    const std::vector<Button> kWornButtons{{"更换", 1}, {"升级", 2}, {"强化", 3}, {"卸下", 4}};
};

// Follows the whole path: the equipment is cached, the screen draws it in body cell 2, and a touch
// on its widget opens both the popup and the drawer, with no request sent.
TEST_F(NewItemDetailTest, AWornItemTouchedOpensItsDetailsForTheChosenGeneralBesideTheDrawer) {
    setBag({entry({.instance = 1, .index = 0, .bodyPart = 2})});
    // Cached before the general is activated, since the body cells are drawn from the cache at
    // that moment. The assertion on cell 2 guards the press below, which dereferences its widget.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {worn(7, 2)}));
    NewPackageViewer& s = openEquipment();
    s.OnActivateGeneral(general(7, 1, 20));
    ASSERT_NE(s.cell(2)->dataViewer(), nullptr);

    press(s.cell(2)->dataViewer()->node().path());
    NewItemDetailViewer* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->General, nullptr);
    EXPECT_EQ(p->General->General_id(), 7);
    EXPECT_EQ(p->labelName->text, "物品50");
    EXPECT_EQ(p->labelIntensifyLevel->text, "+3");
    EXPECT_EQ(p->labelLv->text, "Lv.12");
    EXPECT_EQ(p->spriteIcon->spriteName, "2050");
    // Experience and keys without a name give no line; "#" goes from the description.
    EXPECT_EQ(lines(*p), (std::vector<std::string>{"武力:30", "价格:480", "好东西"}));
    EXPECT_EQ(buttons(*p), kWornButtons);
    EXPECT_TRUE(s.packageBag->node().activeSelf());
    EXPECT_EQ(s.packageBag->packageType(), 2);
    EXPECT_TRUE(sent().empty());
}

// Runs each button of a worn entry against a bag of 8 unlocked cells and compares requests, tips,
// drawer and open screens. The popup must be closed after each one, refused or not.
TEST_F(NewItemDetailTest, AWornEntrysButtonsReplaceUpgradeIntensifyAndTakeOff) {
    const auto item = worn(7, 2);
    struct Case {
        const char* what;
        int bagEntries;  // of 8 unlocked cells
        bool helmetInBag;
        int key;
        std::vector<SentRequest> wire;
        std::vector<std::string> tips;
        bool drawer;
        std::vector<int> screensOpen;
        // The value set just before the button is pressed. No row overrides it, so no operation
        // here may change it, upgrade included.
        int upgradeItemId = 77;
    };
    // The take-off fields are type 2, general 7, instance 50 and slot 2. With 7 of 8 cells used
    // the request goes out; with 8 of 8 only the tip appears.
    const Case cases[] = {
        {"take off", 7, false, 4, {{12, bagFields(2, 7, 50, 2)}}, {}, false, {screens::kPackage}},
        {"take off, bag full", 8, false, 4, {}, {"背包已满"}, false, {screens::kPackage}},
        {"replace", 2, true, 1, {}, {}, true, {screens::kPackage}},
        {"replace, nothing for the head", 2, false, 1, {}, {"没有可更换的装备"}, false, {screens::kPackage}},
        // Production opens (its panel asks for the refining settings); the kind to upgrade stays.
        {"upgrade", 2, false, 2, {{95, {{"reqType", 0}}}}, {}, false, {screens::kProduction}},
        {"intensify", 2, false, 3, {}, {}, false, {screens::kIntensify}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<BagResponse>> bag;
        // Entry 0 fits the head only when helmetInBag is set; the others are for body part 5, so
        // they fill cells without ever being a replacement for slot 2.
        for (int i = 0; i < c.bagEntries; ++i) bag.push_back(entry({.instance = i + 1, .index = i, .bodyPart = i == 0 && c.helmetInBag ? 2 : 5}));
        // Shares body part 2 with the worn item but is no equipment, so a search by body part
        // alone would wrongly find a replacement.
        if (!c.helmetInBag && c.bagEntries > 1) bag[1] = entry({.instance = 2, .index = 1, .type = 0, .bodyPart = 2});  // not equipment
        setBag(bag, 8);
        NewPackageViewer& s = openEquipment();
        // Reading the requests also empties the list, so what opening the screen sent does not
        // count against the row.
        sent();
        messages->messages.clear();
        NewItemDetailViewer& p = popup(item, general(7, 1, 20));
        com::varn::data::cache::GameCache::upgradeItemId = 77;
        p.OnItemOperation(c.key);
        app->stepFrames(2);

        EXPECT_EQ(sent(), c.wire) << c.what;
        EXPECT_EQ(com::varn::data::cache::GameCache::upgradeItemId, c.upgradeItemId) << c.what;
        EXPECT_EQ(messages->messages, c.tips) << c.what;
        EXPECT_EQ(open(), nullptr) << c.what;
        std::vector<int> screensOpen;
        for (int id : {screens::kPackage, screens::kProduction, screens::kIntensify})
            if (sm->getSceneViewer(id)) screensOpen.push_back(id);
        EXPECT_EQ(screensOpen, c.screensOpen) << c.what;
        // Upgrade and intensify leave the equipment screen, so s may be used only after the scene
        // manager confirms that the screen is still there.
        if (sm->getSceneViewer(screens::kPackage)) {
            EXPECT_EQ(s.packageBag->node().activeSelf(), c.drawer) << c.what;
        }
        // Whichever screen the row left open is removed, so that the next row starts with a new
        // equipment screen.
        for (int id : {screens::kPackage, screens::kProduction, screens::kIntensify}) sm->RemoveScene(id);
        app->stepFrames(1);
    }
}

// Checks the row of buttons for equipment and goods first, then what wear, use and sell send with
// and without a general.
TEST_F(NewItemDetailTest, ABagEntryOffersWearOrUseAndSellForTheGeneral) {
    // Instance 2 in cell 4, so its wear request is type 4, general 7, instance 2, index 4; selling
    // differs only in type 3.
    const auto sword = entry({.instance = 2, .index = 4});
    const auto ration = entry({.instance = 1, .index = 0, .type = 0, .sellable = false});
    const auto bow = entry({.instance = 3, .index = 6, .vocation = std::string("5,x,6")});
    const auto anyone = entry({.instance = 4, .index = 7, .vocation = std::string()});

    EXPECT_EQ(buttons(popup(sword, nullptr)), (std::vector<Button>{{"", 0}, {"装备", 6}, {"卖出", 7}, {"", 0}}));
    // The same popup filled again with a worn entry gets the template's buttons back.
    open()->setResponse(worn(7, 2));
    EXPECT_EQ(buttons(*open()), kWornButtons);
    // Goods that cannot be sold leave a single button: the second, now use with key 5.
    open()->setResponse(ration);
    EXPECT_EQ(buttons(*open()), (std::vector<Button>{{"", 0}, {"使用", 5}, {"", 0}, {"", 0}}));
    open()->OnBack();
    app->stepFrames(1);

    struct Case {
        const char* what;
        std::shared_ptr<BagResponse> item;
        bool general;
        int key;
        std::vector<SentRequest> wire;
        std::vector<std::string> dialogs;
    };
    // Wear, use and sell all need a general: without one they send nothing and open no dialog. An
    // unknown key does the same, even with a general.
    const Case cases[] = {
        {"wear", sword, true, 6, {{12, bagFields(4, 7, 2, 4)}}, {}},
        {"use", ration, true, 5, {{12, bagFields(6, 7, 1, 0)}}, {}},
        {"sell", sword, true, 7, {{12, bagFields(3, 7, 2, 4)}}, {}},
        // A bow for soldier types 5 and 6 (the piece that is no number allows nothing) on a footman.
        {"wear, wrong soldier type", bow, true, 6, {}, {"类型不符,请选择合适武器"}},
        // An empty list of soldier types lets every general wear it.
        {"wear, any soldier type", anyone, true, 6, {{12, bagFields(4, 7, 4, 7)}}, {}},
        {"wear, no general", sword, false, 6, {}, {}},
        {"use, no general", ration, false, 5, {}, {}},
        {"sell, no general", sword, false, 7, {}, {}},
        {"unknown key", sword, true, 9, {}, {}},
    };
    for (const Case& c : cases) {
        // The dialogs outlive a row, so the refusal of the bow would otherwise be read again in
        // the rows after it.
        com::varn::manager::dialog::DialogManager::instance().clear();
        NewItemDetailViewer& p = popup(c.item, c.general ? general(7, 1, 20) : nullptr);
        p.OnItemOperation(c.key);
        app->stepFrames(2);
        EXPECT_EQ(sent(), c.wire) << c.what;
        EXPECT_EQ(dialogs(), c.dialogs) << c.what;
        EXPECT_EQ(open(), nullptr) << c.what;
    }
}

}  // namespace
}  // namespace tk::test
