// The compact general widgets and the new general list: the portrait flip on a change of
// general, the label rule, the attribute block's bar and marker, and the list's rows through a
// hosting screen.

#include "GeneralsFixture.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "game/GeneralWidgets.h"
#include "protocol/generals/GeneralRecord.h"

namespace tk::test {
namespace {

using com::varn::generals::GeneralCore;
using com::varn::generals::NewGeneralAttribute;
using com::varn::generals::NewGeneralList;
using com::varn::generals::NewGeneralListItem;

// Drives the compact general widgets inside a running test app and reads the results back from
// labels, sliders and nodes. The list tests put records into GeneralManager with roster(), open a
// hosting screen, step frames until the rows stand, and then read both the rows and the messages
// the list passed to its host in screen->told. The attribute block needs no host: its references
// are wired by hand and records go straight to setResponse. GameCache::upgradeGeneralId is static
// and carries the checked general's id between list and tests, so it outlives a single screen.
class CompactGeneralsTest : public GeneralsTest {
protected:
    // Rows are compared by node name because the name carries the sort position, which makes the
    // order of the list visible in one comparison.
    static std::vector<std::string> names(const NewGeneralList& list) {
        std::vector<std::string> out;
        for (auto& r : list.listItems()) out.push_back(r->node().name());
        return out;
    }
};

TEST_F(CompactGeneralsTest, NewListPutsFormationRowsFirstAndSelectsTheFirst) {
    struct Case {
        int screen;
        std::vector<std::string> rows;
        std::vector<std::string> told;
    };
    // The second number given to general() is the formation position. Positions 4, 255 and 1 come
    // out as rows 1, 4 and 9999, so 255 sorts behind the placed generals under the name 9999. The
    // equipment screen adds one more row whose name sorts last, hence "rows 4" against "rows 3".
    const std::vector<Case> cases = {
        {screens::kGeneralAdvanced, {"general - 1", "general - 4", "general - 9999"}, {"row 2", "rows 3"}},
        {screens::kEquipGenerals, {"general - 1", "general - 4", "general - 9999", "GeneralListItem-zzz"}, {"row 2", "rows 4"}},
    };
    for (const auto& c : cases) {
        // The first round ends with general 3 remembered, so the second round's check for 2 can't
        // pass on a leftover value.
        resetState();
        roster({general(1, 4), general(3, 255), general(2, 1)});
        auto* screen = host(c.screen, 5003);
        auto* list = screen->GetComponentView<NewGeneralList>();
        ASSERT_NE(list, nullptr);
        app->stepFrames(3);
        EXPECT_EQ(names(*list), c.rows) << c.screen;
        // The copy stops at the messages that exist, so a silent list fails the comparison instead
        // of reading past the end of told.
        std::vector<std::string> told(screen->told.begin(), screen->told.begin() + std::min<std::size_t>(2, screen->told.size()));
        EXPECT_EQ(told, c.told) << c.screen;
        ASSERT_TRUE(list->listItems()[0]->boxSelectoion);
        EXPECT_TRUE(list->listItems()[0]->boxSelectoion->isChecked());
        EXPECT_EQ(GameCache::upgradeGeneralId, 2) << "the checked row remembers its general";

        // Emptying told first separates the opening messages from those of the click. Index 2 is
        // general 3, the one outside the formation, and the row that loses its check adds no
        // message of its own.
        screen->told.clear();
        list->listItems()[2]->boxSelectoion->setChecked(true);
        EXPECT_EQ(screen->told, std::vector<std::string>{"row 3"});
        EXPECT_EQ(GameCache::upgradeGeneralId, 3);
        // The screen is removed and two frames run before the next round hosts another one and
        // looks up its list.
        sm->RemoveScene(c.screen);
        app->stepFrames(2);
    }
}

TEST_F(CompactGeneralsTest, NewListFollowsTheCache) {
    roster({general(1, 0), general(2, 255)});
    auto* screen = host(screens::kGeneralAdvanced, 5003);
    auto* list = screen->GetComponentView<NewGeneralList>();
    app->stepFrames(3);
    screen->told.clear();
    GeneralManager::instance().UpdateGeneral(general(2, 255, "赵云"));
    EXPECT_EQ(list->findGeneralListItem(2)->labelName->text, "赵云") << "same general: drawn at once";
    // Adding a general makes the list grow but tells the host nothing, which is why told further
    // down holds just the update and the delete.
    GeneralManager::instance().AddGeneral(general(5, 255));
    EXPECT_EQ(list->GetGeneralSize(), 3);
    GeneralManager::instance().RemoveGeneral(1);
    EXPECT_EQ(list->findGeneralListItem(1), nullptr);
    EXPECT_EQ(screen->told, (std::vector<std::string>{"update 2", "delete 1"}));
    // Once general 1 is gone the remembered id names a row that is still listed, general 2, and
    // not the removed one or the newly added 5.
    EXPECT_EQ(GameCache::upgradeGeneralId, 2);
}

TEST_F(CompactGeneralsTest, AnotherGeneralFlipsThePortraitAndTheSameRedrawsAtOnce) {
    roster({general(1, 0, "甲"), general(2, 255, "乙")});
    auto* screen = host(screens::kGeneralAdvanced, 5003);
    auto* list = screen->GetComponentView<NewGeneralList>();
    app->stepFrames(3);
    NewGeneralListItem* row = list->findGeneralListItem(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->tweenGeneralIcon);
    // Whether the portrait flips depends on the general's id, not on the record object: this is a
    // new record with another name, but it is still id 1, so the label changes without any time
    // passing.
    row->setResponse(general(1, 0, "甲二"));
    EXPECT_EQ(row->labelName->text, "甲二");
    row->setResponse(general(2, 255, "乙"));
    EXPECT_EQ(row->labelName->text, "甲二") << "the old face turns away first";
    // The flip is checked at two moments: after 0.3 seconds the new name must be in place, and
    // after 0.6 the icon's rotation must be back near zero. A longer tween would break both
    // expectations.
    app->advance(0.3);
    EXPECT_EQ(row->labelName->text, "乙") << "drawn at the half-turn";
    app->advance(0.3);
    EXPECT_NEAR(row->tweenGeneralIcon->node().localEulerAngles().y, 0, 0.01) << "and turned back";
}

TEST_F(CompactGeneralsTest, LabelRuleKeepsTheColourPrefix) {
    auto& node = app->app().scene().createRoot("L");
    auto& label = node.addComponent<platform::ui::Label>();
    // A colour prefix runs to the first closing bracket, and everything behind it is replaced. In
    // the last case "[ff0000][-]x]" keeps "[ff0000]" and loses "[-]x]", so later brackets don't
    // extend the prefix. An empty label simply takes the value.
    for (auto [before, after] : std::vector<std::pair<std::string, std::string>>{
             {"[71c800]Lv.3", "[71c800]Lv.9"}, {"Lv.3", "Lv.9"}, {"", "Lv.9"}, {"[ff0000][-]x]", "[ff0000]Lv.9"}}) {
        label.setText(before);
        GeneralCore::setLabelValue(&label, "Lv.9");
        EXPECT_EQ(label.text, after) << before;
    }
}

TEST_F(CompactGeneralsTest, AttributeBlockShowsValuesAndAGuardedExperienceBar) {
    auto& node = app->app().scene().createRoot("A");
    auto& block = node.addComponent<NewGeneralAttribute>();
    auto& marker = node.createChild("You").addComponent<platform::ui::Sprite>();
    auto& bar = node.createChild("Exp").addComponent<platform::ui::Slider>();
    auto& power = node.createChild("WL").addComponent<platform::ui::Label>();
    auto& button = node.createChild("ZhuanShu");
    // The references a scene would fill are set by hand. transGeneral stays empty here, so
    // setResponse has to cope with a block that has no place for a figure.
    block.spriteAttributeYou = platform::ComponentRef<platform::ui::Sprite>(&marker);
    block.sliderExp = platform::ComponentRef<platform::ui::Slider>(&bar);
    block.labelWL = platform::ComponentRef<platform::ui::Label>(&power);
    block.mBtnZhuanShu = button.ref();
    struct Case {
        std::int64_t exp, need;
        float bar;
    };
    // 1200 of 3000 fills 0.4 of the bar. A need of 0 or -1 must give 0 and not a division by zero
    // or a negative share, and 4000 of 3000 stops at 1. The general's id stays 1 throughout, so
    // the bar has to be redrawn for the same general too.
    for (const Case& c : {Case{1200, 3000, 0.4f}, Case{500, 0, 0}, Case{5, -1, 0}, Case{4000, 3000, 1}}) {
        auto g = general(1, 0);
        g->setExp(c.exp);
        g->setUpgradeNeedExp(c.need);
        g->setSpecialty_type(2);
        auto base = std::make_shared<com::varn::messages::BasePropertyResponse>();
        base->setPower(86);
        g->setBaseProp(base);
        block.setResponse(g);
        EXPECT_FLOAT_EQ(bar.value(), c.bar) << c.exp << "/" << c.need;
    }
    EXPECT_EQ(power.text, "86");
    // The marker's height follows the specialty type set above, which is 2 in each round.
    EXPECT_FLOAT_EQ(marker.node().localPosition().y, -297);
    EXPECT_FALSE(button.activeSelf());
}

// The block stands the general's figure under its anchor, wearing his equipment's effects; the
// same general keeps it and another replaces it.
TEST_F(CompactGeneralsTest, AttributeBlockStandsTheGeneralsFigureAndReplacesItForAnother) {
    useFigures();
    auto& node = app->app().scene().createRoot("A");
    auto& block = node.addComponent<NewGeneralAttribute>();
    platform::Node& stand = node.createChild("Stand");
    // The anchor starts turned by 40 degrees so that the later check for 0 proves the block turned
    // it back.
    stand.setLocalEulerAngles({0, 40, 0});
    block.transGeneral = stand.ref();
    auto first = general(1, 0);
    // 10001 and 10002 are the role ids that builtInFigureItem resolves, so both figures can come
    // from the bundled resources.
    first->setImage(10001);
    first->setEquipment_buff(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
    block.setResponse(first);
    app->stepFrames(2);
    // A ComponentRef is held instead of a bare pointer so that the test can ask later, through
    // expired(), whether the figure was destroyed.
    const platform::ComponentRef<com::oru::ai::AIOrder> figure(block.order());
    ASSERT_TRUE(figure);
    // The climb ends at the anchor or at null, so a figure placed elsewhere in the scene fails the
    // comparison instead of looping on.
    const platform::Node* up = &figure->node();
    while (up && up != &stand) up = up->parent();
    EXPECT_EQ(up, &stand) << "under the anchor";
    EXPECT_NEAR(stand.localEulerAngles().y, 0, 0.01) << "the anchor faces front again";
    EXPECT_EQ(figure->_Host()->_Data()->InstanceId, 1);
    auto* effects = figure->_Host()->_BufferContainer();
    EXPECT_TRUE(effects->ContainBuffer(1) && effects->ContainBuffer(2));
    // The loop would pass on an empty container; the check for effects 1 and 2 just before it
    // rules that out.
    for (const auto& b : effects->buffers) EXPECT_EQ(b->_renderQueue, 3000);

    // This record sets neither image nor equipment, yet the figure stays, because the id is what
    // decides.
    block.setResponse(general(1, 0, "甲二"));
    app->stepFrames(1);
    EXPECT_EQ(block.order(), figure.get()) << "the same general keeps his figure";

    auto second = general(2, 0);
    second->setImage(10002);
    block.setResponse(second);
    app->stepFrames(2);
    EXPECT_TRUE(figure.expired()) << "another general's figure replaces it";
    ASSERT_NE(block.order(), nullptr);
    EXPECT_EQ(block.order()->_Host()->_Data()->InstanceId, 2);
    // One child means the first figure has left the anchor and wasn't merely covered by the
    // second.
    EXPECT_EQ(stand.childCount(), 1u);
}

TEST_F(CompactGeneralsTest, ARowsTalkPutsABubbleJustInFrontOfIt) {
    roster({general(1, 0)});
    auto* screen = host(screens::kGeneralAdvanced, 5003);
    auto* list = screen->GetComponentView<NewGeneralList>();
    app->stepFrames(3);
    NewGeneralListItem* row = list->findGeneralListItem(1);
    ASSERT_NE(row, nullptr);
    row->UpdateGeneral(com::varn::robot::RobotOperationType::General_To_Cell, 1);
    auto* bubble = row->node().getComponentInChildren<com::varn::generals::GeneralTalk>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->node().parent(), &row->node());
    // The bubble hangs from the row's own node, so this offset is relative to the row and moves
    // with it.
    EXPECT_FLOAT_EQ(bubble->node().localPosition().z, -1);
}

}  // namespace
}  // namespace tk::test
