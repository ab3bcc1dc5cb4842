/*
 * Checks where battle roles stand, jump and are filmed, by resolving position indices against a
 * wave whose points have telling names and coordinates. The fixture fills one wave by hand and
 * gives it to the singleton field handler, which the role orders and camera events then consult.
 * As that handler outlives each test's scene, it is reset before and after every test. The last
 * test stands apart from the fixture and has the waves built from a template instead.
 */
#include "ActorFixture.h"

#include "battle/actors/ActorClasses.h"
#include "battle/actors/BattleFieldPosition.h"

using namespace actors_test;

namespace {

// One wave with every set filled: a set's cell i stands at x = base + i.
class PositionTest : public ActorTest {
protected:
    BattleFieldPositionHandler& field = BattleFieldPositionHandler::Instance();
    platform::Node* waveNode = nullptr;
    WavePosition* wave = nullptr;

    // Cells are named after their set and index, so set("jumpA", 500) puts "jumpA4" at x = 504.
    // The bases lie 100 apart, so a coordinate alone tells which set and cell a role reached.
    TeamPosition* set(const std::string& name, float base) {
        auto& n = waveNode->createChild(name);
        auto& tp = n.addComponent<TeamPosition>();
        for (int i = 0; i < 10; ++i) {
            auto& c = n.createChild(name + std::to_string(i));
            c.setPosition({base + i, 0, 0});
            tp.positions.emplace_back(&c);
        }
        return &tp;
    }
    platform::Node* pointAt(const std::string& name, Vec3 p) {
        auto& n = waveNode->createChild(name);
        n.setPosition(p);
        return &n;
    }

    void SetUp() override {
        ActorTest::SetUp();
        field.reset();
        waveNode = &t.scene().createRoot("Wave0");
        wave = &waveNode->addComponent<WavePosition>();
        wave->stayAttacker = set("stayA", 100);
        wave->stayDefender = set("stayD", 200);
        wave->enterAttacker = set("enterA", 300);
        wave->enterDefender = set("enterD", 400);
        wave->attackerJumpToDefender = set("jumpA", 500);
        wave->defenderJumpToAttack = set("jumpD", 600);
        wave->attackerJumpToDefenderFar = set("farA", 700);
        wave->defenderJumpToAttackFar = set("farD", 800);
        wave->attackerAttackSelf = set("selfA", 900);
        wave->defenderAttackSelf = set("selfD", 1000);
        wave->ceterUp = pointAt("up", {0, 0, 1});
        wave->centerMiddlet = pointAt("middle", {0, 0, 0});
        wave->centerBottom = pointAt("bottom", {0, 0, -1});
        wave->cameraLookAt = pointAt("look", {100, 5, 9});
        // The handler needs its wave before an index is chosen; the tests then resolve against
        // wave 0.
        field.Waves = {wave};
        field.WaveIndex(0);
    }
    // The handler lets go of the wave before the base class tears down, since the wave's nodes
    // belong to this test's scene.
    void TearDown() override {
        field.reset();
        ActorTest::TearDown();
    }
    std::string name(int team, int index, int s, int g) {
        auto* n = field.GetTransform(team, static_cast<uint8_t>(index), s, g, 0);
        return n ? n->name() : "null";
    }
};

}  // namespace

TEST_F(PositionTest, PointsByPositionIndex) {
    // Some points repeat by threes: index 4 takes self 6, 7 and 5 to up, middle and bottom, the
    // remainders 0, 1 and 2. Index 9 takes the middle cell of the target's row, so targets 5 and 8
    // give cells 4 and 7. Indices 24 and 32 use the other team's jump set. An index without a
    // point of its own, such as 40, and a target of -1 at index 8 fall back to the middle.
    struct Case {
        int team, index, self, target;
        const char* point;
    } cases[] = {
        {1, 1, 0, 0, "up"},        {1, 6, 0, 0, "middle"},   {1, 7, 0, 0, "bottom"},
        {1, 4, 7, 0, "middle"},    {1, 4, 5, 0, "bottom"},   {1, 4, 6, 0, "up"},
        {1, 8, 0, 2, "bottom"},    {1, 9, 0, 5, "jumpA4"},   {1, 9, 0, 8, "jumpA7"},
        {2, 9, 0, 5, "jumpD4"},    {1, 12, 0, 0, "jumpA2"},  {1, 24, 0, 0, "jumpD4"},
        {2, 24, 0, 0, "jumpA4"},   {1, 30, 3, 0, "stayA3"},  {2, 30, 3, 0, "stayD3"},
        {1, 31, 0, 6, "jumpA6"},   {1, 32, 0, 4, "jumpD4"},  {1, 33, 0, 2, "farA2"},
        {2, 34, 0, 1, "selfD1"},   {1, 40, 0, 0, "middle"},  {1, 0, 0, 0, "middle"},
        {1, 8, 0, -1, "middle"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name(c.team, c.index, c.self, c.target), c.point)
            << "team " << c.team << " index " << c.index << " self " << c.self << " target " << c.target;
    field.reset();
    EXPECT_EQ(field.GetTransform(1, 1, 0, 0, 0), nullptr);  // no wave
}

TEST_F(PositionTest, WavesSetsAndCameraData) {
    EXPECT_EQ(field.GetWave(3), nullptr);
    EXPECT_EQ(field.GetWave(0), wave);
    // At the first wave there is no earlier one, and the current wave comes back instead of null.
    EXPECT_EQ(field.PrevWave(), wave);
    EXPECT_EQ(field.GetPosition(2, TeamPositionType::Enter, 0, 4)->name(), "enterD4");
    EXPECT_EQ(field.GetPosition(1, TeamPositionType::Attack, 0, 0)->name(), "jumpA0");
    // A type outside the enum falls back to the stay set, while a cell index outside the ten
    // cells, below, gives null.
    EXPECT_EQ(field.GetPosition(1, static_cast<TeamPositionType>(7), 0, 1)->name(), "stayA1");
    EXPECT_EQ(field.GetPosition(1, TeamPositionType::Stay, 0, -1), nullptr);
    EXPECT_EQ(field.GetPosition(1, TeamPositionType::Stay, 0, 12), nullptr);
    // The x of -9 is the look-at point's 100 less 109, the x of stayA9; y and z are the look-at
    // point's own, as the cells lie at 0.
    EXPECT_TRUE(platform::nearlyEqual(field.GetTeamCenterOffset(false), {-9, 5, 9}));
    EXPECT_FLOAT_EQ(field.GetHorizontalAngleOffset(), 90);
    // The angle is read from the wave on each call, so a change shows at once.
    wave->toCameraData.horizontalAngle = -30;
    EXPECT_FLOAT_EQ(field.GetHorizontalAngleOffset(), -30);

    auto* a = field.ReinforcePostion(t.scene());
    // The second call returns the node made by the first, which waits inactive and far above the
    // field.
    EXPECT_EQ(field.ReinforcePostion(t.scene()), a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FLOAT_EQ(a->localPosition().y, 100000);
    EXPECT_EQ(a->parent(), TGFC_RoleRoot::Root(t.scene()));
    EXPECT_NE(a->parent()->getComponent<TGFC_RoleRoot>(), nullptr);

    auto& fpNode = t.scene().createRoot("Field");
    auto& fp = fpNode.addComponent<BattleFieldPosition>();
    fp.waves = {wave};  // filled beforehand: kept
    fp.fieldPositionIds = {4, 9};
    fp.fieldPositions = {wave->ceterUp, wave->centerBottom};
    // The handler knows the field component once this frame has run.
    t.step();
    EXPECT_EQ(field.FieldPosition.get(), &fp);
    EXPECT_EQ(fp.GetFieldPosition(9), wave->centerBottom.get());
    EXPECT_EQ(fp.GetFieldPosition(5), nullptr);
    // Three ids now face two positions, and the lookup refuses the whole table, even id 4, whose
    // pair is still there.
    fp.fieldPositionIds.push_back(11);
    EXPECT_EQ(fp.GetFieldPosition(4), nullptr);  // lengths differ

    auto& dict = BattleFieldPositionDictX::Instance();
    EXPECT_TRUE(dict.AddTransform(1, 3, a));
    // A team and index pair is taken once; a second add under it is refused.
    EXPECT_FALSE(dict.AddTransform(1, 3, a));
    EXPECT_EQ(dict.GetTransform(2, 3), nullptr);
    dict.Clear();
    EXPECT_EQ(dict.GetTransform(1, 3), nullptr);
}

TEST_F(PositionTest, JumpsTakeAtMostAFifteenthOfASecondAndComeBack) {
    struct Case {
        const char* what;
        int jumpType;
        Vec3 start;
        float speed;
        // At speed 10 the ground speed is 10 * 0.7071 = 7.071. Three units would take 0.42 s and
        // are cut to 0.15 s, while half a unit takes 0.071 s and stays below the limit. A speed of
        // 0 also gives 0.15 s.
        float duration;
        Vec3 landing;
    } cases[] = {
        {"three units", 12, {499, 0, 0}, 10, 0.15f, {502, 0, 0}},
        {"half a unit", 12, {501.5f, 0, 0}, 10, 0.5f / 7.0710677f, {502, 0, 0}},
        {"step back", 35, {0, 0, 0}, 10, 0.15f, {-1.4f, 0, 0}},
        {"no launch speed", 12, {499, 0, 0}, 0, 0.15f, {502, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = motion(40, BehaviorState::Attack, {{{1, 0.5}}});
        auto& clip = (*(*m->Animtions())[0]->Clips())[0];
        clip->setJumpType(static_cast<uint8_t>(c.jumpType));
        auto r = makeRole(c.what, roleTemplate({m, simple(1, BehaviorState::Idle)}), 1, 3);
        r.root->setPosition(c.start);
        // The role faces this cached rotation again after landing, which the check of 90 degrees
        // below relies on.
        r.order->_cacheRotation = {0, 90, 0};
        r.data->ModelAttribute()->setJumpSpeed(c.speed);
        Recorder heard;
        r.order->Active(40, heard.bundle(), false, false);
        EXPECT_TRUE(r.order->UpdateMotionJumpStartFlag);
        EXPECT_NEAR(r.order->moveDuration, c.duration, 1e-4);
        float peak = 0;
        // Ten steps make 0.2 s, enough for the longest jump of 0.15 s to end.
        for (int i = 0; i < 10; ++i) {
            t.step(0.02);
            peak = std::max(peak, r.root->position().y);
        }
        EXPECT_LE(peak, 1.2f);  // the height is capped
        EXPECT_FALSE(r.order->UpdateMotionJumpStartFlag);
        EXPECT_TRUE(platform::nearlyEqual(r.root->position(), c.landing));
        EXPECT_NEAR(r.root->eulerAngles().y, 90, 1e-3);
        // At the clip's end the role jumps back to its stay cell, and the motion ends after.
        t.advance(0.5, 0.02);
        EXPECT_TRUE(r.order->UpdateMotionJumpEndFlag);
        // The return jump is still under way here, and stopMotion must wait for it.
        EXPECT_EQ(heard.count("stopMotion"), 0);
        t.advance(0.2, 0.02);
        // Team 1, grid 3 stays at stayA3, so x = 100 + 3.
        EXPECT_TRUE(platform::nearlyEqual(r.root->position(), {103, 0, 0}));
        EXPECT_FALSE(r.order->UpdateMotionJumpFlag);
        EXPECT_EQ(heard.count("stopMotion"), 1);
    }
    // The speed of a long jump is raised to keep it at 0.15 s.
    auto m = motion(41, BehaviorState::Attack, {{{1, 0.5}}});
    (*(*m->Animtions())[0]->Clips())[0]->setJumpType(12);
    auto r = makeRole("fast", roleTemplate({m}), 1, 3);
    r.root->setPosition({499, 0, 0});
    r.order->Active(41, nullptr, false, false);
    // That is 3 * 0.7071 / 0.15, about 14.14.
    EXPECT_NEAR(r.order->moveSpeed, 3 * 0.70710677f / 0.15f, 1e-3);
    // A role outside the formation does not jump.
    auto s = makeRole("screen", roleTemplate({m}), 1, -1);
    s.order->Active(41, nullptr, false, false);
    EXPECT_FALSE(s.order->UpdateMotionJumpFlag);
}

TEST_F(PositionTest, CacheRemembersPoseAndTheOpposingStayPoint) {
    auto r = makeRole("cache", roleTemplate({simple(1, BehaviorState::Idle)}), 1, 4);
    r.root->setPosition({7, 0, 2});
    r.order->Cache();
    EXPECT_EQ(r.order->_cachePosition, (Vec3{7, 0, 2}));
    // Team 1 at grid 4 faces stayD4, so x = 200 + 4.
    EXPECT_EQ(r.order->_cacheEnemyPosition, (Vec3{204, 0, 0}));
    auto lone = makeRole("nogrid", roleTemplate({}), 1, -1);
    // A marker value: without a grid cell, Cache must leave the enemy position untouched.
    lone.order->_cacheEnemyPosition = {1, 2, 3};
    lone.order->Cache();
    EXPECT_EQ(lone.order->_cacheEnemyPosition, (Vec3{1, 2, 3}));
}

TEST_F(PositionTest, CameraMovesAddTheFieldOffsetAndFindTheirPoints) {
    struct Camera : CameraAnimationHandler {
        std::vector<std::pair<int, float>> plays;
        std::vector<double> angles;
        std::vector<std::string> where;
        void play(int i, float d, const std::vector<AIOrder*>*) override { plays.emplace_back(i, d); }
        void StartAnimation(std::shared_ptr<CameraZYLAnimation> data, platform::Node* position, platform::Node* lookAt,
                            AIOrder*) override {
            angles.push_back(data->HorizontalAngle());
            where.push_back((position ? position->name() : "-") + "/" + (lookAt ? lookAt->name() : "-"));
        }
    } camera;
    // Declared after camera, so it is destroyed first.
    auto cameraHandler = CameraAnimationController::handler.add(camera);
    wave->toCameraData.horizontalAngle = 90;
    auto move = [](double angle, uint8_t type, int pos, int look) {
        auto e = event(0);
        auto c = std::make_shared<CameraZYLAnimation>();
        c->setHorizontalAngle(angle);
        c->setTargetType(type);
        c->setEnablePosition(true);
        c->setPositionIndex(static_cast<uint8_t>(pos));
        c->setEnableLookAt(true);
        c->setLookAtIndex(static_cast<uint8_t>(look));
        e->setCameraZYLAnim(c);
        return e;
    };
    auto typed = event(0);
    typed->setCameraAnimationType(4);
    auto fp = &t.scene().createRoot("Field").addComponent<BattleFieldPosition>();
    fp->waves = {wave};
    fp->fieldPositionIds = {5};
    fp->fieldPositions = {wave->ceterUp};
    auto m = motion(30, BehaviorState::Attack,
                    {{{1, 0.5, {move(350, 0, 120, 120), move(200, 0, 2, 120), move(10, 3, 5, 99), typed}}}});
    auto r = makeRole("cam", roleTemplate({m}));
    auto& anchor = r.model->createChild("anchor0");
    r.root->getComponent<AIHost>()->_Anchor()->anchors[0] = &anchor;
    // Lets the field component register, so that position index 5 can be looked up by its id.
    t.step();
    r.order->Active(30, nullptr, false, false);
    t.step(0.05);
    // The wave's 90 is added and the sum wrapped at 360: 350 + 90 = 440 gives 80, 200 gives 290
    // and 10 gives 100.
    EXPECT_EQ(camera.angles, (std::vector<double>{80, 290, 100}));
    // With target type 0, index 120 is the role itself and 2 its anchor slot 0. With type 3,
    // position 5 is a field position id, and look-at 99 is the wave's cameraLookAt.
    EXPECT_EQ(camera.where, (std::vector<std::string>{"cam/cam", "anchor0/cam", "up/look"}));
    EXPECT_EQ(camera.plays, (std::vector<std::pair<int, float>>{{4, 0.0f}}));
    // The motion's own data keeps 350; if the offset were written into it, each replay would turn
    // the camera a further 90 degrees.
    EXPECT_EQ((*m->Animtions())[0]->Clips()->at(0)->Events()->at(0)->CameraZYLAnim()->HorizontalAngle(), 350);
}

TEST(BattleFieldWaves, WavesAreBuiltFromTheWaveTemplate) {
    tk::test::TestApp t;
    com::oru::ai::registerActorClasses(t.app().classes());
    auto& handler = BattleFieldPositionHandler::Instance();
    handler.reset();
    auto& fieldNode = t.scene().createRoot("Battlefield");
    // Kept inactive while the anchors are added, because the waves are built on activation and
    // need wavePos complete by then.
    fieldNode.setActive(false);
    auto& field = fieldNode.addComponent<BattleFieldPosition>();
    for (float x : {0.0f, 50.0f}) {
        auto& anchor = fieldNode.createChild("wave");
        anchor.setPosition({x, 0, 0});
        field.wavePos.emplace_back(&anchor);
    }
    fieldNode.setActive(true);
    ASSERT_EQ(field.waves.size(), 2u);
    ASSERT_NE(field.waves[1].get(), nullptr);
    EXPECT_EQ(field.waves[1]->waveIndex, 1);
    EXPECT_EQ(handler.Waves.size(), 2u);
    EXPECT_EQ(handler.FieldPosition.get(), &field);
    EXPECT_EQ(handler.Wave(), field.waves[0].get());
    handler.WaveIndex(1);
    auto* stay = handler.GetPosition(1, TeamPositionType::Stay, 1, 4);
    ASSERT_NE(stay, nullptr);
    // The anchors stand at x = 0 and 50, so a cell beyond 40 shows that wave 1 was used.
    EXPECT_GT(stay->position().x, 40);  // under the second wave's anchor
    EXPECT_EQ(handler.GetTransform(1, 2, 0, 0, 0), handler.Wave()->centerMiddlet.get());
    // The app and its scene end with this test, but the handler does not, so it must drop its
    // waves here.
    handler.reset();
}
