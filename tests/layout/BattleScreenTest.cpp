// The battle screen in the real client, drawn mid-fight: its names and controls on the screen,
// the field free of anything but the fighters, and a fighter whose role the client has no
// template for standing in its place as a figure of its side; after a won plunder fight, the
// garrison offer over the result it replaces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/screen/FightView.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ResMgr.h"
#include "support/Golden.h"
#include "support/ResRows.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/view/core/FightDataLoader.h"
#include "data/cache/PlayerManager.h"
#include "platform/core/Log.h"
#include "platform/world/Renderer3D.h"

namespace tk::test::layout {
namespace {

using com::varn::messages::FightActionResponse;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::HarmTargetResponse;
using com::varn::messages::PlayerFightResponse;

// The built-in battle roles 10001, 10002 and 20001 and their models.
std::optional<com::oru::manager::ResItem> builtInBattleRow(std::int64_t id) {
    using com::oru::manager::ResItem;
    const auto place = com::oru::manager::ResourcePositionType::Resources;
    for (int role : {10001, 10002, 20001})
        if (id == 1100000000000000000LL + role) return ResItem{id, place, "Configure/thrift/Role/" + std::to_string(role)};
    for (int model : {1201, 1202, 1301})
        if (id == com::oru::manager::ModelManager::modelResId(model))
            return ResItem{id, place, "Role/Models/" + std::to_string(model)};
    return std::nullopt;
}

std::shared_ptr<FightFriendDataResponse> unit(int id, int image) {
    auto u = std::make_shared<FightFriendDataResponse>();
    u->setRole_instance_id(id);
    u->setImage(image);
    u->setMaxHp(100);
    u->setHp(100);
    return u;
}

// Two spearmen and a general of role 99999, which no template describes, against two.
std::shared_ptr<PlayerFightResponse> fight() {
    auto f = std::make_shared<PlayerFightResponse>();
    f->setId(8101);
    f->setAttackerName(std::string("林云飞"));
    f->setTargetName(std::string("黄巾军"));
    f->setAttacker_fighting_capacity(12800);
    f->setTarget_fighting_capacity(9400);
    f->setIsSucc(true);
    f->setFight_time(30);
    auto side = [](std::vector<std::pair<int, int>> units) {
        auto map = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
        for (auto [id, image] : units) map->insert_or_assign(static_cast<uint8_t>(id % 10), unit(id, image));
        return map;
    };
    f->setAttackerFriend(side({{1, 20001}, {2, 99999}, {3, 20001}}));
    f->setTargetFriend(side({{14, 20001}, {15, 20001}}));
    auto actions = std::make_shared<std::vector<std::shared_ptr<FightActionResponse>>>();
    auto a = std::make_shared<FightActionResponse>();
    a->setOpType(1);
    a->setAttackerObjectID(2);
    a->setTargetObjectID(14);
    auto hit = std::make_shared<HarmTargetResponse>();
    hit->setTargetObjectID(14);
    hit->setDamageHp(-30);
    hit->setDamageType(1);
    a->setHarmTargetList(std::make_shared<std::vector<std::shared_ptr<HarmTargetResponse>>>(1, hit));
    actions->push_back(a);
    f->setFightActionList(actions);
    return f;
}

class BattleScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(client.start(), ""); }
    void TearDown() override {
        client.stop();
        com::oru::manager::ResMgr::reset();
        com::oru::manager::TempleteManager::Instance().reset();
    }
    // The record arrives as the server sends it; the battle screen comes up behind its overlay.
    com::oru::ai::FightView* arrive(std::shared_ptr<PlayerFightResponse> record) {
        client.dispatch(26, std::move(record));
        com::oru::ai::FightView* view = nullptr;
        for (int i = 0; i < 100 && !view; ++i) {
            client.app->advance(0.1);
            view = client.manager->getSceneViewer<com::oru::ai::FightView>(screens::kBattle);
        }
        return view;
    }
    bool shown(int id) { return client.manager->getSceneViewer(id) != nullptr; }

    DemoClient client;
    ResRows roles{&builtInBattleRow};
    platform::LogCapture log;
};

TEST_F(BattleScreen, TheControlsAndNamesAreOnTheScreenAndTheFieldShowsOnlyTheFighters) {
    com::oru::ai::FightView* view = arrive(fight());
    ASSERT_NE(view, nullptr);
    client.app->advance(1);
    const auto& frame = client.recorder.last();
    for (const char* shown : {"林云飞", "黄巾军", "12800", "9400", "显示技能", "加速1", "隐藏"})
        EXPECT_NE(frame.find(shown), nullptr) << shown;
    const std::vector<std::string> faults = layoutFaults(frame, view->node().path());
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
    // The fighters and their shadows, and no backdrop drawn as a figure over the field.
    for (const auto& f : frame.figures)
        if (f.alpha > 0) {
            EXPECT_LT(f.bounds.w, 200) << f.node;
        }
    EXPECT_EQ(compareWithGolden(client.app->app(), std::filesystem::path(TK_LAYOUT_GOLDEN_DIR) / "battle.png"), "");
}

// A fight with both sides' strategies: each side's strategy card, drawn without art, names its
// strategy, and each strategy panel's picture says what it is.
TEST_F(BattleScreen, EachSidesStrategyCardNamesItsStrategy) {
    auto record = fight();
    record->setAttacker_strategy(31);
    record->setAttacker_strategy_name(std::string("鹤翼"));
    record->setAttacker_strategy_icon(131);
    record->setTarget_strategy(32);
    record->setTarget_strategy_name(std::string("锥形"));
    record->setTarget_strategy_icon(132);
    using Attributes = protocol::OrderedMap<uint8_t, int32_t>;
    auto mine = std::make_shared<Attributes>(), theirs = std::make_shared<Attributes>();
    mine->insert_or_assign(1, 30);
    theirs->insert_or_assign(7, 20);
    record->setAttackerStrategyAttributeMap(mine);
    record->setTargetStrategyAttributeMap(theirs);
    com::oru::ai::FightView* view = arrive(record);
    ASSERT_NE(view, nullptr);
    view->OnBeginFight();
    const std::string root = view->node().path();
    // The strategy panels come in after the fight opens.
    for (int i = 0; i < 10 && !client.recorder.last().findByNode(root + "/Cards/Defender"); ++i) client.app->advance(0.5);
    const auto& frame = client.recorder.last();
    for (auto [side, name] : {std::pair{"Attacker", "鹤翼"}, std::pair{"Defender", "锥形"}}) {
        const DrawCommand* card = frame.findByNode(root + "/Cards/" + side);
        ASSERT_NE(card, nullptr) << side;
        EXPECT_EQ(card->caption, name) << describe(*card);
        bool drawn = false;
        for (const DrawCommand& c : frame.commands)
            if (under(c, root + "/Strategy/" + side) && c.node.ends_with("/Body/Icon") && visible(c)) {
                drawn = true;
                EXPECT_FALSE(c.caption.empty()) << describe(c) << " says nothing";
            }
        EXPECT_TRUE(drawn) << side << "'s strategy panel shows its picture";
    }
}

// A record that carries no capacity for a side shows "战力 0" for it, beside the other side's
// carried capacity.
TEST_F(BattleScreen, ACapacityTheRecordDoesNotCarryShowsAsNought) {
    auto record = fight();
    auto bare = std::make_shared<PlayerFightResponse>();
    bare->setId(record->Id());
    bare->setAttackerName(std::string("林云飞"));
    bare->setTargetName(std::string("黄巾军"));
    bare->setAttacker_fighting_capacity(15800);
    bare->setIsSucc(true);
    bare->setFight_time(30);
    bare->setAttackerFriend(record->AttackerFriend());
    bare->setTargetFriend(record->TargetFriend());
    bare->setFightActionList(record->FightActionList());
    ASSERT_NE(arrive(bare), nullptr);
    client.app->advance(1);
    const auto& frame = client.recorder.last();
    EXPECT_NE(frame.find("15800"), nullptr);
    int captions = 0;
    for (const auto& c : frame.commands) captions += c.kind == platform::render::DrawKind::Text && c.name == "战力";
    EXPECT_EQ(captions, 2) << "both rows";
    EXPECT_NE(frame.find("0"), nullptr) << "the target's strength reads 0";
}

// The demo's king war lets the player watch the final between two other lords: its result names
// the winner and each side's losses, not the player's, and awards the watcher nothing.
TEST_F(BattleScreen, AWatchedReplayOfOtherLordsFightAwardsTheWatcherNothing) {
    client.answer(23, {{"id", 7101}, {"rerun_type", 0}});
    com::oru::ai::FightView* view = nullptr;
    for (int i = 0; i < 100 && !view; ++i) {
        client.app->advance(0.1);
        view = client.manager->getSceneViewer<com::oru::ai::FightView>(screens::kBattle);
    }
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 600 && !shown(screens::kFightResult); ++i) client.app->advance(0.1);
    ASSERT_TRUE(shown(screens::kFightResult));
    client.app->advance(3);
    const auto& frame = client.recorder.last();
    for (const char* side : {"关羽 胜", "关羽损失", "吕布损失"}) EXPECT_NE(frame.find(side), nullptr) << side;
    for (const char* own : {"战斗胜利", "我方损失", "歼敌", "铜钱", "经验"}) EXPECT_EQ(frame.find(own), nullptr) << own;
}

// The player's own fight, won or lost, reads from his side.
TEST_F(BattleScreen, ThePlayersOwnFightReadsFromHisSide) {
    const std::string me = com::varn::data::cache::PropertyAsText(
        com::varn::data::cache::PlayerManager::instance().GetProperty(com::varn::data::cache::Property::userName));
    ASSERT_FALSE(me.empty());
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        auto record = fight();
        record->setAttackerName(me);
        record->setIsSucc(won);
        ASSERT_NE(arrive(record), nullptr);
        for (int i = 0; i < 600 && !shown(screens::kFightResult); ++i) client.app->advance(0.1);
        ASSERT_TRUE(shown(screens::kFightResult));
        client.app->advance(3);
        const auto& frame = client.recorder.last();
        for (const char* own : {won ? "战斗胜利" : "战斗失败", "我方损失", "歼敌"})
            EXPECT_NE(frame.find(own), nullptr) << own;
        EXPECT_EQ(frame.find("黄巾军损失"), nullptr);
        client.manager->RemoveScene(screens::kFightResult);
        client.manager->RemoveScene(screens::kBattle);
        client.app->advance(1);
    }
}

TEST_F(BattleScreen, ARoleWithoutATemplateFightsAsAStandInFigureOfItsSide) {
    ASSERT_NE(arrive(fight()), nullptr);
    auto& loader = com::oru::fight::FightDataLoader::Instance();
    com::oru::ai::AIOrder* standIn = loader.GetRole(2);
    ASSERT_NE(standIn, nullptr) << "the role without a template is on the field";
    EXPECT_EQ(standIn->_Host()->_Team()->teamId, 1);
    auto colourOf = [](com::oru::ai::AIOrder* role) {
        for (auto* r : role->node().getComponentsInChildren<platform::world::Renderer3D>(true))
            if (r->node().name() == "Model" && !r->materials.empty()) return r->materials.front()->color();
        return platform::Color{};
    };
    const platform::Color own = colourOf(standIn), spearman = colourOf(loader.GetRole(1));
    EXPECT_TRUE(own.r != spearman.r || own.g != spearman.g || own.b != spearman.b) << "drawn in its side's colour";
    EXPECT_GT(own.b, own.r) << "the player's side";
    client.app->advance(0.5);
    bool drawn = false;
    for (const auto& f : client.recorder.last().figures)
        drawn = drawn || f.node.rfind(standIn->node().path() + "/", 0) == 0;
    EXPECT_TRUE(drawn) << "its figure stands on the field";
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find("no role template for image 99999") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Its strike lands on the enemy it aims at, and the fight goes on to its end.
    com::oru::ai::AIOrder* target = loader.GetRole(14);
    ASSERT_NE(target, nullptr);
    for (int i = 0; i < 600 && !shown(screens::kFightResult); ++i) client.app->advance(0.1);
    ASSERT_TRUE(shown(screens::kFightResult));
    EXPECT_EQ(target->_Host()->_Data()->CurrentHp, 70);
}

// The battle screen lies in the scene range: the back key asks whether to leave the game over the
// fight, which plays on under the question.
TEST_F(BattleScreen, TheBackKeyAsksToLeaveTheGameOverTheFight) {
    auto record = fight();
    record->setFight_time(3);
    com::oru::ai::FightView* view = arrive(record);
    ASSERT_NE(view, nullptr);
    view->OnBeginFight();
    client.app->advance(0.5);
    ASSERT_EQ(client.app->back(), "");
    client.app->advance(1);
    EXPECT_TRUE(shown(screens::kExit));
    EXPECT_TRUE(shown(screens::kBattle));
    EXPECT_FALSE(shown(screens::kFightResult));
}

// Leaving the result of a won plunder fight offers to garrison the point: the offer takes the
// victory's place, and nothing of the victory reads through it or is drawn over it.
TEST_F(BattleScreen, TheGarrisonOfferOfAWonPlunderHidesTheVictoryItReplaces) {
    auto record = fight();
    auto offer = std::make_shared<com::varn::messages::PlunderGarrisonResponse>();
    offer->setMapId(1);
    offer->setGeneral_soul(30);
    offer->setCoerce_general_soul(60);
    offer->setConsume_gold(50);
    record->setPlunderGarrison(offer);
    ASSERT_NE(arrive(record), nullptr);
    auto active = [&](const std::string& path) {
        const platform::Node* node = client.app->node("Manager/" + path);
        return node && node->activeInHierarchy();
    };
    const std::string back = "UI Root/FightResultView/Victory/BtnBack";
    for (int i = 0; i < 900 && !active(back); ++i) client.app->advance(0.1);
    client.app->advance(3);
    ASSERT_EQ(client.app->tap(back), "");
    client.app->advance(1);
    ASSERT_TRUE(active("UI Root/FightResultView/FightPlunder/First/Button"));
    const auto& list = client.recorder.last();
    std::string all;
    for (const std::string& f : groundFaults(list, "Manager/UI Root/FightResultView/FightPlunder", kOpaque)) all += "\n  " + f;
    for (const std::string& f : layoutFaults(list, "Manager/UI Root/FightResultView")) all += "\n  " + f;
    // The prices of the two garrisons stand clear of the generals' cards.
    const std::string garrison = "Manager/UI Root/FightResultView/FightPlunder";
    int prices = 0;
    for (const DrawCommand& price : list.commands) {
        if (price.kind != DrawKind::Text || !visible(price) || !under(price, garrison) ||
            (price.name.find("将魂") == std::string::npos && price.name.find("元宝") == std::string::npos))
            continue;
        ++prices;
        for (const DrawCommand& card : list.commands) {
            if (card.kind == DrawKind::Text || !visible(card) || card.node.find("/Slots/") == std::string::npos ||
                !under(card, garrison))
                continue;
            const Rect both = seenRect(price).intersect(seenRect(card));
            if (both.w > kTolerance && both.h > kTolerance) all += "\n  a price over a card: " + describe(price) + " over " + describe(card);
        }
    }
    EXPECT_EQ(prices, 3) << "both souls' prices and the gold";
    EXPECT_TRUE(all.empty()) << all;
}

}  // namespace
}  // namespace tk::test::layout
