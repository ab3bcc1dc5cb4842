// The team dungeon's team list, opened through the scene manager as the list response opens
// it: rows by team, the pushed changes, the activity's tip, joining and leaving.

#include "PveFixture.h"
#include "protocol/pve/PersonsDungeon.h"
#include "pve/TeamDungeonList.h"
#include "framework/widgets/UIButtonEventScript.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::PeopleVierScript;
using nlohmann::json;

std::shared_ptr<msg::PersonsDungeonResponse> team(int instance, const std::string& captain, int number,
                                                  int prestige = 0, int money = 0, bool mine = false) {
    auto t = std::make_shared<msg::PersonsDungeonResponse>();
    t->setDungeon_id(900 + instance % 10);
    t->setDungeon_instance_id(instance);
    t->setDungeon_name("虎牢关" + std::to_string(instance));
    t->setTotal_number(3);
    t->setNumber(static_cast<std::int8_t>(number));
    t->setUser_id(instance * 10);
    t->setUser_name(captain);
    t->setPrestige(prestige);
    t->setMoney(money);
    t->setIs_contain_oneself(mine);
    return t;
}

std::shared_ptr<msg::PersonsDungeonListResponse> teams(bool activity,
                                                       std::vector<std::shared_ptr<msg::PersonsDungeonResponse>> list) {
    auto r = std::make_shared<msg::PersonsDungeonListResponse>();
    r->setIs_activity(activity);
    r->setListPersonsDungeon(std::make_shared<std::vector<std::shared_ptr<msg::PersonsDungeonResponse>>>(std::move(list)));
    return r;
}

class TeamListTest : public PveTest {
protected:
    // As the list response does: the screen opened (or the open one taken) and given the list.
    PeopleVierScript* openWith(std::shared_ptr<msg::PersonsDungeonListResponse> list) {
        auto* v = sm->loadScene<PeopleVierScript>(screens::kPeopleVierScript);
        EXPECT_NE(v, nullptr);
        if (!v) return nullptr;
        v->setResponse(std::move(list));
        app->stepFrames(2);
        return v;
    }
    std::string row(int instance, const std::string& part) {
        auto* l = label("TeamList/Teams/Grid/Team" + std::to_string(instance) + "/" + part);
        return l ? l->text : "<none>";
    }
    bool joinEnabled(int instance) {
        auto* n = app->node("Manager/UI Root/TeamList/Teams/Grid/Team" + std::to_string(instance) + "/BtnJoin");
        auto* b = n ? n->getComponent<com::varn::manager::UIButtonEventScript>() : nullptr;
        EXPECT_NE(b, nullptr);
        return b && b->enabled();
    }
    // The rows' instance ids, in order.
    std::vector<int> rows(PeopleVierScript* v) {
        std::vector<int> out;
        for (const auto& r : v->list())
            if (r && r->Response()) out.push_back(r->Response()->Dungeon_instance_id());
        return out;
    }
};

TEST_F(TeamListTest, AListShowsOneRowPerTeamAndANewListReplacesThem) {
    auto* v = openWith(teams(true, {team(1, "关羽", 1, 300, 0, true), team(2, "张飞", 3, 0, 5000),
                                    team(3, "赵云", 2, 120, 800)}));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(rows(v), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(shown("TeamList/Tip"));
    EXPECT_EQ(row(1, "Dungeon"), "虎牢关1");
    EXPECT_EQ(row(1, "Captain"), "队长：关羽");
    EXPECT_EQ(row(1, "Members"), "1/3");
    // The player's own team offers no join: its button is off and says so.
    EXPECT_EQ(row(1, "BtnJoin/Label"), "已加入");
    EXPECT_TRUE(shown("TeamList/Teams/Grid/Team1/BtnJoin"));
    EXPECT_FALSE(joinEnabled(1));
    EXPECT_EQ(row(3, "BtnJoin/Label"), "加入");
    EXPECT_TRUE(joinEnabled(3));
    EXPECT_TRUE(shown("TeamList/Teams/Grid/Team1/Me"));
    EXPECT_FALSE(shown("TeamList/Teams/Grid/Team2/Me"));
    // The rewards: prestige, copper, both joined, or none.
    EXPECT_EQ(row(1, "Reward"), "声望+300");
    EXPECT_EQ(row(2, "Reward"), "铜钱+5000");
    EXPECT_EQ(row(3, "Reward"), "声望+120,铜钱+800");
    EXPECT_EQ(row(2, "BtnJoin/Label"), "已满");
    EXPECT_FALSE(shown("TeamList/Teams/Grid/Team2/BtnJoin"));

    // The list again, with one team more: every team once.
    openWith(teams(true, {team(1, "关羽", 2), team(2, "张飞", 3), team(3, "赵云", 2), team(4, "马超", 1)}));
    EXPECT_EQ(rows(v), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(row(1, "Members"), "2/3");

    // The activity closes: the rows go and the tip shows.
    openWith(teams(false, {team(5, "黄忠", 1)}));
    EXPECT_TRUE(rows(v).empty());
    EXPECT_TRUE(shown("TeamList/Tip"));
}

TEST_F(TeamListTest, PushedChangesFindTheirRowByTeam) {
    auto* v = openWith(teams(true, {team(1, "关羽", 1), team(2, "张飞", 2)}));
    ASSERT_NE(v, nullptr);

    auto count = std::make_shared<msg::PersonsDungeonUpdateNumberResponse>();
    count->setDungeon_instance_id(2);
    count->setNumber(3);
    v->setDungeonUpdateNumberResponse(count);
    EXPECT_EQ(row(2, "Members"), "3/3");
    EXPECT_EQ(row(2, "BtnJoin/Label"), "已满");
    count->setDungeon_instance_id(77);  // no such team: nothing changes
    count->setNumber(1);
    v->setDungeonUpdateNumberResponse(count);
    EXPECT_EQ(rows(v), (std::vector<int>{1, 2}));
    EXPECT_EQ(row(1, "Members"), "1/3");

    // A known team is refilled in place; an unknown one comes last.
    v->UpdatePersonsDungeonResponse(team(1, "关羽", 2, 50));
    v->UpdatePersonsDungeonResponse(team(9, "马超", 1));
    EXPECT_EQ(rows(v), (std::vector<int>{1, 2, 9}));
    EXPECT_EQ(row(1, "Members"), "2/3");
    EXPECT_EQ(row(1, "Reward"), "声望+50");
    EXPECT_EQ(row(9, "Captain"), "队长：马超");

    // Teams go; the last one gone while the activity runs leaves no tip.
    for (int id : {2, 1, 9}) v->DelPersonsDungeonResponse(id);
    app->stepFrames(1);
    EXPECT_TRUE(rows(v).empty());
    EXPECT_EQ(label("TeamList/Teams/Grid/Team1/Dungeon"), nullptr);
    EXPECT_FALSE(shown("TeamList/Tip"));
}

TEST_F(TeamListTest, AnUpdateWhileTheActivityIsClosedHidesTheTip) {
    auto* v = openWith(teams(false, {}));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shown("TeamList/Tip"));
    v->UpdatePersonsDungeonResponse(team(4, "马超", 1));
    EXPECT_EQ(rows(v), std::vector<int>{4});
    EXPECT_FALSE(shown("TeamList/Tip"));
    v->DelPersonsDungeonResponse(4);
    EXPECT_TRUE(shown("TeamList/Tip"));
}

TEST_F(TeamListTest, ACaptainsNameIsShownAsTyped) {
    ASSERT_NE(openWith(teams(true, {team(1, "[ff0000]红[-]", 1)})), nullptr);
    auto* captain = label("TeamList/Teams/Grid/Team1/Captain");
    ASSERT_NE(captain, nullptr);
    EXPECT_FALSE(captain->markup);
    EXPECT_EQ(captain->text, "队长：[ff0000]红[-]");
}

TEST_F(TeamListTest, JoiningSendsTheTeamAndLeavingTheScreenSaysSo) {
    auto* v = openWith(teams(true, {team(3, "赵云", 1)}));
    ASSERT_NE(v, nullptr);
    sent();
    tap("TeamList/Teams/Grid/Team3/BtnJoin");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 61);
    EXPECT_EQ(requests[0].fields, (json{{"type", 2}, {"instance_id", 3}, {"dungeon_id", 903}, {"user_id", 0}}));
    // The team the player is in asks for nothing.
    v->UpdatePersonsDungeonResponse(team(4, "demo", 1, 0, 0, true));
    app->stepFrames(2);
    tap("TeamList/Teams/Grid/Team4/BtnJoin");
    EXPECT_TRUE(sent().empty());

    tap("TeamList/BtnBack");
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kPeopleVierScript), nullptr);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, (json{{"type", 8}, {"instance_id", 0}, {"dungeon_id", 0}, {"user_id", 0}}));
}

}  // namespace
}  // namespace tk::test
