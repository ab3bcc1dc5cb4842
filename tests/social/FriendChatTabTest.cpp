// The friends panel where the player meets it: the chat screen's friends tab, opened through
// the real scene manager and window frame; private lines pushed to the chat store reach the
// panel through the chat screen, and the panel stays for the screen's life.

#include "FriendsFixture.h"

#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/NavipaneItem.h"
#include "platform/tween/TweenClasses.h"
#include "social/ChatView.h"

namespace tk::test {
namespace {

using com::varn::social::ChatView;

class FriendChatTabTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        platform::tween::registerTweenClasses(app->classes());
    }
    ChatView* chat() { return sm->getSceneViewer<ChatView>(screens::kChat); }
    static std::string pathOf(const platform::Node& node) {
        std::string path = node.name();
        for (const platform::Node* n = node.parent(); n && n->name() != "UI Root"; n = n->parent()) path = n->name() + "/" + path;
        return path;
    }
    // Chooses the frame's tab at that position, as a touch does.
    void chooseTab(int position) {
        auto* frame = chat()->GetComponentView<com::varn::manager::FrameWorkViewScript>();
        ASSERT_NE(frame, nullptr);
        tap(pathOf(frame->navipanes.at(static_cast<std::size_t>(position))->node()));
    }
    FriendScript* panel() {
        platform::Node* n = chat() ? chat()->FriendChat() : nullptr;
        return n ? n->getComponent<FriendScript>() : nullptr;
    }
};

TEST_F(FriendChatTabTest, TheFriendsTabShowsThePanelWhichTakesThePrivateLines) {
    receiveLists({friendEntry(1, "甲", true), friendEntry(2, "乙", true), friendEntry(3, "丙", false)});
    ASSERT_NE(sm->loadScene(screens::kChat), nullptr);
    app->stepFrames(2);
    ASSERT_NE(chat(), nullptr);
    EXPECT_EQ(panel(), nullptr) << "made the first time the tab is chosen";

    chooseTab(3);
    FriendScript* friends = panel();
    ASSERT_NE(friends, nullptr);
    EXPECT_TRUE(friends->node().activeInHierarchy());
    EXPECT_EQ(placed(*friends->gridFriends), (std::vector<std::string>{"A00000", "A00001", "B00002"}));
    ASSERT_NE(friends->currentSelectionFriend->Response(), nullptr);
    EXPECT_EQ(friends->currentSelectionFriend->Response()->User_id(), 1);

    // Lines pushed to the store: the selected friend's join his panel and are read; another
    // friend's make his row blink.
    push(privateLine(1, "出发了", 1000));
    push(privateLine(2, "等我", 2000));
    ASSERT_EQ(friends->currentSelectionFriend->friendChats().size(), 1u);
    EXPECT_EQ(friends->currentSelectionFriend->friendChats()[0]->labelChat->text, "出发了");
    EXPECT_FALSE(ChatManager::instance().IsHasUnreadChatsByFriendId(1));
    EXPECT_TRUE(friends->friends()[1]->IsChatTip());
    EXPECT_TRUE(ChatManager::instance().IsHasUnreadChatsByFriendId(2));

    // Another tab hides the panel; back on the friends tab it is the same panel.
    chooseTab(0);
    EXPECT_FALSE(friends->node().activeInHierarchy());
    chooseTab(3);
    EXPECT_EQ(panel(), friends);
    EXPECT_TRUE(friends->node().activeInHierarchy());

    // Its buttons open their screens over the chat screen.
    tap("ChatView/Content/FriendChat/BtnBlack");
    EXPECT_NE(sm->getSceneViewer<FriendBlackListView>(screens::kFriendBlackListView), nullptr);
}

}  // namespace
}  // namespace tk::test
