// The training squad: opened from the training ground's spurt button, the price from its
// type-9 answer, the exploit check before the spurt, the chosen general's bar and figure, the
// "trained" talk event, and the spurt cool-down with its clear request, each request read back
// from the wire.

#include "GeneralsFixture.h"

#include "battle/actors/AIOrder.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/TipScript.h"
#include "support/ShownTips.h"
#include "framework/Utils.h"
#include "framework/guide/RobotScript.h"
#include "generals/TrainSquartView.h"
#include "generals/TrainView.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/generals/Training.h"

namespace tk::test {
namespace {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::TrainSpurtCdScript;
using com::varn::generals::TrainSquartView;
using com::varn::generals::TrainView;
using com::varn::messages::CDTimeResponse;
using com::varn::robot::RobotOperationType;
using com::varn::robot::RobotScript;

// Type 3 is the cool-down the squad's screen follows; a test uses type 1 for one it has to ignore.
// The id is what a clear request names and what ties an update or a removal to its entry.
std::shared_ptr<CDTimeResponse> cooldown(int id, int type, int seconds, int color = 1) {
    auto cd = std::make_shared<CDTimeResponse>();
    cd->setId(id);
    cd->setType(static_cast<std::uint8_t>(type));
    cd->setCdTime(seconds);
    cd->setColor(static_cast<std::uint8_t>(color));
    return cd;
}

// A card showing one general that writes down what it is told.
struct Listener final : com::varn::robot::IRobotUpdater {
    explicit Listener(std::int32_t id) : id(id) {}
    std::int32_t getRobotGeneralId() const override { return id; }
    // Writes down each call without comparing the id with its own, so a listener that was told
    // about somebody else's general would show it.
    void UpdateGeneral(RobotOperationType type, std::int32_t generalId) override { heard.emplace_back(type, generalId); }
    std::int32_t id;
    std::vector<std::pair<RobotOperationType, std::int32_t>> heard;
};

class TrainingSquadTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // The dialog classes go into the app's own registry, so the base SetUp has to come first.
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        // Cool-downs are kept in a singleton. One left by an earlier test would show as soon as
        // the screen opens.
        CDTimeManager::resetInstance();
    }
    void TearDown() override {
        CDTimeManager::resetInstance();
        PlayerManager::resetInstance();
        com::varn::manager::dialog::DialogManager::reset();
        GeneralsTest::TearDown();
    }
    // The squad through the training ground's spurt button; 关羽 heads the list.
    TrainSquartView* open(int exploit) {
        // The exploit and the roster are set before any screen loads, because the squad draws its
        // first general while it opens. 关羽 with 120 of 1000 experience gives the label 120/1000
        // and a bar of 0.12.
        useFigures();
        PlayerManager::instance().SetProperty(Property::exploit, std::int32_t{exploit});
        auto guan = general(1, 0, "关羽");
        guan->setExp(120);
        guan->setUpgradeNeedExp(1000);
        guan->setImage(10001);
        auto zhang = general(2, 1, "张飞");
        zhang->setImage(10002);
        roster({guan, zhang});
        auto* ground = sm->loadScene<TrainView>(screens::kTrain);
        EXPECT_NE(ground, nullptr);
        if (!ground) return nullptr;
        app->stepFrames(2);
        ground->OnSpurt();
        auto* screen = sm->getSceneViewer<TrainSquartView>(screens::kTrainSquart);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        // The list has to settle first: its first card chooses the general, and until then the
        // screen has none to show or to train.
        settle(listOf(screen));
        app->stepFrames(5);
        return screen;
    }
    // Delivers the price the way the server does, through the handler of row 53, as an answer of
    // type 9. The field holds 16 bits, so a price above 32767 would not arrive unchanged.
    void price(int exploit) {
        auto answer = std::make_shared<com::varn::messages::PlayerTrainListResponse>();
        answer->setType(9);
        answer->setConsume_exploit(static_cast<std::int16_t>(exploit));
        com::varn::io::handlers::rows().at(53)(*parser, answer);
    }
    static bool shown(const platform::Component* c) { return c && c->node().activeSelf(); }
    // The tips on show in the screen's slot 13.
    static std::vector<std::string> tips(TrainSquartView& screen) {
        std::vector<std::string> out;
        // Filters by slot, so that a tip shown elsewhere on the screen cannot pass for the one
        // about exploit.
        for (const auto& t : shownTips(screen))
            if (t.index == TrainSquartView::kExploitShortTipSlot) out.push_back(t.text);
        return out;
    }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(TrainingSquadTest, ThePriceTheExploitCheckAndTheSpurtOnTheWire) {
    auto* s = open(50);
    ASSERT_NE(s, nullptr);
    auto requests = sent();
    ASSERT_FALSE(requests.empty());
    // Only the last request is compared, because the training ground was opened on the way and its
    // own requests may come before the price query.
    EXPECT_EQ(requests.back().first, 35);
    EXPECT_EQ(requests.back().second, nlohmann::json::parse(R"({"type": 9, "site": 0, "general_id": 0})"));
    ASSERT_NE(s->Response(), nullptr) << "the list's first card chooses its general";
    EXPECT_EQ(s->Response()->General_id(), 1);
    EXPECT_EQ(s->labelRate->text, "120/1000");
    EXPECT_FLOAT_EQ(s->slider->value(), 0.12f);
    ASSERT_NE(s->order(), nullptr);

    // With no price received the spurt must do nothing, although the player holds 50 exploit.
    s->OnSpurt();
    EXPECT_TRUE(sent().empty()) << "no price yet";
    price(50);
    EXPECT_EQ(s->labelCostExploit->text, "突飞一次消耗军功:50");
    s->OnSpurt();
    EXPECT_TRUE(sent().empty()) << "exploit equal to the price is refused";
    EXPECT_EQ(tips(*s), std::vector<std::string>{"军功不足"});
    EXPECT_FALSE(s->particleIns->activeSelf());

    // One above the price of 50 is the smallest amount that passes. The effect starts only now,
    // together with the request; the refused press above left it off.
    PlayerManager::instance().SetProperty(Property::exploit, std::int32_t{51});
    s->OnSpurt();
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 35);
    EXPECT_EQ(requests[0].second, nlohmann::json::parse(R"({"type": 6, "site": 0, "general_id": 1})"));
    EXPECT_TRUE(s->particleIns->activeSelf());
}

TEST_F(TrainingSquadTest, TheChosenGeneralsBarFigureAndTalkEvent) {
    auto* s = open(500);
    ASSERT_NE(s, nullptr);
    auto* role = s->order();
    ASSERT_NE(role, nullptr);

    // An update of another general changes nothing; one of the chosen general redraws bar and
    // label and keeps the figure.
    auto other = general(2, 1, "张飞");
    other->setExp(999);
    other->setImage(10002);
    // General 2 is on the list but not on the stand, so his 999 experience must not reach the bar.
    GeneralManager::instance().UpdateGeneral(other);
    EXPECT_EQ(s->labelRate->text, "120/1000");
    auto grown = general(1, 0, "关羽");
    // The same image as before. The figure is expected to stay the same object, so an update of
    // experience alone does not build it again.
    grown->setImage(10001);
    grown->setExp(800);
    grown->setUpgradeNeedExp(1000);
    GeneralManager::instance().UpdateGeneral(grown);
    EXPECT_EQ(s->labelRate->text, "800/1000");
    EXPECT_FLOAT_EQ(s->slider->value(), 0.8f);
    EXPECT_EQ(s->order(), role);

    // The exploit the spurt spent comes back as a property: the chosen general trained.
    Listener guan(1), zhang(2);
    auto& talk = RobotScript::instance();
    talk.regist(&guan, false);
    talk.regist(&zhang, false);
    // A fixed result in place of chance, so that whether the event is heard does not vary from run
    // to run.
    talk.setRandom([](int, int) { return 0; });
    // Exploit falls from 500 to 450. That change alone, with no answer to a spurt, has to bring
    // one event for general 1 and none for general 2.
    PlayerManager::instance().SetProperty(Property::exploit, std::int32_t{450});
    EXPECT_EQ(guan.heard, (std::vector<std::pair<RobotOperationType, std::int32_t>>{{RobotOperationType::General_Train_T, 1}}));
    EXPECT_TRUE(zhang.heard.empty());
    // Both listeners live on this test's stack while the RobotScript instance outlasts it, so they
    // must be taken off before the test returns.
    talk.unregist(&guan);
    talk.unregist(&zhang);

    // Another general takes the stand with his own figure.
    s->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    app->stepFrames(2);
    EXPECT_NE(s->order(), nullptr);
    EXPECT_NE(s->order(), role);

    // A general at the top needs nothing more: a full bar, never a division by nothing.
    for (auto [exp, needed, share] : {std::tuple{120LL, 1000LL, 0.12f}, {5LL, 0LL, 1.0f}, {0LL, 0LL, 1.0f},
                                      {-3LL, 10LL, 0.0f}, {2000LL, 1000LL, 1.0f}, {7LL, -1LL, 1.0f}})
        EXPECT_FLOAT_EQ(TrainSquartView::expShare(exp, needed), share) << exp << "/" << needed;
}

TEST_F(TrainingSquadTest, TheSpurtCoolDownShowsFollowsAndClears) {
    // Two cool-downs are held before the screen opens. The label must start with 00:01:, which
    // fits the 90 seconds of type 3 and not the 30 seconds of type 1.
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(41, 3, 90, 2));
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(42, 1, 30));
    auto* s = open(500);
    ASSERT_NE(s, nullptr);
    sent();
    EXPECT_TRUE(shown(s->labelCdTime.get())) << "the cool-down held when the screen opens";
    // Only hours and minutes are compared, because the frames run while opening may already have
    // taken something off the 90 seconds.
    EXPECT_EQ(s->labelCdTime->text.substr(0, 6), "00:01:");
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(41, 3, 75, 2));
    EXPECT_EQ(s->labelCdTime->text, "00:01:15");

    // The request names id 41, the cool-down on show, and not 42, which is also held.
    s->ClearCd();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 28);
    EXPECT_EQ(requests[0].second, nlohmann::json::parse(R"({"type": 0, "id": 41})"));

    CDTimeManager::instance().RemoveCDTimeResponse(cooldown(41, 3, 0));
    EXPECT_FALSE(shown(s->labelCdTime.get()));
    EXPECT_TRUE(shown(s->labelRate.get())) << "the general's bar stays";
    s->ClearCd();
    EXPECT_TRUE(sent().empty()) << "nothing to clear";

    // Hidden and shown again from memory, the screen follows the cache again.
    s->node().setActive(false);
    s->node().setActive(true);
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(43, 3, 10));
    EXPECT_TRUE(shown(s->labelCdTime.get()));
    EXPECT_EQ(s->labelCdTime->text, "00:00:10");
}

TEST_F(TrainingSquadTest, TheCoolDownWidgetCountsGameTimeAndStopsWithTheCache) {
    // The widget is built from a small template of its own: the label and the button are found by
    // the names Time and Clear, and no squad screen is around it.
    app->writeAsset("templates/test/SpurtCd.json", R"({"name": "SpurtCd", "components": [{"class": "TrainSpurtCdScript",
      "fields": {"labelCdTime": {"component": "Time"}, "buttonClearCd": {"node": "Clear"}}}],
      "children": [{"name": "Time", "components": [{"class": "UILabel"}]}, {"name": "Clear"}]})");
    auto tmpl = app->resources().loadTemplate("test/SpurtCd");
    ASSERT_NE(tmpl, nullptr);
    platform::Node* made = com::varn::manager::Utils::getInst(tmpl, &app->scene().createRoot("Holder"));
    ASSERT_NE(made, nullptr);
    auto* w = made->getComponent<TrainSpurtCdScript>();
    ASSERT_NE(w, nullptr);
    // One step lets the widget start. With no cool-down in the cache it has to hide both its label
    // and its button.
    app->step();
    EXPECT_FALSE(w->labelCdTime->node().activeSelf());
    EXPECT_FALSE(w->buttonClearCd->activeSelf());

    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(41, 3, 2));
    EXPECT_TRUE(w->running());
    EXPECT_TRUE(w->buttonClearCd->activeSelf());
    // Just over one second, so exactly one count is taken off: 2 becomes 1. Stopping at 1.00 would
    // leave it to rounding whether the count had happened.
    app->advance(1.05);
    EXPECT_EQ(w->time(), 1);
    EXPECT_EQ(w->labelCdTime->text, "00:00:01");
    // The same id with 5 seconds replaces the count that stood at 1; the new time is neither added
    // to it nor ignored.
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(41, 3, 5));
    EXPECT_EQ(w->time(), 5) << "each update starts again from the cache";
    CDTimeManager::instance().RemoveCDTimeResponse(cooldown(41, 3, 0));
    EXPECT_FALSE(w->running());
    EXPECT_FALSE(w->buttonClearCd->activeSelf());

    w->OnSpurt();
    w->ClearCd();
    EXPECT_TRUE(sent().empty()) << "the widget holds no slot";
}

}  // namespace
}  // namespace tk::test
