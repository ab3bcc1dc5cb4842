// The bag screen's general list: the first card chosen when the bag opens, a bag item
// dropped on a card going on that card's general, read back as the request on the wire, and
// the inheritance opened for the chosen general, and the chosen general's attributes beside
// the body slots.

#include "ForgeFixtures.h"

#include "framework/targets/GeneralsTargets.h"

namespace tk::test {
namespace {

class BagGeneralsTest : public ForgeTest {};

TEST_F(BagGeneralsTest, AnItemDroppedOnAGeneralCardGoesOnThatGeneral) {
    roster({general(7, 1, 20), general(8, 5, 20)});
    PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {}));
    PackageManager::instance().UpdateGeneralEquip(*general(8, 5, 20, {}));
    setBag({entry({.instance = 1, .index = 0, .bodyPart = 2}), entry({.instance = 2, .index = 1, .vocation = "1"})});
    PackageViewScript& bag = open();
    settle(bag);
    ASSERT_NE(bag.currentGeneral(), nullptr);
    EXPECT_EQ(bag.currentGeneral()->General_id(), 7);
    auto* list = bag.GetComponentView<GeneralsListScript>();
    sent();

    auto& card8 = list->listItems()[1]->node();
    drag(bag.packageCell(0)->dataViewer()->node(), card8);
    auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"type", 4}, {"general_id", 8}, {"instance_id", 1}, {"index", 0}}));
    // The card the item went to is chosen, and the item is back in its cell until the answer.
    EXPECT_EQ(bag.currentGeneral()->General_id(), 8);
    ASSERT_NE(bag.packageCell(0)->dataViewer(), nullptr);
    EXPECT_EQ(bag.packageCell(0)->dataViewer()->node().parent(), &bag.packageCell(0)->node());

    // An item the general may not wear stays, with the reason shown.
    drag(bag.packageCell(1)->dataViewer()->node(), card8);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(BagGeneralsTest, InheritanceOpensForTheChosenGeneral) {
    roster({general(7, 1, 20), general(8, 5, 20)});
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::inherit_level,
                                                                  std::int32_t{20});
    PackageViewScript& bag = open();
    settle(bag);
    ASSERT_NE(bag.currentGeneral(), nullptr);
    sent();
    bag.ChuanCheng();
    EXPECT_NE(dynamic_cast<com::varn::manager::targets::IInheritanceViewScript*>(
                  sm->getSceneViewer(screens::kInheritanceViewScript)),
              nullptr);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 81);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"type", 0}, {"general_id", 7}, {"be_general_id", 0}, {"inherit_type", 0}}))
        << "the source is the bag's chosen general";
}

TEST_F(BagGeneralsTest, TheChosenGeneralsAttributesFollowTheGeneralCache) {
    auto guan = general(7, 1, 20);
    guan->setName("关羽");
    auto zhang = general(8, 5, 30);
    zhang->setName("张飞");
    roster({guan, zhang});
    PackageViewScript& bag = open();
    settle(bag);
    auto text = [&](const char* path) {
        platform::Node* n = bag.node().find(std::string("Attribute/") + path);
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return label ? label->text : std::string("(no label)");
    };
    EXPECT_EQ(text("Name"), "关羽");
    EXPECT_EQ(text("Level"), "Lv.20");

    // A new record of the chosen general redraws the panel; one of another general does not.
    auto risen = general(7, 1, 25);
    risen->setName("关羽");
    GeneralManager::instance().UpdateGeneral(risen);
    auto other = general(8, 5, 31);
    other->setName("张飞");
    GeneralManager::instance().UpdateGeneral(other);
    app->stepFrames(2);
    EXPECT_EQ(text("Level"), "Lv.25");
    EXPECT_EQ(text("Name"), "关羽");

    // Choosing another card shows that general.
    auto* list = bag.GetComponentView<GeneralsListScript>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->listItems().size(), 2u);
    bag.OnActivateGeneral(list->listItems()[1]->Response());
    app->stepFrames(30);
    EXPECT_EQ(text("Name"), "张飞");
    EXPECT_EQ(text("Level"), "Lv.31");
}

}  // namespace
}  // namespace tk::test
