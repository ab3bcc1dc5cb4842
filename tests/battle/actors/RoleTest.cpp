/*
 * Exercises role data, the lookup between a role's components, model bounds and the role clock.
 * Roles come from the fixture's makeRole; a test then drives one component directly and reads the
 * outcome from the attributes, the node, or a Bar that records what its listener calls receive.
 * The weighted-choice test reseeds the random source shared through AIData, because its draws
 * depend on that state and not on the role.
 */
#include "ActorFixture.h"

#include "platform/world/Physics.h"

#include <climits>

using namespace actors_test;

namespace {
class RoleTest : public ActorTest {};
}  // namespace

TEST_F(RoleTest, HealthAndDanderChangesReachTheBar) {
    // Stored health is clamped to 0..maxHp, while CurrentHp keeps the unclamped sum: 100 - 150
    // stores 0 but leaves CurrentHp at -50, and 80 + 50 stores 100 but leaves 130. The bar is
    // given the clamped value.
    struct Case {
        const char* what;
        int hp, maxHp, change;
        int health, current, barHp;
    } cases[] = {
        {"overkill", 100, 100, -150, 0, -50, 0},
        {"heal beyond the maximum", 80, 100, 50, 100, 130, 100},
        {"no change", 60, 100, 0, 60, 60, 60},
        // Server values at the integer limits saturate (no signed overflow).
        {"heal of the integer maximum", 80, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"hit of the integer minimum", -5, 100, INT_MIN, 0, INT_MIN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = makeRole(c.what, roleTemplate({}));
        Bar bar;
        // Vitals go in before the bar is attached, so the single entry checked below comes from
        // attaching the listener.
        r.data->BaseAttribute(vitals(c.hp, c.maxHp));
        r.data->UIListener(&bar);
        ASSERT_EQ(bar.hp.size(), 1u);  // filled without animation
        EXPECT_FALSE(bar.hp[0].slide);
        r.data->setChangeHp(c.change, 3, 1, 7, true);
        EXPECT_EQ(r.data->BaseAttribute()->Health(), c.health);
        EXPECT_EQ(r.data->CurrentHp, c.current);
        // DamageHp and the bar's change keep the requested amount even when clamping cuts its
        // effect: the overkill row reports -150 although only 100 health was left.
        EXPECT_EQ(r.data->DamageHp, c.change);
        ASSERT_EQ(bar.hp.size(), 2u);
        EXPECT_EQ(bar.hp[1].hp, c.barHp);
        EXPECT_EQ(bar.hp[1].change, c.change);
        EXPECT_EQ(bar.hp[1].damageType, 3);
        EXPECT_EQ(bar.hp[1].defenseType, 1);
        EXPECT_TRUE(bar.hp[1].slide);
        EXPECT_TRUE(bar.hp[1].last);
    }

    auto r = makeRole("dander", roleTemplate({}));
    Bar bar;
    r.data->UIListener(&bar);
    r.data->BaseAttribute(vitals(10, 10, 30, 100));
    r.data->Dander(250);
    EXPECT_EQ(r.data->BaseAttribute()->Dander(), 100);
    // The value stops at the maximum of 100, but the reported change is the unclamped one: 250 -
    // 30 = 220.
    EXPECT_EQ(bar.dander.back(), (std::vector<int>{100, 100, 220, 1}));
    r.data->ChangeSkillDander(0);
    r.data->ChangeSkillDander(-20);
    // A change of zero is not reported, so only the -20 arrives.
    EXPECT_EQ(bar.skillDander, std::vector<int>{-20});
    const auto before = bar.hp.size();
    r.data->IsDead(true);
    EXPECT_EQ(r.data->BaseAttribute()->Health(), 0);
    // Marking the role dead empties its health without sending the bar another entry.
    EXPECT_EQ(bar.hp.size(), before);
}

TEST_F(RoleTest, TemplateWalksAtRunSpeedAndIndexesMotions) {
    auto dead1 = motion(120, BehaviorState::Dead, {{{1, 0.4}, {2, 0.4}}});
    auto dead2 = motion(121, BehaviorState::Dead, {{{3, 0.5}}, {{4, 0.7}}});
    auto r = makeRole("index", roleTemplate({simple(4, BehaviorState::Idle), simple(12, BehaviorState::Idle), dead1, dead2}));
    EXPECT_EQ(r.data->ModelAttribute()->WalkSpeed(), 4);
    EXPECT_EQ(r.data->behaviorMotionDict[BehaviorState::Idle], (std::vector<int32_t>{4, 12}));
    // The segments of the last Dead motion are added, 0.5 + 0.7 = 1.2; the 0.8 of motion 120 is
    // replaced, not added to.
    EXPECT_FLOAT_EQ(r.data->deathMotionDuration, 1.2f);  // the last Dead motion
    EXPECT_EQ(r.data->GetMotion(121), dead2);
    EXPECT_EQ(r.data->GetMotion(999), nullptr);
    // A miss yields null both by id and by state, so callers must check before they use the
    // motion.
    EXPECT_EQ(r.data->GetMotion(BehaviorState::Run), nullptr);
}

TEST_F(RoleTest, WeightedChoiceFavoursTheSmallestIdFiveTimes) {
    // The ids are given in descending order so that the sort checked below is visible.
    auto r = makeRole("weights", roleTemplate({simple(12, BehaviorState::Idle), simple(4, BehaviorState::Idle)}));
    AIData::random().seed(1234);
    int fours = 0;
    const int n = 6000;
    for (int i = 0; i < n; ++i) fours += r.data->GetMotion(BehaviorState::Idle)->MotionId() == 4;
    // Weights of 5 to 1 give id 4 a share of 5/6, about 0.833. With 6000 draws the standard
    // deviation is near 0.005, so 0.02 leaves about four of them as margin.
    EXPECT_NEAR(fours / double(n), 5.0 / 6.0, 0.02);
    EXPECT_EQ(r.data->behaviorMotionDict[BehaviorState::Idle], (std::vector<int32_t>{4, 12}));  // sorted in place
    // The same seed gives the same draws.
    AIData::random().seed(99);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(r.data->GetMotion(BehaviorState::Idle)->MotionId());
    AIData::random().seed(99);
    for (int i = 0; i < 20; ++i) b.push_back(r.data->GetMotion(BehaviorState::Idle)->MotionId());
    EXPECT_EQ(a, b);
}

TEST_F(RoleTest, HostFindsOrCreatesPartsAndAnchorsFallBack) {
    auto& bare = t.scene().createRoot("Bare");
    auto& host = bare.addComponent<AIHost>();
    // Order and model come back null here instead of being added, whereas asking for the data
    // creates it on the same node, linked back to this host.
    EXPECT_EQ(host._Order(), nullptr);
    EXPECT_EQ(host._Model(), nullptr);
    EXPECT_EQ(host._Anchor(), nullptr);  // no model object to put it on
    EXPECT_NE(host._Data(), nullptr);
    EXPECT_EQ(host._Data(), bare.getComponent<AIData>());
    EXPECT_EQ(host._Data()->_Host(), &host);
    // A component without a host brings one.
    auto& lone = t.scene().createRoot("Lone");
    auto& data = lone.addComponent<AIData>();
    auto* made = data._Host();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(made, lone.getComponent<AIHost>());

    auto r = makeRole("anchors", roleTemplate({}));
    auto* anchor = r.root->getComponent<AIHost>()->_Anchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(&anchor->node(), r.model);
    auto& a0 = r.model->createChild("hud");
    auto& a3 = r.model->createChild("hand");
    anchor->anchors[0] = &a0;
    anchor->anchors[3] = &a3;
    // None of these indexes has an anchor set, the negative one included, so slot 0 answers for
    // them.
    for (int i : {9, -1, 5}) EXPECT_EQ(anchor->GetAnchorSafe(i), &a0) << i;
    EXPECT_EQ(anchor->GetAnchorSafe(3), &a3);
}

TEST_F(RoleTest, ModelBoxStandsUpAndHalvesDeepMeshes) {
    using platform::world::Bounds;
    // A mesh deeper than it is tall has y and z swapped. Size (1, 2, 4) becomes (1, 4, 2) and is
    // then halved to (0.5, 2, 1), its centre likewise; (1, 1, 2) is swapped but keeps its scale,
    // and (1, 2, 1) is left as it is.
    struct Case {
        Bounds mesh;
        Bounds box;
    } cases[] = {
        {{{0, 1, 2}, {1, 2, 4}}, {{0, 1, 0.5f}, {0.5f, 2, 1}}},
        {{{0, 1, 0}, {1, 2, 1}}, {{0, 1, 0}, {1, 2, 1}}},
        {{{0, 2, 1}, {1, 1, 2}}, {{0, 1, 2}, {1, 2, 1}}},
    };
    for (const auto& c : cases) {
        const auto b = AIModelSkin::ModelBox(c.mesh);
        EXPECT_TRUE(platform::nearlyEqual(b.size, c.box.size));
        EXPECT_TRUE(platform::nearlyEqual(b.center, c.box.center));
    }
    auto r = makeRole("box", roleTemplate({}));
    r.body->meshBounds = {{0, 1, 2}, {1, 2, 4}};
    // The collider is sized from the body's mesh bounds, so these must be set first; it lands on
    // the model node, not on the body.
    r.skin->AddBoxCollide();
    auto* collider = r.model->getComponent<platform::world::BoxCollider3D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(platform::nearlyEqual(collider->size, {0.5f, 2, 1}));
    r.skin->CalculateBounds();
    EXPECT_TRUE(platform::nearlyEqual(r.skin->bounds.size, {0.5f, 2, 1}));
    r.skin->RemoveBoxCollider();
    EXPECT_EQ(r.model->getComponent<platform::world::BoxCollider3D>(), nullptr);
    r.skin->AddRenderController();
    auto* rc = r.model->getComponent<AIRenderController>();
    ASSERT_NE(rc, nullptr);
    r.model->sendMessage("OnBecameInvisible");
    // Visibility messages sent to the model node switch the body's renderer, not the node itself.
    EXPECT_FALSE(r.body->enabled());
    r.model->sendMessage("OnBecameVisible");
    EXPECT_TRUE(r.body->enabled());
}

TEST_F(RoleTest, RoleClockFollowsScaledOrFixedTime) {
    auto r = makeRole("clock", roleTemplate({}));
    auto* attr = r.root->getComponent<AIHost>()->_Attribute();
    t.clock().setTimeScale(0.5);
    t.step(0.1);
    // A step of 0.1 at half speed gives 0.05.
    EXPECT_NEAR(attr->deltaTime(), 0.05f, 1e-6);
    attr->_ignoreTimeScale = true;
    // Ignoring the time scale yields the clock's fixed step, not the unscaled 0.1 of the last
    // frame.
    EXPECT_NEAR(attr->deltaTime(), t.clock().fixedDeltaTime(), 1e-6);
}
