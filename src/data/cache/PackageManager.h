#pragma once
// The player's bag and the equipment each general wears, one shared record per stack, with
// the upgrade flag of every worn item and the number of unlocked bag cells.

#include "data/cache/IManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace com::varn::messages {
class BagResponse;
class GeneralResponse;
class PlayerBagResponse;
class PlayerBagItemUpdateResponse;
class ItemSynthesizeMaterialResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache::package {

using cache::IPackageUpdater;

class GoodsItem : public IUpdateItem {
public:
    explicit GoodsItem(std::shared_ptr<messages::BagResponse> response) : Response(std::move(response)) {}
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::Goods; }
    int CompareTo(const IUpdateItem& other) const override;

    std::shared_ptr<messages::BagResponse> Response;
};

class PackageItem : public IUpdateItem {
public:
    explicit PackageItem(std::int32_t owner) : OwnerUserID(owner) {}
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::Package; }
    int CompareTo(const IUpdateItem& other) const override;

    std::vector<std::shared_ptr<GoodsItem>>& Bags() { return bags; }
    const std::vector<std::shared_ptr<GoodsItem>>& Bags() const { return bags; }
    void setBags(std::vector<std::shared_ptr<GoodsItem>> v) { bags = std::move(v); }

    std::int32_t OwnerUserID = 0;

private:
    std::vector<std::shared_ptr<GoodsItem>> bags;
};

class PackageManager : public IManager {
public:
    using BagPtr = std::shared_ptr<messages::BagResponse>;

    static PackageManager& instance();
    static void resetInstance();

    static std::int32_t PlayerBagUnLoackMaxNum;
    static constexpr std::int32_t maxPackBoxNum = 64;

    void InitBagList(const messages::PlayerBagResponse& bagList);
    void UpdateGeneralEquip(const messages::GeneralResponse& general);
    void UpdateBagResponse(const BagPtr& response);
    void UpdateItem(const BagPtr& item);
    void UpdateBagPackageItem(const std::vector<std::shared_ptr<messages::PlayerBagItemUpdateResponse>>& items);
    void UpdateBagPackageItem(const messages::PlayerBagItemUpdateResponse& item);
    void UpdateItemSynthesizeMaterial(const std::shared_ptr<messages::ItemSynthesizeMaterialResponse>& resp);

    std::shared_ptr<PackageItem> GetPackageItemByOwnerUserId(std::int32_t ownerUserId) const;
    std::int32_t GetItemDetailNumItemId(std::int32_t itemID) const;
    std::int32_t GetItemNumByItemId(std::int32_t itemID) const;
    BagPtr GetBagResponse(std::int32_t itemId) const;
    static int SortByIndex(const messages::BagResponse& a, const messages::BagResponse& b);
    static int SortByType(const messages::BagResponse& a, const messages::BagResponse& b);

    // The return to the login screen: every bag goes, the unlocked count is back at 8 and
    // observers get an empty list.
    void ClearSession();

private:
    PackageManager() = default;
    void checkStack(const std::shared_ptr<GoodsItem>& stack, bool notify);
    void checkBag(const messages::BagResponse& changed, const PackageItem& bag, bool notify);
    void checkAfterPlayerChange(const std::shared_ptr<GoodsItem>& stack, const messages::BagResponse& response);
    // After a stack of the player's bag went: when no stack of that item kind is left, the worn
    // items whose mark is set have it worked out again.
    void checkAfterPlayerRemoval(std::int32_t itemId);

    std::shared_ptr<PackageItem> piPack;
};

}  // namespace com::varn::data::cache::package
