// The blacklist screen: opened from the friends panel, its rows and scroll mark, taking a
// player off the list after the confirm dialog, and following the cache over its life: a
// screen closed and opened again shows the current list and hears later changes.

#include "FriendsFixture.h"

namespace tk::test {
namespace {

// Opens the blacklist screen with the friends panel's own button and compares its rows with the
// records fed in. A test fills both lists with receiveLists before openFromPanel, then sends
// single changes with receive. The fourth friendEntry argument picks the effect here: 1 adds a
// row, 6 takes one off. The view pointer stays good across a close, because the same object is
// shown again.
class FriendBlackListTest : public FriendsTest {
protected:
    // EXPECT rather than ASSERT, since ASSERT may only stand in a function returning void. A
    // failure here does not stop the test, so each caller asserts that the returned view is not
    // null.
    FriendBlackListView* openFromPanel() {
        FriendScript* panel = openPanel();
        EXPECT_NE(panel, nullptr);
        tap(panelPath() + "BtnBlack");
        return sm->getSceneViewer<FriendBlackListView>(screens::kFriendBlackListView);
    }
    std::vector<int> ids(const FriendBlackListView& view) {
        std::vector<int> out;
        for (const auto& r : view.lists()) out.push_back(r->Response()->User_id());
        return out;
    }
    // Ids count up from the first and even positions are online: blacklisted(200, 3) gives 200
    // online, 201 offline and 202 online, named 黑0 to 黑2.
    static std::vector<FriendPtr> blacklisted(int from, int count) {
        std::vector<FriendPtr> out;
        for (int i = 0; i < count; ++i) out.push_back(friendEntry(from + i, "黑" + std::to_string(i), i % 2 == 0, 1));
        return out;
    }
};

TEST_F(FriendBlackListTest, ItListsTheBlacklistAndShowsTheScrollMarkAboveSixteenRows) {
    // Seventeen is the smallest count that shows the mark. One removal below brings it to 16 and
    // hides it, one addition brings it back.
    receiveLists({friendEntry(1, "甲", true)}, blacklisted(200, 17));
    FriendBlackListView* view = openFromPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lists().size(), 17u);
    EXPECT_EQ(view->grid->node().childCount(), 17u);
    EXPECT_TRUE(shown("FriendBlackList/More"));
    EXPECT_EQ(view->lists()[0]->labelName->text, "黑0");

    receive(friendEntry(205, "黑5", false, 6));
    EXPECT_EQ(view->lists().size(), 16u);
    EXPECT_FALSE(shown("FriendBlackList/More")) << "16 rows fit";
    receive(friendEntry(999, "无", false, 6));
    EXPECT_EQ(view->lists().size(), 16u) << "a removal without a row is ignored";
    receive(friendEntry(1, "甲", true, 1));
    EXPECT_EQ(view->lists().size(), 17u) << "a friend blacklisted joins the rows";
    EXPECT_TRUE(shown("FriendBlackList/More"));
}

TEST_F(FriendBlackListTest, AnEmptyListSaysSoInPlaceOfTheHint) {
    receiveLists({}, blacklisted(200, 1));
    FriendBlackListView* view = openFromPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(shown("FriendBlackList/Hint"));
    EXPECT_FALSE(shown("FriendBlackList/Empty"));

    // The last row goes, so the two labels must swap; the next record swaps them back without
    // reopening the screen.
    receive(friendEntry(200, "黑0", true, 6));
    EXPECT_TRUE(view->lists().empty());
    EXPECT_FALSE(shown("FriendBlackList/Hint")) << "nothing left to press";
    EXPECT_TRUE(shown("FriendBlackList/Empty"));

    receive(friendEntry(201, "黑1", true, 1));
    EXPECT_TRUE(shown("FriendBlackList/Hint"));
    EXPECT_FALSE(shown("FriendBlackList/Empty"));
}

TEST_F(FriendBlackListTest, ARowIsTakenOffOnlyAfterTheConfirm) {
    receiveLists({}, blacklisted(200, 3));
    FriendBlackListView* view = openFromPanel();
    ASSERT_NE(view, nullptr);
    // Reading the sent requests also clears them, so the checks below see only what the dialog
    // causes.
    sent();

    tap("FriendBlackList/List/Grid/Black201");
    EXPECT_EQ(dialogText(), "确定将该玩家移出黑名单吗？");
    // The tapped row's record is held while the dialog is open and dropped on cancel.
    ASSERT_NE(view->currentResponse(), nullptr);
    answer(false);
    EXPECT_EQ(view->currentResponse(), nullptr);
    EXPECT_TRUE(sent().empty()) << "cancelled";

    tap("FriendBlackList/List/Grid/Black202");
    answer(true);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 73);
    EXPECT_EQ(out[0].fields, (nlohmann::json{{"reqType", 8}, {"user_id", 202}, {"userName", "黑2"}}));
    // Called directly with no dialog open: the confirmed request has used up the held record, so a
    // second call has nothing to send.
    view->DelFriend();
    EXPECT_TRUE(sent().empty()) << "one confirm, one request";
}

TEST_F(FriendBlackListTest, ClosedAndOpenedAgainItShowsTheCurrentListAndFollowsIt) {
    receiveLists({}, blacklisted(200, 2));
    FriendBlackListView* view = openFromPanel();
    ASSERT_NE(view, nullptr);
    tap("FriendBlackList/BtnBack");
    ASSERT_FALSE(view->node().activeSelf()) << "kept in memory, hidden";

    // The cache becomes 201 and 300 while the hidden rows still read 200 and 201.
    receive(friendEntry(300, "新黑", true, 1));
    receive(friendEntry(200, "黑0", true, 6));
    EXPECT_EQ(ids(*view), (std::vector<int>{200, 201})) << "hidden, it follows nothing";

    ASSERT_EQ(sm->loadScene(screens::kFriendBlackListView), view);
    app->stepFrames(2);
    EXPECT_EQ(ids(*view), (std::vector<int>{201, 300})) << "shown again, the current list";
    receive(friendEntry(301, "又黑", false, 1));
    EXPECT_EQ(ids(*view), (std::vector<int>{201, 300, 301})) << "and its changes";

    // The second close goes through the scene manager instead of the button. The change after it
    // shows that listening starts again at each showing, not only at the first.
    sm->RemoveScene(screens::kFriendBlackListView);
    app->stepFrames(2);
    ASSERT_EQ(sm->loadScene(screens::kFriendBlackListView), view);
    app->stepFrames(2);
    receive(friendEntry(201, "黑1", false, 6));
    EXPECT_EQ(ids(*view), (std::vector<int>{300, 301})) << "each time it is shown";
}

}  // namespace
}  // namespace tk::test
