// The account e-mail screen: query or recovery on opening, the sub-panel of the account's
// state, and the address check.

#include "AccountFixture.h"
#include "login/account/ActiveEMailViewer.h"

namespace tk::test {
namespace {

using login::ActiveEMailViewer;

class EmailScreenTest : public AccountTest {
protected:
    // The account is remembered before the screen opens, because the query takes its userName from
    // there.
    void SetUp() override {
        AccountTest::SetUp();
        remember("liubei", "pw1");
    }
    // Which sub-panels show.
    static std::vector<bool> shownStates(ActiveEMailViewer& v) {
        // The flags follow the order of tranEmails. Tests compare the whole vector, so a panel
        // left open beside the right one fails too.
        std::vector<bool> out;
        for (auto& n : v.tranEmails) out.push_back(n->activeSelf());
        return out;
    }
};

TEST_F(EmailScreenTest, OpenedDirectlyItQueriesTheAccount) {
    auto* v = sm->loadScene<ActiveEMailViewer>(60624);
    ASSERT_NE(v, nullptr);
    app->stepFrames(2);
    // No answer has arrived yet, so the first panel shows while the query is under way.
    EXPECT_EQ(shownStates(*v), (std::vector<bool>{true, false, false, false}));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["type"], 254);
    EXPECT_EQ(requests[0].fields["reqType"], 1);
    EXPECT_EQ(requests[0].fields["userName"], "liubei");
    EXPECT_FALSE(requests[0].fields.contains("email"));

    auto account = std::make_shared<com::varn::messages::AccountResponse>();
    account->setState(2);
    account->setEmail("lb@shu.cn");
    account->setRespType(1);
    // The answer is handed straight to the viewer. Its state picks the panel: state 2 shows index
    // 2.
    v->setResponse(account);
    EXPECT_EQ(shownStates(*v), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(v->inputEmail->editable) << "a bound address cannot be changed";
    EXPECT_EQ(v->inputEmail->text, "lb@shu.cn");

    v->inputEmail->setText("lb@shu.cn");
    tap("ActiveEMail/BtnSend");
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // With a bound address the button sends reqType 3; the same button sends 2 when the screen was
    // opened for recovery.
    EXPECT_EQ(requests[0].fields["reqType"], 3);
    EXPECT_EQ(requests[0].fields["email"], "lb@shu.cn");
}

TEST_F(EmailScreenTest, FromTheLoginPanelItRecoversThePasswordAndChecksTheAddress) {
    setLoginType(1);
    auto* screen = openLogin();
    tap("LoginView/LoginManager/LoginPanel/BtnEmail");
    auto* v = sm->getSceneViewer<ActiveEMailViewer>(60624);
    ASSERT_NE(v, nullptr);
    // This flag separates recovery from the plain query and goes with the fourth panel, index 3.
    EXPECT_TRUE(v->isFindPassName);
    EXPECT_EQ(v->labelTitle->text, "找回密码");
    EXPECT_EQ(shownStates(*v), (std::vector<bool>{false, false, false, true}));
    sent();  // the login screen's own connection traffic, if any
    type("ActiveEMail/Email", "no-at-sign");
    tap("ActiveEMail/BtnSend");
    EXPECT_EQ(dialogText(), "请输入正确的邮箱地址");
    // The address is checked before anything is sent: without an "@" there is a tip and no
    // request.
    EXPECT_TRUE(sent().empty());
    // Closes the tip first, so that the next input and tap reach the e-mail screen.
    press("OnBack");
    type("ActiveEMail/Email", "lb@shu.cn");
    tap("ActiveEMail/BtnSend");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["reqType"], 2);
    (void)screen;
}

}  // namespace
}  // namespace tk::test
