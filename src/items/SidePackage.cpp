/*
 * Looks a package up in the cache by its owner's id and, on a miss, sends the request for it and
 * returns null at once. Callers must therefore handle null and look again after the cache has been
 * filled. Owner id 0 stands for the player's bag.
 */
#include "items/SidePackage.h"

#include "net/RequestFactory.h"
#include "protocol/generals/GeneralRecord.h"

namespace com::varn::items {

namespace {

using data::cache::package::PackageItem;
using data::cache::package::PackageManager;
using io::RequestFactory;

constexpr std::uint8_t kAskWorn = 0;
constexpr std::uint8_t kAskBag = 1;

}  // namespace

std::shared_ptr<PackageItem> wornPackageOrAsk(std::int32_t generalId) {
    auto worn = PackageManager::instance().GetPackageItemByOwnerUserId(generalId);
    if (!worn) RequestFactory::GetPackageOperation(kAskWorn, generalId, 0, 0, kNoCount);
    return worn;
}

std::shared_ptr<PackageItem> bagOrAsk(WhenBagUncached uncached) {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    // An empty bag counts as a miss, so each call sends another request for as long as the cached
    // bag has no entries.
    if (bag && !bag->Bags().empty()) return bag;
    if (bag || uncached == WhenBagUncached::Ask) RequestFactory::GetPackageOperation(kAskBag, 0, 0, 0, kNoCount);
    return nullptr;
}

bool isSidePackage(const PackageItem& package, const messages::GeneralResponse* general) {
    return general ? package.OwnerUserID == general->General_id() : package.OwnerUserID == 0;
}

}  // namespace com::varn::items
