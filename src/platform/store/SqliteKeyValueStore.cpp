#include "platform/store/SqliteKeyValueStore.h"
#include <sys/stat.h>

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace platform::store {

namespace {
enum ValueType { kInt = 1, kFloat = 2, kText = 3 };

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

void bindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

void logFailure(sqlite3* db, const char* what) {
    platform::Log::error(std::string("KeyValueStore: ") + what + " failed: " + sqlite3_errmsg(db));
}
}  // namespace

struct SqliteKeyValueStore::Stored {
    int type = 0;
    long long integer = 0;
    double real = 0;
    std::string text;
};

namespace {

bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// One attempt; damaged is set when the file is there but is no sound database.
sqlite3* openOnce(const std::string& path, std::string* error, bool& damaged) {
    damaged = false;
    sqlite3* db = nullptr;
    // A link at the store's path is refused, never followed.
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    if (rc != SQLITE_OK) {
        damaged = isDamage(rc);
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    constexpr const char* kCreate =
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
    const char* setup[] = {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "PRAGMA secure_delete=ON", kCreate};
    for (const char* sql : setup) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            damaged = isDamage(rc) || isDamage(sqlite3_extended_errcode(db));
            if (error) *error = sqlite3_errmsg(db);
            sqlite3_close(db);
            return nullptr;
        }
    }
    // Damage the header does not show: the check reads every page once.
    bool sound = false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sound = text && std::string_view(text) == "ok";
    }
    sqlite3_finalize(check);
    if (!sound) {
        damaged = true;
        if (error) *error = "the database fails its check";
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void setAside(const std::string& path) {
    const std::string aside = path + ".damaged";
    if (::rename(path.c_str(), aside.c_str()) != 0 && errno != ENOENT)
        platform::Log::error("KeyValueStore: cannot move " + path + " aside: " + std::strerror(errno));
}

// The files SQLite opens beside the store: the rollback journal and the WAL pair.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Something there that is no regular file. At the store's own path a link is left to the open,
// which refuses it; beside it the open would follow a link, so a link counts too.
bool notAFileAt(const std::string& path, bool linkAllowed) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    return !S_ISREG(st.st_mode) && !(linkAllowed && S_ISLNK(st.st_mode));
}

bool anySideNotAFile(const std::string& path) {
    for (const char* side : kSideFiles)
        if (notAFileAt(path + side, false)) return true;
    return false;
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::string& path,
                                                               std::string* error) {
    // Something other than a file where a side file belongs (a FIFO would block the start
    // inside the open, a folder cannot be opened) is moved aside on its own: the store beside
    // it may well be sound, and it keeps its values.
    for (const char* side : kSideFiles) {
        if (!notAFileAt(path + side, false)) continue;
        setAside(path + side);
        platform::Log::warning("KeyValueStore: " + path + side + " is no file; kept as " + path + side +
                               ".damaged");
    }
    if (anySideNotAFile(path)) {
        if (error) *error = "a side file of the store cannot be moved aside";
        return nullptr;
    }
    bool damaged = false;
    // Something other than a file at the store's own path counts as a damaged store; a link
    // there is refused by the open.
    const bool notAFile = notAFileAt(path, true);
    sqlite3* db = notAFile ? nullptr : openOnce(path, error, damaged);
    damaged = damaged || notAFile;
    if (!db && damaged) {
        // Kept for inspection, with its side files; a fresh store takes its place.
        setAside(path);
        for (const char* side : kSideFiles) setAside(path + side);
        platform::Log::error("KeyValueStore: " + path + " is damaged; kept as " + path +
                             ".damaged, starting with empty settings");
        db = openOnce(path, error, damaged);
    }
    if (!db) return nullptr;
    return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(db));
}

SqliteKeyValueStore::SqliteKeyValueStore(sqlite3* db) : m_db(db) {}

SqliteKeyValueStore::~SqliteKeyValueStore() { sqlite3_close(m_db); }

bool SqliteKeyValueStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        platform::Log::error(std::string("KeyValueStore: ") + (message ? message : "error"));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::read(std::string_view key, Stored& out) const {
    std::lock_guard lock(m_mutex);
    Statement stmt(m_db, "SELECT type, value FROM kv WHERE key = ?1");
    if (!stmt) {
        logFailure(m_db, "read");
        return false;
    }
    bindKey(stmt.get(), key);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return false;
    out.type = sqlite3_column_int(stmt.get(), 0);
    out.integer = sqlite3_column_int64(stmt.get(), 1);
    out.real = sqlite3_column_double(stmt.get(), 1);
    if (out.type == kText) {
        const unsigned char* text = sqlite3_column_text(stmt.get(), 1);
        int bytes = sqlite3_column_bytes(stmt.get(), 1);
        if (text) out.text.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
    }
    return true;
}

int SqliteKeyValueStore::getInt(std::string_view key, int fallback) const {
    Stored s;
    return read(key, s) && s.type == kInt ? static_cast<int>(s.integer) : fallback;
}

float SqliteKeyValueStore::getFloat(std::string_view key, float fallback) const {
    Stored s;
    return read(key, s) && s.type == kFloat ? static_cast<float>(s.real) : fallback;
}

std::string SqliteKeyValueStore::getString(std::string_view key, std::string fallback) const {
    Stored s;
    return read(key, s) && s.type == kText ? s.text : fallback;
}

namespace {
template <typename Bind>
bool upsert(sqlite3* db, std::string_view key, int type, Bind bindValue) {
    Statement stmt(db, "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    if (!stmt) return false;
    bindKey(stmt.get(), key);
    sqlite3_bind_int(stmt.get(), 2, type);
    bindValue(stmt.get());
    return sqlite3_step(stmt.get()) == SQLITE_DONE;
}
}  // namespace

void SqliteKeyValueStore::setInt(std::string_view key, int value) {
    std::lock_guard lock(m_mutex);
    if (!upsert(m_db, key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); })) {
        m_failed = true;
        logFailure(m_db, "write");
    }
}

void SqliteKeyValueStore::setFloat(std::string_view key, float value) {
    std::lock_guard lock(m_mutex);
    if (!upsert(m_db, key, kFloat, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); })) {
        m_failed = true;
        logFailure(m_db, "write");
    }
}

void SqliteKeyValueStore::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_mutex);
    if (!upsert(m_db, key, kText, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
        })) {
        m_failed = true;
        logFailure(m_db, "write");
    }
}

bool SqliteKeyValueStore::has(std::string_view key) const {
    Stored s;
    return read(key, s);
}

void SqliteKeyValueStore::remove(std::string_view key) {
    std::lock_guard lock(m_mutex);
    Statement stmt(m_db, "DELETE FROM kv WHERE key = ?1");
    if (stmt) bindKey(stmt.get(), key);
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_DONE) {
        m_failed = true;
        logFailure(m_db, "delete");
    }
}

void SqliteKeyValueStore::removeAll() {
    std::lock_guard lock(m_mutex);
    if (!exec("DELETE FROM kv")) m_failed = true;
}

bool SqliteKeyValueStore::save() {
    // Each change was committed durably when it was made; report whether any of them failed
    // since the last save.
    std::lock_guard lock(m_mutex);
    bool ok = !m_failed;
    m_failed = false;
    return ok;
}

}  // namespace platform::store
