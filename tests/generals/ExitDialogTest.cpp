// The exit dialog: opened by the back key, the adviser line, picking tomorrow's rewards within
// the VIP allowance, and the exit request on the wire.

#include "GeneralsFixture.h"

#include "data/cache/PlayerManager.h"
#include "game/ExitView.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/MorrowAward.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::ExitViewScript;
using com::varn::messages::MorrowAwardListResponse;
using com::varn::messages::MorrowAwardResponse;

// Opens the exit dialog by the back key or directly, feeds it this configuration and a list of
// rewards, and checks the picks it allows and the request it sends. The allowance comes from two
// parallel lists, VIP thresholds and pick counts: VIP 5 falls under threshold 0 and gets 1 pick,
// VIP 6 reaches the second and gets 2. The server's own number is separate and decides the look of
// the exit button. PlayerManager and GameCache hold state shared between tests, which the fixture
// clears afterwards.
constexpr const char* kConfig = R"({"version": "1",
  "adviserTipConfigs": [{"adviserName": "郭嘉", "adviserImage": 7, "adviserQianDaoCount": 5},
                        {"adviserName": "荀彧", "adviserImage": 8, "adviserQianDaoCount": 10}],
  "adviserTipTextConfigs": [{"days": 1, "templete": "再签到%天可得&"}, {"days": 3, "templete": "&在等你"}],
  "exitAwardVipLv": " 0,6 ", "exitAwardNum": "1,2", "exitAwardInfo": "选择明日奖励"})";

// Ids run from 100, so cell 2 is award 102, and the amounts are 10, 20, 30 and so on. The first
// award has type 0 and an icon of its own; the others use their index as type, although they all
// carry the same resource text.
std::shared_ptr<MorrowAwardListResponse> awards(int count, int serverNum) {
    auto list = std::make_shared<std::vector<std::shared_ptr<MorrowAwardResponse>>>();
    for (int i = 0; i < count; ++i) {
        auto r = std::make_shared<MorrowAwardResponse>();
        r->setAward_id(100 + i);
        auto res = std::make_shared<com::varn::messages::ResourceResponse>();
        res->setType(static_cast<std::uint8_t>(i == 0 ? 0 : i));
        res->setResource("神秘宝箱");
        res->setIcon(i == 0 ? 5 : 0);
        res->setNum(10 * (i + 1));
        r->setResource(res);
        list->push_back(r);
    }
    auto out = std::make_shared<MorrowAwardListResponse>();
    out->setResourceList(list);
    out->setCheckedNum(serverNum);
    return out;
}

class ExitDialogTest : public GeneralsTest {
protected:
    // The game flag, the cached rewards and the player are global and would otherwise leak into
    // the next test: leftover rewards, for one, change which dialog the back key opens.
    void TearDown() override {
        GameCache::setIsInGame(false);
        GameCache::MorrowAward = nullptr;
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    ExitViewScript* openAwards(int vip, int serverNum) {
        // The VIP level is set before the dialog gets its configuration and rewards, since the
        // number of picks depends on it.
        PlayerManager::instance().SetProperty(Property::vipLvl, std::int32_t{vip});
        auto* dialog = sm->loadScene<ExitViewScript>(screens::kExitAwards);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        app->step();
        dialog->setExitConfig(*platform::lang::parseJson(kConfig), 3);
        dialog->setResponse(awards(4, serverNum));
        app->step();
        return dialog;
    }
    // Changes the checkbox itself, so the dialog's own reaction decides whether the pick stands.
    static void pick(ExitViewScript& d, int cell, bool on) { d.Awards[static_cast<std::size_t>(cell)]->checkbox->setChecked(on); }
};

TEST_F(ExitDialogTest, BackKeyOnTheMainScreenOpensTheExitDialog) {
    GameCache::setIsInGame(true);
    app->advance(1);
    sm->ProcessBackKey();
    auto* dialog = dynamic_cast<ExitViewScript*>(sm->getSceneViewer(screens::kExit));
    ASSERT_NE(dialog, nullptr);
    app->step();
    EXPECT_TRUE(sm->IsExitDialog());
    for (auto& cell : dialog->Awards) EXPECT_FALSE(cell->node().activeSelf());
    dialog->OnBack();
    app->stepFrames(2);
    EXPECT_FALSE(sm->IsExitDialog());
    EXPECT_EQ(sm->getSceneViewer(screens::kExit), nullptr);
    EXPECT_TRUE(sent().empty()) << "closing sends nothing";

    // With rewards in the cache the same key opens the awards screen instead of the plain one. Two
    // rewards fill cells 0 and 1, and cell 2 stays hidden.
    GameCache::MorrowAward = awards(2, 1);
    app->advance(1);
    sm->ProcessBackKey();
    auto* withAwards = dynamic_cast<ExitViewScript*>(sm->getSceneViewer(screens::kExitAwards));
    ASSERT_NE(withAwards, nullptr);
    EXPECT_TRUE(withAwards->Awards[1]->node().activeSelf());
    EXPECT_FALSE(withAwards->Awards[2]->node().activeSelf());
}

TEST_F(ExitDialogTest, AdviserLineNamesTheNextAdviserAndTheDaysMissing) {
    const auto config = *platform::lang::parseJson(kConfig);
    struct Case {
        int signIns;
        std::string name, line;
    };
    // The text depends on the days missing until the next adviser. At 3 sign-ins 2 days are
    // missing until 5, which takes the text for 3 days; at 4 it is 1 day, and at 9 it is 1 day
    // until the second adviser's 10. The marks % and & stand for the days and the name. At 12,
    // past the last threshold, the first adviser is named again.
    for (const Case& c : {Case{3, "郭嘉", "郭嘉在等你"}, Case{4, "郭嘉", "再签到1天可得郭嘉"}, Case{9, "荀彧", "再签到1天可得荀彧"},
                          Case{12, "郭嘉", "郭嘉在等你"}}) {
        const auto got = com::varn::generals::adviserLine(config, c.signIns);
        ASSERT_TRUE(got) << c.signIns;
        EXPECT_EQ(got->name, c.name) << c.signIns;
        EXPECT_EQ(got->line, c.line) << c.signIns;
    }
    // With no advisers configured there is no line at all, and the caller gets an empty optional.
    EXPECT_FALSE(com::varn::generals::adviserLine(*platform::lang::parseJson(R"({"adviserTipConfigs": []})"), 1));
}

TEST_F(ExitDialogTest, OnePickAllowedMovesThePick) {
    auto* d = openAwards(5, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->checkedNum, 1);
    EXPECT_EQ(d->labelViewInfo->text, "选择明日奖励");
    EXPECT_EQ(d->labelDesc->text, "郭嘉在等你");
    EXPECT_EQ(d->Awards[0]->labelName->text, "神秘宝箱");
    // This award holds the same resource text as the first, but its type is 1, so the name comes
    // from the type and not from the record.
    EXPECT_EQ(d->Awards[1]->labelName->text, "铜钱") << "the resource name without its \"+\"";
    EXPECT_EQ(d->Awards[1]->labelNum->text, "+20");
    pick(*d, 0, true);
    pick(*d, 2, true);
    // With an allowance of one, a second pick isn't refused: it takes the place of the first, so
    // 102 replaces 100.
    EXPECT_EQ(d->awardIds(), std::vector<std::int32_t>{102});
    EXPECT_FALSE(d->Awards[0]->checkbox->isChecked()) << "one radio group";
    // The button shows 20751 once the picks reach the server's number, here one of one, and 20752
    // while they fall short.
    EXPECT_EQ(d->spriteExitButtonBackground->spriteName, "20751");
}

TEST_F(ExitDialogTest, TwoPicksAndAThirdIsRefusedWithATip) {
    auto* d = openAwards(6, 3);
    ASSERT_NE(d, nullptr);
    // The VIP allowance of 2 holds although the server's number is 3.
    EXPECT_EQ(d->checkedNum, 2);
    pick(*d, 0, true);
    pick(*d, 1, true);
    EXPECT_EQ(d->spriteExitButtonBackground->spriteName, "20752") << "fewer than the server's three";
    // Counted beforehand so that the tip for the refused pick can be recognised as one additional
    // child.
    const std::size_t before = d->node().childCount();
    pick(*d, 3, true);
    EXPECT_FALSE(d->Awards[3]->checkbox->isChecked());
    EXPECT_EQ(d->awardIds(), (std::vector<std::int32_t>{100, 101}));
    EXPECT_EQ(d->node().childCount(), before + 1) << "the tip";
    // Taking back a pick frees its place, which is why cell 3, refused a moment ago, is accepted
    // next.
    pick(*d, 0, false);
    EXPECT_EQ(d->awardIds(), std::vector<std::int32_t>{101});

    pick(*d, 3, true);
    d->OnExit();
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 9);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"awardList": [101, 103], "req_type": 0})"));
}

TEST_F(ExitDialogTest, RewardsTheServerChecksAreTheFirstPicksWithinTheAllowance) {
    struct Case {
        int vip;
        std::vector<std::int32_t> picks;
        bool thirdShownChecked;
        const char* button;
    };
    // The server has checked awards 100 and 102. VIP 5 may hold one, so the first counts and the
    // box of the second is cleared; VIP 6 keeps both. The server's number is 2, so one pick leaves
    // the button at 20752.
    for (const Case& c : {Case{5, {100}, false, "20752"}, Case{6, {100, 102}, true, "20751"}}) {
        PlayerManager::instance().SetProperty(Property::vipLvl, std::int32_t{c.vip});
        auto* d = sm->loadScene<ExitViewScript>(screens::kExitAwards);
        ASSERT_NE(d, nullptr);
        app->step();
        d->setExitConfig(*platform::lang::parseJson(kConfig), 3);
        auto list = awards(4, 2);
        // The checks have to be in the list before setResponse, which is why this test opens the
        // dialog itself and doesn't use openAwards.
        list->ResourceList()->at(0)->setIsChecked(true);
        list->ResourceList()->at(2)->setIsChecked(true);
        d->setResponse(list);
        app->step();
        EXPECT_EQ(d->awardIds(), c.picks) << "VIP " << c.vip;
        EXPECT_TRUE(d->Awards[0]->checkbox->isChecked()) << "VIP " << c.vip;
        EXPECT_EQ(d->Awards[2]->checkbox->isChecked(), c.thirdShownChecked)
            << "VIP " << c.vip << ": a checked box is a pick";
        EXPECT_EQ(d->spriteExitButtonBackground->spriteName, c.button) << "VIP " << c.vip;
        d->OnExit();
        const auto got = sent();
        ASSERT_EQ(got.size(), 1u);
        // The request must match the picks shown, so a reward dropped for lack of allowance
        // doesn't reach the server either.
        EXPECT_EQ(got[0].second["awardList"], nlohmann::json(c.picks)) << "VIP " << c.vip;
        // Closes the dialog so that the next VIP level starts with a newly loaded one.
        d->OnBack();
        app->stepFrames(2);
    }
}

}  // namespace
}  // namespace tk::test
