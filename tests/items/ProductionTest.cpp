// The production screen opened through the scene manager with its general list: the piece it
// chooses, its recipe asked for and drawn, the materials against the bag, the making on the
// wire with its pointer and its effects, and the material detail with its way to the place.

#include "ForgeFixtures.h"

#include "framework/Color_.h"
#include "items/ProductionViews.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Synthesis.h"

namespace tk::test {
namespace {

using com::varn::items::ProductionItemInfoScript;
using com::varn::items::ProductionItemMateriaDetailScript;
using com::varn::items::ProductionViewScript;
using com::varn::messages::ItemSynthesizeMaterialResponse;
using com::varn::messages::MaterialResponse;
namespace cache = com::varn::data::cache;

struct Material {
    int id;
    int need;
    std::string description = "一种材料#副本掉落";
    std::string place = "60015";
};

std::shared_ptr<ItemSynthesizeMaterialResponse> recipe(int instance, std::vector<Material> materials,
                                                       protocol::OrderedMap<std::uint8_t, std::int32_t> attributes) {
    auto r = std::make_shared<ItemSynthesizeMaterialResponse>();
    r->setInstanceID(instance);
    r->setGoodsName("精铁剑");
    r->setTrait(3);
    r->setIcon(3100);
    r->setIcon_frame(1);
    r->setIntensifyLevel(5);
    r->setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(std::move(attributes)));
    auto list = std::make_shared<std::vector<std::shared_ptr<MaterialResponse>>>();
    for (const Material& m : materials) {
        auto row = std::make_shared<MaterialResponse>();
        row->setMaterialId(m.id);
        row->setName("材料" + std::to_string(m.id));
        row->setNums(static_cast<std::int16_t>(m.need));
        row->setIcon(4000 + m.id);
        row->setDescription(m.description);
        row->setFindMap(m.place);
        list->push_back(row);
    }
    r->setMaterialList(list);
    return r;
}

class ProductionTest : public ForgeTest {
protected:
    void SetUp() override {
        ForgeTest::SetUp();
        set(cache::Property::playerLevel, 40);
        roster({general(7, 1, 20)});
        PackageManager::instance().UpdateGeneralEquip(
            *general(7, 1, 20, {equip({.instance = 10, .index = 0, .general = 7}, 2, {{1, 30}})}));
    }
    ProductionViewScript& open() {
        auto* screen = sm->loadScene<ProductionViewScript>(screens::kProduction);
        EXPECT_NE(screen, nullptr);
        settle(*screen);
        return *screen;
    }
    static ProductionItemInfoScript& panel(ProductionViewScript& s) { return *s.itemInfo; }
    static std::vector<std::string> texts(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels) {
        std::vector<std::string> out;
        for (auto& l : labels) out.push_back(l->node().activeSelf() ? l->text : "(hidden)");
        return out;
    }
    static std::string need(int n) { return com::varn::manager::compositeFormat("需要{0}", {std::to_string(n)}); }
    // A bag of a goods entry in cell 0, a sword (1002) and a helmet (1003), and material stacks.
    void bagWith(std::vector<std::pair<int, int>> stacks) {
        std::vector<std::shared_ptr<BagResponse>> entries{
            entry({.instance = 1, .index = 0, .type = 0}),
            equip({.instance = 2, .index = 1}, 4, {{1, 50}, {2, 20}}),
            equip({.instance = 3, .index = 2, .bodyPart = 2}, 1, {{6, 9}})};
        for (auto& e : entries) e->ItemDetail()->setInstanceID(e->InstanceID());
        int cell = 3;
        for (auto [id, count] : stacks) {
            auto stack = entry({.instance = 100 + cell, .index = cell, .nums = count, .type = 0});
            stack->setItemId(id);
            stack->ItemDetail()->setItemId(id);
            entries.push_back(stack);
            ++cell;
        }
        setBag(entries, 16);
    }
    // The bag's upgrade button on the helmet, then the screen that opens.
    ProductionViewScript& upgradeFromBag(int instance) {
        PackageViewScript& bag = BagTest::open();
        auto entryOf = PackageManager::instance().GetPackageItemByOwnerUserId(0);
        std::shared_ptr<BagResponse> chosen;
        for (const auto& g : entryOf->Bags())
            if (g->Response->InstanceID() == instance) chosen = g->Response;
        EXPECT_TRUE(bag.OperationItem(static_cast<int>(com::varn::items::OperationType::Event_Up), chosen));
        app->stepFrames(2);
        EXPECT_EQ(sm->getSceneViewer(screens::kPackage), nullptr);
        auto* screen = sm->getSceneViewer<ProductionViewScript>(screens::kProduction);
        EXPECT_NE(screen, nullptr);
        settle(*screen);
        return *screen;
    }
};

TEST_F(ProductionTest, TheBagsUpgradeOpensOnThatPieceAsksItsRecipeOnceAndDrawsItWhenItComes) {
    bagWith({{5001, 3}, {5002, 1}});
    ProductionViewScript& s = upgradeFromBag(3);

    // The first general wears no helmet: the bag card is chosen, and the helmet in it.
    EXPECT_EQ(s.currentGeneral(), nullptr);
    ASSERT_NE(s.currentBag(), nullptr);
    EXPECT_EQ(s.currentBag()->InstanceID(), 3);
    EXPECT_EQ(cache::GameCache::upgradeItemId, 0);
    EXPECT_EQ(s.equipUpdate->items().size(), 2u);  // goods are not listed
    std::vector<SentRequest> recipes;
    for (const auto& r : sent())
        if (r.id == 41) recipes.push_back(r);
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].fields, (nlohmann::json{{"type", 0}, {"instanceId", 3}}));
    // Without its recipe the product half stays empty.
    EXPECT_FALSE(panel(s).spriteItemIcon[1]->node().activeSelf());

    // The recipe reaches the bag cache, which tells the screen.
    PackageManager::instance().UpdateItemSynthesizeMaterial(recipe(3, {{5001, 2}, {5002, 4}}, {{1, 80}}));
    app->stepFrames(1);
    ProductionItemInfoScript& p = panel(s);
    EXPECT_EQ(texts(p.labelAttributes1), (std::vector<std::string>{"物品3", "精铁剑", "1", "5"}));
    EXPECT_EQ(p.labelAttributes1[1]->color, com::varn::manager::Color_::GetTraitColor(3));
    EXPECT_EQ(p.spriteItemIcon[1]->spriteName, "3100");
    EXPECT_TRUE(p.icon_frames[1]->node().activeSelf());
    // One attribute: the helmet lacks it and shows 0; the second pair is hidden on both sides.
    EXPECT_EQ(texts(p.labelAttributes3), (std::vector<std::string>{"武力", "80", "(hidden)", "(hidden)"}));
    EXPECT_EQ(texts(p.labelAttributes2), (std::vector<std::string>{"武力", "0", "(hidden)", "(hidden)"}));
    // Two materials: slots 1 and 2 with their counts, slots 3 and 4 hidden whole.
    EXPECT_EQ(texts(p.labelDate), (std::vector<std::string>{need(2), "3", need(4), "1", "(hidden)", "(hidden)",
                                                           "(hidden)", "(hidden)"}));
    EXPECT_EQ(p.labelDate[1]->color, com::varn::manager::Color_::GetColor(147, 255, 80));
    EXPECT_EQ(p.labelDate[3]->color, com::varn::manager::Color_::GetColor(255, 91, 80));
    EXPECT_FALSE(p.spriteIcon[2]->node().activeSelf());
    EXPECT_EQ(p.spriteIcon[1]->spriteName, "9002");
    // Each material's box names the material.
    EXPECT_EQ(p.spriteIcon[0]->caption, "材料5001");
    EXPECT_EQ(p.spriteIcon[1]->caption, "材料5002");
    EXPECT_TRUE(p.labelLimit->node().activeSelf());

    // Three more of the second material arrive: every material is there.
    auto more = entry({.instance = 120, .index = 9, .nums = 3, .type = 0});
    more->setItemId(5002);
    more->ItemDetail()->setItemId(5002);
    PackageManager::instance().UpdateBagResponse(more);
    app->stepFrames(1);
    EXPECT_EQ(p.labelDate[3]->text, "4");
    EXPECT_FALSE(p.labelLimit->node().activeSelf());
    EXPECT_EQ(p.materialsEnough(), (std::array<bool, 4>{true, true, false, false}));

    // The first material's only stack is used up: none of it is left.
    com::varn::messages::PlayerBagItemUpdateResponse usedUp;
    usedUp.setIndex(3);
    usedUp.setNums(0);
    PackageManager::instance().UpdateBagPackageItem(usedUp);
    app->stepFrames(1);
    EXPECT_EQ(p.labelDate[1]->text, "0");
    EXPECT_TRUE(p.labelLimit->node().activeSelf());
}

TEST_F(ProductionTest, OnlyEquipmentIsChosenWhenThePlayerCameForNothing) {
    bagWith({});
    ProductionViewScript& s = open();
    sent();
    s.OnActivatePackage();
    app->stepFrames(2);
    // The goods in cell 0 come first in the bag; the first piece of equipment is chosen. Each
    // selection of a piece without its recipe asks for it: the screen's own and the list's.
    ASSERT_NE(s.currentBag(), nullptr);
    EXPECT_EQ(s.currentBag()->InstanceID(), 2);
    const auto got = sent();
    ASSERT_EQ(got.size(), 2u);
    for (const auto& r : got) {
        EXPECT_EQ(r.id, 41);
        EXPECT_EQ(r.fields, (nlohmann::json{{"type", 0}, {"instanceId", 2}}));
    }
}

TEST_F(ProductionTest, MakingWaitsForTheMaterialsUnlessGoldPays) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> stacks;
        int level;
        bool goldShown;
        int pointedSlot;  // -1: no pointer, the making goes out
    };
    const std::vector<Case> cases = {
        {"every material there", {{5001, 2}, {5002, 1}, {5003, 5}}, 40, true, -1},
        {"materials 1 and 3 lacking", {{5002, 1}}, 39, false, 2},
    };
    for (const Case& c : cases) {
        set(cache::Property::playerLevel, c.level);
        bagWith(c.stacks);
        ProductionViewScript& s = open();
        s.OnActivatePackage();
        app->stepFrames(2);
        PackageManager::instance().UpdateItemSynthesizeMaterial(recipe(2, {{5001, 2}, {5002, 1}, {5003, 5}}, {{1, 60}, {2, 25}}));
        app->stepFrames(1);
        ProductionItemInfoScript& p = panel(s);
        EXPECT_EQ(texts(p.labelAttributes2), (std::vector<std::string>{"武力", "50", "智力", "20"})) << c.what;
        EXPECT_EQ(p.buttonProductionGold->node().activeSelf(), c.goldShown) << c.what;
        EXPECT_EQ(p.labelLimit->node().activeSelf(), c.pointedSlot >= 0) << c.what;
        sent();

        p.OnIntensify(1);
        if (c.pointedSlot < 0) {
            const auto got = sent();
            ASSERT_EQ(got.size(), 1u) << c.what;
            EXPECT_EQ(got[0].id, 41) << c.what;
            EXPECT_EQ(got[0].fields, (nlohmann::json{{"type", 1}, {"instanceId", 2}})) << c.what;
        } else {
            // The pointer stands over the last lacking material for 3 s; making again does nothing.
            EXPECT_TRUE(sent().empty()) << c.what;
            EXPECT_TRUE(p.spriteCheckMack[2]->activeSelf()) << c.what;
            EXPECT_FALSE(p.spriteCheckMack[0]->activeSelf()) << c.what;
            EXPECT_TRUE(p.objHasNumTips->activeSelf()) << c.what;
            EXPECT_EQ(p.objHasNumTips->parent(), p.spriteCheckMack[2]->parent()) << c.what;
            EXPECT_FALSE(p.buttonProduction->enabled()) << c.what;
            app->advance(2.5);
            p.OnIntensify(1);
            EXPECT_TRUE(sent().empty()) << c.what;
            app->advance(0.6);
            EXPECT_FALSE(p.isPointing()) << c.what;
            EXPECT_FALSE(p.objHasNumTips->activeSelf()) << c.what;
            EXPECT_TRUE(p.buttonProduction->enabled()) << c.what;
            // Gold pays for what lacks: the making goes out at once.
            p.OnIntensify(2);
            const auto got = sent();
            ASSERT_EQ(got.size(), 1u) << c.what;
            EXPECT_EQ(got[0].fields, (nlohmann::json{{"type", 1}, {"instanceId", 2}})) << c.what;
        }
        p.OnIntensify(3);
        EXPECT_TRUE(sent().empty()) << c.what;
        sm->RemoveScene(screens::kProduction);
        app->stepFrames(2);
    }
}

TEST_F(ProductionTest, TheMakingPlaysItsThreeEffectsOnceAtATime) {
    bagWith({{5001, 2}});
    ProductionViewScript& s = open();
    s.OnActivatePackage();
    app->stepFrames(2);
    PackageManager::instance().UpdateItemSynthesizeMaterial(recipe(2, {{5001, 2}}, {{1, 60}}));
    app->stepFrames(1);
    sent();
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& e : s.particleIns) out.push_back(e->activeSelf());
        return out;
    };
    ASSERT_EQ(s.durations, (std::vector<float>{0.5f, 0.6f, 0.5f}));
    panel(s).OnIntensify(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    panel(s).OnIntensify(1);  // a second making is sent, with no second animation
    EXPECT_EQ(sent().size(), 2u);
    app->advance(0.55);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    platform::Node* mover = s.particleIns[1]->parent();
    app->advance(0.7);
    EXPECT_EQ(mover->localPosition(), s.particleIns[2]->parent()->localPosition());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(s.isShowingParticles());
    app->advance(0.6);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(s.isShowingParticles());
}

TEST_F(ProductionTest, TheCostTipFollowsTheFreeChanges) {
    bagWith({});
    set(cache::Property::wash_free_num, 2);
    ProductionViewScript& s = open();
    s.OnActivatePackage();
    app->stepFrames(2);
    EXPECT_EQ(s.labelCostTip->text, "亲，今日你还剩2次免费改造");
    set(cache::Property::wash_free_num, 0);
    s.OnActivatePackage();
    app->stepFrames(2);
    EXPECT_EQ(s.labelCostTip->text, "本次改造花费1个改造图");
}

// "Go and get it" hands the material's place to the task jump, which opens only a screen it
// knows, and keeps the material's id either way.
TEST_F(ProductionTest, AMaterialsDetailGoesToItsPlace) {
    bagWith({});
    struct Case {
        const char* what;
        Material material;
        std::vector<std::string> lines;
        bool followed;
    };
    const std::vector<Case> cases = {
        {"a screen of the table", {5001, 1, "铁矿#关卡掉落", "60015"}, {"材料5001", "铁矿", "关卡掉落"}, true},
        {"one line, a screen with its place", {5002, 1, "铜矿", "60015#3"}, {"材料5002", "铜矿", ""}, true},
        {"three pieces: the second line is the second piece", {5006, 1, "铁矿#关卡掉落#商店", "60015"},
         {"材料5006", "铁矿", "关卡掉落"}, true},
        {"a number of no table", {5003, 1, "", "987654"}, {"材料5003", "", ""}, false},
        {"not a number", {5004, 1, "", "60015;quit"}, {"材料5004", "", ""}, false},
        {"no place", {5005, 1, "", ""}, {"材料5005", "", ""}, false},
    };
    for (const Case& c : cases) {
        ProductionViewScript& s = open();
        s.OnActivatePackage();
        app->stepFrames(2);
        PackageManager::instance().UpdateItemSynthesizeMaterial(recipe(2, {c.material}, {{1, 60}}));
        app->stepFrames(1);
        cache::GameCache::materialId = -1;

        panel(s).OnSelectionItem(2);  // beyond the recipe's one material
        EXPECT_EQ(sm->getSceneViewer(screens::kProductionMaterial), nullptr) << c.what;
        press("UI Root/ProductionView/Panel/Materials/Slot0");
        auto* detail = sm->getSceneViewer<ProductionItemMateriaDetailScript>(screens::kProductionMaterial);
        ASSERT_NE(detail, nullptr) << c.what;
        EXPECT_EQ(texts(detail->labelAttributes), c.lines) << c.what;
        EXPECT_EQ(detail->spriteIcon->spriteName, std::to_string(4000 + c.material.id)) << c.what;

        press("UI Root/ProductionMaterialView/Body/Go");
        app->stepFrames(2);
        EXPECT_EQ(sm->getSceneViewer(screens::kProductionMaterial), nullptr) << c.what;
        EXPECT_EQ(sm->getSceneViewer(screens::kIntensify) != nullptr, c.followed) << c.what;
        EXPECT_EQ(cache::GameCache::materialId, c.material.id) << c.what;
        for (int id : {screens::kIntensify, screens::kProduction}) sm->RemoveScene(id);
        app->stepFrames(2);
    }
}

}  // namespace
}  // namespace tk::test
