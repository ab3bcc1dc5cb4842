#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::store;

namespace {
enum class Kind { Memory, Sqlite };

class KeyValueStoreContract : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Memory) {
            m_store = std::make_unique<MemoryKeyValueStore>();
        } else {
            m_store = SqliteKeyValueStore::open(m_folder.file(SqliteKeyValueStore::kFileName));
            ASSERT_TRUE(m_store);
        }
    }
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
};
}  // namespace

TEST_P(KeyValueStoreContract, TypedValuesDefaultsAndDeletes) {
    KeyValueStore& s = *m_store;
    EXPECT_EQ(s.getInt("_GS_Music", 1), 1);
    EXPECT_FALSE(s.has("_GS_Music"));

    s.setInt("_GS_Music", 0);
    s.setFloat("_GS_Volume", 0.25f);
    s.setString("user", "刘备");
    s.setString("empty", "");
    EXPECT_TRUE(s.save());
    EXPECT_EQ(s.getInt("_GS_Music", 1), 0);
    EXPECT_FLOAT_EQ(s.getFloat("_GS_Volume", 1.0f), 0.25f);
    EXPECT_EQ(s.getString("user"), "刘备");
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.getString("empty", "fb"), "");

    // Another type reads as the fallback; setting again changes the type.
    EXPECT_EQ(s.getInt("user", -1), -1);
    EXPECT_EQ(s.getString("_GS_Music", "fb"), "fb");
    s.setString("_GS_Music", "on");
    EXPECT_EQ(s.getString("_GS_Music"), "on");
    EXPECT_EQ(s.getInt("_GS_Music", 7), 7);

    // Keys are data, never SQL.
    s.setString("a'; DROP TABLE kv; --", "x");
    EXPECT_EQ(s.getString("a'; DROP TABLE kv; --"), "x");
    EXPECT_EQ(s.getString("user"), "刘备");

    s.remove("user");
    s.remove("never-set");
    EXPECT_FALSE(s.has("user"));
    EXPECT_TRUE(s.has("_GS_Volume"));
    s.removeAll();
    EXPECT_FALSE(s.has("_GS_Volume"));
    EXPECT_TRUE(s.save());
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract,
                         ::testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const auto& info) {
                             return info.param == Kind::Memory ? "Memory" : "Sqlite";
                         });

TEST(SqliteKeyValueStore, ValueSurvivesAChildKilledBySigkill) {
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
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
        store->setFloat("_GS_Sound", 0.5f);
    }
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_FLOAT_EQ(store->getFloat("_GS_Sound"), 0.5f);

    std::string error;
    EXPECT_FALSE(SqliteKeyValueStore::open(folder.file("missing/dir/x.sqlite"), &error));
    EXPECT_FALSE(error.empty());
}
