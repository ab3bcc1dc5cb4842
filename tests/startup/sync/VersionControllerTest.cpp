// The version controller's steps against a loopback HTTP server, driven frame by frame.

#include "startup/sync/SyncFixture.h"

#include "startup/unpack/ResPackWriter.h"

#include <fstream>
#include <iterator>

namespace tk::test {
namespace {

using com::oru::data::ApplicationUpdateData;
using com::oru::manager::VersionController;
using UpdateType = VersionController::ApplicationUpdateType;
using ErrorType = VersionController::ErrorType;

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ApplicationUpdateData appData(const std::string& lastest, const std::string& min, bool force = false) {
    ApplicationUpdateData d;
    if (!lastest.empty()) d.setLastestVersion(lastest);
    if (!min.empty()) d.setMinVersion(min);
    if (force) d.setForceUpdate(true);
    d.setUrl("https://store.example/app");
    return d;
}

TEST(VersionRules, UpdateTypeFollowsMinimumNewestAndForce) {
    struct Case {
        std::string client, lastest, min;
        bool force;
        std::optional<UpdateType> want;
    } cases[] = {
        {"1.2.0", "1.2.0", "1.0.0", true, UpdateType::MUST},  // forced even at the newest version
        {"1.2", "1.3.0", "1.2.5", false, UpdateType::NEED},    // fewer parts, agrees with the minimum
        {"1.1.9", "1.3.0", "1.2.0", false, UpdateType::MUST},
        {"1.2.0", "1.2.1", "", false, UpdateType::NEED},
        {"1.2.0", "", "", false, UpdateType::NONE},  // empty versions offer and force nothing
        {"1.2.0", "1.x", "1.0", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionController::UpdateTypeFor(c.client, appData(c.lastest, c.min, c.force)), c.want)
            << c.client << " vs " << c.lastest << "/" << c.min;
}

TEST(VersionRules, TestFlagNeedsADottedVersionAndUrlsTakeThePublisherForEveryHash) {
    EXPECT_EQ(VersionController::TestFlagVersion("version=1.2.3\n"), "1.2.3");
    EXPECT_EQ(VersionController::TestFlagVersion("2.0"), "2.0");
    EXPECT_EQ(VersionController::TestFlagVersion("version="), std::nullopt) << "an empty flag is no flag";
    EXPECT_EQ(VersionController::TestFlagVersion("<html>error</html>"), std::nullopt);
    com::oru::data::SDKInfo::resetInstance();
    com::oru::data::SDKInfo::instance().isLoaded = true;
    com::oru::data::SDKInfo::instance().setPublisher(1001);
    EXPECT_EQ(VersionController::EncodeUrl("https://h/#/p_#.txt"), "https://h/1001/p_1001.txt");
    com::oru::data::SDKInfo::resetInstance();
}

class Controller : public SyncFixture {
protected:
    VersionController* start(bool passHttp = false) {
        VersionController* c = VersionController::Instance();
        hooks.clear();
        hooks.push_back(c->onError.add([this](ErrorType, const std::string& text) { errors.push_back(text); }));
        hooks.push_back(c->onFinish.add([this] { ++finished; }));
        hooks.push_back(c->onPreload.add([this] { ++preloads; }));
        hooks.push_back(
            c->onApplicationUpdate.add([this](UpdateType type, const ApplicationUpdateData&) { prompts.push_back(type); }));
        c->IsPassHttp = passHttp;
        c->OnStart();
        return c;
    }
    bool hasError(const std::string& prefix) const {
        for (const auto& e : errors)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }
    std::vector<platform::Registration> hooks;
    std::vector<std::string> errors;
    std::vector<UpdateType> prompts;
    int finished = 0;
    int preloads = 0;
};

TEST_F(Controller, TestClientsUseTheTestEndpointsAndEachTypeIsStoredAsItSays) {
    endpointTable();
    server.route("/app/4015/version.bytes", encoded(appData("1.2.0", "1.0.0")));
    server.route("/test/4015.txt", "version=1.0.0");  // this client is at or above it: a test client
    auto pack = com::oru::manager::ResPackWriter::write("packs", {{"x.txt", {'x', 'y'}}}, 1);
    ASSERT_TRUE(pack);
    server.route("/abs/pack.bytes", *pack);
    server.route("/test/a.bytes", "A2");
    server.route("/test/b.json", "");
    server.route("/test/d.bin", "zzz");
    server.route("/test/list.bytes",
                 encoded(versionList({
                     {"A", "thrift", "1.0", "2.0", "Configure/thrift/A.bytes", "a.bytes"},
                     {"B", "json", "1.0", "2.0", "json/B.json", "b.json"},
                     {"C", "gzip", "1.0", "2.0", "", server.url("/abs/pack.bytes")},
                     {"D", "weird", "1.0", "2.0", "misc/d.bin", "d.bin"},
                     {"E", "thrift", "1.0", "2.0", "../escape.bytes", "e.bytes"},
                     {"F", "thrift", "1.0", "2.0", "/abs/f.bytes", "f.bytes"},
                     {"G", "thrift", "2.0", "2.0", "g.bytes", "g.bytes"},
                 })));
    startApp();
    VersionController* c = start();
    std::vector<float> totals;
    pump([&] {
        if (c->Message() == "正在下载资源文件..." && (totals.empty() || totals.back() != c->TotalProgress()))
            totals.push_back(c->TotalProgress());
        return finished > 0;
    });
    ASSERT_EQ(finished, 1);
    EXPECT_TRUE(c->isTestVersion());
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(server.hits("/res/list.bytes"), 0) << "a test client reads the test list";
    EXPECT_EQ(readFile(data / "Configure/thrift/A.bytes"), "A2");
    EXPECT_EQ(readFile(data / "packs/x.txt"), "xy") << "an absolute UrlPath is used as it is";
    EXPECT_FALSE(std::filesystem::exists(data / "json/B.json")) << "an empty body writes nothing";
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escape.bytes"));
    EXPECT_EQ(server.hits("/test/e.bytes") + server.hits("/test/f.bytes"), 0) << "refused paths are not fetched";
    EXPECT_EQ(server.hits("/test/g.bytes"), 0);
    EXPECT_TRUE(hasError("更新资源错误:\nE: refused local path"));
    EXPECT_TRUE(hasError("更新资源错误:\nF: refused local path"));
    // A folder of the data folder's own that is no download folder takes no download.
    EXPECT_TRUE(hasError("更新资源错误:\nD: refused local path"));
    EXPECT_FALSE(std::filesystem::exists(data / "misc/d.bin"));
    EXPECT_EQ(server.hits("/test/d.bin"), 0);
    // One equal step per entry that needs an update (six of them), failed ones included; the
    // refused D, E and F pass within C's last frame.
    ASSERT_EQ(totals.size(), 3u);
    for (std::size_t i = 0; i < totals.size(); ++i) EXPECT_NEAR(totals[i], 0.5f + 0.4f * i / 6, 1e-5) << i;

    auto& versions = com::oru::data::VersionManager::Instance();
    auto version = [&](const char* name) { return versions.GetVersionItem(name)->CurrentVersion().value_or(""); };
    EXPECT_EQ(version("A"), "2.0");
    EXPECT_EQ(version("C"), "2.0");
    EXPECT_EQ(version("B"), "1.0") << "fetched again at the next start";
    EXPECT_EQ(version("D"), "1.0") << "an unknown type is never advanced";
    EXPECT_EQ(version("E"), "1.0");
    EXPECT_TRUE(std::filesystem::exists(data / "Configure/thrift/VersionItemList.bytes")) << "the merged list is written";
}

TEST_F(Controller, UpdatePromptWaitsAndDecliningGoesOnToTheUnpackStep) {
    endpointTable();
    server.route("/app/4015/version.bytes", encoded(appData("1.3.0", "1.0.0")));
    server.route("/test/4015.txt", "version=9.0.0");
    server.route("/res/list.bytes", encoded(versionList({})));
    startApp();
    VersionController* c = start();
    pump([&] { return !prompts.empty(); });
    ASSERT_EQ(prompts, std::vector<UpdateType>{UpdateType::NEED});
    app->advance(2.0);
    EXPECT_EQ(server.hits("/test/4015.txt"), 0) << "the sync waits while the prompt is open";
    c->OnContinue();
    pump([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(c->isTestVersion());
    EXPECT_FALSE(std::filesystem::exists(data / "Configure/thrift/VersionItemList.bytes"))
        << "nothing to update: the list on the device is left as it was";
}

TEST_F(Controller, ReviewModeSkipsEveryHttpStepButStillPreloads) {
    endpointTable();
    startApp();
    start(true);
    pump([&] { return finished > 0; }, 120, TestApp::kFrame, false);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(Controller, ServersThatNeverAnswerCostBoundedTimeOutsAndTheSyncGoesOn) {
    endpointTable();  // no routes: every request is held without an answer
    startApp();
    start();
    // Game-clock steps of 0.5 s: each request times out after kHttpTimeout, kHttpAttempts times.
    pump([&] { return finished > 0; }, 400, 0.5, false);
    ASSERT_EQ(finished, 1);
    EXPECT_TRUE(hasError("获取应用版本控制文件失败:\n链接超时"));
    EXPECT_TRUE(hasError("获取测试版本标识文件失败:\n链接超时"));
    EXPECT_TRUE(hasError("获取服务端资源配置文件失败:\n链接超时"));
    // Three steps, each kHttpAttempts time-outs of kHttpTimeout, plus the check's 0.6 s wait.
    const double spent = 3 * VersionController::kHttpAttempts * VersionController::kHttpTimeout;
    EXPECT_GE(app->clock().realtimeSinceStartup(), spent);
    EXPECT_LT(app->clock().realtimeSinceStartup(), spent + 3);
}

TEST_F(Controller, PlainHttpToAHostThatIsNotListedIsRefusedWithoutARequest) {
    endpointTable([&](com::oru::data::URLItem& row) {
        row.setCheckApplicationVersionUrl(std::string("http://downloads.example/version.bytes"));
    });
    server.route("/test/4015.txt", "version=9.0.0");
    server.route("/res/list.bytes", encoded(versionList({})));
    startApp();
    start();
    pump([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("refused address"), std::string::npos) << errors.front();
}

// A version list cannot name the client's own files: the stores at the data folder's top level,
// or the folder itself; nothing is fetched for them and the files stay as they were.
TEST_F(Controller, DownloadsNeverReplaceTheStoresFiles) {
    endpointTable();
    server.route("/app/4015/version.bytes", encoded(appData("1.2.0", "1.0.0")));
    server.route("/test/4015.txt", "version=1.0.0");
    server.route("/test/k.bytes", "K");
    server.route("/test/p.bytes", "P");
    server.route("/test/d.json", "{}");
    server.route("/test/list.bytes", encoded(versionList({
                                         {"K", "thrift", "1.0", "2.0", "secrets.key", "k.bytes"},
                                         {"P", "thrift", "1.0", "2.0", "prefs.sqlite-journal", "p.bytes"},
                                         {"D", "json", "1.0", "2.0", ".", "d.json"},
                                     })));
    startApp();
    start();
    pump([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    for (const char* name : {"K", "P", "D"})
        EXPECT_TRUE(hasError(std::string("更新资源错误:\n") + name + ": refused local path")) << name;
    EXPECT_EQ(server.hits("/test/k.bytes") + server.hits("/test/p.bytes") + server.hits("/test/d.json"), 0);
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite-journal"));
    for (const auto& entry : std::filesystem::directory_iterator(data.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace tk::test
