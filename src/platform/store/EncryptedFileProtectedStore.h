#pragma once
// Secrets in an encrypted file under the data folder. The whole set of secrets is sealed
// with AES-256-GCM under a random 256-bit key; the key lives in its own file that only the
// owner may read or write (mode 0600). A fresh nonce is used for every write, and each write
// replaces the file atomically (temporary file, sync, rename). A file that fails to
// authenticate (tampered, or sealed under another key) reads as empty and is logged.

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
    bool persist();

    std::string m_folder;
    std::string m_key;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_secrets;
};

}  // namespace platform::store
