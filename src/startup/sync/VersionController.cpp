/*
 * Drives the start-up sync as a chain in which each step starts the next: application check,
 * unpacking, test flag, resource download, preload, finish. The network steps are routines that
 * share one TimedFetch, so they have to run one after another; each starts a GET, waits until it
 * stops running and reads the result before the next GET. update() polls that fetch and the
 * unpacker every frame. One-shot flags keep a step from starting twice, and failures go to onError
 * while the chain moves on. Only an application-update prompt pauses it, until OnContinue().
 */
#include "startup/sync/VersionController.h"

#include "data/cache/GameCache.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/http/UrlPolicy.h"
#include "platform/res/DataFiles.h"
#include "protocol/Codec.h"
#include "startup/ClientApp.h"
#include "startup/VersionManager.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sync/URLSelector.h"
#include "startup/unpack/ResPackReader.h"

#include <regex>

namespace com::oru::manager {
namespace {

using com::oru::data::ApplicationUpdateData;
using com::oru::data::VersionItem;
using com::oru::data::VersionItemList;
using com::oru::data::VersionManager;

// Caps for what a version server may send: a list of a few thousand files, short texts.
constexpr ::protocol::DecodeLimits kListLimits{64 * 1024, 100000, 8};

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool isDottedVersion(const std::string& text) {
    static const std::regex pattern("^[0-9]+(\\.[0-9]+)*$");
    return std::regex_match(text, pattern);
}

}  // namespace

const VersionController::Services& VersionController::services() {
    // Gives callers a valid reference when nothing is installed; its null pointers then make the
    // fetches fail and the unpack step be skipped.
    static const Services none;
    const Services* installed = syncServices;
    return installed ? *installed : none;
}

void VersionController::Install(Services s) { syncServices.install(std::make_shared<Services>(std::move(s))); }

void VersionController::Reset() {
    s_instance = nullptr;
    s_tornDown = false;
    syncServices.reset();
}

VersionController* VersionController::Instance() {
    // After the registered component was destroyed this yields null, so late callers cannot create
    // a second controller during shutdown. Reset() lifts that.
    if (s_instance || s_tornDown) return s_instance;
    platform::App* app = com::oru::core::clientApp();
    if (!app) return nullptr;
    platform::Node* node = app->scene().find(kObjectName);
    if (!node) {
        node = &app->scene().createRoot(kObjectName);
        node->setPersistent(true);
    }
    if (!node->getComponent<VersionController>()) node->addComponent<VersionController>();
    // Nothing here assigns s_instance; awake() registers the component, and the first one wins.
    return s_instance;
}

void VersionController::awake() {
    if (!s_instance) s_instance = this;
    _www = std::make_unique<TimedFetch>([this] { return clock().realtimeSinceStartup(); });
}

void VersionController::onDestroy() {
    // A surplus component that was never registered must not clear the live instance or set the
    // torn-down mark.
    if (s_instance != this) return;
    s_instance = nullptr;
    s_tornDown = true;
}

void VersionController::update() {
    // The time-out of a running attempt is only noticed by this poll. The routines wait for
    // running() to turn false, so without it a silent server could hold the start-up.
    if (_www) _www->Update();
    // isUpdate limits this copy to the time of a GET; after it, the progress set by show() or the
    // unpacker would otherwise be overwritten each frame.
    if (isUpdate && _www) currentProgress = _www->progress();
    if (m_unzip) m_unzip->Update();
}

int VersionController::UnzipState() const { return m_unzip ? m_unzip->unzipState() : 0; }

std::shared_ptr<com::oru::data::URLItem> VersionController::CurrentUrlItem() {
    // Looked up once and then kept, so a later change of the selector's id has no effect here
    // unless setCurrentUrlItem() replaces the row.
    if (!_urlItem) _urlItem = com::oru::data::URLSelector::Instance().Current();
    return _urlItem;
}

std::string VersionController::EncodeUrl(const std::string& url) {
    if (url.find('#') == std::string::npos) return url;
    const std::string publisher = std::to_string(com::oru::data::SDKInfo::instance().Publisher());
    std::string out;
    for (char c : url) {
        if (c == '#')
            out += publisher;
        else
            out += c;
    }
    return out;
}

std::optional<int> VersionController::CompareVersion(const std::string& first, const std::string& second) {
    return com::oru::data::compareVersionText(first, second);
}

std::optional<VersionController::ApplicationUpdateType> VersionController::UpdateTypeFor(
    const std::string& client, const ApplicationUpdateData& data, std::string* error) {
    const auto belowMin = CompareVersion(client, data.MinVersion().value_or(std::string()));
    const auto belowLast = CompareVersion(client, data.LastestVersion().value_or(std::string()));
    // Either comparison failing rejects the whole file, even if the other bound could have decided
    // alone.
    if (!belowMin || !belowLast) {
        if (error) *error = "not a version: " + client + " / " + data.MinVersion().value_or("") + " / " +
                            data.LastestVersion().value_or("");
        return std::nullopt;
    }
    // Client 1.2 against minimum 1.1 and latest 1.3 gives NEED; with a minimum of 1.3 it gives
    // MUST. ForceUpdate gives MUST even to a client that is already at the latest version.
    if (*belowMin < 0 || data.ForceUpdate()) return ApplicationUpdateType::MUST;
    if (*belowLast < 0) return ApplicationUpdateType::NEED;
    return ApplicationUpdateType::NONE;
}

std::optional<std::string> VersionController::TestFlagVersion(const std::string& body) {
    const auto eq = body.find('=');
    // "v=1.2.3" followed by a line break gives "1.2.3", and a body without "=" is taken whole.
    // Only the first "=" splits, so "a=b=1.2" leaves "b=1.2", which the pattern refuses.
    std::string version = eq == std::string::npos ? body : body.substr(eq + 1);
    while (!version.empty() && std::isspace(static_cast<unsigned char>(version.back()))) version.pop_back();
    while (!version.empty() && std::isspace(static_cast<unsigned char>(version.front()))) version.erase(0, 1);
    if (version.empty() || !isDottedVersion(version)) return std::nullopt;
    return version;
}

void VersionController::show(const std::string& text, float total, float current) {
    message = text;
    totalProgress = total;
    currentProgress = current;
}

void VersionController::SetProgress(float total, float current) {
    totalProgress = total;
    currentProgress = current;
}

// Reports only; it does not stop the calling routine, which has to pick its own way on. The log
// level is a warning whatever the type.
void VersionController::error(ErrorType type, const std::string& text) {
    platform::Log::warning("VersionController:::" + text);
    onError(type, text);
}

// Starting drops a GET that is still running, so callers wait for the previous one first. An empty
// address or a missing client ends the fetch at once with an error, which lets callers pass on an
// empty URL and handle it as a failed download.
void VersionController::get(const std::string& url) {
    _www->start(services().http, url, kHttpTimeout, kHttpAttempts);
    isUpdate = true;
}

void VersionController::OnStart() {
    if (isStarted) return;
    isStarted = true;
    // Set before any step starts, because the unpacker receives this path when it is created and
    // storeEntry() unpacks packs into it.
    if (platform::App* app = scene().app()) m_downloadPath = app->dataFolder();
    if (IsPassHttp)
        startCheckUnzipLocalResource();
    else
        startRoutine(CheckApplicationUpdate());
}

void VersionController::OnContinue() { startCheckUnzipLocalResource(); }

platform::Routine VersionController::CheckApplicationUpdate() {
    show("正在检测应用程序更新...", 0, 0);
    co_await platform::wait::seconds(0.6);
    auto item = CurrentUrlItem();
    get(EncodeUrl(item ? item->CheckApplicationVersionUrl().value_or(std::string()) : std::string()));
    co_await platform::wait::until([this] { return !_www->running(); });
    // Ends the copying of download progress in update() before the result is handled.
    isUpdate = false;

    // NONE stays in place when the fetch, the decoding or the comparison fails, so a broken
    // version file leads on to unpacking and not to a prompt.
    auto type = ApplicationUpdateType::NONE;
    ApplicationUpdateData data;
    const auto& r = _www->result();
    if (!r.ok) {
        error(ErrorType::Warning, "获取应用版本控制文件失败:\n" + r.error);
    } else if (auto read = ::protocol::decode<ApplicationUpdateData>(r.bytes, kListLimits); !read) {
        error(ErrorType::Warning, "解析应用版本控制文件失败:\n" + read.error);
    } else {
        data = *read.value;
        std::string why;
        if (auto t = UpdateTypeFor(com::oru::data::SDKInfo::instance().ClientVersion(), data, &why))
            type = *t;
        else
            error(ErrorType::Warning, "解析应用版本控制文件失败:\n" + why);
    }
    // Without a listener nobody could answer the prompt and call OnContinue(), so the chain goes
    // on by itself.
    if (type == ApplicationUpdateType::NONE || !onApplicationUpdate) {
        startCheckUnzipLocalResource();
        co_return;
    }
    onApplicationUpdate(type, data);
}

void VersionController::startCheckUnzipLocalResource() {
    // Both the application check and OnContinue() lead here; the flag keeps a second call from
    // replacing an unpacker that is at work.
    if (m_unzipStarted) return;
    m_unzipStarted = true;
    const Services& s = services();
    platform::App* app = scene().app();
    // Unpacking needs the store and the app. Without either, the step is skipped and the chain
    // continues with the test flag.
    if (!s.store || !app) {
        platform::Log::error("VersionController:::startCheckUnzipLocalResource:::no key-value store; no unpack");
        startCheckTestVersion();
        return;
    }
    UnzipLocalRes::AssetReader assets = s.assets ? s.assets : UnzipLocalRes::fromResources(app->resources());
    // With no submit function installed the work runs inline on the calling thread, which blocks
    // until it is done.
    UnzipLocalRes::Submit submit = s.submit ? s.submit : UnzipLocalRes::Submit([](std::function<void()> work) { work(); });
    // The unpacker reports to this component through IUnzipLocalResHost; its OnUnzipStepEnd() call
    // is what carries the chain on.
    m_unzip = std::make_unique<UnzipLocalRes>(*s.store, std::move(assets), std::move(submit), m_downloadPath,
                                             static_cast<IUnzipLocalResHost&>(*this));
    m_unzip->startCheckUnzipLocalResource();
}

void VersionController::OnFinishUnzip() {
    // Any state other than 1, or no unpacker yet, makes the call do nothing.
    if (!m_unzip || m_unzip->unzipState() != 1) return;
    currentProgress = 1;
    m_unzip->OnFinishUnzip();
}

void VersionController::OnUnzipStepEnd() { startCheckTestVersion(); }

void VersionController::startCheckTestVersion() {
    // Going straight to the preload skips the test flag and, since CheckTestVersion() is what
    // starts it, the resource update too.
    if (IsPassHttp) {
        startPreload();
        return;
    }
    if (isStartCheckedTestVersion) return;
    isStartCheckedTestVersion = true;
    startRoutine(CheckTestVersion());
}

platform::Routine VersionController::CheckTestVersion() {
    show("检测资源更新...", 0.2f, 0);
    co_await platform::wait::endOfFrame();
    auto item = CurrentUrlItem();
    get(EncodeUrl(item ? item->CheckTestVersionUrl().value_or(std::string()) : std::string()));
    co_await platform::wait::until([this] { return !_www->running(); });
    isUpdate = false;
    const auto& r = _www->result();
    // Every failure branch leaves _isTestVersion false, so the resource step then uses the default
    // list and host.
    if (!r.ok) {
        error(ErrorType::Infomation, "获取测试版本标识文件失败:\n" + r.error);
    } else if (r.text.empty()) {
        error(ErrorType::Infomation, "测试版本标识文件为空");
    } else if (auto version = TestFlagVersion(r.text)) {
        // Client 1.3 with flag 1.2 compares as 1 and is a test client; client 1.1 gives -1 and is
        // not. An empty client version compares as 0, which would pass the >= 0 test, hence the
        // separate check for it.
        const auto cmp = CompareVersion(com::oru::data::SDKInfo::instance().ClientVersion(), *version);
        // An unknown client version is no test client.
        _isTestVersion = cmp && !com::oru::data::SDKInfo::instance().ClientVersion().empty() && *cmp >= 0;
    } else {
        platform::Log::warning("VersionController:::CheckTestVersion:::no version in the test flag: " +
                               r.text.substr(0, 64));
    }
    if (!isCheckedResourceUpdate) {
        isCheckedResourceUpdate = true;
        startRoutine(CheckResourceUpdate());
    }
}

std::string VersionController::resourceUrl(const VersionItem& entry) {
    const std::string path = entry.UrlPath().value_or(std::string());
    // A full address is used as it is, for test clients too. The prefix test is case-sensitive.
    if (startsWith(path, HTTP) || startsWith(path, HTTPS)) return EncodeUrl(path);
    auto item = CurrentUrlItem();
    std::string host;
    if (item) host = (_isTestVersion ? item->ResourceTestHost() : item->ResourceDefaultHost()).value_or(std::string());
    if (host.empty()) return {};
    // Host and path are joined without a separator, so the slash between them has to come from one
    // of the two.
    return EncodeUrl(host + path);
}

platform::Routine VersionController::CheckResourceUpdate() {
    show("检测本地资源配置...", 0.3f, 0);
    co_await platform::wait::endOfFrame();
    auto& versions = VersionManager::Instance();
    versions.LoadData();
    show("检测服务端资源配置...", 0.5f, 0);
    co_await platform::wait::endOfFrame();

    auto item = CurrentUrlItem();
    const std::string listUrl =
        EncodeUrl(item ? (_isTestVersion ? item->ResourceTestVersionUrl() : item->ResourceDefaultVersionUrl())
                             .value_or(std::string())
                       : std::string());
    get(listUrl);
    co_await platform::wait::until([this] { return !_www->running(); });
    isUpdate = false;
    // Stays 0 when the list cannot be fetched or decoded, so the download loop is skipped and the
    // preload starts with the files already on the device.
    int needCount = 0;
    {
        const auto& r = _www->result();
        platform::Log::info("VersionController:::CheckResourceUpdate:::" + platform::http::urlForLog(listUrl) +
                            (r.ok ? " read" : " failed: " + r.error));
        if (!r.ok) {
            error(ErrorType::Error, "获取服务端资源配置文件失败:\n" + r.error);
        } else if (auto read = ::protocol::decode<VersionItemList>(r.bytes, kListLimits); !read) {
            error(ErrorType::Warning, "解析服务端资源配置文件错误:\n" + read.error);
        } else {
            versions.SetLastest(*read.value);
            needCount = versions.NeedUpdateResourceCount();
        }
    }
    if (needCount < 1) {
        startPreload();
        co_return;
    }

    int updated = 0;
    const auto rows = versions.List();
    for (std::size_t i = 0; rows && i < rows->size(); ++i) {
        const auto entry = (*rows)[i];
        if (!entry || !entry->NeedUpdate()) continue;
        const std::string tip = entry->DownloadTip().value_or(std::string());
        // The files share the total range from 0.5 up to 0.9: with four to fetch, the third starts
        // with updated at 2 and shows 0.5 + 0.4 * 2 / 4 = 0.7.
        show(tip.empty() ? "正在下载资源文件..." : tip,
             0.5f + 0.4f * static_cast<float>(updated) / static_cast<float>(needCount), 0);
        if (auto refused = targetError(*entry)) {
            // Not fetched at all: the file could not be stored.
            error(ErrorType::Warning, "更新资源错误:\n" + *refused);
            // Refused and failed entries count as handled too; otherwise the total would lag
            // behind the position in the list.
            ++updated;
            continue;
        }
        const std::string url = resourceUrl(*entry);
        platform::Log::info("VersionController:::download:::" + platform::http::urlForLog(url));
        get(url);
        co_await platform::wait::until([this] { return !_www->running(); });
        isUpdate = false;
        // Refers to the fetch's own result, which the next get() may replace, so the entry has to
        // be stored within this pass.
        const auto& r = _www->result();
        if (!r.ok) {
            error(ErrorType::Warning, "下载资源失败:\n" + r.error + "/" + platform::http::urlForLog(url));
        } else {
            // Three outcomes are possible: an error is reported, advanced moves the entry's
            // version on, and neither leaves the version as it was.
            const StoreOutcome outcome = storeEntry(*entry, r);
            if (!outcome.error.empty())
                error(ErrorType::Warning, "更新资源错误:\n" + outcome.error);
            else if (outcome.advanced)
                entry->setCurrentVersion(entry->LastestVersion());
        }
        ++updated;
    }
    // Versions moved on in the loop are written once, after the last entry.
    versions.Write();
    startPreload();
}

VersionController::StoreOutcome VersionController::storeEntry(const VersionItem& entry,
                                                               const TimedFetch::Result& body) const {
    const std::string type = entry.VersionType().value_or(std::string());
    const bool json = type == VersionManager::TYPE_JSON;
    const bool raw = type == VersionManager::TYPE_THRIFT || type == TYPE_ASSETBUNDLE;
    const bool pack = type == VersionManager::TYPE_GZIP;
    // An unknown type, or an empty body below, gives neither an error nor an advance.
    if (!json && !raw && !pack) return {};
    if (json ? body.text.empty() : body.bytes.empty()) return {};

    platform::App* app = scene().app();
    if (!app) return {false, "no data folder"};
    // Repeats the check of the download loop, because this method is public and can be called
    // without it.
    if (auto refused = targetError(entry)) return {false, *refused};
    const platform::res::DataFiles& files = app->files();
    const std::string local = entry.LocalPath().value_or(std::string());
    // Plain files are always written to LocalPath. A pack is kept there as downloaded only with
    // AdditionUpdate set; its contents are unpacked below in both cases.
    if (!pack || entry.AdditionUpdate()) {
        if (!files.write(local, json ? std::vector<std::uint8_t>(body.text.begin(), body.text.end()) : body.bytes))
            return {false, "cannot write " + local};
    }
    if (pack) {
        const auto result = ResPackReader::unpackTo(body.bytes, m_downloadPath.empty() ? files.root() : m_downloadPath);
        // A partly unpacked pack counts as failed: with 3 of 5 files done the version stays,
        // though those three may already be on disk.
        if (!result.complete())
            return {false, entry.VersionName().value_or("") + ": pack not unpacked (" +
                               std::to_string(result.filesDone) + " of " + std::to_string(result.recordCount) +
                               " files)"};
    }
    return {true, {}};
}

std::optional<std::string> VersionController::targetError(const VersionItem& entry) const {
    const bool pack = entry.VersionType().value_or(std::string()) == VersionManager::TYPE_GZIP;
    // Such a pack is unpacked without being stored itself, so its LocalPath is not used and may be
    // empty.
    if (pack && !entry.AdditionUpdate()) return std::nullopt;
    const std::string local = entry.LocalPath().value_or(std::string());
    const std::string name = entry.VersionName().value_or(std::string());
    if (local.empty()) return name + ": no local path";
    platform::App* app = scene().app();
    // The text of the path is checked first, then whether it can be joined to the data folder.
    // Without an app there is no folder to check against, so the path is refused.
    if (!platform::res::DataFiles::isSafeRelative(local) || !app || !app->files().joinDownload(local))
        return name + ": refused local path " + local;
    return std::nullopt;
}

void VersionController::startPreload() {
    // Review mode, an empty update list and a finished download all end here; the flag lets only
    // the first caller start the preload.
    if (!_startPreloadFlag) return;
    _startPreloadFlag = false;
    startRoutine(Preload());
}

platform::Routine VersionController::Preload() {
    // With no listener there is nothing to wait for, so both the message and the pause of 0.8
    // seconds are left out.
    if (onPreload) {
        show("正在努力加载,请稍候...", 0.9f, 0);
        onPreload();
        co_await platform::wait::seconds(0.8);
    }
    finish();
}

void VersionController::finish() {
    if (isCalledFinish) return;
    // Set before the callbacks run, so a listener that reads isFinished() already sees true and a
    // nested call cannot fire onFinish again.
    isCalledFinish = true;
    onFinish();
}

}  // namespace com::oru::manager
