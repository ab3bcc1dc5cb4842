#pragma once
// The start-up sync: the application-version check, the first-start unpacking of the
// built-in packs, the test flag, the download of every data file whose version grew, the
// preload and the hand-over to the login screen. One long-lived component on the object
// "_VersionController"; the update screen sets its callbacks and reads its progress.
//
// Nothing stops the start: every failed step is reported through onError and the sync goes
// on. Every HTTP step has a time-out and a bounded number of attempts. A downloaded entry's
// LocalPath must stay inside the data folder; the list and the version file are decoded with
// tight caps.

#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Seam.h"
#include "platform/core/Routine.h"
#include "protocol/data/VersionTables.h"
#include "startup/sync/TimedFetch.h"
#include "startup/unpack/UnzipLocalRes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::http {
class HttpClient;
}
namespace platform::store {
class KeyValueStore;
}

namespace com::oru::manager {

class VersionController final : public platform::Component, private IUnzipLocalResHost {
    TK_MESSAGES(VersionController, platform::Component) {}

    enum class ApplicationUpdateType { NONE = 0, NEED = 1, MUST = 2 };
    enum class ErrorType { NULL_ = 0, Infomation = 1, Warning = 2, Error = 3, Terrific = 4 };

    static inline const std::string PP_UnzipLocalRes = UnzipLocalRes::PP_UnzipLocalRes;
    static inline const std::string HTTP = "http://";
    static inline const std::string HTTPS = "https://";
    // The version-list type of asset bundles (stored like "thrift").
    static inline const std::string TYPE_ASSETBUNDLE = "assetbundle";
    static constexpr const char* kObjectName = "_VersionController";
    // Every GET of the sync: seconds per attempt, attempts.
    static constexpr double kHttpTimeout = 15.0;
    static constexpr int kHttpAttempts = 2;

    // What the sync works with; the client's start installs them, tests their own.
    struct Services {
        platform::http::HttpClient* http = nullptr;
        platform::store::KeyValueStore* store = nullptr;
        // Runs an unpack work item on a worker thread.
        UnzipLocalRes::Submit submit;
        // Built-in assets by path; empty: the app's resources.
        UnzipLocalRes::AssetReader assets;
    };
    static inline platform::Seam<Services> syncServices{"VersionController.services"};
    static void Install(Services services);
    // The installed services; none installed: empty ones.
    static const Services& services();
    // Forgets the instance, the torn-down mark and the services (tests).
    static void Reset();

    // The component; created on the object "_VersionController" (kept across scene loads)
    // on first use. None once the controller was destroyed.
    static VersionController* Instance();
    // The component when it exists; never creates one.
    static VersionController* Live() { return s_instance; }

    // What the sync tells the update screen; the screen registers for as long as it lives.
    platform::Callbacks<void(ApplicationUpdateType, const com::oru::data::ApplicationUpdateData&)> onApplicationUpdate;
    platform::Callbacks<void()> onFinish;
    platform::Callbacks<void(ErrorType, const std::string&)> onError;
    platform::Callbacks<void()> onPreload;
    // Review mode: no application check, no test flag, no resource update.
    bool IsPassHttp = false;

    void OnStart();
    // After the player declined an optional update: on to the unpack step.
    void OnContinue();
    // The screen takes over a finished unpack.
    void OnFinishUnzip();

    const std::string& Message() const { return message; }
    float TotalProgress() const { return totalProgress; }
    float CurrentProgress() const { return currentProgress; }
    int UnzipState() const;
    std::shared_ptr<com::oru::data::URLItem> CurrentUrlItem();
    void setCurrentUrlItem(std::shared_ptr<com::oru::data::URLItem> item) { _urlItem = std::move(item); }
    const std::filesystem::path& DownloadPath() const { return m_downloadPath; }
    bool isTestVersion() const { return _isTestVersion; }
    bool isFinished() const { return isCalledFinish; }

    // Every "#" replaced by the publisher id.
    static std::string EncodeUrl(const std::string& url);
    // 1, 0 or -1 (0 when either is empty); none when a part is not a number.
    static std::optional<int> CompareVersion(const std::string& first, const std::string& second);
    // The prompt an application-version file asks for; none (with the reason) when a version
    // cannot be compared.
    static std::optional<ApplicationUpdateType> UpdateTypeFor(const std::string& client,
                                                              const com::oru::data::ApplicationUpdateData& data,
                                                              std::string* error = nullptr);
    // The version of a test-flag body (after the first "="); none when it is empty or not a
    // dotted version: no flag.
    static std::optional<std::string> TestFlagVersion(const std::string& body);

    // Stores one downloaded entry as its type says. advanced: the entry's version may move on.
    struct StoreOutcome {
        bool advanced = false;
        std::string error;  // not empty: storing failed
    };
    StoreOutcome storeEntry(const com::oru::data::VersionItem& entry, const TimedFetch::Result& body) const;
    // Why an entry's target file is refused (no LocalPath, an absolute or rooted path, a ".."
    // step, or a path leaving the data folder); none when it is fine or the entry needs none.
    std::optional<std::string> targetError(const com::oru::data::VersionItem& entry) const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    // IUnzipLocalResHost
    void SetMessage(const std::string& m) override { message = m; }
    void SetProgress(float total, float current) override;
    void SetCurrentProgress(float current) override { currentProgress = current; }
    void OnUnzipStepEnd() override;

    platform::Routine CheckApplicationUpdate();
    void startCheckUnzipLocalResource();
    void startCheckTestVersion();
    platform::Routine CheckTestVersion();
    platform::Routine CheckResourceUpdate();
    void startPreload();
    platform::Routine Preload();
    void finish();
    void error(ErrorType type, const std::string& text);
    void show(const std::string& text, float total, float current);
    void get(const std::string& url);
    std::string resourceUrl(const com::oru::data::VersionItem& entry);

    static inline VersionController* s_instance = nullptr;
    static inline bool s_tornDown = false;

    std::shared_ptr<com::oru::data::URLItem> _urlItem;
    std::unique_ptr<TimedFetch> _www;
    bool _isTestVersion = false;
    bool isUpdate = false;
    std::string message;
    float totalProgress = 0;
    float currentProgress = 0;
    std::filesystem::path m_downloadPath;
    bool isStarted = false;
    bool m_unzipStarted = false;
    std::unique_ptr<UnzipLocalRes> m_unzip;
    bool isStartCheckedTestVersion = false;
    bool isCheckedResourceUpdate = false;
    bool _startPreloadFlag = true;
    bool isCalledFinish = false;
};

}  // namespace com::oru::manager
