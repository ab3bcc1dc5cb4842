#pragma once
// The one long-lived manager component on the object "Manager": it wakes the
// client (network time-outs, built-in tables, the first screen), runs the
// preload after the version sync, and owns the stack of open screens.
//
// Screens are opened by screen id from the screen table. Opening a screen
// closes the screens at its level and above (except those that close only by
// themselves); the shown screens are put on the stack layers in order of
// (level, order of creation); closing hides a kept-in-memory screen and
// destroys any other.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/LockSceneManager.h"
#include "framework/DialogQueueLink.h"
#include "framework/ManagerServices.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/SessionHooks.h"
#include "framework/guide/AbstractHightLight.h"
#include "framework/guide/GuideItem.h"
#include "framework/pay/PayRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/lang/Json.h"
#include "platform/ui/UIRoot.h"
#include "protocol/rules/ScreenIds.h"
#include "net/NetState.h"
#include "startup/ResourceDef.h"
#include "startup/sync/VersionController.h"

namespace com::oru::data {
class TellInAdvanceItem;
}
namespace com::varn::messages {
class PlayerFightResponse;
}

namespace com::varn::manager {

class SceneManager;

// The holder through which the request queue and the loading flag reach the manager.
class ISceneManager {
public:
    static ISceneManager& Instance();
    static void reset();

    com::varn::manager::SceneManager* SceneManager = nullptr;
    platform::NodeRef cachedComponentParent;
    bool IsLoading = false;
    bool IsCallBackFunctionManagerByLoaded = false;

    // Stores the loading flag and tells the registered manager (end-of-loading replay).
    void setIsLoading(bool value);
};

class SceneManager : public platform::Component {
    TK_MESSAGES(SceneManager, platform::Component) {
        t.on("unlockAll", &SceneManager::unlockAll);
        t.on("collectGc", &SceneManager::collectGc);
        t.on("closeHightLight", static_cast<void (SceneManager::*)(guide::AbstractHightLight*)>(&SceneManager::closeHightLight));
    }

    using LockSceneItem = com::varn::data::cache::lockscene::LockSceneItem;

    static constexpr int MinCallGCCount = 40;
    static constexpr const char* UIResourceRootPath = "Ui/";
    static constexpr const char* kTemplatePath = "Prefabs/Manager";
    static constexpr const char* kObjectName = "Manager";
    static const std::vector<std::string> DLNS;
    static const std::vector<std::string> LAYER_NAMES;

    // The manager; when none is registered and the client is not quitting, the
    // scene object "Manager" or else a copy of "Prefabs/Manager" provides it.
    static SceneManager* Instance();
    static bool HasInstance() { return instance != nullptr; }
    static bool IsQuit() { return mIsQuit; }
    // The manager while one is registered and the client is not quitting, else none.
    static SceneManager* Live() { return HasInstance() && !IsQuit() ? Instance() : nullptr; }
    static inline bool IsUserOp = false;
    static inline bool LockAllKey = false;
    static inline int cacheGoodsId = 0;
    // Back to the state before the first manager (the services stay).
    static void reset();
    // Who the manager calls on the network client and the SDK: the installed
    // services, the client's own (ClientManagerServices) while none is.
    static inline platform::Seam<ManagerServices> servicesSeam{"SceneManager.services"};
    static ManagerServices& services();
    // The dialog queue as the manager drives it; none until it is installed.
    static inline platform::Seam<DialogQueueLink> dialogQueueSeam{"SceneManager.dialogQueue"};
    static DialogQueueLink* dialogQueue() { return dialogQueueSeam.get(); }

    static constexpr double kBackKeyInterval = 0.5;
    // How long leaving the game waits for the exit request to be written.
    static constexpr double kExitFlushSeconds = 1.0;

    // Template fields.
    platform::ComponentRef<platform::ui::UIRoot> root;
    platform::NodeRef cachedComponentParent;
    platform::NodeRef cacheRoot;
    platform::NodeRef cacheRootActived;
    int firstSceneId = screens::kSync;
    float loadingDelay = 0.5f;
    float lockAllKeyDuration = 0.5f;
    // The update controller; empty: the component of the scene object "VersionController".
    platform::ComponentRef<com::oru::manager::VersionController> versionController;

    // The preload at the end of the version sync.
    void PrepareData();
    // A short self-closing message through the dialog queue.
    void AddTips(const std::string& text);
    // The tip on the scene manager there is; nothing without one.
    static void Tip(const std::string& text) {
        if (SceneManager* sm = Instance()) sm->AddTips(text);
    }
    void FunctionClose() { AddTips("功能未开放"); }
    void LockFunction() { AddTips("功能未开放"); }
    // Opens the SDK's user centre when the channel has one.
    void UserCenter(int uiType = 1001);
    static com::oru::manager::ResItem CreateUIResItem(int id);

    void CallGC(bool immediate = false);
    void collectGc();
    int callGCCount() const { return m_callGCCount; }
    int collections() const { return m_collections; }

    void lockAllKey();
    void unlockAll();

    com::oru::core::SecondUpdater* SecondUpdater() const { return m_secondUpdater.get(); }
    void setSecondUpdater(com::oru::core::SecondUpdater* updater) { m_secondUpdater = updater; }
    std::map<int, platform::NodeRef>& CachedComponents() { return cachedComponents; }
    float backTime() const { return m_backTime; }
    const std::vector<int>& LAYERS() const { return m_layers; }
    const std::vector<int>& DLS() const { return m_dls; }

    // The screen stack.
    SceneViewer* loadScene(int id);
    template <class T>
    T* loadScene(int id) {
        return dynamic_cast<T*>(loadScene(id));
    }
    SceneViewer* getSceneViewer(int id) const;
    template <class T>
    T* getSceneViewer(int id) const {
        return dynamic_cast<T*>(getSceneViewer(id));
    }
    void RemoveScene(int id);
    void BackScene();
    SceneViewer* getTopViewer();
    bool IsSecondTopView(int sceneId) const;
    void ClearAllScene();
    void LostFocus();
    void GetFocus(bool onlySetTopFocus = false);
    void loadSceneDelay(int id, float delay);
    void revertScene() {}
    int TopSceneId() const { return mTopSceneId; }
    int ConquerSceneId() const;

    // Every loaded screen (shown or hidden) in order of creation, and the history.
    std::vector<SceneViewer*> scenes() const;
    const std::vector<int>& sceneIds() const { return m_sceneIds; }

    // Loading overlays and lock screens.
    void AddLockScene(const LockSceneItem& lsi);
    void AddLockScene(int id, std::uint8_t style);
    void AddLockScene(float lockTime);
    void loadFightScene();
    // A record for the screen of that id, reached as I: the open screen takes it at once
    // (through take); otherwise the record waits in `kept` (when given) and the screen opens
    // behind the loading overlay of style kBehindLoadingStyle, taking the kept record when it
    // starts.
    template <class I, class R>
    void openWithRecord(int id, std::shared_ptr<R> record, void (I::*take)(std::shared_ptr<R>),
                        std::shared_ptr<R>* kept = nullptr) {
        if (auto* open = dynamic_cast<I*>(getSceneViewer(id))) {
            (open->*take)(std::move(record));
            return;
        }
        if (kept) *kept = std::move(record);
        openBehindLoading(id);
    }
    // Opens the screen of that id behind the loading overlay of style kBehindLoadingStyle.
    void openBehindLoading(int id);
    static constexpr std::uint8_t kBehindLoadingStyle = 8;
    void AddNetLoadScene();
    void RemoveNetLoadScene();
    void UnLockNetData();
    void judgeUnLockScene(int id);
    void RemoveLoadingForce();
    void RemoveLoading();
    void DeleteLoading();
    void setLoadingState(bool state);
    SceneViewer* LoadingViewer() const { return loadingViewer.get(); }
    const std::optional<LockSceneItem>& CacheLoadItem() const { return cacheLoadItem; }
    std::uint8_t LoadingType() const { return loadType; }
    bool IsSkipDialog() const { return mIsSkipDialog; }
    void setIsSkipDialog(bool value);
    bool IsExitDialog() const { return isExitDialog; }
    void setIsExitDialog(bool value) { isExitDialog = value; }
    bool IsCallBackFunctionManagerByLoaded() const { return isCallbackFunctionManagerByLoaded; }
    void setIsCallBackFunctionManagerByLoaded(bool value) { isCallbackFunctionManagerByLoaded = value; }

    // The main-thread side of a reset connection (ConnectionResetNotice): queues the
    // lost-connection notice.
    void OnConnectionReset();
    void ReLogin();
    // Empties the activity cache.
    void Release();
    // The notice host; a component that implements INoticeView.
    void setNoticeView(platform::Component* host) { noticeView = host; }
    platform::Component* noticeViewComponent() const { return noticeView.get(); }
    INoticeView* NoticeView() const;
    // Leaves the game: tells the server, saves the chat logs and asks the SDK to close the game.
    void ExitGame(const std::optional<std::vector<std::int32_t>>& awardIds = std::nullopt);

    // The back key (on release) and the record of back or Home going down.
    void ProcessBackKey();
    void InputKeyDown(bool escape, bool home);
    void LoadExitView(bool isChangeUser = false);

    // Tutorial steps: the screen that shows the step's kind gets the step. The short form is
    // for steps a feature raised, the long one for steps of the guide table.
    void activeGuideView(const std::shared_ptr<guide::GuideItem>& item, platform::Node* eventReceiver);
    void activeGuideView(const std::shared_ptr<guide::GuideItem>& item, platform::Node* eventReceiver,
                         const std::string& functionName, bool isOut);
    // A finished step: recorded, then the advance-notice banner is refreshed.
    void handleGuide(std::int32_t guideId);

    // Highlights kept by id. Type 0 and 1 a frame (7002), 2 a circle (7003), 3 a small
    // circle (7117), others nothing; a duration above 0 closes it by itself.
    void createHighLight(int hightLightId, platform::Node* t, int hightLightType, int hightLightBoundsType,
                         float duration);
    // Destroys the highlight of that id, when the manager exists and the highlight is open.
    static void closeHightLight(int hightLightId);
    // A timed highlight that closed itself: its id is forgotten.
    void closeHightLight(guide::AbstractHightLight* ahl);
    using HightLights = std::map<int, platform::ComponentRef<guide::AbstractHightLight>>;
    const std::optional<HightLights>& hightLights() const { return m_hightLights; }

    // The advance-notice row for the player now; none when there is none.
    static std::shared_ptr<com::oru::data::TellInAdvanceItem> getTellInAdvanceItem();
    // Gives the main screen's banner the row when it changed; hides it when there is none.
    void UpdateTellInAdvance();

    // Quest navigation: "id" or "id#n#m", the screen or feature and the place inside it.
    void GetTaskGuide(const std::string& QuestTarget) { GetTaskGuide(QuestTarget, true); }
    void GetTaskGuide(const std::string& QuestTarget, bool isAddLoading);
    // The fight record the game-state cache holds (`GameCache::fightResp`) to its battle: the
    // battle overlay hands it to the battle screen it opens; the bloody battle's fight screen,
    // while it is loaded, takes it too (the battle screen shows only its last fight or a replay
    // the player asked for); a won fight tells the dungeon map its beaten general.
    void processFightResponse();

    // Payments. The recharge screen when the platform has a payment type, else the tip.
    void Recharge();
    // Starts a payment of mount whole currency units through the configured channel, the
    // chooser, the Apple store or the platform SDK.
    void Recharge(int mount, const std::string& extraProductId = {}, int goodsId = 0);
    using IapSdkObj = pay::IapSdkObj;
    using IapWebObj = pay::IapWebObj;
    using IpfbWebObj = pay::IpfbWebObj;
    using IpwsfWebObj = pay::IpwsfWebObj;
    using SubPayObj = pay::SubPayObj;
    using PayTypeObj = pay::PayTypeObj;
    using PfbRespObj = pay::PfbRespObj;
    // The chooser's pick, for the cached payment.
    void PayBySubPay(const PayTypeObj& obj);
    void RechargeByApplePay();
    void payByApple(const std::string& extraProductId, const std::string& tradeNo, int mount, int goodsId);
    // Each true when it took the payment.
    bool payByIpSdk(const IapSdkObj& iso, int mount, const std::string& tradeNo, int goodsId);
    bool payByIpWeb(const IapWebObj& iwo, int mount, const std::string& tradeNo, int goodsId);
    bool payByWSF(const IpwsfWebObj& iwo, int mount, const std::string& tradeNo, int goodsId);
    void PayByWeb(const std::string& url, int mount, const std::string& tradeNo);
    // The signed payment web page's address; the local time is the sign's time stamp.
    static std::string parseWebPayUrl(const std::string& url, int mount, const std::string& tradeNo);
    void payByPfb(const IpfbWebObj& obj, int mount, const std::string& tradeNo);
    void OnResponsePFBCallback(bool isError, const std::string& response);
    void payByWSFHandle(const IpwsfWebObj& obj, int mount, const std::string& tradeNo);
    // The identity-verification page of text 400010.
    void OpenShiMingRenZheng();
    int cacheMount = 0;
    std::string cacheExtraProductId;
    std::string cacheTradeNo;

protected:
    void awake() override;
    // Records a back or Home key that went down this frame (InputKeyDown).
    void update() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    void onApplicationPause(bool pauseStatus) override;
    void onApplicationFocus(bool isFocus) override;

private:
    static bool reviewMode();
    void closeByLevel(int level, int id);
    void recordHistory(const com::oru::data::ScenePrefabItem& row);
    void layoutLayers();
    void prune();
    void showLoading(const LockSceneItem& lsi);
    void showCachedLoadItem();
    // The adviser tip table of the exit screen; none when it is missing or has no rows.
    static std::optional<platform::lang::Json> readExitConfig();

    static inline SceneManager* instance = nullptr;
    static inline bool mIsQuit = false;

    bool m_registered = false;
    std::vector<platform::ComponentRef<SceneViewer>> m_scenes;
    std::vector<int> m_sceneIds;
    int mTopSceneId = 0;
    int m_callGCCount = 0;
    int m_collections = 0;
    float m_backTime = 0;
    std::vector<int> m_layers;
    std::vector<int> m_dls;
    std::map<int, platform::NodeRef> cachedComponents;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_secondUpdater;

    platform::ComponentRef<SceneViewer> loadingViewer;
    std::optional<LockSceneItem> cacheLoadItem;
    std::uint8_t loadType = 0;
    bool mIsSkipDialog = false;
    bool isExitDialog = false;
    bool isCallbackFunctionManagerByLoaded = false;
    platform::ComponentRef<platform::Component> noticeView;
    std::optional<HightLights> m_hightLights;
};

}  // namespace com::varn::manager
