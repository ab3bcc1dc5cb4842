// The request and response queues: the loading-lock lookup, taking responses by id and the
// reset that keeps one lost-connection notice.

#include "NetTestSupport.h"

#include "net/QueueCache.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Payment.h"

#include <gtest/gtest.h>

using namespace com::varn::io;
using com::varn::data::cache::lockscene::LockSceneItem;
using com::varn::data::cache::lockscene::LockSceneManager;

namespace {

// Keeps copies of the rows it is shown, so a test can see whether an overlay was started and which
// row was chosen.
struct RecordingHost : ILockSceneHost {
    std::vector<LockSceneItem> shown;
    void AddLockScene(const LockSceneItem& item) override { shown.push_back(item); }
};

// The lookup goes by request id and type, here 28 and the argument. The id field set to 7 takes no
// part in it.
std::shared_ptr<RequestWrapper> cdTime(std::uint8_t type) {
    auto r = std::make_shared<com::varn::messages::CDTimeRequest>();
    r->setType(type);
    r->setId(7);
    return std::make_shared<RequestWrapper>(28, r);
}

// The payload is a warning whatever the id, which is enough because these tests tell responses
// apart by the wrapper's id.
ResponseWrapper response(std::int16_t id) {
    return ResponseWrapper(id, std::make_shared<com::varn::messages::WarningResponse>());
}

// A request type of 253 makes this the lost-connection notice that reset() keeps; other values are
// ordinary confirmations.
ResponseWrapper confirmation(std::uint8_t requestType, const std::string& text) {
    auto c = std::make_shared<com::varn::messages::ConfirmmationResponse>();
    c->setRequestType(requestType);
    c->setContent(text);
    return ResponseWrapper(35, c);
}

class QueueCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto row = [](std::int16_t request, std::uint8_t type, std::uint8_t style) {
            auto r = std::make_shared<LockSceneItem>();
            r->setRequest(request);
            r->setRequestType(type);
            r->setStyle(style);
            return r;
        };
        // Each row sets a trap. The one for 99 would match if that type were not special, the two
        // for type 2 show that the first wins, and the one for 104 would match a pay request if
        // its ReqType were mistaken for a Type.
        locks.SetItems({row(28, 99, 1), row(28, 2, 4), row(28, 2, 5), row(104, 0, 2)});
        queue.setLockTable(&locks);
        queue.setLockSceneHost(&host);
    }
    // The queue holds plain pointers to the table and the host, so both are declared before it and
    // outlive it.
    LockSceneManager locks;
    RecordingHost host;
    QueueCache queue;
};

TEST_F(QueueCacheTest, LoadingLockLookupOnlyForAByteTypeOtherThan99) {
    struct Case {
        const char* name;
        std::shared_ptr<RequestWrapper> request;
        bool checkLoading;
        std::optional<std::uint8_t> style;
    };
    auto pay = std::make_shared<com::varn::messages::PayRequest>();
    pay->setReqType(0);
    const Case cases[] = {
        {"type 99 means no overlay, whatever the table holds", cdTime(99), true, std::nullopt},
        {"a matching row starts the overlay, the first row wins", cdTime(2), true, 4},
        {"no row for the pair", cdTime(3), true, std::nullopt},
        {"no lookup when not asked", cdTime(2), false, std::nullopt},
        {"a struct without Type never looks up", std::make_shared<RequestWrapper>(104, pay), true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.shown.clear();
        // The queue is not emptied between cases, so each one compares with the count just before
        // it.
        const int before = queue.RequestCount();
        queue.sendRequest(c.request, c.checkLoading);
        EXPECT_EQ(queue.RequestCount(), before + 1) << "queued in every case";
        if (c.style) {
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].Style(), *c.style);
        } else {
            EXPECT_TRUE(host.shown.empty());
        }
    }
}

// GetResponse has two kinds of nothing: no value when the queue is empty, and an empty list when
// responses are waiting but none has the id.
TEST_F(QueueCacheTest, GetResponseTakesOneIdInArrivalOrder) {
    EXPECT_FALSE(queue.dequeue());
    EXPECT_FALSE(queue.GetResponse(228)) << "none on an empty queue";
    for (std::int16_t id : {12, 228, 40, 228, 7}) queue.enqueueResponse(response(id));
    auto none = queue.GetResponse(99);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(queue.ResponseCount(), 5);
    // Both 228s are taken in one call, and the others keep their order: 12, 228, 40, 228, 7
    // becomes 12, 40, 7.
    auto taken = queue.GetResponse(228);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->size(), 2u);
    std::vector<std::int16_t> left;
    while (auto r = queue.dequeue()) left.push_back(r->responseType);
    EXPECT_EQ(left, (std::vector<std::int16_t>{12, 40, 7}));
}

// The result says whether the queue was free of a notice. It is false here because two were
// waiting, of which the older one stays and everything else is dropped.
TEST_F(QueueCacheTest, ResetKeepsExactlyOneLostConnectionNotice) {
    queue.setSessionId(77);
    queue.Heartbeat();
    queue.enqueueResponse(response(12));
    queue.enqueueResponse(confirmation(1, "question"));
    queue.enqueueResponse(confirmation(253, "lost 1"));
    queue.enqueueResponse(confirmation(253, "lost 2"));
    EXPECT_FALSE(queue.reset()) << "a notice was already waiting";
    EXPECT_EQ(queue.SessionId(), 0);
    EXPECT_FALSE(queue.SendRequestFlag());
    ASSERT_EQ(queue.ResponseCount(), 1);
    auto kept = queue.dequeue();
    auto* notice = dynamic_cast<com::varn::messages::ConfirmmationResponse*>(kept->response.get());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Content().value_or(""), "lost 1");

    // Of type 1, so it is dropped like any other response and reset() reports that no notice was
    // waiting.
    queue.enqueueResponse(confirmation(1, "question"));
    EXPECT_TRUE(queue.reset()) << "another confirmation is no notice";
    EXPECT_EQ(queue.ResponseCount(), 0);
}

// The response is appended before the adapter is called, so the adapter can take it out again from
// inside the callback. That returns only if the same thread may enter the lock a second time.
TEST_F(QueueCacheTest, AdapterSeesEveryAppendedIdUnderTheLock) {
    struct Adapter : IAdapter {
        QueueCache* queue = nullptr;
        std::vector<std::int16_t> seen;
        void adapterTBase(std::int16_t id) override {
            seen.push_back(id);
            if (id == 228) queue->GetResponse(228);  // re-enters the queue lock
        }
    } adapter;
    adapter.queue = &queue;
    queue.setAdapter(&adapter);
    queue.enqueueResponse(response(12));
    queue.enqueueResponse(response(228));
    EXPECT_EQ(adapter.seen, (std::vector<std::int16_t>{12, 228}));
    // Only 12 is left, because the adapter has already removed 228.
    EXPECT_EQ(queue.ResponseCount(), 1);
    // The adapter is a local of this test while the queue belongs to the fixture, so it is
    // detached before it goes out of scope.
    queue.setAdapter(nullptr);
}

TEST_F(QueueCacheTest, RequestHookHearsEveryQueuedRequestAndOnlyItsOwnerRemovesIt) {
    int first = 0, second = 0;
    // Owners are told apart by address; both values are 0 and do not matter.
    const int ownerA = 0, ownerB = 0;
    queue.setRequestQueuedHook(&ownerA, [&] {
        ++first;
        // The counter is raised first, so on the first call both sides are 1 only if the request
        // is already in the queue.
        EXPECT_EQ(queue.RequestCount(), first) << "the request is queued before the hook hears of it";
    });
    queue.sendRequest(cdTime(1), true);
    queue.Heartbeat();
    EXPECT_EQ(first, 2);

    queue.setRequestQueuedHook(&ownerB, [&] { ++second; });
    queue.setRequestQueuedHook(&ownerA, {});  // the replaced owner leaves the new hook in place
    queue.Heartbeat();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    queue.setRequestQueuedHook(&ownerB, {});
    queue.Heartbeat();
    EXPECT_EQ(second, 1);
    // One sendRequest and three heartbeats. Removing the hook stops the notices, not the queueing.
    EXPECT_EQ(queue.RequestCount(), 4);
}

// The exact comparison proves that the text holds the class name and the id alone, so the content
// of a message cannot reach a log through ToString().
TEST(WrapperTextTest, TextFormsCarryNoFieldValues) {
    auto r = cdTime(2);
    EXPECT_EQ(r->ToString(), "com.varn.messages.CDTimeRequest requestType:28");
    auto c = confirmation(253, "secret text");
    EXPECT_EQ(c.ToString(), "com.varn.messages.ConfirmmationResponse responseType:35");
}

}  // namespace
