#pragma once
// The player's friend list and black list, changed one entry at a time; each observer
// watches one of the two lists.

#include <cstdint>
#include <memory>
#include <vector>

namespace com::varn::messages {
class FriendResponse;
class MyFriendsResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache {

// "friend" is a C++ keyword, hence the trailing underscore of this namespace.
namespace friend_ {
enum class UpdateType : std::uint8_t { Add = 1, Remove = 2, Update = 3 };
}

using FriendPtr = std::shared_ptr<messages::FriendResponse>;
using FriendList = std::vector<FriendPtr>;
using FriendListPtr = std::shared_ptr<FriendList>;

class IFriendUpdater {
public:
    virtual ~IFriendUpdater() = default;
    // 0 watches the friend list, 1 the black list.
    virtual std::uint8_t getFriendType() = 0;
    virtual void UpdateFriend(const FriendPtr& response, friend_::UpdateType type) = 0;
    virtual void UpdateFriendList(const FriendListPtr& lists) = 0;
};

class FriendManager {
public:
    static FriendManager& instance();
    static void resetInstance();

    void regist(IFriendUpdater* _updater, bool getValueNow);
    void unregist(IFriendUpdater* _updater);
    FriendPtr GetFriendByUserId(std::int32_t userId) const;
    std::int32_t FriendNum() const { return static_cast<std::int32_t>(friendList->size()); }
    void InitFriendList(FriendListPtr list, std::uint8_t listType);
    // One change (response 153).
    void setResponse(const FriendPtr& value);
    // Response 154: the counters to the player store, then each list that is set.
    void ApplyMyFriends(const messages::MyFriendsResponse& response);

    const FriendListPtr& FriendListRef() const { return friendList; }
    const FriendListPtr& BlackList() const { return blackList; }

    // The return to the login screen: both lists emptied and announced.
    void ClearSession();

private:
    FriendManager();
    static friend_::UpdateType upsert(const FriendPtr& response, FriendList& list);
    static void removeFriend(const FriendPtr& response, FriendList& list);
    static bool isValidChatType(std::uint8_t fiendType, std::uint8_t observerType);

    FriendListPtr friendList;
    FriendListPtr blackList;
    std::vector<IFriendUpdater*> updaters;
};

}  // namespace com::varn::data::cache
