#include "app/CompositionRoot.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/NotBuilt.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "data/cache/CacheHooks.h"
#include "dispatch/DispatchClasses.h"
#include "dispatch/DispatchHooks.h"
#include "dispatch/ResponseParser.h"
#include "data/tables/KWConfigures.h"
#include "framework/ClientStart.h"
#include "framework/ConnectionHosts.h"
#include "framework/TavRuntimeUtils.h"
#include "framework/LoadingViews.h"
#include "framework/Param.h"
#include "platform/ui/SpriteCaptions.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/SceneManagerLink.h"
#include "framework/guide/GuideManager.h"
#include "framework/guide/ManagerHighLightHost.h"
#include "framework/guide/RobotScript.h"
#include "framework/pay/ClientPayServices.h"
#include "framework/pay/PayHooks.h"
#include "framework/sound/SoundClasses.h"
#include "framework/widgets/FPropertyItem.h"
#include "framework/widgets/TapMarkerHost.h"
#include "framework/widgets/WidgetClasses.h"
#include "framework/sound/AudioController.h"
#include "framework/sound/BackgroundMusic.h"
#include "login/account/AccountClasses.h"
#include "login/account/AccountServices.h"
#include "login/account/HttpLoginHandler.h"
#include "login/account/LoginViewScript.h"
#include "login/boot/BootClasses.h"
#include "game/FunctionManager.h"
#include "login/main/MainClasses.h"
// The home city.
#include "login/city/CityClasses.h"
// Plunder.
#include "pvp/plunder/PlunderClasses.h"
#include "pvp/plunder/PlunderPoint.h"
#include "game/MainHooks.h"
#include "login/main/StartViews.h"
#include "net/HttpClients.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "net/SocketClient.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Seam.h"
#include "platform/lang/Json.h"
#include "platform/res/Resources.h"
#include "platform/res/Templates.h"
#include "platform/sdk/DesktopAnalytics.h"
#include "platform/sdk/DesktopMoviePlayer.h"
#include "platform/sdk/DesktopStorePurchase.h"
#include "login/boot/WebPageScene.h"
#include "startup/sdk/DeviceInfo.h"
#include "startup/sdk/KWGameSdkCallback.h"
#include "startup/sdk/SdkCacheHooks.h"
#include "startup/sdk/TrakingIOMonitor.h"
#include "startup/ResMgr.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "startup/ShaderHandler.h"
#include "startup/StartupClasses.h"
#include "battle/model/FightConfigHook.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "battle/actors/ActorClasses.h"
#include "app/CreatePlayerStageWorld.h"
#include "battle/view/core/CoreClasses.h"
#include "battle/view/core/ModelRoleBuilder.h"
#include "battle/view/ui/ViewUIClasses.h"
#include "battle/view/camera/CameraClasses.h"
#include "battle/view/formation/SigleSoliderItem.h"
#include "battle/view/result/FightResultHooks.h"
#include "battle/view/result/ResultClasses.h"
#include "battle/view/screen/FightView.h"
#include "data/cache/PlayerManager.h"
#include "battle/view/formation/FormationClasses.h"
#include "platform/world/WorldView.h"
#include "items/ItemsClasses.h"
#include "commerce/ActiviteManager.h"
#include "commerce/CommerceClasses.h"
// the country screens
#include "country/CountryClasses.h"
// The war HUD and its popups.
#include "country/warhud/WarHudClasses.h"
// The arena.
#include "pvp/arena/ArenaClasses.h"
// The king war.
#include "pvp/kingwar/KingWarClasses.h"
// The cross-server kings war.
#include "pvp/cross/CrossClasses.h"
#include "pvp/cross/CrossWeedOut.h"
#include "commerce/PayViewer.h"
#include "social/ChatManager.h"
#include "social/NoticeSceneView.h"
#include "social/SocialClasses.h"
#include "tutorial/TutorialClasses.h"
#include "game/GameClasses.h"
#include "generals/GeneralsClasses.h"
#include "generals/RecruitView.h"
#include "help/HelpClasses.h"
#include "help/HelpViews.h"
#include "tutorial/TutorialClasses.h"
#include "protocol/rules/ScreenIds.h"
#include "pve/PveClasses.h"
// conquest
#include "conquest/ConquestClasses.h"
#include "pve/bloody/BloodyClasses.h"
// The country's affairs, the officer arena and the standings.
#include "country/affairs/AffairsClasses.h"
// The live country-war map.
#include "country/war/CountryFightMapViewer.h"
#include "dispatch/ResponseAdapter.h"
#include "country/war/WarClasses.h"
// The war's notice, census, ranking, scores and the battle inside a stronghold.
#include "country/warfight/WarFightClasses.h"
// Legion fights and the lane battle.
#include "pvp/gvg/GvgClasses.h"
#include "pvp/legion/LegionClasses.h"
#include "startup/sync/ReviewProbe.h"

namespace app {
namespace {

using com::varn::data::cache::CacheHooks;
using platform::NotBuilt;

// The live country-war map's side of the response queue: the map shows while its screen
// takes events, and the response id the network side saw goes to the map's next frame.
class WarMapEvents final : public com::varn::io::IWarMapAdapter {
public:
    bool inView() override { return com::varn::country::war::CountryFightMapViewer::inView.load() == 1; }
    void setGetResponseType(std::uint8_t responseId) override {
        com::varn::country::war::CountryFightMapViewer::getResponseType = responseId;
    }
};

// The desktop stand-in of the film shows black for this long.
constexpr double kFilmBlackSeconds = 1.0;

com::varn::manager::SceneManager* liveManager() {
    using com::varn::manager::SceneManager;
    return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
}

// What the player caches ask of the screens: the level-up notice goes to the dialog queue, the
// advance notice to the manager.
class CacheScene final : public com::varn::data::cache::ICacheSceneListener {
public:
    void LevelUp(std::int32_t level) override {
        using com::varn::manager::dialog::DialogManager;
        using com::varn::manager::dialog::DialogType;
        DialogManager::instance().LevelUp(DialogType::PlayerLevelUp, level);
    }
    void UpdateTellInAdvance() override {
        if (auto* sm = liveManager()) sm->UpdateTellInAdvance();
    }
    // A general reaching the roster marks its offer on the soul-exchange screen, when it is open.
    void OnGeneralRecruited(std::int32_t generalId) override {
        if (auto* sm = liveManager())
            if (auto* v = sm->getSceneViewer<com::varn::generals::RecruitViewScript>(screens::kRecruitViewScript))
                v->UpdageRecruitItem(generalId);
    }
};

// The caches' own requests (the device report, cooldown resets) go through the senders' queue.
class CacheRequests final : public com::varn::data::cache::ICacheRequests {
public:
    void sendRequest(std::int16_t requestId, std::shared_ptr<protocol::TBase> request, bool checkLoading) override {
        com::varn::io::RequestFactory::_sendRequest(requestId, std::move(request), checkLoading);
    }
};

// The tutorial engine as the caches (quest states, the player's level and VIP level), the manager
// (debug switch, step listener, openings held back while loading) and the fight screens (fight
// outcomes, steps opened from outside) reach it. As the engine's step listener it tells the live
// manager every handled step.
class GuideHooks final : public com::varn::data::cache::ICacheGuide,
                         public com::varn::manager::IManagerGuideHook,
                         public com::oru::ai::IFightGuide,
                         public com::oru::ai::IGuideFromOutside,
                         public com::varn::manager::guide::HandleGuideListener {
public:
    static com::varn::manager::guide::GuideManager& engine() {
        return com::varn::manager::guide::GuideManager::instance();
    }
    void setTask(std::int32_t taskId, std::uint8_t state) override { engine().setTask(taskId, state); }
    void setPlayerLevel(std::int16_t level) override { engine().setPlayerLevel(level); }
    void setVipLevel(std::uint8_t vip) override { engine().setVipLevel(vip); }
    void switchDebugOff() override { engine().setIsDebug(false); }
    void registHandle(com::varn::manager::SceneManager&) override { engine().registHandle(this); }
    void processCachedFunctionGuide() override { engine().processCachedFunctionGuide(); }
    void setGeneralId(int generalId, int state) override {
        engine().setGeneralId(generalId, static_cast<std::uint8_t>(std::clamp(state, 0, 255)));
    }
    bool activeGuideFromOutside(int stepId, platform::Node* receiver, const std::string& method) override {
        return engine().activeGuideFromOutside(stepId, receiver, method);
    }
    void handleGuide(int guideId) override {
        if (auto* sm = liveManager()) sm->handleGuide(guideId);
    }
};

// The dispatcher's neighbours: the generals' talk lines, the tip strip's queue, the device report,
// the review game address and the tutorial engine at game entry and for the server's feature states
// are built.
class DispatchHooks final : public com::varn::io::IDispatchHooks {
public:
    void OperationByResponseWrapper(const com::varn::io::ResponseWrapper& rw) override {
        com::varn::robot::RobotScript::instance().OperationByResponseWrapper(rw);
    }
    void guideInit() override { GuideHooks::engine().init(); }
    void guideInitFunctionState(std::int32_t guideId) override { GuideHooks::engine().initFunctionState(guideId); }
    // After the resumed step, the level and VIP level the enter-game response brought, so that
    // steps waiting for them act in this session.
    void guideLoginSetPreId(std::int32_t guideId) override {
        auto& engine = GuideHooks::engine();
        engine.loginSetPreId(guideId);
        const auto& players = com::varn::data::cache::PlayerManager::instance();
        engine.setPlayerLevel(static_cast<std::int16_t>(std::clamp(players.PlayerLevel(), 0, 32767)));
        engine.setVipLevel(static_cast<std::uint8_t>(std::clamp(players.VipLevel(), 0, 255)));
    }
    // A tip that came while no strip's host was open waits for the next strip on screen.
    void addPendingHelpTip(const std::string& text) override { com::varn::help::HelpMMScript::addPendingTip(text); }
    void GetDeviceInfo() override { com::oru::sdk::DeviceInfo::GetDeviceInfo(); }
    void setFunctionStateByOnline(std::uint8_t state, std::int32_t functionId) override {
        GuideHooks::engine().setFunctionStateByOnline(state, functionId);
    }
    void chatResponse(const std::shared_ptr<com::varn::messages::ChatResponse>& line) override {
        com::varn::manager::chat::ChatManager::instance().setResponse(line);
    }
    void activityResponse(const std::shared_ptr<com::varn::messages::SkipHintResponse>& hint) override {
        com::varn::manager::activite_Server::ActiviteManager::instance().setResponse(hint);
    }
    std::optional<std::string> reviewGameUrl() override {
        const auto& icm = com::oru::manager::ReviewProbe::IcmData();
        if (!icm) return std::nullopt;
        return icm->gameUrl;
    }

};

// Quest navigation tells the feature table which feature was used.
class FunctionCalls final : public com::varn::manager::IManagerFunctionHook {
public:
    void OnFunction(std::int32_t functionId) override {
        com::varn::data::function::FunctionManager::instance().OnFunction(functionId);
    }
    bool IsFunction(std::int32_t functionId) override {
        return com::varn::data::function::FunctionManager::instance().getFunction(functionId) != nullptr;
    }
};

// What the platform SDK's callbacks ask of the scene manager, its dialog queue and its music.
class SdkSceneHost final : public com::oru::sdk::ISdkSceneHost {
public:
    void RemoveLoadingForce() override {
        if (auto* sm = manager()) sm->RemoveLoadingForce();
    }
    void ReLogin() override {
        if (auto* sm = manager()) sm->ReLogin();
    }
    void LoadExitView(bool isChangeUser) override {
        if (auto* sm = manager()) sm->LoadExitView(isChangeUser);
    }
    void ExitGame() override {
        if (auto* sm = manager()) sm->ExitGame();
    }
    void replayAudio() override {
        if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->replayAudio();
    }
    void stopAudio() override {
        if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->stopAudio();
    }
    void RechargeByApplePay() override {
        if (auto* sm = manager()) sm->RechargeByApplePay();
    }
    void OpenDialog(const std::string& text) override {
        com::varn::manager::dialog::DialogManager::instance().OpenDialog(text);
    }

private:
    static com::varn::manager::SceneManager* manager() {
        using com::varn::manager::SceneManager;
        return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    }
};

// The payment settings of the build: the web page's sign key (unset: that channel is off), the
// hosts payment addresses may name, and the private address sent for a device without one.
void readPaySettings(const platform::AppSettings& settings) {
    auto& pay = com::varn::manager::pay::PayHooks::settings();
    pay.webPaySignKey = settings.value("pay.webSignKey");
    pay.hosts = settings.list("pay.hosts");
    const std::string ip = settings.value("pay.fallbackIp");
    if (!ip.empty()) pay.fallbackIp = ip;
}

// The web-page screen on an address, placed from its built-in template.
void openWebPage(platform::App& app, const std::string& url) {
    platform::Node* page = app.templates().instantiate("Prefabs/boot/WebPage", nullptr);
    if (auto* scene = page ? page->getComponent<WebPageScene>() : nullptr) scene->LoadUrl(url);
}

// The resource bar's gold slot opens recharge the way the main HUD's recharge button does.
class RechargeOpener final : public com::varn::manager::IRechargeOpener {
public:
    void Recharge() override {
        using com::varn::data::function::FunctionManager;
        FunctionManager::instance().OnFunction(FunctionManager::kRecharge);
    }
};

void registerClasses(platform::App& app) {
    framework::registerWidgetClasses(app.classes());
    com::varn::manager::dialog::registerDialogClasses(app.classes());
    com::varn::manager::registerSoundClasses(app.classes());
    com::varn::manager::registerLoadingClasses(app.classes());
    login::boot::registerBootClasses(app.classes());
    com::varn::login::registerAccountClasses(app.classes());
    com::varn::manager::mainui::registerMainClasses(app.classes());
    // The home city.
    com::varn::login::city::registerCityClasses(app.classes());
    // Plunder.
    com::varn::pvp::plunder::registerPlunderClasses(app.classes());
    com::varn::io::registerDispatchClasses(app.classes());
    com::varn::game::registerGameClasses(app.classes());
    com::varn::social::registerSocialClasses(app.classes());
    com::varn::help::registerHelpClasses(app.classes());
    com::varn::generals::registerGeneralsClasses(app.classes());
    com::varn::pve::registerPveClasses(app.classes());
    // conquest: the points, specialties, expedition and review-mode maps
    com::varn::map::registerConquestClasses(app.classes());
    com::varn::tutorial::registerTutorialClasses(app.classes());
    com::varn::pve::bloody::registerBloodyClasses(app.classes());
    // The country's affairs, the officer arena and the standings.
    com::varn::country::registerAffairsClasses(app.classes());
    // The war's notice, census, ranking, scores and the battle inside a stronghold.
    com::varn::country::warfight::registerWarFightClasses(app.classes());
    com::varn::items::registerItemsClasses(app.classes());
    com::varn::commerce::registerCommerceClasses(app.classes());
    // the country screens
    com::varn::country::registerCountryClasses(app.classes());
    // The live country-war map.
    com::varn::country::war::registerCountryWarClasses(app.classes());
    // The war HUD and its popups.
    com::varn::country::warhud::registerWarHudClasses(app.classes());
    // Legion fights and the lane battle.
    com::varn::pvp::legion::registerLegionClasses(app.classes());
    com::varn::pvp::gvg::registerGvgClasses(app.classes());
    // The arena.
    com::varn::pvp::arena::registerArenaClasses(app.classes());
    // The king war.
    com::varn::pvp::kingwar::registerKingWarClasses(app.classes());
    // The cross-server kings war.
    com::varn::pvp::cross::registerCrossClasses(app.classes());
    platform::world::registerWorldClasses(app.classes());
    com::oru::manager::registerStartupClasses(app.classes());
    com::oru::ai::registerActorClasses(app.classes());
    com::oru::ai::registerBattleViewUIClasses(app.classes());
    com::oru::fight::registerBattleCoreClasses(app.classes());
    com::oru::ai::registerCameraClasses(app.classes());
    com::oru::ai::registerResultClasses(app.classes());
    com::oru::ai::registerFormationClasses(app.classes());
}

}  // namespace

struct CompositionRoot::State {
    explicit State(platform::App& a) : app(a) {}

    platform::App& app;
    NotBuiltSeams notBuilt;
    platform::sdk::DesktopMoviePlayer movie{kFilmBlackSeconds};
    com::oru::sdk::SdkCacheHooks sdk;
    CacheScene cacheScene;
    WarMapEvents warMap;
    CacheRequests cacheRequests;
    DispatchHooks dispatch;
    GuideHooks guide;
    com::varn::manager::chat::DataFolderChatLogs chatLogFiles{app.files()};
    com::varn::login::LoginScreenRegistry loginScreen;
    com::varn::manager::mainui::ClientMainScene mainScene;
    com::varn::login::AccountServices accountServices;
    com::varn::login::SdkLoginRoad sdkLoginRoad;
    SdkSceneHost sdkScene;
    RechargeOpener recharge;
    com::varn::manager::ClientManagerServices managerServices;
    com::oru::manager::FightConfigHook fightConfigs;
    com::oru::fight::ModelRoleBuilder battleRoles;
    CreatePlayerStageWorld createPlayerStage{app.scene()};
    platform::world::WorldView worldView{app.scene()};
    platform::ui::UISystem* ui = nullptr;
    int scenePass = 0;
    com::varn::manager::guide::ManagerHighLightHost highLights;
    FunctionCalls functionCalls;
    std::unique_ptr<com::varn::io::KWHttpClient::Pool> httpPool;
    int httpHook = 0;
    std::unique_ptr<platform::sdk::DesktopStorePurchase> store;
    std::unique_ptr<com::varn::manager::pay::ClientPayServices> payServices;
    com::varn::commerce::PayStoreHost payStoreHost;
    com::oru::manager::DownloadedBundles bundles;
    com::varn::manager::AudioSoundSwitch soundSwitch;
    com::oru::manager::VersionStoreConfigs configs;
    // Handed to the request queue and the socket client, taken back on the way out.
    com::varn::manager::ManagerLockHost lockHost;
    com::varn::manager::ConnectionResetNotice connectionReset{app};
    // The fight result's PvP state: plunder's half, and the cross-server half still missing.
    std::shared_ptr<com::varn::pvp::plunder::PlunderFightState> plunderFight =
        std::make_shared<com::varn::pvp::plunder::PlunderFightState>();
    // Every seam installed here, emptied again on the way out.
    std::vector<platform::SeamBase*> installed;

    template <class I, class Impl>
    void install(platform::Seam<I>& seam, Impl impl) {
        seam.install(std::move(impl));
        installed.push_back(&seam);
    }
};

CompositionRoot::CompositionRoot(platform::App& app) : m_state(std::make_unique<State>(app)) {
    State& s = *m_state;
    registerClasses(app);
    // The start-up road's platform services: the key-value and protected stores
    // (CacheHooks.store, CacheHooks.secrets), HTTP, worker threads, the SDK bridge and the
    // system shell (KWGameSdkPlugin.services), the sync's services (VersionController.services).
    framework::prepareClient(app);

    using namespace com::varn;
    // The battle's speed factor and freezes drive the game clock.
    s.install(TavStudioTimeScale::clock, &app.clock());
    // Loaded materials are bound to this App's shaders by name.
    s.install(ShaderHandler::library, std::make_shared<ShaderHandler::Library>(app));
    // Resource ids find the downloaded asset bundles; the single-struct configs come from the
    // version store.
    s.install(com::oru::manager::ResMgr::items, &s.bundles);
    s.install(com::oru::manager::KWConfigures::source, &s.configs);
    // One-shot sounds follow the sound setting; install attribution goes to the desktop stand-in.
    s.install(com::oru::core::TavRuntimeUtils::soundSwitch, &s.soundSwitch);
    s.install(com::oru::sdk::TrakingIOMonitor::analytics,
              std::make_shared<platform::sdk::DesktopAnalytics>(app.device().deviceUniqueIdentifier));
    s.install(CacheHooks::scene, &s.cacheScene);
    s.install(CacheHooks::requests, &s.cacheRequests);
    // The tutorial engine.
    s.install(CacheHooks::guide, &s.guide);
    s.install(manager::ManagerHooks::guide, &s.guide);
    s.install(com::oru::ai::FightView::guide, &s.guide);
    s.install(com::oru::ai::FightResultHooks::guide, &s.guide);
    s.install(com::oru::ai::SigleSoliderItem::bundles, std::make_shared<com::oru::ai::BuiltInSoliderTextures>());
    s.install(com::oru::ai::FightResultHooks::pvp,
              std::make_shared<com::oru::ai::PvpFightState>(s.plunderFight,
                                                            std::make_shared<com::varn::pvp::cross::CrossFightState>()));
    s.install(CacheHooks::sdk, &s.sdk);
    s.install(CacheHooks::telemetry, &s.sdk);
    s.install(manager::SessionHooks::loginScreen, &s.loginScreen);
    s.install(manager::SceneManager::servicesSeam, &s.managerServices);
    s.install(manager::ManagerHooks::configs, &s.fightConfigs);
    s.install(com::oru::fight::FightDataLoader::roleBuilder, &s.battleRoles);
    s.install(manager::IHighLightHost::host, &s.highLights);
    s.install(manager::ManagerHooks::functions, &s.functionCalls);
    s.install(manager::mainui::MainHooks::sceneSeam, &s.mainScene);
    // The activity hints count on the real-time clock; the return to login empties them.
    auto& hints = manager::activite_Server::ActiviteManager::instance();
    s.install(manager::activite_Server::ActiviteManager::clock, &app.clock());
    s.install(manager::mainui::MainHooks::activites, &hints);
    s.install(manager::SessionHooks::activities, &hints);
    // The chat store: its logs go under the data folder, lines without a time take the wall
    // clock's; the return to login and the quit paths save the logs.
    auto& chats = manager::chat::ChatManager::instance();
    s.install(manager::chat::ChatManager::files, &s.chatLogFiles);
    s.install(manager::chat::ChatManager::clock, &app.clock());
    s.install(manager::mainui::MainHooks::chat, &chats);
    s.install(manager::SessionHooks::chatLogs, &chats);
    s.install(manager::mainui::PlayMovie::player, &s.movie);
    s.install(com::varn::login::AccountServices::seam, &s.accountServices);
    s.install(com::varn::login::CreatePlayerSceneController::stage, &s.createPlayerStage);
    s.install(com::oru::sdk::KWGameSdkCallback::sceneHost, &s.sdkScene);
    s.install(com::oru::sdk::KWGameSdkCallback::loginRoad, &s.sdkLoginRoad);
    s.install(com::oru::sdk::KWGameSdkCallback::secrets, CacheHooks::secrets.get());

    s.install(manager::dialog::DialogHooks::shell, framework::clientShell());
    s.install(io::ResponseParser::dispatchHooks, &s.dispatch);
    // The talk lines space the events of responses on the game clock.
    s.install(robot::RobotScript::clock, &app.clock());
    s.install(io::ResponseParser::connection, &io::SocketClient::instance());
    // Requests open their loading overlays on the manager; a lost connection reaches it.
    io::QueueCache::instance().setLockSceneHost(&s.lockHost);
    io::SocketClient::instance().setNsNotify(&s.connectionReset);
    s.install(io::ResponseParser::requestQueue, &io::QueueCache::instance());
    s.install(io::RequestFactory::requestQueue, &io::QueueCache::instance());
    // The live country-war map takes its events from the dispatcher's queue.
    s.install(io::ResponseAdapter::warMap, &s.warMap);
    s.install(com::varn::country::war::CountryFightMapViewer::responseQueue, &io::QueueCache::instance());
    s.install(manager::FPropertyItem::recharge, &s.recharge);
    s.install(WebPageScene::webViews, std::make_shared<WebPageScene::Factory>(::login::boot::webViewFactory(app)));
    // Loading ends, skip flags and the return to login reach the dialog queue
    // (SceneManager.dialogQueue).
    manager::dialog::LinkDialogQueueToSceneManager();
    s.installed.push_back(&manager::SceneManager::dialogQueueSeam);
    if (platform::http::HttpClient* http = framework::clientHttp()) {
        s.httpPool = std::make_unique<io::KWHttpClient::Pool>(*http, [&app] { return app.clock().realtimeSinceStartup(); });
        auto* pool = s.httpPool.get();
        s.httpHook = app.hooks().add(platform::FramePhase::Input, [pool] { pool->Update(); });
        s.install(com::varn::login::HttpLoginHandler::transport, std::make_shared<com::varn::login::KWHttpAccountTransport>(*pool));
    }
    readPaySettings(app.settings());
    s.store = std::make_unique<platform::sdk::DesktopStorePurchase>(app.dispatcher());
    s.payServices = std::make_unique<manager::pay::ClientPayServices>(
        s.httpPool.get(), [&app](const std::string& url) { openWebPage(app, url); }, s.store.get());
    s.install(manager::pay::PayHooks::services, s.payServices.get());
    // The payment-method list of the "Pay" table, and the SDK's store values reaching the store.
    s.install(manager::ManagerHooks::payMethods, &commerce::PayMethodLoader::instance());
    s.install(com::oru::sdk::KWGameSdkCallback::storeHost, &s.payStoreHost);
}

CompositionRoot::~CompositionRoot() {
    State& s = *m_state;
    // Every way out (the window closed, the end of the run, a script's quit) keeps the private
    // lines: they go to the logs while the data folder is still installed.
    com::varn::manager::chat::ChatManager::instance().AllFriendChatLogSave();
    for (platform::SeamBase* seam : s.installed) seam->reset();
    GuideHooks::engine().unregistHandle(&s.guide);
    com::varn::manager::activite_Server::ActiviteManager::instance().clear();
    com::varn::manager::chat::ChatManager::instance().reset();
    auto& queue = com::varn::io::QueueCache::instance();
    if (queue.lockSceneHost() == &s.lockHost) queue.setLockSceneHost(nullptr);
    auto& socket = com::varn::io::SocketClient::instance();
    if (socket.NsNotify() == &s.connectionReset) socket.setNsNotify(nullptr);
    if (s.ui) s.ui->removeScenePass(s.scenePass);
    com::varn::manager::pay::PayHooks::settings() = {};
    if (s.httpPool) s.app.hooks().remove(s.httpHook);
    framework::stopClient(s.app);
}

namespace {

constexpr const char* kSpriteCaptionsPath = "json/SpriteCaptions";

// What the client's shared pictures show, by sprite name, for the placeholders that stand in for
// them: each resource's icon names the resource (a price's currency, a reward's kind), and the
// stores' tags what they mark. One picture stands for two things, the resources' "丹方" and the
// shops' and the HUD's fragments: it stays without a caption of its own. The fixed pictures of
// the screens (a star, a lock, a "new" tag, a stamp) come from the table json/SpriteCaptions, a
// JSON object of sprite names and captions; a name the resources already gave keeps theirs.
std::map<std::string, std::string> sharedIconCaptions(platform::App& app) {
    using com::varn::manager::ConstData;
    using com::varn::manager::Param;
    using Result = com::oru::ai::FightResultOperationScript2;
    const std::string twoThings = Param::SOURCE_ICON[8];
    std::map<std::string, std::string> captions;
    for (std::size_t i = 0; i < Param::SOURCE_ICON.size(); ++i)
        if (Param::SOURCE_ICON[i] != twoThings)
            captions.emplace(Param::SOURCE_ICON[i], std::string(Param::sourceCaption(static_cast<int>(i) + 1)));
    for (std::size_t i = 1; i < Result::kResourceTypes; ++i)
        if (*Result::objIcon[i] && *Result::objName[i] && Result::objIcon[i] != twoThings)
            captions.emplace(Result::objIcon[i], Result::objName[i]);
    captions.emplace(ConstData::ShopOtherIconName[0], "折");
    captions.emplace(ConstData::ShopOtherIconName[1], "限");
    const auto asset = app.resources().loadText(kSpriteCaptionsPath);
    const auto table = asset ? platform::lang::parseJson(asset->text()) : std::nullopt;
    if (!table || !table->is_object()) {
        platform::Log::warning(std::string("CompositionRoot: no sprite captions in ") + kSpriteCaptionsPath);
        return captions;
    }
    for (const auto& [name, value] : table->items()) {
        auto caption = platform::lang::jsonToText(value);
        if (caption && !caption->empty()) captions.emplace(name, std::move(*caption));
        else platform::Log::warning(std::string("CompositionRoot: sprite caption ") + name + " is no text");
    }
    return captions;
}

}  // namespace

void CompositionRoot::attachUi(platform::ui::UISystem& ui) {
    State& s = *m_state;
    s.ui = &ui;
    platform::ui::setSpriteCaptions(sharedIconCaptions(s.app));
    s.scenePass = ui.addScenePass([&s](platform::render::DrawList& list) { s.worldView.fill(list); });
}

void CompositionRoot::managerAwake(com::varn::manager::SceneManager& sceneManager) {
    // The dispatcher lives as long as responses can arrive; the tap marker also forwards the
    // back key.
    platform::Node& manager = sceneManager.node();
    manager.addComponent<com::varn::io::ResponseParser>();
    platform::Node& tapMarker = manager.createChild("TapMarker");
    tapMarker.addComponent<com::varn::manager::TouchFlagScript>();
    tapMarker.addComponent<com::varn::manager::TapMarkerHost>();
    // The notice host lives as long as the manager; the dialog queue reaches it through the
    // manager's notice view, and notices queued before it existed show now.
    if (auto* notices = com::varn::social::createNoticeHost(m_state->app)) {
        sceneManager.setNoticeView(notices);
        com::varn::manager::dialog::DialogManager::instance().popNotice();
    }
}

}  // namespace app
