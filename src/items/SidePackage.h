#pragma once
// The equipment screens that work on one side at a time — a chosen general's worn items, or the
// player's bag when no general is chosen — find the side's package in the bag cache and ask the
// server for it (bag request 12) when the cache does not have it yet; the cache's report of
// the package then lists it.

#include <cstdint>
#include <memory>

#include "data/cache/PackageManager.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::items {

// The count of a bag request that carries none.
inline constexpr std::int16_t kNoCount = -1;

// The general's worn package when the cache holds it; otherwise asks for it (type 0) and gives none.
std::shared_ptr<data::cache::package::PackageItem> wornPackageOrAsk(std::int32_t generalId);

// Whether the bag is asked for when the cache holds no bag at all (a cached bag without entries
// is always asked for).
enum class WhenBagUncached { Ask, Wait };

// The player's bag when the cache holds it with entries; otherwise asks for it (type 1, unless
// the cache holds no bag and `uncached` says to wait) and gives none.
std::shared_ptr<data::cache::package::PackageItem> bagOrAsk(WhenBagUncached uncached = WhenBagUncached::Ask);

// Whether a package the cache reports is the one the side shows: the chosen general's, or the
// bag while no general is chosen.
bool isSidePackage(const data::cache::package::PackageItem& package, const messages::GeneralResponse* general);

}  // namespace com::varn::items
