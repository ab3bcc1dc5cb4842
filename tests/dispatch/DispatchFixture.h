/*
 * Lets a test put server responses in front of the real dispatcher and read back what came out. A
 * test calls start() to build the manager object and register its screens, push() to queue
 * responses and drain() to run one frame in which the dispatcher hands them on. The effects end up
 * in three places: screenCalls for the screens, hooks.calls for the hooks, and the outgoing side
 * of the queue, which takeRequests() decodes. Dispatcher, request factory and caches are reached
 * through static state, so everything is reset before and after each test.
 */
#pragma once
// The dispatcher on the manager object of a headless test app, a screen class that records
// what the handlers hand it, recording hooks and a private request and response queue.

#include "data/cache/CDTimeManager.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"
#include "data/tables/LockSceneManager.h"
#include "dispatch/DispatchClasses.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/LoginTargets.h"
#include "framework/targets/PveTargets.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "net/SocketClient.h"
#include "protocol/account/ClientReport.h"
#include "protocol/items/Refining.h"
#include "startup/sdk/SDKInfo.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tk::test {

namespace tg = com::varn::manager::targets;
using com::varn::io::QueueCache;
using com::varn::io::ResponseParser;
using com::varn::io::ResponseWrapper;

// One screen class behind every interface the handlers reach; records "<id> <call>".
class RecordingScreen : public SceneViewer,
                        public tg::ILoginView,
                        public tg::IServerView,
                        public tg::IPlayerListView,
                        public tg::IActiveEMailView,
                        public tg::IConquerMapView,
                        public tg::IKnowledgeView,
                        public tg::IMatrixView,
                        public tg::IPackageView,
                        public tg::INewPackageBagView,
                        public tg::ICultureView,
                        public tg::INewConquerMapView,
                        public tg::IDungeonGeneral5View,
                        public tg::IDungeonMapView,
                        public tg::IGroupView,
                        public tg::ICollectionView,
                        public tg::ITrainView,
                        public tg::ITrainSquartView,
                        public tg::IDungeonAutoFightView,
                        public tg::ICollectSoliderView,
                        public tg::IGarinView,
                        public tg::IBuildInfoView,
                        public tg::IOhYeahView,
                        public tg::IDungeonView,
                        public tg::IUpgradeXiLianView,
                        public tg::IUpgradeXiLianAllView,
                        public tg::IProductionItemInfo {
    TK_MESSAGES(RecordingScreen, SceneViewer) {}

    // Static because the framework creates the screens from a template, which leaves the fixture
    // no chance to hand each one a pointer. It points into the running test's vector and is null
    // otherwise.
    static inline std::vector<std::string>* calls = nullptr;
    // Whether the refining screen shows its item panel.
    static inline bool hasItemInfo = true;

    // Keeps only whether the value was there, not its content: a null account response gives
    // "Account null", any other gives "Account".
    template <class T>
    void got(const std::string& what, const std::shared_ptr<T>& value) {
        record(what + (value ? "" : " null"));
    }
    // The scene id in front tells apart several open screens of this one class: OnBack on scene 12
    // becomes "12 OnBack". Without a target vector the call is dropped.
    void record(const std::string& what) {
        if (calls) calls->push_back(std::to_string(SceneId()) + " " + what);
    }

    void setSResponse(std::shared_ptr<com::varn::messages::ServerResponse> r) override { got("SResponse", r); }
    void Init() override { record("Init"); }
    // The setResponse overloads differ only in their argument type, so each records its own label;
    // the label shows which overload a handler picked.
    void setResponse(std::shared_ptr<com::varn::messages::ServerListResponse> r) override { got("ServerList", r); }
    void setResponse(std::shared_ptr<com::varn::messages::AccountResponse> r) override { got("Account", r); }
    void AddHelpMM(const std::string& text) override { record("AddHelpMM " + text); }
    void setCollectResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse> r) override { got("CollectResponse", r); }
    void setResponses(std::shared_ptr<com::varn::messages::WorldCollectListResponse> r) override { got("Responses", r); }
    void setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse> r) override { got("WorldMap", r); }
    void RestorationMap(int index) override { record("RestorationMap " + std::to_string(index)); }
    void OnBack() override { record("OnBack"); }
    void UpdateDungeonGeneral(std::shared_ptr<com::varn::messages::DungeonGeneralResponse> r) override {
        got("UpdateDungeonGeneral", r);
    }
    void setRewardResponse(std::shared_ptr<com::varn::messages::AwardBoxListRensponse> r) override { got("RewardResponse", r); }
    void setKnowledges(std::shared_ptr<com::varn::messages::PlayerKnowledgeResponse> r) override { got("Knowledges", r); }
    void setKnowledge(std::shared_ptr<com::varn::messages::PlayerKnowledgeUpgradeResponse> r) override { got("Knowledge", r); }
    void setEmbattleListResponse(std::shared_ptr<com::varn::messages::EmbattleListResponse> r) override { got("EmbattleList", r); }
    void refuseChange() override { record("refuseChange"); }
    void UpdateUnLock() override { record("UpdateUnLock"); }
    void UpdateView(std::shared_ptr<com::varn::messages::PlayerWashPointResponse> r) override { got("UpdateView", r); }
    void UpdateDungeonModel(std::shared_ptr<com::varn::messages::DungeonModelResponse> r) override { got("UpdateDungeonModel", r); }
    void setResponse(std::shared_ptr<com::varn::messages::DungeonMapResponse> r) override { got("DungeonMap", r); }
    void setMapId(std::int32_t id) override { record("setMapId " + std::to_string(id)); }
    // The flag goes into the label, so a null final point reads "setPoint last null".
    void setPoint(std::shared_ptr<com::varn::messages::DungeonModelResponse> r, bool isLast) override {
        got(isLast ? "setPoint last" : "setPoint", r);
    }
    void UpdateDungeonModelResponse(std::shared_ptr<com::varn::messages::DungeonModelResponse> r) override {
        got("UpdateDungeonModelResponse", r);
    }
    void setResponse(std::shared_ptr<com::varn::messages::DungeonGeneralListResponse> r) override { got("DungeonGeneralList", r); }
    void setPointModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> r) override { got("PointMode", r); }
    void SetDungeonGeneralIsSucc(std::int32_t id) override { record("SetDungeonGeneralIsSucc " + std::to_string(id)); }
    void setListInfoResponse(std::shared_ptr<com::varn::messages::Player_GVE_InfoResponse> r) override { got("ListInfo", r); }
    void Dissolution(std::int32_t id, bool byLeader) override {
        record("Dissolution " + std::to_string(id) + (byLeader ? " leader" : " member"));
    }
    void setResponse(std::shared_ptr<com::varn::messages::CollectResponse> r) override { got("Collect", r); }
    void setResponse(std::shared_ptr<com::varn::messages::PlayerTrainResponse> r) override { got("Train", r); }
    void setResponses(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> r) override { got("Trains", r); }
    void setTrainResponse(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> r) override { got("TrainSquart", r); }
    void setFResponse(std::shared_ptr<com::varn::messages::DungeonFightResponse> r) override { got("FResponse", r); }
    void setResponse(std::shared_ptr<com::varn::messages::ConscriptResponse> r) override { got("Conscript", r); }
    void initInfo(float multiple, std::int32_t trade, std::int32_t maxTrade, std::int32_t applanet, std::uint8_t market) override {
        // std::to_string prints six decimals and the first three characters are kept, which cuts
        // instead of rounding: 1.5 gives "1.5" and 1.25 gives "1.2". The market byte is promoted
        // to int and so prints as a number, not as a character.
        record("initInfo " + std::to_string(multiple).substr(0, 3) + " " + std::to_string(trade) + " " +
               std::to_string(maxTrade) + " " + std::to_string(applanet) + " " + std::to_string(market));
    }
    void setResponse(std::shared_ptr<com::varn::messages::ConstructResponse> r) override { got("Construct", r); }
    void setRewardName(const std::string& name) override { record("RewardName [" + name + "]"); }
    void setRewardDesc(const std::string& desc) override { record("RewardDesc [" + desc + "]"); }
    // The screen plays its own item panel, so calls made on the panel land in the same record
    // under the same scene id. Clearing hasItemInfo makes handlers meet a screen without a panel.
    IProductionItemInfo* itemInfo() override { return hasItemInfo ? this : nullptr; }
    void OnXiLianItem(std::shared_ptr<com::varn::messages::BagResponse> r) override { got("OnXiLianItem", r); }
    void setEquipmentWashBaseDataResponse(std::shared_ptr<com::varn::messages::EquipmentWashBaseDataResponse> r) override {
        got("WashBaseData", r);
    }
    void setEquipmentBatchWashResponse(std::shared_ptr<com::varn::messages::EquipmentBatchWashResponse> r) override {
        // Records the number of wash results. A null response, a response without a list and an
        // empty list all give 0, so a test cannot tell them apart by this line.
        record("BatchWash " + std::to_string(r && r->WashDataList() ? r->WashDataList()->size() : 0));
    }
    void setItemDetailResponse(std::shared_ptr<com::varn::messages::ItemDetailResponse> r) override { got("ItemDetail", r); }
    void UnlockXiLian(std::shared_ptr<com::varn::messages::EquipmentWashOpenResponse> r) override { got("UnlockXiLian", r); }
    void PlayJinJieAnimation() override { record("PlayJinJieAnimation"); }
    void setWashStoneShopResponse(std::shared_ptr<com::varn::messages::WashStoneShopResponse> r) override { got("WashStoneShop", r); }
    void setWashStoneBuyResponse(std::shared_ptr<com::varn::messages::WashStoneBuyResponse> r) override { got("WashStoneBuy", r); }
};

// Records every hook call as one line.
class RecordingHooks : public com::varn::io::IDispatchHooks {
public:
    std::vector<std::string> calls;
    // Returned unchanged by reviewGameUrl, which leaves no entry in calls. It is empty until a
    // test sets it.
    std::optional<std::string> gameUrl;
    // Plays the device report: the first call of the run sends it, later ones nothing.
    bool deviceReportPending = true;

    void OperationByResponseWrapper(const ResponseWrapper& w) override {
        calls.push_back("talk " + std::to_string(w.responseType));
    }
    void guideInit() override { calls.push_back("guide init"); }
    void guideInitFunctionState(std::int32_t id) override { calls.push_back("guide functions " + std::to_string(id)); }
    void guideLoginSetPreId(std::int32_t id) override { calls.push_back("guide preId " + std::to_string(id)); }
    void addPendingHelpTip(const std::string& text) override { calls.push_back("help tip " + text); }
    void GetDeviceInfo() override {
        calls.push_back("device info");
        // The call is logged before this check, so repeated calls stay visible even when they send
        // nothing. The flag drops before the request is sent, and the request goes through
        // RequestFactory into the queue the fixture installed, where takeRequests() finds it.
        if (!deviceReportPending) return;
        deviceReportPending = false;
        com::varn::io::RequestFactory::SendDataCollectionRequest(
            std::make_shared<com::varn::messages::DataCollectionRequest>());
    }
    void setFunctionStateByOnline(std::uint8_t state, std::int32_t id) override {
        calls.push_back("function state " + std::to_string(state) + " " + std::to_string(id));
    }
    void chatResponse(const std::shared_ptr<com::varn::messages::ChatResponse>&) override { calls.push_back("chat"); }
    void activityResponse(const std::shared_ptr<com::varn::messages::SkipHintResponse>&) override { calls.push_back("activity"); }
    std::optional<std::string> reviewGameUrl() override { return gameUrl; }

    // Gives the calls that do not start with the prefix and leaves the record itself as it is.
    // Useful when a test does not care about one group: without("guide") drops "guide init" and
    // "guide preId 7" but keeps "chat".
    std::vector<std::string> without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) != 0) out.push_back(c);
        return out;
    }
};

// The class named here must match the name under which SetUp registers RecordingScreen, otherwise
// the template cannot find its component.
constexpr const char* kRecordingScreen = R"({
  "name": "RecordingScreen",
  "components": [{"class": "RecordingScreen"}]
})";

// Describes the manager object that start() writes as an asset. The SceneManager fields refer to
// children by name, so renaming a node means changing both places. CacheRoot is the one child that
// starts inactive.
inline std::string dispatcherManagerTemplate() {
    return R"({"name": "Manager",
      "components": [
        {"class": "SceneManager", "fields": {"root": {"component": "UI Root"}, "cacheRoot": {"node": "CacheRoot"},
          "cacheRootActived": {"node": "CacheRootActived"}, "cachedComponentParent": {"node": "Cached"},
          "firstSceneId": 0}},
        {"class": "SecondUpdater"},
        {"class": "ResponseParser"}],
      "children": [{"name": "UI Root", "components": [{"class": "UIRoot"}]}, {"name": "Cached"},
                   {"name": "CacheRoot", "active": false}, {"name": "CacheRootActived"}]})";
}

// Puts the process-wide state back to its starting point. These singletons and static slots
// outlive a single test, so a value left by one would show up in the next.
inline void resetGameState() {
    using namespace com::varn::data::cache;
    GameCache::Reset();
    CacheHooks::ResetAll();
    PlayerManager::resetInstance();
    package::PackageManager::resetInstance();
    general::GeneralManager::resetInstance();
    CDTimeManager::resetInstance();
    task::TaskManager::resetInstance();
    lockscene::LockSceneManager::instance().reset();
    com::oru::data::SDKInfo::resetInstance();
    com::varn::manager::dialog::DialogManager::reset();
    // The slots from here on hold pointers to members of the fixture. They have to be emptied
    // before those members are destroyed, which is why TearDown calls this function before it
    // releases the client.
    com::varn::io::RequestFactory::requestQueue.reset();
    ResponseParser::dispatchHooks.reset();
    ResponseParser::connection.reset();
    ResponseParser::requestQueue.reset();
}

// Shared by both ends: the queue gets it in its settings, and takeRequests() needs the same value
// to parse the frames the queue encodes.
inline const std::string kDigestKey = "0123456789abcdef";

// Each test owns its queue, hooks and client, and reaches the dispatcher only after calling
// start(). Until then manager and parser are null.
class DispatchTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The base comes first because the class registry and the asset writer used below belong
        // to its app.
        FrameworkTest::SetUp();
        // Must run before the install calls, since it empties the very slots they fill.
        resetGameState();
        RecordingScreen::calls = &screenCalls;
        RecordingScreen::hasItemInfo = true;
        com::varn::io::registerDispatchClasses(app->classes());
        // The dispatcher's own classes and the recording screen have to be known before start()
        // builds objects from templates that name them.
        app->classes().add<RecordingScreen>("RecordingScreen");
        app->writeAsset("templates/test/RecordingScreen.json", kRecordingScreen);
        com::varn::io::NetSettings settings;
        settings.digestKey = kDigestKey;
        queue.applySettings(settings);
        // Requests and responses share one queue object: RequestFactory adds to it here, and the
        // dispatcher gets the same one further down.
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        ResponseParser::dispatchHooks.install(&hooks);
        com::varn::io::SocketClientOptions options;
        options.manualWorker = true;
        quietClient = std::make_unique<com::varn::io::SocketClient>(queue, options);
        ResponseParser::connection.install(quietClient.get());
        ResponseParser::requestQueue.install(&queue);
    }
    void TearDown() override {
        // Detached first, so a call a screen makes while the app shuts down is dropped instead of
        // written into the record.
        RecordingScreen::calls = nullptr;
        resetGameState();
        // Released only after the connection slot has been emptied, so the dispatcher's static
        // slot does not point at a destroyed client.
        quietClient.reset();
        FrameworkTest::TearDown();
    }

    // The manager object with the dispatcher; screens of the given ids use RecordingScreen and
    // close only by themselves, so any number of them can be open at once.
    ResponseParser& start(std::initializer_list<int> screenIds = {}) {
        // The template has to be written before the manager is asked for, because its node is
        // expected to carry the ResponseParser that is looked up next.
        app->writeAsset("templates/Prefabs/Manager.json", dispatcherManagerTemplate());
        manager = SceneManager::Instance();
        parser = manager->node().getComponent<ResponseParser>();
        std::vector<std::shared_ptr<ScenePrefabItem>> rows;
        // The rows differ only in their id and share one template, so start({5, 7}) gives two
        // scenes of the same class that are told apart by the id in front of their records.
        // Without ids the table gets no rows.
        for (int id : screenIds) rows.push_back(makeRow({id, 2, false, false, true}, "test/RecordingScreen"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        return *parser;
    }
    // Only queues the response under its message id. Nothing is handled until drain(), so several
    // pushes can be handled together and in a chosen order.
    void push(std::int16_t id, std::shared_ptr<protocol::TBase> s) {
        queue.enqueueResponse(ResponseWrapper(id, std::move(s)));
    }
    // One drain: a frame long enough for the dispatcher's interval.
    void drain() { app->step(0.1); }

    // The ids of the requests waiting in the queue, in order (empties it).
    std::vector<std::int16_t> takeRequests() {
        std::vector<std::int16_t> ids;
        // Encoding takes the waiting requests out of the queue, so a second call returns only what
        // was added in between.
        auto frame = queue.encode();
        // No frame means nothing was waiting, and the result is empty.
        if (!frame) return ids;
        auto parsed = testserver::parseRequestFrame(*frame, kDigestKey, nullptr);
        // A frame that does not parse also leaves the result empty, so an empty vector by itself
        // does not prove that no request was sent.
        if (parsed)
            for (const auto& m : parsed->messages) ids.push_back(m.id);
        return ids;
    }

    // Declared before the client, which is built on it: members are destroyed in reverse order, so
    // the queue outlives the client.
    QueueCache queue;
    // A connection that never connects: the dispatcher's worker check has something to check.
    std::unique_ptr<com::varn::io::SocketClient> quietClient;
    RecordingHooks hooks;
    // Collects the calls of all recording screens of this test in the order they happen, across
    // scenes.
    std::vector<std::string> screenCalls;
    SceneManager* manager = nullptr;
    ResponseParser* parser = nullptr;
};

}  // namespace tk::test
