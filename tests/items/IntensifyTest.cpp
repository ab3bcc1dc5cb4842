// The intensify screen opened through the scene manager with its general list: the equipment
// listed per card, the buttons' rule, the requests on the wire and the server's answer shown as
// the panel, the list and rising tips.

#include "ForgeFixtures.h"

#include "framework/FrameworkFixture.h"
#include "framework/SceneViewer.h"
#include "framework/widgets/EmptyListHint.h"
#include "generals/GeneralAttributes.h"
#include "items/IntensifyViewScript.h"
#include "platform/ui/Label.h"

namespace tk::test {
namespace {

using com::varn::items::IntensifyViewScript;
using Attrs = protocol::OrderedMap<std::uint8_t, std::int32_t>;
namespace cache = com::varn::data::cache;

// Drives the intensify screen from both sides: taps and button presses come in through the UI, and
// equipment comes in through PackageManager, whose updates the open screen shows without being
// reopened. A test fills the roster and the caches first and then calls open(), because the
// general list builds its cards from that roster while the screen settles. Results are read back
// from the widgets and from sent(), which hands over the requests made since its last call, so a
// bare sent() just discards earlier traffic. Some tests call OnSelectItem, OnIntensify or
// AddTweenPos directly, which skips the list and the touch path.
class IntensifyTest : public ForgeTest {
protected:
    // Returns after settle() has waited for the general list to finish its cards, so the first
    // general is already chosen. Whatever the opening reads, such as the roster, cached equipment
    // or upgradeItemId, has to be set before this call.
    IntensifyViewScript& open() {
        auto* screen = sm->loadScene<IntensifyViewScript>(screens::kIntensify);
        EXPECT_NE(screen, nullptr);
        settle(*screen);
        return *screen;
    }
    // The equipment list as the player reads it, top to bottom: names.
    std::vector<std::string> listed(IntensifyViewScript& s) {
        std::vector<std::string> out;
        // Reading the grid's placed children instead of the items vector gives the order on the
        // screen, and children without a row widget are skipped.
        for (platform::Node* n : s.equipUpdate->grid->placedChildren())
            if (auto* w = n->getComponent<com::varn::items::IntensifyEquipItemViewScript>()) out.push_back(w->labelName->text);
        return out;
    }
    static std::string panelName(IntensifyViewScript& s) { return s.propertyView->labelName->text; }
    // The index counts the generals in roster order and then the bag card, so the bag is 2 with
    // two generals and 1 with one.
    void tapCard(IntensifyViewScript& s, int index) {
        auto* list = s.GetComponentView<GeneralsListScript>();
        ASSERT_LT(static_cast<std::size_t>(index), list->listItems().size());
        // Cards share their node name: the touch goes to the card's place on the screen.
        const auto at = ui->screenPointOf(list->listItems()[static_cast<std::size_t>(index)]->node());
        // The press and the release are separated by a frame so that they arrive as two steps of
        // one touch; the frames after the release let the screen react before the caller reads it.
        ui->pressAt(0, at);
        app->step();
        ui->releaseAt(0, at);
        app->stepFrames(3);
    }
    // True needs both buttons on. A test expecting false therefore passes with one button off,
    // while a test expecting true checks the pair.
    static bool enabled(IntensifyViewScript& s) { return s.buttonIntensify->enabled() && s.buttonIntensify5->enabled(); }
    static std::vector<std::string> tips(IntensifyViewScript& s) {
        std::vector<std::string> out;
        // Other objects can live under TransformAttribute too, such as the one AddTweenPos moves,
        // so only children carrying a tip with a label are counted.
        for (platform::Node* n : s.TransformAttribute->children())
            if (auto* tip = n->getComponent<com::varn::manager::MoveUpAlphaTip>(); tip && tip->label) out.push_back(tip->label->text);
        return out;
    }
};

TEST_F(IntensifyTest, CardsListTheirEquipmentByCellAndTheBagCardOnlyTheBagsEquipment) {
    roster({general(7, 1, 20), general(8, 1, 20)});
    // The pieces are given in reverse order on purpose: instance 11 sits in cell 3 and instance 10
    // in cell 1, so the expected 10, 11 can only come from sorting by cell.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {equip({.instance = 11, .index = 3, .general = 7, .bodyPart = 3}, 1, {}),
                                                                      equip({.instance = 10, .index = 1, .general = 7, .bodyPart = 1}, 1, {})}));
    // Instance 21 has the lowest cell but type 0, so it would head the list if the bag card did
    // not filter by kind. What remains is cell 2 before cell 5: instance 22, then 20.
    setBag({equip({.instance = 20, .index = 5}, 0, {}), entry({.instance = 21, .index = 0, .type = 0}),
            equip({.instance = 22, .index = 2}, 0, {})});
    IntensifyViewScript& s = open();

    // The list chose the first general; the first of his items by cell is selected.
    ASSERT_NE(s.currentGeneral(), nullptr);
    EXPECT_EQ(s.currentGeneral()->General_id(), 7);
    EXPECT_EQ(listed(s), (std::vector<std::string>{"物品10", "物品11"}));
    EXPECT_EQ(panelName(s), "物品10");
    EXPECT_TRUE(sent().empty());  // everything was cached

    tapCard(s, 2);  // the bag card, after the generals
    EXPECT_EQ(s.currentGeneral(), nullptr);
    EXPECT_EQ(listed(s), (std::vector<std::string>{"物品22", "物品20"}));
    EXPECT_EQ(panelName(s), "物品22");

    // A general whose equipment is not cached is asked for, and listed when it comes.
    tapCard(s, 1);
    EXPECT_TRUE(listed(s).empty());
    // The panel must not keep showing the bag item selected a moment ago while general 8's
    // equipment is still on its way.
    EXPECT_FALSE(s.propertyView->labelName->node().activeSelf());
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"type", 0}, {"general_id", 8}, {"instance_id", 0}, {"index", 0}}));
    // Stands in for the server's reply. The list fills from the cache update alone, with no second
    // tap on the card.
    PackageManager::instance().UpdateGeneralEquip(*general(8, 1, 20, {equip({.instance = 30, .index = 0, .general = 8}, 1, {})}));
    app->stepFrames(2);
    EXPECT_EQ(listed(s), (std::vector<std::string>{"物品30"}));
}

TEST_F(IntensifyTest, TheBagCardAsksForTheBagWhenItWasNeverCached) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    IntensifyViewScript& s = open();
    // Drops anything sent while opening, so the single request checked below belongs to the tap on
    // the bag card.
    sent();
    tapCard(s, 1);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    // Type 1 with general 0 asks for the bag, whereas a general's equipment is asked for with type
    // 0 and his id.
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"type", 1}, {"general_id", 0}, {"instance_id", 0}, {"index", 0}}));
}

TEST_F(IntensifyTest, TheItemOfTheKindThePlayerCameForIsSelectedOnce) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {equip({.instance = 10, .index = 0, .general = 7}, 1, {}),
                                                                      equip({.instance = 11, .index = 1, .general = 7, .bodyPart = 1}, 1, {})}));
    // Must be set before open(), which uses it up. Without it the first cell, instance 10, would
    // be selected; the reset to 0 checked below keeps a later opening from jumping to the same
    // item again.
    cache::GameCache::upgradeItemId = 1011;
    IntensifyViewScript& s = open();
    EXPECT_EQ(panelName(s), "物品11");
    EXPECT_EQ(cache::GameCache::upgradeItemId, 0);
}

TEST_F(IntensifyTest, ButtonsNeedTheMoneyForTheCostAndALevelBelowTheForge) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    IntensifyViewScript& s = open();
    struct Case {
        std::int64_t money;
        std::optional<int> cost;  // key 16
        int level;
        std::optional<int> forge;
        bool enabled;
        std::string limit;
    };
    const std::string noMoney = com::oru::data::ConstDict::Instance().Get(50004);
    const std::string forgeLimit = com::oru::data::ConstDict::Instance().Get(50008);
    // Money equal to the cost is enough, but a level equal to the forge's is not: 1000 against
    // 1000 passes, level 10 at forge 10 fails. An item without key 16 has no cost to meet. In the
    // last case 16777217 is 2^24 + 1, which a float rounds down to 16777216, so a float comparison
    // would wrongly find the money sufficient.
    for (const Case& c : {
             Case{1000, 1001, 9, 10, false, noMoney},
             Case{1000, 1000, 9, 10, true, ""},
             Case{1000, std::nullopt, 9, 10, true, ""},
             Case{1000, std::nullopt, 10, 10, false, forgeLimit},
             Case{0, std::nullopt, 500, std::nullopt, true, ""},  // no forge: 9999
             // Money above a float's exact range is still compared exactly.
             Case{16777216, 16777217, 1, 10, false, noMoney},
         }) {
        set(cache::Property::money, c.money);
        // The cities are global state that outlives a loop pass, so the case without a forge has
        // to clear what the previous case left.
        if (c.forge) forgeLevel(*c.forge);
        else cache::GameCache::playerCities = nullptr;
        Attrs attrs;
        if (c.cost) attrs.insert_or_assign(16, *c.cost);
        // Selecting directly lets each case use its own item without putting it in the cache or
        // the list. The button rule is evaluated at this moment, so money and forge are set first.
        s.OnSelectItem(equip({.instance = 10, .index = 0, .general = 7}, c.level, attrs));
        EXPECT_EQ(enabled(s), c.enabled) << c.money << " " << c.level;
        EXPECT_EQ(s.labelLimit->node().activeSelf(), !c.enabled) << c.money << " " << c.level;
        // The text matters only while the label is visible, so it is not compared for the enabled
        // cases.
        if (!c.enabled) {
            EXPECT_EQ(s.labelLimit->text, c.limit) << c.money << " " << c.level;
        }
    }
    // Money changing while the screen is open leaves the buttons as the last selection set them.
    forgeLevel(10);
    set(cache::Property::money, std::int64_t{100});
    s.OnSelectItem(equip({.instance = 10, .index = 0, .general = 7}, 1, {{16, 500}}));
    EXPECT_FALSE(enabled(s));
    set(cache::Property::money, std::int64_t{500});
    // The money now covers the cost of 500, yet the buttons stay off until the item is selected
    // again.
    EXPECT_FALSE(enabled(s));
    s.OnSelectItem(equip({.instance = 10, .index = 0, .general = 7}, 1, {{16, 500}}));
    EXPECT_TRUE(enabled(s));
}

TEST_F(IntensifyTest, ButtonsSendTheTypeOfTheirKeyForTheSelectedItemOnly) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {equip({.instance = 10, .index = 0, .general = 7}, 1, {})}));
    IntensifyViewScript& s = open();
    sent();
    press("UI Root/IntensifyView/Buttons/Intensify");
    press("UI Root/IntensifyView/Buttons/Intensify5");
    // Sends key 6 straight to the handler to cover a third type; the loop below expects the three
    // requests in order with types 0, 1 and 2.
    platform::sendMessage(s.node(), "OnIntensify", platform::Arg(6));
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 3u);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].id, 13);
        EXPECT_EQ(asked[i].fields, (nlohmann::json{{"type", i}, {"instanceId", 10}})) << i;
    }
    // With nothing selected nothing goes out.
    setBag({});
    // The bag was just cached as empty, so switching to it leaves no item selected. The sent()
    // after it clears the log, so that the final check sees only what OnIntensify does.
    s.OnActivatePackage();
    sent();
    s.OnIntensify(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(messages->messages.empty());
}

// The attribute button shows the chosen general in the popup, filled from the general cache:
// his name and level, and no label left with its "&" placeholder.
// A general with nothing to intensify: the list says so, and stops saying it once a piece is there.
TEST_F(IntensifyTest, AnEmptyListSaysSo) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    IntensifyViewScript& s = open();
    // The true also finds the hint if it is inactive at this point; whether it is visible is
    // checked separately below.
    auto* hint = s.node().getComponentInChildren<com::varn::manager::EmptyListHint>(true);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->label.get(), nullptr);
    app->advance(1.0);
    EXPECT_TRUE(hint->label->node().activeInHierarchy());
    EXPECT_EQ(hint->label->text, "没有可强化的装备");
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {equip({.instance = 10, .index = 0, .general = 7}, 1, {})}));
    app->stepFrames(3);
    EXPECT_EQ(listed(s).size(), 1u);
    // Checked through the hierarchy, so the hint counts as gone whether the label itself or a
    // parent was switched off.
    EXPECT_FALSE(hint->label->node().activeInHierarchy());
}

TEST_F(IntensifyTest, TheAttributeButtonShowsTheChosenGeneralInThePopup) {
    auto first = general(7, 1, 20);
    first->setName("韩青锋");
    roster({first});
    // This is a second object for general 7, without the name set above. The popup can therefore
    // show that name only if it reads the roster's general, not the one passed with the equipment.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    open();
    press("UI Root/IntensifyView/Buttons/Attribute");
    app->stepFrames(3);
    auto* popup = dynamic_cast<com::varn::generals::GeneralAttributeViewScript*>(sm->getSceneViewer(screens::kGeneralAttribute));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->attributes.get(), nullptr);
    EXPECT_EQ(popup->attributes->labelName->text, "韩青锋");
    std::vector<std::string> placeholders;
    // Inactive labels are searched as well, so a placeholder in a hidden part of the popup also
    // fails the test, and the message names the label.
    for (auto* label : popup->node().getComponentsInChildren<platform::ui::Label>(true))
        if (label->text.find('&') != std::string::npos) placeholders.push_back(label->node().name() + ": " + label->text);
    EXPECT_TRUE(placeholders.empty()) << ::testing::PrintToString(placeholders);
}

TEST_F(IntensifyTest, WithTheBagListedTheAttributeButtonDoesNothing) {
    MessageLog said;
    // The seam holds a pointer to the local log, so it has to be reset before the test returns.
    SceneManager::dialogQueueSeam.install(&said);
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    IntensifyViewScript& s = open();
    tapCard(s, 1);
    press("UI Root/IntensifyView/Buttons/Attribute");
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralAttribute), nullptr);
    EXPECT_TRUE(said.messages.empty());
    SceneManager::dialogQueueSeam.reset();
}

TEST_F(IntensifyTest, AnAnswerRisesTheGainsHalfASecondApartAndRedrawsThePanelAndList) {
    roster({general(7, 1, 20)});
    forgeLevel(10);
    set(cache::Property::money, std::int64_t{10000});
    // The next-level map gives 1, 2, 5, 3 in that order. The preview keeps this order and stops
    // after three rows, so key 3 is left out. Key 21 is 0, which hides the gold button.
    PackageManager::instance().UpdateGeneralEquip(*general(
        7, 1, 20,
        {equip({.instance = 10, .index = 0, .general = 7}, 3, {{1, 100}, {2, 50}, {16, 500}, {21, 0}},
               {{1, 120}, {2, 47}, {5, 7}, {3, 1}}),
         equip({.instance = 11, .index = 1, .general = 7, .bodyPart = 1}, 2, {})}));
    IntensifyViewScript& s = open();
    auto& panel = *s.propertyView;
    EXPECT_EQ(panel.labelLevel->text, "等级:3");
    EXPECT_EQ(panel.labelConst->text, "500");
    EXPECT_FALSE(panel.objGoldIntensify->activeSelf());
    // Three preview rows at most; a loss shows as it is, a gain through its text.
    const std::string gain = com::oru::data::ConstDict::Instance().Get(1006);
    struct Row {
        const char* name;
        const char* value;
        std::string addition;
    };
    // Each addition is the next value minus the present one: 120 - 100 = 20, 47 - 50 = -3, and 7 -
    // 0 = 7, because an attribute the item lacks counts as 0.
    const Row rows[] = {{"武力", "100", com::varn::manager::compositeFormat(gain, {"20"})},
                        {"智力", "50", "-3"},
                        {"速度", "0", com::varn::manager::compositeFormat(gain, {"7"})}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.attributeName[i]->text, rows[i].name) << i;
        EXPECT_EQ(panel.properties[i]->node().getComponent<platform::ui::Label>()->text, rows[i].value) << i;
        EXPECT_EQ(panel.addition[i]->text, rows[i].addition) << i;
    }

    // The server's answer for the selected item: attributes 1 and 5 rose, the costs changed.
    PackageManager::instance().UpdateItem(
        equip({.instance = 10, .index = 0, .general = 7}, 4, {{1, 120}, {5, 7}, {16, 600}, {21, 5}}));
    // The first tip is there as soon as the update returns, with no frame stepped. The second is
    // still missing at 0.4 s and present at 0.6 s.
    EXPECT_EQ(tips(s), (std::vector<std::string>{"[00ff00]武力 + 20"}));
    app->advance(0.4);
    EXPECT_EQ(tips(s).size(), 1u);
    app->advance(0.2);
    EXPECT_EQ(tips(s), (std::vector<std::string>{"[00ff00]武力 + 20", "[00ff00]速度 + 7"}));
    app->advance(1.0);
    // Keys 16 and 21 rose by 100 and 5 but are costs, and key 2 vanished from the item; none of
    // them makes a tip.
    EXPECT_EQ(tips(s).size(), 2u);  // no tip for the costs
    EXPECT_EQ(panel.labelLevel->text, "等级:4");
    EXPECT_TRUE(panel.objGoldIntensify->activeSelf());
    EXPECT_EQ(panel.labelConstGold->text, "5");
    EXPECT_EQ(s.currentEquip()->ItemDetail()->IntensifyLevel(), 4);

    // Another item changed: its row is redrawn, the panel keeps the selected item.
    PackageManager::instance().UpdateItem(equip({.instance = 11, .index = 1, .general = 7, .bodyPart = 1}, 8, {}));
    // Row 1 is instance 11, since the rows follow the cells.
    auto* row = s.equipUpdate->items()[1].get();
    EXPECT_EQ(row->labelIntensifyLevel->text, "8");
    EXPECT_EQ(panelName(s), "物品10");
}

TEST_F(IntensifyTest, AMovedObjectArrivesInHalfASecondAndIsDestroyedThere) {
    roster({general(7, 1, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    IntensifyViewScript& s = open();
    platform::Node& flying = s.TransformAttribute->createChild("flying");
    // The node is destroyed during the test, so its end is observed through a NodeRef, which then
    // yields null. The plain reference is used only while the node still exists.
    const platform::NodeRef ref(&flying);
    s.AddTweenPos(flying, {100, 50, 0});
    app->advance(0.3);
    ASSERT_NE(ref.get(), nullptr);
    // At 0.3 s the object is still short of its target x of 100; by 0.7 s it has arrived and been
    // removed.
    EXPECT_LT(flying.localPosition().x, 100.0f);
    app->advance(0.4);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace tk::test
