// The whole start: the manager opens the update screen, which runs the sync against a
// loopback HTTP server and opens the login screen.

#include "login/boot/BootFixture.h"

#include "login/boot/SyncViewer.h"
#include "startup/ResMgr.h"
#include "startup/unpack/ResPackWriter.h"
#include "startup/unpack/UnzipLocalResList.h"

#include <fstream>
#include <iterator>

namespace tk::test {
namespace {

using com::oru::data::ApplicationUpdateData;

// Reads in binary mode so that no bytes are changed. A file that is not there gives an empty
// string, so a comparison fails with a readable message.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SyncFlow : public BootFixture {
protected:
    // Puts one built-in pack among the assets, holding the single file u.txt with the content u.
    // It has to be there before startClient, since the first start unpacks it.
    void SetUp() override {
        BootFixture::SetUp();
        endpointTable();
        com::oru::manager::UnzipLocalResList packs;
        packs.version = "1.0";
        packs.fileSize = 1;
        // The list is optional, so it is created here with one entry. Without that, front() below
        // would have nothing to refer to.
        packs.items.emplace(1);
        packs.items->front().assetPath = "packs/builtin";
        const auto list = packs.encode();
        assets["Configure/thrift/UnzipLocalResItemList.bytes"] = std::string(list.begin(), list.end());
        const auto pack = com::oru::manager::ResPackWriter::write("unpacked", {{"u.txt", {'u'}}}, 1);
        // The list names the pack without an extension, while the asset itself is stored with
        // .bytes.
        assets["packs/builtin.bytes"] = std::string(pack->begin(), pack->end());
    }
    void serveUpdate(const ApplicationUpdateData& app) {
        server.route("/app/4015/version.bytes", encoded(app));
        server.route("/test/4015.txt", "version=9.9.9");
    }
    // Dialogs stay queued where the test can read them.
    void holdDialogs() {
        struct Holding : com::varn::manager::dialog::DialogEnvironment {
            bool isSkipDialog() const override { return true; }
        };
        // The tests call this before wake, so the first dialog of the start is already held back.
        com::varn::manager::dialog::DialogManager::instance().setEnvironment(std::make_shared<Holding>());
    }
    // Null when there is no manager or when the screen has closed itself, which the first test
    // uses as its sign of closing.
    SyncViewer* updateScreen() {
        auto* sm = SceneManager::Instance();
        return sm ? sm->getSceneViewer<SyncViewer>(50100) : nullptr;
    }
};

TEST_F(SyncFlow, FirstStartUnpacksDownloadsPreloadsAndOpensLoginTheSecondDownloadsNothing) {
    ApplicationUpdateData current;
    // The newest version equals that of the client, so no update dialog interrupts the start.
    current.setLastestVersion(std::string(kClientVersion));
    serveUpdate(current);
    server.route("/res/a.bytes", "A2");
    server.route("/res/b.json", "{\"b\":2}");
    // A and B go from 1.0 to 2.0 and are downloaded. Same has 2.0 on both sides, so it is up to
    // date and gets no route. The path of Evil climbs out of the data folder, so it must be
    // neither requested nor written.
    server.route("/res/list.bytes", encoded(versionList({
                                        {"A", "thrift", "1.0", "2.0", "Configure/thrift/A.bytes", "a.bytes"},
                                        {"B", "json", "1.0", "2.0", "json/B.json", "b.json"},
                                        {"Evil", "thrift", "1.0", "2.0", "../../evil.bytes", "evil.bytes"},
                                        {"Same", "thrift", "2.0", "2.0", "same.bytes", "same.bytes"},
                                    })));
    startClient();
    wake();
    pump([&] { return loginOpen(); });
    ASSERT_TRUE(loginOpen());
    EXPECT_EQ(updateScreen(), nullptr) << "the update screen closed itself";
    EXPECT_EQ(server.hits("/app/4015/version.bytes"), 1);
    EXPECT_EQ(readFile(data / "unpacked/u.txt"), "u");
    EXPECT_EQ(store.getString("UnzipLocalResVersion"), "1.0");
    EXPECT_EQ(readFile(data / "Configure/thrift/A.bytes"), "A2");
    EXPECT_EQ(readFile(data / "json/B.json"), "{\"b\":2}");
    // Two levels up from the data folder is where ../../evil.bytes would have landed.
    EXPECT_FALSE(std::filesystem::exists(data.parent_path().parent_path() / "evil.bytes"));
    EXPECT_EQ(server.hits("/res/evil.bytes"), 0);
    EXPECT_EQ(com::oru::manager::ResMgr::maxTaskCount, 64) << "the preload ran";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "response table downloaded"), calls.end());

    // The next start over the same data folder and store, one unpacked file deleted meanwhile.
    std::filesystem::remove(data / "unpacked/u.txt");
    // Hits add up over both starts, so the count so far is kept to measure the second start alone.
    const int listReads = server.hits("/res/list.bytes");
    startClient();
    wake();
    pump([&] { return loginOpen(); });
    ASSERT_TRUE(loginOpen());
    // The stored pack version is still 1.0 and matches, so it is the missing file that causes the
    // unpacking.
    EXPECT_EQ(readFile(data / "unpacked/u.txt"), "u") << "an unpacked file that is gone is unpacked again";
    EXPECT_EQ(server.hits("/res/list.bytes"), listReads + 1);
    // Still the one download of the first start: the files on disk are already at 2.0, and only
    // the list is read again.
    EXPECT_EQ(server.hits("/res/a.bytes"), 1);
    EXPECT_EQ(server.hits("/res/b.json"), 1);
    EXPECT_EQ(server.hits("/res/evil.bytes"), 0);
}

TEST_F(SyncFlow, WithoutAnAnsweringServerTheStartStillReachesLogin) {
    // No routes: every request is held until it times out on the game clock.
    startClient();
    wake();
    // The pump gets limits of its own here, because the login screen opens only after the held
    // requests have timed out.
    pump([&] { return loginOpen(); }, 600, 0.5, false);
    EXPECT_TRUE(loginOpen());
    EXPECT_EQ(readFile(data / "unpacked/u.txt"), "u") << "the first start still unpacks";
    EXPECT_FALSE(std::filesystem::exists(data / "Configure/thrift/VersionItemList.bytes")) << "nothing written back";
}

TEST_F(SyncFlow, DecliningAnOptionalUpdateGoesOnAcceptingKeepsTheScreenPaused) {
    ApplicationUpdateData newer;
    newer.setLastestVersion(std::string("1.3.0"));
    newer.setUrl(std::string("https://store.example/tk"));
    serveUpdate(newer);
    // An empty list leaves nothing to download once the update has been declined.
    server.route("/res/list.bytes", encoded(versionList({})));
    startClient();
    holdDialogs();
    wake();
    auto& dialogs = com::varn::manager::dialog::DialogManager::instance();
    pump([&] { return !dialogs.items().empty(); });
    ASSERT_EQ(dialogs.items().size(), 1u);
    EXPECT_EQ(dialogs.items()[0]->content, "有新版本可用");
    EXPECT_EQ(dialogs.items()[0]->applyFunctionName, "OnDialogConfirm");
    SyncViewer* screen = updateScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isPause());
    // The held dialog is not on screen, so its handler is called directly. The sync then goes on
    // from where it was paused.
    screen->OnDialogCancel();
    pump([&] { return loginOpen(); });
    EXPECT_TRUE(loginOpen());
}

TEST_F(SyncFlow, AMandatoryUpdateCannotBeRefusedAndConfirmingOpensItsAddress) {
    ApplicationUpdateData forced;
    // The version is the same as the client's, so the force flag alone brings up the dialog.
    forced.setLastestVersion(std::string(kClientVersion));
    forced.setForceUpdate(true);
    forced.setUrl(std::string("https://store.example/tk"));
    serveUpdate(forced);
    startClient();
    holdDialogs();
    wake();
    auto& dialogs = com::varn::manager::dialog::DialogManager::instance();
    pump([&] { return !dialogs.items().empty(); });
    ASSERT_FALSE(dialogs.items().empty());
    EXPECT_EQ(dialogs.items()[0]->content, "有新版本更新");
    SyncViewer* screen = updateScreen();
    ASSERT_NE(screen, nullptr);
    // Cancelling comes first and must change nothing: the screen stays paused and only the
    // confirmation opens the address.
    screen->OnDialogCancel();
    screen->OnDialogConfirm();
    // Three seconds are enough for a sync that had wrongly gone on to show itself in the checks
    // below.
    app->advance(3.0);
    EXPECT_TRUE(screen->isPause());
    EXPECT_FALSE(loginOpen());
    // This file belongs to a later step than the update check, so zero hits show that the sync
    // stopped there.
    EXPECT_EQ(server.hits("/test/4015.txt"), 0);
    EXPECT_EQ(shell->openedUrls(), std::vector<std::string>{"https://store.example/tk"});
}

// A reply of -1 selects endpoint set 300 and leaves out the HTTP steps. For publisher 4015 the
// review flag stays on, while for 8000 it is off again by the time login opens. A reply of 1 keeps
// set 1 and runs every step.
TEST_F(SyncFlow, OnAppleTheProbeDecidesReviewModeAndReviewSkipsTheHttpSteps) {
    struct Case {
        const char* reply;
        int publisher;
        bool review;     // the flag once the login screen is open
        int endpointSet;
        bool httpSteps;
    } cases[] = {
        {"-1", 4015, true, 300, false},
        {"-1", 8000, false, 300, false},  // the flag is cleared again, the steps stay skipped
        {"1", 4015, false, 1, true},
    };
    for (const auto& c : cases) {
        // Each case is a fresh start, so nothing stored by the one before may decide it.
        store.removeAll();
        // {0} is filled with the host and {1} with the publisher, so the first case asks for
        // /probe/h/4015, the route set below.
        assets["url.txt"] = R"({"httpUrlTemplete": ")" + server.base() + R"(/probe/{0}/{1}?r={2}", "hosts": ["h"]})";
        endpointTable([](com::oru::data::URLItem& row) { row.setId(1); });
        server.route("/probe/h/" + std::to_string(c.publisher), c.reply);
        server.route("/app/" + std::to_string(c.publisher) + "/version.bytes", encoded(ApplicationUpdateData()));
        server.route("/test/" + std::to_string(c.publisher) + ".txt", "version=9.9.9");
        server.route("/res/list.bytes", encoded(versionList({})));
        startClient([](platform::AppSettings& s) { s.platform = platform::PlatformKind::IOS; });
        // Set between the start and wake, because the probe and the files served above are
        // addressed by publisher.
        com::oru::data::SDKInfo::instance().setPublisher(c.publisher);
        wake();
        // Hits add up over the cases, so each one compares with its own starting count. The update
        // screen opens 0.5 s after wake, so nothing has been fetched yet at this point.
        const int before = server.hits("/res/list.bytes");
        pump([&] { return loginOpen(); });
        ASSERT_TRUE(loginOpen()) << c.reply << "/" << c.publisher;
        EXPECT_EQ(com::varn::data::cache::GameCache::IsIOSChkMode, c.review) << c.publisher;
        EXPECT_EQ(com::oru::data::URLSelector::Instance().ID(), c.endpointSet) << c.publisher;
        EXPECT_EQ(server.hits("/res/list.bytes") > before, c.httpSteps) << c.publisher;
    }
}

TEST(SyncViewerText, TheProgressLineEndsInARedPercentage) {
    EXPECT_EQ(SyncViewer::ProgressText("检测资源更新...", 0.5f), "检测资源更新...[ff0000](50.00%)[-]");
    // The percentage has two decimals. The float nearest to 0.12345 lies just above it, so 12.345
    // is rounded up to 12.35. An empty label leaves the percentage alone, with no space before it.
    EXPECT_EQ(SyncViewer::ProgressText("", 0.12345f), "[ff0000](12.35%)[-]");
}

}  // namespace
}  // namespace tk::test
