// The animated soldier group: its soldier models from the soldier row, their animator
// switches, the blinking deaths as hp falls, the strike walk and the soldier test bench.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/FormationClasses.h"
#include "battle/view/formation/SoliderGroup.h"
#include "data/tables/DataSources.h"
#include "data/tables/VipManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/res/Templates.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UIClasses.h"
#include "platform/world/WorldClasses.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ClientApp.h"
#include "support/TestApp.h"

namespace {

using namespace com::oru::ai;
using com::varn::manager::solider::SoliderItem;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::HarmTargetResponse;
using platform::Node;

// The queue is reduced to fixed answers: normal speed, no attacker and a constant move time, so a
// group's timings depend only on its own code.
struct GroupQueue : IFightQueue {
    int kills = 0;
    float speedRate() const override { return 1; }
    bool isAttacker(int) const override { return false; }
    void CallbackActionFrame(FightAction, int, bool) override {}
    void KillAllDefenders() override { ++kills; }
    float moveDuration() const override { return 0.5f; }
};

// Groups are built by hand with nine anchors and a soldier row given directly in soliderConfig, so
// most tests need no tables. Information then takes the fighter's record and places the models,
// and the tests drive the group through hits and actions while stepping time.
class SoliderGroupTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    GroupQueue queue;
    SoliderGroup* group = nullptr;
    Node* groupNode = nullptr;
    std::unique_ptr<platform::LogCapture> logs;

    void SetUp() override {
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        com::varn::manager::solider::SoliderManager::instance().reset();
        platform::world::registerWorldClasses(t.classes());
        registerFormationClasses(t.classes());
        // The template names match the model numbers of the image names used below: 2_0_5 gives
        // 20005 and 3_1_5 gives 30005.
        for (const char* id : {"20005", "30005"})
            t.writeAsset(std::string("templates/Prefabs/component/fight/") + id + ".json",
                         std::string(R"({"name": "Solider)") + id + R"(", "components": [{"class": "Animator"},
                             {"class": "SigleSoliderItem"}]})");
        groupNode = &t.scene().createRoot("Group");
        group = makeGroup(*groupNode);
        logs = std::make_unique<platform::LogCapture>();
    }
    void TearDown() override {
        // The capture ends before the singletons are emptied, so it does not outlive the app whose
        // messages it collects.
        logs.reset();
        com::varn::manager::solider::SoliderManager::instance().reset();
        com::oru::manager::DataSources::Instance().reset();
        com::oru::core::ClientApp::app.reset();
    }
    SoliderGroup* makeGroup(Node& n) {
        auto* g = &n.addComponent<SoliderGroup>();
        // Positions in a soldier row count from 1 while the anchors count from 0, so position 3
        // belongs to At2.
        for (int i = 0; i < 9; ++i) g->gameObjectSolider.emplace_back(&n.createChild("At" + std::to_string(i)));
        g->FightQueue = &queue;
        // A fixed seed keeps the group's random choices the same from run to run.
        g->random().seed(5);
        return g;
    }
    static std::shared_ptr<SoliderItem> row(std::vector<uint8_t> positions, std::string image = "2_0_5") {
        auto r = std::make_shared<SoliderItem>();
        r->Id = 1001;
        r->Name = "Gong";
        r->Image = std::move(image);
        r->Position = std::move(positions);
        return r;
    }
    static std::shared_ptr<FightFriendDataResponse> fighter(int hp, int maxHp = 1000) {
        auto f = std::make_shared<FightFriendDataResponse>();
        f->setRole_name("张飞");
        f->setCategory(1001);
        f->setIcon(2);
        f->setHp(hp);
        f->setMaxHp(maxHp);
        return f;
    }
    static std::shared_ptr<HarmTargetResponse> loss(int damage) {
        auto h = std::make_shared<HarmTargetResponse>();
        // Damage is a signed change of hp, so a loss is passed as a negative number.
        h->setDamageHp(damage);
        return h;
    }
    // Hit, then until the hit's end thins the models.
    void hitFor(int damage) {
        group->Harm(loss(damage));
        // The loop gives up after 40 steps of 0.05 s, or 2 s, so a group that never returns to
        // standing fails its test instead of hanging it.
        for (int i = 0; i < 40 && group->currentAction() != FightAction::Stand; ++i) t.step(0.05);
    }
};

}  // namespace

TEST_F(SoliderGroupTest, TheRowsPositionsPlaceModelsOfTheImagesTemplate) {
    // The row and the side are set before Information, because that call creates the models from
    // them.
    group->soliderConfig = row({1, 3, 5}, "3_1_5");
    group->isEnemy(true);
    group->Information(fighter(1000));
    ASSERT_EQ(group->soliders.size(), 3u);
    std::vector<std::string> anchors;
    for (auto& s : group->soliders) {
        anchors.push_back(s->node().parent()->name());
        EXPECT_EQ(s->node().name(), "Solider30005");
        EXPECT_EQ(s->ImageName, "3_1_5");
        // The enemy side turns each model by half a circle; adding 360 before the fmod keeps a
        // negative angle from failing the check.
        EXPECT_NEAR(std::fmod(s->animator->node().localEulerAngles().y + 360, 360), 180, 0.01);
    }
    EXPECT_EQ(anchors, (std::vector<std::string>{"At0", "At2", "At4"}));
    // Anchor 10 does not exist, image "x" names no model: both are left out.
    group->DelAllSoliders();
    EXPECT_TRUE(group->soliders.empty());
    group->soliderConfig = row({10, 2});
    group->Information(fighter(1000));
    // Position 10 lies beyond the nine anchors and is dropped, while position 2 after it still
    // gets its model.
    EXPECT_EQ(group->soliders.size(), 1u);
    EXPECT_EQ(SoliderGroup::loadSoliderItem(*groupNode, "x", false), nullptr);
}

TEST_F(SoliderGroupTest, AnimatorSwitchesFollowTheActionAndAStrikeWalksBackAfterAWhile) {
    group->soliderConfig = row({1, 2});
    group->Information(fighter(1000));
    auto* animator = group->soliders[0]->animator.get();
    group->IsNeedMove = true;
    // The cached position is where the group returns after the strike, so it is given before the
    // action starts.
    group->CachePosition({0, 0, 0});
    group->MoveTargetPosition = {50, 0, 0};
    group->SetFightAction(FightAction::Fight);
    EXPECT_TRUE(animator->GetBool("Attack"));
    t.advance(0.2);
    // At 0.2 s the group already stands at the target, and IsMoved stays true for as long as it is
    // away from home.
    EXPECT_EQ(groupNode->localPosition(), (platform::Vec3{50, 0, 0}));
    EXPECT_TRUE(group->IsMoved);
    // By 1.6 s in all the strike has ended and the walk back is over, so position, IsMoved and the
    // Attack switch are all back to rest.
    t.advance(1.4);
    EXPECT_FALSE(group->IsMoved);
    EXPECT_EQ(groupNode->localPosition(), (platform::Vec3{0, 0, 0}));
    EXPECT_FALSE(animator->GetBool("Attack"));  // the attack ended: standing
    group->SetFightAction(FightAction::Move);  // a plain move comes back when it arrives
    EXPECT_TRUE(animator->GetBool("Run"));
    t.advance(0.2);
    EXPECT_FALSE(group->IsMoved);
    group->SetFightAction(FightAction::BeAttack);
    EXPECT_TRUE(animator->GetBool("Attacked"));
}

TEST_F(SoliderGroupTest, ModelsBlinkAwayAsHpFalls) {
    group->soliderConfig = row({1, 2, 3, 4, 5});
    group->Information(fighter(1000));
    // The models left are hp times the number of models over the maximum, rounded up: 500 * 5 /
    // 1000 = 2.5 keeps 3 of them.
    hitFor(-500);  // x = 2.5: two blink away
    // The blink component sits on the anchor, not on the model it switches on and off, so the
    // search goes through each model's parent.
    Node* blinking = nullptr;
    for (auto& s : group->soliders)
        if (auto* b = s->node().parent()->getComponent<SoliderDeadAnimation>()) blinking = b->target.get();
    ASSERT_NE(blinking, nullptr);
    // Models that are still blinking no longer count as shown: the number is 3 before the blink
    // ends as well as after it.
    EXPECT_EQ(group->shownSoliders(), 3);
    t.advance(0.6);
    EXPECT_FALSE(blinking->activeSelf());
    EXPECT_EQ(group->shownSoliders(), 3);
    // 150 hp are left, and 150 * 5 / 1000 = 0.75 rounds up to 1, so a group with any hp keeps at
    // least one model.
    hitFor(-350);  // x = 0.75: one stays
    t.advance(0.6);
    EXPECT_EQ(group->shownSoliders(), 1);
    // The last 150 hp go, so the remaining model blinks away and the whole group node is then
    // switched off.
    hitFor(-150);  // none left: the group falls 0.6 s later
    t.advance(0.7);
    EXPECT_EQ(group->shownSoliders(), 0);
    EXPECT_FALSE(groupNode->activeSelf());
}

TEST_F(SoliderGroupTest, ABlinkTogglesEveryTickAndEndsHidden) {
    Node& parent = t.scene().createRoot("Anchor");
    Node& model = parent.createChild("Model");
    auto& blink = parent.addComponent<SoliderDeadAnimation>();
    blink.target = &model;
    blink.OnStart();
    // Looked at half-way through each tick: 0.05 s, 0.15 s, ... 0.45 s.
    std::vector<bool> seen;
    // Looking in the middle of a tick keeps small rounding errors in the summed time from moving a
    // toggle across the moment of the check.
    t.advance(0.05, 0.01);
    for (int i = 0; i < 5; ++i) {
        seen.push_back(model.activeSelf());
        t.advance(0.1, 0.01);
    }
    // The model is hidden first and toggled every 0.1 s, so the odd number of looks starts and
    // ends with it hidden.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_FALSE(model.activeSelf());
    // The component removes itself from the anchor when it is finished, leaving the anchor free
    // for another blink.
    EXPECT_EQ(parent.getComponent<SoliderDeadAnimation>(), nullptr);
}

TEST_F(SoliderGroupTest, HpZeroStartsFullAndTheSoldierUiSwitchPicksTheFlag) {
    auto& icon = groupNode->createChild("Icon");
    auto& flag = groupNode->createChild("Flag");
    group->parentIcon = &icon;
    group->parentFlag = &flag;
    group->soliderConfig = row({1});
    group->Information(fighter(0));
    // A record with 0 hp is taken as a fighter at full strength, so hp starts at the maximum of
    // 1000.
    EXPECT_EQ(group->hp(), 1000);
    EXPECT_TRUE(icon.activeSelf());
    group->hideSoliderUI(true);
    EXPECT_TRUE(flag.activeSelf());
    EXPECT_FALSE(icon.activeSelf());
    // An adviser keeps the value and changes nothing.
    group->hideSoliderUI(false);
    // The switch goes back to false first, so that a flag shown later could only come from the
    // adviser's own call.
    group->isAdviser = true;
    group->hideSoliderUI(true);
    EXPECT_TRUE(group->hideSoliderUI());
    EXPECT_FALSE(flag.activeSelf());
}

// Eight pairs run past the six categories, so pairs 7 and 8 must start again at 1001 and 1002. The
// soldier manager is empty here, so each group logs the row it could not find, and these messages
// reveal which category it was given and in what order.
TEST_F(SoliderGroupTest, TheTestBenchCyclesTheSixCategoriesOverItsPairs) {
    Node& bench = t.scene().createRoot("Bench");
    auto& view = bench.addComponent<PlayerSkillTestVierew>();
    std::vector<SoliderGroup*> players, enemies;
    for (int i = 0; i < 8; ++i) {
        for (bool enemy : {false, true}) {
            std::string name(1, enemy ? 'E' : 'P');
            name += std::to_string(i);
            Node& n = bench.createChild(name);
            // The groups start hidden so that the checks below prove the bench itself switches
            // them on.
            n.setActive(false);
            auto* g = makeGroup(n);
            (enemy ? view.enemySoliders : view.playerSoliders).emplace_back(g);
            (enemy ? enemies : players).push_back(g);
        }
    }
    // The bench does all its work in its first step.
    t.step();
    std::vector<std::string> rows;
    for (const auto& l : logs->lines())
        if (auto at = l.find("no soldier row "); at != std::string::npos) rows.push_back(l.substr(at + 15, 4));
    // Each id comes twice, once for the player's group and once for the enemy's of the same pair.
    EXPECT_EQ(rows, (std::vector<std::string>{"1001", "1001", "1002", "1002", "1003", "1003", "1004", "1004", "1005",
                                              "1005", "1006", "1006", "1001", "1001", "1002", "1002"}));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(players[i]->node().activeSelf());
        EXPECT_TRUE(enemies[i]->isEnemy());
        EXPECT_FALSE(players[i]->isEnemy());
        // The two pointers are compared, not the contents, so both groups of a pair must hold the
        // very same record.
        EXPECT_EQ(players[i]->Information(), enemies[i]->Information());  // one shared record
        EXPECT_EQ(players[i]->hp(), 100000);
    }
}

TEST_F(SoliderGroupTest, TheShippedTestBenchShowsSixPairsOfGroupsOneCategoryEach) {
    // The shipped bench is instantiated with the UI and tween classes registered on top of those
    // from SetUp.
    platform::ui::registerUIClasses(t.classes());
    platform::tween::registerTweenClasses(t.classes());
    Node* bench = t.templates().instantiate("Prefabs/battle/formation/SoliderTestBench", nullptr);
    ASSERT_NE(bench, nullptr) << t.templates().lastError();
    auto* view = bench->getComponent<PlayerSkillTestVierew>();
    ASSERT_NE(view, nullptr);
    // The six pairs are checked before the loops, which index both lists up to 5.
    ASSERT_EQ(view->playerSoliders.size(), 6u);
    ASSERT_EQ(view->enemySoliders.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_NE(view->playerSoliders[i].get(), nullptr);
        ASSERT_NE(view->enemySoliders[i].get(), nullptr);
        EXPECT_FALSE(view->playerSoliders[i]->node().activeSelf()) << "hidden until the bench starts";
        // Nine anchors cover every position a soldier row can name; a shorter list would silently
        // leave models out.
        EXPECT_EQ(view->playerSoliders[i]->gameObjectSolider.size(), 9u) << "an anchor for each soldier position";
        EXPECT_NE(view->playerSoliders[i]->gameObjectGeneral.get(), nullptr);
    }
    t.step();
    std::vector<std::string> rows;
    for (const auto& l : logs->lines())
        if (auto at = l.find("no soldier row "); at != std::string::npos) rows.push_back(l.substr(at + 15, 4));
    // With six pairs each category appears for exactly one pair, so nothing wraps around as it
    // does with eight.
    EXPECT_EQ(rows, (std::vector<std::string>{"1001", "1001", "1002", "1002", "1003", "1003", "1004", "1004", "1005",
                                              "1005", "1006", "1006"}));
    for (std::size_t i = 0; i < 6; ++i) {
        SoliderGroup* player = view->playerSoliders[i].get();
        SoliderGroup* enemy = view->enemySoliders[i].get();
        EXPECT_TRUE(player->node().activeInHierarchy());
        EXPECT_TRUE(enemy->node().activeInHierarchy());
        EXPECT_FALSE(player->isEnemy());
        EXPECT_TRUE(enemy->isEnemy());
        EXPECT_EQ(player->hp(), 100000);
        // The enemy stands right of the player.
        EXPECT_LT(player->node().localPosition().x, enemy->node().localPosition().x);
    }
}
