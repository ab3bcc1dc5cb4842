// The expedition menu through the scene manager, with its data handed over as the dispatcher
// hands response 155: the friend rows from the friend cache and the menu, the choice limits,
// select all, the reward text, recruiting and the start with the chosen friends.

#include "generals/GeneralsClasses.h"
#include "platform/world/WorldClasses.h"
#include "items/ItemsClasses.h"
#include "PveFixture.h"
#include "data/cache/FriendManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "platform/ui/Controls.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Social.h"
#include "protocol/pve/Expedition.h"
#include "pve/WorldMenuViewer.h"
#include "social/SocialClasses.h"
#include "game/GameClasses.h"

#include <algorithm>

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::data::cache::FriendManager;
using com::varn::pve::WorldMenuViewer;

// Expedition requests must carry this id back as map_id.
constexpr int kMenuId = 3;

// Each call builds a new object, so two calls with the same id give two separate records of one
// friend. The merge test relies on that to send a changed level.
std::shared_ptr<msg::FriendResponse> friendOf(int userId, const std::string& name, int level) {
    auto f = std::make_shared<msg::FriendResponse>();
    f->setUser_id(userId);
    f->setUserName(name);
    f->setPlayerLevel(level);
    f->setSex(1);
    f->setIsOnLine(true);
    return f;
}

// With nullopt neither limit is set at all, which is a different case from a pair of zeros. The
// recruit cost of 300 is set either way.
std::shared_ptr<msg::ExpeditionMenuResponse> menu(std::optional<std::pair<int, int>> people) {
    auto r = std::make_shared<msg::ExpeditionMenuResponse>();
    r->setId(kMenuId);
    r->setInvite_gold(300);
    if (people) {
        r->setMin_people(people->first);
        r->setMax_people(people->second);
    }
    return r;
}

// Runs the real menu and checks it from three sides: the texts and rows on screen, the tips caught
// in tipLog, and the requests that went out. Data enters through the friend cache and through
// push().
class ExpeditionMenuTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // The profile screen a member's or friend's button opens.
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());  // the profile's figure camera
        com::varn::social::registerSocialClasses(app->classes());
        FriendManager::resetInstance();
        // The handler takes a parser as its first argument, so one is kept on a root node of its
        // own for push() to use.
        auto& root = app->app().scene().createRoot("Parser");
        parser = &root.addComponent<com::varn::io::ResponseParser>();
        // Tips go to this log, so the tests can compare their exact texts and count. The seam is
        // static and outlives the fixture, which is why TearDown has to reset it.
        SceneManager::dialogQueueSeam.install(tipLog);
        // The name starts with a colour code on purpose: the menu must show it letter for letter.
        PlayerManager::instance().SetProperty(Property::userName, std::string{"[ff0000]刘备"});
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        PveTest::TearDown();
        FriendManager::resetInstance();
    }
    void cacheFriends(std::vector<std::shared_ptr<msg::FriendResponse>> list) {
        FriendManager::instance().InitFriendList(
            std::make_shared<std::vector<std::shared_ptr<msg::FriendResponse>>>(std::move(list)), 0);
    }
    WorldMenuViewer* openMenu() { return open<WorldMenuViewer>(screens::kWorldMenuViewer); }
    // Looks the screen up afresh on each call and gives null when it is not open. Tests use this
    // to see that a start closed the menu, where a pointer kept from openMenu() would tell them
    // nothing.
    WorldMenuViewer* menuScreen() {
        return dynamic_cast<WorldMenuViewer*>(sm->getSceneViewer(screens::kWorldMenuViewer));
    }
    // Calls the handler registered for response 155 directly, then steps two frames before the
    // caller looks at the screen. at() throws if no handler has that number.
    void push(std::shared_ptr<msg::ExpeditionMenuResponse> r) {
        com::varn::io::handlers::rows().at(155)(*parser, r);
        app->stepFrames(2);
    }
    // The friends' names top to bottom, as the grid shows them.
    std::vector<std::string> listed() {
        // The order is read from the positions on screen, not from the order of the child nodes,
        // so it is the layout that gets tested. Inactive rows are left out.
        platform::Node* grid = app->node("Manager/UI Root/WorldMenu/Friends");
        std::vector<platform::Node*> rows;
        for (platform::Node* n : grid->children())
            if (n->activeSelf()) rows.push_back(n);
        // A larger y is higher on the screen, so rows at y 0, -80 and -160 come out in that order.
        // The stable sort keeps rows at equal height in child order.
        std::stable_sort(rows.begin(), rows.end(),
                         [](auto* a, auto* b) { return a->localPosition().y > b->localPosition().y; });
        std::vector<std::string> out;
        for (platform::Node* n : rows) out.push_back(n->find("Name")->getComponent<platform::ui::Label>()->text);
        return out;
    }
    // Rows are found by user id, for example "Friend11". The row must exist, as the result of the
    // lookup is used without a null check.
    bool checked(int userId) {
        return app->node("Manager/UI Root/WorldMenu/Friends/Friend" + std::to_string(userId) + "/Check")
            ->getComponent<platform::ui::UICheckbox>()
            ->isChecked();
    }
    // This is a tap, so it toggles: a second call for the same friend takes the choice back.
    void check(int userId) { tap("WorldMenu/Friends/Friend" + std::to_string(userId) + "/Check"); }
    const std::vector<std::string>& tips() const { return tipLog->messages; }
    // Reading sent() also empties it, so a second call returns only what was sent since the first.
    // Requests with other ids are dropped on the way. Tests that check several things about a
    // request therefore keep the result in a variable.
    std::vector<SentRequest> expeditions() {
        std::vector<SentRequest> out;
        for (auto& r : sent())
            if (r.id == 74) out.push_back(r);
        return out;
    }
    std::string text(const std::string& path) {
        auto* l = label("WorldMenu/" + path);
        return l ? l->text : "<none>";
    }

    com::varn::io::ResponseParser* parser = nullptr;
    std::shared_ptr<MessageLog> tipLog = std::make_shared<MessageLog>();
};

// The friends are cached with levels 30, 45 and 12 and must be listed as 45, 30, 12. The first
// push arrives while the menu is closed and must not open it.
TEST_F(ExpeditionMenuTest, TheFriendsAreListedByLevelAndTheMenuShowsWhatTheServerSent) {
    cacheFriends({friendOf(11, "关羽", 30), friendOf(12, "张飞", 45), friendOf(13, "[00ff00]赵云", 12)});
    push(menu({{2, 3}}));
    EXPECT_EQ(menuScreen(), nullptr) << "the menu is never opened by its data";

    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(listed(), (std::vector<std::string>{"张飞", "关羽", "[00ff00]赵云"}));
    // Markup is off for names, so the "[00ff00]" in a friend's name stays visible as text and does
    // not colour the row. The same holds for the player's own name below.
    EXPECT_FALSE(label("WorldMenu/Friends/Friend13/Name")->markup);
    EXPECT_EQ(text("PlayerName"), "[ff0000]刘备");
    EXPECT_FALSE(label("WorldMenu/PlayerName")->markup);
    EXPECT_EQ(text("Chosen"), "已选择0位好友");

    auto r = menu({{2, 3}});
    r->setName("虎牢关");
    r->setIntro("讨伐董卓");
    r->setFight_count(2);
    r->setMax_fight_count(5);
    push(r);
    EXPECT_EQ(text("Title"), "虎牢关");
    EXPECT_EQ(text("Intro"), "讨伐董卓");
    EXPECT_EQ(text("People"), "2-3");
    EXPECT_EQ(text("Fights"), "2/5");
    // Three friends meet the minimum of 2, so select all is offered and recruiting is hidden. With
    // one friend it is the other way round, as a later test shows.
    EXPECT_TRUE(shown("WorldMenu/SelectAll"));
    EXPECT_FALSE(shown("WorldMenu/Recruit"));
}

// Type 0 means the reward is a named item, and its count is added only above one: 1 reads "虎符" and
// 3 reads "虎符x3". The other types put the amount first, followed by the resource's name if it has
// one.
TEST_F(ExpeditionMenuTest, TheRewardReadsAsAnAmountOfAResourceOrAsAnItemWithItsCount) {
    struct Case {
        int type;
        const char* name;
        int num;
        const char* shown;
    };
    const Case cases[] = {
        {1, "", 1500, "1500铜钱"},
        {11, "", 2, "2将魂"},
        {0, "虎符", 1, "虎符"},
        {0, "虎符", 3, "虎符x3"},
        {200, "", 5, "5"},  // a resource type without a name shows its amount alone
    };
    ASSERT_NE(openMenu(), nullptr);
    // All cases go through the same open menu, so each push must also replace the text left by the
    // case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto reward = std::make_shared<msg::ResourceResponse>();
        reward->setType(static_cast<std::uint8_t>(c.type));
        reward->setResource(std::string(c.name));
        reward->setNum(c.num);
        auto r = menu({{1, 2}});
        r->setResource(reward);
        push(r);
        EXPECT_EQ(text("Reward"), c.shown);
    }
}

// The limit is 3 of five friends. Select all takes the three at the top of the list, 11, 12 and
// 13, and a fourth choice is undone with a tip. Later the choices are made by hand to show that
// the request keeps the order of the taps.
TEST_F(ExpeditionMenuTest, ChoicesStopAtTheMostAndTheStartSendsTheChosenInTheirOrder) {
    cacheFriends({friendOf(11, "甲", 50), friendOf(12, "乙", 40), friendOf(13, "丙", 30), friendOf(14, "丁", 20),
                  friendOf(15, "戊", 10)});
    ASSERT_NE(openMenu(), nullptr);
    push(menu({{2, 3}}));

    tap("WorldMenu/SelectAll");
    EXPECT_TRUE(checked(11) && checked(12) && checked(13));
    EXPECT_EQ(text("Chosen"), "已选择3位好友");
    check(14);
    EXPECT_FALSE(checked(14)) << "a fourth choice is turned off again";
    EXPECT_EQ(tips(), std::vector<std::string>{"已达到出征人数上限"});
    EXPECT_EQ(text("Chosen"), "已选择3位好友");

    tap("WorldMenu/SelectAll");  // off: nothing chosen
    EXPECT_FALSE(checked(11) || checked(12) || checked(13));
    EXPECT_EQ(text("Chosen"), "已选择0位好友");
    // 15 is tapped before 12, and 13 goes on and off again, so the request must hold {15, 12}.
    // Sorting by level would give 12 first.
    check(15);
    check(12);
    check(13);
    check(13);  // off again
    EXPECT_EQ(text("Chosen"), "已选择2位好友");
    // Choosing friends sends nothing; only the start does.
    EXPECT_TRUE(expeditions().empty());

    tap("WorldMenu/BtnStart");
    const auto requests = expeditions();
    ASSERT_EQ(requests.size(), 1u);
    // Type 2 is the start; the recruit request in the next test uses type 1.
    EXPECT_EQ(requests[0].fields, (nlohmann::json{{"type", 2}, {"map_id", kMenuId}, {"friendList", {15, 12}}}));
    EXPECT_EQ(menuScreen(), nullptr) << "the start closes the menu";
    // The closed menu no longer watches the friend list.
    cacheFriends({friendOf(16, "己", 5)});
}

// One friend is below the minimum of 2, so the recruit panel replaces select all. The start is
// then refused with a tip, and the menu stays open.
TEST_F(ExpeditionMenuTest, WithTooFewFriendsTheMenuRecruitsAndTheStartIsRefusedOncePerSecond) {
    cacheFriends({friendOf(11, "甲", 50)});
    ASSERT_NE(openMenu(), nullptr);
    push(menu({{2, 3}}));
    EXPECT_TRUE(shown("WorldMenu/Recruit"));
    EXPECT_FALSE(shown("WorldMenu/SelectAll"));
    EXPECT_EQ(text("Recruit/Cost"), "300元宝");

    tap("WorldMenu/Recruit/BtnRecruit");
    EXPECT_EQ(expeditions(), (std::vector<SentRequest>{{74, {{"type", 1}, {"map_id", kMenuId}}}}))
        << "the recruit request carries no friend list";

    check(11);
    app->tap("UI Root/WorldMenu/BtnStart");
    // The second press comes 0.5 s after the first and must add no tip. Another 1.0 s later, 1.5 s
    // after the first press, the button answers again and the count of tips rises to two.
    app->advance(0.5);
    app->tap("UI Root/WorldMenu/BtnStart");  // the start is locked for a second
    EXPECT_EQ(tips(), std::vector<std::string>{"出征人数不足"});
    app->advance(1.0);
    app->tap("UI Root/WorldMenu/BtnStart");
    EXPECT_EQ(tips().size(), 2u) << "the start takes presses again after a second";
    // The recruit request was already taken out by the earlier call, so an empty list here means
    // that no refused start sent anything.
    EXPECT_TRUE(expeditions().empty());
    EXPECT_NE(menuScreen(), nullptr);
}

// Friend 12 comes from the cache with level 40 and from the menu with level 41. There must be one
// row for it, at its old place and with the new level.
TEST_F(ExpeditionMenuTest, AFriendNamedByTheCacheAndTheMenuIsListedAndSentOnce) {
    cacheFriends({friendOf(11, "甲", 50), friendOf(12, "乙", 40)});
    ASSERT_NE(openMenu(), nullptr);
    auto r = menu({{1, 3}});
    r->setFriendList(std::make_shared<std::vector<std::shared_ptr<msg::FriendResponse>>>(
        std::vector<std::shared_ptr<msg::FriendResponse>>{friendOf(12, "乙", 41), friendOf(17, "庚", 60)}));
    push(r);
    // Friend 17 has the highest level, 60, but is listed last: friends that only the menu names go
    // below the cached ones and are not sorted in among them.
    EXPECT_EQ(listed(), (std::vector<std::string>{"甲", "乙", "庚"}));
    EXPECT_EQ(label("WorldMenu/Friends/Friend12/Level")->text, "Lv.41") << "the row takes the newer data";

    tap("WorldMenu/SelectAll");
    tap("WorldMenu/BtnStart");
    const auto requests = expeditions();
    ASSERT_EQ(requests.size(), 1u);
    // The limit of 3 leaves room for all three, and select all sends them in the order of the
    // rows, with 12 only once.
    EXPECT_EQ(requests[0].fields.at("friendList"), (nlohmann::json{11, 12, 17}));
}

// Two states that are easy to mix up: with no menu at all the start is refused, while a menu that
// sets no limits refuses each choice but still lets the player start alone.
TEST_F(ExpeditionMenuTest, BeforeAnyMenuNothingStartsAndAMenuWithoutLimitsRefusesChoicesButStarts) {
    cacheFriends({friendOf(11, "甲", 50)});
    ASSERT_NE(openMenu(), nullptr);
    tap("WorldMenu/BtnStart");
    EXPECT_EQ(tips(), (std::vector<std::string>{"出征人数不足"}));
    EXPECT_TRUE(expeditions().empty()) << "no menu, no expedition to start";

    app->advance(1.1);  // the start button takes touches again
    push(menu(std::nullopt));
    check(11);
    EXPECT_FALSE(checked(11));
    tap("WorldMenu/BtnStart");
    // The second tip comes from the refused choice of friend 11. The start after it adds none.
    EXPECT_EQ(tips(), (std::vector<std::string>{"出征人数不足", "已达到出征人数上限"}));
    const auto requests = expeditions();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields.at("type"), 2);
    EXPECT_EQ(requests[0].fields.at("map_id"), kMenuId);
    // The list is sent as an empty array, not left out as it is in the recruit request.
    EXPECT_EQ(requests[0].fields.at("friendList"), nlohmann::json::array());
    app->stepFrames(2);
    EXPECT_EQ(menuScreen(), nullptr) << "a start closes the menu";
}

TEST_F(ExpeditionMenuTest, AFriendsProfileButtonOpensTheProfileScreenForThatFriend) {
    addStandIn(screens::kPlayerViewer);
    cacheFriends({friendOf(11, "甲", 50)});
    ASSERT_NE(openMenu(), nullptr);
    // Empties the requests sent so far, so that the single one counted below can only come from
    // the profile button.
    sent();
    tap("WorldMenu/Friends/Friend11/Profile");
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 72);
    EXPECT_EQ(requests[0].fields.at("type"), 0);
    // The id must be that of the row's friend, not the player's own.
    EXPECT_EQ(requests[0].fields.at("user_id"), 11);
}

}  // namespace
}  // namespace tk::test
