// The VIP screen and the first-recharge offer opened through the scene manager over the
// built-in VIP table (levels 0 to 6, reward quests 40000 + level): the page shown, the claim
// buttons, the progress block, and the redraws when the server changes the player's VIP
// properties.

#include "CommerceFixture.h"
#include "commerce/PayViewer.h"
#include "commerce/VipViewScript.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "framework/widgets/UIButtonEventScript.h"

namespace tk::test {
namespace {

using com::varn::commerce::FirstVipViewScript;
using com::varn::commerce::PayViewer;
using com::varn::commerce::VipFunctionDetailInfoScript;
using com::varn::commerce::VipViewScript;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;

class VipTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        // Both managers are single instances that outlive a test, so they are reset before and
        // after each one; otherwise the level or quest of one test would show up in the next.
        PlayerManager::resetInstance();
        com::varn::scene::VIP::VipManager::instance().reset();
    }
    void TearDown() override {
        PlayerManager::resetInstance();
        com::varn::scene::VIP::VipManager::instance().reset();
        CommerceTest::TearDown();
    }
    // Call this before opening a screen, so that it is drawn from these values at its start. The
    // level is stored as one byte and the other two as 32-bit integers. A quest id of 0 means
    // nothing to claim.
    void player(int vipLvl, int payGold, int questId) {
        auto& p = PlayerManager::instance();
        p.SetProperty(Property::vipLvl, PropertyValue(static_cast<std::uint8_t>(vipLvl)));
        p.SetProperty(Property::pay_gold, PropertyValue(static_cast<std::int32_t>(payGold)));
        p.SetProperty(Property::vip_quest_id, PropertyValue(static_cast<std::int32_t>(questId)));
    }
    // As response 37 changes one property.
    void serverSets(Property p, int value) {
        // The change goes through UpdateAttribute, by the property's number, and not through
        // SetProperty as in player(). The step gives the open screen a frame before the test reads
        // it.
        PlayerManager::instance().UpdateAttribute(static_cast<std::int32_t>(p), value, std::nullopt, std::nullopt);
        app->step();
    }
    VipViewScript* openVip() { return open<VipViewScript>(screens::kVip); }
    static std::string buttonText(VipFunctionDetailInfoScript& page) {
        return page.buttonAccept->node().getComponentInChildren<platform::ui::Label>(true)->text;
    }
    // The levels whose claim button is enabled.
    static std::vector<int> claimable(VipViewScript& view) {
        std::vector<int> out;
        for (auto& page : view.vipList)
            if (page->IsCanAeecpt && page->buttonAccept->enabled()) out.push_back(page->Vip()->VipLevel());
        return out;
    }
};

TEST_F(VipTest, APlayerWithNothingToClaimSeesTheNextLevelAndItsProgress) {
    player(3, 500, 0);
    VipViewScript* view = openVip();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->vipList.size(), 6u) << "levels 1 to 6; level 0 is the first-recharge offer";
    EXPECT_EQ(view->shownPage(), 3) << "page index 3 is level 4";
    EXPECT_FLOAT_EQ(view->panel->node().localPosition().y, 394.9634f);
    // The panel and its clip centre move by equal and opposite amounts, so the visible window
    // stays in place while the pages scroll beneath it.
    EXPECT_FLOAT_EQ(view->panel->clipCenter.y, -394.9634f);
    EXPECT_EQ(view->vipRecharge->labelVipLv->text, "3");
    // The row of the player's own level gives the target: 1000 - 500 leaves 500 for the text, and
    // 500 / 1000 fills half the bar.
    EXPECT_EQ(view->vipRecharge->labelVipNeedGold->text, "500/1000");
    EXPECT_EQ(view->vipRecharge->labelDesc->text, "再充值500元宝即可成为VIP4");
    EXPECT_FLOAT_EQ(view->vipRecharge->slider->value(), 0.5f);
    std::vector<std::string> buttons;
    for (auto& page : view->vipList) buttons.push_back(buttonText(*page));
    // Pages up to the player's level 3 read as claimed because no quest is open. The higher ones
    // have the claim text, yet none can be pressed, as the next check shows.
    EXPECT_EQ(buttons, (std::vector<std::string>{"已领取", "已领取", "已领取", "领取", "领取", "领取"}));
    EXPECT_TRUE(claimable(*view).empty());
    // The claim button says there is nothing to claim and leaves the page where it is.
    tap("VipView/BtnOldReward");
    app->stepFrames(2);
    EXPECT_EQ(tips->messages, std::vector<std::string>{"暂无可领取的奖励"});
    EXPECT_EQ(view->shownPage(), 3);
}

TEST_F(VipTest, AClaimableRewardOpensOnItsPageAndItsButtonSendsTheClaim) {
    player(3, 500, 40002);
    VipViewScript* view = openVip();
    // Quest 40002 is level 2, and pages start at level 1, so its index is 1. An open claim takes
    // precedence over the next level's page, which would be index 3.
    EXPECT_EQ(view->shownPage(), 1);
    EXPECT_EQ(claimable(*view), std::vector<int>{2});
    // Requests made while opening are used up here, so the count below covers just the two taps.
    sent();
    tap("VipView/PagesRoot/Pages/Grid/Page3/BtnAccept");
    tap("VipView/PagesRoot/Pages/Grid/Page2/BtnAccept");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u) << "a page that cannot be claimed sends nothing";
    EXPECT_EQ(requests[0].id, 38);
    EXPECT_EQ(requests[0].fields.value("type", -1), 1);
    EXPECT_EQ(requests[0].fields.value("questType", -1), 7);
    EXPECT_EQ(requests[0].fields.value("questID", -1), 40002);
}

TEST_F(VipTest, TheTopLevelShowsTheRowBelowAndTheTopText) {
    player(6, 12000, 0);
    VipViewScript* view = openVip();
    EXPECT_EQ(view->vipRecharge->labelVipLv->text, "6");
    // Level 6 has no further target, so the block falls back to level 5's 5000 gold. 12000 / 5000
    // would be 2.4, and the bar stops at 1.
    EXPECT_EQ(view->vipRecharge->labelVipNeedGold->text, "12000/5000") << "the row of level 5";
    EXPECT_EQ(view->vipRecharge->labelDesc->text, "您已是最高等级VIP");
    EXPECT_FLOAT_EQ(view->vipRecharge->slider->value(), 1.0f);
}

TEST_F(VipTest, TheServersChangesRedrawTheClaimsAndTheProgress) {
    player(3, 500, 0);
    VipViewScript* view = openVip();
    serverSets(Property::pay_gold, 1200);
    serverSets(Property::vipLvl, 4);
    EXPECT_EQ(view->vipRecharge->labelVipLv->text, "4");
    EXPECT_EQ(view->vipRecharge->labelVipNeedGold->text, "1200/2000");
    serverSets(Property::vip_quest_id, 40004);
    EXPECT_EQ(claimable(*view), std::vector<int>{4});
    EXPECT_EQ(view->shownPage(), 3) << "springs to the claimable page";
    // The page index changes at once, but the panel takes time to spring there, so its position is
    // read after two seconds and with a tolerance of 1.
    app->advance(2.0);
    EXPECT_NEAR(view->panel->node().localPosition().y, 394.9634f, 1.0f);
    serverSets(Property::vip_quest_id, 0);
    EXPECT_TRUE(claimable(*view).empty());
    EXPECT_EQ(buttonText(*view->vipList[3]), "已领取");
    // The index equals the player's level number, and as index 0 is level 1, index 4 is the page
    // of level 5, the next one to reach.
    EXPECT_EQ(view->shownPage(), 4) << "nothing to claim: the page of the player's level";
}

TEST_F(VipTest, PageIndexesOutsideTheOffsetsStayAtTheEnds) {
    player(3, 500, 0);
    VipViewScript* view = openVip();
    view->switchPage(15, false);
    // The limit comes from the table of offsets and not from the six pages: 15 is cut to 11, the
    // last index with an offset, and -2 is raised to 0.
    EXPECT_EQ(view->shownPage(), 11);
    EXPECT_FLOAT_EQ(view->panel->node().localPosition().y, 1201.8f);
    view->switchPage(-2, false);
    EXPECT_EQ(view->shownPage(), 0);
}

TEST_F(VipTest, ALevelThatNeedsNoGoldShowsAFullBar) {
    player(1, 70, 0);
    VipViewScript* view = openVip();
    auto row = std::make_shared<com::varn::scene::VIP::Vip>();
    row->setVipLevel(1);
    // With a need of 0 the share 70 / 0 has no usable value, so the bar has to be set to full
    // without the division.
    row->setVipNextVipNeedGold(0);
    view->vipRecharge->setVip(row);
    EXPECT_FLOAT_EQ(view->vipRecharge->slider->value(), 1.0f);
}

TEST_F(VipTest, TheFirstRechargeOfferClaimsThenLeadsToRecharge) {
    // Quest 40000 is level 0, the first-recharge reward. While it is open the button claims; once
    // it is 0 the same button leads to the recharge screen.
    player(0, 0, 40000);
    auto* offer = open<FirstVipViewScript>(screens::kFirstVip);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->labelViewInfo->text, "首次充值任意金额，即可领取以下豪礼！");
    EXPECT_EQ(offer->labelItemInfos[0]->text, "元宝") << "an item name replaces the function line";
    EXPECT_EQ(offer->labelItemNums[1]->text, "+50000");
    EXPECT_EQ(offer->spriteItems[2]->spriteName, "3001");
    EXPECT_EQ(offer->labelRecharge->text, "领取奖励");
    sent();
    tap("FirstVipView/BtnRecharge");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 38);
    EXPECT_EQ(requests[0].fields.value("questID", -1), 40000);
    EXPECT_EQ(requests[0].fields.value("questType", -1), 7);

    // The open offer changes its button by itself when the property changes. The next tap then
    // opens the recharge screen and removes the offer.
    serverSets(Property::vip_quest_id, 0);
    EXPECT_EQ(offer->labelRecharge->text, "立即充值");
    tap("FirstVipView/BtnRecharge");
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer<PayViewer>(screens::kRechargeScreen), nullptr);
    EXPECT_EQ(sm->getSceneViewer(screens::kFirstVip), nullptr);
}

TEST_F(VipTest, TheFirstRechargeOfferClosesAfterItsHints) {
    player(0, 0, 40000);
    open<FirstVipViewScript>(screens::kFirstVip);
    auto hints = std::make_shared<msg::UIHintListResponse>();
    auto hint = std::make_shared<msg::UIHintResponse>();
    hint->setWarningContent("获得元宝x200");
    hints->setUiID(screens::kFirstVip);
    hints->setUiHintList(std::make_shared<std::vector<std::shared_ptr<msg::UIHintResponse>>>(
        std::vector<std::shared_ptr<msg::UIHintResponse>>{hint}));
    sm->getSceneViewer(screens::kFirstVip)->setResponseHint(hints);
    app->advance(0.6);
    // The offer must not close as soon as the hints arrive: it is still there after 0.6 seconds
    // and gone by 3.6, which leaves time for the hint to be read.
    EXPECT_NE(sm->getSceneViewer(screens::kFirstVip), nullptr);
    app->advance(3.0);
    EXPECT_EQ(sm->getSceneViewer(screens::kFirstVip), nullptr);
}

}  // namespace
}  // namespace tk::test
