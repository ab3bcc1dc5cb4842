// The package cache: the bag from a fixture, the worn equipment of a general, count changes
// and the upgrade flags of worn items.

#include "CacheTestSupport.h"

#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Synthesis.h"

namespace tk::test::cache {
namespace {

using namespace com::varn::messages;
using c::package::PackageManager;

// Loads a player's bag and the equipment of general 30, then sends count changes and item
// responses and checks the notices, counts and upgrade flags that follow. The player's bag is kept
// under owner 0 and a general's worn items under the general's id. The two are linked: a worn item
// is flagged while the bag holds the material it wants, so a change in bag 0 can also give a
// notice for an item in bag 30. In the fixtures the sword, instance 500, wants item 1001, while
// instance 501 wants 4004, which the bag lacks at first.
class PackageManagerTest : public CacheTest {
protected:
    PackageManager& pk() { return PackageManager::instance(); }
    void fillBagAndSword() {
        pk().InitBagList(*fixture<PlayerBagResponse>("bag.json"));
        pk().UpdateGeneralEquip(*fixture<GeneralResponse>("general_equip.json"));
    }
    // The bag and sword with a second stack of the sword's material (4 of item 1001 in cell 12).
    void fillWithTwoStacksOfTheMaterial() {
        fillBagAndSword();
        pk().UpdateBagResponse(fromJson<BagResponse>(
            R"({"instanceID":9,"itemId":1001,"nums":4,"index":12,"generalID":0,"itemDetail":{"itemId":1001}})"));
    }
    // Looks only among the items worn by general 30. A missing stack is recorded as a failure,
    // because the plain false it returns would otherwise satisfy an EXPECT_FALSE.
    bool flag(std::int32_t instanceId) {
        for (const auto& s : pk().GetPackageItemByOwnerUserId(30)->Bags())
            if (s->Response->InstanceID() == instanceId) return s->Response->ItemDetail()->IsUpgrade();
        ADD_FAILURE() << "no stack " << instanceId;
        return false;
    }
    // Addresses a stack by its cell, not by item or instance id, and nums is the new count, not a
    // difference: countChange(5, 3) turns the 7 in cell 5 into 3.
    PlayerBagItemUpdateResponse countChange(int index, int nums) {
        PlayerBagItemUpdateResponse r;
        r.setIndex(static_cast<std::int16_t>(index));
        r.setNums(static_cast<std::int16_t>(nums));
        return r;
    }
};

TEST_F(PackageManagerTest, BeforeAnyBagListNothingIsThere) {
    // Before the first list there is no bag object at all, so this is null, while the counts below
    // simply give 0.
    EXPECT_EQ(pk().GetPackageItemByOwnerUserId(0), nullptr);
    EXPECT_EQ(pk().GetItemDetailNumItemId(1001), 0);
    EXPECT_EQ(pk().GetItemNumByItemId(1001), 0);
    EXPECT_EQ(PackageManager::PlayerBagUnLoackMaxNum, 8);
}

TEST_F(PackageManagerTest, BagListAndEquipmentGiveOneNoticePerBag) {
    RecordingUpdater u;
    pk().regist(&u);
    u.take();
    fillBagAndSword();
    // The number in brackets is the number of stacks; a whole bag is announced once, not stack by
    // stack.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Update bag:0(3)", "Update bag:30(2)"}));
    EXPECT_EQ(PackageManager::PlayerBagUnLoackMaxNum, 20);
    // This is the quantity over the stacks of an item, whereas GetItemNumByItemId counts the
    // stacks themselves: with stacks of 7 and 4, the one gives 11 and the other 2.
    EXPECT_EQ(pk().GetItemDetailNumItemId(1001), 7);
    EXPECT_EQ(pk().GetBagResponse(2002)->InstanceID(), 2);
    // The worn items' flags follow the bag: 1001 is there, 4004 is not.
    EXPECT_TRUE(flag(500));
    EXPECT_FALSE(flag(501));
    // A general without equipment gets no empty bag, so a lookup by owner has to expect null.
    pk().UpdateGeneralEquip(*fromJson<GeneralResponse>(R"({"general_id":31})"));
    EXPECT_EQ(pk().GetPackageItemByOwnerUserId(31), nullptr);
}

TEST_F(PackageManagerTest, CountChangesOfThePlayersBag) {
    fillBagAndSword();
    RecordingUpdater u;
    pk().regist(&u);
    u.take();
    pk().UpdateBagPackageItem(countChange(5, 3));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update goods:1"});
    EXPECT_EQ(pk().GetItemDetailNumItemId(1001), 3);

    // The only stack of the sword's material is used up: the sword loses its flag.
    pk().UpdateBagPackageItem(countChange(5, 0));
    // The stack goes first and the sword's notice follows, as the flag depends on what is left in
    // the bag.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Remove goods:1", "Update goods:500"}));
    EXPECT_FALSE(flag(500));
    // No stack lies in cell 42, so the change is dropped without a notice.
    pk().UpdateBagPackageItem(countChange(42, 0));
    EXPECT_TRUE(u.take().empty());
}

TEST_F(PackageManagerTest, UsingUpOneOfTwoStacksKeepsTheFlag) {
    fillWithTwoStacksOfTheMaterial();
    RecordingUpdater u;
    pk().regist(&u);
    u.take();
    pk().UpdateBagPackageItem(countChange(5, 0));
    // The 4 pieces in cell 12 still cover the sword, so its flag does not change and no notice for
    // 500 is sent.
    EXPECT_EQ(u.take(), std::vector<std::string>{"Remove goods:1"});
    EXPECT_TRUE(flag(500));
}

TEST_F(PackageManagerTest, ANewPlayerStackFlagsTheWornItemsThatWaitedForIt) {
    fillBagAndSword();
    RecordingUpdater u;
    pk().regist(&u);
    u.take();
    pk().UpdateBagResponse(fromJson<BagResponse>(
        R"({"instanceID":8,"itemId":4004,"nums":2,"index":13,"generalID":0,"itemDetail":{"itemId":4004}})"));
    // On an addition the worn item is announced before the new stack; on a removal, as below, the
    // stack comes first.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Update goods:501", "Add goods:8"}));
    EXPECT_TRUE(flag(501));

    // Used up again through the same response: the worn item that wanted it loses its flag.
    pk().UpdateBagResponse(fromJson<BagResponse>(R"({"instanceID":8,"itemId":4004,"nums":0,"index":13,"generalID":0})"));
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Remove goods:8", "Update goods:501"}));
    EXPECT_EQ(pk().GetItemNumByItemId(4004), 0);
    EXPECT_FALSE(flag(501));
    // No bag exists for owner 77, so the response is dropped and no bag is made for it.
    pk().UpdateBagResponse(fromJson<BagResponse>(R"({"instanceID":8,"nums":1,"index":1,"generalID":77})"));
    EXPECT_TRUE(u.take().empty());
}

// A flag follows what the bag holds of the material in all; a count of 0 for an empty cell adds no
// stack.
TEST_F(PackageManagerTest, FlagsFollowTheBagsTotalOfTheMaterial) {
    fillWithTwoStacksOfTheMaterial();
    RecordingUpdater u;
    pk().regist(&u);
    u.take();

    pk().UpdateBagResponse(fromJson<BagResponse>(
        R"({"instanceID":10,"itemId":1001,"nums":0,"index":14,"generalID":0,"itemDetail":{"itemId":1001}})"));
    EXPECT_TRUE(u.take().empty());
    // Still the two stacks of instances 1 and 9; the response with 0 pieces did not become a
    // third.
    EXPECT_EQ(pk().GetItemNumByItemId(1001), 2);
    EXPECT_TRUE(flag(500));

    pk().UpdateBagResponse(fromJson<BagResponse>(R"({"instanceID":9,"nums":0,"index":12,"generalID":0})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Remove goods:9"});
    EXPECT_TRUE(flag(500));
    EXPECT_EQ(pk().GetItemDetailNumItemId(1001), 7);
}

TEST_F(PackageManagerTest, IntensifyAndRecipeUpdatesFindTheirStack) {
    fillBagAndSword();
    RecordingUpdater u;
    pk().regist(&u);
    u.take();
    // No stack has instance 77. Unlike UpdateBagResponse, this path only replaces a stack it finds
    // and adds none.
    pk().UpdateItem(fromJson<BagResponse>(R"({"instanceID":77,"generalID":0,"nums":1})"));
    EXPECT_TRUE(u.take().empty());
    pk().UpdateItem(fromJson<BagResponse>(R"({"instanceID":2,"itemId":2002,"generalID":0,"nums":1,"index":6})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update goods:2"});

    // The new recipe asks for 2002, which the bag holds as instance 2, so the flag that was off
    // for want of 4004 is worked out again and turns on.
    pk().UpdateItemSynthesizeMaterial(
        fromJson<ItemSynthesizeMaterialResponse>(R"({"instanceID":501,"materialList":[{"materialId":2002}]})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update goods:501"});
    EXPECT_TRUE(flag(501));
}

}  // namespace
}  // namespace tk::test::cache
