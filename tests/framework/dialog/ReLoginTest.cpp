/*
 * Checks the way back to the login screen after a connection reset, and what the confirm button
 * does for two request types. A reset reported on a worker thread takes effect in the app's next
 * step, which empties the dialog queue, clears the server id and puts one confirmation into the
 * response queue. The test takes that confirmation out, hands it to the dialog manager itself,
 * presses the button and reads the recorded calls, events and open scenes. Much of this state
 * lives in process-wide objects, so it is drained or reset around the tests.
 */
#include <algorithm>
#include <thread>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/ConnectionHosts.h"
#include "framework/dialog/DialogFixture.h"
#include "framework/pay/PayHooks.h"
#include "framework/dialog/SceneManagerLink.h"
#include "net/QueueCache.h"
#include "net/RequestWrapper.h"
#include "net/SocketClient.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/account/Confirmation.h"
#include "startup/sdk/SDKInfo.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::io::QueueCache;

// The condition does the work: each dequeue removes one response, and the loop ends when an empty
// result comes back. The queue is shared by the whole process, so leftovers from another test
// would otherwise be mistaken for this one's notice.
void drainResponses() {
    while (QueueCache::instance().dequeue()) {
    }
}

class ReturnToLogin : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        drainResponses();
        dm().setEnvironment(std::make_shared<com::varn::manager::dialog::DialogEnvironment>());
        com::varn::manager::dialog::LinkDialogQueueToSceneManager();
        // The first row provides the prefab for the dialog host. The other three are the scenes
        // that the reset test opens or expects to find at the end.
        std::vector<std::shared_ptr<ScenePrefabItem>> rows{
            makeRow({50002, 10, false, false, true}, "Prefabs/dialog/DialogHost"), makeRow({50101, 1, true}),
            makeRow({50110, 1, true}), makeRow({60001, 2})};
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    }
    void TearDown() override {
        drainResponses();
        // The seam is static and would outlive the fixture, so it is cleared here along with the
        // in-game flag.
        SceneManager::dialogQueueSeam.reset();
        com::varn::io::SocketClient::instance().setIsInGame(false);
        DialogTest::TearDown();
    }
};

TEST_F(ReturnToLogin, ResetEmptiesTheQueueAndItsNoticeLeadsBackToLogin) {
    // Two scenes are opened so that the return to login has something to close; both must show up
    // as destroyed further down.
    ASSERT_NE(sm->loadScene(50110), nullptr);
    ASSERT_NE(sm->loadScene(60001), nullptr);
    com::varn::io::SocketClient::instance().setIsInGame(true);
    GameCache::server_id = 7;
    com::varn::manager::ISceneManager::Instance().IsLoading = true;  // held back, as behind an overlay
    for (const char* text : {"一", "二", "三"}) dm().OpenDialog(text);
    ASSERT_EQ(dm().items().size(), 3u);

    com::varn::manager::ConnectionResetNotice notice(app->app());
    std::thread worker([&notice] { notice.UpdateNetState(com::varn::io::NetState::Reset); });
    // Joining first makes the next check meaningful: the worker has finished, and the three
    // dialogs are still there because the change waits for the app's step.
    worker.join();
    EXPECT_EQ(dm().items().size(), 3u) << "the worker only hands the news on";
    app->step();
    EXPECT_TRUE(dm().items().empty());
    EXPECT_EQ(GameCache::server_id, 0);
    com::varn::manager::ISceneManager::Instance().IsLoading = false;

    // Exactly one notice may be queued; the second dequeue below has to come back empty.
    auto next = QueueCache::instance().dequeue();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->responseType, 35);
    auto confirm = std::dynamic_pointer_cast<com::varn::messages::ConfirmmationResponse>(next->response);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->RequestType(), 253);
    // The notice names scene 50101, the same one that must be the only scene left after the button
    // is pressed.
    EXPECT_EQ(confirm->UiID(), 50101);
    EXPECT_FALSE(confirm->Ischecked());
    EXPECT_EQ(confirm->Content().value_or(""), GameCache::message);
    EXPECT_FALSE(QueueCache::instance().dequeue());

    // Dequeuing took the response away from the normal path, so the test passes it on by hand.
    dm().setConfirm(confirm);
    settle();
    ASSERT_EQ(shown(), GameCache::message);
    // Opening the scenes and showing the notice were recorded too. Clearing both lists leaves only
    // what the button press causes.
    calls.clear();
    events.clear();
    press("OnApply");

    // Comparing whole vectors fixes the order as well: the queue is reset before the connection is
    // dropped.
    EXPECT_EQ(calls, (std::vector<std::string>{"queue reset", "disconnect"}));
    // These events are checked for presence only, not for their order.
    for (const char* e : {"60001 destroyed", "50110 destroyed", "50101 front"})
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
    EXPECT_FALSE(com::varn::io::SocketClient::instance().IsInGame());
    std::vector<int> open;
    for (SceneViewer* v : sm->scenes()) open.push_back(v->SceneId());
    // Had the login screen opened before the others closed, it would have gone with them.
    EXPECT_EQ(open, (std::vector<int>{50101}));
}

TEST_F(ReturnToLogin, OtherNetStatesAreIgnored) {
    dm().OpenDialog("一");
    com::varn::manager::ConnectionResetNotice notice(app->app());
    // Reset is left out of this list. The notice is called on the test's own thread here, and a
    // step follows so that any work it handed on would have run before the check.
    for (auto state : {com::varn::io::NetState::Waiting, com::varn::io::NetState::Normal,
                       com::varn::io::NetState::NoNetwork, com::varn::io::NetState::Retry})
        notice.UpdateNetState(state);
    app->step();
    EXPECT_FALSE(QueueCache::instance().dequeue());
}

// The confirm button of the real-name notice (request type 250) opens the identity page of the
// text table on the manager's web-page screen, the publisher and the user name filled in.
TEST_F(ReturnToLogin, TheRealNameButtonOpensTheIdentityPage) {
    namespace pay = com::varn::manager::pay;
    // Stands in for the payment services and records the opened addresses; the other methods do
    // nothing and return empty results.
    struct Pages final : pay::IPayServices {
        bool startExtraSdk(const pay::IapSdkObj&, const std::string&, const std::string&) override { return false; }
        void post(const std::string&, const platform::http::FormFields&, float,
                  std::function<void(bool, const std::string&)>) override {}
        void openWebPage(const std::string& url) override { opened.push_back(url); }
        std::string deviceAddress() override { return {}; }
        std::string deviceId() override { return {}; }
        platform::sdk::StorePurchase* store() override { return nullptr; }
        std::vector<std::string> opened;
    } pages;
    pay::PayHooks::services.install(&pages);
    pay::PayHooks::settings().hosts = {"id.example"};
    auto dict = protocol::createStruct("com.oru.data.ConstStringDict");
    // Text 400010 is the address pattern: {0} takes the publisher and {1} the user name, so 4015
    // and "li" give "?p=4015&u=li". The table is encoded and written as an asset so that it passes
    // through the normal loader.
    dict->fromJson(nlohmann::json::parse(R"({"version": "t", "dicts": [[400010, "https://id.example/?p={0}&u={1}"]]})"));
    const auto bytes = protocol::encode(*dict).bytes;
    app->writeAsset("Configure/thrift/ConstStringDict.bytes", std::string(bytes.begin(), bytes.end()));
    // Drops a table loaded earlier, so that LoadData reads the asset just written.
    com::oru::data::ConstDict::Instance().reset();
    ASSERT_TRUE(com::oru::data::ConstDict::Instance().LoadData(true));
    com::oru::data::SDKInfo::instance().isLoaded = true;
    com::oru::data::SDKInfo::instance().setPublisher(4015);
    GameCache::userName = "li";
    // A destructor does the clean-up because a failed ASSERT leaves the test early. It is declared
    // after pages and therefore runs before pages is destroyed, so the installed pointer never
    // outlives its object.
    struct Undo {
        ~Undo() {
            pay::PayHooks::services.reset();
            pay::PayHooks::settings() = {};
            com::oru::data::ConstDict::Instance().reset();
            GameCache::userName.reset();
        }
    } undo;

    auto notice = std::make_shared<com::varn::messages::ConfirmmationResponse>();
    notice->setRequestType(250);
    notice->setContent("实名");
    dm().setConfirm(notice);
    settle();
    ASSERT_EQ(shown(), "实名");
    press("OnApply");
    EXPECT_EQ(pages.opened, std::vector<std::string>{"https://id.example/?p=4015&u=li"});
}

}  // namespace
}  // namespace tk::test
