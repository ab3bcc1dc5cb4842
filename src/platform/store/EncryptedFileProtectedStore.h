#pragma once
// Secrets in an encrypted file under the data folder. The whole set of secrets is sealed
// with AES-256-GCM under a random 256-bit key; the key lives in its own file that only the
// owner may read or write (mode 0600). A fresh nonce is used for every write, and each write
// replaces the file atomically (temporary file, sync, rename). Names and secrets are kept as
// the bytes they were given. A file that fails to authenticate (tampered, or sealed under
// another key) or a damaged key file is moved aside (".damaged", kept for inspection), logged
// once, and the store starts fresh. `put` refuses what could not be read back.

#include "platform/store/ProtectedStore.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::store {

class EncryptedFileProtectedStore final : public ProtectedStore {
public:
    static constexpr const char* kDataFileName = "secrets.bin";
    static constexpr const char* kKeyFileName = "secrets.key";
    // Larger names and secrets are refused by put; the whole file is also capped at 1 MiB.
    static constexpr std::size_t kMaxNameBytes = 256;
    static constexpr std::size_t kMaxSecretBytes = 64 * 1024;

    // Opens the store in folder (which must exist), creating the key on first use.
    // Nothing, and the reason, when the key cannot be created or read safely.
    static std::unique_ptr<EncryptedFileProtectedStore> open(const std::string& folder,
                                                             std::string* error = nullptr);
    ~EncryptedFileProtectedStore() override;

    bool put(std::string_view name, std::string_view secret) override;
    std::optional<std::string> get(std::string_view name) const override;
    bool remove(std::string_view name) override;
    bool removeAll() override;

private:
    EncryptedFileProtectedStore(std::string folder, std::string key);
    void load();
    bool parse(bool binary, const std::string& plain);
    bool persist();

    std::string m_folder;
    std::string m_key;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_secrets;
};

}  // namespace platform::store
