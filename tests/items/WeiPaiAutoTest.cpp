// Automatic ordnance hunting: the waiting screen's requests and its clock, and the result list
// that the end of a run opens.

#include "OrdnanceFixture.h"

#include "framework/Utils.h"
#include "items/WeiPaiAutoViews.h"

namespace tk::test {
namespace {

using com::varn::items::WaiPaiItemListScript;
using com::varn::items::WeiPaiWaitScript;

// Fixture for both screens of a hunt. SetUp fills in the rule texts before a scene is loaded: the
// waiting screen takes its two lines from texts 1 and 2, the result list its totals from 3 and 4,
// with {0} replaced by the number.
class WeiPaiAutoTest : public OrdnanceTest {
protected:
    const std::string kWait = "Manager/UI Root/WeiPaiWait/Board/";
    const std::string kList = "Manager/UI Root/WeiPaiAutoResult/Board/";

    void SetUp() override {
        OrdnanceTest::SetUp();
        // The rule manager is shared by all tests of the process and one of them empties these
        // texts, so they are written anew before each test, over whatever is there.
        auto& rules = com::varn::data::rule::RuleManager::instance();
        rules.extraData.insert_or_assign(1, "自动寻访中");
        rules.extraData.insert_or_assign(2, "已寻访{0}秒");
        rules.extraData.insert_or_assign(3, "出售:{0}");
        rules.extraData.insert_or_assign(4, "花费:{0}");
    }
    // Reads the first label found in each row, in grid order. A missing grid gives an empty list.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        platform::Node* grid = node(kList + "Rows/Grid");
        for (std::size_t i = 0; grid && i < grid->childCount(); ++i)
            out.push_back(grid->child(i)->getComponentInChildren<platform::ui::Label>(true)->text);
        return out;
    }
    static std::shared_ptr<omsg::PlayerOrdnanceBagResponse> result(std::int64_t sold, std::int64_t spent,
                                                                   std::vector<std::string> lines) {
        auto r = std::make_shared<omsg::PlayerOrdnanceBagResponse>();
        r->setType(3);
        r->setSellMoney(sold);
        r->setCostMoney(spent);
        r->setOrdanceResultList(std::make_shared<std::vector<std::string>>(std::move(lines)));
        return r;
    }
};

TEST_F(WeiPaiAutoTest, TheWaitingScreenStartsTheRunCountsSecondsAndStopsIt) {
    auto* wait = sm->loadScene<WeiPaiWaitScript>(screens::kWaiPaiItemScreen);
    ASSERT_NE(wait, nullptr);
    // Loading the screen is enough to start the run with 20; Stop ends it with 21.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(20)}));
    EXPECT_EQ(text(kWait + "Line1"), "自动寻访中");
    EXPECT_EQ(text(kWait + "Line2"), "已寻访0秒");
    // The waiting line (9 characters) loses 0, 1, 2, 3, 2, 1 of its last characters second by second.
    const std::vector<std::string> lines{"寻访中......", "寻访中.....", "寻访中....", "寻访中...", "寻访中....", "寻访中....."};
    // Seven steps carry the count past a full cycle of six. The second is read from the screen
    // instead of being taken from i, because a step need not end exactly on a whole second. At
    // second 4, for example, 4 % 6 picks the line with four dots.
    for (int i = 0; i < 7; ++i) {
        app->advance(1.0);
        const int second = wait->seconds();
        EXPECT_EQ(text(kWait + "Line2"), "已寻访" + std::to_string(second) + "秒") << second;
        EXPECT_EQ(text(kWait + "Waiting"), lines[static_cast<std::size_t>(second % 6)]) << second;
    }
    // Makes sure the clock really ran on, as the checks in the loop would also hold for a clock
    // that stood still.
    EXPECT_GE(wait->seconds(), 6);
    tap(kWait + "Stop");
    app->stepFrames(3);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(21)}));
    EXPECT_EQ(sm->getSceneViewer(screens::kWaiPaiItemScreen), nullptr);
}

TEST_F(WeiPaiAutoTest, AShortWaitingLineAndMissingRuleTextsDoNotFail) {
    com::varn::data::rule::RuleManager::instance().extraData = {};
    auto* wait = sm->loadScene<WeiPaiWaitScript>(screens::kWaiPaiItemScreen);
    ASSERT_NE(wait, nullptr);
    app->stepFrames(2);
    node(kWait + "Waiting")->getComponent<platform::ui::Label>()->setText("..");
    sm->RemoveScene(screens::kWaiPaiItemScreen);
    app->stepFrames(2);
    wait = sm->loadScene<WeiPaiWaitScript>(screens::kWaiPaiItemScreen);
    app->stepFrames(2);
    EXPECT_EQ(text(kWait + "Line1"), "");
    EXPECT_EQ(text(kWait + "Line2"), "0");
    // A whole cycle of the waiting line with no rule texts: the clock must count each second all
    // the same.
    for (int i = 0; i < 6; ++i) app->advance(1.0);
    EXPECT_EQ(wait->seconds(), 6);
}

TEST_F(WeiPaiAutoTest, TheResultListShowsTotalsAndOneRowPerLineAndALaterRunReplacesThem) {
    auto* list = sm->loadScene<WaiPaiItemListScript>(screens::kWaiPaiItemListScript);
    ASSERT_NE(list, nullptr);
    app->stepFrames(2);
    // 12345 is over the limit of 9999 and gets shortened, while 9999 itself is written in full.
    // The expected text comes from the same helper, so a further check makes sure that it differs
    // from the plain number.
    list->setResponse(result(12345, 9999, {"寻得军械1", "出售军械2"}));
    app->stepFrames(1);
    EXPECT_EQ(text(kList + "Sold"), "出售:" + com::varn::manager::Utils::GetValString(12345, 9999));
    EXPECT_NE(text(kList + "Sold"), "出售:12345");
    EXPECT_EQ(text(kList + "Spent"), "花费:9999");
    EXPECT_EQ(rows(), (std::vector<std::string>{"寻得军械1", "出售军械2"}));

    // The screen stays open, so the new rows must take the place of the old ones and not follow
    // them.
    list->setResponse(result(5, 6, {"寻得军械3"}));
    app->stepFrames(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"寻得军械3"}));
    // An empty list removes the rows but still sets the totals.
    list->setResponse(result(7, 8, {}));
    app->stepFrames(1);
    EXPECT_EQ(text(kList + "Sold"), "出售:7");
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace tk::test
