// The friend cache: the lists from response 154 and the routing of single changes to the
// observers of each list.

#include "CacheTestSupport.h"

#include "protocol/account/Social.h"

namespace tk::test::cache {
namespace {

using com::varn::messages::FriendResponse;
using com::varn::messages::MyFriendsResponse;

// Observer of one list, chosen by the kind it reports: 0 for friends, 1 for the black list. Each
// line starts with its tag.
class FriendRecorder : public c::IFriendUpdater {
public:
    FriendRecorder(std::uint8_t kind, std::vector<std::string>* log, std::string name)
        : watches(kind), out(log), tag(std::move(name)) {}
    std::uint8_t getFriendType() override { return watches; }
    void UpdateFriend(const c::FriendPtr& r, c::friend_::UpdateType type) override {
        // Indexed by the numeric value of the update type, so Add, Remove and Update must stay 1,
        // 2 and 3.
        static const char* names[] = {"?", "Add", "Remove", "Update"};
        out->push_back(tag + " " + names[static_cast<int>(type)] + " " + std::to_string(r->User_id()));
    }
    void UpdateFriendList(const c::FriendListPtr& list) override {
        out->push_back(tag + " list " + std::to_string(list->size()));
    }
    std::uint8_t watches;
    // Shared by the recorders of a test, so the log also proves the order between observers.
    std::vector<std::string>* out;
    std::string tag;
};

// Joins the ids in list order, so a comparison checks order as well as content. An empty list
// gives an empty string.
std::string ids(const c::FriendListPtr& list) {
    std::string s;
    for (const auto& f : *list) {
        if (!s.empty()) s += ',';
        s += std::to_string(f->User_id());
    }
    return s;
}

class FriendManagerTest : public CacheTest {
protected:
    // Fetches the instance on each call instead of keeping a reference, because the tests replace
    // it with resetInstance.
    c::FriendManager& fm() { return c::FriendManager::instance(); }
};

TEST_F(FriendManagerTest, ResponseFillsCountersThenBothLists) {
    std::vector<std::string> log;
    FriendRecorder friends(0, &log, "f"), black(1, &log, "b");
    // The flag asks for the current list at once, hence "f list 0", while black registers
    // silently. Registering friends a second time neither repeats that notice nor doubles the
    // later ones.
    fm().regist(&friends, true);
    fm().regist(&black, false);
    fm().regist(&friends, true);
    EXPECT_EQ(log, std::vector<std::string>{"f list 0"});
    log.clear();
    fm().ApplyMyFriends(*fixture<MyFriendsResponse>("my_friends.json"));
    EXPECT_EQ(log, (std::vector<std::string>{"f list 2", "b list 1"}));
    EXPECT_EQ(fm().FriendNum(), 2);
    // The counters of the response end up in the player cache, not in the friend cache.
    EXPECT_EQ(c::PropertyAsInt32(c::PlayerManager::instance().GetProperty(c::Property::fansNum)), 9);
    EXPECT_EQ(c::PropertyAsInt32(c::PlayerManager::instance().GetProperty(c::Property::maxFocusOnNum)), 50);
    EXPECT_EQ(fm().GetFriendByUserId(502)->UserName(), "关羽");
    // User 601 is on the black list, and this lookup searches friends only.
    EXPECT_EQ(fm().GetFriendByUserId(601), nullptr);
}

TEST_F(FriendManagerTest, SingleChangesReachTheObserversOfTheirList) {
    struct Case {
        const char* name;
        const char* change;
        // Expected lines of all three observers together, in order of arrival.
        std::vector<std::string> notices;
        const char* friendsAfter;
        const char* blackAfter;
    };
    // Each case starts with friends 501 and 502 and with 601 black-listed. For example, type 1 for
    // user 501 first announces the removal to the friends observer, then the addition to the
    // other, leaving "502" and "601,501".
    const std::vector<Case> cases = {
        {"a known friend again replaces the entry", R"({"friendType":0,"user_id":502,"userName":"云长"})",
         {"f Update 502"}, "501,502", "601"},
        {"a new friend is appended", R"({"friendType":0,"user_id":503})", {"f Add 503"}, "501,502,503", "601"},
        {"a black-listed friend leaves one list and joins the other", R"({"friendType":1,"user_id":501})",
         {"f Remove 501", "b Add 501"}, "502", "601,501"},
        {"a friend who left", R"({"friendType":5,"user_id":502})", {"f Remove 502"}, "501", "601"},
        {"leaving the black list", R"({"friendType":6,"user_id":601})", {"b Remove 601"}, "501,502", ""},
        {"leaving a list one is not in is still announced", R"({"friendType":6,"user_id":999})",
         {"b Remove 999"}, "501,502", "601"},
        {"another type stores nothing and reaches nobody", R"({"friendType":3,"user_id":700})", {}, "501,502",
         "601"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The expected lists assume the fixture's starting state, so changes and observers of the
        // previous case must be gone.
        c::FriendManager::resetInstance();
        std::vector<std::string> log;
        // The third recorder watches kind 2 and must stay silent in each case.
        FriendRecorder friends(0, &log, "f"), black(1, &log, "b"), other(2, &log, "o");
        fm().regist(&friends, false);
        fm().regist(&black, false);
        fm().regist(&other, false);
        fm().ApplyMyFriends(*fixture<MyFriendsResponse>("my_friends.json"));
        // Drops the list notices caused by the fill, leaving only those of the single change.
        log.clear();
        fm().setResponse(fromJson<FriendResponse>(tc.change));
        EXPECT_EQ(log, tc.notices);
        EXPECT_EQ(ids(fm().FriendListRef()), tc.friendsAfter);
        EXPECT_EQ(ids(fm().BlackList()), tc.blackAfter);
    }
}

TEST_F(FriendManagerTest, InitWithAnotherListTypeReplacesNeither) {
    fm().ApplyMyFriends(*fixture<MyFriendsResponse>("my_friends.json"));
    auto list = std::make_shared<c::FriendList>();
    // Type 2 belongs to neither list, so the empty list is ignored and the counts stay at 2 and 1.
    fm().InitFriendList(list, 2);
    EXPECT_EQ(fm().FriendNum(), 2);
    EXPECT_EQ(fm().BlackList()->size(), 1u);
    fm().InitFriendList(list, 0);
    // Compares pointers: type 0 stores the very list passed in, not a copy of it.
    EXPECT_EQ(fm().FriendListRef(), list);
}

}  // namespace
}  // namespace tk::test::cache
