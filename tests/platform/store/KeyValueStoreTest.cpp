/*
 * Checks the key-value store contract on the memory and SQLite versions, then what the SQLite
 * version alone must withstand: a killed process, a reopen, damaged files, links and odd objects
 * beside the database. The contract tests reach the store through the base interface, so both
 * versions have to agree on defaults, types and deletes. The file tests follow one pattern: write
 * a value, close the store, disturb the disk, open again and look at the values, the log and what
 * was moved aside. Cases that need a crash or could hang run in a forked child, and the parent
 * judges them by its exit status.
 */
#include <sys/stat.h>
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::store;

namespace {
enum class Kind { Memory, Sqlite };

// Fixture run once for each Kind. Tests use m_store alone and must not depend on which version is
// behind it.
class KeyValueStoreContract : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Memory) {
            m_store = std::make_unique<MemoryKeyValueStore>();
        } else {
            m_store = SqliteKeyValueStore::open(m_folder.file(SqliteKeyValueStore::kFileName));
            // A fatal failure in SetUp makes GoogleTest skip the test body, so m_store is never
            // used while null.
            ASSERT_TRUE(m_store);
        }
    }
    // Declared before m_store on purpose: members are destroyed in reverse order, so the database
    // closes before its folder object goes.
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
};
}  // namespace

TEST_P(KeyValueStoreContract, TypedValuesDefaultsAndDeletes) {
    KeyValueStore& s = *m_store;
    EXPECT_EQ(s.getInt("_GS_Music", 1), 1);
    // Reading with a fallback must not store the fallback; the key is still absent.
    EXPECT_FALSE(s.has("_GS_Music"));

    s.setInt("_GS_Music", 0);
    s.setFloat("_GS_Volume", 0.25f);
    s.setString("user", "刘备");
    s.setString("empty", "");
    EXPECT_TRUE(s.save());
    EXPECT_EQ(s.getInt("_GS_Music", 1), 0);
    EXPECT_FLOAT_EQ(s.getFloat("_GS_Volume", 1.0f), 0.25f);
    EXPECT_EQ(s.getString("user"), "刘备");
    // An empty string is a stored value: has reports it, and getString returns it instead of the
    // fallback.
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.getString("empty", "fb"), "");

    // Another type reads as the fallback; setting again changes the type.
    EXPECT_EQ(s.getInt("user", -1), -1);
    EXPECT_EQ(s.getString("_GS_Music", "fb"), "fb");
    s.setString("_GS_Music", "on");
    EXPECT_EQ(s.getString("_GS_Music"), "on");
    // The key held an integer until the setString above; now it holds text, so an integer read
    // gives the fallback 7.
    EXPECT_EQ(s.getInt("_GS_Music", 7), 7);

    // Keys are data, never SQL.
    s.setString("a'; DROP TABLE kv; --", "x");
    EXPECT_EQ(s.getString("a'; DROP TABLE kv; --"), "x");
    EXPECT_EQ(s.getString("user"), "刘备");

    s.remove("user");
    // Removing a key that was never set is allowed and leaves the other keys alone.
    s.remove("never-set");
    EXPECT_FALSE(s.has("user"));
    EXPECT_TRUE(s.has("_GS_Volume"));
    s.removeAll();
    EXPECT_FALSE(s.has("_GS_Volume"));
    EXPECT_TRUE(s.save());
}

// The name function replaces the default numeric suffix, so a failure is reported under Memory or
// Sqlite and not under 0 or 1.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract,
                         ::testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const auto& info) {
                             return info.param == Kind::Memory ? "Memory" : "Sqlite";
                         });

TEST(SqliteKeyValueStore, ValueSurvivesAChildKilledBySigkill) {
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // The child opens its own store after the fork, because an SQLite connection must not be
    // carried across one. If that open fails the child still kills itself, and the parent notices
    // through the missing values.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteKeyValueStore::open(path);
        if (store) {
            store->setString("SAVE_URL_KEY", "https://example.org/a");
            store->setInt("UnzipLocalResVersion", 42);
            store->save();
        }
        ::raise(SIGKILL);  // no destructor, no close, no flush
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child really died by the signal; a normal exit could have flushed data and
    // would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    auto store = SqliteKeyValueStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getString("SAVE_URL_KEY"), "https://example.org/a");
    EXPECT_EQ(store->getInt("UnzipLocalResVersion"), 42);
}

TEST(SqliteKeyValueStore, ReopenKeepsValuesAndBadPathFails) {
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    {
        auto store = SqliteKeyValueStore::open(path);
        ASSERT_TRUE(store);
        // There is no save call here: the value has to be on disk once the store is closed.
        store->setFloat("_GS_Sound", 0.5f);
    }
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_FLOAT_EQ(store->getFloat("_GS_Sound"), 0.5f);

    std::string error;
    // The parent folders do not exist and open does not create them; it returns null and fills in
    // the error text.
    EXPECT_FALSE(SqliteKeyValueStore::open(folder.file("missing/dir/x.sqlite"), &error));
    EXPECT_FALSE(error.empty());
}

// A file that is no sound database (or no file at all) is kept aside with its journal and a fresh store opens;
// a link at the store's path is refused and left alone.
TEST(SqliteKeyValueStore, DamagedFileIsSetAsideAndALinkIsNotFollowed) {
    // The temporary stream is destroyed at the end of the statement, so the bytes are on disk when
    // the helper returns.
    auto writeFile = [](const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"garbage", [&](const std::string& p) { writeFile(p, std::string(4096, 'g')); }},
        {"header kept, pages overwritten",
         [&](const std::string& p) {
             // Opening for both reading and writing keeps the existing content, where plain output
             // mode would truncate the file.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             // The SQLite header takes the first 100 bytes. Writing 3900 bytes from offset 100
             // leaves it valid and ruins bytes 100 to 3999, so a check of the header alone would
             // accept this file.
             f.seekp(100);
             const std::string junk(3900, '\x7f');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
        // Not a file at all: a FIFO would block the start for ever.
        {"FIFO", [](const std::string& p) { std::filesystem::remove(p), ::mkfifo(p.c_str(), 0600); }},
        {"folder", [](const std::string& p) { std::filesystem::remove(p), std::filesystem::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file(SqliteKeyValueStore::kFileName);
        // The temporary store closes at the end of this statement, so the damage is done to a
        // database nobody holds open.
        SqliteKeyValueStore::open(path)->setString("user", "liubei");
        c.damage(path);
        // SQLite finds a journal by the database's name, so one left behind would be taken for the
        // fresh store's own.
        writeFile(path + "-journal", "stale");
        platform::LogCapture log;
        auto store = SqliteKeyValueStore::open(path);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getString("user"), "");
        store->setString("user", "guanyu");
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
        EXPECT_FALSE(std::filesystem::exists(path + "-journal")) << "no stale journal beside the fresh store";
        EXPECT_TRUE(log.contains("is damaged"));
        // Closes the store first, so that the next open must read guanyu back from disk and must
        // find nothing left to repair.
        store.reset();
        platform::LogCapture next;
        EXPECT_EQ(SqliteKeyValueStore::open(path)->getString("user"), "guanyu");
        EXPECT_FALSE(next.contains("damaged"));
    }

    TempFolder folder;
    const std::string target = folder.file("elsewhere.sqlite");
    SqliteKeyValueStore::open(target)->setString("user", "liubei");
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    std::filesystem::create_symlink(target, path);
    // The link leads to a sound database, so the refusal is about the link itself. The checks
    // below show that neither the link nor its target was changed.
    EXPECT_FALSE(SqliteKeyValueStore::open(path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(SqliteKeyValueStore::open(target)->getString("user"), "liubei");
}

// Something other than a file beside a sound store (a FIFO would block the open inside SQLite
// for ever) is moved aside alone: the store keeps its values. The open runs in a child with an
// alarm, so that a hang fails the test instead of holding it.
TEST(SqliteKeyValueStore, NoFileAtASideFileIsMovedAsideAndTheStoreKept) {
    // Three side files times two kinds of object give six runs, each with a new folder.
    for (const char* side : {"-journal", "-wal", "-shm"})
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(side) + (fifo ? " FIFO" : " folder"));
            TempFolder folder;
            const std::string path = folder.file(SqliteKeyValueStore::kFileName);
            SqliteKeyValueStore::open(path)->setString("user", "liubei");
            const std::string sidePath = path + side;
            if (fifo) ASSERT_EQ(::mkfifo(sidePath.c_str(), 0600), 0);
            else ASSERT_TRUE(std::filesystem::create_directory(sidePath));

            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::alarm(10);  // a hung open ends the child
                auto store = SqliteKeyValueStore::open(path);
                // The child reports through its exit code, 0 for kept and 1 for lost, and leaves
                // by _exit so that the test runner's exit handlers do not run twice.
                const bool kept = store && store->getString("user") == "liubei";
                if (store) store->setString("server", "7");
                ::_exit(kept ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // If the alarm ends the child, it dies by a signal and WIFEXITED is false, which is
            // how a hang shows up here.
            ASSERT_TRUE(WIFEXITED(status)) << "the open hangs";
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the store keeps the remembered account";
            EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << "the sound store stays in place";
            EXPECT_TRUE(std::filesystem::exists(sidePath + ".damaged"));
            EXPECT_FALSE(std::filesystem::exists(sidePath));
            auto reopened = SqliteKeyValueStore::open(path);
            ASSERT_TRUE(reopened);
            EXPECT_EQ(reopened->getString("user"), "liubei");
            // Written by the child after the side object was moved, so the store was not just
            // readable but still took writes.
            EXPECT_EQ(reopened->getString("server"), "7");
        }
}
