// The dispatcher's tick, the steps before every handler and the failure guard.

#include "DispatchFixture.h"

#include "protocol/account/CityEconomy.h"
#include "protocol/account/Confirmation.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Quest.h"
#include "protocol/items/Refining.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::task::TaskManager;
namespace msg = com::varn::messages;

// Counts lines, not hits: find's comparison adds 0 or 1, so a line that holds the needle twice
// still counts once.
std::size_t linesWith(const platform::LogCapture& log, const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

// Four responses go in before a single drain. Ids 12 and 22 fail in different ways between two
// good ones, which shows that the guard sits around each response and not around the whole loop.
TEST_F(DispatchTest, OneTickDrainsEveryResponseInOrderAndAFailingHandlerCostsOnlyItself) {
    start();
    platform::LogCapture log;
    auto city = std::make_shared<msg::PlayerCityResponse>();
    auto quests = std::make_shared<msg::QuestListResponse>();
    push(30, city);
    push(12, std::make_shared<msg::WarningResponse>());  // a struct of another class than the row's
    push(22, nullptr);                                   // no struct at all
    push(59, quests);
    drain();

    // The failing ids are in the list too, so the talk hook runs before the handler gets its
    // struct.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"talk 30", "talk 12", "talk 22", "talk 59"}));
    // Compares pointers: the cache holds the very object that was pushed, not a copy.
    EXPECT_EQ(GameCache::playerCities, city);
    EXPECT_EQ(TaskManager::instance().Response(), quests) << "the response after the failures is still handled";
    // Two failures, two lines: id 12 by its class and id 22 by its missing struct. The reason
    // follows "tryParse error" without a space, hence "errorcast" and "errormissing" in the
    // needles below.
    EXPECT_EQ(linesWith(log, "tryParse error"), 2u);
    EXPECT_EQ(linesWith(log, "tryParse errorcast failure: com.varn.messages.WarningResponse is not "
                             "com.varn.messages.PlayerBagResponse"),
              1u);
    EXPECT_EQ(linesWith(log, "tryParse errormissing struct"), 1u);
    EXPECT_EQ(queue.ResponseCount(), 0);
}

// Two steps of 0.06 s make 0.12 s against an interval of 0.1 s. The first step only adds to
// duration; the second passes the interval and drains.
TEST_F(DispatchTest, DrainsOnlyOnceTheIntervalPassedAndDropsTheExcess) {
    auto& p = start();
    push(30, std::make_shared<msg::PlayerCityResponse>());
    app->step(0.06);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_FLOAT_EQ(p.duration, 0.06f);
    app->step(0.06);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"talk 30"}));
    // Compared exactly, since 0 is assigned and not worked out. Carrying the rest over would leave
    // 0.02 here.
    EXPECT_EQ(p.duration, 0.0f) << "reset to 0, not to the 0.02 s beyond the interval";
}

TEST_F(DispatchTest, LockReleaseAndTalkHookRunForEveryIdButTheHeartbeatReleasesNothing) {
    struct Case {
        std::int16_t id;
        bool releases;
    };
    // Covers the heartbeat (1), zero, a negative id, one past the last row (253), and 30, which
    // has a handler.
    const Case cases[] = {{1, false}, {7, true}, {28, true}, {0, true}, {-3, true}, {253, true}, {30, true}};
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        hooks.calls.clear();
        com::varn::data::cache::lockscene::LockSceneItem lock;
        lock.setStyle(1);
        lock.setSceneId(0);
        manager->AddLockScene(lock);
        // Checked first, because without a lock in place the release below would seem to work for
        // every id.
        ASSERT_TRUE(manager->CacheLoadItem().has_value());
        platform::LogCapture log;
        // Id 30 needs its real struct: a null would be logged as a missing struct and break the
        // check for zero tryParse lines. The other ids get no struct.
        push(c.id, c.id == 30 ? std::make_shared<msg::PlayerCityResponse>() : nullptr);
        drain();
        EXPECT_EQ(manager->CacheLoadItem().has_value(), !c.releases);
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{"talk " + std::to_string(c.id)}));
        EXPECT_EQ(linesWith(log, "tryParse"), 0u) << "ids without a handler are dropped silently";
    }
}

// The WarningResponse does not fit row 30, so the handler fails and playerCities stays empty. The
// lock is gone all the same, because its release does not depend on the handler.
TEST_F(DispatchTest, AFailingHandlerStillReleasesTheLock) {
    start();
    com::varn::data::cache::lockscene::LockSceneItem lock;
    lock.setStyle(1);
    lock.setSceneId(0);
    manager->AddLockScene(lock);
    push(30, std::make_shared<msg::WarningResponse>());
    drain();
    EXPECT_FALSE(manager->CacheLoadItem().has_value());
    EXPECT_FALSE(GameCache::playerCities);
}

TEST_F(DispatchTest, RestartsADeadNetworkWorkerWithinATenthOfASecond) {
    start();
    // Declared before the client, which works on it, and therefore destroyed after it.
    QueueCache ownQueue;
    com::varn::io::SocketClient client(ownQueue);
    ResponseParser::connection.install(&client);
    ResponseParser::requestQueue.install(&ownQueue);
    // Release stops the worker; that is the dead state the dispatcher must notice.
    client.Release();
    ASSERT_FALSE(client.isWorkerRunning());
    // Half of the tenth of a second: too early for a restart. The second step completes 0.1 s and
    // brings the worker back.
    app->step(0.05);
    EXPECT_FALSE(client.isWorkerRunning());
    app->step(0.05);
    EXPECT_TRUE(client.isWorkerRunning());
    client.Release();
}

// Refining replies by ResType, with the refining screen (60062) and the batch screen (60807) open.
TEST_F(DispatchTest, XiLianInfoReachesThePartOfItsResType) {
    auto& p = start({60062, 60807});
    manager->loadScene(60062);
    manager->loadScene(60807);
    auto bag = [] { return std::make_shared<msg::BagResponse>(); };
    using Make = std::function<std::shared_ptr<msg::EquipmentWashResponse>()>;
    // Builds a reply with nothing but its type set. Each case adds the part that belongs to the
    // type, or leaves it out on purpose.
    auto wash = [](std::int8_t type) {
        auto w = std::make_shared<msg::EquipmentWashResponse>();
        w->setResType(static_cast<std::uint8_t>(type));
        return w;
    };
    // make builds a new reply when the case runs; calls is the exact list expected, in order, and
    // an empty one means that no screen is touched.
    struct Case {
        const char* name;
        Make make;
        std::vector<std::string> calls;
    };
    // The upgrade case is picked again below as cases[4], so a case put in before it shifts that
    // index. The lambdas capture wash and bag by reference and must not outlive this test.
    const std::vector<Case> cases = {
        {"base data", [&] { auto w = wash(0); w->setEquipmentWashBaseDataResponse(std::make_shared<msg::EquipmentWashBaseDataResponse>()); return w; },
         {"60062 WashBaseData", "60807 WashBaseData"}},
        {"open", [&] { auto w = wash(1); auto o = std::make_shared<msg::EquipmentWashOpenResponse>(); o->setBagResponse(bag()); w->setEquipmentWashOpenResponse(o); return w; },
         {"60062 UnlockXiLian"}},
        {"normal", [&] { auto w = wash(2); auto o = std::make_shared<msg::EquipmentNormalWashResponse>(); o->setBagResponse(bag()); w->setEquipmentNormalWashResponse(o); return w; },
         {"60062 OnXiLianItem"}},
        {"normal without part", [&] { return wash(2); }, {}},
        {"upgrade", [&] { auto w = wash(3); auto o = std::make_shared<msg::EquipmentWashUpgradeResponse>(); o->setBagResponse(bag()); w->setEquipmentWashUpgradeResponse(o); return w; },
         {"60062 OnXiLianItem", "60062 PlayJinJieAnimation"}},
        {"batch", [&] { auto w = wash(4); w->setEquipmentBatchWashResponse(std::make_shared<msg::EquipmentBatchWashResponse>()); return w; },
         {"60807 BatchWash 0"}},
        {"complete batch", [&] { auto w = wash(5); auto o = std::make_shared<msg::EquipmentCompleteBatchWashResponse>(); auto b = bag(); b->setItemDetail(std::make_shared<msg::ItemDetailResponse>()); o->setBagResponse(b); w->setEquipmentCompleteBatchWashResponse(o); return w; },
         {"60062 OnXiLianItem", "60807 ItemDetail"}},
        {"complete batch without bag", [&] { auto w = wash(5); w->setEquipmentCompleteBatchWashResponse(std::make_shared<msg::EquipmentCompleteBatchWashResponse>()); return w; },
         {"60062 OnXiLianItem null"}},
        {"stone shop", [&] { auto w = wash(6); w->setWashStoneShopResponse(std::make_shared<msg::WashStoneShopResponse>()); return w; },
         {"60062 WashStoneShop"}},
        {"stone buy", [&] { auto w = wash(7); w->setWashStoneBuyResponse(std::make_shared<msg::WashStoneBuyResponse>()); return w; },
         {"60062 WashStoneBuy"}},
        {"in batch", [&] {
             auto w = wash(8);
             auto o = std::make_shared<msg::InEquipmentBatchWashResponse>();
             // Two empty rows are enough: the screen records the number of rows, hence "BatchWash
             // 2". Type 4 above sends no list and gives 0.
             o->setWashDataList(std::make_shared<std::vector<std::shared_ptr<std::vector<std::shared_ptr<msg::EquipWashTroughResponse>>>>>(2));
             w->setInEquipmentBatchWashResponse(o);
             return w; },
         {"60807 BatchWash 2"}},
        {"unknown type", [&] { return wash(9); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screenCalls.clear();
        p.XiLianInfo(c.make());
        EXPECT_EQ(screenCalls, c.calls);
    }

    // The flag is static, so it reaches the screens that are already open. Without an item panel
    // the upgrade still delivers the item but plays no animation.
    RecordingScreen::hasItemInfo = false;
    screenCalls.clear();
    p.XiLianInfo(cases[4].make());  // upgrade
    EXPECT_EQ(screenCalls, (std::vector<std::string>{"60062 OnXiLianItem"})) << "no item panel, no animation";

    platform::LogCapture log;
    // A null reply must end in a log line and not in an exception, which would fail the test here.
    p.XiLianInfo(nullptr);
    EXPECT_TRUE(log.contains("error!"));
}

}  // namespace
}  // namespace tk::test
