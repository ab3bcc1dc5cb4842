/*
 * Moves one text from the plain store to the protected one, or empties both.
 */
#include "platform/store/LegacyPassword.h"

#include "platform/core/Log.h"

namespace platform::store {

bool migrateLegacySecret(KeyValueStore& plain, ProtectedStore& secrets, std::string_view key) {
    if (!plain.has(key)) return false;
    const std::string sentinel("\x01");
    // getString gives its fallback for a number under key, so the sentinel comes back and the
    // entry stays.
    std::string value = plain.getString(key, sentinel);
    if (value == sentinel) return false;  // not a text: no password of ours
    if (!secrets.put(key, value)) {
        platform::Log::error("KeyValueStore: a legacy secret could not be moved; left in place");
        return false;
    }
    // Deleted only after put succeeded; the other order could lose the only copy.
    plain.remove(key);
    plain.save();
    platform::Log::info("KeyValueStore: moved a legacy secret to the protected store");
    return true;
}

void resetStores(KeyValueStore& plain, ProtectedStore& secrets) {
    plain.removeAll();
    plain.save();
    secrets.removeAll();
}

}  // namespace platform::store
