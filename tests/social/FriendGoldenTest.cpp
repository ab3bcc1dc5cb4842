// The friends panel on the chat screen's friends tab, drawn by the software renderer with the
// real fonts: three friends, the first selected with his lines, one of them waiting for the
// player's answer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include <filesystem>

#include "FriendsFixture.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/NavipaneItem.h"
#include "platform/tween/TweenClasses.h"
#include "social/ChatView.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// Draws the friends tab with real fonts and compares the picture with a stored one. SetUp prepares
// fonts, tween classes, background and layout height before any screen is loaded; the test then
// fills the player, the chat store and the friend lists, opens the tab and lets time run.
class FriendGoldenTest : public FriendsTest {
protected:
    void SetUp() override {
        std::string error;
        // The fonts are opened before the base SetUp, so glyphs() has them ready from the start.
        // If they fail to open, the rest of SetUp is skipped.
        ASSERT_TRUE(fonts.open(&error)) << error;
        FriendsTest::SetUp();
        platform::tween::registerTweenClasses(app->classes());
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(FriendGoldenTest, ThePanelWithTheSelectedFriendsLines) {
    PlayerManager::instance().SetProperty(Property::userName, std::string("曹孟德"));
    PlayerManager::instance().SetProperty(Property::fansNum, std::int32_t{12});
    // Lines go into the store before the panel exists, so it must fetch them itself: three for
    // friend 1, one for friend 2.
    ChatManager::instance().setResponse(privateLine(1, "今晚一起打国战吗？", 1767225600000));
    ChatManager::instance().setResponse(privateLine(1, "好，八点见", 1767225660000, false));
    ChatManager::instance().setResponse(privateLine(1, "邀请你加入军团", 1767225720000, true, 7));
    ChatManager::instance().setResponse(privateLine(2, "在吗", 1767225780000));
    receiveLists({friendEntry(1, "赵子龙", true, 0, 45, 1, 1), friendEntry(2, "[ff0000]貂蝉[-]", true, 0, 38, 2),
                  friendEntry(3, "张翼德", false, 0, 40)},
                 {}, 3, 50, 12);
    auto* chat = sm->loadScene<com::varn::social::ChatView>(screens::kChat);
    ASSERT_NE(chat, nullptr);
    app->stepFrames(2);
    auto* frame = chat->GetComponentView<com::varn::manager::FrameWorkViewScript>();
    ASSERT_NE(frame, nullptr);
    tap("ChatView/FrameWork/Tabs/" + frame->navipanes.at(3)->node().name());
    FriendScript* panel = chat->FriendChat() ? chat->FriendChat()->getComponent<FriendScript>() : nullptr;
    ASSERT_NE(panel, nullptr);
    // A waiting row's mark toggles every 0.2 s, so another length of time can catch it in its
    // other state and change the picture.
    app->advance(0.5);
    EXPECT_EQ(panel->currentSelectionFriend->friendChats().size(), 3u);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_SOCIAL_GOLDEN_DIR) / "friends_panel.png"), "");
}

}  // namespace
}  // namespace tk::test
