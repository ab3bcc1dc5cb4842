#pragma once
// Moving secrets out of the plain store, and resetting both stores together.

#include "platform/store/KeyValueStore.h"
#include "platform/store/ProtectedStore.h"

#include <string_view>

namespace platform::store {

// A text value under key in the plain store (an older client kept the remembered password
// there) is moved to the protected store under the same name and deleted from the plain
// store. Nothing changes when the protected store cannot keep it. True when it was moved.
bool migrateLegacySecret(KeyValueStore& plain, ProtectedStore& secrets,
                         std::string_view key = "password");

// Deletes every entry of both stores (the reset of the login screen) and saves.
void resetStores(KeyValueStore& plain, ProtectedStore& secrets);

}  // namespace platform::store
