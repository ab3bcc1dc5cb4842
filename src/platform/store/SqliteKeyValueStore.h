#pragma once
// The key-value store in one SQLite file under the data folder. Every change is its own
// transaction, committed with a full sync before the call returns, so a value that was set
// survives the process being killed. Deleted values are overwritten in the file, not left
// in free pages. Failures are logged (never with a value) and read as the fallback. A file
// that is no sound database is moved aside with its journal (".damaged") and a fresh one
// takes its place; a link at the path is refused. Something other than a file where a side
// file (journal, WAL, shared memory) belongs is moved aside alone, and the store keeps its
// values.

#include "platform/store/KeyValueStore.h"

#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace platform::store {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens or creates the store at path. Nothing, and the reason, when that fails.
    static std::unique_ptr<SqliteKeyValueStore> open(const std::string& path,
                                                     std::string* error = nullptr);
    ~SqliteKeyValueStore() override;

    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key, std::string fallback = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void removeAll() override;
    bool save() override;

private:
    explicit SqliteKeyValueStore(sqlite3* db);
    struct Stored;
    bool read(std::string_view key, Stored& out) const;
    bool exec(const char* sql);

    sqlite3* m_db;
    mutable std::mutex m_mutex;
    bool m_failed = false;
};

}  // namespace platform::store
