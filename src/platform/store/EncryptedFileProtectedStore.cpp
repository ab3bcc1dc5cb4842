/*
 * Keeps named secrets in memory and mirrors them to one AES-256-GCM file, whose key lies in a
 * second file of the same folder. open reads or creates the key, then load unseals the data file
 * and parse fills the map; get answers from that map without touching the disk. put, remove and
 * removeAll change the map under the mutex, and persist seals the whole of it into a temporary
 * file that replaces the old one. Damaged files are renamed and the store starts empty, so open
 * fails only when no key can be had.
 */
#include "platform/store/EncryptedFileProtectedStore.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::store {

namespace {
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// TKS2: the secrets as length-prefixed bytes. TKS1 (older clients): a JSON object, read only.
constexpr char kMagic[] = "TKS2";
// Has the same length as kMagic, which lets unseal use one set of offsets for both formats.
constexpr char kMagicJson[] = "TKS1";
constexpr std::size_t kMagicBytes = 4;
// 1048576 bytes for the whole sealed file. The header takes 4 + 12 + 16 = 32 of them, which leaves
// 1048544 for the secrets with their names and lengths. persist refuses to write more, as load
// would refuse to read it.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kHeaderBytes = kMagicBytes + kNonceBytes + kTagBytes;

// Appends n as four bytes, highest first: 300 becomes 00 00 01 2c. Higher bits would be lost, but
// persist refuses any text that long.
void appendLength(std::string& out, std::size_t n) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((n >> shift) & 0xff);
}

// Takes one field off the front of in: from 00 00 00 03 followed by "abcd", out becomes "abc" and
// in keeps "d". After false, in may already have lost its length bytes, so the caller has to give
// up.
bool takeField(std::string_view& in, std::string& out) {
    if (in.size() < 4) return false;
    std::size_t n = 0;
    for (int i = 0; i < 4; ++i) n = n << 8 | static_cast<unsigned char>(in[static_cast<std::size_t>(i)]);
    in.remove_prefix(4);
    // Compares with what is left instead of adding to an offset, so a huge length can neither
    // overflow nor reach past the end.
    if (n > in.size()) return false;
    out.assign(in.substr(0, n));
    in.remove_prefix(n);
    return true;
}

// Moves a file that cannot be used out of the way, keeping it for inspection.
void setAside(const std::string& path, const char* what) {
    // rename replaces an earlier file of this name, so only the latest damaged one is kept.
    const std::string aside = path + ".damaged";
    if (::rename(path.c_str(), aside.c_str()) == 0)
        platform::Log::error(std::string("ProtectedStore: ") + what + " is damaged; kept as " + aside + ", starting fresh");
    else
        platform::Log::error(std::string("ProtectedStore: ") + what + " is damaged and cannot be moved aside: " +
                             std::strerror(errno));
}

// Wipes a text that held secret bytes before its memory is given back.
struct Wiped {
    std::string text;
    ~Wiped() {
        // The destructor body runs before text is destroyed, while its buffer still exists. A
        // plain memset just before the memory is freed could be optimised away.
        if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    }
};

// write may take less than it was given: if it accepts 60 of 100 bytes, the loop goes on with the
// other 40. EINTR means a signal came before anything was written, so the same call is repeated.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Appends to out, so callers pass an empty string.
bool readAll(int fd, std::string& out, std::size_t limit) {
    char buffer[4096];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
        // Tested after each block, so out can pass limit by up to 4096 bytes before reading stops.
        // A file of exactly limit bytes is accepted.
        if (out.size() > limit) return false;
    }
}

// Must be called before anything that can change errno, such as close.
std::string errnoText() { return std::strerror(errno); }

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power loss.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool createKey(const std::string& path, std::string& key, std::string* error) {
    key.assign(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(kKeyBytes)) != 1) {
        if (error) *error = "no random bytes for the key";
        return false;
    }
    // O_EXCL keeps an existing key from being overwritten. If setAside could not move the old file
    // away, this open fails, and the store does not open.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot create the key file: " + errnoText();
        return false;
    }
    // fchmod sets the exact mode whatever the umask took away. The key is synced before success is
    // reported, so nothing is sealed under a key that is not yet on disk. A crash partway can
    // leave a short file, which readKey rejects by its size.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        ::unlink(path.c_str());
        if (error) *error = "cannot write the key file";
    }
    return ok;
}

// Opens a file for reading without waiting on it (a FIFO or a device never blocks the start);
// -1 with errno, or with EINVAL when the path is there but no regular file.
int openRegular(const std::string& path) {
    // O_NONBLOCK makes opening a FIFO without a writer return at once; O_NOFOLLOW refuses a
    // symbolic link at the end of the path.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno itself. Callers use EINVAL to tell this case
        // from a missing file.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Fills key from the file, or creates a new one when the file is missing, is not a regular file or
// does not yield exactly 32 bytes. Other open errors and a foreign owner return false and leave
// both files where they are.
bool readKey(const std::string& path, std::string& key, std::string* error) {
    int fd = openRegular(path);
    if (fd < 0 && errno == EINVAL) {
        // Something else stands where the key belongs: both files go aside, a fresh store starts.
        setAside(path, "the key file");
        // Keeps the path through its last slash: for "dir/key" rfind gives 3, and the first 4
        // characters are "dir/".
        const std::string data = path.substr(0, path.rfind('/') + 1) + EncryptedFileProtectedStore::kDataFileName;
        if (::access(data.c_str(), F_OK) == 0) setAside(data, "the secrets file");
        return createKey(path, key, error);
    }
    if (fd < 0) {
        if (errno == ENOENT) return createKey(path, key, error);
        if (error) *error = "cannot open the key file: " + errnoText();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        if (error) *error = "the key file is not a file of this user";
        return false;
    }
    // Catches any permission for group or others: 0644 & 077 is 044, while 0600 & 077 is 0.
    if ((st.st_mode & 077) != 0) {
        platform::Log::warning("ProtectedStore: key file was readable by others; narrowed to 0600");
        ::fchmod(fd, 0600);
    }
    // The limit turns down a longer file, the size test a shorter one.
    bool ok = readAll(fd, key, kKeyBytes) && key.size() == kKeyBytes;
    ::close(fd);
    if (ok) return true;
    // Part of a key may have been read. It is wiped first, since clear does not overwrite the
    // bytes.
    OPENSSL_cleanse(key.data(), key.size());
    key.clear();
    // Nothing sealed under the lost key can be read again: both files go aside together.
    setAside(path, "the key file");
    const std::string data = path.substr(0, path.rfind('/') + 1) + EncryptedFileProtectedStore::kDataFileName;
    if (::access(data.c_str(), F_OK) == 0) setAside(data, "the secrets file");
    return createKey(path, key, error);
}

// Lays the file out as magic, nonce, tag, ciphertext. GCM does not pad, so 10 bytes of plaintext
// give 4 + 12 + 16 + 10 = 42.
bool seal(const std::string& key, const std::string& plain, std::string& out) {
    unsigned char nonce[kNonceBytes];
    // GCM breaks when a nonce repeats under one key, so every seal draws a new one. It is no
    // secret and is stored in the header.
    if (RAND_bytes(nonce, sizeof nonce) != 1) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    std::string cipher(plain.size(), '\0');
    unsigned char tag[kTagBytes];
    int len = 0;
    int total = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then do key
    // and nonce go in. The update without an output buffer feeds in the magic as additional data,
    // which the tag covers but which stays readable.
    bool ok =
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx, nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
        EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic),
                          kMagicBytes) == 1 &&
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) == 1;
    total = len;
    // The tag exists only after the final step, so it is fetched last.
    ok = ok &&
         EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + total, &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    out.assign(kMagic, kMagicBytes);
    out.append(reinterpret_cast<const char*>(nonce), kNonceBytes);
    out.append(reinterpret_cast<const char*>(tag), kTagBytes);
    out.append(cipher);
    return true;
}

bool unseal(const std::string& key, const std::string& sealed, std::string& plain) {
    const std::size_t header = kHeaderBytes;
    // Makes the fixed offsets below valid. Exactly 32 bytes is allowed: that is a store without
    // secrets.
    if (sealed.size() < header) return false;
    // The magic found here is also the additional data below, so a file relabelled from one format
    // to the other fails its tag.
    const char* magic = sealed.compare(0, kMagicBytes, kMagic) == 0       ? kMagic
                        : sealed.compare(0, kMagicBytes, kMagicJson) == 0 ? kMagicJson
                                                                          : nullptr;
    if (!magic) return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kMagicBytes);
    std::string tag = sealed.substr(kMagicBytes + kNonceBytes, kTagBytes);
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.data() + header);
    const int cipherBytes = static_cast<int>(sealed.size() - header);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    plain.assign(static_cast<std::size_t>(cipherBytes), '\0');
    int len = 0;
    bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx, nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(magic),
                          kMagicBytes) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len, cipher,
                          cipherBytes) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1;
    int total = len;
    // The tag is checked here. Until this returns 1 the decrypted bytes are unproven, so a failure
    // wipes them all.
    ok = ok && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + total,
                                   &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        plain.clear();
    }
    return ok;
}
}  // namespace

std::unique_ptr<EncryptedFileProtectedStore> EncryptedFileProtectedStore::open(
    const std::string& folder, std::string* error) {
    std::string key;
    if (!readKey(folder + "/" + kKeyFileName, key, error)) return nullptr;
    std::unique_ptr<EncryptedFileProtectedStore> store(
        new EncryptedFileProtectedStore(folder, std::move(key)));
    // Reports nothing back: with a missing or damaged secrets file the store is empty and open
    // still succeeds.
    store->load();
    return store;
}

EncryptedFileProtectedStore::EncryptedFileProtectedStore(std::string folder, std::string key)
    : m_folder(std::move(folder)), m_key(std::move(key)) {}

// Wiped by hand, because std::string frees its memory without clearing it.
EncryptedFileProtectedStore::~EncryptedFileProtectedStore() {
    OPENSSL_cleanse(m_key.data(), m_key.size());
    for (auto& [name, secret] : m_secrets) OPENSSL_cleanse(secret.data(), secret.size());
}

// open calls this before it hands the store out, hence no lock.
void EncryptedFileProtectedStore::load() {
    const std::string path = m_folder + "/" + kDataFileName;
    int fd = openRegular(path);
    if (fd < 0 && errno == EINVAL) {
        setAside(path, "the secrets file");
        return;
    }
    if (fd < 0) {
        if (errno != ENOENT) platform::Log::error("ProtectedStore: cannot open the secrets file: " + errnoText());
        return;
    }
    std::string sealed;
    bool readOk = readAll(fd, sealed, kMaxFileBytes);
    ::close(fd);
    Wiped plain;
    if (!readOk || !unseal(m_key, sealed, plain.text) || !parse(sealed.compare(0, kMagicBytes, kMagic) == 0, plain.text)) {
        // parse may have stored some entries before it met a bad one; they are dropped so that the
        // store is never half filled.
        for (auto& [name, secret] : m_secrets) OPENSSL_cleanse(secret.data(), secret.size());
        m_secrets.clear();
        setAside(path, "the secrets file");
    }
}

// Adds the entries to m_secrets; a name that occurs twice keeps its last value. In the binary form
// the fields must end exactly at the end of the text, and an empty text means no secrets.
bool EncryptedFileProtectedStore::parse(bool binary, const std::string& plain) {
    if (binary) {
        std::string_view in = plain;
        std::string name;
        Wiped value;
        while (!in.empty()) {
            if (!takeField(in, name) || !takeField(in, value.text)) return false;
            m_secrets.insert_or_assign(name, value.text);
        }
        return true;
    }
    auto parsed = lang::parseBoundedJson(plain);
    // Anything but an object counts as damage, while members that are not strings are passed over.
    // The file itself becomes TKS2 at the next successful persist.
    if (!parsed.is_object()) return false;
    for (auto& [name, value] : parsed.items())
        if (value.is_string()) m_secrets.insert_or_assign(name, value.get<std::string>());
    for (auto& [name, value] : parsed.items())
        if (value.is_string()) {
            // A reference to the string inside the JSON tree; get would return another copy and
            // leave this one unwiped.
            auto& s = value.get_ref<std::string&>();
            OPENSSL_cleanse(s.data(), s.size());
        }
    return true;
}

// Reads the whole map, so callers hold m_mutex. Until the rename succeeds the previous file stays
// untouched, so false means it is still the one in place.
bool EncryptedFileProtectedStore::persist() {
    Wiped plain;
    for (const auto& [name, secret] : m_secrets) {
        appendLength(plain.text, name.size());
        plain.text += name;
        appendLength(plain.text, secret.size());
        plain.text += secret;
    }
    if (plain.text.size() + kHeaderBytes > kMaxFileBytes) {
        platform::Log::error("ProtectedStore: the secrets would not fit the file");
        return false;
    }
    std::string sealed;
    if (!seal(m_key, plain.text, sealed)) {
        platform::Log::error("ProtectedStore: encryption failed");
        return false;
    }
    const std::string path = m_folder + "/" + kDataFileName;
    // Lies in the same folder because rename replaces a file in one step only within a file
    // system. A leftover from an interrupted run is removed first, or O_EXCL would fail.
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        platform::Log::error("ProtectedStore: cannot write the secrets file: " + errnoText());
        return false;
    }
    // Synced before the rename; otherwise a power loss could leave the final name on a file
    // without its contents.
    bool ok = writeAll(fd, sealed.data(), sealed.size()) && ::fsync(fd) == 0;
    ::close(fd);
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        platform::Log::error("ProtectedStore: cannot write the secrets file");
        return false;
    }
    // The result is not used, as the new file has already taken the old one's place.
    syncFolder(m_folder);
    return true;
}

bool EncryptedFileProtectedStore::put(std::string_view name, std::string_view secret) {
    if (name.size() > kMaxNameBytes || secret.size() > kMaxSecretBytes) {
        platform::Log::error("ProtectedStore: a secret over the size limit is not stored");
        return false;
    }
    std::lock_guard lock(m_mutex);
    auto it = m_secrets.find(name);
    // Copied before the overwrite so that a failed persist can be undone; left empty, it marks a
    // new name, which is erased instead.
    std::optional<std::string> previous;
    if (it != m_secrets.end()) previous = it->second;
    m_secrets.insert_or_assign(std::string(name), std::string(secret));
    if (persist()) return true;
    // Keep memory and file in step: a secret that was not stored is not remembered either.
    if (previous)
        m_secrets.insert_or_assign(std::string(name), *previous);
    else
        m_secrets.erase(m_secrets.find(name));
    return false;
}

// Returns a copy, which stays valid once the lock is released.
std::optional<std::string> EncryptedFileProtectedStore::get(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    auto it = m_secrets.find(name);
    if (it == m_secrets.end()) return std::nullopt;
    return it->second;
}

bool EncryptedFileProtectedStore::remove(std::string_view name) {
    std::lock_guard lock(m_mutex);
    auto it = m_secrets.find(name);
    // A name that is not there counts as removed, and nothing is written.
    if (it == m_secrets.end()) return true;
    OPENSSL_cleanse(it->second.data(), it->second.size());
    m_secrets.erase(it);
    return persist();
}

// Leaves a sealed file without entries rather than no file, under the same key.
bool EncryptedFileProtectedStore::removeAll() {
    std::lock_guard lock(m_mutex);
    for (auto& [name, secret] : m_secrets) OPENSSL_cleanse(secret.data(), secret.size());
    m_secrets.clear();
    return persist();
}

}  // namespace platform::store
