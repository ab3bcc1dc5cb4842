/*
 * Ties the class names written in templates to the C++ components of the social screens, and each
 * field name to the member it fills. One call does all the work: every add names a class, and the
 * field calls chained to it describe that class. The registry is passed in and nothing is kept
 * here, so the bindings live as long as the caller's object. Two helpers then add their own
 * classes to the same registry.
 */
#include "social/SocialClasses.h"

#include "platform/res/ComponentClasses.h"
#include "social/AnnouncementViewer2.h"
#include "social/ChatView.h"
#include "social/FriendScreens.h"
#include "social/FriendScript.h"
#include "social/NoticeButtonCountry.h"
#include "social/NoticeSceneView.h"
#include "social/NoticeView.h"
#include "social/ShortMsgViewScript.h"

namespace com::varn::social {

// The strings are the contract with template data, in the form {"class": ..., "fields": {...}}. A
// member can be renamed in C++ as long as its string stays, but changing a string cuts off the
// templates that use it. A member that is not listed here cannot be set by name through this
// registration.
void registerSocialClasses(platform::res::ComponentClasses& classes) {
    // "NCpuntry" is bound to mNCpuntry, the one entry in this function whose string differs from
    // its member. Templates must use the string.
    classes.add<NoticeSceneView>("NoticeSceneView")
        .field("root", &NoticeSceneView::root)
        .field("root2", &NoticeSceneView::root2)
        .field("mCamera", &NoticeSceneView::mCamera)
        .field("NCpuntry", &NoticeSceneView::mNCpuntry);
    // The width and the two line times are bound in the same way as the labels and sprites, so a
    // template can set them without a code change.
    classes.add<NoticeView>("NoticeView")
        .field("labelDesc", &NoticeView::labelDesc)
        .field("spriteIcon", &NoticeView::spriteIcon)
        .field("spriteBackground", &NoticeView::spriteBackground)
        .field("backgroundWidth", &NoticeView::backgroundWidth)
        .field("line", &NoticeView::line)
        .field("lineMoveTime", &NoticeView::lineMoveTime)
        .field("lineWaitTime", &NoticeView::lineWaitTime);
    classes.add<NoticeButtonCountry>("NoticeButtonCountry").field("tranButton", &NoticeButtonCountry::tranButton);
    // A chain belongs to the class named in its own add, so ChatView and ChatFaceView can both
    // bind "prefabItem" and "table" without a clash.
    classes.add<ChatView>("ChatView")
        .field("ComponentParents", &ChatView::ComponentParents)
        .field("prefabItem", &ChatView::prefabItem)
        .field("table", &ChatView::table)
        .field("draggablePanel", &ChatView::draggablePanel)
        .field("input", &ChatView::input)
        .field("mParntOtherChat", &ChatView::mParntOtherChat);
    classes.add<ChatItemView>("ChatItemView")
        .field("spriteLook", &ChatItemView::spriteLook)
        .field("labelContent", &ChatItemView::labelContent)
        .field("spriteBackground", &ChatItemView::spriteBackground)
        .field("spriteIcon", &ChatItemView::spriteIcon)
        .field("transformButtonRoot", &ChatItemView::transformButtonRoot);
    classes.add<ChatMenuView>("ChatMenuView")
        .field("labelLink", &ChatMenuView::labelLink)
        .field("labelCheckPlayer", &ChatMenuView::labelCheckPlayer);
    classes.add<ChatFaceView>("ChatFaceView")
        .field("prefabItem", &ChatFaceView::prefabItem)
        .field("table", &ChatFaceView::table)
        .field("endId", &ChatFaceView::endId);
    classes.add<ChatFaceItemView>("ChatFaceItemView").field("spriteIcon", &ChatFaceItemView::spriteIcon);
    classes.add<ChatViewScript>("ChatViewScript").field("labelChat", &ChatViewScript::labelChat);
    classes.add<FriendScript>("FriendScript")
        .field("labelPlayerName", &FriendScript::labelPlayerName)
        .field("labelPlayerLevel", &FriendScript::labelPlayerLevel)
        .field("labelPlayerGuanZhu", &FriendScript::labelPlayerGuanZhu)
        .field("labelPlayerFenSi", &FriendScript::labelPlayerFenSi)
        .field("spriteHeadIcon", &FriendScript::spriteHeadIcon)
        .field("gridFriends", &FriendScript::gridFriends)
        .field("input", &FriendScript::input)
        .field("currentSelectionFriend", &FriendScript::currentSelectionFriend);
    classes.add<FriendInfoScript>("FriendInfoScript")
        .field("labelName", &FriendInfoScript::labelName)
        .field("labelLevel", &FriendInfoScript::labelLevel)
        .field("labelGuanZhuType", &FriendInfoScript::labelGuanZhuType)
        .field("spriteIcon", &FriendInfoScript::spriteIcon)
        .field("spriteHuting", &FriendInfoScript::spriteHuting)
        .field("objectButton", &FriendInfoScript::objectButton)
        .field("chatGrid", &FriendInfoScript::chatGrid);
    classes.add<FriendChatItem>("FriendChatItem")
        .field("labelChat", &FriendChatItem::labelChat)
        .field("labelChatTime", &FriendChatItem::labelChatTime)
        .field("objButtons", &FriendChatItem::objButtons);
    classes.add<FriendBlackListView>("FriendBlackListView")
        .field("objectMove", &FriendBlackListView::objectMove)
        .field("grid", &FriendBlackListView::grid)
        .field("hint", &FriendBlackListView::hint)
        .field("emptyNote", &FriendBlackListView::emptyNote);
    classes.add<FriendAddView>("FriendAddView").field("input", &FriendAddView::input);
    // Both helpers get the registry by reference, so their classes are in it too when this
    // function returns.
    registerShortMsgClasses(classes);
    registerAnnouncementClasses(classes);
}

}  // namespace com::varn::social
