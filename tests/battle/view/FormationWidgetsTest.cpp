// The war drum's attribute row, the conquest map's attack arrow and the strategy panel.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/TestApp.h"
#include "battle/view/formation/FormationClasses.h"
#include "battle/view/formation/FormationWidgets.h"
#include "data/tables/DataSources.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/res/Templates.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIClasses.h"
#include "protocol/account/CityEconomy.h"

namespace {

using namespace com::oru::ai;
using platform::Color;
using platform::Vec3;
using platform::ui::Label;
using platform::ui::Sprite;

// fmod keeps the sign of its input, so a rotation of -90 comes back as -90 and is lifted to 270
// here. Angles within a hundredth of a degree of a full turn are kept near 0 instead: -0.005 stays
// as it is and 359.995 becomes -0.005. Without that, rounding in the Euler angles could turn an
// expected 0 into almost 360 and fail the EXPECT_NEAR checks.
float wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < -0.01f ? d + 360 : (d > 359.99f ? d - 360 : d);
}

// ---- the drum row

class DrumRowTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    DrumAttrItem* row = nullptr;

    // The row is wired by hand from bare nodes, so these tests load no template. Whether the real
    // template binds the same four parts is checked by the last test of the file.
    void SetUp() override {
        auto& n = t.scene().createRoot("DrumAttrItem");
        row = &n.addComponent<DrumAttrItem>();
        row->LevelLabel = &n.createChild("Level").addComponent<Label>();
        row->AttrsLabel = &n.createChild("Attrs").addComponent<Label>();
        row->StarSprite = &n.createChild("Star").addComponent<Sprite>();
        row->BgSprite = &n.createChild("Bg").addComponent<Sprite>();
    }
    // Builds one step of the drum. The name is fixed because the tests vary just the level, which
    // decides lit or grey, and the description, which decides the line count.
    static std::shared_ptr<com::varn::messages::FightDrumResponse> step(int level, std::string desc) {
        auto d = std::make_shared<com::varn::messages::FightDrumResponse>();
        d->setLevel(level);
        d->setName("三通鼓");
        d->setDesc(std::move(desc));
        return d;
    }
};

// A description carries its line break as two characters, a backslash and an n, which is what the
// doubled backslash in the literals below produces. SetData has to turn each pair into a real
// newline and count the breaks plus one, so an empty description still counts as one line.
TEST_F(DrumRowTest, WrittenLineBreaksSetTheLineCountAndTheBackgroundHeight) {
    struct Case {
        std::string desc;
        std::string text;
        int lines;
        float height;
    };
    // The height does not grow evenly: one line gives 65, two give 125 and three give 155. A
    // change to the formula has to keep the smaller single-line case apart from the others.
    for (const Case& c : std::vector<Case>{
             {"", "", 1, 65},
             {"攻击+5%", "攻击+5%", 1, 65},
             {"攻击+5%\\n防御+3%", "攻击+5%\n防御+3%", 2, 125},
             {"攻击+5%\\n防御+3%\\n速度+1", "攻击+5%\n防御+3%\n速度+1", 3, 155},
             {"a\\b\\", "a\\b\\", 1, 65},  // a backslash without n stays as it is
         }) {
        SCOPED_TRACE(c.desc);
        row->SetData(step(1, c.desc), 1);
        EXPECT_EQ(row->LevelLabel->text, "三通鼓");
        EXPECT_EQ(row->AttrsLabel->text, c.text);
        EXPECT_EQ(row->AttrsLabel->maxLineCount, c.lines);
        // The background is sized through its node's scale, so the width of 520 must be written
        // again together with each height.
        EXPECT_EQ(row->BgSprite->node().localScale(), (Vec3{520, c.height, 1}));
    }
}

// The second argument of SetData is the drum's current level, here 3. Step 3 itself counts as
// reached, so the comparison includes equality, and step 4 is the first grey one. One row is
// reused for the three steps, so star, colour and data must be overwritten on each call.
TEST_F(DrumRowTest, StepsUpToTheDrumsLevelAreLitAndLaterOnesGrey) {
    for (auto [stepLevel, lit] : std::vector<std::pair<int, bool>>{{2, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(stepLevel);
        row->SetData(step(stepLevel, "x"), 3);
        EXPECT_EQ(row->StarSprite->spriteName, lit ? "10210" : "10209");
        EXPECT_EQ(row->AttrsLabel->color, lit ? DrumAttrItem::kLitColor : DrumAttrItem::kDimColor);
        EXPECT_EQ(row->mData->Level(), stepLevel);
    }
}

// ---- the attack arrow

class AttackArrowTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    platform::Node* map = nullptr;
    fightTips* arrow = nullptr;

    // The arrow starts inactive so that the Init test can tell that Init itself switches it on.
    // The marker container is a sibling of the arrow, not its child, so moving the arrow leaves
    // the markers where they are.
    void SetUp() override {
        map = &t.scene().createRoot("Map");
        auto& a = map->createChild("fightTips");
        arrow = &a.addComponent<fightTips>();
        arrow->maplist = &map->createChild("maplist");
        a.setActive(false);
    }
    void marker(const std::string& name, Vec3 at) { arrow->maplist->createChild(name).setLocalPosition(at); }
    // Euler angles may come back negative or as a full turn, so they are normalised before being
    // compared with the expected degrees.
    float z() const { return wrapped(arrow->node().localEulerAngles().z); }
};

// The index is the number after the "map0" prefix, so "map010" is 10 and not 0 or 1. A repeated
// prefix is tolerated, while an empty rest, a missing prefix, letters or a minus sign give -1.
// Since -1 is the mark for "not a marker", a negative number must not get through as an index.
TEST_F(AttackArrowTest, MarkerNamesGiveTheirIndex) {
    for (auto [name, id] : std::vector<std::pair<std::string, int>>{
             {"map00", 0}, {"map09", 9}, {"map010", 10}, {"map0map03", 3}, {"map0", -1}, {"map1", -1}, {"map0x", -1},
             {"Label", -1}, {"map0-2", -1}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fightTips::GetmapId(name), id);
    }
}

// At rotation 0 the arrow points down, and positive angles turn it counterclockwise: 90 is right,
// 180 is up and 270 is left. For (30,40) to (10,20) the midpoint is (20,30) and the direction is
// (-20,-20), halfway between left at 270 and down at 360, hence 315. Swapping start and target
// would keep the midpoint and turn the arrow by 180.
TEST_F(AttackArrowTest, TheArrowSitsMidwayAndTurnsFromStartToTarget) {
    struct Case {
        Vec3 from, to;
        Vec3 mid;
        float z;
    };
    for (const Case& c : std::vector<Case>{
             {{0, 100, 0}, {0, -100, 0}, {0, 0, 0}, 0},
             {{0, -100, 0}, {0, 100, 0}, {0, 0, 0}, 180},
             {{100, 0, 0}, {-100, 0, 0}, {0, 0, 0}, 270},
             {{-100, 0, 0}, {100, 0, 0}, {0, 0, 0}, 90},
             {{30, 40, 0}, {10, 20, 0}, {20, 30, 0}, 315},  // points down-left, to the target
         }) {
        SCOPED_TRACE(c.z);
        arrow->setPosition(c.from, c.to);
        const Vec3 p = arrow->node().localPosition();
        EXPECT_NEAR(p.x, c.mid.x, 1e-4);
        EXPECT_NEAR(p.y, c.mid.y, 1e-4);
        EXPECT_NEAR(z(), c.z, 0.01);
    }
}

// The children are added out of index order and after a node that is no marker, so a lookup by
// child position would pick the wrong place. The area has to be found by the index in its name.
TEST_F(AttackArrowTest, InitShowsTheArrowBetweenOneBasedAreasAndAMissingAreaIsTheOrigin) {
    marker("Title", {5, 5, 0});
    marker("map01", {100, 0, 0});
    marker("map010", {-100, 0, 0});
    marker("map02", {60, 80, 0});
    // Areas count from one and markers from zero, so 2 and 11 stand for indexes 1 and 10. Their
    // positions, x 100 and x -100, give a midpoint of 0 and an arrow pointing left, at 270.
    arrow->Init(2, 11);  // map01 to map010
    EXPECT_TRUE(arrow->node().activeSelf());
    EXPECT_NEAR(arrow->node().localPosition().x, 0, 1e-4);
    EXPECT_NEAR(z(), 270, 0.01);
    // GetMapVertor takes the zero-based index, unlike Init. No marker has index 9, so the origin
    // comes back.
    EXPECT_EQ(arrow->GetMapVertor(9), (Vec3{}));
    // Area 3 is map02 at (60,80). The other end falls back to (0,0), which puts the arrow at
    // (30,40).
    arrow->Init(3, 40);  // area 40 has no marker
    EXPECT_NEAR(arrow->node().localPosition().x, 30, 1e-4);
    EXPECT_NEAR(arrow->node().localPosition().y, 40, 1e-4);
    arrow->Hide();
    EXPECT_FALSE(arrow->node().activeSelf());
}

// ---- the strategy panel

struct Owner : IStrategyCarOwner {
    // Counts the close requests, so that a test can tell one close from none and from a repeated
    // one.
    int closes = 0;
    void CloseStrategyCar() override { ++closes; }
};

class StrategyPanelTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    FightStrategyAttributeScript* panel = nullptr;
    std::vector<platform::Node*> lineParents;
    Owner owner;

    void SetUp() override {
        // The property names are written before the data sources are installed, so they are in
        // place by the time a line looks up its name. The ids are the keys of the attribute maps:
        // an entry with key 3 reads 统帅.
        t.writeAsset("json/property-item-mapping.json",
                     R"({"property":[{"id":1,"name":"武力"},{"id":2,"name":"智力"},{"id":3,"name":"统帅"},)"
                     R"({"id":4,"name":"速度"},{"id":5,"name":"防御"}]})");
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        auto& n = t.scene().createRoot("StrategyPanel");
        panel = &n.addComponent<FightStrategyAttributeScript>();
        panel->labelTitle = &n.createChild("Title").addComponent<Label>();
        panel->labelName = &n.createChild("Name").addComponent<Label>();
        panel->spriteBack = &n.createChild("Back").addComponent<Sprite>();
        auto& icon = n.createChild("Icon");
        panel->spriteStrategyIcon = &icon.addComponent<Sprite>();
        // Icon, line parents and the panel itself start hidden, so whatever a test finds active
        // was switched on by the panel's own code.
        icon.setActive(false);
        // Each label sits under its own parent, and it is the parent that is shown or hidden. The
        // list of parents is kept beside the panel's labels in the same order, so index i means
        // the same line in both.
        for (int i = 0; i < 4; ++i) {
            auto& parent = n.createChild("Line" + std::to_string(i));
            panel->labelAttribute.emplace_back(&parent.createChild("Label").addComponent<Label>());
            parent.setActive(false);
            lineParents.push_back(&parent);
        }
        n.setActive(false);
        panel->mParntFight = &owner;
    }
    // The data sources are a process-wide instance installed on this test's app, so they are
    // released before the app goes away.
    void TearDown() override { com::oru::manager::DataSources::Instance().reset(); }

    // Entries keep the order in which they are inserted, which the wire order test relies on. A
    // repeated key would replace the earlier amount instead of adding a line.
    static protocol::OrderedMap<uint8_t, int32_t> attrs(std::vector<std::pair<uint8_t, int32_t>> entries) {
        protocol::OrderedMap<uint8_t, int32_t> m;
        for (auto [k, v] : entries) m.insert_or_assign(k, v);
        return m;
    }
    int shown() const {
        int n = 0;
        // Reads each line's own flag and not its state in the hierarchy, so the count also works
        // while the panel is hidden.
        for (auto* p : lineParents) n += p->activeSelf() ? 1 : 0;
        return n;
    }
    float backHeight() const { return panel->spriteBack->node().localScale().y; }
    std::string line(int i) const { return panel->labelAttribute[static_cast<size_t>(i)]->text; }
    Color colour(int i) const { return panel->labelAttribute[static_cast<size_t>(i)]->color; }
};

Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// A plus is added for amounts above zero alone: zero has no sign and a negative number brings its
// own. The flag is true for foundation entries and false for restraint entries, each with its own
// pair of colours. A foundation amount of 0 takes the colour of the negative ones.
TEST_F(StrategyPanelTest, LinesReadSignAmountNameInTheColourOfTheirKind) {
    struct Case {
        int32_t amount;
        bool foundation;
        std::string text;
        Color colour;
    };
    for (const Case& c : std::vector<Case>{
             {50, true, "+50武力", rgb(167, 255, 129)},
             {1, false, "+1武力", rgb(0, 255, 0)},
             {0, true, "0武力", rgb(255, 102, 0)},
             {-30, true, "-30武力", rgb(255, 102, 0)},
             {-30, false, "-30武力", rgb(255, 49, 49)},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FightStrategyAttributeScript::lineText(c.amount, "武力"), c.text);
        EXPECT_EQ(FightStrategyAttributeScript::lineColor(c.amount, c.foundation), c.colour);
    }
}

TEST_F(StrategyPanelTest, FoundationThenRestraintEntriesContinueTheLinesInWireOrder) {
    panel->SetStrategyAttribute(attrs({{3, 20}, {1, -5}}), true);
    panel->SetStrategyAttribute(attrs({{2, 10}}), false);
    panel->StartFrame(0, "[00ff00][克敌]", "八阵图");
    EXPECT_TRUE(panel->node().activeSelf());
    EXPECT_EQ(panel->labelTitle->text, "[00ff00][克敌]");
    EXPECT_EQ(panel->labelName->text, "八阵图");
    EXPECT_EQ(line(0), "+20统帅");
    EXPECT_EQ(line(1), "-5武力");
    EXPECT_EQ(line(2), "+10智力");
    EXPECT_EQ(colour(1), rgb(255, 102, 0));
    EXPECT_EQ(colour(2), rgb(0, 255, 0));
    EXPECT_EQ(shown(), 3);
    // The heights checked in these tests, 145 without entries, 250 with three and 320 with five,
    // fit 145 plus 35 for each entry.
    EXPECT_FLOAT_EQ(backHeight(), 250);
    EXPECT_FALSE(panel->spriteStrategyIcon->node().activeSelf());  // icon 0 stays hidden
}

TEST_F(StrategyPanelTest, StartFrameShowsThePanelOnlyWithAnIconOrLines) {
    // Icon 0 means no icon, and with no lines either there is nothing to show, so the panel stays
    // inactive.
    panel->StartFrame(0, "t", "n");
    EXPECT_FALSE(panel->node().activeSelf());
    panel->StartFrame(3001, "[ffffff][未克制]", "鱼鳞阵");
    EXPECT_TRUE(panel->node().activeSelf());
    EXPECT_TRUE(panel->spriteStrategyIcon->node().activeSelf());
    EXPECT_EQ(panel->spriteStrategyIcon->spriteName, "3001");
    EXPECT_FLOAT_EQ(backHeight(), 145);
    EXPECT_EQ(shown(), 0);
    // Without lines the end of the panel's move closes the strategy cars.
    panel->OnEndStrategyMove();
    EXPECT_EQ(owner.closes, 1);
}

// The panel has four labels, so a fifth entry raises value() to 5 without getting a line. The
// close has to wait for the four lines that play: waiting for value() would need a fifth
// OnEndLabel that never comes. The height still follows the entries, 145 + 5 * 35 = 320.
TEST_F(StrategyPanelTest, FiveEntriesShowFourLinesAndTheFourthLineEndClosesTheCars) {
    panel->SetStrategyAttribute(attrs({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}), true);
    panel->StartFrame(7, "s", "n");
    EXPECT_EQ(panel->value(), 5);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(line(3), "+4速度");
    EXPECT_FLOAT_EQ(backHeight(), 320);
    panel->OnEndStrategyMove();  // a panel with lines waits for them
    for (int i = 0; i < 3; ++i) panel->OnEndLabel();
    EXPECT_EQ(owner.closes, 0);
    panel->OnEndLabel();
    EXPECT_EQ(owner.closes, 1);
}

// The owner is checked before the counter moves, which is why labelValue stays 0 after an
// OnEndLabel.
TEST_F(StrategyPanelTest, APanelWithoutOwnerIgnoresItsAnimationEnds) {
    panel->mParntFight = nullptr;
    panel->SetStrategyAttribute(attrs({{1, 1}}), true);
    panel->OnEndLabel();
    panel->OnEndStrategyMove();
    EXPECT_EQ(panel->labelValue(), 0);
    EXPECT_EQ(owner.closes, 0);
}

// ---- the templates

TEST(FormationTemplatesTest, TheDrumRowAndTheStrategyPanelTemplatesBindTheirParts) {
    tk::test::TestApp t;
    // The component classes are registered before the templates are instantiated, because the
    // templates refer to them.
    platform::ui::registerUIClasses(t.classes());
    platform::tween::registerTweenClasses(t.classes());
    registerFormationClasses(t.classes());
    platform::Node* rowNode = t.templates().instantiate("Prefabs/battle/formation/DrumAttrItem", nullptr);
    ASSERT_NE(rowNode, nullptr) << t.templates().lastError();
    auto* row = rowNode->getComponent<DrumAttrItem>();
    auto drum = std::make_shared<com::varn::messages::FightDrumResponse>();
    drum->setLevel(2);
    drum->setName("二通鼓");
    drum->setDesc("攻击+5%\\n防御+3%");
    // Step 2 against a drum at level 1 is not reached yet, hence the grey star 10209 below.
    row->SetData(drum, 1);
    EXPECT_EQ(t.node("DrumAttrItem/Level")->getComponent<Label>()->text, "二通鼓");
    EXPECT_EQ(t.node("DrumAttrItem/Star")->getComponent<Sprite>()->spriteName, "10209");
    EXPECT_EQ(t.node("DrumAttrItem/Bg")->localScale(), (Vec3{520, 125, 1}));

    platform::Node* panelNode = t.templates().instantiate("Prefabs/battle/formation/FightStrategyAttribute", nullptr);
    ASSERT_NE(panelNode, nullptr) << t.templates().lastError();
    auto* panel = panelNode->getComponent<FightStrategyAttributeScript>();
    ASSERT_EQ(panel->labelAttribute.size(), 4u);
    protocol::OrderedMap<uint8_t, int32_t> entries;
    // The amounts run from 10 to 50, so the fourth line must begin with +40 and the fifth entry
    // finds no label.
    for (uint8_t k = 1; k <= 5; ++k) entries.insert_or_assign(k, k * 10);
    panel->SetStrategyAttribute(entries, true);
    panel->StartFrame(3001, "[00ff00][克敌]", "八阵图");
    EXPECT_TRUE(panelNode->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.node("FightStrategyAttribute/Body/Line" + std::to_string(i))->activeSelf()) << i;
    // The name after the amount comes from the property names, loaded or not in this run.
    EXPECT_EQ(t.node("FightStrategyAttribute/Body/Line3/Label")->getComponent<Label>()->text.rfind("+40", 0), 0u);
    EXPECT_TRUE(t.node("FightStrategyAttribute/Body/Icon")->activeSelf());
    ASSERT_NE(panel->tween.get(), nullptr);

    // The template's move ends in "OnEndStrategyMove", its lines' animations in "OnEndLabel":
    // a panel closes the cars once its last shown line has played, one without lines at the
    // end of its move.
    Owner owner;
    panel->mParntFight = &owner;
    // Half a second is enough for the move of this template to end, as the bare panel below shows,
    // yet nothing is closed: this panel has lines and waits for them. The second half lets the
    // fourth line finish.
    t.advance(0.5);
    EXPECT_EQ(owner.closes, 0);
    t.advance(0.5);
    EXPECT_EQ(panel->labelValue(), 4);
    EXPECT_EQ(owner.closes, 1) << "after the fourth line";
    auto* bare = t.templates().instantiate("Prefabs/battle/formation/FightStrategyAttribute", nullptr)
                     ->getComponent<FightStrategyAttributeScript>();
    // This second instance is reached through its pointer, since both panels come from one
    // template and a path could match the first. The count rises from 1 to 2, so the first panel
    // has not closed a second time.
    bare->mParntFight = &owner;
    bare->StartFrame(3001, "[ffffff][未克制]", "长蛇阵");
    t.advance(0.5);
    EXPECT_EQ(owner.closes, 2) << "at the end of the bare panel's move";
}

}  // namespace
