// The return to the login screen: after one account has filled every cache, clearing the
// session leaves nothing of it for the next login, and observers learn of the empty content.

#include "CacheTestSupport.h"

#include "data/cache/CacheSession.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Payment.h"
#include "protocol/account/Session.h"
#include "protocol/account/Social.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Quest.h"

namespace tk::test::cache {
namespace {

using namespace com::varn::messages;

// Adds nothing to CacheTest; it only gives these checks their own suite name.
class SessionClearTest : public CacheTest {};

TEST_F(SessionClearTest, TheNextAccountInheritsNothing) {
    c::PlayerManager::instance().UpdateAllAttribute(*fixture<EnterGameResponse>("enter_game.json"));
    c::general::GeneralManager::instance().InitGeneralList(*fixture<GeneralListResponse>("general_list.json"));
    c::package::PackageManager::instance().InitBagList(*fixture<PlayerBagResponse>("bag.json"));
    c::task::TaskManager::instance().setResponse(fixture<QuestListResponse>("quests_daily.json"));
    c::CDTimeManager::instance().InitCdTimeList(*fixture<CDTimeListResponse>("cd_list.json"));
    c::FriendManager::instance().ApplyMyFriends(*fixture<MyFriendsResponse>("my_friends.json"));
    c::GameCache::server_id = 3;
    // An empty response is enough here, because the later check only asks whether the pointer has
    // gone back to null. The server id 3 works the same way, since it differs from the cleared
    // value 0.
    c::GameCache::payResponse = std::make_shared<com::varn::messages::PayResponse>();

    std::vector<std::string> log;
    // All four recorders write into one vector under their own prefix, so the comparison below
    // also fixes the order in which the managers report.
    RecordingUpdater bag(&log, "bag"), quests(&log, "quests"), generals(&log, "generals"), timers(&log, "timers");
    c::package::PackageManager::instance().regist(&bag);
    // The fixture holds daily quests, and a manager shows only the selected type. Without this
    // switch the quest list would read as none even before the clear.
    c::task::TaskManager::instance().OnSwitch(c::task::TaskManager::TASK_Daily);
    c::task::TaskManager::instance().regist(&quests);
    c::general::GeneralManager::instance().regist(&generals);
    c::CDTimeManager::instance().regist(&timers);
    // Registering already delivers the current content, so those entries are dropped and only what
    // the clear sends remains.
    log.clear();

    c::ClearSessionCaches();
    // Three managers report an empty list, while the quest manager reports no list at all.
    EXPECT_EQ(log, (std::vector<std::string>{"bag list[]", "quests list(none)", "generals list[]", "timers list[]"}));

    EXPECT_EQ(c::package::PackageManager::instance().GetPackageItemByOwnerUserId(0), nullptr);
    EXPECT_EQ(c::package::PackageManager::PlayerBagUnLoackMaxNum, 8);
    // Quest 21 comes from the daily fixture loaded above.
    EXPECT_EQ(c::task::TaskManager::instance().GetTaskById(21), nullptr);
    EXPECT_EQ(c::task::TaskManager::instance().TaskInfo(), nullptr);
    EXPECT_EQ(c::general::GeneralManager::instance().GeneralSum(), 0);
    EXPECT_TRUE(c::CDTimeManager::instance().Items()->empty());
    EXPECT_EQ(c::FriendManager::instance().FriendNum(), 0);
    EXPECT_TRUE(c::FriendManager::instance().BlackList()->empty());
    EXPECT_EQ(c::PlayerManager::instance().GetProperty(c::Property::userName), nullptr);
    EXPECT_EQ(c::PlayerManager::instance().GetProperty(c::Property::initiative), nullptr);
    EXPECT_EQ(c::GameCache::server_id, 0);
    EXPECT_EQ(c::GameCache::payResponse, nullptr);

    // A new quest list starts a fresh content instead of merging into the old one.
    c::task::TaskManager::instance().setResponse(fixture<QuestListResponse>("quests_main.json"));
    // The three are quests 3, 4 and 5 of the main fixture. The daily type was selected before the
    // clear and nothing switches back here, so the main list has to be shown without an OnSwitch
    // call.
    EXPECT_EQ(c::task::TaskManager::instance().Items()->size(), 3u);
}

}  // namespace
}  // namespace tk::test::cache
