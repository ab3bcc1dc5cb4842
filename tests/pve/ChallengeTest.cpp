// The challenge list and the Hua Rong Dao challenge: the list's rows by the player's level,
// a row that opens its mode through the feature table, and the challenge's drawing, its
// deferred fight answers with the difficulty notice, the fight and the invitation.

#include "PveFixture.h"
#include "framework/dialog/DialogManager.h"
#include "game/FunctionManager.h"
#include "protocol/pve/PickPeach.h"
#include "pve/ChallengeList.h"
#include "pve/HuaRongDaoView.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::data::function::FunctionManager;
using com::varn::manager::dialog::DialogManager;
using com::varn::pve::ChallengleViewScript;
using com::varn::pve::HuaRongDaoViewScript;
using nlohmann::json;

// Both suites share two process-wide singletons, the dialog manager and the function manager. They
// are reset before and after each test, so that neither a queued dialog nor the feature table
// reaches the next one. The base fixture is set up first and torn down last, which keeps the app
// alive around both resets.
class ChallengeFixture : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);  // dialogs stay in the queue, where the tests read them
        DialogManager::instance().setEnvironment(dialogs);
        FunctionManager::resetInstance();
        // The source is set after the reset, so it belongs to the instance the test then uses.
        FunctionManager::instance().setTextSource([] {
            // Three rows are of type 6, with levels 20, 5 and 21. The type 3 row shares event id
            // 60022 with the level 21 row, so a list that picked by event id instead of type would
            // show it wrongly.
            return std::optional<std::string>(R"({"function": [
              {"type": 6, "eventId": 60091, "icon": 601, "notify": 0, "scene": 60091, "description": "割须弃袍", "reward": "经验", "level": 20},
              {"type": 3, "eventId": 60022, "icon": 322, "notify": 0, "scene": 60022, "description": "英雄副本"},
              {"type": 6, "eventId": 60006, "icon": 602, "notify": 0, "scene": 60006, "description": "普通副本", "level": 5},
              {"type": 6, "eventId": 60022, "icon": 603, "notify": 0, "scene": 60022, "description": "英雄副本", "reward": "武将", "level": 21}
            ]})");
        });
    }
    void TearDown() override {
        DialogManager::reset();
        FunctionManager::resetInstance();
        PveTest::TearDown();
    }
    // Reads the queue without emptying it, so a later call in the same test still returns the
    // earlier dialogs.
    static std::vector<std::string> dialogs() {
        std::vector<std::string> out;
        for (const auto& item : DialogManager::instance().items()) out.push_back(item->content);
        return out;
    }
};

// ---- The challenge list ----

class ChallengeListTest : public ChallengeFixture {};

TEST_F(ChallengeListTest, RowsAreTheChallengesThePlayersLevelAllows) {
    PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{20});
    auto* v = open<ChallengleViewScript>(screens::kChallenge);
    ASSERT_NE(v, nullptr);
    // Level 20 is enough for 20 and 5, not for 21; the HUD entry is no challenge.
    ASSERT_EQ(v->items().size(), 2u);
    // The rows keep the table's order, not the order of level: the level 20 row comes before the
    // level 5 one.
    EXPECT_EQ(label("ChallengeList/Grid/Challenge0/Name")->text, "割须弃袍");
    EXPECT_EQ(label("ChallengeList/Grid/Challenge0/Reward")->text, "经验");
    EXPECT_EQ(label("ChallengeList/Grid/Challenge1/Name")->text, "普通副本");
    // The picture is named by the row's icon, 601, and not by its event id, 60091.
    EXPECT_EQ(v->items()[0]->spriteIcon->texturePath, "Ui/601");
    // Laid out one under the other.
    EXPECT_GT(v->items()[0]->node().localPosition().y, v->items()[1]->node().localPosition().y);
}

// At level 30 all three type 6 rows qualify, and row 0 is the table's first, event 60091, which
// leads to the Hua Rong Dao screen.
TEST_F(ChallengeListTest, ARowOpensItsModeAndClosesTheList) {
    PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{30});
    ASSERT_NE(open<ChallengleViewScript>(screens::kChallenge), nullptr);
    // Drops what was sent so far, so that the single request counted below is the one caused by
    // the tap.
    sent();
    tap("ChallengeList/Grid/Challenge0");
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kChallenge), nullptr);
    EXPECT_NE(dynamic_cast<HuaRongDaoViewScript*>(sm->getSceneViewer(screens::kHuaRongDaoViewScript)), nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 76);
    EXPECT_EQ(requests[0].fields, (json{{"type", 0}}));
}

// ---- The Hua Rong Dao challenge ----

std::shared_ptr<msg::PickPeachResponse> peach(int level, int exp, int nextExp, int surplus, int invites,
                                              bool upgrade = false) {
    // The invitation price is fixed at 30, which is where the 30元宝 in the expected texts comes
    // from. The upgrade flag travels as a number, 1 or 0.
    auto r = std::make_shared<msg::PickPeachResponse>();
    r->setRequiredLevel(level);
    r->setAward_exp(exp);
    r->setNext_award_exp(nextExp);
    r->setSurplus_num(surplus);
    r->setInvite_consume(30);
    r->setInvite_num(invites);
    r->setIs_upgrade(upgrade ? 1 : 0);
    return r;
}

class HuaRongDaoTest : public ChallengeFixture {
protected:
    // The screen's opening request is dropped here, and no answer is stored yet. A test must pass
    // its own answer to setResponse before counts or texts mean anything.
    HuaRongDaoViewScript* openIt() {
        auto* v = open<HuaRongDaoViewScript>(screens::kHuaRongDaoViewScript);
        sent();
        return v;
    }
    // Slots holding a general picture, as 'G', and a soldier picture, as 'S'.
    std::string slots() {
        // A slot showing both pictures or neither becomes '?', so a badly drawn slot fails the
        // comparison instead of passing as one of the two.
        std::string out;
        for (int i = 0; i < 5; ++i) {
            const std::string slot = "HuaRongDao/Slots/Slot" + std::to_string(i);
            const bool g = shown(slot + "/General"), s = shown(slot + "/Bing");
            out += g && !s ? 'G' : s && !g ? 'S' : '?';
        }
        return out;
    }
    // The state is judged by the label's colour: red above 0.9 counts as enabled, and a missing
    // label as disabled.
    bool inviteLooksEnabled(HuaRongDaoViewScript* v) {
        auto* l = v->buttonYaoQing->labelButtonName.get();
        return l && l->color.r > 0.9f;
    }
    // Takes everything sent since the last read and drops requests with other ids, so two calls in
    // a row never return the same request.
    std::vector<SentRequest> peachRequests() {
        std::vector<SentRequest> out;
        for (auto& r : sent())
            if (r.id == 76) out.push_back(r);
        return out;
    }
};

TEST_F(HuaRongDaoTest, TheStateIsAskedOnceAndDrawn) {
    // Opened directly and not through openIt, which would throw away the very request checked
    // here.
    auto* v = open<HuaRongDaoViewScript>(screens::kHuaRongDaoViewScript);
    ASSERT_NE(v, nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, (json{{"type", 0}}));

    v->setResponse(peach(3, 1234567, 999999, 3, 0));
    // The expected text is built by the same formatter. The check for 万 proves that 1234567 really
    // is shortened, while 999999 below is still written out in full.
    const std::string big = com::varn::manager::Utils::GetValString(1234567, 999999);
    EXPECT_NE(big.find("万"), std::string::npos);
    EXPECT_EQ(label("HuaRongDao/Exp")->text, "当前难度经验：" + big);
    EXPECT_EQ(label("HuaRongDao/NextExp")->text, "下一难度经验：999999");
    EXPECT_EQ(label("HuaRongDao/Level")->text, "当前难度：3级");
    EXPECT_EQ(label("HuaRongDao/Price")->text, "30元宝");
    EXPECT_EQ(label("HuaRongDao/Count")->text, "剩余次数：3");
    // Three of five fights remain, so 5 - 3 = 2 slots show a general and the other three a
    // soldier.
    EXPECT_EQ(slots(), "GGSSS");
}

TEST_F(HuaRongDaoTest, SlotsAndTheInviteButtonFollowTheCounts) {
    auto* v = openIt();
    ASSERT_NE(v, nullptr);
    // The slots follow the remaining count alone: 3 gives GGSSS with one invitation or with two.
    // The button is enabled only in the case of 3 remaining and one invitation, and the count text
    // gains its "+n" part only when invitations are above zero.
    struct Case { int surplus, invites; const char* slots; bool inviteEnabled; const char* count; };
    // Each one drawn at once as a bought invitation (a new invite count).
    int n = 0;
    // The invite counts run 0, 1, 2, 3, so every answer after the first changes that count. An
    // answer with the same count may be kept back instead of drawn, so reordering the cases could
    // break the test.
    for (const Case c : {Case{5, 0, "SSSSS", false, "剩余次数：5"}, Case{3, 1, "GGSSS", true, "剩余次数：3+1(马超)"},
                         Case{3, 2, "GGSSS", false, "剩余次数：3+2(马超)"}, Case{0, 3, "GGGGG", false, "剩余次数：0+3(马超)"}}) {
        v->setResponse(peach(1, 100, 200, c.surplus, c.invites));
        EXPECT_FALSE(v->isUpdate()) << n;
        EXPECT_EQ(slots(), c.slots) << n;
        EXPECT_EQ(inviteLooksEnabled(v), c.inviteEnabled) << n;
        EXPECT_EQ(label("HuaRongDao/Count")->text, c.count) << n;
        ++n;
    }
}

TEST_F(HuaRongDaoTest, FightAndInvitationAreSentOnlyWhileTheCountsAllow) {
    auto* v = openIt();
    ASSERT_NE(v, nullptr);
    // Nothing stored yet: no fight, no invitation.
    tap("HuaRongDao/BtnFight");
    // Called directly because dialogs are only queued in this fixture, so no dialog view is there
    // to press confirm.
    v->OnConfirm();
    EXPECT_TRUE(peachRequests().empty());

    v->setResponse(peach(1, 100, 200, 5, 0));
    tap("HuaRongDao/BtnFight");
    auto requests = peachRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, (json{{"type", 1}}));
    // The invitation asks first, with the price; five remaining are above four: nothing sent.
    tap("HuaRongDao/BtnInvite");
    EXPECT_EQ(dialogs(), std::vector<std::string>{"是否花费30元宝邀请马超助战？"});
    v->OnConfirm();
    EXPECT_TRUE(peachRequests().empty());

    // Four remaining is the highest count here at which confirming sends the invitation, as type
    // 2. The invite count also moves from 0 to 1, so this answer counts as an invitation and not
    // as a fight's result.
    v->setResponse(peach(1, 100, 200, 4, 1));
    v->OnConfirm();
    requests = peachRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, (json{{"type", 2}}));

    // With no fights remaining the button sends nothing, even though two invitations are held.
    v->setResponse(peach(1, 100, 200, 0, 2));
    tap("HuaRongDao/BtnFight");
    EXPECT_TRUE(peachRequests().empty());
}

TEST_F(HuaRongDaoTest, AFightThatRaisesTheDifficultyIsShownWithItsNoticeOnTheWayBack) {
    auto* v = openIt();
    ASSERT_NE(v, nullptr);
    v->setResponse(peach(3, 100, 200, 4, 0));
    // The fight's answer: kept while a fight screen is above.
    v->setResponse(peach(4, 150, 250, 5, 0));
    EXPECT_TRUE(v->isUpdate());
    EXPECT_EQ(label("HuaRongDao/Level")->text, "当前难度：3级");
    EXPECT_TRUE(dialogs().empty());
    // Coming to the front draws the kept answer and queues the notice, which names the new level,
    // 4.
    v->OnForceground(true);
    EXPECT_EQ(label("HuaRongDao/Level")->text, "当前难度：4级");
    EXPECT_EQ(dialogs(), std::vector<std::string>{"恭喜通关，割须弃袍难度提升为4级"});
    // The next invitation redraws without the notice.
    v->setResponse(peach(4, 150, 250, 4, 1));
    // The queue is never emptied here, so a size of 1 means the earlier notice is still the only
    // one.
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(label("HuaRongDao/Count")->text, "剩余次数：4+1(马超)");
}

TEST_F(HuaRongDaoTest, AFirstAnswerThatIsAnUpgradeIsDrawnAtOnceWithoutNotice) {
    auto* v = openIt();
    ASSERT_NE(v, nullptr);
    // With no earlier answer there is no old level to keep on screen, so even an answer flagged as
    // an upgrade is drawn at once. Coming to the front afterwards must not bring up a late notice.
    v->setResponse(peach(6, 100, 200, 5, 0, true));
    EXPECT_FALSE(v->isUpdate());
    EXPECT_EQ(label("HuaRongDao/Level")->text, "当前难度：6级");
    v->OnForceground(true);
    EXPECT_TRUE(dialogs().empty());
}

}  // namespace
}  // namespace tk::test
