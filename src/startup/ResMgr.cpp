/*
 * Loads assets by numeric id, from the app's resources or from files in the download and streaming
 * folders, and keeps results for reuse. Load answers at once. LoadAsync goes through enqueue,
 * which answers from the cache, joins a running task, starts one or queues the request; poll then
 * finishes tasks, delivers their results and refills the free places from the queue. Async loads
 * end only in poll, so it has to be called regularly. Callbacks run inside these methods and may
 * call back into the manager, which is why the code copies results and marks tasks before it
 * delivers.
 */
#include "startup/ResMgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include "platform/core/App.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/res/Templates.h"
#include "startup/ResPathMgr.h"

namespace com::oru::manager {
namespace {

namespace fs = std::filesystem;
using platform::res::Asset;
using platform::res::AssetType;

// True when path names a file inside folder (after resolving "." and "..").
bool inside(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty()) return false;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) return false;
    fs::path target = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return false;
    auto rel = target.lexically_relative(base);
    if (rel.empty() || rel.is_absolute()) return false;
    // The first part of the relative path decides. For folder /data/res, the file /data/res/a/../b
    // gives "b" and passes, /data/other gives "../other" and fails, and the folder itself gives
    // "." and fails.
    auto first = *rel.begin();
    return first != ".." && first != ".";
}

}  // namespace

void ResMgr::reset() {
    maxTaskCount = 1;
    CacheRoot = nullptr;
    CacheRootActived = nullptr;
    if (ResMgr* r = IsActive() ? Instance() : nullptr) {
        // The instance is cleared before its node is destroyed, so code that runs during the
        // destruction does not find the old manager through it.
        setInstance(nullptr);
        r->node().destroy();
    }
}

ResItem ResMgr::CreateResItem(std::int64_t id, std::string path, ResourcePositionType positionType) {
    return ResItem{id, positionType, std::move(path)};
}

// Without an item source, no id is found: Load then returns an empty result and LoadAsync delivers
// one.
std::optional<ResItem> ResMgr::GetItem(std::int64_t id) {
    if (!items) return std::nullopt;
    return items->GetItem(id);
}

// The path is worked out from the id, and the file must exist as a regular file at the time of the
// call. Errors from the file system count as not found, as the error code overload does not throw.
std::optional<ResItem> DownloadedBundles::GetItem(std::int64_t id) {
    auto base = ResourceDef::GetResourcePath(ResourcePositionType::AssetBundle, id);
    if (!base) return std::nullopt;
    ResItem item{id, ResourcePositionType::AssetBundle, *base + ResourceDef::FileSuffix};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(item.path, ec)) return std::nullopt;
    return item;
}

// An id in either list counts as pinned. Its results are kept even when the caller did not ask for
// caching, and Clear leaves them alone.
bool ResMgr::pinned(std::int64_t id) const {
    return std::find(m_fixedCacheIds.begin(), m_fixedCacheIds.end(), id) != m_fixedCacheIds.end() ||
           std::find(m_constCacheIds.begin(), m_constCacheIds.end(), id) != m_constCacheIds.end();
}

platform::Node* ResMgr::GetCacheRoot(std::int64_t id) const {
    ResourceType type = ResourceType::None;
    return GetCacheRoot(id, type);
}

// General and skill prefabs go under the second root, everything else under CacheRoot. The type is
// also handed back through rt, so take can pass it to PrepareResObj without working it out again.
platform::Node* ResMgr::GetCacheRoot(std::int64_t id, ResourceType& rt) const {
    rt = ResourceDef::GetResourceType(id);
    if (rt == ResourceType::GeneralPrefab || rt == ResourceType::SkillPrefab) return CacheRootActived.get();
    return CacheRoot.get();
}

void ResMgr::PrepareResObj(platform::Node& copy, ResourceType type) {
    if (onPrepareResObj) onPrepareResObj(copy, type);
}

bool ResMgr::readable(const ResItem& item) const {
    // Bundles must lie in the download folder; any other item is held to the streaming folder.
    // Both file readers ask this before they open anything.
    const bool allowed = item.positionType == ResourcePositionType::AssetBundle
                             ? inside(ResourceDef::DownloadRootPath(), item.path)
                             : inside(ResourceDef::StreamingAssetPath(), item.path);
    if (!allowed)
        platform::Log::error("ResMgr.Load(" + std::to_string(item.id) + ") error: file outside the resource folders");
    return allowed;
}

namespace {
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
    auto read = platform::readRegularFile(path);
    // Only these two errors are logged here; other failures just give no bytes, and the caller
    // decides what that means.
    if (read.error == platform::FileReadError::NotAFile || read.error == platform::FileReadError::TooLarge)
        platform::Log::error("ResMgr: " + platform::cutForMessage(path) + " " + read.why() + "; not read");
    return std::move(read.bytes);
}
}  // namespace

std::shared_ptr<const Asset> ResMgr::readFile(const ResItem& item, const std::string& key) const {
    if (!readable(item)) return nullptr;
    auto bytes = readBytes(item.path);
    if (!bytes) return nullptr;
    std::string name = key.empty() ? std::to_string(item.id) : key;
    // The content decides the asset type: a JSON object becomes a template, and anything else,
    // including JSON arrays and broken JSON, becomes text. Callers compare the type with the one
    // requested and treat a mismatch as a failed load.
    auto json = platform::lang::parseBoundedJson(*bytes);
    if (json.is_object()) return std::make_shared<platform::res::Template>(name, std::move(json));
    return std::make_shared<platform::res::TextAsset>(name, std::move(*bytes));
}

std::optional<std::vector<std::shared_ptr<const Asset>>> ResMgr::readAllAssets(const ResItem& item) const {
    if (!readable(item)) return std::nullopt;
    auto bytes = readBytes(item.path);
    if (!bytes) return std::nullopt;
    const std::string name = std::to_string(item.id);
    std::vector<std::shared_ptr<const Asset>> out;
    auto json = platform::lang::parseBoundedJson(*bytes);
    // An array made up only of objects gives one template per element, so item 42 with two objects
    // yields "42/0" and "42/1". An empty or mixed array falls through to the last branch and
    // becomes a single text asset.
    if (json.is_array() && !json.empty() &&
        std::all_of(json.begin(), json.end(), [](const nlohmann::json& e) { return e.is_object(); })) {
        for (std::size_t i = 0; i < json.size(); ++i)
            out.push_back(std::make_shared<platform::res::Template>(name + "/" + std::to_string(i), json[i]));
    } else if (json.is_object()) {
        out.push_back(std::make_shared<platform::res::Template>(name, std::move(json)));
    } else {
        out.push_back(std::make_shared<platform::res::TextAsset>(name, std::move(*bytes)));
    }
    return out;
}

// Single assets and all-assets lists are cached apart, so a hit for one kind does not answer a
// request for the other. The pointer leads into the map and is good only until that entry is
// erased.
const ResObject* ResMgr::cached(std::int64_t id, bool allAssets) const {
    const auto& cache = allAssets ? m_caches2 : m_caches;
    auto it = cache.find(id);
    return it == cache.end() ? nullptr : &it->second;
}

std::optional<std::vector<std::shared_ptr<const Asset>>> ResMgr::LoadAllAssets(std::int64_t id, const std::string&,
                                                                               bool cache) {
    // Lists come from files only, so an item of the Resources kind is refused below. No value
    // means the load failed; the list is stored only when the caller asks for it or the id is
    // pinned.
    if (const ResObject* hit = cached(id, true)) return hit->assets;
    const bool keep = cache || pinned(id);
    auto item = GetItem(id);
    if (!item) {
        platform::Log::error("ResMgr.Load(" + std::to_string(id) + ") error ResItem not found");
        return std::nullopt;
    }
    if (item->positionType != ResourcePositionType::AssetBundle &&
        item->positionType != ResourcePositionType::StreamingAssets) {
        platform::Log::error("ResMgr.Load(" + std::to_string(id) + ") error");
        return std::nullopt;
    }
    auto assets = readAllAssets(*item);
    if (!assets) {
        platform::Log::error("ResMgr.Load(" + std::to_string(id) + ") error assetbundle not found");
        return std::nullopt;
    }
    if (keep) m_caches2[id] = ResObject{nullptr, nullptr, assets};
    return assets;
}

// Turns a loaded asset into the result callers get. A template with inst set is copied under the
// cache root for its type, and the result then holds the copy, not the asset. In other cases the
// result holds the shared asset itself.
ResObject ResMgr::take(std::int64_t id, std::shared_ptr<const Asset> asset, bool inst, bool keep) {
    ResObject result;
    auto tmpl = std::dynamic_pointer_cast<const platform::res::Template>(asset);
    if (tmpl && inst) {
        platform::App* app = scene().app();
        ResourceType kind = ResourceType::None;
        platform::Node* root = GetCacheRoot(id, kind);
        platform::Node* copy =
            app ? app->templates().instantiate(*tmpl, root, platform::res::Placement::at({0, 0, 0})) : nullptr;
        if (copy) PrepareResObj(*copy, kind);
        result.copy = copy;
        if (keep)
            m_caches[id] = result;
        else
            m_tempCaches[id] = result;
        return result;
    }
    result.asset = std::move(asset);
    if (keep) m_caches[id] = result;
    return result;
}

// Synchronous load, where templates are always instantiated. A result in the cache wins over the
// item passed in, even if its path or the type differs. A missing asset or one of another type
// gives an empty result and leaves the caches as they were.
ResObject ResMgr::Load(const ResItem& item, AssetType type, const std::string& key, bool cache) {
    if (auto it = m_caches.find(item.id); it != m_caches.end()) return it->second;
    const bool keep = cache || pinned(item.id);
    std::shared_ptr<const Asset> asset;
    switch (item.positionType) {
    case ResourcePositionType::Resources:
        if (platform::App* app = scene().app())
            asset = app->resources().load(ResPathMgr::Instance().GetResPath(app->resources(), item.path), type);
        break;
    case ResourcePositionType::StreamingAssets:
    case ResourcePositionType::AssetBundle:
        platform::Log::debug("ResMgr.Load(" + item.path + ")");
        asset = readFile(item, key);
        break;
    }
    if (!asset || asset->type() != type) return {};
    return take(item.id, std::move(asset), true, keep);
}

ResObject ResMgr::Load(std::int64_t id, AssetType type, const std::string& key, bool cache) {
    // Asked before the item lookup, so a cached id still answers when its item can no longer be
    // found.
    if (auto it = m_caches.find(id); it != m_caches.end()) return it->second;
    auto item = GetItem(id);
    if (!item) return {};
    return Load(*item, type, key, cache);
}

void ResMgr::LoadAsync(std::int64_t id, ResCallback callback, LoadOptions options) {
    // The item may be empty here; the request goes on regardless so that startTask can answer it.
    enqueue(Request{GetItem(id), id, std::move(callback), std::move(options)});
}

void ResMgr::LoadAsync(const ResItem& item, ResCallback callback, LoadOptions options) {
    enqueue(Request{item, item.id, std::move(callback), std::move(options)});
}

void ResMgr::enqueue(Request request) {
    if (const ResObject* hit = cached(request.id, request.options.loadAllAssets)) {
        // Copied because the callback may clear the cache, which would destroy the entry that hit
        // points to.
        const ResObject result = *hit;
        deliver({request.callback}, result, request.options.extra);
        return;
    }
    // One running task serves all requests for its id. A joining request adds only its callback,
    // so the options and the extra value stay those of the request that started the task. Useless
    // tasks are passed over because their callbacks will not be called.
    for (auto& task : m_tasks)
        if (task->id == request.id && !task->useless) {
            task->callbacks.push_back(std::move(request.callback));
            return;
        }
    // Top priority, or a maxTaskCount of -1, skips the queue and starts at once, even when the
    // running tasks already fill maxTaskCount.
    if (request.options.priority >= PRIORITY_MAX || maxTaskCount == -1) {
        startTask(std::move(request));
        return;
    }
    m_queue.push_back(std::move(request));
    // The stable sort keeps arrival order among equal priorities: after 5a and 1 are queued, a new
    // 5b goes between them.
    std::stable_sort(m_queue.begin(), m_queue.end(),
                     [](const Request& a, const Request& b) { return a.options.priority > b.options.priority; });
    refill();
}

// Returns true only when a new task was added, which is how refill knows whether a free place was
// used up.
bool ResMgr::startTask(Request request) {
    if (!request.item) {
        // No row: answer with nothing so the caller is not left waiting.
        deliver({request.callback}, {}, request.options.extra);
        return false;
    }
    // Asked again although enqueue did so, because a request can wait in the queue while another
    // one loads the same id or starts to.
    if (const ResObject* hit = cached(request.id, request.options.loadAllAssets)) {
        const ResObject result = *hit;
        deliver({request.callback}, result, request.options.extra);
        return false;
    }
    for (auto& task : m_tasks)
        if (task->id == request.id && !task->useless) {
            task->callbacks.push_back(std::move(request.callback));
            return false;
        }
    auto task = std::make_shared<Task>();
    task->id = request.id;
    task->item = *request.item;
    task->options = std::move(request.options);
    task->callbacks.push_back(std::move(request.callback));
    // Only this kind gets an engine request. For files task->request stays null, and the read
    // takes place in finish, during a poll.
    if (task->item.positionType == ResourcePositionType::Resources) {
        platform::App* app = scene().app();
        if (!app) {
            deliver(task->callbacks, {}, task->options.extra);
            return false;
        }
        task->request = app->resources().loadAsync(task->item.path, task->options.type);
    }
    m_tasks.push_back(std::move(task));
    return true;
}

void ResMgr::refill() {
    // With maxTaskCount 3 and one running task, 2 places are free. At -1 the number is negative
    // and the loop ignores it, so the whole queue is started.
    int free = maxTaskCount - static_cast<int>(m_tasks.size());
    while ((maxTaskCount == -1 || free > 0) && !m_queue.empty()) {
        // Taken out of the queue before it starts, because startTask may call back at once and the
        // callback may add to the queue and sort it again.
        Request next = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        if (startTask(std::move(next))) --free;
    }
    taskCount = static_cast<int>(m_tasks.size());
    cacheTaskCount = static_cast<int>(m_queue.size());
    // Reached whenever a refill ends with nothing running and nothing queued, so the hook can be
    // called many times over the manager's life.
    if (onloadedTask && m_tasks.empty() && m_queue.empty()) onloadedTask();
}

void ResMgr::poll() {
    if (m_tasks.empty()) return;
    bool any = false;
    // finish runs callbacks that can change m_tasks. That is why the index is checked again, the
    // task is held by its own shared pointer, and its place is searched anew before it is erased.
    // Going backwards, erasing a task does not move those still to be visited.
    for (std::size_t i = m_tasks.size(); i-- > 0;) {
        if (i >= m_tasks.size()) continue;
        std::shared_ptr<Task> task = m_tasks[i];
        if (finish(*task)) {
            auto it = std::find(m_tasks.begin(), m_tasks.end(), task);
            if (it != m_tasks.end()) m_tasks.erase(it);
            any = true;
        }
    }
    if (any) refill();
}

// Returns true when the task can leave the list, false while its engine request is still running.
// A task marked useless leaves without any callback.
bool ResMgr::finish(Task& task) {
    if (task.useless) return true;
    const bool keep = task.options.cache || pinned(task.id);
    if (!task.request && task.options.loadAllAssets) {
        ResObject result;
        result.assets = readAllAssets(task.item);
        if (keep) m_caches2[task.id] = result;
        const auto callbacks = task.callbacks;
        const auto extra = task.options.extra;
        task.useless = true;
        deliver(callbacks, result, extra);
        return true;
    }
    std::shared_ptr<const Asset> asset;
    if (task.request) {
        if (!task.request->isDone()) return false;
        asset = task.request->asset();
    } else {
        asset = readFile(task.item, task.options.key);
        if (asset && asset->type() != task.options.type) asset = nullptr;
    }
    ResObject result = take(task.id, std::move(asset), task.options.inst, keep);
    // The callbacks may start or clear loads: work on copies.
    const auto callbacks = task.callbacks;
    const auto extra = task.options.extra;
    // Marked before delivery so that a callback asking for the same id does not join this task,
    // whose callback list has already been copied; the new callback would not be called.
    task.useless = true;
    deliver(callbacks, result, extra);
    return true;
}

void ResMgr::deliver(const std::vector<ResCallback>& callbacks, const ResObject& result, const std::any& extra) {
    // The owner is checked just before each call, since an earlier callback in the list may have
    // destroyed a later one's owner.
    for (const auto& cb : callbacks)
        if (cb.fn && cb.owner) cb.fn(result, extra);
}

// Removes one entry, from m_caches if the id is there, else from m_tempCaches. The copy is
// destroyed only while it still hangs under a cache root; once its user has moved it elsewhere, it
// is theirs and lives on.
void ResMgr::drop(std::int64_t id) {
    for (auto* cache : {&m_caches, &m_tempCaches}) {
        auto it = cache->find(id);
        if (it == cache->end()) continue;
        platform::Node* copy = it->second.copy.get();
        cache->erase(it);
        if (copy && copy->parent() && (copy->parent() == CacheRoot.get() || copy->parent() == CacheRootActived.get()))
            copy->destroy();
        return;
    }
}

// Does nothing for a pinned id. Otherwise the newest task for the id is given up, so its callbacks
// are not called, and then a cached entry is dropped.
void ResMgr::Clear(std::int64_t id) {
    if (pinned(id)) return;
    for (auto it = m_tasks.rbegin(); it != m_tasks.rend(); ++it)
        if ((*it)->id == id) {
            (*it)->useless = true;
            break;
        }
    // An all-assets entry holds no placed copies; dropping it ends the step.
    if (m_caches2.erase(id)) return;
    drop(id);
}

void ResMgr::ClearCaches(bool unloadAll, bool gc) {
    // This gives up the loads in flight, those of pinned ids included; requests still in the queue
    // stay there.
    if (unloadAll)
        for (auto& t : m_tasks) t->useless = true;
    // The ids are collected first because drop erases from the same maps, which would break a loop
    // over them.
    std::vector<std::int64_t> ids;
    for (auto& [id, obj] : m_tempCaches) ids.push_back(id);
    for (auto& [id, obj] : m_caches)
        if (!pinned(id)) ids.push_back(id);
    for (auto id : ids) {
        // A pinned id keeps its entries, temporary ones too, and its load in flight.
        if (pinned(id)) continue;
        for (auto& t : m_tasks)
            if (t->id == id) t->useless = true;
        m_caches2.erase(id);
        drop(id);
        // An id can be in both maps and drop stops after the first, so the temporary entry needs a
        // second call.
        if (m_tempCaches.count(id)) drop(id);
    }
    // Comes last, after the dropped entries have let go of their assets.
    if (platform::App* app = scene().app()) app->resources().releaseUnused();
}

void ResMgr::AddFixedCacheId(std::int64_t id) {
    // An id that is already pinned through the constant list is not added, so it does not appear
    // in both by this route.
    if (!pinned(id)) m_fixedCacheIds.push_back(id);
}

// Touches the fixed list only: an id that is also in the constant list stays pinned.
void ResMgr::RemoveFixedCacheId(std::int64_t id, bool) {
    auto it = std::find(m_fixedCacheIds.begin(), m_fixedCacheIds.end(), id);
    if (it != m_fixedCacheIds.end()) m_fixedCacheIds.erase(it);
}

bool ResMgr::IsFixedCacheId(std::int64_t id) const { return pinned(id); }

// Appends without looking for duplicates, which does no harm because pinned only asks whether an
// id is present.
void ResMgr::AddConstCacheId(const std::vector<std::int64_t>& ids) {
    m_constCacheIds.insert(m_constCacheIds.end(), ids.begin(), ids.end());
}

void ResMgr::AddConstCacheId(std::int64_t id) {
    if (std::find(m_constCacheIds.begin(), m_constCacheIds.end(), id) == m_constCacheIds.end())
        m_constCacheIds.push_back(id);
}

}  // namespace com::oru::manager
