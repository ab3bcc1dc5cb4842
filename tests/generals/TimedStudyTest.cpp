// Timed study: opened from its function, the query on the wire, the eight labels of an answer,
// the time until full (also with a study that gathers nothing), the button that follows the
// studies left, the once-a-second count with its whole-minute experience, and the study that is
// over.

#include "GeneralsFixture.h"

#include <fstream>

#include "dispatch/Handlers.h"
#include "framework/SecondUpdater.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "generals/CureWaterView.h"
#include "protocol/generals/Culture.h"

namespace tk::test {
namespace {

using com::varn::generals::CureWaterViewScript;
using com::varn::messages::CureWaterResponse;

struct Study {
    int efficiency, surplus, times, maxTimes, gold, exp, maxExp, speed = 0;
};

std::shared_ptr<CureWaterResponse> study(const Study& s) {
    auto r = std::make_shared<CureWaterResponse>();
    r->setEfficiency(s.efficiency);
    r->setSurplusTime(s.surplus);
    r->setTimes(s.times);
    r->setMaxTimes(s.maxTimes);
    r->setNeedGold(s.gold);
    r->setExp(s.exp);
    r->setMaxExp(s.maxExp);
    r->setSpeedExp(s.speed);
    return r;
}

class TimedStudyTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        com::varn::data::function::FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_JSON);
            return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
        });
    }
    CureWaterViewScript* open() {
        com::varn::data::function::FunctionManager::instance().OnFunction(screens::kCureWaterViewScript);
        auto* screen = sm->getSceneViewer<CureWaterViewScript>(screens::kCureWaterViewScript);
        EXPECT_NE(screen, nullptr);
        app->stepFrames(2);
        return screen;
    }
    void receive(const Study& s) { com::varn::io::handlers::rows().at(100)(*parser, study(s)); }
    static std::vector<std::string> texts(const CureWaterViewScript& screen) {
        std::vector<std::string> out;
        for (const auto& l : screen.labels) out.push_back(l ? l->text : "?");
        return out;
    }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(TimedStudyTest, OpensAsksAndDrawsTheAnswer) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 53);
    EXPECT_EQ(requests[0].second, nlohmann::json::parse(R"({"type": 0})"));
    EXPECT_EQ(texts(*s), std::vector<std::string>(8, "")) << "nothing before the answer";

    receive({30, 3725, 2, 5, 80, 1250, 5000, 7});
    EXPECT_EQ(texts(*s), (std::vector<std::string>{"2/5", "30", "7", "80元宝", "01:02:05", "今日剩余3次", "1250",
                                                   "距经验满还需:2小时5分钟"}));
    EXPECT_TRUE(s->btnAll->activeSelf());

    // The time until full by the experience missing and the efficiency.
    struct Case {
        int efficiency, exp, maxExp;
        std::string shown;
    };
    for (const Case& c : {Case{30, 1400, 5000, "距经验满还需:2小时"}, Case{10, 50, 500, "距经验满还需:45分钟"},
                          Case{10, 600, 500, "距经验满还需:"}, Case{0, 100, 500, ""}, Case{-5, 100, 500, ""}})
        EXPECT_EQ(CureWaterViewScript::timeToFull(*study({c.efficiency, 0, 0, 1, 0, c.exp, c.maxExp})), c.shown)
            << c.efficiency << " " << c.exp << "/" << c.maxExp;

    // No study left hides the button and keeps the label; the button stays hidden while the
    // screen lives, also when a later answer has studies left.
    receive({30, 100, 5, 5, 80, 0, 5000});
    EXPECT_FALSE(s->btnAll->activeSelf());
    EXPECT_EQ(s->labels[5]->text, "今日剩余3次");
    receive({30, 100, 4, 6, 80, 0, 5000});
    EXPECT_FALSE(s->btnAll->activeSelf());
    EXPECT_EQ(s->labels[5]->text, "今日剩余2次");

    for (int key : {1, 2}) s->OnButton(key);
    requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].second, nlohmann::json::parse(R"({"type": 2})"));
}

TEST_F(TimedStudyTest, CountsDownAndAddsTheExperienceOfEachWholeMinuteLeft) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    auto* ticker = sm->SecondUpdater();
    const auto& ticking = ticker->updaters();
    EXPECT_NE(std::find(ticking.begin(), ticking.end(), s), ticking.end());

    receive({30, 61, 0, 3, 80, 100, 5000});
    s->OnUpdate();
    EXPECT_EQ(s->labels[4]->text, "00:01:00");
    EXPECT_EQ(s->labels[6]->text, "130") << "a whole minute left";
    for (int i = 0; i < 59; ++i) s->OnUpdate();
    EXPECT_EQ(s->labels[6]->text, "130");
    s->OnUpdate();
    EXPECT_EQ(s->labels[4]->text, "00:00:00");
    EXPECT_EQ(s->labels[6]->text, "160");
    s->OnUpdate();
    EXPECT_EQ(s->surplusTime(), 0) << "the study is over";

    // A study already at its cap stands still.
    receive({30, 500, 0, 3, 80, 5000, 5000});
    s->OnUpdate();
    EXPECT_EQ(s->labels[4]->text, "00:08:20");

    // Hidden and shown again, the count goes on.
    s->node().setActive(false);
    EXPECT_EQ(std::find(ticking.begin(), ticking.end(), s), ticking.end());
    s->node().setActive(true);
    EXPECT_NE(std::find(ticking.begin(), ticking.end(), s), ticking.end());
    EXPECT_EQ(sent().size(), 1u) << "the query goes once";
}

// A study whose time is used up or whose experience is full says so, and its finish-now button
// stands grey and sends nothing, also right after the press that finished it; a new study with
// time left brings the button back.
TEST_F(TimedStudyTest, AStudyThatIsOverSaysSoAndCannotBeFinishedAgain) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->labelOver);
    auto* all = s->btnAll->getComponent<com::varn::manager::UIButtonEventScript>();
    ASSERT_NE(all, nullptr);
    auto over = [&] { return s->labelOver->node().activeSelf() ? s->labelOver->text : std::string(); };
    receive({30, 7200, 2, 3, 20, 0, 7200});
    EXPECT_EQ(over(), "");
    EXPECT_TRUE(all->enabled());
    sent();

    all->OnPress(false);
    ASSERT_EQ(sent().size(), 1u) << "finish now";
    receive({30, 0, 2, 3, 20, 3600, 7200});
    EXPECT_EQ(over(), "修炼时间已用完，本次修炼结束");
    app->advance(1);
    EXPECT_FALSE(all->enabled()) << "the press's lock does not free the button of a study that is over";
    all->OnPress(false);
    EXPECT_TRUE(sent().empty());

    struct Case {
        Study study;
        int ticks;
        std::string shown;
    };
    for (const Case& c : {Case{{30, 7200, 2, 3, 20, 7200, 7200}, 0, "经验已存满，本次修炼结束"},
                          Case{{30, 2, 2, 3, 20, 100, 7200}, 1, ""}, Case{{30, 2, 2, 3, 20, 100, 7200}, 2, "修炼时间已用完，本次修炼结束"},
                          Case{{30, 5400, 1, 3, 20, 900, 7200}, 0, ""}}) {
        receive(c.study);
        for (int i = 0; i < c.ticks; ++i) s->OnUpdate();
        EXPECT_EQ(over(), c.shown) << c.study.surplus << " s, " << c.ticks << " ticks";
        EXPECT_EQ(all->enabled(), c.shown.empty()) << c.study.surplus << " s, " << c.ticks << " ticks";
    }
}

}  // namespace
}  // namespace tk::test
