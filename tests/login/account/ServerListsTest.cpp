// The server panel, the server list and the role list: what they show and the requests
// that take the player from a server to the game.

#include "AccountFixture.h"
#include "login/account/PlayerListView.h"
#include "login/account/ServerScript.h"
#include "login/account/ServerViewScript.h"

namespace tk::test {
namespace {

using com::varn::messages::ServerListResponse;
using com::varn::messages::ServerResponse;
using com::varn::messages::ServerRole;

// The port is 9000 plus the id, so a test can tell from the port alone which server was taken: id
// 7 gives 9007. The state is narrowed to one byte, so callers must keep it within 0 to 255.
std::shared_ptr<ServerResponse> server(int id, const std::string& name, int state, bool hasRole, bool isNew) {
    auto s = std::make_shared<ServerResponse>();
    s->setServer_id(id);
    s->setServer_name(name);
    s->setState(static_cast<std::uint8_t>(state));
    s->setRemote_host("game.example.com");
    s->setRemote_port(9000 + id);
    s->setIsHasRole(hasRole);
    s->setIsNewServer(isNew);
    return s;
}

// Both vectors are set even when they are empty, so the view gets an empty list and not a null
// one. Type 0 tells this reply from the role list below, which uses type 1.
std::shared_ptr<ServerListResponse> serverList(std::vector<std::shared_ptr<ServerResponse>> played,
                                               std::vector<std::shared_ptr<ServerResponse>> fresh) {
    auto l = std::make_shared<ServerListResponse>();
    l->setHasLoginServerResponseList(std::make_shared<std::vector<std::shared_ptr<ServerResponse>>>(std::move(played)));
    l->setNewServerResponseList(std::make_shared<std::vector<std::shared_ptr<ServerResponse>>>(std::move(fresh)));
    l->setResType(0);
    return l;
}

// Ids run from 700, levels from 10, and icons cycle through 0 to 3. The third role (i = 2) is user
// 702 at level 12 with icon 2, and a fifth would be back at icon 0. A count of 0 gives an empty
// list, not null.
std::shared_ptr<ServerListResponse> roleList(int count) {
    auto l = std::make_shared<ServerListResponse>();
    auto roles = std::make_shared<std::vector<std::shared_ptr<ServerRole>>>();
    for (int i = 0; i < count; ++i) {
        auto r = std::make_shared<ServerRole>();
        r->setUserId(700 + i);
        r->setUserName("角色" + std::to_string(i + 1));
        r->setLevel(10 + i);
        r->setIcon(i % 4);
        roles->push_back(r);
    }
    l->setRoleList(roles);
    l->setResType(1);
    return l;
}

class ServerListsTest : public AccountTest {
protected:
    login::LoginViewScript* loginWithServer(std::shared_ptr<ServerResponse> s) {
        setLoginType(1);
        auto* screen = openLogin();
        // As the response dispatcher hands it over.
        auto* target = sm->getSceneViewer<com::varn::manager::targets::ILoginView>(50101);
        // An ASSERT needs a function that returns void, so this one only records the failure, and
        // the null check after it keeps the test from crashing.
        EXPECT_NE(target, nullptr);
        if (target) target->setSResponse(std::move(s));
        app->stepFrames(2);
        return screen;
    }
    // With a null list no reply is handed over, which lets a test look at the request the view
    // makes by itself on opening.
    login::ServerViewScript* openServerList(std::shared_ptr<ServerListResponse> list) {
        auto* view = sm->loadScene<login::ServerViewScript>(60030);
        app->stepFrames(2);
        if (view && list) view->setResponse(std::move(list));
        app->stepFrames(2);
        return view;
    }
    // The names of the rows on show, top to bottom.
    static std::vector<std::string> visibleRows(login::ServerViewScript& view) {
        // Rows that a tab filters out stay in items and are only switched off, so items.size()
        // counts all servers while this list counts those on show.
        std::vector<std::string> out;
        for (auto& item : view.items)
            if (auto* row = item.get(); row && row->node().activeSelf()) out.push_back(row->labelServerName->text);
        return out;
    }
};

TEST_F(ServerListsTest, ServerPanelShowsTheNamedServerAndEntersIt) {
    auto* screen = loginWithServer(server(7, "桃园结义", 1, true, false));
    EXPECT_EQ(panelName(*screen), "ServerPanel");
    auto* p = panel<login::ServerScript>(*screen);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->serverName->text, "桃园结义");
    EXPECT_FALSE(screen->objHelp->activeSelf());
    EXPECT_FALSE(p->btnBack->activeSelf()) << "the switch button is for YSDK publishers";
    // The server's box ends before the list button beside it begins.
    const platform::Node* box = app->node("Manager/UI Root/LoginView/LoginManager/ServerPanel/ServerBack");
    const platform::Node* list = app->node("Manager/UI Root/LoginView/LoginManager/ServerPanel/BtnList/Back");
    ASSERT_TRUE(box && list);
    // Position is taken as the centre and scale as the full width, so adding half gives the right
    // edge of the box and subtracting half the left edge of the button.
    EXPECT_LE(box->position().x + box->lossyScale().x / 2, list->position().x - list->lossyScale().x / 2);
    tap("LoginView/LoginManager/ServerPanel/BtnEnter");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 4);
    // The whole object is compared, so a field too many fails the test as much as a missing one.
    EXPECT_EQ(requests[0].fields, nlohmann::json::parse(R"({"type":1,"server_id":7,"nickName":"0","sax":0,"headIcon":0})"));
    ASSERT_TRUE(GameCache::sResponse);
    // 9000 + 7: entering also left the chosen server in the cache.
    EXPECT_EQ(GameCache::sResponse->Remote_port(), 9007);
}

TEST_F(ServerListsTest, ServerPanelRefusesClosedServersAndListsForNewOnes) {
    auto* screen = loginWithServer(server(7, "维护服", 0, true, false));
    tap("LoginView/LoginManager/ServerPanel/BtnEnter");
    // The server has a character, yet state 0 alone is enough to refuse it, and nothing is sent.
    EXPECT_EQ(dialogText(), "服务器维护中，暂时无法进入");
    EXPECT_TRUE(sent().empty());
    press("OnBack");

    // A server where the account has no character opens the list, not the creation.
    screen->setSResponse(server(8, "新服", 2, false, true));
    app->stepFrames(2);
    tap("LoginView/LoginManager/ServerPanel/BtnEnter");
    EXPECT_NE(sm->getSceneViewer<login::ServerViewScript>(60030), nullptr);
    // 50113 is the creation screen, which a row of the list opens in a later test. The panel's
    // button must stop at the list.
    EXPECT_EQ(sm->getSceneViewer(50113), nullptr);
}

TEST_F(ServerListsTest, ServerPanelLogsInAgainWithTheRememberedAccount) {
    auto* screen = loginWithServer(server(7, "桃园结义", 1, true, false));
    // No account is remembered yet, so the call can only raise the dialog. The same call after
    // remember() sends the login.
    panel<login::ServerScript>(*screen)->OnSendServer();
    EXPECT_EQ(dialogText(), "请先登录账号");
    EXPECT_TRUE(sent().empty());
    press("OnBack");
    remember("liubei", "pw1");
    panel<login::ServerScript>(*screen)->OnSendServer();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["type"], 0);
    EXPECT_EQ(requests[0].fields["userName"], "liubei");
    EXPECT_EQ(requests[0].fields["newPassword"], "0");
    // Back to the account panels is only for YSDK publishers.
    panel<login::ServerScript>(*screen)->OnBackLogin();
    // A step is given so that a change of panel, had one been asked for, would show in the next
    // check.
    app->step();
    EXPECT_EQ(panelName(*screen), "ServerPanel");
}

TEST_F(ServerListsTest, ServerListJoinsSortsAndFiltersByTab) {
    // Set before the view opens, because the request made on opening takes its server_id from the
    // cache.
    GameCache::server_id = 5;
    auto* view = openServerList(nullptr);
    ASSERT_NE(view, nullptr);
    auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields["type"], 0);
    EXPECT_EQ(asked[0].fields["server_id"], 5);

    // Server 3 is both new and played: one row.
    view->setResponse(serverList({server(2, "二服", 1, true, false), server(3, "三服", 1, true, true)},
                                 {server(3, "三服", 1, true, true), server(9, "九服", 2, false, true)}));
    app->stepFrames(2);
    // Four entries go in and three rows come out, since server 3 is joined by its id. The order is
    // 9, 3, 2, highest id first.
    ASSERT_EQ(view->items.size(), 3u);
    EXPECT_EQ(view->items[0]->response->Server_id(), 9);
    EXPECT_EQ(view->items[2]->response->Server_id(), 2);
    // Some server has a character: the first tab.
    EXPECT_EQ(view->labelTitle->text, "我的服务器");
    // This tab keeps the rows with a character. Server 9 has none, so it is hidden but still sits
    // at items[0].
    EXPECT_EQ(visibleRows(*view), (std::vector<std::string>{"三服", "二服"}));
    EXPECT_EQ(view->items[0]->labelServerState->text, "繁忙");
    // The mark follows the new flag: server 9 has it and server 2 does not.
    EXPECT_TRUE(view->items[0]->spriteTuiJian->activeSelf());
    EXPECT_FALSE(view->items[2]->spriteTuiJian->activeSelf());
    tap("ServerView/Tabs/New");
    // Server 3 has both a character and the new flag, so it shows under this tab as well as under
    // the first.
    EXPECT_EQ(visibleRows(*view), (std::vector<std::string>{"九服", "三服"}));
    tap("ServerView/Tabs/All");
    EXPECT_EQ(visibleRows(*view).size(), 3u);
    EXPECT_FALSE(view->labelEmptyTip->activeSelf());
}

TEST_F(ServerListsTest, ServerListWithoutCharactersOpensOnNewServers) {
    auto* view = openServerList(serverList({}, {server(4, "四服", 1, false, false)}));
    EXPECT_EQ(view->labelTitle->text, "新服推荐");
    // Server 4 came in the new list but its own flag says it is not new. The tab goes by the flag,
    // so the row is hidden and the empty tip appears.
    EXPECT_TRUE(visibleRows(*view).empty());
    EXPECT_TRUE(view->labelEmptyTip->activeSelf());
}

TEST_F(ServerListsTest, ARoleOnlyOnADroppedPlayedDuplicateDoesNotChooseTheFirstTab) {
    // Server 7 is listed as new without a role and as played with one; the new entry is
    // the row kept, so no row has a role and the list opens where its rows are.
    auto* view = openServerList(serverList({server(7, "七服", 1, true, false)}, {server(7, "七服", 1, false, true)}));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->items.size(), 1u);
    EXPECT_EQ(view->labelTitle->text, "新服推荐");
    EXPECT_EQ(visibleRows(*view), std::vector<std::string>{"七服"});
    EXPECT_FALSE(view->labelEmptyTip->activeSelf());
}

TEST_F(ServerListsTest, RowsEnterTheirServerOrCreateACharacter) {
    auto* view = openServerList(serverList({server(2, "二服", 1, true, false)},
                                           {server(9, "九服", 1, false, true), server(6, "六服", 0, false, true)}));
    // The result is dropped on purpose. Reading the requests also clears them, so the checks that
    // follow see only what the rows send.
    sent();
    tap("ServerView/Tabs/All");
    // The rows are sorted 9, 6, 2, so the closed server is in the middle. The assert protects the
    // index used next.
    ASSERT_EQ(view->items[1]->response->Server_id(), 6);
    view->items[1]->OnSend();  // state 0: nothing
    EXPECT_TRUE(sent().empty());
    // The refusal comes before the cache is touched, so no server is left chosen.
    EXPECT_EQ(GameCache::server_id, 0);
    view->items[0]->OnSend();
    app->stepFrames(2);
    EXPECT_EQ(GameCache::server_id, 9);
    EXPECT_NE(sm->getSceneViewer(50113), nullptr) << "no character there: the creation opens";
    EXPECT_EQ(sm->getSceneViewer(60030), nullptr);

    // The first view closed when the creation opened, so its pointer must be replaced before any
    // row is used again.
    view = openServerList(serverList({server(2, "二服", 1, true, false)}, {}));
    sent();
    view->items[0]->OnSend();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // A server with a character is entered straight from its row. Unlike the request of the server
    // panel, this one has no nickName.
    EXPECT_EQ(requests[0].fields, nlohmann::json::parse(R"({"type":1,"server_id":2,"sax":0,"headIcon":0})"));
    EXPECT_EQ(GameCache::server_id, 2);
}

TEST_F(ServerListsTest, RoleListPlacesItsGridAndBeginsWithTheChosenRole) {
    GameCache::server_id = 3;
    auto* view = sm->loadScene<login::PlayerListView>(50124);
    ASSERT_NE(view, nullptr);
    app->stepFrames(2);
    // Both values are read before any roles arrive, so home is the place the layout gives the
    // grid.
    const float cell = view->grid->cellWidth;
    const float home = view->grid->node().localPosition().x;
    struct Case {
        int roles;
        float x;
        bool arrows;
    };
    // Up to three roles, the grid moves left by (n - 1) / 2 cells: 0 for one role, half a cell for
    // two, a whole cell for three. Four leave it at home. Five move it 1.5 cells and bring up the
    // arrows. Four runs right after five, so home must also hold after an earlier move.
    for (const Case& c : {Case{5, -1.5f * cell, true}, Case{4, home, false}, Case{3, -cell, false},
                          Case{2, -0.5f * cell, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.roles);
        view->setResponse(roleList(c.roles));
        app->stepFrames(2);
        EXPECT_FLOAT_EQ(view->grid->node().localPosition().x, c.x);
        EXPECT_EQ(view->parentArrows->activeSelf(), c.arrows);
        ASSERT_TRUE(view->currentPlayer);
        // Each new list chooses its first row again, whatever was chosen before.
        EXPECT_EQ(view->currentPlayer->UserId(), 700) << "the first row is chosen";
    }
    view->setResponse(roleList(3));
    app->stepFrames(2);
    // Row 1 was built with i = 1, hence level 10 + 1 and icon 1 % 4 = 1.
    EXPECT_EQ(view->items[1]->labelLevel->text, "等级:11");
    EXPECT_EQ(view->items[1]->textureLook->texturePath, "Login/Player-1");
    tap("PlayerList/Grid/PlayerItem");
    view->items[2]->node().getComponent<platform::ui::UICheckbox>()->OnClick();
    // Two rows were clicked and the last one counts: 700 + 2.
    EXPECT_EQ(view->currentPlayer->UserId(), 702);
    tap("PlayerList/BtnBegin");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, nlohmann::json::parse(R"({"type":4,"server_id":3,"sax":0,"headIcon":0,"user_id":702})"));

    view->setResponse(roleList(0));
    // The empty list must drop role 702 at once, with no frame in between, or the begin call below
    // would still send it.
    EXPECT_FALSE(view->currentPlayer);
    view->OnBeginGame();
    EXPECT_TRUE(sent().empty()) << "nothing chosen, nothing sent";
}

}  // namespace
}  // namespace tk::test
