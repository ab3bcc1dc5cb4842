// The help popups opened by a screen's help button and by the text-only openers, the question to
// customer service, and the customer-service screen's requests and report list.

#include "HelpFixture.h"

#include "framework/FrameworkFixture.h"
#include "protocol/account/CustomerService.h"

namespace tk::test {
namespace {

using com::varn::help::CustomerServiceViewScript;
using com::varn::help::HelpViewer;
namespace msg = com::varn::messages;

// Every report carries id 1, so tests tell reports apart by name, text and place in the list. An
// absent reply (std::nullopt) and an empty one are passed on as two different inputs, though the
// screen is expected to treat both as unanswered.
std::shared_ptr<msg::ServiceProblemResponse> report(const std::string& name, const std::string& text,
                                                    std::optional<std::string> reply) {
    auto r = std::make_shared<msg::ServiceProblemResponse>();
    r->setId(1);
    r->setNickName(name);
    r->setProblem_desc(text);
    r->setProblem_reply(std::move(reply));
    return r;
}

// The order given here is the order the screen is expected to show; tests hand the result to
// push() as response 107.
std::shared_ptr<msg::ServiceProblemListResponse> reports(std::vector<std::shared_ptr<msg::ServiceProblemResponse>> list) {
    auto l = std::make_shared<msg::ServiceProblemListResponse>();
    l->setServiceProblemList(std::make_shared<std::vector<std::shared_ptr<msg::ServiceProblemResponse>>>(std::move(list)));
    return l;
}

class HelpPopupTest : public HelpTest {
protected:
    // activeSelf() reads the question's own flag, whatever its parents' state; a popup without the
    // object counts as not showing it.
    bool askShown(const HelpViewer& help) const { return help.objAsk && help.objAsk->activeSelf(); }
};

TEST_F(HelpPopupTest, AScreensHelpButtonShowsItsRowsTextAndTheQuestionLeadsToCustomerService) {
    ASSERT_NE(open<SceneViewer>(screens::kTurntableViewScript), nullptr);
    // sent() also empties the record, so this call drops what opening the wheel sent and the
    // comparison at the end sees later requests only.
    sent();
    tap("TurntableView/BtnHelp");
    auto* help = shown<HelpViewer>(screens::kHelp);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->ParentView(), shown<SceneViewer>(screens::kTurntableViewScript));
    // The text is UTF-8 with three bytes for each of these characters, so 18 bytes are exactly the
    // first six.
    EXPECT_EQ(help->labelHelp->text.substr(0, 18), "每次转动转盘");
    EXPECT_TRUE(askShown(*help));
    EXPECT_NE(help->labelHelp->node().getComponent<platform::ui::BoxCollider>(), nullptr) << "the text can be dragged";

    tap("HelpView/Ask/BtnAsk");
    EXPECT_EQ(shown<HelpViewer>(screens::kHelp), nullptr);
    EXPECT_NE(shown<SceneViewer>(screens::kTurntableViewScript), nullptr) << "a full-screen screen stays";
    ASSERT_NE(shown<CustomerServiceViewScript>(screens::kCustomerServiceViewScript), nullptr);
    // Request 56 serves two purposes: type 1 asks for the list, type 0 files a report. All fields
    // are compared, so an extra one fails too.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{56, {{"type", 1}, {"proplemType", 0}}}})) << "listing sends no text";
}

TEST_F(HelpPopupTest, TheQuestionFromAPopupScreensHelpClosesThatScreenToo) {
    auto* list = open<SceneViewer>(screens::kFunctionList);
    ASSERT_NE(list, nullptr);
    // Guards the case under test: above a full-screen parent OnAsk() leaves that parent open, as
    // the test before shows, and the expectations below would not apply.
    ASSERT_FALSE(list->IsFullScreen());
    auto* help = open<HelpViewer>(screens::kHelp);
    ASSERT_NE(help, nullptr);
    // This popup was opened directly and not by a help button, so its parent is set by hand;
    // OnAsk() closes that parent along with the popup.
    help->setParentView(list);
    help->OnAsk();
    app->stepFrames(2);
    EXPECT_EQ(shown<SceneViewer>(screens::kFunctionList), nullptr);
    EXPECT_EQ(shown<HelpViewer>(screens::kHelp), nullptr);
    EXPECT_NE(shown<CustomerServiceViewScript>(screens::kCustomerServiceViewScript), nullptr);
}

TEST_F(HelpPopupTest, TheTextPopupNeverOffersTheQuestion) {
    // Opened bare, and the way the VIP detail and the login screen fill it, by name.
    auto* help = open<HelpViewer>(screens::kHelpText);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(askShown(*help));
    // These methods are found by their name in a string, so the spelling must match the receiver's
    // exactly; the compiler won't notice a rename on one side.
    help->node().sendMessage("ClostAsk");
    help->node().sendMessage("setHelpTitle", std::string("VIP3特权"));
    help->node().sendMessage("setHelpText", std::string("每日额外体力"));
    EXPECT_EQ(help->labelTitle->text, "VIP3特权");
    EXPECT_EQ(help->labelHelp->text, "每日额外体力");
    EXPECT_FALSE(askShown(*help));
}

// Catches the screen's tips in a log of its own, so a test can check what the player is told and
// also that nothing was said.
class CustomerServiceTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        SceneManager::dialogQueueSeam.install(&tips);
    }
    void TearDown() override {
        // The seam is static and points at a member of this fixture, so it is cleared before the
        // fixture, and the log with it, is destroyed.
        SceneManager::dialogQueueSeam.reset();
        HelpTest::TearDown();
    }
    // Gives false for a closed screen or a missing node as well as for a hidden mark, so pair it
    // with a check that some kind is marked.
    bool marked(int kind) const {
        auto* screen = shown<CustomerServiceViewScript>(screens::kCustomerServiceViewScript);
        const platform::Node* mark = screen ? screen->node().find("Kinds/Kind" + std::to_string(kind) + "/Chosen") : nullptr;
        return mark && mark->activeInHierarchy();
    }
    MessageLog tips;
    // Opening the screen itself sends the listing request; it is dropped here so that each test
    // starts with an empty record.
    CustomerServiceViewScript* openService() {
        auto* s = open<CustomerServiceViewScript>(screens::kCustomerServiceViewScript);
        sent();
        return s;
    }
    // type() returns an empty string on success. A failed ASSERT leaves just this helper, not the
    // test that called it.
    void typeReport(const std::string& text) { ASSERT_EQ(app->type("UI Root/CustomerService/Input", text), ""); }
};

TEST_F(CustomerServiceTest, TheListShowsEachReportWithItsReplyOrTheWaitingText) {
    set(Property::userName, std::string("赵云"));
    auto* s = openService();
    ASSERT_NE(s, nullptr);
    // Three cases in one list: an answered report whose text holds a colour tag, one with no
    // reply, and one with an empty reply.
    push(107, reports({report("赵云", "[ff0000]充值未到账[-]", std::string("已为您补发")),
                       report("赵云", "武将无法升级", std::nullopt), report("赵云", "求助", std::string())}));
    EXPECT_EQ(s->labelInfo->text,
              "赵云：[ff0000]充值未到账[-]\n客服回复：已为您补发\n\n"
              "赵云：武将无法升级\n客服回复：客服暂未回复，请耐心等待。\n\n"
              "赵云：求助\n客服回复：客服暂未回复，请耐心等待。\n\n");
    EXPECT_FALSE(s->labelInfo->markup) << "the players' text is shown as they typed it";

    // A later list replaces the text.
    push(107, reports({report("赵云", "新问题", std::nullopt)}));
    EXPECT_EQ(s->labelInfo->text, "赵云：新问题\n客服回复：客服暂未回复，请耐心等待。\n\n");
}

TEST_F(CustomerServiceTest, AReportGoesOutWithItsTypeAndShowsOnlyWhenTheServerListsIt) {
    auto* s = openService();
    ASSERT_NE(s, nullptr);
    push(107, reports({report("赵云", "旧问题", std::string("已处理"))}));
    const std::string before = s->labelInfo->text;

    tap("CustomerService/BtnSend");
    EXPECT_TRUE(sent().empty()) << "an empty input sends nothing";

    tap("CustomerService/Kinds/Kind2");
    typeReport("元宝少了");
    tap("CustomerService/BtnSend");
    // The 2 in proplemType comes from the tap on Kind2, and the text goes out just as typed.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{56, {{"type", 0}, {"proplemType", 2}, {"problem_desc", "元宝少了"}}}}));
    EXPECT_EQ(s->labelInfo->text, before) << "nothing is shown as filed before the server has it";
    // The text stays in the input until a list arrives, so a report that gets no answer need not
    // be typed again.
    EXPECT_EQ(s->inputInfo->text, "元宝少了");
    tap("CustomerService/BtnSend");
    EXPECT_TRUE(sent().empty()) << "the same report is not sent twice while it waits";

    push(107, reports({report("赵云", "元宝少了", std::nullopt), report("赵云", "旧问题", std::string("已处理"))}));
    // rfind with start 0 can match only at the very beginning, so this checks that the new report
    // comes first.
    EXPECT_EQ(s->labelInfo->text.rfind("赵云：元宝少了\n客服回复：客服暂未回复", 0), 0u);
    EXPECT_EQ(s->inputInfo->text, "");
    // A new report going out shows that the list ended the wait as well as clearing the input.
    typeReport("再问一次");
    tap("CustomerService/BtnSend");
    ASSERT_EQ(sent().size(), 1u);
}

TEST_F(CustomerServiceTest, AnEmptyInputDoesNothingTheChosenTopicShowsAndAnUnansweredReportCanGoAgain) {
    auto* s = openService();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(marked(1) || marked(2) || marked(3)) << "no topic is chosen yet";
    tap("CustomerService/BtnSend");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(tips.messages.empty()) << "nothing typed, nothing happens";

    tap("CustomerService/Kinds/Kind2");
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1) || marked(3));
    tap("CustomerService/Kinds/Kind3");
    EXPECT_TRUE(marked(3));
    EXPECT_FALSE(marked(2));

    typeReport("元宝少了");
    tap("CustomerService/BtnSend");
    ASSERT_EQ(sent().size(), 1u);
    // Cleared so that the comparison below holds just the tip from the second tap.
    tips.messages.clear();
    tap("CustomerService/BtnSend");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips.messages, std::vector<std::string>{"反馈正在提交，请稍候"});

    // The server never lists it: the player is told, and the report, still typed, goes again.
    tips.messages.clear();
    // Both taps on the send button advanced a second each, so about kAnswerSeconds + 2 have passed
    // since the report went out and the wait is surely over.
    app->advance(CustomerServiceViewScript::kAnswerSeconds);
    EXPECT_EQ(tips.messages, std::vector<std::string>{"客服暂时没有回应，请稍后再试"});
    EXPECT_EQ(s->inputInfo->text, "元宝少了");
    tap("CustomerService/BtnSend");
    // The topic chosen last, Kind3, outlives the failed wait along with the text.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{56, {{"type", 0}, {"proplemType", 3}, {"problem_desc", "元宝少了"}}}}));

    // A list in time ends the wait without a word.
    tips.messages.clear();
    push(107, reports({report("赵云", "元宝少了", std::nullopt)}));
    // Runs through a whole wait again: a timer left running by the list would have posted its tip
    // by now.
    app->advance(CustomerServiceViewScript::kAnswerSeconds);
    EXPECT_TRUE(tips.messages.empty());
}

TEST_F(CustomerServiceTest, AListArrivingWhileTheScreenIsClosedChangesNothing) {
    // No screen exists to take the list, so the handler must cope with finding none.
    push(107, reports({report("赵云", "问题", std::nullopt)}));
    EXPECT_EQ(shown<SceneViewer>(screens::kCustomerServiceViewScript), nullptr);
    auto* s = openService();
    ASSERT_NE(s, nullptr);
    // The list is not kept for the next opening either: the text stays empty until one arrives
    // with the screen open.
    EXPECT_EQ(s->labelInfo->text, "");
}

}  // namespace
}  // namespace tk::test
