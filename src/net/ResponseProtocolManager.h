#pragma once
// The response-id table: which struct class the body of each response id is read into.
// Only classes compiled into the client can be named; rows are swapped in one step, so a
// reload while frames arrive never shows a half-built list.

#include "protocol/Registry.h"
#include "protocol/data/ConfigTables.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace com::oru::data {

class ResponseProtocolManager {
public:
    // The rows as they stood at one moment, indexed by id: a reader of many responses (one
    // frame) looks up each id without taking the lock again.
    class Snapshot {
    public:
        // As ResponseProtocolManager::InstanceProtocol, on these rows.
        std::shared_ptr<protocol::TBase> InstanceProtocol(int Id) const;
        // The same struct carved from `arena` (the frame decoder's, shared by a frame's messages).
        std::shared_ptr<protocol::TBase> InstanceProtocol(int Id, protocol::wire::StructArena& arena) const;
        // The compiled-in class of the first row whose id equals Id; null when there is no row or
        // no such class (InstanceProtocol then says why).
        const protocol::ClassEntry* classOf(int Id) const;

    private:
        friend class ResponseProtocolManager;
        struct Entry {
            int id;
            const protocol::ClassEntry* cls;  // null: no compiled-in class of that name
            std::string clsName;
        };
        const Entry* find(int id) const;
        std::shared_ptr<protocol::TBase> instance(int Id, protocol::wire::StructArena* arena) const;

        std::shared_ptr<const ResponseItemList> m_rows;
        std::vector<Entry> m_entries;  // by id; the first row of each id
        // Where the ids lie close together (they do: 2 to 252), entry positions by id - m_first.
        int m_first = 0;
        std::vector<std::int32_t> m_dense;
    };

    // The classes it may create; by default every class of the protocol library.
    explicit ResponseProtocolManager(protocol::ClassTable classes = protocol::registeredClasses());

    static ResponseProtocolManager& Instance();

    // A new empty struct of the class of the first row whose id equals Id, or null (with one
    // error line) when there is no row or no compiled-in class of that name.
    std::shared_ptr<protocol::TBase> InstanceProtocol(int Id) const;

    // The row test of the table.
    static bool IsMatch(const ResponseItem& kValue, int key) { return kValue.Id() == key; }

    void setRows(std::shared_ptr<const ResponseItemList> list);
    // The ids without which no one can log in: the login server's answers and entering the game.
    static constexpr int kRequiredIds[] = {2, 3, 4, 5, 6};
    // Why a table cannot serve: a row naming a class that is not compiled in, or a required id
    // missing. Empty when it can.
    std::string check(const ResponseItemList& list) const;
    // A table file (a Thrift `ResponseItemList`). False, rows unchanged, when it does not
    // decode or fails the check, so that the caller falls back to the built-in table.
    bool LoadData(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool LoadData(const std::string& path, std::string* error = nullptr);
    // The table built into the client (the compiled built-in data).
    bool loadBuiltin(std::string* error = nullptr);

    std::shared_ptr<const ResponseItemList> rows() const;
    std::shared_ptr<const Snapshot> snapshot() const;

private:
    std::shared_ptr<const Snapshot> index(std::shared_ptr<const ResponseItemList> list) const;

    protocol::ClassTable m_classes;
    mutable std::mutex m_mutex;
    std::shared_ptr<const Snapshot> m_snapshot;
};

}  // namespace com::oru::data
