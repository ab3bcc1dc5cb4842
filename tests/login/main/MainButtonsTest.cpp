// The HUD's feature rows from the function table, the reserved top slots, the
// button presses, the city and world modes and the country panel of world mode.

#include "MainFixture.h"

#include "protocol/account/CityEconomy.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/items/GuideOperation.h"
#include "protocol/account/Store.h"
#include "protocol/items/ActiveDegree.h"

namespace tk::test {
namespace {

using com::varn::data::cache::CDTimeManager;
using com::varn::messages::CDTimeResponse;
using com::varn::messages::OpenWorldMapResponse;

std::string mainButtonsTestText(const platform::ComponentRef<platform::ui::Label>& l) { return l ? l->text : "<none>"; }
std::string icon(const MainUI::Button& b) { return b && b->spriteBackground ? b->spriteBackground->spriteName : "<none>"; }
// Looks at the node's own active flag only, so a button under a hidden parent still counts as
// shown.
bool shown(const MainUI::Button& b) { return b && b->node().activeSelf(); }

// Feeds the timer in as a server response. resetState() replaces the time manager, so call this
// after it. Zero seconds is a timer that has run out, which is not the same as calling nothing.
void startCollectTimer(int seconds) {
    auto cd = std::make_shared<CDTimeResponse>();
    cd->setId(CDTimeManager::kCollectTimerId);
    cd->setType(CDTimeManager::kCollectTimerType);
    cd->setCdTime(seconds);
    CDTimeManager::instance().UpdateCDTimeResponse(cd);
}

class MainButtonsTest : public MainTest {
protected:
    // The HUD on the conquest map, with notices on its buttons and its rows rebuilt.
    MainUI* open(int conquerMap = 3) {
        // Set to a country because ShowIcon() hides the world/city button when this is 0.
        GameCache::tempCountryId = 1;
        PlayerManager::instance().SetProperty(Property::map_id, std::int32_t{conquerMap});
        MainUI* hud = openMain();
        if (!hud) return nullptr;
        addNotices(*hud);
        // The notices were added after the screen had built its rows, so the rows are built again
        // to hand each notice its id from the table.
        hud->InitButton();
        return hud;
    }
    // A missing button gives -1 and a button without an entry gives 0, so the two can be told
    // apart in a failed comparison.
    std::vector<int> rightEvents(MainUI& hud) {
        std::vector<int> out;
        for (auto& b : hud.rightButtons) out.push_back(b ? b->keyEvent : -1);
        return out;
    }
};

// Each row takes the table entries of its own type, in order: the first type 7 entry lands on left
// button 0, and the third type 1 entry, icon 103, on top button 2.
TEST_F(MainButtonsTest, RowsTakeTheirEntriesInTableOrder) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(icon(hud->leftButtons[0]), "701");
    EXPECT_EQ(hud->leftButtons[1]->keyEvent, 70002);
    EXPECT_EQ(hud->leftButtons[2]->keyEvent, 0) << "no third left entry: left as the template made it";
    EXPECT_EQ(icon(hud->topButtons[2]), "103");
    EXPECT_EQ(hud->bottomButtons[0]->keyEvent, 20001);
    EXPECT_EQ(notice(hud->leftButtons[0])->id, 7001);
    EXPECT_EQ(hud->leftButtons[0]->receiver.get(), &hud->node());

    // Pressing a bound button runs its event through the function table.
    takeLog();
    hud->leftButtons[0]->notifyMessage();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60701"});
}

// Event 90005 appears only in the cases with no running timer and a map of 3 or more. When it is
// left out, 30003 moves up from button 2 to button 1, and button 2 stays at 0 because 90201 keeps
// button 3.
TEST_F(MainButtonsTest, RightRowOnTheConquestMap) {
    struct Case {
        const char* name;
        int timer;  // seconds of the collect timer, -1 for none
        int mapId;
        std::vector<int> events;
    };
    // Right row: 30001, 90005, 30003, 90201 (which takes button 3); six buttons, the last
    // two with fixed roles.
    const Case cases[] = {
        {"no timer, map 3", -1, 3, {30001, 90005, 30003, 90201, 0, 0}},
        {"no timer, map 2", -1, 2, {30001, 30003, 0, 90201, 0, 0}},
        {"timer running", 60, 5, {30001, 30003, 0, 90201, 0, 0}},
        {"timer at 0", 0, 5, {30001, 90005, 30003, 90201, 0, 0}},
    };
    for (const Case& c : cases) {
        // The reset also drops the function manager and the text source SetUp() gave it, so the
        // source has to be set again before the HUD opens. The timer comes after the reset for the
        // same reason.
        resetState();
        FunctionManager::instance().setTextSource([this] { return std::optional<std::string>(table); });
        if (c.timer >= 0) startCollectTimer(c.timer);
        MainUI* hud = open(c.mapId);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(rightEvents(*hud), c.events) << c.name;
        // Only the cases that bind the collect button have its notice state and its node to look
        // at.
        if (c.events[1] == 90005) {
            EXPECT_EQ(notice(hud->rightButtons[1])->state, 3) << c.name;
            EXPECT_EQ(hud->notifyCollection(), &hud->rightButtons[1]->node());
        }
        // The next case opens id 50110 again, so this screen is closed first and two frames are
        // run for the closing to take effect.
        sm->RemoveScene(50110);
        hud->ParentViewer()->OnCloseSelf();
        app->stepFrames(2);
    }
}

// Once the entry leading to 50110 is gone, the list is 90201, 3. The switch at index 0 goes to
// button 3, and event 3 at index 1 stays on button 1. No entry sits at index 3 to trade places, so
// button 0 gets nothing.
TEST_F(MainButtonsTest, HostScreenEntryIsDroppedAndTheRestMoveUp) {
    table = R"({"function": [
      {"type": 3, "eventId": 1, "icon": 1, "notify": 0, "scene": 50110, "description": "leads to the map itself"},
      {"type": 3, "eventId": 90201, "icon": 2, "notify": 0, "scene": 0, "description": "switch"},
      {"type": 3, "eventId": 3, "icon": 3, "notify": 0, "scene": 60003, "description": "third"}]})";
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(rightEvents(*hud), (std::vector<int>{0, 3, 0, 90201, 0, 0}))
        << "the switch at index 0 goes to button 3 and leaves button 0 unbound";
}

// The switch trades places with whichever entry would have had button 3. With 1, 90201, 3, 4, 5
// the switch is at index 1 and 4 at index 3, so 4 ends on button 1 and the row reads 1, 4, 3,
// 90201, 5. No entry is lost.
TEST_F(MainButtonsTest, TheWorldSwitchTakesButtonThreeWithoutCoveringAnotherEntry) {
    // Builds a table of right-row entries that differ only in their event, with a comma before
    // every entry but the first.
    auto row = [](std::vector<int> events) {
        std::string out = R"({"function": [)";
        for (std::size_t i = 0; i < events.size(); ++i)
            out += (i ? "," : "") + std::string(R"({"type": 3, "eventId": )") + std::to_string(events[i]) +
                   R"(, "icon": 1, "notify": 0, "scene": 0, "description": "x"})";
        return out + "]}";
    };
    struct Case {
        const char* name;
        std::vector<int> entries;
        std::vector<int> events;
    };
    const Case cases[] = {
        {"switch second", {1, 90201, 3, 4, 5}, {1, 4, 3, 90201, 5, 0}},
        {"switch last", {1, 2, 3, 4, 90201}, {1, 2, 3, 90201, 4, 0}},
        {"switch in its place", {1, 2, 3, 90201, 5}, {1, 2, 3, 90201, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        table = row(c.entries);
        FunctionManager::instance().setTextSource([this] { return std::optional<std::string>(table); });
        MainUI* hud = open();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(rightEvents(*hud), c.events);
        sm->RemoveScene(50110);
        hud->ParentViewer()->OnCloseSelf();
        app->stepFrames(2);
    }
}

// open() has already bound the notice to 7001. Binding 7001 again must leave a highlight alone,
// while going from 1234 to 7001 closes the highlight of the old id exactly once.
TEST_F(MainButtonsTest, RebindingANoticeClosesTheOldHighlightOnlyForANewId) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    FakeNotify* n = notice(hud->leftButtons[0]);
    // Clears whatever the first binding counted, so that only the rebuilds below are measured.
    n->closes = 0;
    hud->InitButton();
    EXPECT_EQ(n->closes, 0) << "same id";
    n->id = 1234;
    hud->InitButton();
    EXPECT_EQ(n->closes, 1);
    EXPECT_EQ(n->id, 7001);
}

TEST_F(MainButtonsTest, RechargeIsHighlightedForVipZeroOrAVipQuest) {
    struct Case {
        int vip, quest;
        bool lit;
    };
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    FakeNotify* n = notice(hud->topButtons[2]);
    // Either condition is enough: VIP 0 without a quest is lit, VIP 3 with quest 5 is lit, and VIP
    // 3 without a quest is not.
    for (const Case c : {Case{0, 0, true}, Case{3, 5, true}, Case{3, 0, false}}) {
        set(Property::vipLvl, std::int32_t{c.vip});
        set(Property::vip_quest_id, std::int32_t{c.quest});
        // Zeroed after the properties are set, so the count comes from the rebuild alone.
        n->highlights = 0;
        hud->InitButton();
        EXPECT_EQ(n->highlights > 0, c.lit) << c.vip << " " << c.quest;
        // The fake keeps the last type it was given, so the type says nothing in the unlit case.
        if (c.lit) {
            EXPECT_EQ(n->highlightType, 3);
        }
    }
}

// Slot 4 listens to the function manager: a new response changes its event and icon without
// another InitButton(). The icon 402 comes from the type 4 entry whose event is 40002.
TEST_F(MainButtonsTest, LastFunctionFillsTopSlotFour) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->topButtons[4]->keyEvent, 60035) << "told at once on enable";
    auto n = std::make_shared<com::varn::messages::OprationNotifyResponse>();
    n->setOpration_id(40002);
    n->setState(1);
    FunctionManager::instance().setResponse(n);
    EXPECT_EQ(hud->topButtons[4]->keyEvent, 40002);
    EXPECT_EQ(icon(hud->topButtons[4]), "402");
}

TEST_F(MainButtonsTest, PressesWithFixedMeanings) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    takeLog();
    hud->shopTipObj->setActive(true);
    // The shop press does three things: it picks menu type 6, hides the hint and loads the scene.
    // The hint is switched on beforehand so that hiding it can be seen.
    hud->OnFunction(60227);
    EXPECT_EQ(GameCache::cacheShopMenuType, 6);
    EXPECT_FALSE(hud->shopTipObj->activeSelf());
    EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60227"});

    // The collect button exists here because open() uses map 3 and no timer is running.
    ASSERT_NE(hud->notifyCollection(), nullptr);
    hud->OnFunction(90005);
    EXPECT_FALSE(hud->notifyCollection()->activeSelf());
    ASSERT_EQ(sent().size(), 1u);

    hud->OnRecharge();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60075"});
    // The war drum's button on the HUD, pressed and let go.
    platform::Node* drum = hud->node().find("Drum");
    auto* drumButton = drum ? drum->getComponent<com::varn::manager::UIButtonEventScript>() : nullptr;
    ASSERT_NE(drumButton, nullptr);
    // Press and release together must load the scene once, not once for each half.
    drumButton->OnPress(true);
    drumButton->OnPress(false);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60640"});
    hud->ShowShaDiBang();
    // The queue was last emptied after the collect press, so a single request here also shows that
    // the recharge and drum presses sent nothing.
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 93);
    // The default of -1 makes a missing field fail the comparison.
    EXPECT_EQ(got[0].fields.value("type", -1), 3);

    // The conquest map's own id: shown behind a lock, and the host closes.
    SceneViewer* host = hud->ParentViewer();
    hud->OnFunction(50110);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"lock 50110 0"});
    EXPECT_TRUE(host->isCloseSelf());
}

// The award button depends on whether the list has entries, not on what they hold, so one empty
// response is enough to show it and to hang the menu under it.
TEST_F(MainButtonsTest, AwardButtonFollowsTheAwardList) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    hud->prefabAwards = "Prefabs/main/Movie";  // any small template stands for the award menu
    GameCache::awards.push_back(std::make_shared<com::varn::messages::AwardMenuResponse>());
    hud->resetAwardButton();
    EXPECT_TRUE(shown(hud->topButtons[1]));
    // Event 90001 is in the table twice, as type 1 with icon 101 and as type 10 with icon 1001, so
    // the icon tells which entry was bound.
    EXPECT_EQ(icon(hud->topButtons[1]), "1001") << "bound to the first type 10 entry";
    ASSERT_NE(hud->awards.get(), nullptr);
    EXPECT_EQ(hud->awards->parent(), &hud->topButtons[1]->node());
    takeLog();
    hud->AddAwardLight();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"highlight 10086 2"});

    // Emptying the list must remove the menu and also close the highlight that AddAwardLight()
    // opened under 10086.
    GameCache::awards.clear();
    hud->resetAwardButton();
    EXPECT_EQ(hud->awards.get(), nullptr);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"close highlight 10086"});
}

// ShowIcon() reads the mode from GameCache::IsWorldMap, so each step sets the flag first. Going to
// world mode and back proves that the rows hidden there return and that the last button loses its
// function name.
TEST_F(MainButtonsTest, WorldAndCityModes) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    auto& last = hud->rightButtons.back();
    // The last two right buttons take no table entries; the second to last switches between world
    // and city.
    com::varn::manager::UIButtonEventScript* shili = hud->rightButtons[hud->rightButtons.size() - 2].get();
    auto* modeSprite = shili->node().find("Sprite (10105)")->getComponent<platform::ui::Sprite>();

    GameCache::IsWorldMap = true;
    hud->ShowIcon();
    EXPECT_EQ(modeSprite->spriteName, "20857");
    EXPECT_TRUE(shown(last));
    EXPECT_EQ(last->functionName, "ShowShaDiBang");
    EXPECT_FALSE(shown(hud->rightButtons[0]));
    EXPECT_FALSE(shown(hud->leftButtons[0]));
    EXPECT_TRUE(hud->worldInfomation->activeSelf());
    EXPECT_FALSE(hud->tellScript->activeSelf());

    GameCache::IsWorldMap = false;
    GameCache::taskName = "主线任务";
    // Dropped here so that the single "tell" below belongs to the return to city mode.
    takeLog();
    hud->ShowIcon();
    EXPECT_EQ(modeSprite->spriteName, "20856");
    EXPECT_FALSE(shown(last));
    EXPECT_TRUE(last->functionName.empty());
    EXPECT_TRUE(shown(hud->rightButtons[0]));
    EXPECT_TRUE(shown(hud->leftButtons[0]));
    EXPECT_FALSE(hud->worldInfomation->activeSelf());
    EXPECT_EQ(mainButtonsTestText(hud->labelTaskName), "主线任务");
    EXPECT_EQ(hud->topBack->spriteName, "10014");
    EXPECT_TRUE(hud->tellScript->activeSelf());
    EXPECT_EQ(takeLog(), std::vector<std::string>{"tell"});

    // Without a country the world/city button hides and the banner shows.
    GameCache::tempCountryId = 0;
    hud->ShowIcon();
    EXPECT_FALSE(shili->node().activeSelf());
    EXPECT_TRUE(hud->tellScript->activeSelf());
}

// Only the award state varies between callers. The 90 seconds of valid time are what the panel
// shows as 00:01:30.
std::shared_ptr<OpenWorldMapResponse> worldMap(int getState) {
    auto r = std::make_shared<OpenWorldMapResponse>();
    r->setProvNum(7);
    r->setClanRes(1200);
    r->setContribute(35);
    r->setGetState(static_cast<std::uint8_t>(getState));
    r->setClanId(2);
    r->setValidTime(90);
    return r;
}

TEST_F(MainButtonsTest, CountryPanelFromTheWorldMapResponse) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    // The conquest map as the dispatcher reaches it with response 231.
    auto* screen = dynamic_cast<com::varn::manager::targets::IConquerMapView*>(hud->ParentViewer());
    ASSERT_NE(screen, nullptr);
    auto& dict = com::oru::data::ConstDict::Instance();
    auto* getLabel = hud->m_GetButton->find("Label")->getComponent<platform::ui::Label>();

    screen->setWorldMapResponse(worldMap(0));
    EXPECT_TRUE(GameCache::IsWorldMap);
    EXPECT_TRUE(hud->worldInfomation->activeSelf());
    EXPECT_EQ(mainButtonsTestText(hud->m_countryCount), "州郡:7");
    EXPECT_EQ(mainButtonsTestText(hud->m_gongxian), "国力:1200");
    EXPECT_EQ(mainButtonsTestText(hud->m_zhiyuan), "贡献:35");
    EXPECT_EQ(hud->content, "国家奖励:贡献+35");
    // Despite its name, true means the award can still be taken: GetGuoJiaJiangli() sends its
    // request while it is true and nothing once state 1 has made it false.
    EXPECT_TRUE(hud->isGeted);
    EXPECT_EQ(getLabel->text, dict.Get(10011));
    EXPECT_EQ(mainButtonsTestText(hud->labelTaskName), "");
    EXPECT_FALSE(hud->topBack->node().activeSelf());
    EXPECT_EQ(mainButtonsTestText(hud->m_addtion), "00:01:30") << "the first tick comes at once";

    // Sent after state 0 on purpose, so "changes nothing" means that the flag and label keep the
    // values state 0 gave them.
    screen->setWorldMapResponse(worldMap(2));
    EXPECT_TRUE(hud->isGeted) << "state 2 changes nothing";
    EXPECT_EQ(getLabel->text, dict.Get(10011));

    // Taking the award: the request and a flying label.
    hud->GetGuoJiaJiangli();
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 92);
    EXPECT_EQ(got[0].fields.value("reqType", -1), 13);
    platform::Node* tip = hud->node().findChild("Label - Award");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getComponent<platform::ui::Label>()->text, "国家奖励:贡献+35");
    app->advance(1.5);
    EXPECT_EQ(hud->node().findChild("Label - Award"), nullptr) << "gone after its flight";

    screen->setWorldMapResponse(worldMap(1));
    EXPECT_FALSE(hud->isGeted);
    EXPECT_EQ(getLabel->text, dict.Get(10013));
    hud->GetGuoJiaJiangli();
    EXPECT_TRUE(sent().empty()) << "already taken";
}

TEST_F(MainButtonsTest, BackFromTheWorldMapTheTopBarTakesBackItsWidth) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    auto* screen = dynamic_cast<com::varn::manager::targets::IConquerMapView*>(hud->ParentViewer());
    ASSERT_NE(screen, nullptr);
    // A copy taken before world mode narrows the bar to 270, to compare with after the return.
    const platform::Vec3 laidOut = hud->topBack->node().localScale();
    screen->setWorldMapResponse(worldMap(0));
    EXPECT_FLOAT_EQ(hud->topBack->node().localScale().x, 270.0f);
    GameCache::IsWorldMap = false;
    hud->ShowIcon();
    EXPECT_TRUE(hud->topBack->node().activeSelf());
    EXPECT_FLOAT_EQ(hud->topBack->node().localScale().x, laidOut.x) << "the bar spans the screen again";
    EXPECT_FLOAT_EQ(hud->topBack->node().localScale().y, laidOut.y);
}

// The first value shows without waiting, then one step follows per second: 90 gives 00:01:30 and a
// second later 00:01:29. Buying is refused until the countdown has ended.
TEST_F(MainButtonsTest, AdditionCountdownTicksAndAllowsBuyingAtZero) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    hud->ShowAddtionCdTime(90);
    EXPECT_EQ(mainButtonsTestText(hud->m_addtion), "00:01:30");
    EXPECT_NE(hud->m_zhiyuan->color.g, hud->C_Templete1.g) << "red while counting";
    app->advance(1.0);
    EXPECT_EQ(mainButtonsTestText(hud->m_addtion), "00:01:29");
    hud->BuyAddtion();
    EXPECT_TRUE(sent().empty()) << "no purchase while the countdown runs";

    // Starting again replaces the countdown still running at 89 seconds. The 3.1 seconds leave
    // room for the ticks from 2 down to the closing text.
    hud->ShowAddtionCdTime(2);
    app->advance(3.1);
    EXPECT_EQ(mainButtonsTestText(hud->m_addtion), com::oru::data::ConstDict::Instance().Get(10290));
    EXPECT_FLOAT_EQ(hud->m_zhiyuan->color.g, hud->C_Templete1.g);
    hud->BuyAddtion();
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].fields.value("reqType", -1), 14);

    // With nothing to count, the closing text must appear at once, without any time passing.
    hud->ShowAddtionCdTime(0);
    EXPECT_EQ(mainButtonsTestText(hud->m_addtion), com::oru::data::ConstDict::Instance().Get(10290));
}

TEST_F(MainButtonsTest, ForegroundRebuildsAndShowsTheShopHint) {
    MainUI* hud = open();
    ASSERT_NE(hud, nullptr);
    // Returning to the foreground uses up the cached store response: the hint shows and the cache
    // is emptied, so the same response cannot raise the hint twice.
    GameCache::cacheStoreResponse = std::make_shared<com::varn::messages::StoreResponse>();
    hud->ParentViewer()->OnForceground(true);
    EXPECT_TRUE(hud->shopTipObj->activeSelf());
    EXPECT_EQ(GameCache::cacheStoreResponse, nullptr);
}

}  // namespace
}  // namespace tk::test
