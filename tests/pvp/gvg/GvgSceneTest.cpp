// The lane battle: opened from the function list, its requests on the wire, units following
// their records, actions and hits, the defending viewer's mirrored columns, the points bars, and
// deployments and skills with their cool-downs; and a golden picture of a battle under way.

#include "../LaneFixture.h"
#include "../RealFonts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/FunctionManager.h"
#include "platform/tween/Tweens.h"
#include "protocol/pvp/LaneBattle.h"
#include "pvp/gvg/GvgScene.h"
#include "support/Golden.h"
#include "testserver/TestServer.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pvp::gvg::GvgPlayer;
using com::varn::pvp::gvg::GvgSceneView;
using com::varn::data::function::FunctionManager;

constexpr int kGvgFunction = 90105;

// Builds one unit record, used alone for an update (message 180) or inside a whole state (181). A
// respType of 0 places or refreshes the unit and 1 removes it. Columns are the server's, which a
// defending viewer sees mirrored.
std::shared_ptr<msg::GVGObjectResponse> unit(std::int32_t id, int x, int y, int hp, int maxHp, bool enemy = false,
                                             int kind = 0, int respType = 0) {
    auto u = std::make_shared<msg::GVGObjectResponse>();
    u->setRespType(static_cast<std::uint8_t>(respType));
    u->setObjectID(id);
    u->setCell_x(x);
    u->setCell_y(y);
    u->setHp(hp);
    u->setMaxHp(maxHp);
    u->setSoldierType(static_cast<std::uint8_t>(kind));
    u->setIsEnemy(enemy);
    return u;
}

// The change is signed: -250 takes hit points and 250 gives them back. Leaving out the buffer
// leaves the field unset, which is not the same as passing 0, since 0 takes a standing buff effect
// away.
std::shared_ptr<msg::GVGHarmTargetResponse> harm(std::int32_t target, int hp, std::optional<int> buffer = {}) {
    auto h = std::make_shared<msg::GVGHarmTargetResponse>();
    h->setTargetObjectID(target);
    h->setDamageHp(hp);
    if (buffer) h->setBufferId(static_cast<std::uint8_t>(*buffer));
    return h;
}

// Two pairs of coordinates follow each other and are easy to swap: x and y are the cell a skill
// (type 6) lands on, moveX and moveY the cell a move (type 2) ends on. Type 5 is an attack.
// Without hits the list stays unset instead of being sent empty.
std::shared_ptr<msg::GVGActionResponse> action(int type, std::int32_t id, std::vector<std::shared_ptr<msg::GVGHarmTargetResponse>> harms = {},
                                               int x = 0, int y = 0, int moveX = 0, int moveY = 0, int skill = 0) {
    auto a = std::make_shared<msg::GVGActionResponse>();
    a->setActionType(static_cast<std::uint8_t>(type));
    a->setObjectID(id);
    a->setCell_x(x);
    a->setCell_y(y);
    a->setMove_cell_x(moveX);
    a->setMove_cell_y(moveY);
    a->setSkill_id(skill);
    if (!harms.empty())
        a->setGvgHarmTargetList(std::make_shared<std::vector<std::shared_ptr<msg::GVGHarmTargetResponse>>>(std::move(harms)));
    return a;
}

// A whole state of the battle. The viewer's side is set only when given; true makes the viewer the
// defender. Tests that need points set them on the returned object before pushing it.
std::shared_ptr<msg::GVGFightResponse> state(std::vector<std::shared_ptr<msg::GVGObjectResponse>> units, int respType = 0,
                                             std::optional<bool> isEnemy = {}) {
    auto s = std::make_shared<msg::GVGFightResponse>();
    s->setRespType(static_cast<std::uint8_t>(respType));
    s->setObjectList(std::make_shared<std::vector<std::shared_ptr<msg::GVGObjectResponse>>>(std::move(units)));
    if (isEnemy) s->setIsEnemy(*isEnemy);
    return s;
}

class GvgSceneTest : public LaneTest {
protected:
    // The function table is read from disk when the manager asks for it. A file that cannot be
    // opened gives an empty text, not an empty optional, so a wrong path shows up later, as a
    // screen that does not open.
    void SetUp() override {
        LaneTest::SetUp();
        FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_TABLE);
            std::stringstream text;
            text << in.rdbuf();
            return std::optional<std::string>(text.str());
        });
    }
    void TearDown() override {
        // The manager is shared by the whole process, so it is reset here to keep this fixture's
        // text source from reaching the next test.
        FunctionManager::resetInstance();
        LaneTest::TearDown();
    }
    // Goes through the function list as a player would, then waits up to 100 steps of 0.1 s, ten
    // seconds in all, for the overlay to go. The result is null if the screen did not open, so
    // tests assert on it before use.
    GvgSceneView* open() {
        FunctionManager::instance().OnFunction(kGvgFunction);
        // The screen opens behind the loading overlay, which then goes.
        for (int i = 0; i < 100 && app->node("Manager/UI Root/Loading"); ++i) app->advance(0.1);
        return sm->getSceneViewer<GvgSceneView>(screens::kGvgSceneView);
    }
    // The requests queued since the last call; 82 read as the lane battle's request.
    std::vector<nlohmann::json> sentGvg() {
        // Reading empties the queue. Tests that look at later requests therefore call this once
        // after open() and drop the result, or the opening request would head their list. A frame
        // that cannot be parsed ends the reading; a body that cannot be decoded is kept as a null
        // entry, so the comparison fails instead of missing a request.
        std::vector<nlohmann::json> out;
        while (auto frame = queue.encode()) {
            std::string error;
            auto parsed = testserver::parseRequestFrame(*frame, "", &error);
            EXPECT_TRUE(parsed) << error;
            if (!parsed) break;
            for (const auto& m : parsed->messages) {
                EXPECT_EQ(m.id, 82);
                auto got = protocol::decode("com.varn.messages.GVGFightRequest", m.body);
                out.push_back(got.value ? got.value->toJson() : nlohmann::json());
            }
        }
        return out;
    }
    // Units hang under the same Grid node as the cells, so their local positions can be compared
    // directly.
    platform::Vec3 cellPosition(int index) {
        return app->node("Manager/UI Root/GvgScene/Grid/C" + std::to_string(index))->localPosition();
    }
    void tapNode(const std::string& path) {
        // tap() answers with an empty string when the press worked, so any other text is shown as
        // the failure. Its path starts at the UI root, without the "Manager/" that node() needs.
        ASSERT_EQ(app->tap("UI Root/GvgScene/" + path), "") << path;
        app->stepFrames(1);
    }
    void tapCell(int x, int y) {
        // Cells are numbered along rows of 50: column 7 in row 1 is cell 57. These are the columns
        // as the viewer sees them, not as they are sent.
        const int index = x + 50 * y;
        tapNode("Grid/C" + std::to_string(index));
    }
    // Collects the floating damage numbers by taking the active labels of the unit and leaving out
    // its name. A number that has floated away no longer counts.
    static std::vector<std::string> shownNumbers(GvgPlayer& p) {
        std::vector<std::string> out;
        for (auto* l : p.node().getComponentsInChildren<platform::ui::Label>(false))
            if (l != p.labelName.get() && l->node().activeSelf()) out.push_back(l->text);
        return out;
    }
};

TEST_F(GvgSceneTest, TheFunctionRowOpensTheScreenWhichAsksForTheBattleOnce) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sentGvg(), (std::vector<nlohmann::json>{nlohmann::json::parse(R"({"reqType": 0, "cell_x": 0, "cell_y": 0})")}));
    // A lane-battle record while the screen is closed is dropped.
    sm->RemoveScene(screens::kGvgSceneView);
    app->stepFrames(2);
    push(181, state({unit(1, 7, 0, 100, 100)}));
    EXPECT_EQ(sm->getSceneViewer(screens::kGvgSceneView), nullptr);
}

TEST_F(GvgSceneTest, UnitsAppearMoveAndGoAsTheirRecordsSay) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    // Unit 13 has to be refused by its column: 60 + 50 * 1 = 110 is a real cell, that of column 10
    // in row 2, so a check of the index alone would let it stand in the wrong place. Unit 12 has a
    // maximum of 0, which must not be divided by.
    push(181, state({unit(11, 7, 0, 80, 100), unit(12, 42, 2, 50, 0, true, 3), unit(13, 60, 1, 10, 10)}));
    ASSERT_EQ(view->players().size(), 2u) << "a unit off the grid is skipped; the others stand";
    GvgPlayer* own = view->findPlayer(11);
    GvgPlayer* enemy = view->findPlayer(12);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(own->node().name(), "GvgAttacker0");
    EXPECT_EQ(enemy->node().name(), "GvgDefender1") << "any kind but 0 takes the second template";
    EXPECT_EQ(own->labelName->text, "11");
    EXPECT_FLOAT_EQ(own->sliderHp->value(), 0.8f);
    EXPECT_FLOAT_EQ(enemy->sliderHp->value(), 1.0f) << "without a maximum, hit points left show a full bar";
    EXPECT_EQ(own->node().localPosition(), cellPosition(7));
    EXPECT_EQ(enemy->node().localPosition(), cellPosition(142));

    // An update moves and refreshes without a second unit; a removal takes it away.
    push(180, unit(11, 8, 1, 40, 100));
    // The old pointer is read again on purpose: the update must change the existing unit, not
    // replace it. Column 8 in row 1 is cell 58, and 40 of 100 hit points fill the bar to 0.4.
    EXPECT_EQ(view->players().size(), 2u);
    EXPECT_EQ(own->node().localPosition(), cellPosition(58));
    EXPECT_FLOAT_EQ(own->sliderHp->value(), 0.4f);
    // The last argument, respType 1, makes this a removal, so the zeros for place and hit points
    // do not matter. The enemy pointer must not be used after this.
    push(180, unit(12, 0, 0, 0, 0, true, 0, 1));
    EXPECT_EQ(view->findPlayer(12), nullptr);

    // A whole new state takes the old units off the grid.
    push(181, state({unit(21, 7, 1, 100, 100)}));
    ASSERT_EQ(view->players().size(), 1u);
    // Unit 11 used the same template and so the same node name. Finding unit 21 under that name
    // shows that the old node has left the grid and does not hide the new one.
    EXPECT_EQ(app->node("Manager/UI Root/GvgScene/Grid/GvgAttacker0")->getComponent<GvgPlayer>(), view->findPlayer(21));
}

TEST_F(GvgSceneTest, ActionsMoveAttackCastAndHarmTheirUnits) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    push(181, state({unit(1, 7, 0, 500, 1000), unit(2, 20, 0, 500, 1000, true)}));
    GvgPlayer* a = view->findPlayer(1);
    GvgPlayer* b = view->findPlayer(2);

    // A move with hits places the unit and applies every hit: two numbers on one unit.
    push(182, action(2, 1, {harm(2, -250), harm(2, 250, 1)}, 0, 0, 9, 0));
    // The target is taken from the move cell, 9 in row 0, and not from the action's own cell,
    // which is 0, 0 here.
    EXPECT_EQ(a->node().localPosition(), cellPosition(9));
    // The two hits cancel out, 500 - 250 + 250, so the hit points alone would not tell them from
    // no hit at all. The two numbers checked next do, and the second hit's buffer id 1 leaves the
    // effect.
    EXPECT_EQ(b->hp, 500);
    EXPECT_EQ(shownNumbers(*b), (std::vector<std::string>{"-250", "250"}));
    ASSERT_NE(b->bufferObject(), nullptr);
    auto labels = b->node().getComponentsInChildren<platform::ui::Label>(false);
    for (auto* l : labels)
        if (l->text == "250") {
            EXPECT_EQ(l->color, (platform::Color{0, 1, 0, 1})) << "a heal shows green";
        }
    // The numbers float away and are gone; a buffer id of 0 takes the buff effect away.
    app->advance(0.6);
    EXPECT_TRUE(shownNumbers(*b).empty());
    // The acting unit 99 is not on the grid, yet the hit on unit 2 must still be applied. Its
    // change of 0 leaves 500 hit points, so what it does is clear the buff.
    push(182, action(3, 99, {harm(2, 0, 0)}));
    EXPECT_EQ(b->bufferObject(), nullptr);
    EXPECT_EQ(b->hp, 500);

    // An attack restarts the attack frames from the first, then the run loop comes back.
    push(182, action(5, 1));
    app->advance(0.45);
    // At 0.45 s the attack has reached its third frame. The second attack must start over at "01"
    // instead of playing on, and 1.7 s is long enough for it to end and give way to the run loop.
    EXPECT_EQ(a->currentFrame(), "03");
    push(182, action(5, 1));
    EXPECT_EQ(a->currentFrame(), "01");
    app->advance(1.7);
    EXPECT_EQ(a->Action(), GvgPlayer::GPAction::Run);

    // A skill shows its effect on its cell; an unknown skill shows nothing. The screen never
    // takes an effect away: the skill effect fades out and goes by itself, and an effect whose
    // template stays (here a buff effect used as one) stays.
    push(182, action(6, 1, {}, 12, 1, 0, 0, 7301));
    platform::Node* grid = app->node("Manager/UI Root/GvgScene/Grid");
    platform::Node* effect = grid->findChild("GvgSkillEffect");
    ASSERT_NE(effect, nullptr);
    // The effect lands on the action's own cell, column 12 in row 1, which is 12 + 50 = 62.
    EXPECT_EQ(effect->localPosition(), cellPosition(62));
    push(182, action(6, 1, {harm(1, -5)}, 12, 1, 0, 0, 4242));
    EXPECT_EQ(a->hp, 495) << "the hits of an action with an unknown effect still land";
    push(182, action(6, 1, {}, 17, 1, 0, 0, 30001));
    ASSERT_NE(grid->findChild("GvgBuffEffect"), nullptr);
    app->advance(2.2);
    EXPECT_EQ(grid->findChild("GvgSkillEffect"), nullptr);
    app->advance(10.0);
    EXPECT_NE(grid->findChild("GvgBuffEffect"), nullptr);
}

// Columns are mirrored as 49 - x and rows stay as they are. Received column 42 shows at 7 and 40
// at 9; going out, a press on 7 is sent as 42 and one on 10 as 39. Both directions must use the
// same rule, or a defender would deploy to another cell than the one pressed.
TEST_F(GvgSceneTest, TheDefendingViewerSeesAndSendsMirroredColumns) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    sentGvg();
    auto s = state({unit(5, 42, 1, 100, 100, false)}, 0, true);
    s->setOwnerPoint(5);
    s->setEnemyPoint(9);
    push(181, s);
    EXPECT_TRUE(view->isDefender());
    GvgPlayer* u = view->findPlayer(5);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->node().localPosition(), cellPosition(57)) << "column 42 shows as the viewer's column 7";
    EXPECT_EQ(u->node().name(), "GvgDefender0") << "the other group's unit, seen from the defending side";
    // Points come as the viewer's own and the enemy's. Since the viewer defends, the owner's 5
    // belongs to the defenders and the enemy's 9 to the attackers.
    EXPECT_EQ(view->attackerScore(), 9);
    EXPECT_EQ(view->defenderScore(), 5);
    push(182, action(2, 5, {}, 0, 0, 40, 1));
    EXPECT_EQ(u->node().localPosition(), cellPosition(59));

    tapNode("Bottom/Soldier");
    tapCell(7, 1);
    tapNode("Bottom/Skill0");
    tapCell(10, 2);
    EXPECT_EQ(sentGvg(), (std::vector<nlohmann::json>{
                             nlohmann::json::parse(R"({"reqType": 1, "soldierType": 0, "cell_x": 42, "cell_y": 1})"),
                             nlohmann::json::parse(R"({"reqType": 2, "skill_id": 7301, "cell_x": 39, "cell_y": 2})")}));
}

TEST_F(GvgSceneTest, ThePointsBarsShareTheWayAndTheLabelsShowOneLess) {
    // Each bar shows its side's share of the sum: 31 / (31 + 11) = 0.738095, and the other takes
    // the rest. With 0 against 0 there is nothing to divide by, so the bars stand at half, and the
    // labels stop at 0 instead of showing -1.
    struct Case {
        int owner, enemy;
        float attackerBar;
        const char *attackerLabel, *defenderLabel;
    } cases[] = {{1, 1, 0.5f, "0", "0"}, {31, 11, 0.738095f, "30", "10"}, {0, 0, 0.5f, "0", "0"}};
    auto* view = open();
    ASSERT_NE(view, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner) + " against " + std::to_string(c.enemy));
        auto s = std::make_shared<msg::GVGFightResponse>();
        // With respType 1 the record brings points and no unit list, so the screen must cope with
        // the list being unset. The three records go to the same open screen one after the other.
        s->setRespType(1);
        s->setOwnerPoint(c.owner);
        s->setEnemyPoint(c.enemy);
        push(181, s);
        EXPECT_NEAR(view->sliderAttackerScore->value(), c.attackerBar, 1e-5);
        EXPECT_NEAR(view->sliderDefenderScore->value(), 1 - c.attackerBar, 1e-5);
        EXPECT_EQ(view->labelAttackerScore->text, c.attackerLabel);
        EXPECT_EQ(view->labelDefenderScore->text, c.defenderLabel);
    }
}

TEST_F(GvgSceneTest, DeploymentsAndSkillsWaitForTheirCoolDowns) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    // Drops the request sent on opening, so the lists below start with the first deployment.
    sentGvg();
    // The second soldier kind, then the deployment column.
    tapNode("Bottom/Change");
    EXPECT_TRUE(app->node("Manager/UI Root/GvgScene/Kinds")->activeSelf());
    tapNode("Kinds/Kind1");
    EXPECT_FALSE(app->node("Manager/UI Root/GvgScene/Kinds")->activeSelf());
    EXPECT_EQ(view->defaultSoliderType(), 1);
    tapNode("Bottom/Soldier");
    EXPECT_EQ(view->cellSelectType(), GvgSceneView::kSelectSoldier);
    // The soldier button is pressed once for all the cells that follow: choosing soldiers outlasts
    // a deployment, as the press after the wait shows by sending a request without choosing again.
    // A skill choice ends with its first cell.
    tapCell(7, 2);
    tapCell(7, 0);  // cooling down
    tapCell(8, 0);  // not the deployment column
    app->advance(8.2);
    tapCell(7, 0);
    // Four cells were pressed and two requests are expected, so the press during the cool-down and
    // the one outside the column must send nothing, not even later.
    EXPECT_EQ(sentGvg(), (std::vector<nlohmann::json>{
                             nlohmann::json::parse(R"({"reqType": 1, "soldierType": 1, "cell_x": 7, "cell_y": 2})"),
                             nlohmann::json::parse(R"({"reqType": 1, "soldierType": 1, "cell_x": 7, "cell_y": 0})")}));

    // A skill goes to the next cell pressed, highlighted or not; its button then cools down.
    tapNode("Bottom/Skill1");
    EXPECT_EQ(view->cellSelectType(), GvgSceneView::kSelectSkill);
    tapCell(3, 0);
    EXPECT_EQ(view->cellSelectType(), GvgSceneView::kSelectNone);
    tapNode("Bottom/Skill1");
    EXPECT_EQ(view->cellSelectType(), GvgSceneView::kSelectNone) << "a cooling skill ignores presses";
    // Long enough for this skill's cool-down to run out, so that the same button takes a press
    // again.
    app->advance(1.7);
    tapNode("Bottom/Skill1");
    tapCell(17, 1);
    // Without cool-downs a skill can be used again at once.
    tapNode("Bottom/AutoClear");
    EXPECT_TRUE(view->IsAutoClearSkillCd());
    // The two uses of this skill follow with no waiting between them. The choice still ends after
    // each cell, so the button has to be pressed each time.
    tapNode("Bottom/Skill2");
    tapCell(22, 0);
    tapNode("Bottom/Skill2");
    tapCell(27, 0);
    // The buttons count from 0 and the skill ids from 7301, so Skill1 sends 7302 and Skill2 sends
    // 7303. The ignored press on the cooling button leaves no entry.
    EXPECT_EQ(sentGvg(), (std::vector<nlohmann::json>{
                             nlohmann::json::parse(R"({"reqType": 2, "skill_id": 7302, "cell_x": 3, "cell_y": 0})"),
                             nlohmann::json::parse(R"({"reqType": 2, "skill_id": 7302, "cell_x": 17, "cell_y": 1})"),
                             nlohmann::json::parse(R"({"reqType": 2, "skill_id": 7303, "cell_x": 22, "cell_y": 0})"),
                             nlohmann::json::parse(R"({"reqType": 2, "skill_id": 7303, "cell_x": 27, "cell_y": 0})")}));
}


using GvgGoldenTest = DrawnWithRealFonts<GvgSceneTest>;

// Runs on the same fixture, with the UI system replaced by one that draws real fonts. The six
// units cover both sides, all three rows and the kinds 0, 1 and 2, with full and partly emptied
// bars.
TEST_F(GvgGoldenTest, ABattleUnderWay) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    auto s = state({unit(1, 7, 0, 900, 1000), unit(2, 15, 1, 400, 1000, false, 1), unit(3, 9, 2, 1000, 1000),
                    unit(4, 30, 0, 700, 1000, true), unit(5, 24, 1, 1000, 1000, true, 2), unit(6, 42, 2, 300, 1000, true)});
    // The labels show one less than the points, so 41 and 21 are looked for below as "40" and
    // "20".
    s->setOwnerPoint(41);
    s->setEnemyPoint(21);
    push(181, s);
    push(182, action(5, 2, {harm(5, -180, 1)}));
    push(182, action(6, 4, {harm(1, -120)}, 12, 0, 0, 0, 7301));
    tapNode("Bottom/Soldier");
    // The picture is taken a quarter of a second after the hits, while their numbers are still in
    // the air; by 0.6 s they would be gone. The soldier choice made just before is still open, so
    // its state is part of the picture. A change to this time changes the golden picture.
    app->advance(0.25);
    for (const char* text : {"三路会战", "40", "20", "出兵", "火计"}) EXPECT_TRUE(drawn(text)) << text;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVP_GOLDEN_DIR) / "gvg_scene.png"), "");
}

}  // namespace
}  // namespace tk::test
