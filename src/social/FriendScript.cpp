/*
 * Drives the friends panel from three sources: the friend cache fills and changes the rows, the
 * player cache fills the player's own labels, and ChatManager holds the private lines waiting to
 * be shown. Selecting a row hands its entry to FriendInfoScript, which redraws itself and turns
 * the stored lines into FriendChatItem rows. A line that arrives later goes through AddChatItem,
 * either into the open conversation or as a tip on the sender's row. User actions end in requests
 * or in another screen; friend rows are added and removed only through the cache callbacks.
 */
#include "social/FriendScript.h"

#include <algorithm>

#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "protocol/account/Social.h"
#include "protocol/rules/RequestIds.h"
#include "protocol/rules/ScreenIds.h"
#include "social/ChatManager.h"
#include "protocol/rules/account/SocialRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::social {

namespace {

using com::varn::manager::setPlayerText;

using com::varn::manager::setText;

namespace cache = com::varn::data::cache;
using com::oru::data::ComponentPrefabManager;
using com::oru::data::ConstDict;
using com::varn::io::RequestFactory;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using com::varn::manager::chat::ChatManager;

std::string levelText(std::int32_t level) {
    return platform::lang::formatComposite(ConstDict::Instance().Get(FriendInfoScript::kLevelTextId),
                                           {std::to_string(level)});
}

template <class C>
void show(const platform::ComponentRef<C>& c, bool on) {
    if (C* p = c.get()) Utils::SetActive(&p->node(), on);
}

void show(const platform::NodeRef& n, bool on) { Utils::SetActive(n.get(), on); }

// Matches both directions of a conversation, the lines sent to the user as well as those he sent.
bool mentions(const messages::ChatResponse& line, std::int32_t userId) {
    return line.To_user_id() == userId || line.User_id() == userId;
}

}  // namespace

// ---- one private line ----

void FriendChatItem::setResponse(ChatLinePtr value) {
    response = std::move(value);
    if (!response) return;
    setPlayerText(labelChat, response->Content().value_or(""));
    setText(labelChatTime, Utils::GetDataByLong(response->ChatTime()));
    // This only turns the buttons on, for type 7. Hiding them is left to OnOperation, which also
    // sets the type to 6, so setting the same line again does not bring the question back.
    if (response->ChatType() == kAnswerWanted) show(objButtons, true);
}

// Key 1 passes true and key 2 false to the answer; another key sends nothing but still closes the
// question. The answer is built before the line's type is overwritten below, so it is made from
// the line as it was received.
void FriendChatItem::OnOperation(int key) {
    if (!response) return;
    const std::int32_t sender = response->User_id();
    if (key == 1 || key == 2)
        RequestFactory::_sendRequest(::requests::kFriends, ::protocol::rules::account::makePrivateLineAnswer(*response, key == 1),
                                     true);
    show(objButtons, false);
    response->setChatType(kPrivateLine);
    // The first stored line of the sender with the same time counts as answered too.
    if (auto* lines = ChatManager::instance().getItemByUserId(sender)) {
        const auto same = std::find_if(lines->begin(), lines->end(), [&](const ChatLinePtr& l) {
            return l && l->ChatTime() == response->ChatTime();
        });
        if (same != lines->end()) (*same)->setChatType(kPrivateLine);
    }
}

// ---- the selected friend ----

void FriendInfoScript::awake() {
    // setAddChat compares each sender with this id to choose between the two row templates, so the
    // id and both templates must be in place before the first line is added.
    playerUserID = cache::PropertyAsInt32(cache::PlayerManager::instance().GetProperty(cache::Property::user_id));
    auto& templates = ComponentPrefabManager::Instance();
    objChatMe = templates.LoadPrefab(Param::CHAT_FRIEND_ITEM_C_ME);
    objChatFriend = templates.LoadPrefab(Param::CHAT_FRIEND_ITEM_C_FIREND);
    m_friendChats.clear();
}

// Resetting m_count restarts the row names, so the first line of the next conversation is
// "chat999" whatever was shown before.
void FriendInfoScript::clearChats() {
    for (auto& row : m_friendChats)
        if (FriendChatItem* r = row.get()) r->node().destroyNow();
    m_friendChats.clear();
    m_count = kCountAfterClear;
}

// Redraws the whole panel for a new entry or for null. The old lines go first in both cases, so
// two conversations never mix; with null the labels, portrait and buttons are hidden and no chat
// lookup is made.
void FriendInfoScript::setResponse(std::shared_ptr<messages::FriendResponse> value) {
    response = std::move(value);
    clearChats();
    const bool shown = response != nullptr;
    show(labelName, shown);
    show(labelLevel, shown);
    show(labelGuanZhuType, shown);
    show(spriteIcon, shown);
    show(objectButton, shown);
    if (!shown) {
        show(spriteHuting, false);
        if (chatGrid) chatGrid->reposition();
        return;
    }
    setPlayerText(labelName, response->UserName().value_or(""));
    if (spriteIcon) Utils::ChangeGeneralSpriteIcon(*spriteIcon, std::to_string(response->Icon()));
    setText(labelLevel, levelText(response->PlayerLevel()));
    // State 1 is the mutual case: it picks text 10073 and shows spriteHuting. Every other state
    // gets text 10074 without the sprite.
    const bool mutual = response->State() == 1;
    setText(labelGuanZhuType, ConstDict::Instance().Get(mutual ? kMutualTextId : kFollowedTextId));
    show(spriteHuting, mutual);
    const std::int32_t friendId = response->User_id();
    if (const auto* lines = ChatManager::instance().getItemByUserId(friendId)) {
        // The loop runs over a copy of the list, so a change to the stored lines while rows are
        // being built cannot invalidate it. The lines themselves are shared, not duplicated.
        const auto copy = *lines;
        for (const auto& line : copy)
            if (line && mentions(*line, friendId)) setAddChat(line);
    }
    if (chatGrid) chatGrid->reposition();
    // Comes after the rows are built, since those rows now hold the lines that ChatManager is told
    // to drop for this friend.
    ChatManager::instance().RemoveFriendChat(friendId);
}

// Does nothing without a line, a grid or a row instance. Whether the friend matches is not checked
// here; both callers test that with mentions() first.
void FriendInfoScript::setAddChat(const ChatLinePtr& line) {
    if (!line || !chatGrid) return;
    const FriendTemplatePtr& tmpl = line->User_id() == playerUserID ? objChatMe : objChatFriend;
    auto* row = Utils::getInst<FriendChatItem>(tmpl, &chatGrid->node());
    if (!row) return;
    row->setResponse(line);
    m_friendChats.push_back(row);
    // Names count down from m_count: after a clear the third row is "chat997". The 21st row pushes
    // out the front one, and the 20 left are renamed "chat999" to "chat980"; without a trim only
    // the new row needs a name. All of these have three digits, so ordering by name agrees with
    // ordering by number.
    const bool trimmed = m_friendChats.size() > kMaxLines;
    if (trimmed) {
        if (FriendChatItem* oldest = m_friendChats.front().get()) oldest->node().destroyNow();
        m_friendChats.erase(m_friendChats.begin());
    }
    // The grid stacks its rows upwards from the lowest name, so the newest line stands at the
    // bottom, under the lines it answers. The new row is named count minus the rows held; once
    // the oldest went, the others move up one number so that no two rows share a name and the
    // order holds.
    for (std::size_t k = trimmed ? 0 : m_friendChats.size() - 1; k < m_friendChats.size(); ++k)
        if (FriendChatItem* r = m_friendChats[k].get()) r->node().setName("chat" + std::to_string(m_count - static_cast<int>(k + 1)));
    chatGrid->reposition();
}

// Button numbers are not request codes: button 2 maps to code 2, but button 3 maps to code 4. The
// code waits in m_friendOperationType until the dialog's answer runs SendFriendOperation. Any
// other button stores 0, which means nothing is pending, and opens no dialog.
void FriendInfoScript::FriendOperation(int operation) {
    int text = 0;
    if (operation == 2) {
        m_friendOperationType = kUnfollow;
        text = kUnfollowConfirmTextId;
    } else if (operation == 3) {
        m_friendOperationType = kBlacklist;
        text = kBlacklistConfirmTextId;
    } else {
        m_friendOperationType = 0;
        return;
    }
    com::varn::manager::dialog::DialogManager::instance().OpenDialog(ConstDict::Instance().Get(text), &node(),
                                                                      "SendFriendOperation", "CancelFriendOperation");
}

void FriendInfoScript::SendFriendOperation() {
    if (response && m_friendOperationType != 0)
        RequestFactory::SendFriendsRequest(m_friendOperationType, response->User_id(), response->UserName().value_or(""));
    // Back to 0 after sending, so a second call without a new FriendOperation sends nothing.
    m_friendOperationType = 0;
}

void FriendInfoScript::OnCheckFriendDetail() {
    if (!response) return;
    if (SceneManager* sm = SceneManager::Instance())
        if (auto* profile = sm->loadScene<com::varn::manager::targets::IPlayerViewer>(screens::kPlayerViewer))
            profile->setUserID(response->User_id());
}

// ---- the panel ----

std::string FriendScript::rowName(bool online, std::size_t index) {
    // Row 2 of an online friend becomes "A00002". The letter comes first, so every online row
    // sorts before every offline one whatever their numbers.
    return std::string(online ? "A" : "B") + Utils::dataConversion(static_cast<int>(index), kRowNumberDigits);
}

void FriendScript::start() {
    if (spriteHeadIcon) Utils::ChangeGeneralSpriteIcon(*spriteHeadIcon, std::to_string(cache::PlayerManager::instance().Icon()));
    // Registered once here and released in onDestroy, not in onDisable, so the rows keep following
    // the cache while the panel is hidden.
    cache::FriendManager::instance().regist(this, true);
    m_registered = true;
}

void FriendScript::onEnable() {
    auto& players = cache::PlayerManager::instance();
    // Must cover the same kProperties list as onDisable, so that each registration made on showing
    // is given back on hiding.
    for (Property p : kProperties) players.Regist(p, this, true);
    relayout();
}

void FriendScript::onDisable() {
    auto& players = cache::PlayerManager::instance();
    for (Property p : kProperties) players.Unregist(p, this);
}

void FriendScript::onDestroy() {
    // The flag covers a panel destroyed before start() ran, which has no registration to give
    // back.
    if (m_registered) cache::FriendManager::instance().unregist(this);
    m_registered = false;
}

void FriendScript::relayout() {
    if (gridFriends) gridFriends->reposition();
}

// The two numbers arrive as separate properties, so each is kept in a field and either one redraws
// the label with the last known value of the other, 0 until it has come.
void FriendScript::showFollowCount() {
    setText(labelPlayerGuanZhu, platform::lang::formatComposite(ConstDict::Instance().Get(kFollowCountTextId),
                                                                {std::to_string(focusOnNum), std::to_string(maxFocusOnNum)}));
}

void FriendScript::UpdatePlayerProperty(Property property, const PropertyValue& value) {
    switch (property) {
    case Property::userName: setPlayerText(labelPlayerName, cache::PropertyAsText(&value)); break;
    case Property::playerLevel: setText(labelPlayerLevel, levelText(cache::PropertyAsInt32(&value))); break;
    case Property::fansNum: setText(labelPlayerFenSi, std::to_string(cache::PropertyAsInt32(&value))); break;
    case Property::focusOnNum:
        focusOnNum = cache::PropertyAsInt32(&value);
        showFollowCount();
        break;
    case Property::maxFocusOnNum:
        maxFocusOnNum = cache::PropertyAsInt32(&value);
        showFollowCount();
        break;
    default: break;
    }
}

FriendItem* FriendScript::rowOf(std::int32_t userId) const {
    for (const auto& r : m_friends)
        if (FriendItem* row = r.get(); row && row->Response() && row->Response()->User_id() == userId) return row;
    return nullptr;
}

// Builds one row at the end of m_friends. A null entry, a missing grid or a failed instance adds
// nothing. Bulk callers pass false for relayoutNow and arrange the grid once themselves.
void FriendScript::addFriend(const FriendPtr& entry, bool relayoutNow) {
    if (!entry || !gridFriends) return;
    auto* row = Utils::getInst<FriendItem>(objFriend, &gridFriends->node());
    if (!row) return;
    row->setResponse(entry);
    row->MParnt = node().ref();
    row->setIsChatTip(ChatManager::instance().IsHasUnreadChatsByFriendId(entry->User_id()));
    // The number is the row count before this row is added, so the first row gets number 0.
    row->node().setName(rowName(entry->IsOnLine(), m_friends.size()));
    if (platform::ui::UICheckbox* box = row->selectionCheckbox.get()) {
        box->radioButtonRoot = gridFriends->node().ref();
        // Only a row added to an empty list starts checked. This has to run before push_back, or
        // m_friends.empty() would be false for the first row too.
        box->Set(m_friends.empty(), true);
    }
    m_friends.push_back(row);
    if (relayoutNow) relayout();
}

void FriendScript::UpdateFriendList(const FriendListPtr& list) {
    if (!objFriend) objFriend = ComponentPrefabManager::Instance().LoadPrefab(Param::CHAT_FRIEND_ITEM);
    for (auto& r : m_friends)
        if (FriendItem* row = r.get()) row->node().destroyNow();
    // A null list leaves the panel without rows, while a list that is present but empty still goes
    // on to the layout.
    m_friends.clear();
    if (!list) return;
    for (const auto& entry : *list) addFriend(entry, false);
    relayout();
}

void FriendScript::UpdateFriend(const FriendPtr& entry, UpdateType type) {
    if (!entry) return;
    if (!objFriend) objFriend = ComponentPrefabManager::Instance().LoadPrefab(Param::CHAT_FRIEND_ITEM);
    FriendInfoScript* panel = currentSelectionFriend.get();
    // Worked out before the switch, while the panel still shows the old entry, so both Remove and
    // Update know whether the selected friend is concerned.
    const bool selected = panel && panel->Response() && panel->Response()->User_id() == entry->User_id();
    switch (type) {
    case UpdateType::Add: addFriend(entry, true); break;
    case UpdateType::Remove: {
        FriendItem* row = rowOf(entry->User_id());
        if (!row) return;
        // Has to precede destroyNow(), because the match relies on the reference still resolving
        // to the row.
        std::erase_if(m_friends, [&](const platform::ComponentRef<FriendItem>& r) { return r.get() == row; });
        row->node().destroyNow();
        relayout();
        if (selected) panel->setResponse(nullptr);
        // The follow count is taken from the friend cache and written to the player cache as
        // focusOnNum, so both caches agree after a removal. An entry without a row returned
        // earlier and leaves the count alone.
        focusOnNum = cache::FriendManager::instance().FriendNum();
        cache::PlayerManager::instance().UpdateAttribute(static_cast<std::int32_t>(Property::focusOnNum), focusOnNum,
                                                         std::nullopt, std::nullopt);
        break;
    }
    case UpdateType::Update: {
        FriendItem* row = rowOf(entry->User_id());
        if (!row) return;
        // Read before setResponse replaces the row's entry; afterwards the old online state could
        // no longer be compared.
        const bool wasOnline = row->Response()->IsOnLine();
        row->setResponse(entry);
        std::string name = row->node().name();
        // Only the letter changes and the number stays, so a friend who comes online goes from
        // "B00004" to "A00004". The grid is arranged again only if the online state differs, as
        // the order depends on nothing else here.
        if (!name.empty()) name[0] = entry->IsOnLine() ? 'A' : 'B';
        row->node().setName(name);
        if (wasOnline != entry->IsOnLine()) relayout();
        if (selected) panel->setResponse(entry);
        break;
    }
    }
}

// Opening the conversation counts as reading it: the panel takes over the stored lines, and the
// tip on the row is switched off.
void FriendScript::OnSelectionFriend(FriendItem* row) {
    if (!row) return;
    if (FriendInfoScript* panel = currentSelectionFriend.get()) panel->setResponse(row->Response());
    row->setIsChatTip(false);
}

void FriendScript::OnSubmit() {
    FriendInfoScript* panel = currentSelectionFriend.get();
    platform::ui::UIInput* box = input.get();
    if (!panel || !panel->Response() || !box || box->text.empty()) return;
    const auto& shown = panel->Response();
    // This kPrivateLine is request code 7 of FriendScript, not the chat type 6 of the same name in
    // FriendChatItem. The line is not added to the panel here; it shows up once it is passed to
    // AddChatItem.
    RequestFactory::SendFriendsRequest(kPrivateLine, shown->User_id(), shown->UserName().value_or(""), box->text);
    box->clear();
}

void FriendScript::AddFriendByName() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kFriendAddView);
}

void FriendScript::BlakFriendList() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kFriendBlackListView);
}

// Raising the limit concerns no particular friend, so the user id is 0.
void FriendScript::AddMaxFocusOnNum() { RequestFactory::SendFriendsRequest(kRaiseFollowLimit, 0); }

// A line to or from the selected friend is shown at once, which includes the player's own lines to
// him. For other lines only the sender's row gets the tip, and a sender without a row is ignored.
void FriendScript::AddChatItem(const ChatLinePtr& line) {
    if (!line) return;
    FriendInfoScript* panel = currentSelectionFriend.get();
    if (panel && panel->Response() && mentions(*line, panel->Response()->User_id())) {
        panel->setAddChat(line);
        // The line is already on screen, so its partner's stored lines are dropped; otherwise they
        // would be added again the next time this friend is selected.
        ChatManager::instance().RemoveFriendChat(::protocol::rules::account::privateLinePartner(*line, panel->playerUserID));
        return;
    }
    if (FriendItem* row = rowOf(line->User_id())) row->setIsChatTip(true);
}

}  // namespace com::varn::social
