/*
 * Checks that the encrypted store keeps secrets out of files and logs, survives restarts, and
 * starts fresh when its key or data file is unusable. A restart is played by letting one store
 * object go out of scope and opening another on the same folder, so what the second one returns
 * comes from disk. Two files work as a pair: data sealed under one key cannot be read with
 * another, so losing the key loses the secrets too. The last tests cover moving a password from
 * the plain key-value store into the protected one, where the plain copy may go only after the
 * protected write has succeeded.
 */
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
#include <iterator>
#include <vector>
#include <sys/stat.h>

using namespace platform::store;

namespace {
// These two values double as search needles for files and logs, so they are long enough not to
// turn up there by chance.
const std::string kSecret = "Zhuge-Kongming-1234";
const std::string kToken = "ysdk-token-abcdef0123456789";

// Counts matching lines, not matches: a line holding the needle twice adds one, because the
// comparison yields 0 or 1.
std::size_t countLines(const platform::LogCapture& log, const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

// Returns just the permission bits. If stat fails, the zeroed struct gives 0, which cannot pass
// for the expected 0600.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}
}  // namespace

TEST(EncryptedFileProtectedStore, NeverWritesSecretsInClearAndKeyIsOwnerOnly) {
    TempFolder folder;
    // Capturing starts before the first open, so messages from creating the key and from the puts
    // are searched too.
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
    // The names of secrets must not be readable in the files either, not just their values.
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
        // Overwrites the last byte and keeps the file's length, so the change has to be noticed
        // from the content.
        f.seekp(-1, std::ios::end);
        f.put('\x5a');
    }
    {
        auto store = EncryptedFileProtectedStore::open(folder.path());
        // A file that fails its check does not make open fail; the store opens without the old
        // secrets and can be written again.
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->get("password"));
        EXPECT_TRUE(store->put("password", "new"));  // a fresh file replaces the bad one
    }
    // A key from elsewhere cannot open it.
    std::filesystem::remove(key);
    {
        // The key file is gone, so this open makes a new key, and the password sealed under the
        // old one must read as absent.
        auto store = EncryptedFileProtectedStore::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->get("password"));
    }
    // A key file opened up to others is narrowed again.
    ::chmod(key.c_str(), 0644);
    EXPECT_TRUE(EncryptedFileProtectedStore::open(folder.path()));
    // Opening alone brought the mode back from 0644 to 0600; no put was needed.
    EXPECT_EQ(modeOf(key), 0600u);
}

// Whatever bytes a secret holds come back as they were; what could not be read back is refused
// and leaves the stored secrets as they were, after a restart too.
TEST(EncryptedFileProtectedStore, KeepsExactlyWhatPutAccepted) {
    const std::string big(EncryptedFileProtectedStore::kMaxSecretBytes, 'x');
    // The explicit length of 4 in the first two rows matters for the NUL one: built from the bare
    // literal, the string would end after the first letter and the case would test nothing.
    const struct {
        const char* name;
        std::string secret;
        bool accepted;
    } cases[] = {
        {"invalid UTF-8", std::string("\xff\xfe\xc3(", 4), true},
        {"NUL bytes", std::string("a\0b\0", 4), true},
        {"empty", "", true},
        {"at the size limit", big, true},
        {"one byte over", big + "x", false},
        {"a 1.1 MB echo", std::string(1100000, 'p'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            auto store = EncryptedFileProtectedStore::open(folder.path());
            ASSERT_TRUE(store);
            // Stored before the tested secret, so that a refused put can be seen to leave earlier
            // secrets untouched.
            ASSERT_TRUE(store->put("YSDK_Token", kToken));
            EXPECT_EQ(store->put("password", c.secret), c.accepted);
        }
        // Reads through a new store object, so the comparison is with what reached the disk and
        // not with memory.
        auto store = EncryptedFileProtectedStore::open(folder.path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->get("YSDK_Token"), kToken);
        if (c.accepted)
            EXPECT_EQ(store->get("password"), c.secret);
        else
            EXPECT_FALSE(store->get("password"));
    }
    // The file as a whole is capped too: many secrets that each fit cannot pass 1 MiB.
    TempFolder folder;
    auto store = EncryptedFileProtectedStore::open(folder.path());
    // Counts accepted puts, so the accepted names run from s0 to s(stored - 1). If s12 were the
    // first one refused, stored would be 12 and s11 the last name to read back.
    int stored = 0;
    while (stored < 40 && store->put("s" + std::to_string(stored), big)) ++stored;
    // The bound of 40 merely ends the loop; reaching it would mean that no put was ever refused.
    EXPECT_LT(stored, 40);
    auto again = EncryptedFileProtectedStore::open(folder.path());
    EXPECT_EQ(again->get("s0"), big);
    // The last accepted secret is the one closest to the cap. Reading it back shows that put
    // refuses before the file grows past what open will load.
    EXPECT_EQ(again->get("s" + std::to_string(stored - 1)), big);
}

// A damaged file is moved aside once, kept for inspection, and the store starts fresh.
TEST(EncryptedFileProtectedStore, DamagedFilesAreSetAsideAndTheStoreStartsFresh) {
    const std::string data = EncryptedFileProtectedStore::kDataFileName;
    const std::string key = EncryptedFileProtectedStore::kKeyFileName;
    // setAside lists the files expected to move. A bad key takes the data file with it, since
    // nothing can open that data any more, while bad data leaves the key in place.
    const struct {
        const char* name;
        std::string file;
        std::string content;
        std::vector<std::string> setAside;
    } cases[] = {
        {"short key", key, "short", {key, data}},
        {"empty key", key, "", {key, data}},
        {"garbage secrets", data, "TKS2 not sealed at all, just bytes of some length", {data}},
        {"truncated secrets", data, "TKS", {data}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Creates a sound key and data file first, so that each case damages exactly one of the
        // two.
        EncryptedFileProtectedStore::open(folder.path())->put("password", kSecret);
        { std::ofstream(folder.file(c.file), std::ios::trunc | std::ios::binary) << c.content; }
        platform::LogCapture log;
        {
            auto store = EncryptedFileProtectedStore::open(folder.path());
            ASSERT_TRUE(store);
            EXPECT_FALSE(store->get("password"));
            EXPECT_TRUE(store->put("password", "fresh"));
        }
        for (const auto& name : c.setAside) EXPECT_TRUE(std::filesystem::exists(folder.file(name + ".damaged"))) << name;
        // Compares the moved file with the damaged content byte for byte: it must be renamed as it
        // was, not rewritten or emptied.
        std::ifstream kept(folder.file(c.file + ".damaged"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.content);
        // One log line for each file moved: two for the key cases, one for the data cases.
        EXPECT_EQ(countLines(log, "is damaged"), c.setAside.size());
        // The next start finds the fresh files whole and logs nothing.
        platform::LogCapture next;
        EXPECT_EQ(EncryptedFileProtectedStore::open(folder.path())->get("password"), "fresh");
        EXPECT_EQ(countLines(next, "damaged"), 0u);
    }
}

// Something other than a file where a store file belongs (a FIFO would block a plain read for
// ever): set aside with one line each, and the store starts fresh at once.
TEST(EncryptedFileProtectedStore, NoFileWhereAStoreFileBelongsIsSetAsideWithoutWaiting) {
    const std::string data = EncryptedFileProtectedStore::kDataFileName;
    const std::string key = EncryptedFileProtectedStore::kKeyFileName;
    // The same pairing as for damaged content: an unusable key moves both files, unusable data
    // moves just itself.
    const struct {
        const char* name;
        std::string file;
        bool fifo;  // else a folder
        std::vector<std::string> setAside;
    } cases[] = {
        {"FIFO key", key, true, {key, data}},
        {"FIFO secrets", data, true, {data}},
        {"folder key", key, false, {key, data}},
        {"folder secrets", data, false, {data}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        EncryptedFileProtectedStore::open(folder.path())->put("password", kSecret);
        // The regular file has to go first, because mkfifo and create_directory do not replace an
        // existing file.
        std::filesystem::remove(folder.file(c.file));
        if (c.fifo) ASSERT_EQ(::mkfifo(folder.file(c.file).c_str(), 0600), 0);
        else std::filesystem::create_directory(folder.file(c.file));
        platform::LogCapture log;
        {
            auto store = EncryptedFileProtectedStore::open(folder.path());
            ASSERT_TRUE(store);
            EXPECT_FALSE(store->get("password"));
            EXPECT_TRUE(store->put("password", "fresh"));
        }
        for (const auto& name : c.setAside) EXPECT_TRUE(std::filesystem::exists(folder.file(name + ".damaged"))) << name;
        EXPECT_EQ(countLines(log, "is damaged"), c.setAside.size());
        // Opens once more to show that regular files now stand where the FIFO or folder was and
        // that the new secret was saved.
        EXPECT_EQ(EncryptedFileProtectedStore::open(folder.path())->get("password"), "fresh");
    }
}

TEST(LegacyPassword, MovedOnceAndGoneFromThePlainFile) {
    TempFolder folder;
    // Both stores live in the same folder, so anyFileContains searches the plain database and the
    // encrypted files together.
    auto plain = SqliteKeyValueStore::open(folder.file(SqliteKeyValueStore::kFileName));
    auto secrets = EncryptedFileProtectedStore::open(folder.path());
    ASSERT_TRUE(plain && secrets);
    plain->setString("user", "liubei");
    plain->setString("password", kSecret);
    // Proves that the search can find the secret while it is in clear; without this, the same
    // check after the move could pass for the wrong reason.
    ASSERT_TRUE(folder.anyFileContains(kSecret));  // the legacy state: in clear

    EXPECT_TRUE(migrateLegacySecret(*plain, *secrets));
    EXPECT_FALSE(plain->has("password"));
    EXPECT_EQ(secrets->get("password"), kSecret);
    EXPECT_EQ(plain->getString("user"), "liubei");
    EXPECT_FALSE(folder.anyFileContains(kSecret));  // also not left in free pages

    // With no password left in the plain store there is nothing to move, so the result is false
    // and the protected copy stays as it was.
    EXPECT_FALSE(migrateLegacySecret(*plain, *secrets));  // only once
    EXPECT_EQ(secrets->get("password"), kSecret);

    // Clears both stores together: the remembered user goes from the plain one and the password
    // from the protected one.
    resetStores(*plain, *secrets);
    EXPECT_FALSE(plain->has("user"));
    EXPECT_FALSE(secrets->get("password"));
}

TEST(LegacyPassword, LeftInPlaceWhenTheProtectedStoreFails) {
    // Refuses every put, as a store that cannot write would, while its other operations do
    // nothing.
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
    // The plain copy is the only one left after a refused put, so removing it first would lose the
    // password.
    EXPECT_EQ(plain.getString("password"), kSecret);

    MemoryKeyValueStore numbers;
    // An integer under the password key is not a text secret: nothing is moved, even though this
    // protected store would accept it.
    numbers.setInt("password", 5);
    MemoryProtectedStore ok;
    EXPECT_FALSE(migrateLegacySecret(numbers, ok));
    EXPECT_FALSE(ok.get("password"));
}
