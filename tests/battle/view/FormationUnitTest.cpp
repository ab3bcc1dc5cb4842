// The 2D unit of the formation replay: its frame steps and reports, hits and dodges, the
// soldiers thinning with its hp, anger, buffer effects and the ordnance effect.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/FightSoliderScript.h"
#include "data/tables/DataSources.h"
#include "data/tables/VipManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "support/TestApp.h"

namespace {

using namespace com::oru::ai;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::HarmTargetResponse;
using platform::Node;
using platform::ui::Sprite;

// The unit's owner, reduced to what the unit asks of it. Each frame report becomes "action/frame"
// plus a or t for the attacker or target side, so "1/3a" is frame 3 of action 1 from a striker.
// Tests set rate to change the pace, and kills counts how often a fallen leader asked for the
// defenders to be taken down.
struct Queue : IFightQueue {
    float rate = 1;
    int attacker = 0;
    int kills = 0;
    std::vector<std::string> reports;
    float speedRate() const override { return rate; }
    bool isAttacker(int id) const override { return id == attacker; }
    void CallbackActionFrame(FightAction act, int frame, bool isAttacker) override {
        reports.push_back(std::to_string(static_cast<int>(act)) + "/" + std::to_string(frame) + (isAttacker ? "a" : "t"));
    }
    void KillAllDefenders() override { ++kills; }
    float moveDuration() const override { return 0.5f; }
};

// Assembles one unit by hand under a UI root, without a template, so each test knows which parts
// are wired. Tests start it with setUp(), give it an action or a hit, then step time and read the
// sprites and the owner's reports. Parts left null here, such as the skill label and the name
// plate, are added by the tests that need them.
class FormationUnitTest : public ::testing::Test {
protected:
    static constexpr int kSoliders = 8;
    tk::test::TestApp t;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    Queue queue;
    FightSoliderScript* unit = nullptr;
    Node* unitNode = nullptr;
    std::unique_ptr<platform::LogCapture> logs;

    void SetUp() override {
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        com::oru::data::ComponentPrefabManager::Instance().reset();
        com::varn::manager::solider::SoliderManager::instance().reset();
        atlases = platform::render::AtlasLibrary({t.assetFolder().string()});
        // The two atlases use different prefixes, so a sprite name such as "s00" exists in the
        // first one only and shows which atlas a figure is drawn from.
        writeAtlas("Solider/Back/Gong/Gong", "s");
        writeAtlas("Solider/Front/Gong/Gong", "e");
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, measurer, atlases);
        Node& root = t.scene().createRoot("UI Root");
        root.addComponent<platform::ui::UIRoot>();
        unitNode = &root.createChild("Unit");
        unitNode->setLocalPosition({100, 50, 0});
        unit = &unitNode->addComponent<FightSoliderScript>();
        auto sprite = [&](Node& parent, const std::string& name) { return &parent.createChild(name).addComponent<Sprite>(); };
        unit->gameObjectGeneral = sprite(*unitNode, "General");
        unit->tranGeneral = &unitNode->createChild("GeneralAt");
        // Every soldier has a marker that gives its place in the squad: number i stands at x = i ×
        // 10, y = −20, so soldier 3 belongs at (30, −20).
        for (int i = 0; i < kSoliders; ++i) {
            unit->gameObjectSolider.emplace_back(sprite(*unitNode, "Solider" + std::to_string(i)));
            Node& at = unitNode->createChild("At" + std::to_string(i));
            at.setLocalPosition({static_cast<float>(i * 10), -20, 0});
            unit->tranSoliders.emplace_back(&at);
        }
        unit->labelDamageHp = &unitNode->createChild("Damage").addComponent<platform::ui::Label>();
        unit->spriteDamageType = sprite(*unitNode, "DamageType");
        unit->spriteBarHp = &unitNode->createChild("Hp").addComponent<platform::ui::ProgressBar>();
        unit->spriteBarAnger = &unitNode->createChild("Anger").addComponent<platform::ui::ProgressBar>();
        unit->objFire = &unitNode->createChild("Fire");
        unit->tranShadow = &unitNode->createChild("Shadow");
        unit->tranShadow->setLocalPosition({0, -30, 0});
        for (int i = 0; i < 3; ++i) unit->spriteBufferIcon.emplace_back(sprite(*unitNode, "Buff" + std::to_string(i)));
        unit->FightQueue = &queue;
        // With a fixed seed the unit's random choices come out the same in each run.
        unit->random().seed(11);
        logs = std::make_unique<platform::LogCapture>();
        t.step();
    }
    void TearDown() override {
        // Takes things down in the reverse order of SetUp. The widget system goes while the app
        // hook and the tables are still there, and the app hook is removed last.
        logs.reset();
        ui.reset();
        com::varn::manager::solider::SoliderManager::instance().reset();
        com::oru::data::ComponentPrefabManager::Instance().reset();
        com::oru::manager::DataSources::Instance().reset();
        com::oru::core::ClientApp::app.reset();
    }

    // Twelve frames "<prefix>00" to "<prefix>11", each 10 × 20 pixels.
    void writeAtlas(const std::string& name, const std::string& prefix) {
        auto json = t.assetFolder() / (name + ".atlas.json");
        std::filesystem::create_directories(json.parent_path());
        // 120 × 20 pixels hold the twelve frames side by side. Both atlases call their image
        // atlas.png, which works because each has its own folder.
        ASSERT_TRUE(platform::render::savePng((json.parent_path() / "atlas.png").string(),
                                              platform::render::Image(120, 20, {255, 255, 255, 255})));
        std::string sprites;
        for (int i = 0; i < 12; ++i) {
            char n[8];
            std::snprintf(n, sizeof n, "%02d", i);
            // Frame i starts at x = i × 10, so "s03" begins at 30. The comma goes in front of each
            // entry but the first, which keeps the JSON list valid.
            sprites += std::string(i ? "," : "") + R"({"name":")" + prefix + n + R"(","x":)" + std::to_string(i * 10) +
                       R"(,"y":0,"w":10,"h":20})";
        }
        std::ofstream(json) << R"({"image":"atlas.png","sprites":[)" << sprites << "]}";
    }
    static std::shared_ptr<FightFriendDataResponse> fighter(int hp, int maxHp, int dander = 0, int maxDander = 100) {
        auto f = std::make_shared<FightFriendDataResponse>();
        // The id is the one hit() aims at. Hp and maximum are separate arguments, so a test can
        // send a hurt or an overfull fighter.
        f->setRole_instance_id(7);
        f->setRole_name("关羽");
        f->setCategory(1001);
        f->setImage(20005);
        f->setIcon(3);
        f->setHp(hp);
        f->setMaxHp(maxHp);
        f->setDander(static_cast<int16_t>(dander));
        f->setRelease_skill_dander(static_cast<int16_t>(maxDander));
        return f;
    }
    // Set up with the soldier atlases the rows would name.
    void setUp(std::shared_ptr<FightFriendDataResponse> f) {
        // The order matters. Information() finds no soldier row for this fighter and so supplies
        // no atlas, which is why the atlases are set after it. Stand comes last, so that its first
        // frame can be looked up in them.
        unit->CachePosition(unitNode->localPosition());
        unit->Information(f);
        unit->atlasSolider = FightSoliderScript::attackerAtlas("Gong");
        unit->atlasGeneral = FightSoliderScript::attackerAtlas("Gong");
        unit->SetFightAction(FightAction::Stand);
    }
    static std::shared_ptr<HarmTargetResponse> hit(int damage, int type = 0) {
        auto h = std::make_shared<HarmTargetResponse>();
        h->setTargetObjectID(7);
        h->setDamageHp(damage);
        // Type 0 is a plain hit, and type 1 makes the unit dodge.
        h->setDamageType(static_cast<uint8_t>(type));
        return h;
    }
    int shownSoliders() const {
        int n = 0;
        // Counts by activeInHierarchy(), so once the unit itself is switched off the result is 0,
        // whatever the single soldiers' own flags say.
        for (auto& s : unit->gameObjectSolider) n += s->node().activeInHierarchy() ? 1 : 0;
        return n;
    }
    bool generalShown() const { return unit->gameObjectGeneral->node().activeSelf(); }
    // Steps frames of 0.05 s until the unit stands again.
    int stepsUntilStanding(double limit = 3) {
        int frames = 0;
        // Gives up after the limit, 60 frames by default, without failing, so the caller's own
        // checks must notice a unit that never stands. A unit that is already standing returns 0
        // at once.
        for (double s = 0; s < limit && unit->currentAction() != FightAction::Stand; s += 0.05, ++frames) t.step(0.05);
        return frames;
    }
};

}  // namespace

TEST_F(FormationUnitTest, AnAttackAHitAndADodgeStepTheirFramesAndReport) {
    setUp(fighter(1000, 1000));
    EXPECT_EQ(unit->gameObjectGeneral->spriteName, "s00");
    EXPECT_EQ(unit->gameObjectSolider[3]->node().localPosition(), (platform::Vec3{30, -20, 0}));
    // The frames are 10 pixels wide, so the width is 10 times the sprite scale.
    EXPECT_FLOAT_EQ(unit->gameObjectSolider[3]->node().localScale().x, 10 * FightSoliderScript::kSpriteScale);
    struct Case {
        FightAction action;
        std::vector<std::string> reports;
    };
    // The last frame of each action reports another action number than the frames before it: 4
    // when a strike ends, 5 when the struck side is done. A hit runs through frames 9 to 12 and so
    // begins on sprite "s08", as the names count from 0. A dodge has a single frame.
    for (const Case& c : std::vector<Case>{
             {FightAction::Fight, {"1/1a", "1/2a", "1/3a", "1/4a", "1/5a", "1/6a", "1/7a", "4/8a"}},
             {FightAction::BeAttack, {"2/9t", "2/10t", "2/11t", "5/12t"}},
             {FightAction::Dodge, {"5/1t"}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.action));
        queue.reports.clear();
        unit->SetFightAction(c.action);
        // The matching flag has to drop as soon as the action starts. If it stayed up from the
        // action before, a screen that waits for it would move on too early.
        EXPECT_FALSE(c.action == FightAction::Fight ? unit->IsFightActionOver : unit->IsHarmActionOver());
        if (c.action == FightAction::BeAttack) {
            EXPECT_EQ(unit->gameObjectGeneral->spriteName, "s08");
        }
        stepsUntilStanding();
        EXPECT_EQ(queue.reports, c.reports);
        EXPECT_TRUE(c.action == FightAction::Fight ? unit->IsFightActionOver : unit->IsHarmActionOver());
        EXPECT_EQ(unit->gameObjectGeneral->spriteName, "s00");
        EXPECT_EQ(unitNode->localPosition(), unit->mCachePosition);
    }
}

TEST_F(FormationUnitTest, AFasterPaceShortensTheSteps) {
    setUp(fighter(1000, 1000));
    unit->SetFightAction(FightAction::Fight);
    // The two runs are compared with each other and not with fixed counts, because frames of 0.05
    // s only roughly measure the unit's own frame times. The unit stands again before the second
    // strike begins.
    const int normal = stepsUntilStanding();
    queue.rate = 0.5f;
    unit->SetFightAction(FightAction::Fight);
    const int fast = stepsUntilStanding();
    EXPECT_LT(fast, normal);
    // Without an owning screen the unit never steps.
    unit->FightQueue = nullptr;
    unit->SetFightAction(FightAction::Fight);
    // One second would be enough for the whole strike at normal pace, 8 × 0.08 = 0.64 s, so a unit
    // still in Fight has not been stepping slowly but not at all.
    t.advance(1);
    EXPECT_EQ(unit->currentAction(), FightAction::Fight);
}

TEST_F(FormationUnitTest, ASkillAttackEndsWhenTheSkillDoesAndShowsItsName) {
    setUp(fighter(1000, 1000));
    auto& skill = unitNode->createChild("Skill");
    // Hidden first, so that finding it active later shows that the attack switched it on.
    skill.setActive(false);
    unit->labelSkill = &skill.addComponent<platform::ui::Label>();
    unit->UseSkill = true;
    unit->SkillName = "青龙斩";
    unit->SetFightAction(FightAction::Fight);
    stepsUntilStanding();
    // The frames are done and the unit stands, yet the attack is not over: with UseSkill set the
    // end comes from beginAttackerSkill(), here after 0.4 s.
    EXPECT_FALSE(unit->IsFightActionOver);
    EXPECT_TRUE(skill.activeSelf());
    EXPECT_EQ(unit->labelSkill->text, "青龙斩");
    unit->beginAttackerSkill(0.4f);
    t.advance(0.45);
    EXPECT_TRUE(unit->IsFightActionOver);
}

TEST_F(FormationUnitTest, SoldiersThinWithTheHpLeftAtTheEndOfAHit) {
    struct Case {
        int loss;
        int soliders;  // shown after the hit and the fades
        bool general;
    };
    // 1000 hp, 8 soldiers and the general: x = hp × 9 / 1000 figures stay.
    for (const Case& c : std::vector<Case>{{-150, 7, true}, {-850, 1, true}, {-950, 0, true}, {-1000, 0, false}}) {
        SCOPED_TRACE(c.loss);
        // A case leaves soldiers hidden and the general faded, and the last one switches the whole
        // unit off, so the figures are put back before the next set-up.
        for (auto& s : unit->gameObjectSolider) s->node().setActive(true);
        unitNode->setActive(true);
        unit->gameObjectGeneral->node().setActive(true);
        unit->gameObjectGeneral->setAlpha(1);
        setUp(fighter(1000, 1000));
        unit->Harm(hit(c.loss));
        // The hp and the number change at once, but the squad thins only after the hit has played.
        // With 850 hp left x is 7.65 and 7 soldiers stay; with 50 left x is 0.45 and the general
        // stands alone; at 0 the unit's own node is switched off.
        EXPECT_EQ(unit->hp(), 1000 + c.loss);
        EXPECT_EQ(unit->labelDamageHp->text, std::to_string(c.loss));
        stepsUntilStanding();
        t.advance(0.6);
        EXPECT_EQ(shownSoliders(), c.soliders);
        EXPECT_EQ(unitNode->activeSelf(), c.general);
    }
}

TEST_F(FormationUnitTest, TheLeadersFallKillsTheDefendersAndAGainRestoresSoldiers) {
    unit->IsLeader = true;
    setUp(fighter(1000, 1000));
    unit->Harm(hit(-600));  // x = 3.6: 5 soldiers fade, 3 stay
    stepsUntilStanding();
    t.advance(0.6);
    EXPECT_EQ(shownSoliders(), 3);
    unit->Harm(hit(300));  // x = 6.3: ⌊6.3 − 4⌋ = 2 come back
    EXPECT_EQ(unit->labelDamageHp->text, "300");
    // The soldiers return at once, without a step, unlike those lost in a hit, who need time to
    // fade. Hp is now 400 + 300 = 700, and 3 + 2 = 5 soldiers stand.
    EXPECT_EQ(shownSoliders(), 5);
    // The loss is larger than the 700 hp left. It still counts as one fall, so the owner is told
    // once.
    unit->Harm(hit(-1000));
    stepsUntilStanding();
    t.advance(0.6);
    EXPECT_EQ(queue.kills, 1);
    EXPECT_FALSE(unitNode->activeSelf());
}

TEST_F(FormationUnitTest, ADodgedHitChangesHpButDoesNotThin) {
    setUp(fighter(1000, 1000));
    unit->Harm(hit(-500, 1));
    EXPECT_EQ(unit->currentAction(), FightAction::Dodge);
    EXPECT_EQ(unit->spriteDamageType->spriteName, "10049");
    stepsUntilStanding();
    t.advance(0.6);
    // At 500 hp a plain hit would leave 4 soldiers (x = 4.5). All 8 are still there, so the
    // thinning belongs to the hit action and not to the change of hp.
    EXPECT_EQ(shownSoliders(), kSoliders);
    EXPECT_EQ(unit->hp(), 500);
}

TEST_F(FormationUnitTest, AHitIsOverOnceItsNumberIsGoneEvenWhenTheTemplateNeverSaysSo) {
    setUp(fighter(1000, 1000));
    unit->Harm(hit(-10));
    stepsUntilStanding();
    EXPECT_FALSE(unit->IsHarmActionOver());  // the number still shows
    t.advance(0.8);
    EXPECT_TRUE(unit->IsHarmActionOver());
    unit->Harm(hit(-10));
    // Here the end of the number is reported before the frames are done, so the hit is over as
    // soon as the unit stands, without the wait needed above.
    unit->OnDisableHp();
    stepsUntilStanding();
    EXPECT_TRUE(unit->IsHarmActionOver());
    // A skill effect on the target opens the hit again for its own length, even though the frames
    // and the number are finished.
    unit->beginTargetSkill(0.3f);
    EXPECT_FALSE(unit->IsHarmActionOver());
    t.advance(0.35);
    EXPECT_TRUE(unit->IsHarmActionOver());
}

TEST_F(FormationUnitTest, EveryUnitStartsFullAndAngerFillsItsBar) {
    struct Case {
        int hp, maxHp, dander, maxDander;
        int startHp;
        float hpBar, angerBar;
        bool fire;
    };
    for (const Case& c : std::vector<Case>{
             {400, 1000, 50, 100, 1000, 1, 0.5f, false},  // a fighter sent hurt starts full all the same
             {0, 1000, 150, 0, 1000, 1, 1, true},         // no skill anger: out of 100
             {1200, 1000, 200, 200, 1000, 1, 1, true},
         }) {
        SCOPED_TRACE(c.hp);
        // The same unit is set up again for each case, so bars and fire must be written anew each
        // time. Anger is cut off at a full bar: 150 out of 100 shows 1, and the fire burns once
        // the anger reaches its maximum.
        setUp(fighter(c.hp, c.maxHp, c.dander, c.maxDander));
        EXPECT_EQ(unit->hp(), c.startHp);
        EXPECT_FLOAT_EQ(unit->spriteBarHp->value(), c.hpBar);
        EXPECT_FLOAT_EQ(unit->spriteBarAnger->value(), c.angerBar);
        EXPECT_EQ(unit->objFire->activeSelf(), c.fire);
    }
    // Without a maximum the bar and the squad have nothing to divide by: full at set-up, and
    // with no hit points left after a loss, empty.
    setUp(fighter(100, 0));
    EXPECT_EQ(unit->hp(), 0);
    EXPECT_FLOAT_EQ(unit->spriteBarHp->value(), 1);
    unit->Harm(hit(-10));
    stepsUntilStanding();
    t.advance(0.6);
    EXPECT_FLOAT_EQ(unit->spriteBarHp->value(), 0);
    EXPECT_EQ(shownSoliders(), 0);
}

TEST_F(FormationUnitTest, AMissingSoldierRowKeepsTheTemplateFigureWithOneLogLine) {
    // Calls Information() directly, because setUp() would put atlases in place and hide the
    // missing row.
    unit->Information(fighter(1000, 1000));
    EXPECT_TRUE(logs->contains("no soldier row 1001, 20005"));
    // contains() would also pass if the message came twice, so the lines are counted.
    int lines = 0;
    for (const auto& l : logs->lines()) lines += l.find("no soldier row") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(unit->gameObjectGeneral->spriteName, "");
    EXPECT_FALSE(unit->isMoveToAttack());
    unit->SetFightAction(FightAction::Fight);
    stepsUntilStanding();
    EXPECT_EQ(queue.reports.back(), "4/8a");  // it still plays and reports
    // An adviser outside 30001 to 30019 takes row 30001.
    unit->isAdviser = true;
    auto adviser = fighter(1000, 1000);
    adviser->setImage(30025);
    unit->Information(adviser);
    EXPECT_TRUE(logs->contains("no soldier row 30001"));
}

TEST_F(FormationUnitTest, BufferEffectsFollowTheListAndTheIconsShowTheFirstThree) {
    auto& table = com::oru::data::ComponentPrefabManager::Instance();
    for (int id : {5, 7, 12}) {
        const std::string name = "buff" + std::to_string(id);
        // Effects are looked up under 30000 plus the buffer id, so id 7 is cached as 30007.
        // Nothing is cached for 3, which the test uses further down.
        t.writeAsset("templates/test/" + name + ".json", R"({"name": ")" + name + R"("})");
        table.Cache(30000 + id, t.resources().loadTemplate("test/" + name));
    }
    t.writeAsset("templates/test/ordnance2.json", R"({"name": "ordnance2"})");
    table.Cache(40108, t.resources().loadTemplate("test/ordnance2"));
    setUp(fighter(1000, 1000));
    auto ids = [](std::vector<int32_t> v) { return std::make_shared<std::vector<int32_t>>(std::move(v)); };
    unit->BufferIdList(ids({7, 5}));
    // The node's address is kept to show that an effect present in both lists survives the change,
    // so its animation does not start over.
    Node* seven = unit->buffers().at(7).get();
    unit->BufferIdList(ids({12, 7}));
    t.step();
    std::vector<int> shown;
    for (auto& [id, effect] : unit->buffers()) shown.push_back(id);
    // The effects come out by id, 7 before 12, while the icons keep the order of the list, 12
    // before 7.
    EXPECT_EQ(shown, (std::vector<int>{7, 12}));
    EXPECT_EQ(unit->buffers().at(7).get(), seven);  // kept, not made again
    EXPECT_EQ(unit->spriteBufferIcon[0]->spriteName, "12");
    EXPECT_EQ(unit->spriteBufferIcon[1]->spriteName, "7");
    EXPECT_FALSE(unit->spriteBufferIcon[2]->node().activeSelf());
    unit->BufferIdList(ids({3}));  // no template for 3: nothing shown for it
    t.step();
    EXPECT_TRUE(unit->buffers().empty());
    // Icons do not depend on the effect templates: id 3 has no effect node but still gets its
    // icon. A null list then clears the icons.
    EXPECT_TRUE(unit->spriteBufferIcon[0]->node().activeSelf());
    unit->BufferIdList(nullptr);
    EXPECT_FALSE(unit->spriteBufferIcon[0]->node().activeSelf());

    unit->GeneralEffectType(2);
    ASSERT_NE(unit->ordnanceEffect(), nullptr);
    EXPECT_EQ(unit->ordnanceEffect()->parent(), unitNode);
    EXPECT_EQ(unit->ordnanceEffect()->localPosition(), (platform::Vec3{0, -30, 0}));
    // The old effect is removed even though the new type has nothing to put in its place.
    unit->GeneralEffectType(9);  // no template
    EXPECT_EQ(unit->ordnanceEffect(), nullptr);
}

TEST_F(FormationUnitTest, AStrikerWalksToItsTargetAndBackAndTheMarchEndsAtItsCell) {
    setUp(fighter(1000, 1000));
    // The flag and the destination must be set before the action starts, since SetFightAction()
    // begins the walk.
    unit->IsNeedMove = true;
    unit->MoveTargetPosition = {300, 80, 0};
    unit->SetFightAction(FightAction::Fight);
    EXPECT_TRUE(unit->IsMoved);
    t.advance(0.15);
    EXPECT_EQ(unitNode->localPosition(), (platform::Vec3{300, 80, 0}));
    unit->backToPosition();
    // IsMoved stays true on the way back and falls only on arrival, between 0.1 and 0.2 s after
    // the return starts, so a waiting owner can tell that the cell is taken again.
    t.advance(0.1);
    EXPECT_TRUE(unit->IsMoved);
    t.advance(0.1);
    EXPECT_FALSE(unit->IsMoved);
    EXPECT_EQ(unitNode->localPosition(), unit->mCachePosition);

    // The march's first half sends "NextMoveStep": the same tween walks on to the end point.
    Node& end = t.scene().createRoot("End");
    end.setLocalPosition({500, 50, 0});
    unit->moveEndPosition = &end;
    auto& march = platform::tween::beginTween<platform::tween::TweenPosition>(*unitNode, 0.25f, {200, 50, 0});
    march.callWhenFinished = "NextMoveStep";
    // The first leg ends at x = 200 after 0.25 s, so a position beyond 200 shows that the message
    // was received and the second leg is under way. After 0.6 s in all, the unit must be at the
    // end marker.
    t.advance(0.3);
    EXPECT_GT(unitNode->localPosition().x, 200);
    t.advance(0.3);
    EXPECT_EQ(unitNode->localPosition(), (platform::Vec3{500, 50, 0}));
}

TEST_F(FormationUnitTest, ThePlateShowsAPortraitOrAFlagAndTheCategoryTint) {
    auto& icon = unitNode->createChild("Icon");
    auto& flag = unitNode->createChild("Flag");
    unit->parentIcon = &icon;
    unit->parentFlag = &flag;
    unit->spriteIcon = &icon.createChild("Tex").addComponent<platform::ui::Texture>();
    unit->spriteIconBackground = &icon.createChild("Back").addComponent<Sprite>();
    unit->labelName = &unitNode->createChild("Name").addComponent<platform::ui::Label>();
    auto f = fighter(1000, 1000);
    f->setCategory_type(2);
    setUp(f);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(flag.activeSelf());
    EXPECT_EQ(unit->spriteIcon->texturePath, "Look/3");
    EXPECT_EQ(unit->spriteIcon->shader, "Unlit/Transparent Colored ETCHalf");
    EXPECT_EQ(unit->spriteIconBackground->color, FightSoliderScript::categoryColor(2));
    EXPECT_EQ(unit->labelName->text, "关羽");
    // The same record is reused with its icon set to 0, so the switch from portrait to flag comes
    // from that field alone. The leader case below keeps the 0 and still gets the portrait.
    f->setIcon(0);
    setUp(f);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_TRUE(flag.activeSelf());
    unit->IsLeader = true;  // a leader always shows its portrait
    setUp(f);
    EXPECT_TRUE(icon.activeSelf());
}
