// The bag's actions: what the detail popup's codes do, the wear checks, auto-buy for an empty
// body slot, selling with its animation and the side buttons, read back as the requests on the
// wire, the tips and dialogs, and the screens that open.

#include "ItemsFixture.h"

#include "BagFixtures.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/RuleManager.h"
#include "framework/dialog/DialogManager.h"
#include "items/ItemDetailViewScript.h"
#include "items/PackageViewScript.h"
#include "framework/targets/GeneralsTargets.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::Property;
using com::varn::data::rule::AutoBuyItem;
using com::varn::data::rule::RuleManager;
using com::varn::items::OperationType;
using com::varn::manager::dialog::DialogManager;

// Stands in for the general attribute popup: keeps the general it is shown.
class AttributeStandIn : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IGeneralAttributeView {
    TK_MESSAGES(AttributeStandIn, com::varn::manager::SceneViewer) {}

public:
    void setResponse(std::shared_ptr<com::varn::messages::GeneralResponse> general) override { shown = std::move(general); }
    std::shared_ptr<com::varn::messages::GeneralResponse> shown;
};

class BagActionsTest : public BagTest {
protected:
    void TearDown() override {
        RuleManager::reset();
        BagTest::TearDown();
    }
    int code(OperationType t) { return static_cast<int>(t); }
};

TEST_F(BagActionsTest, PopupCodesNeedASelectedGeneralAndSendTheirRequests) {
    auto single = entry({.instance = 1, .index = 0, .nums = 1, .type = 0});
    auto stack = entry({.instance = 2, .index = 1, .nums = 5, .type = 0});
    auto worn = entry({.instance = 3, .index = 4, .general = 7});
    setBag({single, stack});
    PackageViewScript& bag = open();
    EXPECT_FALSE(bag.OperationItem(code(OperationType::Event_Use), single));
    EXPECT_TRUE(sent().empty());

    bag.OnActivateGeneral(general(7, 1, 20));
    sent();
    EXPECT_TRUE(bag.OperationItem(code(OperationType::Event_Use), single));
    EXPECT_TRUE(bag.OperationItem(code(OperationType::Event_Off), worn));
    // A stack: the quantity panel opens and the count chosen on it is used.
    EXPECT_TRUE(bag.OperationItem(code(OperationType::Event_Use), stack));
    EXPECT_EQ(bag.recordBagResponse(), stack);
    bag.NewSendPackage(4);
    bag.NewSendPackage(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{
                          {12, {{"type", 6}, {"general_id", 7}, {"instance_id", 1}, {"index", 0}, {"num", 1}}},
                          {12, {{"type", 2}, {"general_id", 7}, {"instance_id", 3}, {"index", 4}}},
                          {12, {{"type", 6}, {"general_id", 7}, {"instance_id", 2}, {"index", 1}, {"num", 4}}},
                          {12, {{"type", 6}, {"general_id", 7}, {"instance_id", 2}, {"index", 1}, {"num", 2}}}}));

    // A full bag refuses the take-off with a tip.
    PackageManager::PlayerBagUnLoackMaxNum = 2;
    EXPECT_FALSE(bag.OperationItem(code(OperationType::Event_Off), worn));
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"背包已满"}));
    EXPECT_TRUE(sent().empty());
    for (auto c : {OperationType::Event_Replace, OperationType::Event_Buy, OperationType::Event_Buy2})
        EXPECT_TRUE(bag.OperationItem(code(c), single));
    EXPECT_TRUE(sent().empty());
}

TEST_F(BagActionsTest, WearChecksTheSoldierTypesTheItemAllows) {
    setBag({});
    PackageViewScript& bag = open();
    sent();
    struct Case {
        std::optional<std::string> vocation;
        int soldiers;
        bool worn;
    };
    const Case cases[] = {{std::nullopt, 4, true}, {"1,3", 3, true}, {"1,3", 2, false}, {"1,x", 1, true},
                          {"300", 44, false}, {"", 2, true}};
    for (const Case& c : cases) {
        auto item = entry({.instance = 5, .index = 2, .vocation = c.vocation});
        EXPECT_EQ(bag.wear(item, *general(7, c.soldiers, 10)), c.worn) << c.vocation.value_or("absent") << " " << c.soldiers;
        EXPECT_EQ(sent().size(), c.worn ? 1u : 0u);
    }
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().front(), PackageViewScript::kWrongVocation);
}

TEST_F(BagActionsTest, AnEmptyBodySlotWearsWhatTheBagHoldsOrOffersToBuy) {
    auto& rules = RuleManager::instance().autoBuyItemMap;
    rules.insert_or_assign(100, AutoBuyItem{501, "强弓", 1, 500});
    rules.insert_or_assign(0, AutoBuyItem{502, "铁剑", 0, 10});
    set(Property::money, std::int64_t{499});
    set(Property::gold, std::int32_t{50});
    setBag({entry({.instance = 1, .index = 0, .bodyPart = 2, .requiredLevel = 30}),
            entry({.instance = 2, .index = 1, .bodyPart = 2, .vocation = std::string("3")}),
            entry({.instance = 3, .index = 2, .bodyPart = 2}), entry({.instance = 4, .index = 3, .bodyPart = 2})});
    PackageViewScript& bag = open();

    // Slot 2: the first entry of that part, level and soldier type is worn.
    bag.OnActivateGeneral(general(7, 1, 20));
    sent();
    press("UI Root/PackageView/Body/body-2");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, {{"type", 4}, {"general_id", 7}, {"instance_id", 3}, {"index", 2}}}}));
    EXPECT_TRUE(dialogs().empty());

    // Slot 0 of an archer: rule 100, 500 money against 499.
    bag.OnActivateGeneral(general(8, 6, 20));
    sent();
    bag.CheckAutoBuyItem(0);
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"铜钱不足！"}));
    set(Property::money, std::int64_t{500});
    bag.CheckAutoBuyItem(0);
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"是否花费500铜钱购买[ff0000]强弓[-]？"}));
    bag.SendBuyItem();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, {{"type", 10}, {"general_id", 8}, {"instance_id", 501}, {"index", 0}}}}));
    EXPECT_FALSE(bag.abi());

    // Slot 0 of a foot soldier uses rule 0; no rule for slot 4 does nothing.
    bag.OnActivateGeneral(general(9, 1, 20));
    sent();
    bag.CheckAutoBuyItem(0);
    ASSERT_TRUE(bag.abi());
    EXPECT_EQ(bag.abi()->itemId, 502);
    bag.OnCanelBuyItem();
    EXPECT_FALSE(bag.abi());
    bag.CheckAutoBuyItem(4);
    EXPECT_FALSE(bag.abi());
    // A price type the client has no currency for: nothing is held, so any price is too much.
    rules.insert_or_assign(3, AutoBuyItem{503, "头盔", 7, 1});
    bag.CheckAutoBuyItem(3);
    EXPECT_EQ(messages->messages.back(), "不足！");
    EXPECT_TRUE(sent().empty());
}

TEST_F(BagActionsTest, SellingFliesTheItemToTheShopAndSendsAtTheEnd) {
    auto goods = entry({.instance = 1, .index = 3, .type = 0});
    setBag({goods});
    PackageViewScript& bag = open();
    bag.OnActivateGeneral(general(7, 1, 20));
    sent();
    platform::Node* shop = app->node("Manager/UI Root/PackageView/Buttons/Shop");
    ASSERT_NE(shop, nullptr);
    platform::Node* shopParent = shop->parent();

    EXPECT_TRUE(bag.OperationItem(code(OperationType::Event_Del), goods));
    EXPECT_NE(bag.packageCell(3)->dataViewer(), nullptr);
    EXPECT_NE(shop->parent(), shopParent);
    EXPECT_TRUE(sent().empty());  // nothing before the animation ends
    app->advance(1.0);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{12, {{"type", 3}, {"general_id", 7}, {"instance_id", 1}, {"index", 3}}}}));
    EXPECT_EQ(bag.packageCell(3)->dataViewer(), nullptr);
    EXPECT_EQ(shop->parent(), shopParent);

    // A worn entry is not sold.
    EXPECT_TRUE(bag.OperationItem(code(OperationType::Event_Del), entry({.instance = 2, .index = 1, .general = 7})));
    app->advance(1.0);
    EXPECT_TRUE(sent().empty());
}

// The attribute button shows the selected general as the general cache now has him.
TEST_F(BagActionsTest, TheAttributeButtonShowsTheSelectedGeneral) {
    app->classes().add<AttributeStandIn>("AttributeStandIn");
    app->writeAsset("templates/test/AttributeStandIn.json", R"({"name": "AttributeStandIn", "components": [{"class": "AttributeStandIn"}]})");
    auto& table = com::oru::data::ScenePrefabManager::Instance();
    auto rows = table.rows();
    std::erase_if(rows, [](const auto& r) { return r && r->Id() == screens::kGeneralAttribute; });
    rows.push_back(makeRow({screens::kGeneralAttribute, 4}, "test/AttributeStandIn"));
    table.setRows(std::move(rows));
    setBag({});
    PackageViewScript& bag = open();
    bag.OnGeneralAttribute();  // no general: nothing opens
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralAttribute), nullptr);

    bag.OnActivateGeneral(general(7, 1, 20));
    auto later = general(7, 1, 25);
    com::varn::data::cache::general::GeneralManager::instance().AddGeneral(later);
    bag.OnGeneralAttribute();
    auto* popup = dynamic_cast<AttributeStandIn*>(sm->getSceneViewer(screens::kGeneralAttribute));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->shown, nullptr);
    EXPECT_EQ(popup->shown->General_id(), 7);
    EXPECT_EQ(popup->shown->Level(), 25);
    com::varn::data::cache::general::GeneralManager::resetInstance();
}

// The exclusive button asks for the selected general's exclusive equipment; without a general it
// does nothing.
TEST_F(BagActionsTest, TheExclusiveButtonAsksForTheGeneralsExclusiveEquipment) {
    setBag({entry({.instance = 1, .index = 0})});
    PackageViewScript& bag = open();
    sent();
    press("UI Root/PackageView/Buttons/Exclusive");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sm->getSceneViewer(screens::kExclusiveEquipmentViewScript), nullptr);

    bag.OnActivateGeneral(general(7, 1, 20));
    sent();
    press("UI Root/PackageView/Buttons/Exclusive");
    const auto got = sent();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].id, 98);
    EXPECT_EQ(got[0].fields, (nlohmann::json{{"type", 0}, {"general_id", 7}, {"debris_id", 0}}));
    // Only an exclusive equipment screen that is already open shows the answer; the bag opens none.
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kExclusiveEquipmentViewScript), nullptr);
}

TEST_F(BagActionsTest, UpgradeAndTheSideButtons) {
    auto sword = entry({.instance = 1, .index = 0});
    setBag({sword});
    PackageViewScript& bag = open();
    press("UI Root/PackageView/Buttons/Dismiss");  // no general: nothing
    EXPECT_TRUE(sent().empty());

    bag.OnActivateGeneral(general(7, 1, 20));
    sent();
    set(Property::inherit_level, std::int32_t{40});
    press("UI Root/PackageView/Buttons/Inherit");
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"40级才能传承"}));
    // Dismissal sends the request for the selected general at one touch.
    press("UI Root/PackageView/Buttons/Dismiss");
    press("UI Root/PackageView/Buttons/Arrange");
    const auto got = sent();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, 26);
    EXPECT_EQ(got[0].fields, (nlohmann::json{{"general_id", 7}, {"isRecruit", false}}));
    EXPECT_EQ(got[1].fields, (nlohmann::json{{"type", 5}, {"general_id", 0}, {"instance_id", 0}, {"index", 0}}));
    EXPECT_TRUE(DialogManager::instance().items().empty());

    EXPECT_TRUE(bag.OperationItem(code(OperationType::Event_Up), sword));
    EXPECT_EQ(GameCache::upgradeItemId, 1001);
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kPackage), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kProduction), nullptr);
}

}  // namespace
}  // namespace tk::test
