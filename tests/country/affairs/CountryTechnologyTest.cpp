// The technology tab: the list asked for when the tab opens, each row's state from its
// record (locked, invest, research, speed-up, done), the running research counted down each
// second, the confirmation texts and the requests they confirm, and the server's answers.

#include "AffairsFixture.h"

#include "country/affairs/CountryAffairs.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/GeneralWidgets.h"
#include "protocol/country/Clan.h"
#include "protocol/country/ClanKnowledge.h"
#include "protocol/pvp/CountryDungeon.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::country::CountryAffairsViewer;
using com::varn::country::CountryTechnology;
using com::varn::country::CountryTechnologyItem;
using com::varn::country::TechnologyState;
using com::varn::manager::dialog::DialogManager;

// The two times use different units: cur is the seconds left and sysMinutes is the full research
// time in minutes. A cur of -1 means no research has started, a positive value means it is running
// and 0 means it has ended. An open value of 0 locks the technology. The treasury speed-up price
// is 0 and the gold price 50, which is the price the speed-up question quotes.
std::shared_ptr<msg::ClanKnowledgeResponse> tech(int id, int type, int lvl, int maxLvl, std::int64_t cur, int sysMinutes,
                                                 int open = 1) {
    auto t = std::make_shared<msg::ClanKnowledgeResponse>();
    t->setId(id);
    t->setType(static_cast<std::uint8_t>(type));
    t->setName("科技" + std::to_string(id));
    t->setLvl(static_cast<std::int16_t>(lvl));
    t->setMaxLvl(maxLvl);
    t->setCurUpgradeTime(cur);
    t->setSysUpgradeTime(sysMinutes);
    t->setConsume(1200);
    t->setIcon(700 + id);
    t->setPropertyIntro("攻击+" + std::to_string(lvl));
    t->setOptOpen(static_cast<std::uint8_t>(open));
    t->setTreasury_money_speed(0);
    t->setGold_speed(50);
    return t;
}

// speedUseTime is in seconds, unlike the minutes of a technology's research time. At its default
// of 0 the speed-up question leaves out the sentence about remaining time.
std::shared_ptr<msg::PlayerClanKnowledgeResponse> techList(std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>> list,
                                                           int speedUseTime = 0) {
    auto r = std::make_shared<msg::PlayerClanKnowledgeResponse>();
    r->setClanKnowledgeResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>>>(std::move(list)));
    r->setSpeedUseTime(speedUseTime);
    return r;
}

class CountryTechnologyTest : public AffairsTest {
protected:
    // The base set-up runs first because the dialog classes are registered with its app. The
    // manager is reset before the new environment is installed, so each test starts with an empty
    // queue.
    void SetUp() override {
        AffairsTest::SetUp();
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);  // dialogs stay in the queue, where the tests read them
        DialogManager::instance().setEnvironment(dialogs);
    }
    // The dialog manager is a singleton that outlives the test, so its queue and environment are
    // dropped before the base tears down the app.
    void TearDown() override {
        DialogManager::reset();
        AffairsTest::TearDown();
    }
    // Returns null if the scene did not load. No list has arrived at this point; each test sends
    // its own, which lets one of them begin with a speed-up answer.
    CountryTechnology* openTechnology() {
        player(11, 2);
        auto* affairs = sm->loadScene<CountryAffairsViewer>(screens::kCountryAffairs);
        app->stepFrames(2);
        tap("CountryAffairs/Tabs/Tab2");
        return affairs ? affairs->Technology() : nullptr;
    }
    // Packs a row's visible state into one string: state number, button caption and sprite,
    // "locked", "done", remaining time, then lit stars over shown stars. Parts that are hidden are
    // left out, so "3 加速 20866 00:01:30 0/0" is a running research with its speed-up button and no
    // stars.
    static std::string look(const CountryTechnologyItem& row) {
        std::string out = std::to_string(static_cast<int>(row.technologyState));
        if (row.buttonPress->node().activeSelf()) out += " " + row.labelBtnBG->text + " " + row.spriteBtnBG->spriteName;
        if (row.labelOpenNext->node().activeSelf()) out += " locked";
        if (row.spriteFinished->node().activeSelf()) out += " done";
        if (row.labelTechnologyTime->node().activeSelf()) out += " " + row.labelTechnologyTime->text;
        int lit = 0, shown = 0;
        for (const auto& star : row.technologyStar->stars) {
            // A star can be active itself while its parent is hidden, so the whole hierarchy is
            // checked. This is what makes a row with hidden stars read 0/0.
            if (!star->node().activeInHierarchy()) continue;
            ++shown;
            if (star->spriteName == "10210") ++lit;
        }
        return out + " " + std::to_string(lit) + "/" + std::to_string(shown);
    }
};

TEST_F(CountryTechnologyTest, EachRowShowsItsStateAndARunningResearchCountsDown) {
    auto* panel = openTechnology();
    ASSERT_NE(panel, nullptr);
    bool asked = false;
    for (const auto& r : sent()) asked = asked || (r.id == 94 && r.fields == nlohmann::json{{"reqType", 0}, {"knowLedgeType", 0}});
    EXPECT_TRUE(asked) << "the tab asks for the technologies";

    // One record for each state, in order. The first is closed although it has 50 seconds left.
    // The second, at level 3 of 5 and not started, takes investment. The third has reached 5 of 5
    // and can be researched. The fourth is running with 90 seconds left, and the fifth has 0 left
    // and is done.
    receive(207, techList({tech(1, 1, 2, 5, 50, 2, 0), tech(2, 2, 3, 5, -1, 2), tech(3, 3, 5, 5, -1, 2), tech(4, 4, 1, 3, 90, 2),
                           tech(5, 5, 4, 4, 0, 2)}));
    const auto& rows = panel->Items();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(look(*rows[0]), "0 locked 2/5") << "a locked technology has no button whatever its time";
    EXPECT_EQ(look(*rows[1]), "1 注资 10090 3/5");
    EXPECT_EQ(look(*rows[2]), "2 研发 10095 5/5");
    EXPECT_EQ(look(*rows[3]), "3 加速 20866 00:01:30 0/0");
    // The slider shows the elapsed share: 2 minutes are 120 seconds, 90 are left, so 30 / 120 =
    // 0.25.
    EXPECT_FLOAT_EQ(rows[3]->technologySlider->value(), 0.25f);
    EXPECT_EQ(look(*rows[4]), "4 done 4/4");

    app->advance(30.0);
    EXPECT_EQ(rows[3]->labelTechnologyTime->text, "00:01:00");
    // The research's bar is drawn half full.
    const std::string items = "Manager/UI Root/CountryAffairs/CountryTechnology/Items/Grid/";
    const auto* back = renderer.last().findByNode(items + "Technology3/Progress/Frame");
    const auto* fill = renderer.last().findByNode(items + "Technology3/Progress/Fill");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(fill, nullptr);
    // After 30 more seconds, 60 of 120 have passed, so the bar is at 0.5. A full bar is 200 wide
    // inside a frame of 204, hence the factor 200 / 204, and the tolerance absorbs rounding in the
    // drawing.
    EXPECT_NEAR(fill->dst.w / back->dst.w, 0.5f * 200 / 204, 0.02f);
    // 60 seconds remain, so 61 carries the countdown past its end. No server answer is received in
    // between, and the row still moves from state 3 to 4 and lights 3 of 3 stars although its
    // record said level 1.
    app->advance(61.0);
    EXPECT_EQ(look(*rows[3]), "4 done 3/3") << "the research ends on the client with full stars";
    EXPECT_NE(renderer.last().findByNode(items + "Technology3/Finished"), nullptr) << "the finished mark is drawn";
    sent();
    EXPECT_TRUE(sent().empty());
}

TEST_F(CountryTechnologyTest, TheButtonAsksForConfirmationAndSendsTheRowsAction) {
    auto* panel = openTechnology();
    ASSERT_NE(panel, nullptr);
    // The types 7, 8 and 9 differ from the ids 2, 3 and 4, so the requests below show that a row
    // sends its type and not its id. The 90 minutes appear in the research question as 1小时30分钟.
    receive(207, techList({tech(2, 7, 3, 5, -1, 90), tech(3, 8, 5, 5, -1, 90), tech(4, 9, 1, 3, 900, 90)}));
    sent();
    const auto& rows = panel->Items();
    struct Case {
        std::size_t row;
        const char* text;
        int reqType, type;
    };
    for (const Case& c : {Case{0, "你需要消耗[FFC000]1200[-]国库资源，确定吗？", 1, 7},
                          Case{1, "研发该项科技需要时间[FFC000]1小时30分钟[-]，并且需要消耗[FFC000]1200[-]国库资源，确定吗？", 2, 8},
                          Case{2, "你需要消耗[FFC000]50[-]元宝，确定吗？", 3, 9}}) {
        // Dialogs stay queued, so the previous question is removed to let the count of one apply
        // to this case alone.
        DialogManager::instance().clear();
        rows[c.row]->OnUpgrade();
        ASSERT_EQ(DialogManager::instance().items().size(), 1u) << c.row;
        const auto question = DialogManager::instance().items().front();
        EXPECT_EQ(question->content, c.text);
        // Stands in for pressing the confirm button: the dialog names a function on its receiver,
        // and sending that message runs it.
        question->eventReceiver->sendMessage(question->applyFunctionName);
        // Exactly one request is expected, so the question itself must have sent nothing. The
        // reqType follows the row's state: 1 invests, 2 researches and 3 speeds up.
        EXPECT_EQ(sent(), (std::vector<SentRequest>{{94, {{"reqType", c.reqType}, {"knowLedgeType", c.type}}}})) << c.row;
    }
    // The speed-up names the time the country may still use.
    receive(207, techList({tech(2, 7, 3, 5, -1, 90), tech(3, 8, 5, 5, -1, 90), tech(4, 9, 1, 3, 900, 90)}, 5400));
    EXPECT_EQ(rows[2]->ConfirmText(), "你需要消耗[FFC000]50[-]元宝，你可以加速[FFC000]1小时30分钟[-],确定吗？");
}

TEST_F(CountryTechnologyTest, AnswersRedrawTheRowsTheyName) {
    auto* panel = openTechnology();
    ASSERT_NE(panel, nullptr);
    // A speed-up answer before any list starts the list.
    auto speed = std::make_shared<msg::ClanKnowledgeSpeedResponse>();
    // The first two technologies share type 1 and the third has type 2, so the answers below can
    // show which rows are matched.
    speed->setClanKnowledgeResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>>>(
        std::vector{tech(1, 1, 1, 5, -1, 2), tech(2, 1, 2, 5, -1, 2), tech(3, 2, 1, 5, 100, 2)}));
    receive(210, speed);
    const auto& rows = panel->Items();
    ASSERT_EQ(rows.size(), 3u);

    auto upgrade = std::make_shared<msg::ClanKnowledgeUpgradeResponse>();
    // Id 9 belongs to no row, so the two redraws can come only from the matching type. Level 4
    // makes the expected text 攻击+4.
    upgrade->setClanKnowledge(tech(9, 1, 4, 5, -1, 2));
    receive(208, upgrade);
    EXPECT_EQ(rows[0]->labelTechnologyDesc->text, "攻击+4") << "an investment redraws every row of its type";
    EXPECT_EQ(rows[1]->labelTechnologyDesc->text, "攻击+4");
    EXPECT_EQ(rows[2]->labelTechnologyDesc->text, "攻击+1");

    auto research = std::make_shared<msg::ClanKnowledgeRDResponse>();
    // This record has type 2, so only the third row may change. Its 360 seconds read 00:06:00, and
    // the first row keeps the text from the investment.
    research->setClanKnowledge(tech(3, 2, 1, 6, 360, 6));
    receive(209, research);
    EXPECT_EQ(rows[2]->labelTechnologyTime->text, "00:06:00");
    EXPECT_EQ(rows[0]->labelTechnologyDesc->text, "攻击+4");

    auto done = std::make_shared<msg::ClanKnowledgeSpeedResponse>();
    // The same message that brought a whole list earlier now carries a single record. It must
    // update the row in place: 0 seconds left completes it, and the count stays at three.
    done->setClanKnowledge(tech(3, 2, 1, 6, 0, 6));
    receive(210, done);
    EXPECT_TRUE(rows[2]->isCompletion());
    EXPECT_EQ(rows.size(), 3u);
}

}  // namespace
}  // namespace tk::test
