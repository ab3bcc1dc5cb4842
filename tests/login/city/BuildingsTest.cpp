// The home city's buildings: the button row and its opener, the building screen opened by id
// and by the row, a change of the shown building and its upgrade, the upgrade checks, the
// upgrade requests and the busy build queue, the function buttons, and a building the table
// lacks.

#include "CityFixture.h"

#include "framework/LoadingViews.h"
#include "framework/dialog/TipScript.h"
#include "login/city/BuildingViews.h"
#include "platform/tween/Tweens.h"
#include "support/ShownTips.h"

namespace tk::test {
namespace {

using com::varn::login::city::BuildInfoViewScript;
using com::varn::login::city::BuildingsViewScript;

class BuildingsTest : public CityTest {
protected:
    // The cached city: the main building at 5, the camp (7) at 3, the houses (5) at 5.
    void SetUp() override {
        CityTest::SetUp();
        receive(30, cityOf({building(1, 5, 500), building(7, 3, 200), building(5, 5, 100)}));
        setProperty(Property::money, 1000);
        CDTimeManager::instance().UpdateCDTimeResponse(cooldown(1, 5, 0, true));
    }
    BuildInfoViewScript* openCamp() {
        auto* screen = open<BuildInfoViewScript>(screens::kBuildInfo);
        if (screen) screen->setResponse(GameCache::GetConstructResponse(7));
        app->advance(0.5);
        return screen;
    }
    static std::string label(const platform::ComponentRef<platform::ui::Label>& l) { return l ? l->text : "?"; }
    static bool shown(const platform::ComponentRef<com::varn::manager::UIButtonEventScript>& b) {
        return b && b->node().activeSelf();
    }
};

TEST_F(BuildingsTest, TheHomeCitysRowShowsTheLevelsAndOpensTheBuildingItNames) {
    auto* city = open<com::varn::manager::SceneViewer>(screens::kHomeCity);
    ASSERT_NE(city, nullptr);
    auto* row = city->node().getComponentInChildren<BuildingsViewScript>(true);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->buildings.size(), 11u);
    for (auto [type, level] : {std::pair{1, "5"}, {7, "3"}, {5, "5"}}) {
        platform::Node* b = row->buildings[static_cast<std::size_t>(type - 1)].get();
        EXPECT_TRUE(b->activeInHierarchy()) << type;
        EXPECT_EQ(b->findChild("Label - Level")->getComponent<platform::ui::Label>()->text, level) << type;
        EXPECT_EQ(b->getComponent<com::varn::manager::UIButtonEventScript>()->keyEvent, type);
    }
    EXPECT_FALSE(row->buildings[1]->activeSelf()) << "a building the city lacks stays hidden";
    row->setSingleBuilding(building(7, 4));
    EXPECT_EQ(row->buildings[6]->findChild("Label - Level")->getComponent<platform::ui::Label>()->text, "4");
    EXPECT_EQ(row->buildings[6]->findChild("Name")->getComponent<platform::ui::Label>()->text, "兵营")
        << "the caption keeps its name";
    row->setSingleBuilding(building(40, 1));

    // Building 11's screen is not in this build: its button says so.
    row->setSingleBuilding(building(11, 2));
    tap("HomeCity/Buildings/Building11");
    EXPECT_EQ(sm->getSceneViewer(screens::kBuildInfo), nullptr) << "building 11 has a screen of its own";
    ASSERT_FALSE(tips->messages.empty());
    EXPECT_EQ(tips->messages.back(), text(10067));

    tap("HomeCity/Buildings/Building7");
    auto* screen = sm->getSceneViewer<BuildInfoViewScript>(screens::kBuildInfo);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Response(), nullptr);
    EXPECT_EQ(screen->Response()->ConstructType(), 7);
    row->hideNotify();
    EXPECT_FALSE(row->buildings[0]->activeSelf());
}

// The conquest map's own city opens the home city behind the loading overlay, which opens the
// home city's companion screen with it; a building's button opens that building's screen.
TEST_F(BuildingsTest, TheHomeCityOpensBehindTheOverlayWithItsCompanionScreen) {
    com::varn::manager::registerLoadingClasses(app->classes());
    auto& table = com::oru::data::ScenePrefabManager::Instance();
    auto rows = table.rows();
    rows.push_back(makeRow({screens::kHomeCityPanel, 2}));
    table.setRows(std::move(rows));
    sm->AddLockScene(screens::kHomeCity, 0);
    EXPECT_EQ(sm->getSceneViewer(screens::kHomeCity), nullptr) << "the overlay comes first";
    app->advance(1.0);
    auto* city = sm->getSceneViewer(screens::kHomeCity);
    ASSERT_NE(city, nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kHomeCityPanel), nullptr);
    for (int i = 0; i < 40 && sm->getSceneViewer(screens::kLoading); ++i) app->advance(0.5);
    ASSERT_EQ(sm->getSceneViewer(screens::kLoading), nullptr) << "the overlay ends when the city is up";
    sm->RemoveScene(screens::kHomeCityPanel);  // the fixture's stand-in lies over the city
    app->stepFrames(2);
    EXPECT_EQ(city->node().find("Buildings/Building1/Label - Level")->getComponent<platform::ui::Label>()->text, "5");

    tap("HomeCity/Buildings/Building1");
    auto* screen = sm->getSceneViewer<BuildInfoViewScript>(screens::kBuildInfo);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Response(), nullptr);
    EXPECT_EQ(screen->Response()->ConstructType(), 1);
}

TEST_F(BuildingsTest, TheScreenShowsABuildingAndMarksOnlyItsUpgrade) {
    auto* s = open<BuildInfoViewScript>(screens::kBuildInfo);
    ASSERT_NE(s, nullptr);
    // Opened without a building, the first tab (the main building) is chosen.
    app->advance(0.5);
    ASSERT_NE(s->Response(), nullptr);
    EXPECT_EQ(s->Response()->ConstructType(), 1);
    EXPECT_EQ(label(s->labelUpgradeName), "主城升级");

    receive(29, building(7, 3, 200, 3725));
    EXPECT_EQ(s->lastBuildingType(), 7);
    EXPECT_FALSE(s->functions[0]->node().parent()->activeSelf()) << "the panels hide while the picture slides";
    // A second answer while sliding lays out at once and does not restart the slide.
    receive(29, building(7, 3, 200, 3725));
    EXPECT_TRUE(s->functions[0]->node().parent()->activeSelf());
    app->advance(0.5);
    EXPECT_EQ(s->texture->localPosition().x, s->points[1].x) << "the camp stands at its own place";
    EXPECT_EQ(label(s->labelUpgradeName), "兵营升级");
    EXPECT_EQ(label(s->labels[1]), "建筑7的说明");
    EXPECT_EQ(label(s->labels[2]), "升级花费:200铜钱");
    EXPECT_EQ(label(s->labels[3]), "01:02:05");
    EXPECT_FALSE(s->isUpgrade());
    EXPECT_EQ(s->ltuLevel->target ? s->ltuLevel->target->text : s->ltuLevel->node().getComponent<platform::ui::Label>()->text, "3");
    // The camp's two functions, in their slots, with their captions and events.
    EXPECT_TRUE(shown(s->functions[0]));
    EXPECT_TRUE(shown(s->functions[1]));
    EXPECT_FALSE(shown(s->functions[2]));
    EXPECT_EQ(label(s->functionsName[0]), "征兵");
    EXPECT_EQ(s->functions[1]->keyEvent, 4002);
    EXPECT_EQ(s->functions[1]->functionName, "OnFunction");

    receive(29, building(7, 4, 300));
    EXPECT_TRUE(s->isUpgrade()) << "the same building one level up";
    EXPECT_EQ(GameCache::GetBuildingLevel(7), 4) << "the cache holds the new level";
    receive(29, building(5, 5, 100));
    EXPECT_FALSE(s->isUpgrade()) << "another building";

    // A building that the city has not cached refreshes the screen but is not added.
    receive(29, building(9, 2, 100));
    EXPECT_EQ(GameCache::GetConstructResponse(9), nullptr);
    app->advance(0.5);
    EXPECT_EQ(label(s->labelUpgradeName), "书院升级");
}

TEST_F(BuildingsTest, TheUpgradeIsCappedByTheMainBuildingAndTheMoney) {
    auto* s = openCamp();
    ASSERT_NE(s, nullptr);
    struct Case {
        int type, level, needMoney;
        std::int64_t money;
        std::string limit;  // empty: allowed
    };
    for (const Case& c : {Case{7, 5, 200, 1000, text(50006)}, Case{7, 4, 1001, 1000, text(50004)},
                          Case{7, 4, 1000, 1000, ""}, Case{1, 5, 500, 1000, ""}}) {
        setProperty(Property::money, c.money);
        s->setResponse(building(c.type, c.level, c.needMoney));
        app->advance(0.5);
        const bool allowed = c.limit.empty();
        EXPECT_EQ(s->labelLimit->node().activeSelf(), !allowed) << c.type << " " << c.level;
        EXPECT_EQ(label(s->labelLimit), c.limit);
        EXPECT_EQ(s->btnUpgrade->enabled(), allowed);
        EXPECT_EQ(s->btnUpgradeOneKey->node().activeSelf(), allowed);
    }
    // Without the main building in the cache its level reads 9999.
    receive(30, cityOf({building(7, 12, 100)}));
    s->setResponse(building(7, 12, 100));
    app->advance(0.5);
    EXPECT_FALSE(s->labelLimit->node().activeSelf());
}

TEST_F(BuildingsTest, UpgradesGoOutWhileTheQueueIsFreeAndTheBusyQueueIsPointedAt) {
    auto* s = openCamp();
    ASSERT_NE(s, nullptr);
    sent();
    s->OnUpgrade(1);
    s->OnUpgrade(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{24, {{"type", 1}, {"constructType", 7}}},
                                                {24, {{"type", 4}, {"constructType", 7}}}}));
    setProperty(Property::money, 10);
    s->OnUpgrade(1);
    EXPECT_TRUE(sent().empty());
    ASSERT_FALSE(tips->messages.empty());
    EXPECT_EQ(tips->messages.back(), text(50004));

    // The queue busy: the extra queue's row flashes and the bubble names it for 3 s.
    setProperty(Property::money, 1000);
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(1, 5, 600, false));
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(2, 6, 300, false));
    app->stepFrames(2);
    ASSERT_TRUE(s->cdList->CDList());
    s->OnUpgrade(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(s->guideView->activeSelf());
    EXPECT_EQ(s->guideView->findChild("Text")->getComponent<platform::ui::Label>()->text, text(10064));
    EXPECT_EQ(s->guideView->localPosition().x, -252.0f);
    EXPECT_EQ(shownTipTexts(*s), std::vector<std::string>{text(10066)}) << "in the screen's tip slot";
    app->advance(3.1);
    EXPECT_FALSE(s->guideView->activeSelf()) << "the bubble goes after 3 s";

    // No extra queue: the bubble says so.
    CDTimeManager::instance().RemoveCDTimeById(2);
    app->stepFrames(2);
    s->OnUpgrade(1);
    EXPECT_EQ(s->guideView->findChild("Text")->getComponent<platform::ui::Label>()->text, text(10065));
}

TEST_F(BuildingsTest, TheBusyQueueTipRisesInTheSlotLeavesAndTheNextFollows) {
    auto* s = openCamp();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(tipSlots(*s, 0), 1) << "the template's slot for the queue's tip";
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(1, 5, 600, false));
    app->stepFrames(2);
    s->OnUpgrade(1);
    s->OnUpgrade(1);
    s->OnUpgrade(1);  // equal to the one that waits: queued once
    auto tips = shownTips(*s);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, text(10066));
    EXPECT_TRUE(tips[0].tip->activeInHierarchy());
    auto* tip = tips[0].tip->getComponent<com::varn::manager::dialog::TipScript>();
    EXPECT_NEAR(tip->background->size().x, tip->label->printedSizeUnits().x + 16, 0.5f) << "the back fits the text";
    EXPECT_EQ(com::varn::manager::dialog::TipQueue::of(*s).tipMessages.size(), 1u) << "the second waits";

    app->advance(0.6);
    const float risen = tips[0].tip->localPosition().y;
    EXPECT_GT(risen, 10.0f);
    EXPECT_LT(risen, 65.0f);
    app->advance(0.7);  // past the 1.2 s rise, not yet past the slot's 0.1 s rest
    EXPECT_TRUE(shownTips(*s).empty()) << "the tip has gone";
    app->advance(0.2);
    tips = shownTips(*s);
    ASSERT_EQ(tips.size(), 1u) << "the next follows in the freed slot";
    EXPECT_LT(tips[0].tip->localPosition().y, 10.0f) << "and rises from the start";
    app->advance(1.5);
    EXPECT_TRUE(shownTips(*s).empty());
    EXPECT_TRUE(com::varn::manager::dialog::TipQueue::of(*s).tipMessages.empty());
}

TEST_F(BuildingsTest, FunctionsOpenTheirScreensOrAskTheServer) {
    auto* s = openCamp();
    ASSERT_NE(s, nullptr);
    sent();
    s->OnFunction(4002);
    s->OnFunction(12345);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{36, {{"type", 1}}}}));
    s->OnFunction(60067);
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kCollectSolider), nullptr);
    EXPECT_EQ(sm->getSceneViewer(screens::kBuildInfo), nullptr) << "the building screen goes back";

    // A function without a screen of its own that the screen does not answer is not open.
    s = openCamp();
    ASSERT_NE(s, nullptr);
    s->setResponse(building(6, 2));
    app->advance(0.5);
    tips->messages.clear();
    s->OnFunction(6001);
    ASSERT_FALSE(tips->messages.empty());
    EXPECT_EQ(tips->messages.back(), "功能未开放");
}

TEST_F(BuildingsTest, ABuildingTheTableLacksLeavesTheShownBuilding) {
    auto* s = openCamp();
    ASSERT_NE(s, nullptr);
    sent();
    s->setResponse(building(3, 8, 5));
    app->advance(0.5);
    ASSERT_NE(s->Response(), nullptr);
    EXPECT_EQ(s->Response()->ConstructType(), 7) << "the screen and its buttons stay with the camp";
    EXPECT_EQ(label(s->labelUpgradeName), "兵营升级");
    s->OnUpgrade(1);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{24, {{"type", 1}, {"constructType", 7}}}}));
}

}  // namespace
}  // namespace tk::test
