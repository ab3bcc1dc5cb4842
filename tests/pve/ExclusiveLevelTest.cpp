// The exclusive levels, opened by the function table's event and the server's answers through
// the dispatcher's rows: the route's points for a level counter, the level gate, the doors and
// their fight, a sweep on the virtual clock, the reward items and the close event.

#include <map>

#include "PveFixture.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/EventHander.h"
#include "framework/dialog/DialogManager.h"
#include "game/FunctionManager.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/Doors.h"
#include "pve/ExclusiveLevel.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::data::function::FunctionManager;
using com::varn::manager::dialog::DialogManager;
using com::varn::pve::ExclusiveLevel;
using com::varn::pve::ExclusiveLevelRewardItem;
using com::varn::pve::ExclusiveLevelRouteItem;
using com::varn::pve::ExclusiveLevelSelect;
using nlohmann::json;

std::shared_ptr<msg::DoorsMapResponse> doorsMap(int nextLevel, int route = 1, bool finished = false, int need = 1) {
    auto m = std::make_shared<msg::DoorsMapResponse>();
    m->setIsFinish(finished);
    m->setDoorsCurrentLevel(nextLevel == 0 ? 30 : nextLevel - 1);
    m->setRoute(route);
    m->setNextLevel(nextLevel);
    m->setChapter(nextLevel == 0 ? 3 : (nextLevel - 1) / 10 + 1);
    m->setNeed_level(need);
    return m;
}

std::shared_ptr<msg::ResourceResponse> reward(int type, int num, int icon = 0, const std::string& name = "") {
    auto r = std::make_shared<msg::ResourceResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setNum(num);
    r->setIcon(icon);
    r->setResource(name);
    return r;
}

class ExclusiveLevelTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        auto& root = app->app().scene().createRoot("Parser");
        parser = &root.addComponent<com::varn::io::ResponseParser>();
        DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);  // dialogs stay in the queue, where the tests read them
        DialogManager::instance().setEnvironment(dialogs);
        PlayerManager::instance().SetProperty(Property::token, std::int32_t{7});
        PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{30});
    }
    void TearDown() override {
        DialogManager::reset();
        com::oru::core::EventHander::reset();
        PveTest::TearDown();
    }
    void push(int id, std::shared_ptr<::protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(3);
    }
    ExclusiveLevel* map() { return dynamic_cast<ExclusiveLevel*>(sm->getSceneViewer(screens::kExclusiveLevel)); }
    ExclusiveLevelSelect* doors() {
        return dynamic_cast<ExclusiveLevelSelect*>(sm->getSceneViewer(screens::kExclusiveLevelSelect));
    }
    ExclusiveLevelRouteItem* route() { return map() ? map()->currentRoute() : nullptr; }
    platform::Node* point(int i) { return route()->mPoints.at(static_cast<std::size_t>(i)).get(); }
    bool clickable(platform::Node* n) {
        auto* area = n->getComponent<platform::ui::BoxCollider>();
        return area && area->enabled();
    }
    static std::size_t stamps(platform::Node* n) { return n->findChildren(ExclusiveLevelRouteItem::kStampName).size(); }
    // The path of a node below the UI root, for a tap.
    static std::string pathOf(platform::Node* n) {
        std::string path;
        for (; n && n->name() != "UI Root"; n = n->parent()) path = n->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    std::vector<int> doorsTypes() {
        std::vector<int> out;
        for (auto& r : sent())
            if (r.id == 100) out.push_back(r.fields.at("type").get<int>());
        return out;
    }
    static std::vector<std::string> dialogs() {
        std::vector<std::string> out;
        for (const auto& item : DialogManager::instance().items()) out.push_back(item->content);
        return out;
    }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(ExclusiveLevelTest, TheFeatureEventAsksForTheMapWhoseAnswerOpensTheScreen) {
    FunctionManager::instance().OnFunction(60620);
    EXPECT_EQ(doorsTypes(), std::vector<int>{0});
    EXPECT_EQ(map(), nullptr);

    push(237, doorsMap(13));
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(label("ExclusiveLevel/Chapter/Value")->text, "2");
    EXPECT_EQ(label("ExclusiveLevel/Token/Value")->text, "7");
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{6});
    EXPECT_EQ(label("ExclusiveLevel/Token/Value")->text, "6");

    // A new map replaces the route at once; the reset and sweep buttons send their numbers.
    push(237, doorsMap(21, 2));
    platform::Node* anchor = app->node("Manager/UI Root/ExclusiveLevel/Anchor");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->children().size(), 1u);
    EXPECT_EQ(anchor->children()[0], &route()->node());
    EXPECT_EQ(label("ExclusiveLevel/Chapter/Value")->text, "3");
    tap("ExclusiveLevel/BtnReset");
    tap("ExclusiveLevel/BtnSweep");
    EXPECT_EQ(doorsTypes(), (std::vector<int>{3, 4}));

    // A route number without a template leaves the map without a route.
    push(237, doorsMap(5, 9));
    EXPECT_EQ(route(), nullptr);
    EXPECT_TRUE(anchor->children().empty());
}

TEST_F(ExclusiveLevelTest, TheNextLevelOpensItsPointAndStampsTheEarlierOnes) {
    struct Case {
        int nextLevel;
        int current;
    };
    // A negative level from the server still lands on a point of the route.
    for (const Case c : {Case{11, 0}, Case{10, 9}, Case{1, 0}, Case{14, 3}, Case{-5, 4}}) {
        SCOPED_TRACE(c.nextLevel);
        push(237, doorsMap(c.nextLevel));
        ASSERT_NE(route(), nullptr);
        EXPECT_EQ(route()->currentPoint(), c.current);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(clickable(point(i)), i == c.current) << i;
            EXPECT_EQ(stamps(point(i)), i < c.current ? 1u : 0u) << i;
        }
        for (std::size_t j = 0; j < route()->mRouteLines.size(); ++j)
            EXPECT_EQ(route()->mRouteLines[j]->activeSelf(), static_cast<int>(j) >= c.current) << j;
        EXPECT_EQ(route()->mObjXX->parent(), point(c.current));
        EXPECT_TRUE(route()->mObjXX->activeInHierarchy());
    }
}

TEST_F(ExclusiveLevelTest, AFinishedChainAndAClosedOneLetNoDoorOpen) {
    // Every level done: every point stamped and clickable, each only telling so.
    push(237, doorsMap(0));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(clickable(point(i))) << i;
        EXPECT_EQ(stamps(point(i)), 1u) << i;
    }
    EXPECT_FALSE(route()->mObjXX->activeSelf());
    tap(pathOf(point(4)));
    EXPECT_EQ(dialogs(), std::vector<std::string>{"关卡挑战完毕，重置可重新挑战"});
    EXPECT_EQ(doors(), nullptr);

    // Closed with levels left: nothing reacts and nothing is stamped.
    push(237, doorsMap(15, 1, true));
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(clickable(point(i))) << i;
        EXPECT_EQ(stamps(point(i)), 0u) << i;
    }
    EXPECT_FALSE(route()->mObjXX->activeSelf());
}

TEST_F(ExclusiveLevelTest, TheLevelGateOpensTheDoorsOnlyForThePlayersLevel) {
    PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{39});
    push(237, doorsMap(13, 1, false, 40));
    tap(pathOf(point(2)));
    EXPECT_EQ(dialogs(), std::vector<std::string>{"等级达到40，可继续挑战。"});
    EXPECT_EQ(doors(), nullptr);

    DialogManager::reset();
    PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{40});
    tap(pathOf(point(2)));
    ASSERT_NE(doors(), nullptr);
    EXPECT_EQ(label("ExclusiveLevelSelect/Root/Level/Value")->text, "13");
    app->advance(1.0);
    // The panel flew in from the point to the screen's centre.
    EXPECT_EQ(app->node("Manager/UI Root/ExclusiveLevelSelect/Root")->localPosition(), (platform::Vec3{0, 0, 0}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ExclusiveLevelTest, AChosenDoorIsRevealedFoughtAndTheResultsBackRedrawsTheMap) {
    push(237, doorsMap(13));
    tap(pathOf(point(2)));
    ASSERT_NE(doors(), nullptr);
    sent();
    auto door = [&](int k) { return app->node("Manager/UI Root/ExclusiveLevelSelect/Root/Doors/Door" + std::to_string(k)); };
    tap("ExclusiveLevelSelect/Root/Doors/Door2");
    EXPECT_EQ(doorsTypes(), std::vector<int>{1});
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(clickable(door(k))) << k;

    auto monster = std::make_shared<msg::DoorsMonsterResponse>();
    monster->setImage_type(1);
    push(238, monster);
    auto* result = door(2)->findChild("Result");
    EXPECT_TRUE(result->activeSelf());
    EXPECT_EQ(result->getComponent<platform::ui::Sprite>()->spriteName, "21065");
    EXPECT_FALSE(door(1)->findChild("Result")->activeSelf());
    EXPECT_TRUE(com::oru::ai::FightResultOperationScript2::HasBackToDo());
    app->advance(0.3);
    EXPECT_TRUE(doorsTypes().empty());
    app->advance(0.3);
    EXPECT_EQ(doorsTypes(), std::vector<int>{2});

    // Ten seconds after the choice only the chosen door takes taps again.
    app->advance(10.0);
    EXPECT_FALSE(clickable(door(1)));
    EXPECT_TRUE(clickable(door(2)));
    EXPECT_FALSE(clickable(door(3)));
}

TEST_F(ExclusiveLevelTest, ASweepShowsItsLevelsInOrderWithTheirRewardsThenAsksForTheMap) {
    push(237, doorsMap(4));
    sent();
    auto sweep = std::make_shared<msg::DoorsSweepResponse>();
    auto awards = std::make_shared<::protocol::OrderedMap<std::int32_t,
                                                          std::shared_ptr<std::vector<std::shared_ptr<msg::ResourceResponse>>>>>();
    using List = std::vector<std::shared_ptr<msg::ResourceResponse>>;
    awards->insert_or_assign(3, std::make_shared<List>(List{reward(2, 50), reward(1, 900), reward(5, 2)}));
    awards->insert_or_assign(1, std::make_shared<List>(List{reward(1, 100)}));
    awards->insert_or_assign(2, std::make_shared<List>());
    sweep->setSweepAwardList(awards);
    push(239, sweep);

    auto run = [&](double seconds) { app->advance(seconds, 0.01); };
    EXPECT_TRUE(route()->isMopup());
    EXPECT_FALSE(shown("ExclusiveLevel/BtnReset"));
    EXPECT_FALSE(shown("ExclusiveLevel/BtnSweep"));
    EXPECT_EQ(route()->currentPoint(), 0);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(clickable(point(i))) << i;
    run(0.55);  // level 1's reward floats over its point
    ASSERT_NE(point(0)->findChild("RewardItem"), nullptr);
    EXPECT_EQ(point(0)->findChild("RewardItem")->findChild("Label")->getComponent<platform::ui::Label>()->text,
              "铜钱  +100");
    run(1.0);  // 1.55: level 2, which has no rewards
    EXPECT_EQ(route()->currentPoint(), 1);
    EXPECT_EQ(point(0)->findChild("RewardItem"), nullptr);
    run(1.0);  // 2.55: level 3
    EXPECT_EQ(route()->currentPoint(), 2);
    run(1.5);  // its three rewards, half a second apart
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(route()->isMopup());
    run(0.5);  // 4.55, the last reward's pause ends at 5.0
    EXPECT_TRUE(sent().empty());
    run(0.5);
    EXPECT_EQ(doorsTypes(), std::vector<int>{0});
    EXPECT_FALSE(route()->isMopup());
    EXPECT_TRUE(shown("ExclusiveLevel/BtnReset"));
    EXPECT_TRUE(shown("ExclusiveLevel/BtnSweep"));
    // The map's set-up stamped the three points before level 4; every swept level set the route
    // up again and stamped the points before it once more.
    EXPECT_EQ(stamps(point(0)), 3u);
    EXPECT_EQ(stamps(point(1)), 2u);
    EXPECT_EQ(stamps(point(2)), 1u);
    EXPECT_EQ(stamps(point(3)), 0u);
}

TEST_F(ExclusiveLevelTest, ARewardShowsItsIconAndNameOrTheTypesDefaults) {
    push(237, doorsMap(1));
    auto tmpl = com::varn::manager::Utils::LoadResource(route()->mRewardItemPre);
    struct Case {
        std::shared_ptr<msg::ResourceResponse> reward;
        std::string sprite;
        std::string label;
    };
    const Case cases[] = {
        {reward(2, 50), "10083", "金币  +50"},
        {reward(5, 2, 123, "体力丹"), "123", "体力丹  +2"},
        {reward(9, 1), "", "丹方  +1"},
        {reward(11, 30), "10116", "将魂  +30"},  // the icon that is a check mark elsewhere
        {reward(25, 4), "", "  +4"},  // outside the table
    };
    for (const auto& c : cases) {
        auto* item = com::varn::manager::Utils::getInst<ExclusiveLevelRewardItem>(tmpl, &map()->node());
        ASSERT_NE(item, nullptr);
        item->setResponse(c.reward);
        EXPECT_EQ(item->sprIcon->spriteName, c.sprite) << c.label;
        EXPECT_EQ(item->lblreward->text, c.label);
        // Without its picture the icon names the reward, not what its sprite means elsewhere.
        EXPECT_EQ(item->sprIcon->caption, c.label.substr(0, c.label.find("  +"))) << c.label;
        EXPECT_FALSE(item->TexIcon->node().parent()->activeSelf()) << c.label;
        item->node().destroyNow();
    }
    // Fragments are drawn as a texture.
    auto* item = com::varn::manager::Utils::getInst<ExclusiveLevelRewardItem>(tmpl, &map()->node());
    item->setResponse(reward(18, 3, 77, "张飞碎片"));
    EXPECT_EQ(item->TexIcon->texturePath, "Ui/77");
    EXPECT_FALSE(item->sprIcon->node().activeSelf());
    EXPECT_EQ(item->lblreward->text, "张飞碎片  +3");
}

TEST_F(ExclusiveLevelTest, TheBagsCloseEventClosesTheMap) {
    push(237, doorsMap(2));
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(ExclusiveLevel::Exit());
    com::oru::core::EventHander::RunVoidFun(com::oru::core::EventFunType::PackageCloseOtherWnd);
    app->stepFrames(5);
    app->advance(1.0);
    EXPECT_EQ(map(), nullptr);
    EXPECT_FALSE(ExclusiveLevel::Exit());
    // Once closed, a sweep's answer finds no screen.
    push(239, std::make_shared<msg::DoorsSweepResponse>());
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tk::test
