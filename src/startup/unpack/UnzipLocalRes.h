#pragma once
// The first-start unpacking of the built-in resource packs, a step of the start-up sync.
//
// The version controller calls startCheckUnzipLocalResource() when the step begins, Update()
// every frame, and OnFinishUnzip() once unzipState() is 1. Every pack is one work item on the
// thread pool; the items only add to shared counters, which the main thread reads.
//
// The step ends when every pack has ended, whatever happened to it. The pack set's version
// is stored under "UnzipLocalResVersion" only when no pack or file failed, so a
// start after a failed unpack tries again.

#include "startup/unpack/ResPackReader.h"
#include "startup/unpack/UnzipLocalResList.h"

#include <atomic>
#include <mutex>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {
class KeyValueStore;
}
namespace platform::thread {
class ThreadPool;
}
namespace platform::res {
class Resources;
}

namespace com::oru::manager {

// What the step shows and where the sync goes on; the update screen implements it.
class IUnzipLocalResHost {
public:
    virtual ~IUnzipLocalResHost() = default;
    virtual void SetMessage(const std::string& message) = 0;
    virtual void SetProgress(float totalProgress, float currentProgress) = 0;
    virtual void SetCurrentProgress(float currentProgress) = 0;
    // The step is over: the sync goes on with the test flag.
    virtual void OnUnzipStepEnd() = 0;
};

class UnzipLocalRes {
public:
    static inline const std::string PP_UnzipLocalRes = "UnzipLocalResVersion";
    // What the last complete unpack wrote: one "size path" line per file, the path relative to
    // the download folder. A start that finds one of them gone or cut unpacks again.
    static inline const std::string PP_UnzipLocalResFiles = "UnzipLocalResFiles";
    static inline const std::string kListAsset = "Configure/thrift/UnzipLocalResItemList";
    static inline const std::string kUnzipMessage = "首次解压缩本地资源,请稍候...";

    struct UnzipTaskItem {
        UnzipLocalResEntry data;
        std::vector<std::uint8_t> bytes;
    };

    // Reads a built-in asset's bytes by resource path; none when it is missing.
    using AssetReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path)>;
    // Built-in assets as text assets of the resources: the bytes are copied and the asset
    // released at once.
    static AssetReader fromResources(platform::res::Resources& resources);
    // Queues a work item on the thread pool.
    using Submit = std::function<void(std::function<void()>)>;

    UnzipLocalRes(platform::store::KeyValueStore& store, AssetReader assets, Submit submit,
                  std::filesystem::path downloadPath, IUnzipLocalResHost& host);
    UnzipLocalRes(platform::store::KeyValueStore& store, AssetReader assets,
                  platform::thread::ThreadPool& pool, std::filesystem::path downloadPath,
                  IUnzipLocalResHost& host);

    // Decides whether to unpack; unpacks or ends the step.
    void startCheckUnzipLocalResource();
    void UnzipLocalResource();
    void callUnzip3();
    // Per frame, main thread.
    void Update();
    // Takes over a finished unpack: stores the version when everything arrived, ends the step.
    void OnFinishUnzip();

    // One pack on a pool thread.
    struct Counters {
        std::atomic<int> files{0};
        std::atomic<int> packsEnded{0};
        std::atomic<int> failures{0};
        std::mutex writtenMutex;
        std::vector<std::string> written;  // "size path" of each file that arrived whole
    };
    static void unzipDataHandle(const UnzipTaskItem& item, const std::filesystem::path& downloadPath,
                                Counters& counters);

    int unzipState() const { return m_unzipState; }
    bool isStartUnzipData3() const { return m_isStartUnzipData3; }
    int unzipFileCount() const { return m_counters->files.load(); }
    int allUnzipFileSize() const { return m_allUnzipFileSize; }
    float CurrentProgress() const { return m_currentProgress; }
    // After the step: whether every file arrived.
    bool unzipComplete() const { return m_complete; }
    const std::optional<UnzipLocalResList>& unzipData() const { return m_unzipData; }
    const std::filesystem::path& DownloadPath() const { return m_downloadPath; }

private:
    bool loadList();
    // Why the files of the last unpack are no longer all there; empty when they are.
    std::string missingUnpackedFiles() const;
    void endStep();

    platform::store::KeyValueStore& m_store;
    AssetReader m_assets;
    Submit m_submit;
    std::filesystem::path m_downloadPath;
    IUnzipLocalResHost& m_host;

    std::optional<UnzipLocalResList> m_unzipData;
    bool m_listRead = false;
    int m_allUnzipFileSize = 0;
    int m_packsQueued = 0;
    bool m_isStartUnzipData3 = false;
    int m_unzipState = 0;
    float m_currentProgress = 0.0f;
    bool m_complete = false;
    std::shared_ptr<Counters> m_counters = std::make_shared<Counters>();
};

}  // namespace com::oru::manager
