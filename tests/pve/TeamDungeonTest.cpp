// The team dungeon's own team panel on the team list and the dungeon list it opens, through the
// scene manager: the member slots by who is shown and who the player is, members coming and
// going, the captain's fight and auto fight, the slot buttons' requests, and picking a dungeon.

#include "generals/GeneralsClasses.h"
#include "platform/world/WorldClasses.h"
#include "items/ItemsClasses.h"
#include "PveFixture.h"
#include "protocol/account/Social.h"
#include "protocol/pve/DungeonWar.h"
#include "protocol/pve/PersonsDungeon.h"
#include "pve/TeamDungeonList.h"
#include "pve/team/PropleDungeonList.h"
#include "pve/team/PropleTeamList.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::PeopleVierScript;
using com::varn::pve::PropleDungeonListScript;
using com::varn::pve::PropleTeamListScript;
using nlohmann::json;

// The player's user id. SetUp stores it in PlayerManager, and the tests pass it as captain, as
// member or not at all to change the player's role.
constexpr int kTeamDungeonTestMe = 501;
constexpr int kTeam = 7001;
constexpr int kDungeon = 31;

std::shared_ptr<msg::PersonsDungeonPlayersResponse> teamDungeonTestMember(int userId, const std::string& name, int level = 30) {
    auto m = std::make_shared<msg::PersonsDungeonPlayersResponse>();
    m->setUser_id(userId);
    m->setUser_name(name);
    m->setLevel(static_cast<std::int16_t>(level));
    return m;
}

// The captain is named by the list's own user id and need not come first, or be in the list at
// all. Members fill the slots in list order, so the second one is read from slot 1.
std::shared_ptr<msg::PersonsDungeonPlayersListResponse> members(
    int captain, std::vector<std::shared_ptr<msg::PersonsDungeonPlayersResponse>> list) {
    auto r = std::make_shared<msg::PersonsDungeonPlayersListResponse>();
    r->setDungeon_id(kDungeon);
    r->setDungeon_instance_id(kTeam);
    r->setUser_id(captain);
    r->setListPlayer(std::make_shared<std::vector<std::shared_ptr<msg::PersonsDungeonPlayersResponse>>>(std::move(list)));
    return r;
}

// The fields of request 61, told apart by type. In these tests 0 asks for the dungeons, 1 creates
// a team, 3 and 4 leave it as captain and as member, 5 asks to fill an empty slot, 6 removes a
// member, 7 starts the fight and 8 leaves the screen.
json team61(int type, int instance, int dungeon, int user) {
    return json{{"type", type}, {"instance_id", instance}, {"dungeon_id", dungeon}, {"user_id", user}};
}

class TeamDungeonTest : public PveTest {
protected:
    void SetUp() override {
        // The base comes first because app, used right below, is the fixture's. The classes must
        // be registered before a test opens a screen that needs them.
        PveTest::SetUp();
        // The profile screen a member's or friend's button opens.
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());  // the profile's figure camera
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{kTeamDungeonTestMe});
        // The name is more than decoration: the invitation text checked further down begins with
        // it.
        PlayerManager::instance().SetProperty(Property::userName, std::string{"刘备"});
        // PlayerManager holds the player's id twice, as a property and as this field; both must
        // agree for the panel to recognise the player.
        PlayerManager::instance().Player_UserId = kTeamDungeonTestMe;
    }
    // The team list as its list response opens it, with the activity running or not.
    PeopleVierScript* openList(bool activity) {
        // Takes the screen already open or opens a new one, so a test can call this again to
        // switch the activity on or off.
        auto* v = sm->loadScene<PeopleVierScript>(screens::kPeopleVierScript);
        EXPECT_NE(v, nullptr);
        if (!v) return nullptr;
        auto list = std::make_shared<msg::PersonsDungeonListResponse>();
        list->setIs_activity(activity);
        // The list is empty but present. The tests here look at the team panel, which is filled
        // separately through panel().
        list->setListPersonsDungeon(std::make_shared<std::vector<std::shared_ptr<msg::PersonsDungeonResponse>>>());
        v->setResponse(list);
        app->stepFrames(2);
        // Throws away what opening the screen sent, so tests count their own requests from zero.
        sent();
        return v;
    }
    // teamList() gives a more general type; the cast reaches the class whose responses the tests
    // feed in.
    PropleTeamListScript* panel(PeopleVierScript* v) { return dynamic_cast<PropleTeamListScript*>(v->teamList()); }
    std::string slot(int k, const std::string& part) {
        auto* l = label("TeamList/Panel/Members/Slot" + std::to_string(k) + "/" + part);
        return l ? l->text : "<none>";
    }
    bool slotShown(int k, const std::string& part) {
        return shown("TeamList/Panel/Members/Slot" + std::to_string(k) + "/" + part);
    }
    bool panelShown(const std::string& part) { return shown("TeamList/Panel/" + part); }
};

// Who each slot shows against who the player is: the captain mark and the slot button.
TEST_F(TeamDungeonTest, SlotsShowTheCaptainMarkAndTheButtonByMemberAndPlayer) {
    struct Case {
        const char* what;
        int captain;
        int shownUser;
        bool mark;
        bool button;
        const char* buttonText;
    };
    // The mark appears on a captain who is not the player. The player's own slot offers 离开 in
    // either role, another member's slot offers 踢出 if the player is captain, and otherwise there
    // is no button.
    const Case cases[] = {
        {"the player as captain", kTeamDungeonTestMe, kTeamDungeonTestMe, false, true, "离开"},
        {"the player as member", 900, kTeamDungeonTestMe, false, true, "离开"},
        {"the captain seen by a member", 900, 900, true, false, ""},
        {"a member seen by the captain", kTeamDungeonTestMe, 902, false, true, "踢出"},
        {"a member seen by a member", 900, 902, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* v = openList(false);
        ASSERT_NE(v, nullptr);
        // The shown member sits in slot 1 behind a filler of the other role.
        const int other = c.shownUser == kTeamDungeonTestMe ? (c.captain == kTeamDungeonTestMe ? 903 : c.captain) : (c.captain == kTeamDungeonTestMe ? kTeamDungeonTestMe : 904);
        // The filler is 903, 900, 904, 501 and 904 for the five cases. In the third and fifth the
        // player is not in the list, so the slot must be judged by comparing ids and not by
        // finding the player among the members.
        panel(v)->setplayerListResponse(members(c.captain, {teamDungeonTestMember(other, "甲"), teamDungeonTestMember(c.shownUser, "[ff0000]乙", 42)}));
        // A member's name is shown as typed, markup and all.
        EXPECT_EQ(slot(1, "Name"), "[ff0000]乙");
        EXPECT_FALSE(label("TeamList/Panel/Members/Slot1/Name")->markup);
        EXPECT_EQ(slot(1, "Level"), "等级:42");
        EXPECT_EQ(slotShown(1, "Captain"), c.mark);
        EXPECT_EQ(slotShown(1, "BtnSlot"), c.button);
        // Without a button there is no caption to compare; the table leaves it empty in those
        // rows.
        if (c.button) {
            EXPECT_EQ(slot(1, "BtnSlot/Label"), c.buttonText);
        }
        // Removes the screen so the next case starts with an unfilled panel instead of the slots
        // of this one.
        sm->RemoveScene(screens::kPeopleVierScript);
        app->stepFrames(2);
    }
}

TEST_F(TeamDungeonTest, TheCaptainAloneGetsNoFightButtonAndEmptySlotsOfferTheirButtonOutsideTheActivity) {
    auto* v = openList(false);
    ASSERT_NE(v, nullptr);
    // Before a member list arrives the panel shows the buttons for having no team; the list then
    // swaps them for the slots.
    EXPECT_TRUE(panelShown("NoTeam"));
    EXPECT_FALSE(panelShown("Members"));
    panel(v)->setplayerListResponse(members(kTeamDungeonTestMe, {teamDungeonTestMember(kTeamDungeonTestMe, "刘备")}));
    EXPECT_FALSE(panelShown("NoTeam"));
    EXPECT_TRUE(panelShown("Members"));
    EXPECT_EQ(slot(0, "BtnSlot/Label"), "离开");
    EXPECT_FALSE(slotShown(0, "Captain"));
    // The team has three slots and the captain takes slot 0, so 1 and 2 are the empty ones.
    for (int k : {1, 2}) {
        EXPECT_EQ(slot(k, "Name"), "等待加入");
        EXPECT_TRUE(slotShown(k, "BtnSlot"));
        EXPECT_EQ(slot(k, "BtnSlot/Label"), "补位");
    }
    // A fight needs a second member, even for the captain. The auto switch does not, and it is
    // shown to the captain with or without the activity.
    EXPECT_FALSE(panelShown("BtnFight"));
    EXPECT_FALSE(panelShown("BtnInvite")) << "no invitations outside the activity";
    EXPECT_TRUE(panelShown("Auto"));
}

TEST_F(TeamDungeonTest, MembersJoinAndLeaveAndAFullTeamStartsWithAutoFight) {
    auto* v = openList(true);
    ASSERT_NE(v, nullptr);
    PropleTeamListScript* p = panel(v);
    p->setplayerListResponse(members(kTeamDungeonTestMe, {teamDungeonTestMember(kTeamDungeonTestMe, "刘备")}));
    // The activity reverses the earlier test: invitations are offered, and empty slots lose their
    // 补位 button.
    EXPECT_TRUE(panelShown("BtnInvite"));
    EXPECT_FALSE(slotShown(1, "BtnSlot")) << "an empty slot has no button in the activity";

    tap("TeamList/Panel/Auto/Btn");
    EXPECT_TRUE(panelShown("Auto/Check"));
    // The same call serves for joining and leaving: an unknown user id takes a free slot, one
    // already in the team gives its slot up.
    p->setPlayerResponse(teamDungeonTestMember(902, "[ff0000]张飞[-]"));
    EXPECT_EQ(slot(1, "Name"), "[ff0000]张飞[-]");
    EXPECT_FALSE(label("TeamList/Panel/Members/Slot1/Name")->markup);
    EXPECT_TRUE(panelShown("BtnFight"));
    // Auto fight is on, but two of three members are not enough to start.
    EXPECT_TRUE(sent().empty());

    // The third member fills the team, and that alone sends the start, type 7, with no tap on the
    // fight button.
    p->setPlayerResponse(teamDungeonTestMember(903, "关羽"));
    EXPECT_EQ(slot(2, "Name"), "关羽");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 61);
    EXPECT_EQ(requests[0].fields, team61(7, kTeam, kDungeon, 0));

    // A fourth finds no slot; the second leaves, and the one left joins the captain in two.
    p->setPlayerResponse(teamDungeonTestMember(904, "赵云"));
    // The team is full, so the newcomer is dropped and nobody loses a slot.
    EXPECT_EQ(slot(1, "Name"), "[ff0000]张飞[-]");
    sent();  // still full: the start again
    // Leaving goes by user id: 902 is found although the name now comes without its colour codes.
    p->setPlayerResponse(teamDungeonTestMember(902, "张飞"));
    // The gap stays where it opened. 关羽 in slot 2 does not move up, and two members are still
    // enough for the fight button.
    EXPECT_EQ(slot(1, "Name"), "等待加入");
    EXPECT_EQ(slot(1, "Level"), "--");
    EXPECT_TRUE(panelShown("BtnFight"));
    p->setPlayerResponse(teamDungeonTestMember(903, "关羽"));
    EXPECT_FALSE(panelShown("BtnFight")) << "the captain alone again";
    EXPECT_TRUE(sent().empty());

    // The player named: removed from the team, back to the buttons of no team.
    p->setPlayerResponse(teamDungeonTestMember(kTeamDungeonTestMe, "刘备"));
    EXPECT_TRUE(panelShown("NoTeam"));
    EXPECT_FALSE(panelShown("Members"));
}

TEST_F(TeamDungeonTest, SlotAndPanelButtonsSendTheirRequests) {
    auto* v = openList(true);
    ASSERT_NE(v, nullptr);
    panel(v)->setplayerListResponse(members(kTeamDungeonTestMe, {teamDungeonTestMember(kTeamDungeonTestMe, "刘备"), teamDungeonTestMember(902, "张飞")}));
    // The three taps share one log, which keeps their order: the kick is request 0, the fight 1
    // and the invitation 2.
    tap("TeamList/Panel/Members/Slot1/BtnSlot");
    tap("TeamList/Panel/BtnFight");
    tap("TeamList/Panel/BtnInvite");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    // A kick names the member, 902, while the start concerns the whole team and sends user 0.
    EXPECT_EQ(requests[0].fields, team61(6, kTeam, kDungeon, 902));
    EXPECT_EQ(requests[1].fields, team61(7, kTeam, kDungeon, 0));
    EXPECT_EQ(requests[2].id, 63);
    EXPECT_EQ(requests[2].fields,
              (json{{"chatType", 1}, {"nickName", ""}, {"content", "刘备邀请各位加入组队副本，共闯难关！"}}));

    // Tapping another member opens that player's profile (a stand-in here) and asks for the
    // details.
    addStandIn(screens::kPlayerViewer);
    tap("TeamList/Panel/Members/Slot1/BtnInfo");
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 72);
    // Compares one field; an absent user_id would read as 0 and fail.
    EXPECT_EQ(requests[0].fields.value("user_id", 0), 902);
    // The profile has to be gone before the player's own slot is tapped, or the check that nothing
    // opens would find this one.
    sm->RemoveScene(screens::kPlayerViewer);
    app->stepFrames(2);
    tap("TeamList/Panel/Members/Slot0/BtnInfo");
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    EXPECT_TRUE(sent().empty()) << "the player's own slot opens nothing";

    // The captain leaves: type 3, and the panel empties at once.
    tap("TeamList/Panel/Members/Slot0/BtnSlot");
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, team61(3, kTeam, kDungeon, kTeamDungeonTestMe));
    // No response was fed in after the tap, so the panel empties by itself without waiting for an
    // answer.
    EXPECT_TRUE(panelShown("NoTeam"));

    // A member leaves with type 4; outside the activity an empty slot's button sends type 5.
    v = openList(false);
    panel(v)->setplayerListResponse(members(900, {teamDungeonTestMember(900, "曹操"), teamDungeonTestMember(kTeamDungeonTestMe, "刘备")}));
    EXPECT_FALSE(panelShown("Auto"));
    EXPECT_FALSE(panelShown("BtnFight"));
    // The empty slot is tapped first, while the team is certain to be shown still; the second tap
    // leaves it.
    tap("TeamList/Panel/Members/Slot2/BtnSlot");
    tap("TeamList/Panel/Members/Slot1/BtnSlot");
    requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    // Filling a slot names no user, so it sends 0; leaving as a member sends the player's own id.
    EXPECT_EQ(requests[0].fields, team61(5, kTeam, kDungeon, 0));
    EXPECT_EQ(requests[1].fields, team61(4, kTeam, kDungeon, kTeamDungeonTestMe));
}

TEST_F(TeamDungeonTest, TheShownTeamRemovedEmptiesThePanelAndLeavingNamesTheTeamStillShown) {
    auto* v = openList(true);
    ASSERT_NE(v, nullptr);
    panel(v)->setplayerListResponse(members(kTeamDungeonTestMe, {teamDungeonTestMember(kTeamDungeonTestMe, "刘备")}));
    // Team 7002 is not the one in the panel, so its removal must not touch the slots.
    v->DelPersonsDungeonResponse(kTeam + 1);
    EXPECT_TRUE(panelShown("Members")) << "another team's removal";
    tap("TeamList/BtnBack");
    app->stepFrames(3);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // Leaving the screen with a team in the panel names that team; compare the zeros at the end of
    // this test.
    EXPECT_EQ(requests[0].fields, team61(8, kTeam, kDungeon, 0));

    v = openList(true);
    panel(v)->setplayerListResponse(members(kTeamDungeonTestMe, {teamDungeonTestMember(kTeamDungeonTestMe, "刘备")}));
    v->DelPersonsDungeonResponse(kTeam);
    EXPECT_TRUE(panelShown("NoTeam"));
    // A dissolved team is no longer the player's: no stale start, and leaving names none.
    tap("TeamList/Panel/Auto/Btn");
    // With auto fight on, these two would bring the old team from one member to three and send a
    // type 7. The log must hold nothing but the request of the back button.
    panel(v)->setPlayerResponse(teamDungeonTestMember(902, "张飞"));
    panel(v)->setPlayerResponse(teamDungeonTestMember(903, "关羽"));
    tap("TeamList/BtnBack");
    app->stepFrames(3);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, team61(8, 0, 0, 0));
}

// Builds the response from pairs of id and name. The list is set even when there are no rows, so
// dungeons({}) differs from a response whose list was never set.
std::shared_ptr<msg::DungeonWarListResponse> dungeons(std::vector<std::pair<int, std::string>> rows) {
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::DungeonWarResponse>>>();
    for (auto& [id, name] : rows) {
        auto d = std::make_shared<msg::DungeonWarResponse>();
        d->setDungeon_id(id);
        d->setDungeon_name(name);
        list->push_back(d);
    }
    auto r = std::make_shared<msg::DungeonWarListResponse>();
    r->setListDungeonWar(list);
    return r;
}

TEST_F(TeamDungeonTest, TheCreateButtonOpensTheDungeonListAndAPickCreatesTheTeam) {
    ASSERT_NE(openList(true), nullptr);
    tap("TeamList/Panel/NoTeam/BtnCreate");
    app->stepFrames(2);
    auto* list = dynamic_cast<PropleDungeonListScript*>(sm->getSceneViewer(screens::kPropleDungeonListScript));
    ASSERT_NE(list, nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // Opening the list asks for the dungeons itself; the answer is fed in by hand below.
    EXPECT_EQ(requests[0].fields, team61(0, 0, 0, 0));

    list->setResponse(dungeons({{31, "成都会战"}, {32, "虎牢关"}}));
    app->stepFrames(1);
    EXPECT_FALSE(shown("PropleDungeonList/Tip"));
    EXPECT_EQ(label("PropleDungeonList/Grid/Dungeon31/Name")->text, "成都会战");
    auto icon = [&](int id) {
        auto* n = app->node("Manager/UI Root/PropleDungeonList/Grid/Dungeon" + std::to_string(id) + "/Icon");
        auto* t = n ? n->getComponent<platform::ui::Texture>() : nullptr;
        return t ? t->texturePath : std::string("<none>");
    };
    EXPECT_EQ(icon(31), "Look/10106");
    EXPECT_EQ(icon(32), "Look/12258");
    // The list again replaces its rows.
    list->setResponse(dungeons({{32, "虎牢关"}}));
    app->stepFrames(1);
    // Checked in both places: the script's own rows and the node tree, where the row of dungeon 31
    // must be gone too.
    EXPECT_EQ(list->rows().size(), 1u);
    EXPECT_EQ(app->node("Manager/UI Root/PropleDungeonList/Grid/Dungeon31"), nullptr);

    tap("PropleDungeonList/Grid/Dungeon32/BtnPick");
    app->stepFrames(3);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // The team does not exist yet, so the instance is 0 and the picked dungeon, 32, is all the
    // request names.
    EXPECT_EQ(requests[0].fields, team61(1, 0, 32, 0));
    EXPECT_EQ(sm->getSceneViewer(screens::kPropleDungeonListScript), nullptr);
}

TEST_F(TeamDungeonTest, AnEmptyDungeonListShowsItsTip) {
    // Opened on its own, without the team list beneath it.
    auto* list = open<PropleDungeonListScript>(screens::kPropleDungeonListScript);
    ASSERT_NE(list, nullptr);
    list->setResponse(dungeons({}));
    EXPECT_TRUE(shown("PropleDungeonList/Tip"));
    EXPECT_TRUE(list->rows().empty());
    // This response never had a list set, unlike the empty one above, and must lead to the same
    // tip.
    list->setResponse(std::make_shared<msg::DungeonWarListResponse>());
    EXPECT_TRUE(shown("PropleDungeonList/Tip"));
}

}  // namespace
}  // namespace tk::test
