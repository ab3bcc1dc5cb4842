// Skill effects of the formation replay: which effect a skill takes, how the replay's pace
// scales its timings, the durations handed to the soldier groups, and the skill banner.

#include <gtest/gtest.h>

#include <climits>

#include "battle/view/ui/SkillEffectCreator.h"
#include "battle/view/ui/ViewUIClasses.h"
#include "data/tables/DataSources.h"
#include "framework/ClientStart.h"
#include "framework/widgets/SceneEffects.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/Image.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Particles.h"
#include "platform/world/WorldClasses.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResPathMgr.h"
#include "support/TestApp.h"

using namespace com::oru::ai;
using platform::Node;

namespace {

// A soldier group of the formation replay, as far as the effects see it.
struct Group : IFightSoliderScript {
    Node* node;
    bool enemy;
    // Every duration received is kept in order, so a test can tell both the value and how often a
    // group was told.
    std::vector<float> attacks, hits;
    Group(Node& n, bool e) : node(&n), enemy(e) {}
    bool isEnemy() const override { return enemy; }
    Node& transform() override { return *node; }
    void beginAttackerSkill(float d) override { attacks.push_back(d); }
    void beginTargetSkill(float d) override { hits.push_back(d); }
};

// The creator holds a pointer to this, so a test can change rate between two skills and the next
// effect follows it.
struct Pace : IFightPace {
    float rate = 1;
    float speedRate() const override { return rate; }
};

// The fixture builds a small formation screen: the creator on the screen node, a Field node below
// it, and one player group facing two enemy groups. Two effect templates are cached by id, so
// CreateSK can find them without shipped assets, and each test reads back the node it returns and
// the durations the groups recorded.
class SkillEffectTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Pace pace;
    SkillEffectCreator* creator = nullptr;
    Node* field = nullptr;
    std::unique_ptr<Group> me, foe, foe2;

    void SetUp() override {
        // These singletons outlive a test, so they are emptied first and then pointed at this
        // test's app.
        com::oru::manager::ResPathMgr::reset();
        com::oru::data::ComponentPrefabManager::Instance().reset();
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        // Templates name their components by class, so the classes have to be known before an
        // effect is instantiated.
        framework::registerFrameworkClasses(t.classes());
        framework::registerWidgetClasses(t.classes());
        platform::world::registerWorldClasses(t.classes());
        registerBattleViewUIClasses(t.classes());
        // Skill 3001's effects: timed on the enemy side, untimed on the player's.
        t.writeAsset("templates/test/fx3001.json", R"({"name": "fx3001",
            "components": [{"class": "SM_destroyThisTimedC", "fields": {"destroyTime": 2.0, "skillTime": 1.2}}],
            "children": [{"name": "Glow", "components": [
                {"class": "ParticleSystem", "fields": {"startLifetime": 0.8}},
                {"class": "TweenScale", "fields": {"delay": 0.2, "duration": 0.6}}]}]})");
        t.writeAsset("templates/test/fx13001.json", R"({"name": "fx13001"})");
        auto& table = com::oru::data::ComponentPrefabManager::Instance();
        // The effect for a target on the player's side is kept under the skill id plus 10000, so
        // skill 3001 finds 13001 there.
        table.Cache(3001, t.resources().loadTemplate("test/fx3001"));
        table.Cache(13001, t.resources().loadTemplate("test/fx13001"));

        Node& screen = t.scene().createRoot("FormationView");
        creator = &screen.addComponent<SkillEffectCreator>();
        creator->FightQueue(&pace);
        field = &screen.createChild("Field");
        // Groups are children of Field, the same parent an effect gets, so their local positions
        // can be compared directly.
        auto group = [&](const char* name, platform::Vec3 at, bool enemy) {
            Node& n = field->createChild(name);
            n.setLocalPosition(at);
            return std::make_unique<Group>(n, enemy);
        };
        me = group("Me", {-200, 0, 0}, false);
        foe = group("Foe", {200, 40, 0}, true);
        foe2 = group("Foe2", {260, -40, 0}, true);
    }
    void TearDown() override {
        // The cached templates and the installed app belong to this test; the singletons must drop
        // them before the fixture's own members go.
        com::oru::data::ComponentPrefabManager::Instance().reset();
        com::oru::manager::DataSources::Instance().reset();
        com::oru::core::ClientApp::app.reset();
    }

    com::varn::messages::FightActionResponse skill(int id) {
        com::varn::messages::FightActionResponse a;
        a.setSkillID(id);
        return a;
    }
};

}  // namespace

TEST_F(SkillEffectTest, TheEffectIdFollowsTheTargetsSideAndStandsAtTheTarget) {
    std::vector<IFightSoliderScript*> hits{foe.get()};
    Node* fx = creator->CreateSK(skill(3001), me.get(), foe.get(), &hits, nullptr, nullptr);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "fx3001");
    EXPECT_EQ(fx->parent(), field);
    EXPECT_EQ(fx->localPosition(), foe->node->localPosition());
    // Here the enemy strikes the player's group. The target's side decides, not the attacker's, so
    // 3001 turns into 13001.
    Node* own = creator->CreateSK(skill(3001), foe.get(), me.get(), nullptr, nullptr, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name(), "fx13001");
}

TEST_F(SkillEffectTest, ThePaceScalesTheEffectsTimingsAndTheSkillDurations) {
    // Each expected value is the authored one times the rate. At 0.5 the attacker's 1.2 s
    // skillTime becomes 0.6, the targets' 2.0 s destroyTime becomes 1.0, and the particle lifetime
    // of 0.8 becomes 0.4. A smaller rate therefore means a faster replay. Running 1.0 after 0.5
    // also shows that the scaling touches the new instance and not the cached template, which
    // would otherwise stay halved.
    struct Case {
        float rate, attacker, target, lifetime, delay, duration;
    } cases[] = {{0.5f, 0.6f, 1.0f, 0.4f, 0.1f, 0.3f}, {1.0f, 1.2f, 2.0f, 0.8f, 0.2f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        pace.rate = c.rate;
        // The groups keep recording across rounds, so their lists are emptied for the exact
        // comparison below.
        me->attacks.clear();
        foe->hits.clear();
        foe2->hits.clear();
        // The null entry in the middle must be skipped without cutting off the group after it.
        std::vector<IFightSoliderScript*> hits{foe.get(), nullptr, foe2.get()};
        Node* fx = creator->CreateSK(skill(3001), me.get(), foe.get(), &hits, nullptr, nullptr);
        ASSERT_NE(fx, nullptr);
        // Exact comparison is fine for these floats, since halving a float loses no digits. It
        // also proves each group is told just once per skill.
        EXPECT_EQ(me->attacks, std::vector<float>{c.attacker});
        EXPECT_EQ(foe->hits, std::vector<float>{c.target});
        EXPECT_EQ(foe2->hits, std::vector<float>{c.target});
        Node* glow = fx->findChild("Glow");
        EXPECT_FLOAT_EQ(glow->getComponent<platform::world::ParticleSystem>()->startLifetime, c.lifetime);
        auto* tween = glow->getComponent<platform::tween::TweenScale>();
        EXPECT_FLOAT_EQ(tween->delay, c.delay);
        EXPECT_FLOAT_EQ(tween->duration, c.duration);
    }
}

TEST_F(SkillEffectTest, UntimedOrMissingEffectsGiveTheDefaultDurationsAndNothingStalls) {
    std::vector<IFightSoliderScript*> hits{me.get()};
    creator->CreateSK(skill(3001), foe.get(), me.get(), &hits, nullptr, nullptr);  // fx13001 has no timer
    // Without a timer on the effect, attacker and targets each get 0.5 s, so their actions still
    // end.
    EXPECT_EQ(foe->attacks, std::vector<float>{0.5f});
    EXPECT_EQ(me->hits, std::vector<float>{0.5f});
    std::vector<IFightSoliderScript*> more{foe2.get()};
    // No effect is cached for 4242, so there is no node to return, yet both sides must still be
    // given their 0.5 s.
    EXPECT_EQ(creator->CreateSK(skill(4242), me.get(), foe.get(), &more, nullptr, nullptr), nullptr);
    EXPECT_EQ(me->attacks, std::vector<float>{0.5f});
    EXPECT_EQ(foe2->hits, std::vector<float>{0.5f});
    // A missing attacker and a missing target list are both accepted; the effect only needs its
    // target.
    EXPECT_EQ(creator->CreateSK(skill(3001), nullptr, foe.get(), nullptr, nullptr, nullptr)->name(), "fx3001");
    // A server id at the top of the range has no own-side effect, and still paces the groups.
    EXPECT_EQ(creator->CreateSK(skill(INT_MAX), foe.get(), me.get(), nullptr, nullptr, nullptr), nullptr);
    // The enemy group struck twice in this test, first with the untimed effect and now with none,
    // and got the default both times.
    EXPECT_EQ(foe->attacks, (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(SkillEffectTest, TheGatheringEffectOfEachSideHangsOnTheAttacker) {
    // The pace is set before the effects are made, because their timings are scaled at creation.
    pace.rate = 0.5f;
    Node* mine = creator->createXiQiS(me.get());
    Node* theirs = creator->createXiQiS(foe.get());
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->name(), "XiQiPlayer");
    EXPECT_EQ(theirs->name(), "XiQiEnemy");
    // This effect is a child of the attacker at its origin, so it moves along with the group,
    // unlike a skill effect, which is placed beside its target.
    EXPECT_EQ(mine->parent(), me->node);
    EXPECT_EQ(mine->localPosition(), (platform::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(mine->getComponent<platform::world::ParticleSystem>()->startLifetime, 0.3f);
    EXPECT_EQ(creator->createXiQiS(nullptr), nullptr);

    // It gathers: its particles grow from nothing, and show once they have their size.
    auto* particles = mine->getComponent<platform::world::ParticleSystem>();
    auto* shown = mine->getComponent<platform::world::ParticleSystemRenderer>();
    // Right after the start the particles have a size above 0 but their renderer is still off, so
    // the growth itself is not seen.
    t.step(0.05);
    EXPECT_GT(particles->startSize, 0.0f);
    EXPECT_LT(particles->startSize, 0.2f);
    EXPECT_FALSE(shown->enabled());
    t.advance(1.5, 0.05);
    EXPECT_NEAR(particles->startSize, 0.3f, 1e-4f);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FLOAT_EQ(shown->lengthScale, 2.0f);
}

// The screens' own effect pictures: the altar's results bring a second part in late, its success
// ring turns, the bloody battle's strike stands slanted.
TEST_F(SkillEffectTest, TheEffectTemplatesPlayTheirParts) {
    struct Case {
        const char* path;
        const char* part;  // off at first, on later
        double partOn;     // seconds until it is on
    } delayed[] = {{"skill/70039", "Burst", 0.3}, {"skill/70040", "Crack", 0.2}};
    for (const auto& c : delayed) {
        SCOPED_TRACE(c.path);
        Node* fx = t.templates().instantiate(c.path, field);
        ASSERT_NE(fx, nullptr);
        // The name is copied because the node is destroyed by the time it is looked up at the end.
        const std::string name = fx->name();
        Node* part = fx->find(c.part);
        ASSERT_NE(part, nullptr);
        // The part is looked at 0.1 s before its time and 0.05 s after it; for Burst that is at
        // 0.2 s and at 0.35 s.
        t.advance(c.partOn - 0.1, 0.05);
        EXPECT_FALSE(part->activeSelf());
        t.advance(0.15, 0.05);
        EXPECT_TRUE(part->activeSelf());
        t.advance(2.0, 0.1);
        EXPECT_EQ(field->find(name), nullptr) << "the effect still ends with its fade";
    }

    Node* success = t.templates().instantiate("skill/70041", field);
    ASSERT_NE(success, nullptr);
    Node* ring = success->find("Ring");
    // The first step lets the turn begin, so the angle read next is a fair starting point.
    t.step(0.05);
    const float before = ring->localRotation().toEuler().z;
    t.step(0.5);
    // The angle may wrap during the turn. Going from 350 to 35 degrees gives 35 - 350 + 360 = 45,
    // and the fmod removes the extra 360 when no wrap happened. 45 degrees in 0.5 s is a quarter
    // turn per second.
    EXPECT_NEAR(std::fmod(ring->localRotation().toEuler().z - before + 360.0f, 360.0f), 45.0f, 0.5f);

    Node* strike = t.templates().instantiate("skill/2220701", field);
    ASSERT_NE(strike, nullptr);
    t.step(0.05);
    EXPECT_NEAR(strike->localRotation().toEuler().z, 45.0f, 0.01f);
}

TEST_F(SkillEffectTest, TheSkillBannerShowsTheRoleAndSkillAndPlaysAtItsRate) {
    platform::render::Image png(4, 4);
    // The role's picture is found by its number in the guide folder, so the file 7.png must exist
    // before OnStart(7, ...) is called.
    const auto pngPath = t.assetFolder() / "guide";
    std::filesystem::create_directories(pngPath);
    ASSERT_TRUE(platform::render::savePng((pngPath / "7.png").string(), png));
    t.writeAsset("templates/test/Declaration.json", R"({"name": "Declaration",
        "components": [{"class": "SkillDeclaration", "fields": {"textureRole": {"component": "Role"},
            "spriteSkillName": {"component": "Name"}, "itgAnimation": {"component": ""}, "fasterRate": 0.5}},
          {"class": "iTweenGroup", "fields": {"itStyles": [
            {"groupId": 0, "target": {"node": "Name"}, "itClass": 2, "duration": 1.0, "from": [0, 0, 0], "to": [100, 0, 0]}]}}],
        "children": [{"name": "Role", "components": [{"class": "UITexture"}]},
                     {"name": "Name", "components": [{"class": "UISprite"}]}]})");
    Node* banner = t.templates().instantiate(*t.resources().loadTemplate("test/Declaration"), nullptr);
    ASSERT_NE(banner, nullptr);
    auto* decl = banner->getComponent<SkillDeclaration>();
    // The first argument picks the role's picture, the second becomes the sprite name of the
    // skill's title.
    decl->OnStart(7, 1200500);
    EXPECT_EQ(decl->spriteSkillName->spriteName, "1200500");
    EXPECT_NE(decl->textureRole->texture(), nullptr);
    EXPECT_EQ(decl->textureRole->shader, "Unlit/Transparent Colored");
    Node* name = banner->findChild("Name");
    t.advance(0.3);
    // After 0.3 s of a 0.5 s move the name is past 40. At the authored 1.0 s an even move would
    // only have reached 30, so this already tells the two speeds apart.
    EXPECT_GT(name->localPosition().x, 40);
    t.advance(0.25);
    EXPECT_FLOAT_EQ(name->localPosition().x, 100);  // 1.0 s authored, played in 0.5 s
}
