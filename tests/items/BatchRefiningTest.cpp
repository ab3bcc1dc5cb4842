// The batch refining screen opened from the refining panel: the cost line, the two-lock rule,
// the result rows sliding in, the batch and keep requests on the wire and the locks handed
// back on leaving.

#include "ForgeFixtures.h"

#include "items/BatchRefiningView.h"
#include "items/RefiningViews.h"
#include "platform/tween/Tweens.h"
#include "protocol/items/EquipWashBase.h"
#include "protocol/items/Refining.h"

namespace tk::test {
namespace {

using com::varn::items::UpgradeXiLianAllViewer;
using com::varn::items::UpgradeXiLianView2;
using com::varn::messages::EquipWashTroughResponse;
namespace cache = com::varn::data::cache;
namespace msg = com::varn::messages;

// Builds one trough of a refined piece. The int arguments are narrowed to one byte, apart from the
// value, so index, attribute, colour and effect must stay within 0 to 255. Effect defaults to 0; a
// row whose trough has effect 1 shows its spriteGood mark.
std::shared_ptr<EquipWashTroughResponse> trough(int index, int attribute, int value, int color, int effect = 0) {
    auto t = std::make_shared<EquipWashTroughResponse>();
    t->setIndex(static_cast<std::uint8_t>(index));
    t->setAttributeIndex(static_cast<std::uint8_t>(attribute));
    t->setCurValue(value);
    t->setColor(static_cast<std::uint8_t>(color));
    t->setEffect(static_cast<std::uint8_t>(effect));
    return t;
}

// Builds a piece worn by the given general. The item detail is copied before it is changed and put
// back with setItemDetail, so the detail entry() made keeps its own instance id and refining data.
std::shared_ptr<BagResponse> piece(int instance, int general) {
    auto b = entry({.instance = instance, .index = 0, .general = general});
    auto d = std::make_shared<ItemDetailResponse>(*b->ItemDetail());
    d->setInstanceID(instance);
    auto base = std::make_shared<msg::EquipWashBaseResponse>();
    // The three troughs differ in attribute, value and grade, so a mixed-up label shows in the
    // test: trough 0 reads 武力 10 and trough 2 reads 智力 7.
    base->setEquipWashTroughResponseList(std::make_shared<std::vector<std::shared_ptr<EquipWashTroughResponse>>>(
        std::vector<std::shared_ptr<EquipWashTroughResponse>>{trough(0, 1, 10, 1), trough(1, 5, 4, 2), trough(2, 2, 7, 0)}));
    base->setIsOpen(1);
    base->setLevle(3);
    d->setEquipWashBase(base);
    b->setItemDetail(d);
    return b;
}

// lockNum is the number of stones one locked trough adds to one paid refining. The default minimum
// VIP level of 2 lets the VIP 3 player of SetUp through and stops one at VIP 1.
std::shared_ptr<msg::EquipmentWashBaseDataResponse> settings(int lockNum, int minVip = 2) {
    auto s = std::make_shared<msg::EquipmentWashBaseDataResponse>();
    s->setLockTroughGoodNum(lockNum);
    s->setBatchWashMinVip(minVip);
    return s;
}

class BatchRefiningTest : public ForgeTest {
protected:
    // The player starts at VIP 3, and general 7 wears piece 10, which is the instanceId the tests
    // expect in the requests.
    void SetUp() override {
        ForgeTest::SetUp();
        set(cache::Property::playerLevel, 30);
        set(cache::Property::vipLvl, 3);
        roster({general(7, 1, 20)});
        PackageManager::instance().UpdateGeneralEquip(*general(7, 1, 20, {piece(10, 7)}));
    }
    // The refining screen, then the batch screen from its panel's batch button.
    UpgradeXiLianAllViewer* fromThePanel() {
        // Returns null when the batch screen did not open, which the VIP check relies on. The
        // refining screen is kept in the member even then, so a test can change the player and
        // press the button again.
        refining = sm->loadScene<UpgradeXiLianView2>(screens::kUpgradeXiLian);
        EXPECT_NE(refining, nullptr);
        if (!refining) return nullptr;
        settle(*refining);
        // The settings must be in place before the press, because the button holds the player's
        // VIP level against their minimum.
        refining->itemInfoPanel->setEquipmentWashBaseDataResponse(settings(1));
        press("UI Root/RefiningView/Panel/Buttons/Batch");
        app->stepFrames(2);
        return sm->getSceneViewer<UpgradeXiLianAllViewer>(screens::kUpgradeXiLianAll);
    }
    static std::string format(int id, std::initializer_list<std::string> args) {
        return com::varn::manager::compositeFormat(com::oru::data::ConstDict::Instance().Get(id), args);
    }
    // n counts from 1, as the Lock1 to Lock3 buttons do, while checkBoxItems counts from 0. The
    // box's parent node is what gets hidden, so that node is the one asked.
    static bool shown(UpgradeXiLianAllViewer& s, int n) {
        return s.checkBoxItems[static_cast<std::size_t>(n - 1)]->node().parent()->activeSelf();
    }
    UpgradeXiLianView2* refining = nullptr;
};

TEST_F(BatchRefiningTest, OpensFromThePanelWithThePieceAndItsLocksAndHandsTheLocksBack) {
    set(cache::Property::vipLvl, 1);
    EXPECT_EQ(fromThePanel(), nullptr);  // below the settings' VIP level
    set(cache::Property::vipLvl, 3);
    // The lock is set on the refining panel, not on the batch screen, so finding it there later
    // proves it was carried over.
    refining->itemInfoPanel->OnLockXiLianItems(std::vector<bool>{false, true, false});
    // Reading the requests also empties the record, so the list checked below begins with those of
    // the batch screen.
    sent();
    press("UI Root/RefiningView/Panel/Buttons/Batch");
    app->stepFrames(2);
    auto* batch = sm->getSceneViewer<UpgradeXiLianAllViewer>(screens::kUpgradeXiLianAll);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->labelName->text, "物品10");
    EXPECT_EQ(batch->lockStates(), (std::vector<bool>{false, true, false}));
    // The grade-0 trough is drawn as grade 1, the others with their grade + 1.
    const auto& colours = cache::GameCache::UpgradeColorsMapping();
    EXPECT_EQ(batch->labelItems[0]->text, format(1009, {colours.at(2), "武力", "10"}));
    EXPECT_EQ(batch->labelItems[2]->text, format(1009, {colours.at(1), "智力", "7"}));
    const auto asked = sent();
    // At least two requests are wanted, not exactly two: only the first two and their order are
    // fixed here.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"reqType", 8}, {"instanceId", 10}}));
    EXPECT_EQ(asked[1].fields, (nlohmann::json{{"reqType", 0}}));  // the screen's own settings

    // Trough 1 joins the lock already on trough 2, turning {false, true, false} into {true, true,
    // false}. Closing must then bring that to the refining panel, which still held the old state.
    press("UI Root/BatchRefiningView/Lock1");
    press("UI Root/BatchRefiningView/Close");
    app->stepFrames(2);
    EXPECT_EQ(refining->itemInfoPanel->lockStates(), (std::vector<bool>{true, true, false}));
}

TEST_F(BatchRefiningTest, TheCostLineUsesFreeRefiningsFirstAndLockStonesOnlyOnPaidOnes) {
    UpgradeXiLianAllViewer* s = fromThePanel();
    ASSERT_NE(s, nullptr);
    struct Case {
        int free, stones, lockNum;
        std::vector<bool> locks;
        std::string line;
    };
    // A batch is up to ten refinings, limited by free ones plus stones. Those beyond the free ones
    // cost one stone each, plus lockNum for each lock. With 3 free, 20 stones and two locks, 7 are
    // paid: 7 * 2 * 1 = 14 for locks, 21 in all. With 0 free and 4 stones, 4 are paid: 4 * 1 * 2 =
    // 8 for the lock, 12 in all.
    for (const Case& c : {
             Case{0, 0, 1, {false, false, false}, format(10401, {})},
             Case{3, 20, 1, {false, false, false}, format(10392, {"7"})},
             Case{3, 20, 1, {true, true, false}, format(10393, {"21", "14"})},
             Case{12, 5, 1, {false, false, false}, format(10392, {"0"})},
             Case{0, 4, 2, {false, true, false}, format(10393, {"12", "8"})},
         }) {
        set(cache::Property::wash_stone_num, c.stones);
        set(cache::Property::wash_free_num, c.free);
        // The counts are in the cache and the settings on the screen before the locks are set, so
        // the label read next reflects all three.
        s->setEquipmentWashBaseDataResponse(settings(c.lockNum));
        s->OnLockXiLianItems(c.locks);
        EXPECT_EQ(s->labelTip->text, c.line) << c.free << " free, " << c.stones << " stones";
    }
    // Two locks leave the third box hidden; unlocking one shows it again, unchecked.
    s->OnLockXiLianItems(std::vector<bool>{false, false, false});
    // Locking troughs 1 and 3 reaches the limit of two, so it is the middle box that goes, not
    // simply the last one.
    press("UI Root/BatchRefiningView/Lock1");
    press("UI Root/BatchRefiningView/Lock3");
    EXPECT_FALSE(shown(*s, 2));
    press("UI Root/BatchRefiningView/Lock1");
    EXPECT_TRUE(shown(*s, 2));
    EXPECT_EQ(s->lockStates(), (std::vector<bool>{false, false, true}));
}

TEST_F(BatchRefiningTest, RowsSlideInAndTheBatchAndKeepRequestsCarryTheChosenRowOnlyWhenThereIsOne) {
    UpgradeXiLianAllViewer* s = fromThePanel();
    ASSERT_NE(s, nullptr);
    // The locked third trough travels as index 2 in lockTrough, since indexes on the wire count
    // from 0.
    s->OnLockXiLianItems(std::vector<bool>{false, false, true});
    sent();
    // With no rows: the batch request names no row, and keeping sends nothing.
    press("UI Root/BatchRefiningView/Buttons/Batch");
    press("UI Root/BatchRefiningView/Buttons/Keep");
    auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"reqType", 4}, {"instanceId", 10}, {"lockTrough", {2}}}));

    auto batch = std::make_shared<msg::EquipmentBatchWashResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<std::vector<std::shared_ptr<EquipWashTroughResponse>>>>>();
    // Ten rows of one trough each, with values 10 to 19. Only row 4 has effect 1, so the mark can
    // be checked on it and its absence on row 3.
    for (int i = 0; i < 10; ++i)
        list->push_back(std::make_shared<std::vector<std::shared_ptr<EquipWashTroughResponse>>>(
            std::vector<std::shared_ptr<EquipWashTroughResponse>>{trough(0, 1, 10 + i, 1, i == 4 ? 1 : 0)}));
    batch->setWashDataList(list);
    s->setEquipmentBatchWashResponse(batch);
    ASSERT_EQ(s->itemList().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        auto* slide = s->itemList()[i]->node().getComponent<platform::tween::TweenPosition>();
        ASSERT_NE(slide, nullptr);
        // Row i comes in from x 1100, rests 80 below the row before it and starts 0.1 seconds
        // later.
        EXPECT_FLOAT_EQ(slide->to.y, -80.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(slide->from.x, 1100.0f);
        EXPECT_FLOAT_EQ(slide->duration, 0.2f);
        EXPECT_NEAR(slide->delay, 0.1 * static_cast<double>(i), 1e-6);
    }
    EXPECT_TRUE(s->itemList()[4]->spriteGood[0]->node().activeSelf());
    EXPECT_FALSE(s->itemList()[3]->spriteGood[0]->node().activeSelf());
    // The last row starts at 0.9 seconds and takes 0.2, so all are at rest by 1.1. Row 9 then lies
    // at -80 * 9 = -720.
    app->advance(1.5);
    EXPECT_FLOAT_EQ(s->itemList()[9]->node().localPosition().y, -720.0f);

    s->itemList()[3]->checkBox->Set(true, true);
    // Keep goes first and Batch second: the batch request still naming row 3 shows that keeping a
    // row does not clear the choice. Only the batch request carries the locks.
    press("UI Root/BatchRefiningView/Buttons/Keep");
    press("UI Root/BatchRefiningView/Buttons/Batch");
    asked = sent();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].fields, (nlohmann::json{{"reqType", 5}, {"instanceId", 10}, {"batchWashLockIndex", 3}}));
    EXPECT_EQ(asked[1].fields,
              (nlohmann::json{{"reqType", 4}, {"instanceId", 10}, {"lockTrough", {2}}, {"batchWashLockIndex", 3}}));
}

}  // namespace
}  // namespace tk::test
