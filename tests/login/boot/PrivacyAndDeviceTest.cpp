// The privacy prompt (its notice, permissions, stored acceptance and consent) and the device
// report that waits for that consent.

#include "login/boot/BootFixture.h"

#include "data/cache/CacheHooks.h"
#include "login/boot/PrivancyView.h"
#include "protocol/account/ClientReport.h"
#include "startup/sdk/SdkConstant.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

namespace tk::test {
namespace {

// The prompt has three link rows, so five links overflow it. The # in the first link is a place
// for the publisher id and becomes p=4015 when the link is opened.
constexpr const char* kNoticeWithFiveLinks = R"({"title": "隐私", "content": "内容",
  "permissions": "android.permission.CAMERA",
  "links": [{"text": "l1", "link": "https://store.example/1?p=#"}, {"text": "l2", "link": "x"}, {"text": "l3", "link": "x"},
            {"text": "l4", "link": "x"}, {"text": "l5", "link": "x"}]})";

class Privacy : public BootFixture {
protected:
    // Creates the prompt straight from its template, without a manager or a parent node. The
    // result is null when the template or its component is not found.
    PrivancyView* prompt() {
        platform::Node* n = app->templates().instantiate("Prefabs/boot/PrivancyView", nullptr);
        return n ? n->getComponent<PrivancyView>() : nullptr;
    }
    void open(PrivancyView* p, bool force) {
        // The two callbacks only count, so a test can check both that an outcome was reported and
        // that it was reported once.
        p->OnStart(force, [this] { ++successes; }, [this] { ++failures; });
    }
    // Picks the permission requests out of everything the bridge recorded, in the order they were
    // made.
    std::vector<std::string> permissionRequests() const {
        std::vector<std::string> out;
        for (const auto& c : bridge->calls())
            if (c.method == com::oru::sdk::SdkConstant::METHOD_RequestPermission) out.push_back(c.text);
        return out;
    }
    void servePrivacyAt(const std::string& path) {
        // A # in the path is filled with the publisher id, so /privacy/#.json is asked for as
        // /privacy/4015.json.
        endpointTable([&](com::oru::data::URLItem& row) { row.setPrivancyUrl(server.url(path)); });
    }
    int successes = 0;
    int failures = 0;
};

TEST_F(Privacy, AStoredAcceptanceSkipsThePromptAndStillRecordsConsent) {
    servePrivacyAt("/privacy/#.json");
    startClient();
    store.setInt(PrivancyView::ST_Prefs, 1);
    PrivancyView* p = prompt();
    ASSERT_NE(p, nullptr);
    open(p, false);
    // Success is reported inside the call to OnStart, so nothing has to be pumped first.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(com::oru::sdk::DeviceInfo::consent());
    // The stored acceptance is found before the notice is asked for, so the server sees no
    // request.
    EXPECT_EQ(server.hits("/privacy/4015.json"), 0);
}

TEST_F(Privacy, AcceptingAskForcedNoticeShowsItsLinksAndAsksForEveryPermission) {
    servePrivacyAt("/privacy/#.json");
    server.route("/privacy/4015.json", kNoticeWithFiveLinks);
    startClient();
    store.setInt(PrivancyView::ST_Prefs, 1);
    PrivancyView* p = prompt();
    open(p, true);  // the login screen's button shows it even after an acceptance
    // The notice comes over HTTP, and the root is switched on only when it has been read.
    pump([&] { return p->root->activeSelf(); });
    // The pump can also end with its condition unmet, so the result is checked before the rows are
    // read.
    ASSERT_TRUE(p->root->activeSelf());
    EXPECT_EQ(p->labelTitle->text, "隐私");
    std::vector<std::string> shown;
    for (auto& row : p->links)
        if (row->node().activeSelf()) shown.push_back(row->label->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"l1", "l2", "l3"})) << "more links than rows: the first rows only";

    p->OnConfirm();
    // One request covers everything: the built-in permissions, then those named by the notice,
    // joined with a #.
    EXPECT_EQ(permissionRequests(), std::vector<std::string>{std::string(PrivancyView::ST_BasePermissions) +
                                                             "#android.permission.CAMERA"});
    p->links[0]->OnOpenURL();
    EXPECT_EQ(shell->openedUrls(), std::vector<std::string>{"https://store.example/1?p=4015"});
    // The acceptance stored at the start is wiped, so the 1 read below can only have been written
    // by OnPermissionSuccess.
    store.removeAll();
    p->OnPermissionSuccess();
    EXPECT_EQ(store.getInt(PrivancyView::ST_Prefs), 1);
    // Confirming and the granted permissions together report success a single time.
    EXPECT_EQ(successes, 1);
}

TEST_F(Privacy, DecliningRefusedPermissionsAndAnUnreadableNoticeAllEndInFailureWithoutConsent) {
    servePrivacyAt("/privacy/#.json");
    server.route("/privacy/4015.json", R"({"title": "t"})");
    server.route("/broken.json", "not json");
    startClient();
    PrivancyView* p = prompt();
    open(p, false);
    pump([&] { return p->root->activeSelf(); });
    EXPECT_FALSE(p->tableLinks->node().activeSelf()) << "a notice without links hides the table";
    p->OnCancel();
    p->OnPermissionFailure();
    // Declining and refused permissions each report one failure, and neither stores an acceptance
    // nor gives consent.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(store.getInt(PrivancyView::ST_Prefs), 0);
    EXPECT_FALSE(com::oru::sdk::DeviceInfo::consent());

    // The address is changed in the live endpoint row, so the same prompt can be opened again
    // without a new start.
    com::oru::data::URLSelector::Instance().Current()->setPrivancyUrl(server.url("/broken.json"));
    open(p, true);
    // The failure arrives with the HTTP answer. Text that is not JSON makes it three, and the 404
    // below makes it four.
    pump([&] { return failures == 3; });
    EXPECT_EQ(failures, 3);
    com::oru::data::URLSelector::Instance().Current()->setPrivancyUrl(server.url("/missing.json"));
    server.route("/missing.json", "gone", 404);
    open(p, true);
    pump([&] { return failures == 4; });
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(successes, 0);
}

TEST_F(Privacy, WithoutAPrivacyAddressTheBuiltInOneNamesThePublisher) {
    // No privacy address is set on the row, which is what makes the prompt build its own.
    endpointTable();
    startClient([](platform::AppSettings& s) { s.values["privacyHost"] = "privacy.example"; });
    com::oru::data::SDKInfo::instance().setPublisher(1001);
    PrivancyView* p = prompt();
    // The host comes from the privacyHost setting, and publisher 1001 becomes the folder
    // publisher_1001.
    EXPECT_EQ(PrivancyView::EncodeUrl(p->NoticeUrl()), "https://privacy.example:8481/publisher_1001/privancy.txt");
}

// The agreement panel of the prompt, reached from the notice's button, drawn as a player sees it.
class Agreement : public Privacy {
protected:
    void TearDown() override {
        // The pictures were opened on the app, so they are closed before the base class tears it
        // down.
        pictures.close();
        Privacy::TearDown();
    }
    GoldenScreen pictures;
};

TEST_F(Agreement, TheNoticesButtonOpensThePanelWhichStoresItsOwnAcceptance) {
    servePrivacyAt("/privacy/#.json");
    server.route("/privacy/4015.json", R"({"title": "用户协议与隐私政策", "content": "请阅读并同意以下协议。"})");
    startClient();
    // No manager is woken here, so the test makes the root itself. The tap paths below start from
    // it.
    app->scene().createRoot("UI Root").addComponent<platform::ui::UIRoot>();
    // An empty string means success here and in the taps and the picture comparison below;
    // otherwise the text goes into the failure message.
    ASSERT_EQ(pictures.open(*app), "");
    app->useUi(*pictures.system);
    platform::Node* n = app->templates().instantiate("Prefabs/boot/PrivancyView", app->scene().find("UI Root"));
    ASSERT_NE(n, nullptr);
    auto* p = n->getComponent<PrivancyView>();
    open(p, true);
    pump([&] { return p->root->activeSelf(); });
    platform::Node* panel = n->find("Root/Agreement");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getComponent<AgreementViewScript>(), nullptr);
    EXPECT_FALSE(panel->activeSelf());

    ASSERT_EQ(app->tap("UI Root/PrivancyView/Root/Dialog/Agreement"), "");
    app->stepFrames(2);
    ASSERT_TRUE(panel->activeInHierarchy());
    // The words are looked for in the last recorded drawing, so text that is set but not drawn
    // does not count.
    for (const char* shown : {"用户协议", "同意", "不同意"}) EXPECT_NE(pictures.recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_BOOT_GOLDEN_DIR) / "agreement.png"), "");

    ASSERT_EQ(app->tap("UI Root/PrivancyView/Root/Agreement/Confirm"), "");
    EXPECT_FALSE(panel->activeSelf());
    // The agreement has a key of its own, apart from that of the notice.
    EXPECT_EQ(store.getInt(AgreementViewScript::ST_Prefs), 1);
    EXPECT_TRUE(p->rootDialog->activeSelf()) << "back at the notice";
    EXPECT_EQ(successes + failures, 0) << "the notice itself is still open";

    app->advance(1.0);
    ASSERT_EQ(app->tap("UI Root/PrivancyView/Root/Dialog/Agreement"), "");
    ASSERT_EQ(app->tap("UI Root/PrivancyView/Root/Agreement/Cancel"), "");
    EXPECT_FALSE(panel->activeSelf());
    bool exited = false;
    for (const auto& c : bridge->calls()) exited = exited || c.method == "exitGame";
    EXPECT_TRUE(exited) << "declining the agreement closes the game";
}

// Keeps each request with its message id, in order, so a test can count and inspect what would
// have gone out.
class RecordingRequests : public com::varn::data::cache::ICacheRequests {
public:
    void sendRequest(std::int16_t id, std::shared_ptr<protocol::TBase> request, bool) override {
        sent.emplace_back(id, std::move(request));
    }
    std::vector<std::pair<std::int16_t, std::shared_ptr<protocol::TBase>>> sent;
};

TEST_F(Privacy, TheDeviceReportGoesOutOnceAndOnlyAfterConsent) {
    startClient([](platform::AppSettings& s) {
        s.screenWidth = 1920;
        s.screenHeight = 1080;
    });
    bridge->setAnswer("GetDeviceInfo", std::string("sdk-device"));
    RecordingRequests requests;
    // The hook keeps a pointer to a local object, so it has to be reset before this function ends.
    com::varn::data::cache::CacheHooks::requests.install(&requests);
    using com::oru::sdk::DeviceInfo;
    DeviceInfo::GetDeviceInfo();
    EXPECT_TRUE(requests.sent.empty()) << "kept back before consent";
    DeviceInfo::setConsent(true);
    auto report = DeviceInfo::GetDeviceInfo();
    DeviceInfo::GetDeviceInfo();
    // Reset before the assert, because a failing assert leaves the function at once and the hook
    // would point at a dead object.
    com::varn::data::cache::CacheHooks::requests.reset();
    // Three calls were made, one before consent and two after it, and a single report went out.
    ASSERT_EQ(requests.sent.size(), 1u) << "two account logins, one report";
    EXPECT_EQ(requests.sent[0].first, 57);
    EXPECT_EQ(report->Application(), "sdk-device");
    EXPECT_EQ(report->ScreenWidth(), app->app().device().screenWidth);
    // A value that was not filled in keeps its isset flag false, so it can be told from a real
    // zero.
    EXPECT_FALSE(report->__isset.graphicsPixelFillrate);
}

}  // namespace
}  // namespace tk::test
