#pragma once
// The friends panel of the chat screen's friends tab: the player's own name, level, follow
// and fan counts, the rows of the players he follows (online ones first), and the panel of
// the selected friend with their private lines, the operation buttons and the input that
// sends him a line. It follows the friend cache for its whole life and the player's
// properties while shown; every change goes to the server as a FriendsRequest.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/FriendManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/SocialTargets.h"
#include "game/FriendItem.h"
#include "platform/res/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ChatResponse;
class FriendResponse;
}  // namespace com::varn::messages

namespace com::varn::social {

using ChatLinePtr = std::shared_ptr<messages::ChatResponse>;
using FriendTemplatePtr = std::shared_ptr<const platform::res::Template>;

// One private line of the selected friend's panel (40042 the player's own, 40043 the
// partner's); a line that waits for the player's answer shows two answer buttons.
class FriendChatItem : public platform::Component {
    TK_MESSAGES(FriendChatItem, platform::Component) { t.on("OnOperation", &FriendChatItem::OnOperation); }

public:
    static constexpr std::uint8_t kPrivateLine = 6;
    static constexpr std::uint8_t kAnswerWanted = 7;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelChat;
    platform::ComponentRef<platform::ui::Label> labelChatTime;
    platform::NodeRef objButtons;

    void setResponse(ChatLinePtr value);
    const ChatLinePtr& Response() const { return response; }
    // Answer button 1 or 2: the answer goes to the sender and the line counts as answered.
    void OnOperation(int key);

private:
    ChatLinePtr response;
};

// The selected friend: his name, level, follow state and portrait, the operation buttons
// (2 stops following him, 3 blacklists him, each after a confirm dialog), his profile, and
// his private lines, at most 20 rows.
class FriendInfoScript : public platform::Component {
    TK_MESSAGES(FriendInfoScript, platform::Component) {
        t.on("FriendOperation", &FriendInfoScript::FriendOperation);
        t.on("SendFriendOperation", &FriendInfoScript::SendFriendOperation);
        t.on("OnCheckFriendDetail", &FriendInfoScript::OnCheckFriendDetail);
    }

public:
    static constexpr int kLevelTextId = 10005;
    static constexpr int kMutualTextId = 10073;
    static constexpr int kFollowedTextId = 10074;
    static constexpr int kUnfollowConfirmTextId = 10075;
    static constexpr int kBlacklistConfirmTextId = 10076;
    static constexpr std::uint8_t kUnfollow = 2;
    static constexpr std::uint8_t kBlacklist = 4;
    static constexpr std::size_t kMaxLines = 20;
    static constexpr int kCountAtCreation = 10000;
    static constexpr int kCountAfterClear = 1000;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Label> labelGuanZhuType;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::NodeRef spriteHuting;
    platform::NodeRef objectButton;
    platform::ComponentRef<platform::ui::Grid> chatGrid;

    // The friend shown, or null; setting it clears the lines and shows his.
    void setResponse(std::shared_ptr<messages::FriendResponse> value);
    const std::shared_ptr<messages::FriendResponse>& Response() const { return response; }
    // Adds one private line below the others, dropping the oldest beyond 20.
    void setAddChat(const ChatLinePtr& line);

    void FriendOperation(int operation);
    void SendFriendOperation();
    void OnCheckFriendDetail();

    std::int32_t playerUserID = 0;
    const std::vector<platform::ComponentRef<FriendChatItem>>& friendChats() const { return m_friendChats; }
    int count() const { return m_count; }
    std::uint8_t friendOperationType() const { return m_friendOperationType; }

protected:
    void awake() override;

private:
    void clearChats();

    FriendTemplatePtr objChatMe;
    FriendTemplatePtr objChatFriend;
    std::vector<platform::ComponentRef<FriendChatItem>> m_friendChats;
    std::shared_ptr<messages::FriendResponse> response;
    int m_count = kCountAtCreation;
    std::uint8_t m_friendOperationType = 0;
};

// The friends panel (component 40040).
class FriendScript : public com::varn::manager::ComponentViewer,
                     public com::varn::data::cache::IFriendUpdater,
                     public com::varn::data::cache::PlayerPropertyUpdater,
                     public com::varn::manager::targets::IChatFriendPanel {
    TK_MESSAGES(FriendScript, com::varn::manager::ComponentViewer) {
        t.on("OnSelectionFriend", &FriendScript::OnSelectionFriend);
        t.on("OnSubmit", &FriendScript::OnSubmit);
        t.on("AddFriendByName", &FriendScript::AddFriendByName);
        t.on("BlakFriendList", &FriendScript::BlakFriendList);
        t.on("AddMaxFocusOnNum", &FriendScript::AddMaxFocusOnNum);
    }

public:
    using FriendPtr = com::varn::data::cache::FriendPtr;
    using FriendListPtr = com::varn::data::cache::FriendListPtr;
    using UpdateType = com::varn::data::cache::friend_::UpdateType;
    using Property = com::varn::data::cache::Property;
    using PropertyValue = com::varn::data::cache::PropertyValue;

    static constexpr int kLevelTextId = 10005;
    static constexpr int kFollowCountTextId = 1005;
    static constexpr std::uint8_t kRaiseFollowLimit = 6;
    static constexpr std::uint8_t kPrivateLine = 7;
    // Digits of a row's number: the grid orders rows by name, so "A00010" follows "A00002".
    static constexpr int kRowNumberDigits = 5;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Label> labelPlayerLevel;
    platform::ComponentRef<platform::ui::Label> labelPlayerGuanZhu;
    platform::ComponentRef<platform::ui::Label> labelPlayerFenSi;
    platform::ComponentRef<platform::ui::Sprite> spriteHeadIcon;
    platform::ComponentRef<platform::ui::Grid> gridFriends;
    platform::ComponentRef<platform::ui::UIInput> input;
    platform::ComponentRef<FriendInfoScript> currentSelectionFriend;

    std::int32_t maxFocusOnNum = 0;
    std::int32_t focusOnNum = 0;

    std::uint8_t getFriendType() override { return 0; }
    void UpdateFriendList(const FriendListPtr& list) override;
    void UpdateFriend(const FriendPtr& entry, UpdateType type) override;
    void UpdatePlayerProperty(Property property, const PropertyValue& value) override;

    void OnSelectionFriend(FriendItem* row);
    void OnSubmit();
    void AddFriendByName();
    void BlakFriendList();
    void AddMaxFocusOnNum();
    // A private line the chat screen got while its friends tab is shown.
    void AddChatItem(const ChatLinePtr& line) override;

    const std::vector<platform::ComponentRef<FriendItem>>& friends() const { return m_friends; }
    // The object name of a row: "A" online, "B" offline, then its number.
    static std::string rowName(bool online, std::size_t index);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static constexpr Property kProperties[] = {Property::playerLevel, Property::userName, Property::fansNum,
                                               Property::focusOnNum, Property::maxFocusOnNum};
    void addFriend(const FriendPtr& entry, bool relayout);
    FriendItem* rowOf(std::int32_t userId) const;
    void relayout();
    void showFollowCount();

    FriendTemplatePtr objFriend;
    std::vector<platform::ComponentRef<FriendItem>> m_friends;
    bool m_registered = false;
};

}  // namespace com::varn::social
