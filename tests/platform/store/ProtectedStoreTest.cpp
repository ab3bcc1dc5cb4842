#include "platform/store/EncryptedFileProtectedStore.h"
#include "platform/store/LegacyPassword.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/MemoryProtectedStore.h"
#include "platform/store/SqliteKeyValueStore.h"

#include "platform/core/Log.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace platform::store;

namespace {
const std::string kSecret = "Zhuge-Kongming-1234";
const std::string kToken = "ysdk-token-abcdef0123456789";

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}
}  // namespace

TEST(EncryptedFileProtectedStore, NeverWritesSecretsInClearAndKeyIsOwnerOnly) {
    TempFolder folder;
    platform::LogCapture log;
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->put("password", kSecret));
        EXPECT_TRUE(store->put("YSDK_Token", kToken));
        EXPECT_TRUE(store->put("YSDK_OID", "oid-1"));
        EXPECT_EQ(store->get("password"), kSecret);
    }
    EXPECT_FALSE(folder.anyFileContains(kSecret));
    EXPECT_FALSE(folder.anyFileContains(kToken));
    EXPECT_FALSE(folder.anyFileContains("YSDK_Token"));
    EXPECT_EQ(modeOf(folder.file(EncryptedFileProtectedStore::kKeyFileName)), 0600u);
    EXPECT_EQ(modeOf(folder.file(EncryptedFileProtectedStore::kDataFileName)), 0600u);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(kSecret), std::string::npos);
        EXPECT_EQ(line.find(kToken), std::string::npos);
    }

    // A second process start reads them back; delete and delete all persist.
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->get("password"), kSecret);
        EXPECT_EQ(store->get("YSDK_Token"), kToken);
        EXPECT_TRUE(store->remove("password"));
        EXPECT_FALSE(store->get("password"));
    }
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        EXPECT_FALSE(store->get("password"));
        EXPECT_EQ(store->get("YSDK_OID"), "oid-1");
        EXPECT_TRUE(store->removeAll());
    }
    auto store = EncryptedFileProtectedStore::open(folder.path());
    EXPECT_FALSE(store->get("YSDK_OID"));
}

TEST(EncryptedFileProtectedStore, TamperedOrForeignFilesReadAsEmpty) {
    TempFolder folder;
    const std::string data = folder.file(EncryptedFileProtectedStore::kDataFileName);
    const std::string key = folder.file(EncryptedFileProtectedStore::kKeyFileName);
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        store->put("password", kSecret);
    }
    {
        std::fstream f(data, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-1, std::ios::end);
        f.put('\x5a');
    }
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->get("password"));
        EXPECT_TRUE(store->put("password", "new"));  // a fresh file replaces the bad one
    }
    // A key from elsewhere cannot open it.
    std::filesystem::remove(key);
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->get("password"));
    }
    // A key file opened up to others is narrowed again; a short key file is refused.
    ::chmod(key.c_str(), 0644);
    EXPECT_TRUE(EncryptedFileProtectedStore::open(folder.path()));
    EXPECT_EQ(modeOf(key), 0600u);
    { std::ofstream(key, std::ios::trunc) << "short"; }
    std::string error;
    EXPECT_FALSE(EncryptedFileProtectedStore::open(folder.path(), &error));
    EXPECT_FALSE(error.empty());
}

TEST(LegacyPassword, MovedOnceAndGoneFromThePlainFile) {
    TempFolder folder;
    auto plain = SqliteKeyValueStore::open(folder.file(SqliteKeyValueStore::kFileName));
    auto secrets = EncryptedFileProtectedStore::open(folder.path());
    ASSERT_TRUE(plain && secrets);
    plain->setString("user", "liubei");
    plain->setString("password", kSecret);
    ASSERT_TRUE(folder.anyFileContains(kSecret));  // the legacy state: in clear

    EXPECT_TRUE(migrateLegacySecret(*plain, *secrets));
    EXPECT_FALSE(plain->has("password"));
    EXPECT_EQ(secrets->get("password"), kSecret);
    EXPECT_EQ(plain->getString("user"), "liubei");
    EXPECT_FALSE(folder.anyFileContains(kSecret));  // also not left in free pages

    EXPECT_FALSE(migrateLegacySecret(*plain, *secrets));  // only once
    EXPECT_EQ(secrets->get("password"), kSecret);

    resetStores(*plain, *secrets);
    EXPECT_FALSE(plain->has("user"));
    EXPECT_FALSE(secrets->get("password"));
}

TEST(LegacyPassword, LeftInPlaceWhenTheProtectedStoreFails) {
    class FailingStore : public ProtectedStore {
    public:
        bool put(std::string_view, std::string_view) override { return false; }
        std::optional<std::string> get(std::string_view) const override { return {}; }
        bool remove(std::string_view) override { return true; }
        bool removeAll() override { return true; }
    };
    MemoryKeyValueStore plain;
    FailingStore secrets;
    plain.setString("password", kSecret);
    EXPECT_FALSE(migrateLegacySecret(plain, secrets));
    EXPECT_EQ(plain.getString("password"), kSecret);

    MemoryKeyValueStore numbers;
    numbers.setInt("password", 5);
    MemoryProtectedStore ok;
    EXPECT_FALSE(migrateLegacySecret(numbers, ok));
    EXPECT_FALSE(ok.get("password"));
}
