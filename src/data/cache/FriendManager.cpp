/*
 * Turns server changes into edits of two shared lists and tells the observers that watch them. A
 * single change enters through setResponse, which edits first and notifies afterwards, so a
 * callback already sees the new lists. A whole list enters through InitFriendList, which swaps the
 * pointer and hands that same list out. Both list pointers stay non-null, and observers are raw
 * pointers that the manager does not own.
 */
#include "data/cache/FriendManager.h"

#include "data/cache/PlayerManager.h"
#include "protocol/account/Social.h"

#include <algorithm>

namespace com::varn::data::cache {

namespace {

std::unique_ptr<FriendManager>& friendManagerSlot() {
    static std::unique_ptr<FriendManager> s;
    return s;
}

}  // namespace

FriendManager::FriendManager()
    : friendList(std::make_shared<FriendList>()), blackList(std::make_shared<FriendList>()) {}

FriendManager& FriendManager::instance() {
    auto& s = friendManagerSlot();
    // The constructor is private, so std::make_unique could not call it.
    if (!s) s.reset(new FriendManager());
    return *s;
}

// Replaces the object, so earlier references from instance() dangle and its registrations are
// gone.
void FriendManager::resetInstance() { friendManagerSlot().reset(new FriendManager()); }

void FriendManager::regist(IFriendUpdater* _updater, bool getValueNow) {
    if (_updater == nullptr || std::find(updaters.begin(), updaters.end(), _updater) != updaters.end()) return;
    updaters.push_back(_updater);
    // This hands over the live list, not a copy: later single changes appear in it until
    // InitFriendList swaps it.
    if (getValueNow) _updater->UpdateFriendList(_updater->getFriendType() != 0 ? blackList : friendList);
}

// Must run before the observer is destroyed; an unknown pointer is ignored.
void FriendManager::unregist(IFriendUpdater* _updater) {
    updaters.erase(std::remove(updaters.begin(), updaters.end(), _updater), updaters.end());
}

FriendPtr FriendManager::GetFriendByUserId(std::int32_t userId) const {
    for (const auto& f : *friendList)
        if (f && f->User_id() == userId) return f;
    return nullptr;
}

void FriendManager::InitFriendList(FriendListPtr list, std::uint8_t listType) {
    // A null list becomes an empty one because FriendNum and the searches dereference the pointer
    // unchecked.
    if (!list) list = std::make_shared<FriendList>();
    if (listType == 0) friendList = list;
    else if (listType == 1) blackList = list;
    // Callbacks may register or unregister observers; looping over a copy keeps the iterators
    // valid.
    const std::vector<IFriendUpdater*> pass = updaters;
    for (IFriendUpdater* u : pass)
        if (u->getFriendType() == listType) u->UpdateFriendList(list);
}

friend_::UpdateType FriendManager::upsert(const FriendPtr& response, FriendList& list) {
    for (auto& e : list)
        if (e && e->User_id() == response->User_id()) {
            // Replaces the entry in place, so its position in the list is kept.
            e = response;
            return friend_::UpdateType::Update;
        }
    list.push_back(response);
    return friend_::UpdateType::Add;
}

void FriendManager::removeFriend(const FriendPtr& response, FriendList& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->User_id() == response->User_id()) {
            list.erase(it);
            return;
        }
}

bool FriendManager::isValidChatType(std::uint8_t fiendType, std::uint8_t observerType) {
    if (observerType == 0) return fiendType == 0 || fiendType == 1 || fiendType == 5;
    if (observerType == 1) return fiendType == 1 || fiendType == 6;
    return false;
}

void FriendManager::setResponse(const FriendPtr& value) {
    if (!value) return;
    const std::uint8_t type = value->FriendType();
    friend_::UpdateType kind = friend_::UpdateType::Add;
    switch (type) {
    case 0: kind = upsert(value, *friendList); break;
    case 1:
        kind = upsert(value, *blackList);
        removeFriend(value, *friendList);
        break;
    case 5: removeFriend(value, *friendList); break;
    case 6: removeFriend(value, *blackList); break;
    default: break;
    }
    const std::vector<IFriendUpdater*> pass = updaters;
    for (IFriendUpdater* u : pass) {
        // The copy can still hold an observer that an earlier callback unregistered, so it is
        // skipped here.
        if (std::find(updaters.begin(), updaters.end(), u) == updaters.end()) continue;
        const std::uint8_t watches = u->getFriendType();
        if (!isValidChatType(type, watches)) continue;
        // One change can mean different things: type 1 for a current friend reaches friend-list
        // observers as Remove and black-list observers as Add.
        const bool leaves = type == 5 || type == 6 || (type == 1 && watches == 0);
        u->UpdateFriend(value, leaves ? friend_::UpdateType::Remove : kind);
    }
}

void FriendManager::ApplyMyFriends(const messages::MyFriendsResponse& response) {
    // Counters go first, so list observers called below run after that update.
    PlayerManager::instance().UpdateFriendCounters(response);
    if (response.__isset.friendList) InitFriendList(response.FriendList(), 0);
    if (response.__isset.brackFriendList) InitFriendList(response.BrackFriendList(), 1);
}

void FriendManager::ClearSession() {
    // A new list is installed instead of clearing the old one, so holders of the old pointer keep
    // its content.
    InitFriendList(std::make_shared<FriendList>(), 0);
    InitFriendList(std::make_shared<FriendList>(), 1);
}

}  // namespace com::varn::data::cache
