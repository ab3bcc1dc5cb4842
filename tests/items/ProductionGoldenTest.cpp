// The production screen on a sword from the bag with its recipe of three materials, one of them
// lacking, drawn through the SDL backend and compared with its golden picture.
// TK_UPDATE_GOLDEN=1 writes the picture instead.

#include "ForgeFixtures.h"

#include <filesystem>

#include "items/ProductionViews.h"
#include "protocol/items/Synthesis.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

using com::varn::messages::ItemSynthesizeMaterialResponse;
using com::varn::messages::MaterialResponse;

class ProductionGoldenTest : public ForgeTest {};

TEST_F(ProductionGoldenTest, ASwordBesideTheSwordItMakesWithOneMaterialLacking) {
    ASSERT_EQ(drawWithFonts(), "");

    set(com::varn::data::cache::Property::playerLevel, 45);
    set(com::varn::data::cache::Property::wash_free_num, 1);
    roster({general(7, 1, 20)});
    // General 7 wears nothing, so the only equipment the screen can choose lies in the bag.
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    auto sword = equip({.instance = 2, .index = 0}, 4, {{1, 50}, {2, 20}});
    sword->ItemDetail()->setInstanceID(2);
    sword->ItemDetail()->setTrait(2);
    std::vector<std::shared_ptr<BagResponse>> entries{sword, equip({.instance = 3, .index = 1, .bodyPart = 2}, 1, {{6, 9}})};
    for (auto [id, count] : {std::pair{5001, 6}, {5002, 1}}) {
        // The index is the number of entries so far, so the two stacks take cells 2 and 3, after
        // the sword in 0 and the other piece in 1.
        auto stack = entry({.instance = id, .index = static_cast<int>(entries.size()), .nums = count, .type = 0});
        stack->setItemId(id);
        stack->ItemDetail()->setItemId(id);
        entries.push_back(stack);
    }
    setBag(entries, 16);
    // Set before the scene loads, because the opening screen chooses its piece by this id. 1002
    // stands for the sword, instance 2.
    com::varn::data::cache::GameCache::upgradeItemId = 1002;
    auto* screen = sm->loadScene<com::varn::items::ProductionViewScript>(screens::kProduction);
    ASSERT_NE(screen, nullptr);
    settle(*screen);

    auto recipe = std::make_shared<ItemSynthesizeMaterialResponse>();
    // The recipe carries the sword's instance id, which ties it to the chosen piece. Its
    // attributes 80 and 32 are drawn against the sword's own 50 and 20.
    recipe->setInstanceID(2);
    recipe->setGoodsName("精铁剑");
    recipe->setTrait(3);
    recipe->setIcon(3100);
    recipe->setIcon_frame(1);
    recipe->setIntensifyLevel(5);
    recipe->setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(
        protocol::OrderedMap<std::uint8_t, std::int32_t>{{1, 80}, {2, 32}}));
    auto list = std::make_shared<std::vector<std::shared_ptr<MaterialResponse>>>();
    // Against the bag, 5001 is covered with 6 for 4, 5002 has only 1 of 3, and 5003 has no stack.
    for (auto [id, needed] : {std::pair{5001, 4}, {5002, 3}, {5003, 1}}) {
        auto m = std::make_shared<MaterialResponse>();
        m->setMaterialId(id);
        m->setNums(static_cast<std::int16_t>(needed));
        m->setIcon(id);
        list->push_back(m);
    }
    recipe->setMaterialList(list);
    PackageManager::instance().UpdateItemSynthesizeMaterial(recipe);
    app->stepFrames(3);

    // An empty string means the picture matches. Any other text is printed by the failed check.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "production_screen.png"), "");
}

}  // namespace
}  // namespace tk::test
