/*
 * Unpacks the resource packs named by a list asset into the download folder when the stored
 * version or the files on disk call for it. Packs are loaded on the calling thread, and each is
 * decoded in a submitted task that reports back only through a shared Counters object. Update
 * polls those counters until every queued pack has ended, and only then does OnFinishUnzip do
 * anything: it stores the version with the record of written files and ends the step. A run with a
 * failure stores neither, so the next start unpacks again.
 */
#include "startup/unpack/UnzipLocalRes.h"

#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "platform/thread/ThreadPool.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace com::oru::manager {

namespace {

// Version texts compared part by part over the shorter length.
int compareVersion(const std::string& a, const std::string& b) {
    // Each part is the number its leading digits give: "1.2b.3" yields 1, 2, 3, and an empty text
    // yields a single 0.
    auto parts = [](const std::string& v) {
        std::vector<long long> out;
        std::size_t start = 0;
        while (start <= v.size()) {
            std::size_t dot = v.find('.', start);
            if (dot == std::string::npos) dot = v.size();
            long long n = 0;
            for (std::size_t i = start; i < dot; ++i) {
                if (v[i] < '0' || v[i] > '9') break;
                // The cap keeps a long run of digits from overflowing: even at the limit, ten
                // times n still fits.
                n = std::min<long long>(n * 10 + (v[i] - '0'), 1'000'000'000'000LL);
            }
            out.push_back(n);
            start = dot + 1;
        }
        return out;
    };
    const auto pa = parts(a);
    const auto pb = parts(b);
    // Parts compare as numbers, so 1.10 is above 1.9. Extra parts are ignored, which makes 1.2
    // equal to 1.2.5.
    for (std::size_t i = 0; i < std::min(pa.size(), pb.size()); ++i) {
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    }
    return 0;
}

// Writes the files like the file sink and notes each one that arrived whole.
class RecordingSink final : public ResPackSink {
public:
    RecordingSink(const std::filesystem::path& base, UnzipLocalRes::Counters& counters)
        : m_files(base), m_counters(counters) {}
    bool openRoot(const std::string& root) override {
        m_root = root;
        return m_files.openRoot(root);
    }
    bool begin(const std::string& name, std::uint64_t size) override {
        m_name = name;
        m_size = size;
        return m_files.begin(name, size);
    }
    bool write(const std::uint8_t* data, std::size_t size) override { return m_files.write(data, size); }
    bool end(bool complete) override {
        const bool ok = m_files.end(complete);
        // A file that closed well but whose stream broke off is left out, since its stated size
        // would not match what is on disk.
        if (ok && complete) {
            const std::string path = m_root.empty() ? m_name : m_root + "/" + m_name;
            // Sinks of several packs may add to the same list from different threads. A line reads
            // like "120 ui/a.png", the form missingUnpackedFiles parses.
            std::lock_guard lock(m_counters.writtenMutex);
            m_counters.written.push_back(std::to_string(m_size) + " " + path);
        }
        return ok;
    }

private:
    ResPackFileSink m_files;
    UnzipLocalRes::Counters& m_counters;
    std::string m_root, m_name;
    std::uint64_t m_size = 0;
};

}  // namespace

UnzipLocalRes::UnzipLocalRes(platform::store::KeyValueStore& store, AssetReader assets, Submit submit,
                             std::filesystem::path downloadPath, IUnzipLocalResHost& host)
    : m_store(store),
      m_assets(std::move(assets)),
      m_submit(std::move(submit)),
      m_downloadPath(std::move(downloadPath)),
      m_host(host) {}

// The pool is captured by reference and has to outlive every submission made through this object.
UnzipLocalRes::UnzipLocalRes(platform::store::KeyValueStore& store, AssetReader assets,
                             platform::thread::ThreadPool& pool, std::filesystem::path downloadPath,
                             IUnzipLocalResHost& host)
    : UnzipLocalRes(store, std::move(assets),
                    [&pool](std::function<void()> work) { pool.submit(std::move(work)); },
                    std::move(downloadPath), host) {}

UnzipLocalRes::AssetReader UnzipLocalRes::fromResources(platform::res::Resources& resources) {
    return [&resources](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        std::optional<std::vector<std::uint8_t>> bytes;
        // The asset handle goes out of scope with this statement, before releaseUnused runs; the
        // caller gets bytes of its own.
        if (auto asset = resources.loadText(path)) bytes = asset->bytes();
        resources.releaseUnused();
        return bytes;
    };
}

bool UnzipLocalRes::loadList() {
    if (!m_listRead) {
        // Set before the read, so a list that is missing or does not decode is not tried again by
        // this object.
        m_listRead = true;
        if (auto bytes = m_assets(kListAsset)) m_unzipData = UnzipLocalResList::decode(*bytes);
    }
    return m_unzipData && m_unzipData->items && !m_unzipData->items->empty();
}

// With 1.2 stored, a list at 1.3 unpacks at once, while a list at 1.2 or 1.1, or an unreadable
// one, unpacks only if recorded files are missing. The order of the conditions matters: loadList
// must succeed before m_unzipData is used.
void UnzipLocalRes::startCheckUnzipLocalResource() {
    const std::string stored = m_store.getString(PP_UnzipLocalRes, std::string());
    if (!stored.empty()) {
        // An empty list version never counts as newer than what is stored.
        if (!loadList() || m_unzipData->Version().empty() ||
            compareVersion(stored, m_unzipData->Version()) >= 0) {
            const std::string missing = missingUnpackedFiles();
            if (missing.empty()) {
                endStep();
                return;
            }
            platform::Log::error("VersionController:::startCheckUnzipLocalResource:::" + missing + "; unpacking again");
        }
    }
    UnzipLocalResource();
}

void UnzipLocalRes::UnzipLocalResource() {
    m_host.SetMessage(kUnzipMessage);
    m_host.SetProgress(0.1f, 0.0f);
    // Without a usable list the step still has to end, or the host would wait for it; nothing is
    // stored.
    if (!loadList()) {
        endStep();
        return;
    }
    callUnzip3();
}

void UnzipLocalRes::callUnzip3() {
    m_allUnzipFileSize = m_unzipData->FileSize();
    // A fresh object for each run; tasks hold their own reference, so a late one from an earlier
    // run cannot change the new counts.
    m_counters = std::make_shared<Counters>();
    m_packsQueued = 0;
    m_isStartUnzipData3 = true;
    m_unzipState = 0;
    m_complete = false;
    for (const auto& entry : *m_unzipData->items) {
        ++m_packsQueued;
        std::optional<std::vector<std::uint8_t>> bytes;
        if (entry.assetPath) bytes = m_assets(*entry.assetPath);
        if (!bytes) {
            platform::Log::error("VersionController:::callUnzip3:::pack missing: " +
                                 entry.assetPath.value_or(std::string()));
            // A pack that cannot be loaded counts as ended as well as failed; otherwise Update
            // would never see all queued packs ended.
            m_counters->failures.fetch_add(1);
            m_counters->packsEnded.fetch_add(1);
            continue;
        }
        auto item = std::make_shared<UnzipTaskItem>(UnzipTaskItem{entry, std::move(*bytes)});
        auto counters = m_counters;
        auto folder = m_downloadPath;
        // The task captures shared pointers and a copy of the folder but not this object, so it
        // does not depend on the object's lifetime.
        m_submit([item, counters, folder] {
            try {
                unzipDataHandle(*item, folder, *counters);
            } catch (const std::exception& e) {
                platform::Log::error(std::string("VersionController:::unzipDataHandle:::") + e.what());
                // unzipDataHandle raises these two counters only after its throwing work, so a
                // pack that lands here is not counted twice.
                counters->failures.fetch_add(1);
                counters->packsEnded.fetch_add(1);
            }
        });
    }
}

void UnzipLocalRes::unzipDataHandle(const UnzipTaskItem& item, const std::filesystem::path& downloadPath,
                                    Counters& counters) {
    RecordingSink sink(downloadPath, counters);
    const ResPackResult result =
        ResPackReader::unpack(item.bytes, sink, [&counters] { counters.files.fetch_add(1); });
    if (!result.complete()) {
        platform::Log::error("VersionController:::unzipDataHandle:::" +
                             item.data.assetPath.value_or(std::string()) + ": " +
                             std::to_string(result.filesDone) + " of " +
                             std::to_string(result.recordCount) + " files");
        counters.failures.fetch_add(1);
    }
    // Raised last, after any failure is counted, so that once Update sees the final pack ended,
    // the failure count it reads next is settled.
    counters.packsEnded.fetch_add(1);
}

void UnzipLocalRes::Update() {
    if (!m_isStartUnzipData3) return;
    const int files = m_counters->files.load();
    const int ended = m_counters->packsEnded.load();
    // The list's file total gives the finer progress: 30 of 120 files is 0.25, capped at 1 if the
    // packs hold more than the list says. Without a total, whole packs are counted instead.
    if (m_allUnzipFileSize > 0)
        m_currentProgress = std::min(1.0f, static_cast<float>(files) / static_cast<float>(m_allUnzipFileSize));
    else if (m_packsQueued > 0)
        m_currentProgress = static_cast<float>(ended) / static_cast<float>(m_packsQueued);
    m_host.SetCurrentProgress(m_currentProgress);
    if (ended >= m_packsQueued) {
        m_isStartUnzipData3 = false;
        m_complete = m_counters->failures.load() == 0;
        // A differing file count only warns; the run still counts as complete.
        if (m_complete && files != m_allUnzipFileSize)
            platform::Log::warning("VersionController:::Update:::the pack list names " +
                                   std::to_string(m_allUnzipFileSize) + " files, the packs held " +
                                   std::to_string(files));
        m_unzipState = 1;
    }
}

void UnzipLocalRes::OnFinishUnzip() {
    // State 1 is set by Update when all packs have ended; moving on to 2 makes repeated calls do
    // nothing.
    if (m_unzipState != 1) return;
    m_unzipState = 2;
    if (m_complete) {
        std::string written;
        {
            std::lock_guard lock(m_counters->writtenMutex);
            for (const auto& line : m_counters->written) written += line + "\n";
        }
        // The file record and the version go into the same save, because the next start checks the
        // files whenever it finds a version.
        m_store.setString(PP_UnzipLocalResFiles, written);
        m_store.setString(PP_UnzipLocalRes, m_unzipData->Version());
        m_store.save();
    } else {
        platform::Log::error("VersionController:::OnFinishUnzip:::" +
                             std::to_string(m_counters->files.load()) + " of " +
                             std::to_string(m_allUnzipFileSize) +
                             " files unpacked; the unpack runs again at the next start");
    }
    endStep();
}

void UnzipLocalRes::endStep() { m_host.OnUnzipStepEnd(); }

// Gives an empty text when every recorded file is present at its recorded size, otherwise the
// reason for the log. Contents are not compared, so a changed file of equal length passes.
std::string UnzipLocalRes::missingUnpackedFiles() const {
    const std::string written = m_store.getString(PP_UnzipLocalResFiles, std::string());
    if (written.empty()) return "no record of the unpacked files";
    std::size_t missing = 0, total = 0;
    for (std::size_t from = 0; from < written.size();) {
        // Without a final newline, find gives npos and the minimum turns it into the end of the
        // text.
        const std::size_t end = std::min(written.find('\n', from), written.size());
        const std::string line = written.substr(from, end - from);
        from = end + 1;
        // Only the first space separates size from path, so file names may hold spaces themselves.
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        ++total;
        std::uint64_t size = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + space, size);
        std::error_code fsError;
        const auto onDisk = std::filesystem::file_size(m_downloadPath / line.substr(space + 1), fsError);
        // The number must fill everything up to the space: "12x a.png" counts as missing even if
        // the file exists.
        if (ec != std::errc() || ptr != line.data() + space || fsError || onDisk != size) ++missing;
    }
    if (missing == 0) return {};
    return std::to_string(missing) + " of " + std::to_string(total) + " unpacked files are gone or cut";
}

}  // namespace com::oru::manager
