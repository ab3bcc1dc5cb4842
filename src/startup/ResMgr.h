#pragma once
// Loads resources by resource id or by row, at once or queued by priority, and
// keeps what it loaded. At most maxTaskCount queued loads are in flight
// (priority 10 and above skip the queue); the loads in flight are polled once
// a frame. Templates are copied on request and parked under CacheRoot (or
// CacheRootActived for role models and skill effects) until a caller takes them.
//
// A downloaded file (positions AssetBundle and StreamingAssets) holds one
// asset: a layout when it reads as a JSON object, else bytes. Its path must lie
// inside the download or streaming-assets folder. An all-assets load of a file
// whose JSON is an array of objects gives one layout per element; of any other
// file, its one asset.
//
// Every asynchronous request is answered: a request whose id has no row, whose
// file cannot be read or whose resource does not exist calls back with an
// empty result.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Handlers.h"
#include "platform/core/Seam.h"
#include "platform/res/Resources.h"
#include "startup/ResourceDef.h"
#include "startup/SigletonManager.h"

namespace com::oru::manager {

struct ResObject {
    std::shared_ptr<const platform::res::Asset> asset;
    platform::NodeRef copy;  // the placed copy of a template
    // The assets of an all-assets load, in file order.
    std::optional<std::vector<std::shared_ptr<const platform::res::Asset>>> assets;
    bool empty() const { return !asset && !copy && !assets; }
};

using OnLoadedResource = std::function<void(const ResObject& result, const std::any& extra)>;

// A callback bound to its owner; skipped when the owner is gone.
struct ResCallback {
    platform::NodeRef owner;
    OnLoadedResource fn;
};

struct LoadOptions {
    platform::res::AssetType type = platform::res::AssetType::Template;
    std::string key{};
    bool cache = false;
    std::any extra{};
    int priority = 5;
    bool inst = true;
    // Every asset of the file (downloaded files only), kept in the all-assets cache.
    bool loadAllAssets = false;
};

// The rows of resource ids: where the file of an id is, when there is one.
class IResItemSource {
public:
    virtual ~IResItemSource() = default;
    virtual std::optional<ResItem> GetItem(std::int64_t id) = 0;
};

// The client's rows: the downloaded asset bundle of an id
// (<download root>/assetbundles/<id>.bytes), when that file exists.
class DownloadedBundles final : public IResItemSource {
public:
    std::optional<ResItem> GetItem(std::int64_t id) override;
};

class ResMgr : public core::SigletonManager<ResMgr> {
    TK_MESSAGES(ResMgr, platform::Component) {}

    static constexpr const char* kObjectName = "ResMgr";
    static constexpr int PRIORITY_MAX = 10;

    static inline int maxTaskCount = 1;
    static inline platform::NodeRef CacheRoot;
    static inline platform::NodeRef CacheRootActived;
    // Where GetItem finds rows; without a source no id has one.
    static inline platform::Seam<IResItemSource> items{"ResMgr.items"};
    // Told of every fresh copy of a template, with the kind of its id; nobody registers in the client.
    static inline platform::Callbacks<void(platform::Node& copy, ResourceType type)> onPrepareResObj;
    // Told when a refill leaves nothing in flight and nothing queued; nobody registers in the client.
    static inline platform::Callbacks<void()> onloadedTask;
    static void PrepareResObj(platform::Node& copy, ResourceType type);
    // Back to the first state: settings and the instance's object (the installed source stays).
    static void reset();

    static ResItem CreateResItem(std::int64_t id, std::string path,
                                 ResourcePositionType positionType = ResourcePositionType::Resources);
    static std::optional<ResItem> GetItem(std::int64_t id);

    ResObject Load(const ResItem& item, platform::res::AssetType type, const std::string& key = {}, bool cache = false);
    ResObject Load(std::int64_t id, platform::res::AssetType type, const std::string& key = {}, bool cache = false);
    // Every asset of the id's file; none for a missing row, a built-in row or an unreadable file.
    std::optional<std::vector<std::shared_ptr<const platform::res::Asset>>> LoadAllAssets(
        std::int64_t id, const std::string& key = {}, bool cache = false);
    void LoadAsync(std::int64_t id, ResCallback callback, LoadOptions options = {});
    void LoadAsync(const ResItem& item, ResCallback callback, LoadOptions options = {});

    void Clear(std::int64_t id);
    void ClearCaches(bool unloadAll = false, bool gc = false);
    void AddFixedCacheId(std::int64_t id);
    void RemoveFixedCacheId(std::int64_t id, bool remove = false);
    bool IsFixedCacheId(std::int64_t id) const;
    void AddConstCacheId(const std::vector<std::int64_t>& ids);
    void AddConstCacheId(std::int64_t id);

    int Count() const { return static_cast<int>(m_tasks.size() + m_queue.size()); }
    int inFlight() const { return static_cast<int>(m_tasks.size()); }
    int queued() const { return static_cast<int>(m_queue.size()); }
    bool isCached(std::int64_t id) const { return m_caches.count(id) != 0; }
    bool isAllAssetsCached(std::int64_t id) const { return m_caches2.count(id) != 0; }
    platform::Node* GetCacheRoot(std::int64_t id) const;
    platform::Node* GetCacheRoot(std::int64_t id, ResourceType& rt) const;

    int taskCount = 0;
    int cacheTaskCount = 0;

protected:
    void update() override { poll(); }

private:
    struct Request {
        std::optional<ResItem> item;
        std::int64_t id = 0;
        ResCallback callback;
        LoadOptions options;
    };
    struct Task {
        std::int64_t id = 0;
        ResItem item;
        LoadOptions options;
        std::vector<ResCallback> callbacks;
        std::shared_ptr<platform::res::ResourceRequest> request;  // built-in road
        bool useless = false;
    };

    bool pinned(std::int64_t id) const;
    void enqueue(Request request);
    // True when a task was started (it then takes a slot).
    bool startTask(Request request);
    void refill();
    void poll();
    bool finish(Task& task);
    ResObject take(std::int64_t id, std::shared_ptr<const platform::res::Asset> asset, bool inst, bool keep);
    bool readable(const ResItem& item) const;
    std::shared_ptr<const platform::res::Asset> readFile(const ResItem& item, const std::string& key) const;
    std::optional<std::vector<std::shared_ptr<const platform::res::Asset>>> readAllAssets(const ResItem& item) const;
    // The cached answer to a request: the all-assets cache for all-assets requests, else the main cache.
    const ResObject* cached(std::int64_t id, bool allAssets) const;
    static void deliver(const std::vector<ResCallback>& callbacks, const ResObject& result, const std::any& extra);
    void drop(std::int64_t id);

    std::map<std::int64_t, ResObject> m_caches;
    std::map<std::int64_t, ResObject> m_tempCaches;
    std::map<std::int64_t, ResObject> m_caches2;
    std::vector<std::shared_ptr<Task>> m_tasks;
    std::vector<Request> m_queue;
    std::vector<std::int64_t> m_fixedCacheIds;
    std::vector<std::int64_t> m_constCacheIds;
};

}  // namespace com::oru::manager
