/*
 * Maps response ids to struct classes by way of an immutable Snapshot. A table enters as bytes, a
 * file or a ready list; LoadData decodes and checks it, index() resolves the class names and sorts
 * the rows, and setRows swaps the finished snapshot in under m_mutex. Readers take a shared
 * pointer to the current snapshot and search it without the lock, so one they already hold stays
 * whole and alive after a reload.
 */
#include "net/ResponseProtocolManager.h"

#include "data/tables/DataSources.h"
#include "platform/core/Log.h"
#include "protocol/Codec.h"

#include "platform/core/AppSettings.h"
#include "platform/core/FileRead.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <iterator>
#include <vector>

namespace com::oru::data {

// Starting from an indexed empty list means m_snapshot is never null, which rows() and
// InstanceProtocol rely on. index() reads m_classes, so that member has to stay declared before
// m_snapshot.
ResponseProtocolManager::ResponseProtocolManager(protocol::ClassTable classes)
    : m_classes(classes), m_snapshot(index(std::make_shared<ResponseItemList>())) {}

ResponseProtocolManager& ResponseProtocolManager::Instance() {
    static ResponseProtocolManager manager;
    return manager;
}

// Class names are resolved once here, so a later lookup needs no string comparison. The binary
// search requires m_classes to be sorted by name.
std::shared_ptr<const ResponseProtocolManager::Snapshot> ResponseProtocolManager::index(
    std::shared_ptr<const ResponseItemList> list) const {
    auto snap = std::make_shared<Snapshot>();
    if (list->Items()) {
        for (const auto& item : *list->Items()) {
            if (!item) continue;
            std::string name = item->ClsName().value_or("");
            auto it = std::lower_bound(m_classes.begin(), m_classes.end(), name,
                                       [](const protocol::ClassEntry& e, const std::string& n) { return e.name < n; });
            // lower_bound gives the first name not less than the one sought, so equality must
            // still be tested. An unknown name keeps its row with a null cls, which lets
            // instance() tell "no struct class" from "no row".
            const protocol::ClassEntry* cls = it != m_classes.end() && it->name == name ? &*it : nullptr;
            snap->m_entries.push_back({item->Id(), cls, std::move(name)});
        }
    }
    // By id, the first row of each id kept.
    std::stable_sort(snap->m_entries.begin(), snap->m_entries.end(),
                     [](const Snapshot::Entry& a, const Snapshot::Entry& b) { return a.id < b.id; });
    // unique keeps the first of each run of equal ids, and the stable sort left that run in table
    // order. Rows with ids 5, 2, 5 become 2, 5, where 5 is the earlier of the two.
    snap->m_entries.erase(std::unique(snap->m_entries.begin(), snap->m_entries.end(),
                                      [](const Snapshot::Entry& a, const Snapshot::Entry& b) { return a.id == b.id; }),
                          snap->m_entries.end());
    constexpr int kMaxDenseSpan = 4096;
    // The difference is taken in long long because two int ids far apart could overflow an int.
    // Wider tables leave m_dense empty and are searched by bisection.
    if (!snap->m_entries.empty() &&
        static_cast<long long>(snap->m_entries.back().id) - snap->m_entries.front().id < kMaxDenseSpan) {
        snap->m_first = snap->m_entries.front().id;
        // Gaps hold -1. Ids 2, 3 and 6 give m_first 2 and m_dense {0, 1, -1, -1, 2}.
        snap->m_dense.assign(static_cast<std::size_t>(snap->m_entries.back().id - snap->m_first + 1), -1);
        for (std::size_t i = 0; i < snap->m_entries.size(); ++i)
            snap->m_dense[static_cast<std::size_t>(snap->m_entries[i].id - snap->m_first)] = static_cast<std::int32_t>(i);
    }
    snap->m_rows = std::move(list);
    return snap;
}

const ResponseProtocolManager::Snapshot::Entry* ResponseProtocolManager::Snapshot::find(int id) const {
    if (!m_dense.empty()) {
        // Widened before subtracting, so an extreme id cannot overflow. With ids 2, 3 and 6, id 4
        // lands on position 2, finds -1 and returns null, while id 7 lands on 5, past the end.
        const long long at = static_cast<long long>(id) - m_first;
        if (at < 0 || at >= static_cast<long long>(m_dense.size())) return nullptr;
        const std::int32_t i = m_dense[static_cast<std::size_t>(at)];
        return i < 0 ? nullptr : &m_entries[static_cast<std::size_t>(i)];
    }
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it == m_entries.end() || it->id != id ? nullptr : &*it;
}

const protocol::ClassEntry* ResponseProtocolManager::Snapshot::classOf(int Id) const {
    const Entry* e = find(Id);
    return e ? e->cls : nullptr;
}

std::shared_ptr<protocol::TBase> ResponseProtocolManager::Snapshot::InstanceProtocol(int Id) const {
    return instance(Id, nullptr);
}

std::shared_ptr<protocol::TBase> ResponseProtocolManager::Snapshot::InstanceProtocol(
    int Id, protocol::wire::StructArena& arena) const {
    return instance(Id, &arena);
}

std::shared_ptr<protocol::TBase> ResponseProtocolManager::Snapshot::instance(int Id,
                                                                             protocol::wire::StructArena* arena) const {
    const Entry* e = find(Id);
    // A class without createIn is created the ordinary way even when an arena was passed.
    if (e && e->cls) return arena && e->cls->createIn ? e->cls->createIn(*arena) : e->cls->create();
    const std::string message = e ? "no struct class " + e->clsName : std::string("no row");
    platform::Log::error("InstanceProtocol:::error=" + message + "/id=" + std::to_string(Id));
    return nullptr;
}

std::shared_ptr<protocol::TBase> ResponseProtocolManager::InstanceProtocol(int Id) const {
    return snapshot()->InstanceProtocol(Id);
}

void ResponseProtocolManager::setRows(std::shared_ptr<const ResponseItemList> list) {
    if (!list) list = std::make_shared<ResponseItemList>();
    // Indexing runs before the lock is taken, so readers wait only for the pointer swap.
    auto snap = index(std::move(list));
    std::lock_guard lock(m_mutex);
    m_snapshot = std::move(snap);
}

std::shared_ptr<const ResponseItemList> ResponseProtocolManager::rows() const {
    std::lock_guard lock(m_mutex);
    return m_snapshot->m_rows;
}

std::shared_ptr<const ResponseProtocolManager::Snapshot> ResponseProtocolManager::snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_snapshot;
}

std::string ResponseProtocolManager::check(const ResponseItemList& list) const {
    std::set<int> ids;
    if (list.Items()) {
        for (const auto& item : *list.Items()) {
            if (!item) continue;
            const std::string cls = item->ClsName().value_or("");
            // The struct made here is thrown away; only whether it could be made counts. Null rows
            // are skipped, as index() skips them.
            if (!protocol::createStruct(m_classes, cls))
                return "row " + std::to_string(item->Id()) + " names no known class " +
                       platform::cutForMessage(cls);
            ids.insert(item->Id());
        }
    }
    // Ids 2, 3, 4 and 6 alone, for instance, give "no row for response 5".
    for (int id : kRequiredIds)
        if (!ids.count(id)) return "no row for response " + std::to_string(id);
    return {};
}

bool ResponseProtocolManager::LoadData(std::span<const std::uint8_t> bytes, std::string* error) {
    auto decoded = protocol::decode<ResponseItemList>(bytes);
    if (!decoded) {
        if (error) *error = "ResponseItemList: " + decoded.error;
        return false;
    }
    // The check comes before setRows, so a refused table leaves the current snapshot in use.
    if (std::string why = check(*decoded.value); !why.empty()) {
        if (error) *error = "ResponseItemList: " + why;
        return false;
    }
    setRows(std::move(decoded.value));
    return true;
}

bool ResponseProtocolManager::LoadData(const std::string& path, std::string* error) {
    // A few hundred ids with their class names.
    constexpr std::size_t kMaxTableBytes = 1024 * 1024;
    const auto read = platform::readRegularFile(path, kMaxTableBytes);
    if (!read.bytes) {
        if (error) *error = platform::cutForMessage(path) + " " + read.why();
        return false;
    }
    return LoadData(*read.bytes, error);
}

bool ResponseProtocolManager::loadBuiltin(std::string* error) {
    auto path = com::oru::manager::DataSources::builtinDataRoot() / "Configure/thrift/ResponseItemList.bytes";
    return LoadData(path.string(), error);
}

}  // namespace com::oru::data
