#pragma once
// The chat screen (60055): the public channels as tabs of its window frame, one list of recent
// lines per tab, an input that sends a line to the tab's channel, and the friends tab, which
// hosts the friends panel. It reads and follows the chat store and never keeps lines itself: a
// line the player sends shows when the server pushes it back.
//
// A tab's chat type is its function id modulo 10; the friends tab is 700056. Its panel is
// component 40040, made the first time the tab is chosen under the parent of the channel part
// (the template's "Content"); it takes the private lines that arrive meanwhile through
// targets::IChatFriendPanel. Without that component the tab stays an empty place.
//
// Around it: the menu of one line (60056, ChatMenuView), the face picker of the input (60057,
// ChatFaceView with ChatFaceItemView cells), the channel rows (ChatItemView) and the chat button
// other screens carry (ChatViewScript).
//
// Lines and captions that players wrote are shown as written: their labels take no colour
// mark-up.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/SceneViewer.h"
#include "game/MainHooks.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ChatResponse;
}

namespace com::varn::social {

using ChatPtr = std::shared_ptr<com::varn::messages::ChatResponse>;

class ChatView;
class ChatFaceView;

// One row of a channel list; tapping it opens the line's menu.
class ChatItemView : public platform::Component {
    TK_MESSAGES(ChatItemView, platform::Component) { t.on("OnActivate", &ChatItemView::OnActivate); }

public:
    // The odd rows' background.
    static constexpr platform::Color kOddColor{0.5804f, 0.5647f, 0.5647f, 1.0f};

    // Template fields.
    platform::ComponentRef<platform::ui::Texture> spriteLook;
    platform::ComponentRef<platform::ui::Label> labelContent;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::NodeRef transformButtonRoot;

    ChatView* Viewer() const { return m_viewer.get(); }
    void setViewer(ChatView* viewer);
    bool IsOdd() const { return m_isOdd; }
    void setIsOdd(bool odd) { m_isOdd = odd; }
    const ChatPtr& Response() const { return response; }
    // Draws the row.
    void setResponse(ChatPtr line);
    void OnActivate(bool on);

private:
    platform::ComponentRef<ChatView> m_viewer;
    bool m_isOdd = false;
    ChatPtr response;
};

class ChatView : public com::varn::manager::SceneViewer, public com::varn::manager::mainui::IChatUpdater {
    TK_MESSAGES(ChatView, com::varn::manager::SceneViewer) {
        t.on("OnSubmit", &ChatView::OnSubmit);
        t.on("OnFace", &ChatView::OnFace);
    }

public:
    static constexpr std::int32_t kWorldTab = 700051;
    static constexpr std::int32_t kFriendsTab = 700056;
    static constexpr std::int32_t kLevelTipText = 10071;
    // Rows are named "ChatItem" and a number of this many digits that counts down, so that the
    // table, which orders by name, shows the newest first.
    static constexpr int kFirstRowNumber = 9999;
    static constexpr int kRowNumberDigits = 4;

    // Template fields.
    std::string prefabItem = "Prefabs/social/ChatItem";
    platform::ComponentRef<platform::ui::Table> table;
    platform::NodeRef draggablePanel;
    platform::ComponentRef<platform::ui::UIInput> input;
    platform::NodeRef mParntOtherChat;

    std::int32_t switchFunctionId = kWorldTab;
    std::int32_t itemSum = 0;
    std::int32_t countIndex = kFirstRowNumber;

    // The friends panel, once made.
    platform::Node* FriendChat() const { return m_friendChat.get(); }

    void OnSwitch(int functionId) override;
    std::uint8_t getChatType() override;
    void UpdateChat(const ChatPtr& line) override;
    void OnSubmit();
    void OnFace();
    void OnForceground(bool topViewerIsfullScreen) override;

    // The object name of a row with that number.
    static std::string rowName(int number);

    // Opened again while open: the frame's tab, maybe another one now, is shown.
    void _InitData() override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    // Shows the frame's current tab, or the screen's own without a frame.
    void showCurrentTab();
    void addLine(const ChatPtr& line);
    void clearRows();
    // Renames the rows kept from the newest-first order down from the first number.
    void renumberRows();
    void relayout();

    platform::NodeRef m_friendChat;
    bool m_started = false;
    bool m_switched = false;
};

// The menu of one line: follow the sender, the link, and check the sender or the fight.
class ChatMenuView : public com::varn::manager::SceneViewer {
    TK_MESSAGES(ChatMenuView, com::varn::manager::SceneViewer) { t.on("OnFunction", &ChatMenuView::OnFunction); }

public:
    static constexpr int kFollow = 1;
    static constexpr int kLink = 4;
    static constexpr int kCheck = 5;
    static constexpr std::int32_t kCheckFightText = 5007;

    // Template fields.
    platform::Vec3 offset;
    platform::ComponentRef<platform::ui::Label> labelLink;
    platform::ComponentRef<platform::ui::Label> labelCheckPlayer;

    const ChatPtr& Response() const { return response; }
    // Draws the menu for the line.
    void setResponse(ChatPtr line);
    void OnFunction(int key);

private:
    ChatPtr response;
};

// One face of the picker.
class ChatFaceItemView : public platform::Component {
    TK_MESSAGES(ChatFaceItemView, platform::Component) { t.on("OnActivate", &ChatFaceItemView::OnActivate); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    ChatFaceView* Viewer() const { return m_viewer.get(); }
    void setViewer(ChatFaceView* viewer);
    std::int32_t IconId() const { return iconId; }
    // Also names the sprite after the id.
    void setIconId(std::int32_t id);
    void OnActivate(bool on);

private:
    platform::ComponentRef<ChatFaceView> m_viewer;
    std::int32_t iconId = 0;
};

// The face picker: each face appends its code to the chat input.
class ChatFaceView : public com::varn::manager::SceneViewer {
    TK_MESSAGES(ChatFaceView, com::varn::manager::SceneViewer) {}

public:
    static constexpr std::int32_t startId = 12100;

    // Template fields.
    std::string prefabItem = "Prefabs/social/ChatFaceItem";
    platform::ComponentRef<platform::ui::Grid> table;
    std::int32_t endId = 12134;

    platform::ui::UIInput* Input() const { return m_input.get(); }
    void setInput(platform::ui::UIInput* input) { m_input = input; }

    // The text a face appends: "/" and its index in two digits ("/00" for face 12100).
    static std::string faceCode(int index);

protected:
    void _OnStart() override;

private:
    platform::ComponentRef<platform::ui::UIInput> m_input;
};

// The chat button of other screens: opens the chat screen.
class ChatViewScript : public com::varn::manager::ComponentViewer {
    TK_MESSAGES(ChatViewScript, com::varn::manager::ComponentViewer) { t.on("OnChat", &ChatViewScript::OnChat); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelChat;

    void OnChat();

protected:
    void start() override;
};

}  // namespace com::varn::social
