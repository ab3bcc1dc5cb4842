// The login screen: the panel of each account road, the login server connection, the direct
// login on the wire, reset, change of account, deletion, and its picture.

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/Golden.h"
#include "AccountFixture.h"
#include "login/boot/PrivancyPrompt.h"
#include "login/boot/PrivancyView.h"
#include "framework/Utils.h"
#include "login/account/ServerScript.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"

namespace tk::test {
namespace {

// Compares whole lines; part of a line does not count as a match.
bool has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST_F(AccountTest, PanelAndConnectionFollowTheAccountRoad) {
    struct Case {
        const char* name;
        int loginType;
        int publisher;
        bool saved;
        bool review;
        const char* panel;
        bool connects;
    };
    // For login type 1 a saved account decides between the quick start and the login panel. Type 3
    // shows an SDK panel picked by the publisher: 1001 gives "SdkPanel", 1005 "YsdkPanel". Of the
    // types here only 1 connects on opening.
    const Case cases[] = {
        {"own account, first start", 1, 4015, false, false, "FastPanel", true},
        {"own account, remembered", 1, 4015, true, false, "LoginPanel", true},
        {"account service, remembered", 5, 4015, true, false, "LoginPanel", false},
        {"platform SDK", 3, 1001, false, false, "SdkPanel", false},
        {"platform SDK of a YSDK publisher", 3, 1005, false, false, "YsdkPanel", false},
        {"review mode", 1, 4015, true, true, "LoginPanel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so an account left by an earlier case would change the
        // panel of the next. Both stores must be emptied before remember() fills them.
        store.removeAll();
        secrets.removeAll();
        log.clear();
        if (c.saved) remember("liubei", "pw1");
        setLoginType(c.loginType, c.publisher);
        // Set in each round, in both directions, and before the screen opens.
        GameCache::IsIOSChkMode = c.review;
        auto* screen = openLogin();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(panelName(*screen), c.panel);
        EXPECT_EQ(has(log, "connect login.example.com:8001"), c.connects);
        // The next case needs a newly opened screen; two frames let the removal finish.
        sm->RemoveScene(50101);
        app->stepFrames(2);
    }
}

TEST_F(AccountTest, RememberedAccountFillsTheLoginPanel) {
    remember("liubei", "pw1");
    setLoginType(1);
    auto* screen = openLogin();
    auto* p = panel<login::StartGameScript>(*screen);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->inputUserName->text, "liubei");
    EXPECT_EQ(p->inputPassWord->text, "pw1");
    EXPECT_TRUE(GameCache::hasOldAccount);
    EXPECT_EQ(screen->labelVersion->text, "V2.1.0");
    EXPECT_FALSE(store.has("password")) << "the password lives only in the protected store";
}

TEST_F(AccountTest, DirectLoginSendsTheTypedAccount) {
    setLoginType(1);
    // The saved account brings up the login panel instead of the quick start. Its values must then
    // give way to the typed ones.
    remember("old", "oldpw");
    openLogin();
    type("LoginView/LoginManager/LoginPanel/UserName", "zhaoyun 子龙");
    type("LoginView/LoginManager/LoginPanel/PassWord", "secret");
    tap("LoginView/LoginManager/LoginPanel/BtnLogin");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 5);
    // Compares the complete message, so a missing or additional field fails as well.
    EXPECT_EQ(requests[0].fields, nlohmann::json::parse(
        R"({"type":0,"userName":"zhaoyun 子龙","password":"secret","publisher":"4015","client_type":"11",
            "client_version":"2.1.0","reqType":0})"));
}

TEST_F(AccountTest, QuickStartByAccountRoad) {
    setLoginType(1);
    auto* screen = openLogin();
    ASSERT_EQ(panelName(*screen), "FastPanel");
    // Called directly instead of through the button. With no account yet, the name and both
    // passwords go out as "0".
    panel<login::FastGameScript>(*screen)->ToLogin();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["type"], 3);
    EXPECT_EQ(requests[0].fields["userName"], "0");
    EXPECT_EQ(requests[0].fields["password"], "0");
    EXPECT_EQ(requests[0].fields["newPassword"], "0");
    EXPECT_FALSE(requests[0].fields.contains("email"));

    // The account service has no quick start: the registration panel shows instead.
    setLoginType(5);
    panel<login::FastGameScript>(*screen)->ToLogin();
    // One frame lets the change of panel take effect before it is looked up.
    app->step();
    EXPECT_EQ(panelName(*screen), "RegistrationPanel");
    EXPECT_TRUE(sent().empty());
}

TEST_F(AccountTest, PanelsSendRegistrationAndPasswordChange) {
    setLoginType(1);
    remember("liubei", "pw1");
    auto* screen = openLogin();
    panel<login::StartGameScript>(*screen)->OnToModifyPassword();
    app->stepFrames(2);
    auto* modify = panel<login::ModifyPasswordScript>(*screen);
    ASSERT_NE(modify, nullptr);
    remember("guanyu", "x");  // the name saved when the panel opened is the one sent
    modify->inputPassWord1->setText("pw1");
    modify->inputPassWord2->setText("pw2");
    modify->OnModifyPassword();
    // Back to the login panel first, because the next lines look up its script to reach the
    // registration.
    modify->OnBackView();
    app->step();
    panel<login::StartGameScript>(*screen)->OnToRegristration();
    app->stepFrames(2);
    auto* reg = panel<login::RegristrationScript>(*screen);
    ASSERT_NE(reg, nullptr);
    reg->inputUserName->setText("zhangfei");
    reg->inputPassWord->setText("");
    reg->OnRegistration();

    // Both requests are collected here at once, in the order they were sent: first the change,
    // then the registration.
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fields["type"], 2);
    EXPECT_EQ(requests[0].fields["userName"], "liubei");
    EXPECT_EQ(requests[0].fields["password"], "pw1");
    EXPECT_EQ(requests[0].fields["newPassword"], "pw2");
    EXPECT_EQ(requests[1].fields["type"], 1);
    EXPECT_EQ(requests[1].fields["userName"], "zhangfei");
    EXPECT_EQ(requests[1].fields["password"], "") << "empty inputs go as they are";
    // A registration fills the unused new password with "0", while a password change carries the
    // real one.
    EXPECT_EQ(requests[1].fields["newPassword"], "0");
}

TEST_F(AccountTest, SdkPanelsStartThePlatformLogin) {
    // Login type 2 with publisher 1062 also leads to the "YsdkPanel", as type 3 with 1005 does in
    // the table above.
    setLoginType(2, 1062);
    // Both values must be stored before the screen opens, since they are used during opening
    // without a tap.
    secrets.put("YSDK_OID", "oid-7");
    secrets.put("YSDK_Token", "tok-7");
    // This number comes back as the "type" of the login request.
    SDKInfo::instance().setLoginRequestType(12);
    auto* screen = openLogin();
    EXPECT_EQ(panelName(*screen), "YsdkPanel");
    // A kept open id and token log in at once.
    EXPECT_TRUE(has(log, "connect login.example.com:8001"));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["type"], 12);
    EXPECT_EQ(requests[0].fields["userName"], "oid-7");
    EXPECT_EQ(requests[0].fields["password"], "tok-7");
    EXPECT_EQ(requests[0].fields["newPassword"], "");

    // Clears the lines of the automatic login, so that the SDK line found below comes from the
    // button.
    log.clear();
    tap("LoginView/LoginManager/YsdkPanel/BtnWX");
    EXPECT_TRUE(has(log, "sdk login 6 1"));
    EXPECT_TRUE(GameCache::hasOldAccount);
}

TEST_F(AccountTest, ResetForgetsEverySavedValue) {
    setLoginType(1);
    remember("liubei", "pw1");
    // The extra values have different types and have nothing to do with the account. They show
    // that the reset empties the whole store and not just the login keys.
    store.setInt("pp_kw_4_privancy", 1);
    store.setFloat("GS_Volume", 0.5f);
    auto* screen = openLogin();
    ASSERT_EQ(panelName(*screen), "LoginPanel");
    tap("LoginView/BtnClearSave");
    EXPECT_FALSE(store.has("user"));
    EXPECT_FALSE(store.has("pp_kw_4_privancy"));
    EXPECT_FALSE(store.has("GS_Volume"));
    EXPECT_FALSE(secrets.get("password"));
    // With no saved account left, the screen falls back to the panel of a first start.
    EXPECT_EQ(panelName(*screen), "FastPanel");
}

TEST_F(AccountTest, ChangeOfAccountStartsANewSession) {
    setLoginType(1);
    auto* screen = openLogin();
    GameCache::server_id = 12;
    GameCache::playerUserid = 99;
    GameCache::setIsInGame(true);
    log.clear();
    // Runs Init again on a screen that is already open, with the state of an old session in place.
    screen->Init();
    EXPECT_EQ(GameCache::server_id, 0);
    EXPECT_EQ(GameCache::playerUserid, 0);
    EXPECT_FALSE(GameCache::IsInGame());
    // The order matters: the old connection is closed, then the session is reset, and only then is
    // the new connection opened.
    EXPECT_EQ(log, (std::vector<std::string>{"disconnect", "session reset", "connect login.example.com:8001"}));
}

TEST_F(AccountTest, AccountDeletionAsksTwiceAndNeedsTheWord) {
    setLoginType(1);
    auto* screen = openLogin();
    platform::Node* box = app->node("Manager/UI Root/LoginView/DelBox");
    ASSERT_NE(box, nullptr);
    // The first word is the beginning of the second, so the test also shows that a partial match
    // is not enough.
    for (const char* word : {"注销", "注销账户"}) {
        SCOPED_TRACE(word);
        tap("LoginView/BtnDel");
        EXPECT_EQ(dialogText(), "您确定要注销当前登录的账号吗");
        press("OnApply");
        EXPECT_EQ(dialogText(), "注销账户将无法恢复。您真的要注销吗？");
        press("OnApply");
        EXPECT_TRUE(box->activeSelf());
        type("LoginView/DelBox/Panel/Row/Input", word);
        tap("LoginView/DelBox/Panel/Confirm");
        // The box closes after either word; only the request or the error dialog tells them apart.
        EXPECT_FALSE(box->activeSelf());
        if (std::string(word) == "注销账户") {
            auto requests = sent();
            ASSERT_EQ(requests.size(), 1u);
            // Deletion goes out under message id 4, unlike the account login, which uses 5.
            EXPECT_EQ(requests[0].id, 4);
            EXPECT_EQ(requests[0].fields["type"], 6);
            EXPECT_EQ(requests[0].fields["server_id"], 0);
        } else {
            EXPECT_EQ(dialogText(), "输入错误");
            EXPECT_TRUE(sent().empty());
            // Closes the error dialog, so that the second round starts from the plain login
            // screen.
            press("OnApply");
        }
    }
    (void)screen;
}

class FakePrompt : public platform::Component, public ::login::boot::IPrivancyPrompt {
    TK_MESSAGES(FakePrompt, platform::Component) {}
    // Only stores what it is given, so the test decides when and how the prompt ends.
    void OnStart(bool force, std::function<void()> onSucc, std::function<void()> onFail) override {
        forced = force;
        succ = std::move(onSucc);
        fail = std::move(onFail);
    }
    bool forced = false;
    std::function<void()> succ, fail;
};

TEST_F(AccountTest, AgreementButtonStartsThePromptForcedAndHidesItAfter) {
    setLoginType(1);
    auto* screen = openLogin();
    platform::Node* node = screen->privancy.get();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->activeSelf());
    // The template carries the real prompt; a recording one takes its place here.
    auto* real = node->getComponent<PrivancyView>();
    ASSERT_NE(real, nullptr);
    // Removed at once, not at the end of the frame, so that the next call really finds a node
    // without a prompt.
    real->destroyNow();
    screen->OnAgreement();  // no prompt on the node: nothing happens
    EXPECT_FALSE(node->activeSelf());
    auto& prompt = node->addComponent<FakePrompt>();
    tap("LoginView/BtnAgreement");
    EXPECT_TRUE(node->activeSelf());
    EXPECT_TRUE(prompt.forced);
    // Calling an empty std::function would throw, so the test stops here if none was handed over.
    ASSERT_TRUE(prompt.fail);
    // A refusal has to hide the node too, not only an acceptance.
    prompt.fail();
    EXPECT_FALSE(node->activeSelf());
}

TEST_F(AccountTest, HelpMoreGamesAndShare) {
    setLoginType(1);
    openLogin();
    tap("LoginView/BtnHelp");
    tap("LoginView/BtnMoreGame");
    tap("LoginView/BtnShare");
    // Guards the index arithmetic below: with fewer than three lines, log.size() - 3 would wrap
    // around to a huge number.
    ASSERT_GE(log.size(), 3u);
    // rfind with position 0 tests the beginning only, because the help text goes on after these
    // words.
    EXPECT_EQ(log[log.size() - 3].rfind("help 选择账号登录后进入服务器", 0), 0u) << log[log.size() - 3];
    EXPECT_EQ(log[log.size() - 2], "enterUI 101");
    EXPECT_EQ(log[log.size() - 1], "enterUI 102");
}

#ifdef TK_TEST_SERVER_PICKER
TEST_F(AccountTest, PickerSavesAndConnectsToAWellFormedAddress) {
    setLoginType(1);
    services->settings["loginServerPickerDefault"] = "10.0.0.5:9001";
    auto* screen = openLogin();
    EXPECT_TRUE(screen->parentPopList->activeSelf());
    log.clear();
    screen->setDefaultPopList();
    EXPECT_EQ(store.getString("SAVE_URL_KEY"), "10.0.0.5:9001");
    EXPECT_TRUE(has(log, "connect 10.0.0.5:9001"));
    // Emptied so that the connect line checked below can only come from the selection change.
    log.clear();
    screen->popList->setSelection("bad:host:1");
    screen->OnSelectionChange();
    EXPECT_TRUE(has(log, "connect 10.0.0.5:9001")) << "an entry without exactly one ':' keeps the address";
}

// Without a default of its own the picker offers the login server in use: its box names it, and
// the default button connects there.
TEST_F(AccountTest, PickerWithoutItsSettingOffersTheLoginServerInUse) {
    setLoginType(1);
    auto* screen = openLogin();
    ASSERT_TRUE(screen->popList);
    EXPECT_EQ(screen->popList->selection, "login.example.com:8001");
    // A missing label is read as an empty text, so the check fails instead of dereferencing null.
    EXPECT_EQ(screen->popList->textLabel ? screen->popList->textLabel->text : "", "login.example.com:8001");
    log.clear();
    screen->setDefaultPopList();
    EXPECT_TRUE(has(log, "connect login.example.com:8001"));
}
#endif

// The login screen in Chinese, drawn by the software renderer, on the 3:2 screen it is laid out
// for, a wide one and a tall one: its background covers the width of each, and the height of all
// but the tall one, whose screen camera zooms out to show the whole layout. TK_UPDATE_GOLDEN=1
// writes them.
struct LoginShape {
    int width, height;
    const char* golden;
};

class LoginGolden : public AccountTest, public ::testing::WithParamInterface<LoginShape> {
protected:
    // The screen rectangle of the login screen's background, in pixels.
    static platform::render::Rect background(const platform::render::DrawList& list) {
        // Takes the first drawn command whose node path ends this way. If nothing matches, the
        // empty rectangle fails the check of the right edge.
        for (const auto& c : list.commands)
            if (c.node.ends_with("LoginView/Background")) return c.dst;
        return {};
    }
    // Half a pixel of tolerance allows for rounding. Without wholeHeight only the left and right
    // edges are checked.
    static void expectCovers(const platform::render::Rect& r, int width, int height, bool wholeHeight = true) {
        EXPECT_LE(r.x, 0.5f) << width << "x" << height;
        EXPECT_GE(r.right(), width - 0.5f) << width << "x" << height;
        if (!wholeHeight) return;
        EXPECT_LE(r.y, 0.5f) << width << "x" << height;
        EXPECT_GE(r.bottom(), height - 0.5f) << width << "x" << height;
    }
};

TEST_P(LoginGolden, TheBackgroundCoversTheScreen) {
    using namespace platform::render;
    const LoginShape shape = GetParam();
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    // Drops the fixture's own UI before this test builds a UISystem with its own renderer on the
    // same app.
    ui.reset();
    // Must be set before the login screen opens, because the background is fitted to the screen
    // size at that moment.
    app->app().setScreenSize(shape.width, shape.height);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    RecordingRenderer recorder;
    AtlasLibrary atlasLib;
    platform::ui::UISystem system(app->app(), recorder, fonts, atlasLib);
    setLoginType(1);
    remember("liubei", "pw1");
    auto* screen = openLogin();
    ASSERT_NE(screen, nullptr);
    // The same picture whether or not the build offers the server picker.
    com::varn::manager::Utils::SetActive(screen->parentPopList.get(), false);
    app->stepFrames(3);
    const DrawList& list = recorder.last();
    // Makes sure that texts and the remembered name were drawn at all, before the geometry and the
    // picture are compared.
    ASSERT_TRUE(list.find("账号登录") && list.find("登录") && list.find("liubei"));
    // Whole-number form of "at least 3:2". 600x400 gives 1200 >= 1200 and 711x400 gives 1422 >=
    // 1200, so both check the height; 533x400 gives 1066 and does not.
    expectCovers(background(list), shape.width, shape.height, 2 * shape.width >= 3 * shape.height);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ACCOUNT_GOLDEN_DIR) / shape.golden), "");
}

// The last argument names each case after its size, for example "600x400".
INSTANTIATE_TEST_SUITE_P(Shapes, LoginGolden,
                         ::testing::Values(LoginShape{600, 400, "login_screen.png"},
                                           LoginShape{711, 400, "login_screen_wide.png"},
                                           LoginShape{533, 400, "login_screen_tall.png"}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// A window resized under the open login screen: the SDL surface takes the new size and the
// screen is laid out again for it at the next frame, centred and scaled to the new height. The
// background keeps the size it was given when the screen opened, so a window made wider shows the
// clear colour at its sides until the next screen opens.
TEST_F(LoginGolden, AResizedWindowLaysTheScreenOutAgain) {
    using namespace platform::render;
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    ui.reset();
    app->app().setScreenSize(600, 400);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    auto sdl = SdlRenderer::createOffscreen(600, 400, &fonts, &error);
    ASSERT_TRUE(sdl) << error;
    AtlasLibrary atlasLib;
    platform::ui::UISystem system(app->app(), *sdl, fonts, atlasLib);
    // The golden picture is what the window's own surface drew.
    app->app().setScreenshotHook([&](const std::filesystem::path& file) { return sdl->writePng(file.string(), nullptr); });
    setLoginType(1);
    remember("liubei", "pw1");
    auto* screen = openLogin();
    ASSERT_NE(screen, nullptr);
    com::varn::manager::Utils::SetActive(screen->parentPopList.get(), false);
    app->stepFrames(2);
    // Taken before the resize, as the reference for the position expected afterwards.
    const platform::ui::Vec2 before = system.screenPointOf(*screen->objHelp);
    const Rect backBefore = background(system.drawList());

    // The surface is resized first, and the app is then told the size the surface really has.
    ASSERT_TRUE(sdl->resize(960, 540, &error)) << error;
    app->app().setScreenSize(sdl->width(), sdl->height());
    app->stepFrames(2);
    EXPECT_EQ(sdl->readPixels().width(), 960);
    const platform::ui::Vec2 after = system.screenPointOf(*screen->objHelp);
    // The scale is 540 / 400 = 1.35, measured from the middle of the screen, which moves from 300
    // to 480. A point at x = 100 would land at 480 - 200 * 1.35 = 210.
    EXPECT_NEAR(after.x, 480 + (before.x - 300) * 1.35f, 1.0f) << "the help button keeps its place in the layout";
    EXPECT_NEAR(after.y, before.y * 1.35f, 1.0f);
    const Rect backAfter = background(system.drawList());
    // The width grows only with the height: a background 600 wide becomes 810, which is less than
    // the 960 of the window.
    EXPECT_NEAR(backAfter.w, backBefore.w * 1.35f, 1.0f) << "the background was stretched once, for the old shape";
    EXPECT_NEAR(backAfter.h, 540, 1.0f);

    // An empty result means that the picture matches.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ACCOUNT_GOLDEN_DIR) / "login_screen_resized.png"), "");
}

}  // namespace
}  // namespace tk::test
