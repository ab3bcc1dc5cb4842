/*
 * Drives the chat store through its public calls and checks both what it holds in memory and what
 * it writes to disk. The store is one shared instance, so each test gets its own temporary data
 * folder, a clock it can set and a signed-in player, and the store is reset before and after.
 * Lines enter through setResponse and reach listeners, a channel's window or a partner's window.
 * Reading a partner trims his window, and the trimmed lines wait until a batch or a save takes
 * them to his log.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "platform/core/Clock.h"
#include "platform/res/DataFiles.h"
#include "protocol/account/Social.h"
#include "social/ChatManager.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::manager::chat::ChatList;
using com::varn::manager::chat::ChatManager;
using com::varn::manager::chat::ChatPtr;
using com::varn::manager::chat::DataFolderChatLogs;
using com::varn::manager::chat::IChatLogFiles;
using com::varn::manager::chat::IChatUpdater;
using com::varn::messages::ChatResponse;

constexpr std::int32_t kChatManagerTestMe = 100;
constexpr std::int32_t kServer = 3;

// The defaults make a line from user 55, who is not the signed-in player, at time 1. A time of 0
// has a meaning of its own for the store, so it is not the default.
ChatPtr chatManagerTestLine(int type, const std::string& text, std::int64_t time = 1, std::int32_t from = 55, std::int32_t to = 0) {
    auto l = std::make_shared<ChatResponse>();
    l->setChatType(static_cast<std::uint8_t>(type));
    l->setContent(text);
    l->setUser_id(from);
    l->setChatTime(time);
    l->setTo_user_id(to);
    return l;
}

std::vector<std::string> texts(const ChatList& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l->Content().value_or(""));
    return out;
}

struct Listener : IChatUpdater {
    explicit Listener(std::uint8_t t) : type(t) {}
    std::uint8_t type;
    std::vector<std::string> got;
    std::uint8_t getChatType() override { return type; }
    void UpdateChat(const ChatPtr& l) override { got.push_back(l->Content().value_or("")); }
};

// The real data folder files, with writes that can be made to fail.
struct FlakyFiles : IChatLogFiles {
    explicit FlakyFiles(const platform::res::DataFiles& f) : real(f) {}
    DataFolderChatLogs real;
    bool failWrites = false;
    bool exists(std::string_view p) const override { return real.exists(p); }
    std::optional<std::string> readText(std::string_view p) const override { return real.readText(p); }
    // With failWrites set the real write is not reached, so the file on disk stays exactly as it
    // was.
    bool writeText(std::string_view p, std::string_view t) const override { return !failWrites && real.writeText(p, t); }
};

class ChatStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not share files, and it is emptied first
        // in case an earlier run left some.
        root = std::filesystem::temp_directory_path() /
               ("chat-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        folder = std::make_unique<platform::res::DataFiles>(root);
        files = std::make_unique<FlakyFiles>(*folder);
        // The store gets a plain pointer and the fixture stays the owner, so TearDown has to take
        // the files and the clock out again before the members are destroyed.
        ChatManager::files.install(files.get());
        clock.setWallClock([this] { return wallMs; });
        ChatManager::clock.install(&clock);
        signIn(kChatManagerTestMe, kServer);
        store().reset();
    }
    void TearDown() override {
        // The store is reset while the test's files are still installed, and the folder is deleted
        // last, after they have been taken out.
        store().reset();
        ChatManager::files.reset();
        ChatManager::clock.reset();
        signIn(0, 0);
        std::filesystem::remove_all(root);
    }
    static ChatManager& store() { return ChatManager::instance(); }
    static void signIn(std::int32_t user, std::int32_t server) {
        PlayerManager::instance().Player_UserId = user;
        GameCache::server_id = server;
    }
    // A private line from the partner to the player.
    void privateFrom(std::int32_t partner, int count, const std::string& prefix = "p") {
        for (int i = 0; i < count; ++i)
            store().setResponse(chatManagerTestLine(6, prefix + std::to_string(i), 1000 + i, partner, kChatManagerTestMe));
    }
    nlohmann::json logOf(const std::string& path) const {
        auto text = folder->readText(path);
        // A missing log gives a null value, and looping over that yields nothing, so logTexts
        // reports no lines instead of failing.
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
    std::vector<std::string> logTexts(const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& e : logOf(path)) out.push_back(e.value("chatCont", ""));
        return out;
    }

    std::filesystem::path root;
    std::unique_ptr<platform::res::DataFiles> folder;
    std::unique_ptr<FlakyFiles> files;
    platform::Clock clock;
    std::int64_t wallMs = 5'000'000;
};

TEST_F(ChatStore, ListenersTakeTheirTypesAndTheirCompanions) {
    // The companion rule runs one way: a listener for 1 also takes 5 and one for 6 also takes 7,
    // but 5 does not take 1 and 7 does not take 6. Type 127 takes both lines tried with it.
    struct Case {
        int listener, line;
        bool takes;
    } cases[] = {{127, 1, true}, {127, 6, true}, {1, 1, true}, {1, 5, true}, {5, 1, false}, {6, 7, true},
                 {7, 6, false},  {2, 2, true},   {2, 1, false}, {8, 8, true}, {6, 6, true},  {1, 6, false}};
    for (const Case& c : cases) {
        store().reset();
        Listener l(static_cast<std::uint8_t>(c.listener));
        store().regist(&l, false);
        store().setResponse(chatManagerTestLine(c.line, "x"));
        EXPECT_EQ(l.got.size(), c.takes ? 1u : 0u) << "listener " << c.listener << " line " << c.line;
        // The listener is a local of the loop body and the store was given its address, so it must
        // be taken out before it is destroyed.
        store().unregist(&l);
    }
}

TEST_F(ChatStore, AChannelKeepsThirtyOneLinesAndType1MergesType5ByTime) {
    // w0 to w30 take times 10 to 310 and fill the window of 31. w31 then pushes the oldest out,
    // which leaves w1 at time 20 in front.
    for (int i = 0; i < 31; ++i) store().setResponse(chatManagerTestLine(1, "w" + std::to_string(i), 10 + i * 10));
    store().setResponse(chatManagerTestLine(1, "w31", 400));
    auto world = store().getItems(1);
    ASSERT_EQ(world.size(), 31u);
    EXPECT_EQ(world.front()->Content(), "w1");

    store().setResponse(chatManagerTestLine(5, "extra", 15));
    world = store().getItems(1);
    // Type 5 has a window of its own and joins type 1 on reading, which is why 32 lines come back
    // although one channel keeps 31.
    ASSERT_EQ(world.size(), 32u);
    EXPECT_EQ(world[0]->Content(), "extra");  // 15 stands before w1's 20
    EXPECT_TRUE(store().getItems(5).size() == 1);
    EXPECT_TRUE(store().getItems(6).empty());
    EXPECT_TRUE(store().getItems(127).empty());
}

TEST_F(ChatStore, ALineWithoutATimeTakesTheWallClockAndSortsLast) {
    wallMs = 9'000'000;
    // Time 0 is replaced by the clock's 9,000,000. The second line arrives later with 8,000,000
    // and still sorts first, so the order follows time and not arrival.
    store().setResponse(chatManagerTestLine(2, "later", 0));
    store().setResponse(chatManagerTestLine(2, "earlier", 8'000'000));
    auto country = store().getItems(2);
    EXPECT_EQ(texts(country), (std::vector<std::string>{"earlier", "later"}));
    EXPECT_EQ(country[1]->ChatTime(), 9'000'000);
}

TEST_F(ChatStore, PrivateLinesGoUnderThePartnerAndMarkHimUnread) {
    // The partner is whoever is not the player: the receiver here, the sender in the next two
    // lines. So 77 has the sent line and his answer in one window.
    store().setResponse(chatManagerTestLine(6, "to him", 1, kChatManagerTestMe, 77));  // sent by the player himself
    store().setResponse(chatManagerTestLine(7, "asks", 2, 88, kChatManagerTestMe));
    store().setResponse(chatManagerTestLine(6, "again", 3, 77, kChatManagerTestMe));
    EXPECT_EQ(store().unreadPartners(), (std::vector<std::int32_t>{77, 88}));
    ASSERT_NE(store().getItemByUserId(77), nullptr);
    EXPECT_EQ(texts(*store().getItemByUserId(77)), (std::vector<std::string>{"to him", "again"}));
    EXPECT_TRUE(store().IsHasUnreadChatsByFriendId(88));
    EXPECT_EQ(store().friendCacheChats(99), nullptr);
    EXPECT_TRUE(store().getItems(6).empty());
}

TEST_F(ChatStore, RegisteringReplaysOnceAndNeverForAllLines) {
    store().setResponse(chatManagerTestLine(1, "a", 1));
    store().setResponse(chatManagerTestLine(5, "b", 2));
    Listener world(1), all(127);
    // The first registration replays a and b; the second neither replays nor adds the listener
    // again. A listener for 127 gets no replay even when it asks, and sees c and d as they arrive.
    store().regist(&world, true);
    store().regist(&world, true);
    store().regist(&all, true);
    EXPECT_EQ(world.got, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(all.got.empty());
    store().setResponse(chatManagerTestLine(1, "c", 3));
    EXPECT_EQ(world.got.size(), 3u);  // registered once
    store().unregist(&world);
    store().setResponse(chatManagerTestLine(1, "d", 4));
    EXPECT_EQ(world.got.size(), 3u);
    EXPECT_EQ(all.got.size(), 2u);
}

TEST_F(ChatStore, ReadingAPartnerTrimsHisWindowAndBatchesOldLinesToHisLog) {
    struct Case {
        int lines;
        std::size_t window, waiting, logged;
    } cases[] = {{20, 20, 0, 0}, {23, 20, 3, 0}, {45, 20, 0, 25}};
    // Reading cuts the window to the newest 20. Of 23 lines, 3 are cut and wait in memory, too few
    // for a batch; of 45 lines, 25 are cut and go to the log at once, which leaves p25 in front.
    for (const Case& c : cases) {
        store().reset();
        std::filesystem::remove_all(root / "ChatLogs");
        privateFrom(7, c.lines);
        store().RemoveFriendChat(7);
        SCOPED_TRACE(c.lines);
        EXPECT_FALSE(store().IsHasUnreadChatsByFriendId(7));
        EXPECT_EQ(store().getItemByUserId(7)->size(), c.window);
        EXPECT_EQ(store().getItemByUserId(7)->front()->Content(), "p" + std::to_string(c.lines - 20));
        EXPECT_EQ(store().waitingLines(7), c.waiting);
        EXPECT_EQ(logTexts(store().logPath(7)).size(), c.logged);
    }
}

TEST_F(ChatStore, ALogEntryWithoutATimeIsDroppedAndTheRestKept) {
    const std::string path = store().logPath(7);
    ASSERT_TRUE(folder->writeText(path, R"([{"chatCont":"one","chatTime":"1月1日 8:0"},{"chatCont":"two"},)"
                                        R"({"chatCont":"three","chatTime":"1月2日 8:0"}])"));
    // InputLi drops the stored entry without chatTime and appends the new line, so one, three and
    // four remain. It writes time 0 as it stands, while setResponse would have put in the clock's
    // time.
    ASSERT_TRUE(store().InputLi(7, {chatManagerTestLine(6, "four", 0)}));
    const auto log = logOf(path);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2]["chatCont"], "four");
    EXPECT_EQ(log[2]["chatTime"], "1月1日 8:0");  // time 0 is 1970-01-01 08:00 in UTC+8
    EXPECT_EQ(log[0].begin().key(), "chatCont");
    EXPECT_TRUE(ChatManager::serialize("not json").empty());
    EXPECT_TRUE(ChatManager::serialize(R"({"chatCont":"x","chatTime":"y"})").empty());
}

TEST_F(ChatStore, EachPartnerAndServerHasItsOwnLog) {
    store().InputLi(7, {chatManagerTestLine(6, "a")});
    store().InputLi(8, {chatManagerTestLine(6, "b")});
    const std::string seven = store().logPath(7);
    // The log path depends on the server as well as the partner, so partner 7 now gets a second
    // log and partner 8 has none here.
    signIn(kChatManagerTestMe, kServer + 1);
    store().InputLi(7, {chatManagerTestLine(6, "c")});
    EXPECT_NE(store().logPath(7), seven);
    EXPECT_EQ(logTexts(seven), (std::vector<std::string>{"a"}));
    EXPECT_EQ(logTexts(store().logPath(7)), (std::vector<std::string>{"c"}));
    EXPECT_EQ(logTexts(store().logPath(8)).size(), 0u);
}

TEST_F(ChatStore, AFailedWriteKeepsTheOldLogAndTheBatch) {
    privateFrom(7, 40, "old");
    store().RemoveFriendChat(7);  // 20 lines to the log
    const std::string path = store().logPath(7);
    ASSERT_EQ(logTexts(path).size(), 20u);

    files->failWrites = true;
    // The window holds old20 to old39. With 20 new lines it has 40, and reading cuts the 20 old
    // ones, a full batch whose write fails; they must stay waiting.
    privateFrom(7, 20, "new");
    store().RemoveFriendChat(7);  // the next 20 cannot be written
    EXPECT_EQ(logTexts(path).size(), 20u);  // the old log is intact
    EXPECT_EQ(store().waitingLines(7), 20u);

    files->failWrites = false;
    // The save adds the 20 waiting lines and the 20 still in the window to the 20 already logged,
    // which makes 60.
    store().AllFriendChatLogSave();
    EXPECT_EQ(logTexts(path).size(), 60u);  // nothing lost, nothing twice
    EXPECT_EQ(store().waitingLines(7), 0u);
}

TEST_F(ChatStore, TrimmedLinesReachTheLogOnQuitAndNoLineIsWrittenTwice) {
    privateFrom(7, 23);
    store().RemoveFriendChat(7);  // 3 wait, 20 in the window
    // The 3 waiting lines are older than the 20 in the window and must be written before them, so
    // that the log runs from p0 to p22.
    store().AllFriendChatLogSave();
    auto logged = logTexts(store().logPath(7));
    ASSERT_EQ(logged.size(), 23u);
    EXPECT_EQ(logged.front(), "p0");
    EXPECT_EQ(logged.back(), "p22");

    // A second save, and a later trim of lines the save wrote, add only the new line.
    store().setResponse(chatManagerTestLine(6, "p23", 2000, 7, kChatManagerTestMe));
    store().AllFriendChatLogSave();
    // The window now has 21 lines, so reading cuts p3, which the first save has already logged. If
    // it were queued again, the next save would bring the log to 25 lines.
    store().RemoveFriendChat(7);
    store().AllFriendChatLogSave();
    logged = logTexts(store().logPath(7));
    EXPECT_EQ(logged.size(), 24u);
    EXPECT_EQ(logged.back(), "p23");
}

TEST_F(ChatStore, TheLogsOfTwoAccountsOnOneDataFolderAreKeptApart) {
    privateFrom(7, 3, "mine");
    store().setResponse(chatManagerTestLine(1, "world of the first", 5));
    const std::string firstLog = store().logPath(7);

    // The player returns to the login screen and another account of the same server signs in.
    store().EndSession();
    // firstLog was taken before this switch, because logPath answers for whoever is signed in and
    // gives another path from here on.
    signIn(kChatManagerTestMe + 1, kServer);
    EXPECT_EQ(store().getItemByUserId(7), nullptr);
    EXPECT_FALSE(store().IsHasUnreadChatsByFriendId(7));
    EXPECT_TRUE(store().getItems(1).empty());

    store().setResponse(chatManagerTestLine(6, "theirs", 10, 7, kChatManagerTestMe + 1));
    store().AllFriendChatLogSave();
    EXPECT_NE(store().logPath(7), firstLog);
    EXPECT_EQ(logTexts(store().logPath(7)), (std::vector<std::string>{"theirs"}));
    EXPECT_EQ(logTexts(firstLog), (std::vector<std::string>{"mine0", "mine1", "mine2"}));

    // Signing in as someone else ends the session too: the lines go to their owner's log.
    signIn(kChatManagerTestMe + 2, kServer);
    // EndSession is not called this time; the store has to notice the new player by itself when it
    // is next asked for a partner's lines.
    EXPECT_EQ(store().getItemByUserId(7), nullptr);
    EXPECT_EQ(logTexts(firstLog).size(), 3u);
}

}  // namespace
}  // namespace tk::test
