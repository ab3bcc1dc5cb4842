// The friends panel: its rows and their order, the selected friend with his private lines,
// the unread blink, the answer buttons, every request the player can send from it checked on
// the wire, the server's answers as the player sees them, and the profile it opens.

#include "FriendsFixture.h"

#include "framework/Color_.h"
#include "generals/GeneralsClasses.h"
#include "framework/targets/SocialTargets.h"
#include "platform/world/WorldClasses.h"

namespace tk::test {
namespace {

using com::varn::social::FriendChatItem;
using com::varn::social::FriendInfoScript;

// Tests the friends panel without the chat screen around it. SetUp opens an empty panel,
// receiveLists or threeFriends fills its rows, and the first row becomes the selected friend. From
// there a test either acts as the player, with taps and typing, and reads the requests with
// sent(), or acts as the server, with receive, and reads the rows and the selection. A private
// line needs two steps here: push puts it in the chat store and AddChatItem hands it to the panel.
class FriendPanelTest : public FriendsTest {
protected:
    FriendScript* panel = nullptr;
    void SetUp() override {
        FriendsTest::SetUp();
        panel = openPanel();
        ASSERT_NE(panel, nullptr);
    }
    // The selection object stays when no friend is selected; only its Response() is then null.
    // That is why tests may call this after the selected friend has been removed.
    FriendInfoScript& info() { return *panel->currentSelectionFriend; }
    std::string rows() { return panelPath() + "List/Grid/"; }
    // Gives null when no row has that name. A name holds for one online state only: A00001 becomes
    // B00001 when that friend goes offline, so look the row up again after such a change.
    FriendItem* row(const std::string& name) {
        platform::Node* n = node(rows() + name);
        return n ? n->getComponent<FriendItem>() : nullptr;
    }
    // The selected friend's line rows, top to bottom, as their texts.
    std::vector<std::string> lineTexts() {
        std::vector<std::string> out;
        // Reads the order on screen, newest first. friendChats() runs the other way, oldest first.
        for (platform::Node* n : info().chatGrid->placedChildren())
            out.push_back(n->getComponent<FriendChatItem>()->labelChat->text);
        return out;
    }
    // Two friends online (1, 2) and one offline (3); the player follows 3 of 50.
    void threeFriends() {
        // Gives the rows A00000, A00001 and B00002. Friend 1 is the mutual one, by the last
        // argument, and his name carries colour codes so that tests can see where they are kept.
        receiveLists({friendEntry(1, "[00ff00]甲[-]", true, 0, 31, 1, 1), friendEntry(2, "乙", true, 0, 32, 2),
                      friendEntry(3, "丙", false, 0, 33)});
    }
};

TEST_F(FriendPanelTest, OnlineRowsComeFirstAndRowNumbersSortPastNine) {
    std::vector<FriendPtr> list;
    // Positions 1, 5 and 9 are offline, the other nine online.
    for (int i = 0; i < 12; ++i) list.push_back(friendEntry(100 + i, "友" + std::to_string(i), i % 4 != 1));
    receiveLists(list);

    // The expected order is built from rowName: the letter puts online before offline, and the
    // number is the position in the received list, not the place within the group. This gives
    // A00000, A00002, A00003, A00004, A00006, A00007, A00008, A00010, A00011, then B00001, B00005,
    // B00009. The padding with zeros makes text order agree with number order.
    std::vector<std::string> want;
    for (int i = 0; i < 12; ++i)
        if (i % 4 != 1) want.push_back(FriendScript::rowName(true, static_cast<std::size_t>(i)));
    for (int i = 0; i < 12; ++i)
        if (i % 4 == 1) want.push_back(FriendScript::rowName(false, static_cast<std::size_t>(i)));
    EXPECT_EQ(placed(*panel->gridFriends), want);
    EXPECT_EQ(want[2], "A00003");
    EXPECT_EQ(want[7], "A00010") << "row 10 stands after row 3, not before row 2";
    EXPECT_EQ(want.back(), "B00009");

    // Laid out top to bottom in that order.
    float y = 1e9f;
    // The comparison is strict, so two rows laid at the same height fail as well.
    for (platform::Node* n : panel->gridFriends->placedChildren()) {
        EXPECT_LT(n->localPosition().y, y) << n->name();
        y = n->localPosition().y;
    }
}

TEST_F(FriendPanelTest, ARowShowsNameLevelGenderAndOnlineColour) {
    threeFriends();
    FriendItem* online = row("A00000");
    FriendItem* offline = row("B00002");
    ASSERT_NE(online, nullptr);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(online->labelName->text, "[00ff00]甲[-]");
    EXPECT_FALSE(online->labelName->markup) << "a player's name is drawn as plain text, its codes taken out";
    EXPECT_EQ(online->labelLevel->text, "等级:31");
    // The sprite follows the sixth friendEntry argument: 1 for friend 1 gives 10221, 2 for friend
    // 2 gives 10222.
    EXPECT_EQ(online->spriteGender->spriteName, "10221");
    EXPECT_EQ(row("A00001")->spriteGender->spriteName, "10222");
    const auto bright = com::varn::manager::Color_::GetColor(255, 234, 141);
    const auto grey = com::varn::manager::Color_::GetColor(190, 190, 190);
    EXPECT_EQ(online->labelName->color, bright);
    EXPECT_EQ(online->labelLevel->color, bright);
    EXPECT_EQ(offline->labelName->color, grey);
    EXPECT_EQ(offline->labelLevel->color, grey);
}

TEST_F(FriendPanelTest, TheOwnBlockFollowsThePlayersPropertiesWhileShown) {
    threeFriends();
    EXPECT_EQ(text(panelPath() + "Own/Name"), "[ff0000]主公[-]");
    EXPECT_FALSE(panel->labelPlayerName->markup);
    EXPECT_EQ(text(panelPath() + "Own/Level"), "等级:42");
    EXPECT_EQ(text(panelPath() + "Own/Follows"), "3/50");
    EXPECT_EQ(text(panelPath() + "Own/Fans"), "7");

    // The level changes on screen within the call; no frame has to pass.
    PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{43});
    EXPECT_EQ(text(panelPath() + "Own/Level"), "等级:43");
    // Hiding must stop the listening and showing must read everything afresh. Fans stay at 7 while
    // the property is already 9, and no later change arrives to correct them, so only the read on
    // showing brings the 9.
    panel->node().setActive(false);
    PlayerManager::instance().SetProperty(Property::fansNum, std::int32_t{9});
    EXPECT_EQ(text(panelPath() + "Own/Fans"), "7") << "hidden, the panel follows no property";
    panel->node().setActive(true);
    EXPECT_EQ(text(panelPath() + "Own/Fans"), "9") << "shown again, it takes the current values";
}

TEST_F(FriendPanelTest, TheFirstRowIsSelectedWithItsLinesAndMarkedRead) {
    // The lines arrive before the friends do, so selecting the first row has to fetch them from
    // the store. The second line, with false as its fourth argument, is the player's own.
    push(privateLine(1, "在吗", 1000));
    push(privateLine(1, "在", 2000, false));
    push(privateLine(2, "你好", 3000));
    threeFriends();

    ASSERT_NE(info().Response(), nullptr);
    EXPECT_EQ(info().Response()->User_id(), 1);
    EXPECT_EQ(text(panelPath() + "Info/Name"), "[00ff00]甲[-]");
    EXPECT_FALSE(info().labelName->markup);
    EXPECT_EQ(text(panelPath() + "Info/Level"), "等级:31");
    EXPECT_EQ(text(panelPath() + "Info/FollowState"), "互相关注");
    EXPECT_TRUE(shown(panelPath() + "Info/Mutual"));
    EXPECT_TRUE(shown(panelPath() + "Info/Operations"));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"在", "在吗"})) << "the newest line on top";
    // The stamp is 1000 ms after the start of 1970, shown at eight hours ahead of UTC; the minute
    // is written without a leading zero, so 8:0 and not 8:00.
    EXPECT_EQ(info().friendChats()[0]->labelChatTime->text, "1月1日 8:0") << "as the chat log writes it";
    EXPECT_FALSE(ChatManager::instance().IsHasUnreadChatsByFriendId(1)) << "shown lines count as read";
    EXPECT_FALSE(row("A00000")->IsChatTip());
    EXPECT_TRUE(row("A00001")->IsChatTip()) << "friend 2's line waits";
    EXPECT_TRUE(ChatManager::instance().IsHasUnreadChatsByFriendId(2));

    // The own line comes from the own template, the friend's from the partner's.
    const auto& chats = info().friendChats();
    // Index 0 is the older line, from the friend, placed left; index 1 is the player's own, placed
    // right.
    EXPECT_LT(chats[0]->node().findChild("Back")->localPosition().x, 0);
    EXPECT_GT(chats[1]->node().findChild("Back")->localPosition().x, 0);
}

TEST_F(FriendPanelTest, ALineFromAnotherFriendBlinksHisRowUntilHeIsSelected) {
    threeFriends();
    FriendItem* second = row("A00001");
    ASSERT_NE(second, nullptr);
    platform::Node& mark = second->spriteChat->node();
    ASSERT_FALSE(mark.activeSelf());

    auto line = privateLine(2, "来一局", 5000);
    // Both steps are needed: the store keeps the line for the moment friend 2 is selected, and the
    // panel call starts the blink.
    push(line);
    panel->AddChatItem(line);
    EXPECT_TRUE(second->IsChatTip());
    EXPECT_TRUE(mark.activeSelf()) << "the mark toggles at once";
    // Sampled between the toggles: at 0.1 s, 0.3 s, 0.5 s and 0.7 s.
    std::vector<bool> seen;
    // Three frames are 0.1 s and six are 0.2 s. With toggles at 0, 0.2, 0.4 and 0.6 s, each sample
    // falls midway between two of them, so a small drift in timing cannot turn the result.
    app->stepFrames(3);
    seen.push_back(mark.activeSelf());
    for (int i = 0; i < 3; ++i) {
        app->stepFrames(6);
        seen.push_back(mark.activeSelf());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false})) << "then every 0.2 s";
    EXPECT_TRUE(info().friendChats().empty()) << "friend 1 has no lines";

    tap(rows() + "A00001");
    EXPECT_EQ(info().Response()->User_id(), 2);
    EXPECT_FALSE(second->IsChatTip());
    // Either state is accepted, but it must hold. One second spans five toggles, an odd number, so
    // a blink still running would end in the opposite state.
    const bool stopped = mark.activeSelf();
    app->advance(1.0);
    EXPECT_EQ(mark.activeSelf(), stopped) << "the mark stays where it stopped";
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"来一局"}));
    EXPECT_FALSE(ChatManager::instance().IsHasUnreadChatsByFriendId(2));
}

TEST_F(FriendPanelTest, TheSelectedFriendsLinesStayAtTwentyNamedDownFromOneThousand) {
    threeFriends();
    // The limit is reached exactly but not passed, so no row is dropped yet.
    for (int i = 1; i <= 20; ++i) {
        auto line = privateLine(1, "第" + std::to_string(i) + "句", 1000 * i);
        push(line);
        panel->AddChatItem(line);
    }
    ASSERT_EQ(info().friendChats().size(), 20u);
    // Line n is named 1000 - n, so the first is chat999 and the twentieth chat980. In name order
    // the newest therefore comes first, which is the order on screen.
    EXPECT_EQ(info().friendChats().front()->node().name(), "chat999");
    EXPECT_EQ(info().friendChats().back()->node().name(), "chat980");
    EXPECT_FALSE(ChatManager::instance().IsHasUnreadChatsByFriendId(1)) << "a line of the selected friend is read";

    auto last = privateLine(1, "第21句", 21000);
    push(last);
    panel->AddChatItem(last);
    app->step();
    ASSERT_EQ(info().friendChats().size(), 20u);
    EXPECT_EQ(info().friendChats().front()->labelChat->text, "第2句") << "the oldest row went";
    EXPECT_EQ(info().friendChats().back()->labelChat->text, "第21句");
    EXPECT_EQ(info().friendChats().back()->node().name(), "chat980");
    EXPECT_EQ(info().friendChats().front()->node().name(), "chat999") << "the rows kept move up one number";
    // Counts the nodes too: the dropped row must leave the grid and not just the friendChats()
    // list.
    EXPECT_EQ(info().chatGrid->node().childCount(), 20u);
    const auto shownLines = lineTexts();
    ASSERT_EQ(shownLines.size(), 20u);
    EXPECT_EQ(shownLines.front(), "第21句") << "the newest line stands on top";
    EXPECT_EQ(shownLines[1], "第20句");
    EXPECT_EQ(shownLines.back(), "第2句");
}

TEST_F(FriendPanelTest, AnAnswerButtonAnswersTheSenderAndTheLineCountsAsAnswered) {
    for (auto [button, code] : {std::pair{"BtnYes", 9}, std::pair{"BtnNo", 10}}) {
        SCOPED_TRACE(button);
        // The first pass leaves its line answered in the store. Without the reset, the second
        // button would meet that line as well as its own, and the check for a single line would
        // fail.
        ChatManager::instance().reset();
        ChatManager::instance().setResponse(privateLine(1, "加入我的军团？", 7000, true, 7));
        threeFriends();
        sent();
        ASSERT_EQ(info().friendChats().size(), 1u);
        FriendChatItem* line = info().friendChats()[0].get();
        // The path uses the line's current node name, since line rows are numbered as they are
        // made.
        const std::string answers = panelPath() + "Info/Lines/Grid/" + line->node().name() + "/Answers/";
        ASSERT_TRUE(shown(answers + button));

        tap(answers + button);
        const auto out = sent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].id, 73);
        EXPECT_EQ(out[0].fields, (nlohmann::json{{"reqType", code}, {"user_id", 1}}));
        EXPECT_FALSE(shown(answers + button));
        // The line was stored with 7 and now reads 6. Changing the store and not only the row
        // matters because rows are made again from the store when a friend is selected.
        EXPECT_EQ((*ChatManager::instance().getItemByUserId(1))[0]->ChatType(), 6) << "the store's line is answered";
    }
}

TEST_F(FriendPanelTest, ThePanelsRequestsGoOutFieldByField) {
    threeFriends();
    sent();
    struct Case {
        const char* what;
        std::function<void()> act;
        nlohmann::json want;
    };
    const std::string info = panelPath() + "Info/";
    // The cases share one panel and run in order. None of them removes the friend: a request alone
    // does not change the rows, only a server record does, so friend 1 is still selected for the
    // last case.
    const std::vector<Case> cases{
        {"a private line to the selected friend",
         [&] {
             // The colour codes are typed on purpose: they must reach the wire unchanged, as must
             // those in the friend's name.
             ASSERT_EQ(app->type("UI Root/" + info + "Input", "[ff0000]你好"), "");
             tap(info + "BtnSend");
             EXPECT_EQ(panel->input->text, "") << "the input empties";
         },
         {{"reqType", 7}, {"user_id", 1}, {"userName", "[00ff00]甲[-]"}, {"chatMsg", "[ff0000]你好"}}},
        {"a higher follow limit", [&] { tap(panelPath() + "Own/BtnMax"); }, {{"reqType", 6}, {"user_id", 0}}},
        {"no longer following, confirmed",
         [&] {
             tap(info + "Operations/BtnUnfollow");
             EXPECT_EQ(dialogText(), "确定不再关注该玩家吗？");
             EXPECT_TRUE(sent().empty()) << "nothing before the confirm";
             answer(true);
         },
         {{"reqType", 2}, {"user_id", 1}, {"userName", "[00ff00]甲[-]"}}},
        {"blacklisting, confirmed",
         [&] {
             tap(info + "Operations/BtnBlacklist");
             EXPECT_EQ(dialogText(), "确定将该玩家加入黑名单吗？");
             answer(true);
         },
         {{"reqType", 4}, {"user_id", 1}, {"userName", "[00ff00]甲[-]"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT that fails inside the action leaves only that action. The count of requests
        // below is what stops the test.
        c.act();
        const auto out = sent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].id, 73);
        EXPECT_EQ(out[0].fields, c.want);
    }
}

TEST_F(FriendPanelTest, EmptyInputsAndCancelledOperationsSendNothing) {
    threeFriends();
    sent();
    tap(panelPath() + "Info/BtnSend");
    tap(panelPath() + "Info/Operations/BtnUnfollow");
    answer(false);
    tap(panelPath() + "Info/Operations/BtnBlacklist");
    answer(false);
    // The two operations use the codes they are sent with, 2 and 4. Cancelling keeps the 4, unlike
    // the blacklist screen, which drops its held record on cancel.
    EXPECT_EQ(info().friendOperationType(), 4) << "a cancelled operation waits until the next one replaces it";
    EXPECT_TRUE(sent().empty());

    // A record with 5 ends a follow. All three friends go, so nobody can be selected.
    receive(friendEntry(1, "甲", true, 5));
    receive(friendEntry(2, "乙", true, 5));
    receive(friendEntry(3, "丙", false, 5));
    ASSERT_EQ(info().Response(), nullptr);
    // The input is filled so that the missing friend, and not an empty text, is what holds the
    // request back.
    ASSERT_EQ(app->type("UI Root/" + panelPath() + "Info/Input", "有人吗"), "");
    panel->OnSubmit();
    EXPECT_TRUE(sent().empty()) << "no friend is shown";
}

TEST_F(FriendPanelTest, FollowingByNameSendsTheTypedNameAndCloses) {
    threeFriends();
    tap(panelPath() + "BtnAdd");
    ASSERT_NE(sm->getSceneViewer(screens::kFriendAddView), nullptr);
    tap("FriendAdd/BtnOk");
    // The empty name also leaves the screen open, so the player can go on typing.
    EXPECT_TRUE(sent().empty()) << "an empty name sends nothing";
    ASSERT_NE(sm->getSceneViewer(screens::kFriendAddView), nullptr);

    ASSERT_EQ(app->type("UI Root/FriendAdd/Name", "[ff0000]赵云"), "");
    tap("FriendAdd/BtnOk");
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 73);
    // Only the name is known at this point, so the user id goes out as 0.
    EXPECT_EQ(out[0].fields, (nlohmann::json{{"reqType", 3}, {"user_id", 0}, {"userName", "[ff0000]赵云"}}));
    app->stepFrames(3);
    // The viewer is gone altogether, where the blacklist screen is merely hidden by its back
    // button.
    EXPECT_EQ(sm->getSceneViewer(screens::kFriendAddView), nullptr);
}

TEST_F(FriendPanelTest, TheServersChangesShowInTheRowsTheSelectionAndTheFollowCount) {
    threeFriends();
    ASSERT_EQ(info().Response()->User_id(), 1);

    // Friend 2 goes offline: his row keeps its number, turns grey and moves below the online.
    receive(friendEntry(2, "乙", false, 0, 35, 2));
    EXPECT_EQ(placed(*panel->gridFriends), (std::vector<std::string>{"A00000", "B00001", "B00002"}));
    FriendItem* second = row("B00001");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->labelLevel->text, "等级:35");
    EXPECT_EQ(second->labelName->color, com::varn::manager::Color_::GetColor(190, 190, 190));

    // The selected friend changes: the panel redraws him.
    receive(friendEntry(1, "甲甲", true, 0, 40, 1, 0));
    EXPECT_EQ(text(panelPath() + "Info/Name"), "甲甲");
    EXPECT_EQ(text(panelPath() + "Info/FollowState"), "已关注");
    EXPECT_FALSE(shown(panelPath() + "Info/Mutual"));

    // A new follow is added at the end; a change for no row is ignored.
    receive(friendEntry(4, "丁", true));
    EXPECT_NE(row("A00003"), nullptr);
    EXPECT_EQ(panel->friends().size(), 4u);

    // The selected friend is no longer followed: his row goes, the panel empties and the
    // count follows the cache.
    receive(friendEntry(1, "甲甲", true, 5));
    EXPECT_EQ(row("A00000"), nullptr);
    EXPECT_EQ(panel->friends().size(), 3u);
    // Removing the selected friend does not select another one, although three rows are left.
    EXPECT_EQ(info().Response(), nullptr);
    for (const char* part : {"Name", "Level", "FollowState", "Icon", "Mutual", "Operations"})
        EXPECT_FALSE(shown(panelPath() + "Info/" + part)) << part;
    // The count began at 3, rose to 4 with friend 4 and is back at 3 without friend 1.
    EXPECT_EQ(text(panelPath() + "Own/Follows"), "3/50");

    // Blacklisting a friend takes him off the friend rows too.
    receive(friendEntry(3, "丙", false, 1));
    EXPECT_EQ(row("B00002"), nullptr);
    EXPECT_EQ(text(panelPath() + "Own/Follows"), "2/50");
    receive(friendEntry(99, "无", true, 5));
    // Friends 2 and 4 remain; the unknown id 99 changes nothing.
    EXPECT_EQ(panel->friends().size(), 2u);
}

TEST_F(FriendPanelTest, TheDetailButtonOpensTheFriendsProfile) {
    // The profile screen needs classes that the other tests here do without, so they are
    // registered before the tap that loads it.
    com::varn::generals::registerGeneralsClasses(app->classes());
    platform::world::registerWorldClasses(app->classes());
    threeFriends();
    sent();
    tap(panelPath() + "Info/Operations/BtnDetail");
    auto* profile = sm->getSceneViewer<com::varn::manager::targets::IPlayerViewer>(screens::kPlayerViewer);
    ASSERT_NE(profile, nullptr);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 72);
    // The default of -1 makes a missing field fail, since neither expected value is -1.
    EXPECT_EQ(out[0].fields.value("type", -1), 0);
    EXPECT_EQ(out[0].fields.value("user_id", -1), 1);
}

}  // namespace
}  // namespace tk::test
