// The group dungeon's team screen, opened through the scene manager as the list response
// opens it (the list kept in the session first): the dungeon's information, creating and
// joining teams, the player's team with the leader's buttons, and teams that end.

#include "PveFixture.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pvp/Arena.h"
#include "pve/GroupView.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::GroupViewScript;
using nlohmann::json;

// The user id that SetUp gives the player. A team whose first member has it is led by the player,
// and a team that holds it further down has them as an ordinary member. The other members are
// numbered from 600 up, so none is taken for the player.
constexpr int kGroupViewTestMe = 501;

std::shared_ptr<msg::PlayerInfoResponse> member(int id, const std::string& name, int lvl) {
    auto m = std::make_shared<msg::PlayerInfoResponse>();
    m->setUser_id(id);
    m->setName(name);
    m->setLvl(static_cast<std::int16_t>(lvl));
    return m;
}

// A team led by its first member; instance id = the leader's user id.
std::shared_ptr<msg::Player_GVE_InfoResponse> team(std::vector<std::shared_ptr<msg::PlayerInfoResponse>> members,
                                                   int lvlLimit = 0, bool clan = false, bool gang = false) {
    auto t = std::make_shared<msg::Player_GVE_InfoResponse>();
    t->setInstance_id(members.empty() ? 0 : members.front()->User_id());
    // The suffix belongs to the second branch alone, because + binds tighter than ?:, so a team
    // without members gets an empty name and not the bare suffix.
    t->setName(members.empty() ? "" : members.front()->Name().value_or("") + "的队伍");
    // The move comes after the id and the name are read from the first member; done earlier, it
    // would leave an empty vector and front() would be undefined.
    t->setPlayerInfo(std::make_shared<std::vector<std::shared_ptr<msg::PlayerInfoResponse>>>(std::move(members)));
    t->setLvl_limit(static_cast<std::int16_t>(lvlLimit));
    t->setClan_limit(clan);
    t->setGang_limit(gang);
    return t;
}

// Only the rate and the teams vary. The other numbers are fixed and differ from one another (level
// 30, award 300, at most 4 people, at least 2, streak 6, 5 enemies), so a label filled from the
// wrong field fails its test.
std::shared_ptr<msg::Player_GVE_InfoListResponse> dungeon(int probability,
                                                          std::vector<std::shared_ptr<msg::Player_GVE_InfoResponse>> teams) {
    auto d = std::make_shared<msg::Player_GVE_InfoListResponse>();
    d->setId(41);
    d->setName("黄巾之乱");
    d->setLvl(30);
    d->setExploit("战功300");
    d->setMax_people(4);
    d->setMin_people(2);
    d->setMax_winningStreak(6);
    d->setTarget_people(5);
    d->setItemName("太平要术");
    d->setProbability(static_cast<std::int8_t>(probability));
    d->setPlayer_GVE_InfoList(std::make_shared<std::vector<std::shared_ptr<msg::Player_GVE_InfoResponse>>>(std::move(teams)));
    return d;
}

// The fields a group request must carry. The id 41 is the one dungeon() sets, so the two change
// together. The tests expect type 1 for creating, 2 for joining, 3 for dismissing, 4 for leaving a
// team, 6 for a kick, 7 for the attack and 8 for closing the screen.
json gve(int type, int instance, int lvl = 0, bool clan = false, bool gang = false, int user = 0) {
    return {{"type", type}, {"instance_id", instance}, {"id", 41}, {"lvl_limit", lvl},
            {"clan_limit", clan}, {"gang_limit", gang}, {"user_id", user}};
}

class GroupViewTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{kGroupViewTestMe});
    }
    GroupViewScript* openWith(std::shared_ptr<msg::Player_GVE_InfoListResponse> d) {
        GameCache::gveInfoResponse = std::move(d);
        auto* v = open<GroupViewScript>(screens::kGroup);
        // Throws away what opening the screen sent, so that a test counts only the requests of its
        // own taps.
        sent();
        return v;
    }
    std::string text(const std::string& path) {
        auto* l = label("Group/" + path);
        return l ? l->text : "<none>";
    }
    std::vector<SentRequest> gveRequests() {
        std::vector<SentRequest> out;
        // Reading the log also empties it, including requests with other ids, so each call returns
        // only what went out since the last one.
        for (auto& r : sent())
            if (r.id == 33) out.push_back(r);
        return out;
    }
    // The team ids of the cached list, in order.
    static std::vector<int> cached() {
        // The result is empty for no response, no list and a list without teams alike.
        std::vector<int> out;
        if (GameCache::gveInfoResponse && GameCache::gveInfoResponse->Player_GVE_InfoList())
            for (const auto& t : *GameCache::gveInfoResponse->Player_GVE_InfoList()) out.push_back(t->Instance_id());
        return out;
    }
};

TEST_F(GroupViewTest, TheDungeonsInformationAndItsTeamsFromTheSessionsList) {
    auto* v = openWith(dungeon(1, {team({member(600, "张角", 35)}, 30), team({member(601, "张宝", 32), member(602, "张梁", 31)})}));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("Info/Name"), "黄巾之乱（30级）");
    EXPECT_EQ(text("Info/Min/Value"), "2");
    EXPECT_EQ(text("Info/Streak/Value"), "6");
    EXPECT_EQ(text("Info/Award"), "奖励：战功300");
    EXPECT_EQ(text("Info/Enemies/Value"), "5");
    EXPECT_EQ(text("Info/Item"), "太平要术");
    EXPECT_EQ(text("Info/Rate"), "(大概率)");
    // Neither team holds the player's id, so the screen offers creating instead of a team panel.
    EXPECT_TRUE(shown("Group/Create"));
    EXPECT_FALSE(shown("Group/Team"));
    EXPECT_EQ(text("List/Grid/Team600/Name"), "张角的队伍");
    EXPECT_EQ(text("List/Grid/Team600/Limit"), "等级限制：30");
    // Two members over the dungeon's maximum of 4.
    EXPECT_EQ(text("List/Grid/Team601/Number"), "2/4");
}

TEST_F(GroupViewTest, ARateBeyondTheTextsShowsNone) {
    ASSERT_NE(openWith(dungeon(9, {})), nullptr);
    // The item is checked as well, to show that the information was filled in and only the rate
    // has no text.
    EXPECT_EQ(text("Info/Item"), "太平要术");
    EXPECT_EQ(text("Info/Rate"), "");
}

TEST_F(GroupViewTest, CreatingSendsTheChosenLimitsAndARowJoinsItsTeam) {
    auto* v = openWith(dungeon(0, {team({member(600, "张角", 35)}, 30, true, false)}));
    ASSERT_NE(v, nullptr);
    tap("Group/Create/BtnCreate");
    auto requests = gveRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The untouched panel asks for no limits, and the instance id is 0 because the team does not
    // exist yet.
    EXPECT_EQ(requests[0].fields, gve(1, 0));

    auto* create = v->createView.get();
    ASSERT_NE(create, nullptr);
    tap("Group/Create/NoLimit");
    tap("Group/Create/Country");
    // Checked before the request goes out, so a checkbox that did not follow its tap is told apart
    // from a wrongly built request.
    ASSERT_FALSE(create->chxboxNull->isChecked());
    ASSERT_TRUE(create->chxboxCountry->isChecked());
    create->pop->setSelection("40");
    tap("Group/Create/BtnCreate");
    requests = gveRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, gve(1, 0, 40, true, false));
    // A selection that is no level sends nothing.
    for (const char* bad : {"abc", "", "40000"}) {
        // "40000" is a number, but it lies above 32767, the largest value of the 16-bit level
        // limit.
        create->pop->setSelection(bad);
        tap("Group/Create/BtnCreate");
        EXPECT_TRUE(gveRequests().empty()) << bad;
    }

    tap("Group/List/Grid/Team600/BtnJoin");
    requests = gveRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The 30 is the limit of the row's team, not the 40 chosen earlier in the create panel:
    // joining takes its limits from the row.
    EXPECT_EQ(requests[0].fields, gve(2, 600, 30, true, false));
}

TEST_F(GroupViewTest, TheLeaderSeesItsButtonsAndAKickOnEveryMember) {
    auto* v = openWith(dungeon(0, {}));
    ASSERT_NE(v, nullptr);
    // The player comes first and so leads; four members reach the dungeon's maximum, which the
    // refused invitation below depends on.
    v->setListInfoResponse(team({member(kGroupViewTestMe, "刘备", 40), member(700, "[ff0000]关羽[-]", 38), member(701, "张飞", 37),
                                 member(702, "赵云", 36)}));
    EXPECT_FALSE(shown("Group/Create"));
    EXPECT_TRUE(shown("Group/Team"));
    EXPECT_EQ(text("Team/Number"), "队伍人数：4/4");
    for (const char* b : {"BtnAttack", "BtnInvite", "BtnDismiss"}) EXPECT_TRUE(shown(std::string("Group/Team/") + b)) << b;
    EXPECT_FALSE(shown("Group/Team/BtnExit"));
    // Row 0 is the leader's own, and it is expected to show the button too.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shown("Group/Team/Grid/Member" + std::to_string(i) + "/BtnKick")) << i;
    auto* second = label("Group/Team/Grid/Member1/Label");
    ASSERT_NE(second, nullptr);
    // With markup off, a colour tag in a player's name is shown as typed and cannot colour the
    // row.
    EXPECT_FALSE(second->markup);
    EXPECT_EQ(second->text, "[ff0000]关羽[-]  等级38");
    auto sprite = [&](int i) {
        auto* n = app->node("Manager/UI Root/Group/Team/Grid/Member" + std::to_string(i) + "/Icon");
        return n ? n->getComponent<platform::ui::Sprite>()->spriteName : std::string("<none>");
    };
    EXPECT_EQ(sprite(0), "1000");
    EXPECT_EQ(sprite(2), "1002");
    // The fourth row has the first row's icon again, in line with 1000 + i % 3, which gives 0, 2
    // and 0 for rows 0, 2 and 3.
    EXPECT_EQ(sprite(3), "1000");
    // The row and the session's list have the team.
    EXPECT_EQ(text("List/Grid/Team501/Number"), "4/4");
    EXPECT_EQ(cached(), std::vector<int>{kGroupViewTestMe});

    // A full team invites nobody; the others go out with the team.
    tap("Group/Team/BtnInvite");
    EXPECT_TRUE(gveRequests().empty());
    // Nothing answers these requests, so the panel stays after the dismiss tap and the kick button
    // can still be tapped.
    tap("Group/Team/BtnAttack");
    tap("Group/Team/BtnDismiss");
    tap("Group/Team/Grid/Member2/BtnKick");
    auto requests = gveRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].fields, gve(7, kGroupViewTestMe));
    EXPECT_EQ(requests[1].fields, gve(3, kGroupViewTestMe));
    // A kick is the one request here that names a user: Member2 is 701, counted from the leader at
    // 0.
    EXPECT_EQ(requests[2].fields, gve(6, kGroupViewTestMe, 0, false, false, 701));
}

TEST_F(GroupViewTest, AMemberSeesOnlyTheLeaveButton) {
    auto* v = openWith(dungeon(0, {}));
    ASSERT_NE(v, nullptr);
    v->setListInfoResponse(team({member(800, "曹操", 50), member(kGroupViewTestMe, "刘备", 40)}));
    EXPECT_TRUE(shown("Group/Team/BtnExit"));
    for (const char* b : {"BtnAttack", "BtnInvite", "BtnDismiss"}) EXPECT_FALSE(shown(std::string("Group/Team/") + b)) << b;
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(shown("Group/Team/Grid/Member" + std::to_string(i) + "/BtnKick")) << i;
    tap("Group/Team/BtnExit");
    auto requests = gveRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The team is named by its leader's id 800, not by the id of the player who leaves.
    EXPECT_EQ(requests[0].fields, gve(4, 800));
}

TEST_F(GroupViewTest, TeamsThatEndOrChangeElsewhereTouchOnlyTheirRows) {
    auto* v = openWith(dungeon(0, {team({member(600, "张角", 35)}), team({member(601, "张宝", 32)})}));
    ASSERT_NE(v, nullptr);
    v->setListInfoResponse(team({member(800, "曹操", 50), member(kGroupViewTestMe, "刘备", 40)}));
    ASSERT_TRUE(shown("Group/Team"));
    // Another team changes and a new one comes: the rows follow, the panels stay.
    v->setListInfoResponse(team({member(600, "张角", 35), member(603, "波才", 30)}));
    v->setListInfoResponse(team({member(604, "何仪", 29)}));
    EXPECT_TRUE(shown("Group/Team"));
    EXPECT_EQ(text("Team/Number"), "队伍人数：2/4");
    EXPECT_EQ(text("List/Grid/Team600/Number"), "2/4");
    // A changed team keeps its place, as 600 does, while an unknown one goes to the end: 800 came
    // with the first call and 604 with the last.
    EXPECT_EQ(cached(), (std::vector<int>{600, 601, 800, 604}));
    // Another team dissolved: only its row and its place in the list go.
    v->Dissolution(601, false);
    // A frame passes before the row is looked up, so it need not vanish within the call itself.
    app->stepFrames(1);
    EXPECT_TRUE(shown("Group/Team"));
    EXPECT_EQ(label("Group/List/Grid/Team601/Name"), nullptr);
    EXPECT_EQ(cached(), (std::vector<int>{600, 800, 604}));
    // Removed from the own team: back to creating, the team's row stays.
    v->Dissolution(800, true);
    // The second argument makes the difference: false took away row 601 and left the panels, true
    // switches the panels and leaves row 800 and its entry in the list.
    EXPECT_FALSE(shown("Group/Team"));
    EXPECT_TRUE(shown("Group/Create"));
    EXPECT_TRUE(v->createView->chxboxNull->isChecked());
    EXPECT_NE(label("Group/List/Grid/Team800/Name"), nullptr);
    EXPECT_EQ(cached(), (std::vector<int>{600, 800, 604}));
}

TEST_F(GroupViewTest, LeavingTheScreenSaysSo) {
    auto* v = openWith(dungeon(0, {}));
    ASSERT_NE(v, nullptr);
    tap("Group/BtnBack");
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kGroup), nullptr);
    auto requests = gveRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The player is in no team, so the instance id is 0.
    EXPECT_EQ(requests[0].fields, gve(8, 0));
}

}  // namespace
}  // namespace tk::test
