/*
 * Checks how a role's buffer container takes buffers in, what they change on the role while shown,
 * and how that is undone. The buffer tests describe their buffers, collect them with add(),
 * publish them with install() and then call the container of a fresh role. Two ways in are
 * covered: HandleBuffer matches a whole list against one type, while ActiveBuffer adds a single
 * buffer. Loaded effects are handed over by calling OnLoadedResource directly. The last test
 * leaves buffers aside and covers the tree and distance helpers.
 */
#include "ActorFixture.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/TempleteManager.h"
#include "platform/world/Particles.h"

using namespace actors_test;
using com::oru::manager::TempleteManager;

namespace {

std::shared_ptr<BufferData> buffer(int id) {
    auto b = std::make_shared<BufferData>();
    b->setBufferId(id);
    return b;
}

class BufferTest : public ActorTest {
protected:
    TempleteManager::BufferMap dict;
    // A second buffer with the same id replaces the first.
    void add(std::shared_ptr<BufferData> b) { dict.insert_or_assign(b->BufferId(), b); }
    void install() { TempleteManager::Instance().setBufferDict(dict); }
    // The manager is a singleton, so without this reset the dictionary would reach into the next
    // test.
    void TearDown() override {
        TempleteManager::Instance().reset();
        ActorTest::TearDown();
    }
    // The ids recur in the expectations: 1 is the plain idle, 50 and 51 are idles for buffers, 60
    // serves as the transit motion, 7 is the hurt motion and 12 the death.
    Role3D role(const std::string& name = "R") {
        return makeRole(name, roleTemplate({simple(1, BehaviorState::Idle, 1.0), simple(50, BehaviorState::Idle_Fun, 1.0),
                                            simple(51, BehaviorState::Idle_Fun, 1.0), simple(60, BehaviorState::Skill, 0.5),
                                            simple(7, BehaviorState::Hurt, 0.3), simple(12, BehaviorState::Dead, 1.0)}));
    }
    // Ids come in container order and repeat when one id is shown under two types, so comparisons
    // check order and duplicates too.
    static std::vector<int> shown(AIBufferContainer& c) {
        std::vector<int> ids;
        for (const auto& b : c.buffers) ids.push_back(b->bid);
        return ids;
    }
};

}  // namespace

TEST_F(BufferTest, ListsAreReconciledByType) {
    for (int id : {3, 5, 8}) add(buffer(id));
    install();
    auto r = role();
    auto& c = *r.root->getComponent<AIHost>()->_BufferContainer();
    using L = std::optional<std::vector<int32_t>>;
    // The steps build on each other, each starting from what the one before left. A list replaces
    // only the buffers of its own type: {3, 3} shows 3 once, and the Grow list {8} leaves the
    // Outside 3 alone. The next Outside list drops 3 and adds 5. When {0} later removes 5, 8
    // survives, which proves it was still a Grow buffer. A missing list clears its type just as an
    // empty one does.
    struct Step {
        L list;
        AIBufferType type;
        std::vector<int> after;
    } steps[] = {
        {L{{3, 3}}, AIBufferType::Outside, {3}},
        {L{{8}}, AIBufferType::Grow, {3, 8}},
        {L{{0, 5, 8}}, AIBufferType::Outside, {8, 5}},  // 8 stays a Grow buffer, 0 is unknown
        {L{{5}}, AIBufferType::Outside, {8, 5}},
        {L{{0}}, AIBufferType::Outside, {8}},
        {L{{5, 99}}, AIBufferType::Outside, {8, 5}},
        {std::nullopt, AIBufferType::Outside, {8}},
        {L{std::vector<int32_t>{}}, AIBufferType::Grow, {}},
    };
    for (const auto& s : steps) {
        c.HandleBuffer(s.list, s.type, 0, 0, false, false);
        EXPECT_EQ(shown(c), s.after);
    }
    // The buffer objects are counted only after a frame has run, which gives their removal time to
    // take effect.
    t.step();
    EXPECT_EQ(r.root->children().size(), 1u);  // only the model: every buffer object went
    c.ActiveBuffer(3, AIBufferType::Self, 0, false, false);
    c.ActiveBuffer(5, AIBufferType::Outside, 0, false, false);
    EXPECT_TRUE(c.ContainBuffer(5));
    c.CancelBuffer(5);
    EXPECT_FALSE(c.ContainBuffer(5));
    c.ClearBuffer(AIBufferType::Self);
    EXPECT_TRUE(c.buffers.empty());
    EXPECT_FALSE(c.ContainBufferId(3));
}

TEST_F(BufferTest, DelayedListsKeepTheirOwnArgumentsAndReportNoTransit) {
    auto withTransit = buffer(3);
    withTransit->setMotionId(50);
    withTransit->setTransiteMotionId(60);
    add(withTransit);
    add(buffer(5));
    install();
    auto r = role();
    auto& c = *r.root->getComponent<AIHost>()->_BufferContainer();
    // The fourth argument is the delay. The call returns false although buffer 3 has a transit
    // motion, because nothing has been activated yet.
    EXPECT_FALSE(c.HandleBuffer(std::vector<int32_t>{3}, AIBufferType::Outside, 0, 0.5f, false, false));
    EXPECT_FALSE(c.HandleBuffer(std::vector<int32_t>{5}, AIBufferType::Grow, 0, 0.2f, false, false));
    // The clock reaches 0.3, past the delay of 0.2 but short of 0.5, so only the second call has
    // taken effect. The next advance brings it to 0.6.
    t.advance(0.3, 0.1);
    EXPECT_EQ(shown(c), std::vector<int>{5});
    t.advance(0.3, 0.1);
    EXPECT_EQ(shown(c), (std::vector<int>{5, 3}));  // the first call still shows its own list
    // Buffer 3 has to go first, so that the undelayed call really activates it and can report its
    // transit motion.
    c.ClearBuffer(AIBufferType::Outside);
    EXPECT_TRUE(c.HandleBuffer(std::vector<int32_t>{3}, AIBufferType::Outside, 0, 0, false, false));
}

TEST_F(BufferTest, IdleAndHurtMotionsPassBetweenBuffers) {
    auto a = buffer(3);
    a->setMotionId(50);
    a->setTransiteMotionId(60);
    a->setHurtMotionId(7);
    auto b = buffer(4);
    b->setMotionId(51);
    add(a);
    add(b);
    install();
    auto r = role();
    int motions = 0;
    // The hook is shared by all roles, so the callback also checks that the call names this one.
    auto hook = AIEventDelegate::onBufferMotion.add([&](AIOrder* o) {
        ++motions;
        EXPECT_EQ(o, r.order);
    });
    auto& c = *r.root->getComponent<AIHost>()->_BufferContainer();
    EXPECT_TRUE(c.ActiveBuffer(3, AIBufferType::Outside, 0, false, false));
    EXPECT_EQ(r.order->lastestMotionId, 60);
    EXPECT_TRUE(r.order->keepMotion);  // the transit motion cannot be cut
    EXPECT_EQ(r.order->HurtMotionId, 7);
    // The transit motion lasts 0.5, so 0.55 carries the role past its end; by then the hook has
    // fired exactly once.
    t.advance(0.55, 0.1);
    EXPECT_EQ(motions, 1);
    c.ActiveBuffer(4, AIBufferType::Outside, 0, false, false);
    // The newer buffer's idle wins while both are shown. Buffer 4 has no transit motion, so its
    // idle is in force at once.
    EXPECT_EQ(r.order->idleMotionId, 51);
    c.CancelBuffer(4);
    EXPECT_EQ(r.order->idleMotionId, 50);  // the other buffer's idle, not replayed
    EXPECT_EQ(r.order->lastestMotionId, 51);
    c.CancelBuffer(3);
    EXPECT_EQ(r.order->idleMotionId, -1);
    EXPECT_EQ(r.order->HurtMotionId, -1);
    EXPECT_EQ(r.order->lastestMotionId, 1);  // plain idle at once
}

TEST_F(BufferTest, LooksComeBackAtTheEnd) {
    auto parts = buffer(3);
    // Position 2 is the one this test ties to a node, the weapon; 12 is listed without one being
    // set up here.
    parts->setVisiable(2);
    parts->setVisiablePositionIndex(std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{2, 12}));
    auto fade = buffer(4);
    // Alpha is given in 255ths: 51 / 255 = 0.2, the value expected on the material below.
    fade->setAlpha(51);
    auto big = buffer(5);
    big->setScale(1.5);
    auto frozen = buffer(6);
    frozen->setStopBreath(true);
    for (auto& b : {parts, fade, big, frozen}) add(b);
    install();
    auto r = makeRole("looks", roleTemplate({simple(1, BehaviorState::Idle, 1.0)}), 2);
    // Brings the role to its regular scale before it is measured, so that 1.5 times this value is
    // a fair expectation.
    r.order->ResetScale();
    const Vec3 before = r.root->localScale();
    auto& anchor = *r.root->getComponent<AIHost>()->_Anchor();
    auto& weapon = r.model->createChild("weapon");
    auto& blade = weapon.addComponent<platform::world::MeshRenderer>();
    anchor.anchors[2] = &weapon;
    // A shader known by its address lets the test prove that the very same object comes back, not
    // just one of the same name.
    platform::render::Shader own{"Own/Shader"};
    r.body->material().setShader(&own);
    auto& c = *r.root->getComponent<AIHost>()->_BufferContainer();
    // All four are active together and end in one ClearBuffer call, so each has to restore its own
    // change without disturbing the others.
    for (int id : {3, 4, 5, 6}) c.ActiveBuffer(id, AIBufferType::Outside, 0, false, false);
    EXPECT_FALSE(blade.enabled());
    EXPECT_EQ(r.body->material().shader()->name, "Custom/UnlitAlphaAdv");
    EXPECT_NEAR(*r.body->material().getFloat("_alpha"), 0.2f, 1e-6);
    EXPECT_TRUE(platform::nearlyEqual(r.root->localScale(), before * 1.5f));
    EXPECT_TRUE(r.root->getComponent<AIHost>()->_Attribute()->StopBreath);
    c.ClearBuffer(AIBufferType::Outside);
    EXPECT_TRUE(blade.enabled());
    EXPECT_EQ(r.body->material().shader(), &own);
    EXPECT_FLOAT_EQ(*r.body->material().getFloat("_alpha"), 1);
    EXPECT_EQ(r.root->localScale(), before);
    EXPECT_FALSE(r.root->getComponent<AIHost>()->_Attribute()->StopBreath);
}

TEST_F(BufferTest, ParticlesScaleToTheRoleAndFollowItsVisibility) {
    struct Case {
        // The role's scale, then the two expected factors. For 2 and 0.5 the first is 0.75 times
        // the scale and the second is the first times the root of 3: 2 gives 1.5 and 1.5 * 1.732 =
        // 2.598. A scale of 0.8 does not follow that ratio and gives 0.8 and 1.
        float scale, p, s;
    } cases[] = {{2, 1.5f, 2.598f}, {0.8f, 0.8f, 1.0f}, {0.5f, 0.375f, 0.6495f}};
    for (const auto& c : cases) {
        const auto [p, s] = AIBufferParticleItem::particleFactors(c.scale);
        EXPECT_NEAR(p, c.p, 1e-3) << c.scale;
        EXPECT_NEAR(s, c.s, 1e-3) << c.scale;
    }

    auto glow = buffer(3);
    auto prefab = std::make_shared<BufferParticlePrefab>();
    prefab->setPrefabId(900);
    prefab->setPositionIndex(4);
    glow->setPrefabs(std::make_shared<std::vector<std::shared_ptr<BufferParticlePrefab>>>(1, prefab));
    add(glow);
    install();
    auto r = role();
    // Scale 2 is the first case above, so the effect must grow by 1.5 and 2.598. It is set before
    // the buffer is activated.
    r.root->setLocalScale({2, 2, 2});
    auto& c = *r.root->getComponent<AIHost>()->_BufferContainer();
    c.ActiveBuffer(3, AIBufferType::Outside, 0, false, false);
    auto* item = r.root->getComponentInChildren<AIBufferParticleItem>(true);
    ASSERT_NE(item, nullptr);
    // The effect template arrives.
    auto& fx = t.scene().createRoot("fx");
    auto& ps = fx.addComponent<platform::world::ParticleSystem>();
    auto& pr = fx.addComponent<platform::world::ParticleSystemRenderer>();
    ps.startSize = 1;
    ps.startSpeed = 2;
    ps.maxParticles = 40;
    pr.lengthScale = 2;
    auto& meshFx = fx.createChild("mesh");
    auto& meshPs = meshFx.addComponent<platform::world::ParticleSystem>();
    meshFx.addComponent<platform::world::ParticleSystemRenderer>().meshes = true;
    meshPs.startSize = 1;
    item->OnLoadedResource(&fx);
    // Size and length take the larger factor, 1 * 2.598 and 2 * 2.598 = 5.196, while speed takes
    // the smaller, 2 * 1.5 = 3.
    EXPECT_NEAR(ps.startSize, 2.598f, 1e-3);
    EXPECT_NEAR(meshPs.startSize, 1.5f, 1e-3);  // a mesh particle takes the role's factor
    EXPECT_NEAR(ps.startSpeed, 3.0f, 1e-3);
    EXPECT_NEAR(pr.lengthScale, 5.196f, 1e-3);
    EXPECT_EQ(ps.maxParticles, 0);  // nothing emitted until the frame ends
    t.step();
    EXPECT_EQ(ps.maxParticles, 40);
    // The loaded effect itself is listed, not the holder it was put under.
    EXPECT_EQ(c.particleObjects(), std::vector<platform::Node*>{&fx});
    r.order->SetVisiable(false);
    EXPECT_FALSE(fx.activeSelf());
    r.order->SetVisiable(true);
    EXPECT_TRUE(fx.activeSelf());
    // The layer set on the role must reach the effect too, although it was created as a separate
    // root.
    r.order->SetLayer(9);
    EXPECT_EQ(fx.layer(), 9);
    // An effect without particle systems on a scaled role is still shown.
    c.ActiveBuffer(3, AIBufferType::Grow, 0, false, false);
    auto items = r.root->getComponentsInChildren<AIBufferParticleItem>(true);
    // Buffer 3 is now shown as Outside and as Grow, each with an item of its own; the second is
    // still waiting for its effect.
    ASSERT_EQ(items.size(), 2u);
    auto& plain = t.scene().createRoot("plain");
    items[1]->OnLoadedResource(&plain);
    EXPECT_TRUE(plain.activeSelf());
    // A load that arrives after its buffer ended shows nothing.
    c.ClearBuffer(AIBufferType::Grow);
    // Lets the cleared Grow item disappear, so that the search below finds just one item that has
    // not loaded.
    t.step();
    c.ActiveBuffer(3, AIBufferType::Grow, 0, false, false);
    AIBufferParticleItem* late = nullptr;
    for (auto* i : r.root->getComponentsInChildren<AIBufferParticleItem>(true))
        if (!i->loaded) late = i;
    ASSERT_NE(late, nullptr);
    // The reference is taken while the buffer is active, to see afterwards whether the node
    // survived. The late pointer can still be called below only because it did.
    platform::NodeRef holder = &late->node();
    c.ClearBuffer(AIBufferType::Grow);
    t.step();
    auto& tooLate = t.scene().createRoot("late");
    late->OnLoadedResource(&tooLate);
    t.step();
    // The effect was never attached and remains a root of the scene.
    EXPECT_EQ(tooLate.parent(), nullptr);
    ASSERT_TRUE(holder);  // its holder stays where it was made, empty
    EXPECT_TRUE(holder->children().empty());
}

TEST_F(BufferTest, DeathAndHitsClearOrSetOutsideBuffers) {
    for (int id : {3, 5}) add(buffer(id));
    install();
    auto r = role();
    auto& c = *r.root->getComponent<AIHost>()->_BufferContainer();
    r.data->BaseAttribute(vitals(10, 10));
    SkillHarm hit;
    hit.setBufferList(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, 5}));
    // The hit's list is applied as Outside buffers. The result is false because neither buffer has
    // a transit motion.
    EXPECT_FALSE(r.order->handleBuffer(hit));
    EXPECT_EQ(shown(c), (std::vector<int>{3, 5}));
    // The container now holds 3, 5 and a second 3. HandleBuffer behaves differently: in the first
    // test it did not add 8 again under another type.
    c.ActiveBuffer(3, AIBufferType::Grow, 0, false, false);  // a single activation checks its own type only
    hit.setDamageHp(-10);
    hit.setIsDead(true);
    // The hit takes all 10 health and still carries the list {3, 5}, yet no Outside buffer is left
    // afterwards. The 3 that remains is the Grow one.
    r.order->Harm(hit, nullptr, nullptr);
    EXPECT_EQ(shown(c), std::vector<int>{3});  // death clears the Outside ones
    EXPECT_EQ(r.order->lastestMotionId, 12);
}

TEST_F(BufferTest, TreeUtilities) {
    auto& root = t.scene().createRoot("tree");
    auto& a = root.createChild("a");
    auto& b = a.createChild("b");
    root.setLayer(5);
    a.setLayer(5);
    b.setLayer(3);
    // Root and a already have layer 5, so the plain call changes nothing and b keeps 3. The forced
    // call writes the layer all the way down.
    TGFC_Utils::SetLayer(root, 5);
    EXPECT_EQ(b.layer(), 3);
    TGFC_Utils::SetLayerForce(root, 5);
    EXPECT_EQ(b.layer(), 5);
    std::vector<platform::world::ParticleSystem*> systems;
    for (int n : {300, 100, 3}) {
        auto& c = root.createChild("ps" + std::to_string(n));
        auto& ps = c.addComponent<platform::world::ParticleSystem>();
        c.addComponent<platform::world::ParticleSystemRenderer>();
        ps.maxParticles = n;
        systems.push_back(&ps);
    }
    // The counts add up to 403, which is within 500, so nothing changes.
    TGFC_Utils::ReduceParticle(root, 500, false);
    EXPECT_EQ(systems[0]->maxParticles, 300);
    // Each system keeps its share of the limit, rounded down: 300 * 100 / 403 = 74 and 100 * 100 /
    // 403 = 24. For 3 the share is below one, and it is raised to 1 so that the system does not
    // vanish.
    TGFC_Utils::ReduceParticle(root, 100, false);
    EXPECT_EQ(systems[0]->maxParticles, 74);
    EXPECT_EQ(systems[1]->maxParticles, 24);
    EXPECT_EQ(systems[2]->maxParticles, 1);
    auto& off = root.createChild("off");
    auto& offPs = off.addComponent<platform::world::ParticleSystem>();
    off.addComponent<platform::world::ParticleSystemRenderer>().setEnabled(false);
    auto& mesh = root.createChild("mesh").addComponent<platform::world::MeshRenderer>();
    // Unlike the particle renderer above, a disabled mesh renderer still receives the layer and
    // the render queue.
    mesh.setEnabled(false);
    TGFC_Utils::PrepareParticle(root, 7, 3100, true, true);
    EXPECT_EQ(off.layer(), 5);  // a disabled particle renderer is left alone
    EXPECT_EQ(mesh.node().layer(), 7);
    EXPECT_EQ(mesh.material().renderQueue(), 3100);
    (void)offPs;
    // The height difference of 5 is dropped, leaving sides 3 and 4 and so a distance of 5.
    // DistanceX looks at x alone: 1 to -3 is 4.
    EXPECT_FLOAT_EQ(TGFC_Utils::DistanceIgnoreY({0, 5, 0}, {3, 0, 4}), 5);
    EXPECT_FLOAT_EQ(TGFC_Utils::DistanceX({1, 5, 0}, {-3, 0, 4}), 4);
}
