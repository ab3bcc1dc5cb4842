// The result screen's side panels built from the built-in component table inside the real
// result screen: the borrowed generals and their retry, the winning fights list, the quiz.

#include <climits>
#include "ResultFixture.h"
#include "net/RequestFactory.h"

namespace tk::test {
namespace {

using com::varn::messages::Answer;
using com::varn::messages::BorrowGeneralResponse;
using com::varn::messages::FightStrategyResponse;
using com::varn::messages::QuestionResponse;

// An answer row as the quiz fills it.
class AnswerRow : public platform::Component, public IAnswerItem {
    TK_MESSAGES(AnswerRow, platform::Component) {}

public:
    // The setters above QuestionView's calls only copy into these fields, so the test can read
    // them once the rows are filled. The defaults differ from what the quiz should pass (question
    // 55, a real answer), so a row it left unfilled shows up as id 0 or a null answer.
    int questionId = 0;
    bool isLast = false;
    std::shared_ptr<Answer> answer;
    void setParentViewer(com::varn::manager::SceneViewer*) override {}
    void setQuestionId(int id) override { questionId = id; }
    void setIsLast(bool last) override { isLast = last; }
    void setResponse(std::shared_ptr<Answer> a) override { answer = std::move(a); }
};

// Adds the borrowed generals' helpers to the result screen fixture. The tests on the fights list
// and the quiz open the screen through open() themselves and keep their own pointer, so `screen`
// stays null there.
class ResultPanelsTest : public ResultScreenTest {
protected:
    // guideStep goes in through setOpration_id and comes back in guide.steps when the fight button
    // is pressed: general 302, made with 5002, leads to the step list {5002}.
    static std::shared_ptr<BorrowGeneralResponse> general(int id, const std::string& speak, int guideStep, int icon) {
        auto g = std::make_shared<BorrowGeneralResponse>();
        g->setGeneral_id(id);
        g->setGeneral_speak(speak);
        g->setOpration_id(guideStep);
        g->setGeneral_icon(icon);
        return g;
    }
    // A lost fight with generals to borrow; the panel is found under the screen.
    FightRequesGeneralHelpScript* openHelp(std::vector<std::shared_ptr<BorrowGeneralResponse>> generals) {
        // The list has to be on the response before open(), because the screen picks its panel
        // from the response. An empty vector is passed on as a list too, which the first test
        // relies on.
        auto f = lost();
        f->setBorrowGeneralList(listOf(std::move(generals)));
        screen = open(f);
        if (!screen) return nullptr;
        return screen->node().getComponentInChildren<FightRequesGeneralHelpScript>(true);
    }
    // The path starts at "UI Root", as app->tap wants it. Lookups through app->node need
    // "Manager/" in front, which helpShown and the tests add.
    std::string helpPath(const std::string& rest) { return "UI Root/FightResultView/FightResultHelp/" + rest; }
    bool helpShown(const std::string& rest) {
        // A node that is not found counts as hidden, just like an inactive one. Where a test must
        // tell the two apart it fetches the node and asserts that it is not null, as the portrait
        // checks do.
        auto* n = app->node("Manager/" + helpPath(rest));
        return n && n->activeInHierarchy();
    }

    // Set by openHelp alone, and null if the screen did not open; openHelp then returns null as
    // well, so a test that asserts on the panel may use this pointer afterwards.
    FightResultOperationScript2* screen = nullptr;
};

TEST_F(ResultPanelsTest, BorrowedGeneralsReplaceBothPanelsEvenWhenNoneAreOffered) {
    auto* help = openHelp({});
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(shown(screen, "Victory"));
    EXPECT_FALSE(shown(screen, "Failure"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(helpShown("General" + std::to_string(i) + "/Portrait"));
    // The slot can still be pressed with nobody offered. The index must stay at -1, the value for
    // no choice, since 0 would point into an empty list.
    EXPECT_EQ(app->tap(helpPath("General0")), "");
    EXPECT_EQ(help->selectioGeneralIndex, -1);
}

TEST_F(ResultPanelsTest, PickingAGeneralShowsItsWordsAndTheFightButton) {
    auto* help = openHelp({general(301, "愿助一臂之力", 5001, 1301), general(302, "看我的", 5002, 1302)});
    ASSERT_NE(help, nullptr);
    // Both offered slots are filled in list order, so the icon follows the index: slot 0 has
    // Look/1301 and slot 1 has Look/1302. Slot 2 has no general and keeps its portrait hidden.
    for (int i = 0; i < 2; ++i) {
        auto* portrait = app->node("Manager/" + helpPath("General" + std::to_string(i) + "/Portrait"));
        ASSERT_NE(portrait, nullptr);
        EXPECT_TRUE(portrait->activeInHierarchy());
        auto* tex = portrait->getComponent<platform::ui::Texture>();
        EXPECT_EQ(tex->texturePath, "Look/" + std::to_string(1301 + i));
        EXPECT_EQ(tex->shader, "Unlit/Transparent Colored ETCHalf");
    }
    EXPECT_FALSE(helpShown("General2/Portrait"));
    EXPECT_TRUE(helpShown("Tip"));
    EXPECT_FALSE(helpShown("BtnFight"));

    // The fight button does nothing without a choice (it is hidden; pressed by its handler).
    help->OnOperation(4);
    EXPECT_TRUE(guide.steps.empty());

    // A choice swaps the hint for the general's words and brings out the fight button; the index
    // is the position in the offered list, not the general's id 302.
    ASSERT_EQ(app->tap(helpPath("General1")), "");
    EXPECT_EQ(help->selectioGeneralIndex, 1);
    EXPECT_FALSE(helpShown("Tip"));
    EXPECT_TRUE(helpShown("Talk"));
    EXPECT_TRUE(helpShown("BtnFight"));
    EXPECT_EQ(app->node("Manager/" + helpPath("Talk"))->getComponent<platform::ui::Label>()->text, "看我的");

    // Picking another general replaces the earlier choice, both the index and the words.
    ASSERT_EQ(app->tap(helpPath("General0")), "");
    ASSERT_EQ(app->tap(helpPath("General0")), "");  // the second press changes nothing
    EXPECT_EQ(help->selectioGeneralIndex, 0);
    EXPECT_EQ(app->node("Manager/" + helpPath("Talk"))->getComponent<platform::ui::Label>()->text, "愿助一臂之力");

    // Beyond the offered ones: the hint again, no fight button, no choice.
    ASSERT_EQ(app->tap(helpPath("General2")), "");
    // Slot 2 lies past the two offered generals, so pressing it also takes back the choice of slot
    // 0 made just before.
    EXPECT_EQ(help->selectioGeneralIndex, -1);
    EXPECT_TRUE(helpShown("Tip"));
    EXPECT_FALSE(helpShown("BtnFight"));
    EXPECT_FALSE(helpShown("Talk"));
}

TEST_F(ResultPanelsTest, RetryResendsTheSavedDungeonFightWithTheBorrowedGeneral) {
    // The hero dungeon's fight, as its screen sends it; a reset (type 1) is not kept.
    GameCache::saveDugeon = nullptr;
    // The order matters: the type 2 fight goes first and the reset second. If the reset were kept
    // as well, it would replace the fight and the retry below would carry type 1 and general 0
    // instead of 2 and 88.
    com::varn::io::RequestFactory::GetBossDungeonRequest(2, 12, 1203, 88, false);
    com::varn::io::RequestFactory::GetBossDungeonRequest(1, 12, 1203, 0, false);
    // Both requests do go out; only the keeping differs. Reading them here also empties the
    // record, as sent() hands over what came since its last call.
    ASSERT_EQ(sent().size(), 2u);
    auto* help = openHelp({general(301, "愿助一臂之力", 5001, 1301), general(302, "看我的", 5002, 1302)});
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(app->tap(helpPath("General1")), "");
    // Drops whatever was recorded up to the choice, so that the empty check after the fight button
    // speaks for that press alone.
    sent();
    ASSERT_EQ(app->tap(helpPath("BtnFight")), "");
    ASSERT_EQ(guide.steps, (std::vector<int>{5002}));
    EXPECT_EQ(guide.method, "OnShowResult");
    EXPECT_TRUE(sent().empty());  // nothing until the guide's view closes

    // Plays the guide closing its view: the guide stub kept the receiver and the method name it
    // was given, and the message reaches OnShowResult, which does the retry.
    guide.receiver->sendMessage(guide.method);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 42);
    EXPECT_EQ(requests[0].fields.value("type", -1), 2);
    EXPECT_EQ(requests[0].fields.value("dungeonId", -1), 12);
    EXPECT_EQ(requests[0].fields.value("dungeonMapID", -1), 1203);
    // The player's own general 88 stays in its field as saved. The borrowed one travels beside it
    // in borrow_general_id, here 302 from index 1.
    EXPECT_EQ(requests[0].fields.value("general_id", -1), 88);
    EXPECT_EQ(requests[0].fields.value("borrow_general_id", -1), 302);
    // The saved fight is used up by the retry. A second OnShowResult would find none and send
    // nothing, as the next test shows.
    EXPECT_EQ(GameCache::saveDugeon, nullptr);
    EXPECT_EQ(store.getString("borrowGeneral"), "1");
    // The scenes are looked up after a frame, so that their removal has taken effect.
    app->stepFrames(1);
    EXPECT_EQ(sm->getSceneViewer(screens::kFightResult), nullptr);
    EXPECT_EQ(sm->getSceneViewer(screens::kBattle), nullptr);
}

TEST_F(ResultPanelsTest, RetryWithoutASavedFightChangesNothingAndAMissingGuideStepRetriesAtOnce) {
    // The saved fight is static state, so it is cleared here rather than left to whatever ran
    // before.
    GameCache::saveDugeon = nullptr;
    auto* help = openHelp({general(301, "愿助一臂之力", 5001, 1301)});
    ASSERT_EQ(app->tap(helpPath("General0")), "");
    sent();
    // A general is chosen but there is no fight to resend. The handler must then leave everything
    // alone: no request, the screen still open and no "borrowGeneral" mark in the store.
    help->OnShowResult();
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(sm->getSceneViewer(screens::kFightResult), nullptr);
    EXPECT_EQ(store.getString("borrowGeneral"), "");

    // A step the guide table lacks would leave the player waiting for a view that never
    // opens: the retry goes out at once.
    guide.known = false;
    // An empty request is enough, since only the borrowed id is checked. The choice made earlier
    // still holds, so index 0 gives 301 without another press on the slot.
    GameCache::saveDugeon = std::make_shared<com::varn::messages::BossDungeonRequest>();
    ASSERT_EQ(app->tap(helpPath("BtnFight")), "");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields.value("borrow_general_id", -1), 301);
}

TEST_F(ResultPanelsTest, WinningFightsListRowsAndTheirReplayRequest) {
    auto row = [](int id, const std::string& name, int level, int stars) {
        auto s = std::make_shared<FightStrategyResponse>();
        s->setId(id);
        s->setUser_name(name);
        s->setUser_level(level);
        s->setStar_lvl(stars);
        return s;
    };
    auto f = lost();
    // Star levels at the integer limits: every star dark, and none (no signed overflow).
    f->setListFightStrategy(listOf<FightStrategyResponse>({row(901, "关云长", 42, 2), row(902, "张翼德", 7, 5),
                                                           row(903, "赵子龙", 1, INT_MIN), row(904, "马孟起", 1, INT_MAX)}));
    auto* s = open(f);
    const std::string list = "Failure/RaiderRoot/FightResultRaiders/List/";
    // Asserted first because the star lookup below uses the found node without a check.
    ASSERT_NE(at(s, list + "Row0"), nullptr);
    EXPECT_TRUE(shown(s, list + "Row0"));
    EXPECT_TRUE(shown(s, list + "Row1"));
    // Four fights fill Row0 to Row3; a fifth row exists in the layout and must stay hidden.
    EXPECT_FALSE(shown(s, list + "Row4"));
    EXPECT_EQ(text(s, list + "Row0/Name"), "关云长 Lv.42");
    EXPECT_EQ(text(s, list + "Row1/Name"), "张翼德 Lv.7");
    auto star = [&](int r, int k) {
        return at(s, list + "Row" + std::to_string(r) + "/Stars/Star" + std::to_string(k))->getComponent<Sprite>();
    };
    // Star k gets "10210" while k < 5 - level. Level 2 gives 3, so stars 0 to 2 have it and 3 and
    // 4 are gray. For INT_MIN the difference does not fit an int, yet all five must have it; for
    // INT_MAX it is far below zero and none may.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(star(0, k)->spriteName, k < 3 ? "10210" : "star_gray") << k;  // 5 - 2 stars
        EXPECT_EQ(star(1, k)->spriteName, "star_gray") << k;                  // 5 stars set none
        EXPECT_EQ(star(2, k)->spriteName, "10210") << k;
        EXPECT_EQ(star(3, k)->spriteName, "star_gray") << k;
    }
    EXPECT_FLOAT_EQ(star(0, 0)->alpha(), 1);

    auto* raiders = s->node().getComponentInChildren<FightRaiders>(true);
    ASSERT_NE(raiders, nullptr);
    EXPECT_FALSE(raiders->isOpenPlayerInfos);
    ASSERT_EQ(app->tap("UI Root/FightResultView/" + std::string("Failure/RaiderRoot/FightResultRaiders/Arrow")), "");
    EXPECT_TRUE(raiders->isOpenPlayerInfos);
    // Lets time run on after the arrow, so that the row is pressed with the list opened and not in
    // the same moment.
    app->advance(0.5);

    sent();
    ASSERT_EQ(app->tap("UI Root/FightResultView/" + list + "Row1"), "");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 23);
    // The row's own fight is asked for: Row1 holds the second entry, id 902.
    EXPECT_EQ(requests[0].fields.value("id", -1), 902);
    EXPECT_EQ(requests[0].fields.value("rerun_type", -1), 1);
    // The screen is only switched off here, not removed as in the retry with a borrowed general,
    // so `s` can still be read.
    EXPECT_FALSE(s->node().activeSelf());
}

TEST_F(ResultPanelsTest, BackOnAWonFightWithAQuizShowsItAndKeepsTheScreen) {
    // The template and the class must both be in place before Init builds the rows: the prefab
    // name "test/AnswerRow" leads to this file, and the file names the class registered on the
    // next line.
    app->writeAsset("templates/test/AnswerRow.json", R"({"name": "AnswerRow", "components": [{"class": "AnswerRow"}]})");
    app->classes().add<AnswerRow>("AnswerRow");
    auto answer = [](int id, const std::string& text) {
        auto a = std::make_shared<Answer>();
        a->setAnswer_id(id);
        a->setAnswer_content(text);
        return a;
    };
    // At most three rows are made, and the last mark goes to the row of the final answer. Two
    // answers mark row 1; with four the final one has index 3, which gets no row, so nothing is
    // marked; with none there are no rows at all.
    struct Case {
        int answers;
        std::size_t rows;
        int lastRow;  // -1: none marked
    } cases[] = {{2, 2, 1}, {4, 3, -1}, {0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        auto q = std::make_shared<QuestionResponse>();
        q->setQuestion_id(55);
        q->setQuestion("赤壁之战发生在哪一年？");
        q->setQuestion_icon(1101);
        std::vector<std::shared_ptr<Answer>> list;
        for (int i = 0; i < c.answers; ++i) list.push_back(answer(i + 1, "建安" + std::to_string(10 + i) + "年"));
        q->setAnswerList(listOf(std::move(list)));
        auto f = won(0);
        f->setQuestionResponse(q);
        auto* s = open(f);
        // The back button stays hidden until the chain is through, so the tap has to wait for it.
        finishChain();
        ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnBack"), "");
        auto* quiz = s->node().getComponentInChildren<QuestionView>(true);
        ASSERT_NE(quiz, nullptr);
        EXPECT_EQ(quiz->labelQuestionDesc->text, "赤壁之战发生在哪一年？");
        // With a quiz to show, Back must leave both scenes standing; without one the same button
        // closes the battle.
        EXPECT_NE(sm->getSceneViewer(screens::kFightResult), nullptr);
        EXPECT_NE(sm->getSceneViewer(screens::kBattle), nullptr);

        // The answer row is the shop subsystem's; a stand-in row here.
        quiz->prefabAnswer = "test/AnswerRow";
        // Init reads prefabAnswer while filling the table, so the name has to be changed before
        // this call.
        quiz->Init();
        auto rows = quiz->table->node().getComponentsInChildren<AnswerRow>(true);
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->questionId, 55);
            // The index is cast to int because lastRow can be -1; compared as std::size_t, that
            // value would turn into a huge unsigned number.
            EXPECT_EQ(rows[i]->isLast, static_cast<int>(i) == c.lastRow) << i;
            EXPECT_EQ(rows[i]->answer->Answer_id(), static_cast<int>(i) + 1);
        }
        // Takes the screen down and lets a frame pass, so the next case opens a new one with its
        // own question.
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

}  // namespace
}  // namespace tk::test
