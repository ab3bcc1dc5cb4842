// The observer contract of the caches, as one table of operations and the notices they give.

#include "CacheTestSupport.h"

#include <functional>

namespace tk::test::cache {
namespace {

// An item whose identity is its key; value tells equal items apart.
class KeyItem : public c::IUpdateItem {
public:
    KeyItem(int k, int v) : key(k), value(v) {}
    c::UpdateItemType GetUpdateItemType() const override { return c::UpdateItemType::Goods; }
    // Tells only equal from not equal: the same key gives 0, another key or another item type
    // gives -1. The -1 carries no order, so this must not be used for sorting.
    int CompareTo(const c::IUpdateItem& other) const override {
        auto* o = dynamic_cast<const KeyItem*>(&other);
        return o != nullptr && o->key == key ? 0 : -1;
    }
    int key;
    int value;
};

// Adds nothing to the base class, so the tests see its behaviour as it is.
class TestCache : public c::IManager {};

// Writes the content as key=value pairs in list order, for instance "1=10,2=20", so one comparison
// covers presence, order and values. The unchecked cast is valid only for lists that hold nothing
// but KeyItem objects.
std::string show(const c::ItemListPtr& list) {
    std::string s;
    for (const auto& i : *list) {
        auto* k = static_cast<KeyItem*>(i.get());
        s += (s.empty() ? "" : ",") + std::to_string(k->key) + "=" + std::to_string(k->value);
    }
    return s;
}

// Each call makes a new object, so two items with the same key are equal by CompareTo but differ
// as pointers.
std::shared_ptr<KeyItem> item(int k, int v) { return std::make_shared<KeyItem>(k, v); }


// One row of the table: act runs on a prepared cache with an observer already registered, and the
// notices and content are compared afterwards.
struct ContractCase {
    const char* name;
    std::function<void(TestCache&, RecordingUpdater&)> act;
    std::vector<std::string> notices;  // what the observer registered first receives
    const char* content;               // the cache content afterwards
    bool startEmpty = false;           // otherwise the cache starts with 1=10,2=20
};

class ObserverContract : public CacheTest {};

TEST_F(ObserverContract, OperationsNotifyAsTheContractSays) {
    const std::vector<ContractCase> cases = {
        {"register on an empty cache gives an empty list",
         [](TestCache&, RecordingUpdater&) {}, {}, "", true},
        {"double register leaves one registration and sends the list once",
         [](TestCache& cache, RecordingUpdater& u) { cache.regist(&u); }, {}, "1=10,2=20"},
        {"add of a new item appends it",
         [](TestCache& cache, RecordingUpdater&) { cache.Add(item(3, 30)); }, {"Add item"}, "1=10,2=20,3=30"},
        {"add of an equal item changes nothing and announces nothing",
         [](TestCache& cache, RecordingUpdater&) { cache.Add(item(1, 99)); }, {}, "1=10,2=20"},
        {"update of an equal item replaces it in place",
         [](TestCache& cache, RecordingUpdater&) { cache.Update(item(1, 99)); }, {"Update item"}, "1=99,2=20"},
        {"update of a new item appends it as an addition",
         [](TestCache& cache, RecordingUpdater&) { cache.Update(item(7, 70)); }, {"Add item"}, "1=10,2=20,7=70"},
        {"remove of a present item removes it",
         [](TestCache& cache, RecordingUpdater&) { cache.Remove(item(1, 0)); }, {"Remove item"}, "2=20"},
        {"remove of an absent item announces nothing",
         [](TestCache& cache, RecordingUpdater&) { cache.Remove(item(9, 0)); }, {}, "1=10,2=20"},
        {"clear sends every observer an empty list",
         [](TestCache& cache, RecordingUpdater&) { cache.Clear(); }, {"list[]"}, ""},
        {"unregister stops the notices",
         [](TestCache& cache, RecordingUpdater& u) {
             cache.unregist(&u);
             // The item still enters the cache after the observer has left; only the notice is
             // missing.
             cache.Add(item(3, 30));
         },
         {}, "1=10,2=20,3=30"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TestCache cache;
        const bool empty = tc.startEmpty;
        if (!empty) {
            // Filled before the observer registers, so these two additions do not show up among
            // its notices.
            cache.Add(item(1, 10));
            cache.Add(item(2, 20));
        }
        RecordingUpdater u;
        cache.regist(&u);
        // Registering sends the whole list at once, even an empty one. Taking it here also empties
        // the recorder, so the comparison after act sees only what act caused.
        EXPECT_EQ(u.take(), std::vector<std::string>{empty ? "list[]" : "list[item,item]"});
        tc.act(cache, u);
        EXPECT_EQ(u.take(), tc.notices);
        EXPECT_EQ(show(cache.Items()), tc.content);
        // One registration is left after the double register and none after the unregister, so
        // more than one would mean a duplicate.
        EXPECT_LE(cache.Listeners().size(), 1u);
    }
}

TEST_F(ObserverContract, RemoveAnnouncesTheProbeAndNoticesFollowTheChange) {
    TestCache cache;
    cache.Add(item(1, 10));
    // Equal to the stored item by key but another object with another value, so the test can tell
    // which of the two is announced.
    auto probe = item(1, 0);
    c::ItemPtr announced;
    // A size this cache cannot have, so a 0 afterwards must come from the callback.
    std::size_t sizeSeen = 99;
    struct Peek : c::IUpdater {
        std::function<void(const c::ItemPtr&)> f;
        void UpdateItem(const c::ItemPtr& i, c::UpdateType) override { f(i); }
        void UpdateItemList(const c::ItemListPtr&) override {}
    } peek;
    // Has to be set before the removal, since calling an empty std::function throws. It looks at
    // the cache during the notice, when the item must already be gone.
    peek.f = [&](const c::ItemPtr& i) {
        announced = i;
        sizeSeen = cache.Items()->size();
    };
    cache.regist(&peek);
    cache.Remove(probe);
    // Pointers are compared here: observers get the object passed to Remove, not the stored one
    // with value 10. They should rely on its key alone.
    EXPECT_EQ(announced, probe);
    EXPECT_EQ(sizeSeen, 0u);
}

TEST_F(ObserverContract, InitAdoptsTheListObjectAndLateObserversGetOnlyTheList) {
    TestCache cache;
    auto list = std::make_shared<c::ItemList>();
    list->push_back(item(1, 10));
    cache.Init(list);
    // The cache keeps the very list object it was given and makes no copy, so the later push_back
    // from outside shows up in its content.
    EXPECT_EQ(cache.Items(), list);
    list->push_back(item(2, 20));
    EXPECT_EQ(show(cache.Items()), "1=10,2=20");

    // Done before the late observer registers; that observer gets the present list and no replay
    // of this update.
    cache.Update(item(1, 11));
    RecordingUpdater late;
    cache.regist(&late);
    EXPECT_EQ(late.take(), std::vector<std::string>{"list[item,item]"});
    // Observers are handed the cache's own list object as well, so changing it would change the
    // cache.
    EXPECT_EQ(late.lastList, cache.Items());
}

TEST_F(ObserverContract, AnObserverExceptionEndsThePassAndReachesTheCaller) {
    TestCache cache;
    std::vector<std::string> log;
    // Both write to one log, which shows the order of calls across the two observers.
    RecordingUpdater first(&log, "first"), second(&log, "second");
    cache.regist(&first);
    cache.regist(&second);
    log.clear();
    first.throwOnUpdate = true;
    EXPECT_THROW(cache.Add(item(1, 10)), std::runtime_error);
    // The first observer logs and then throws, which ends the pass, so the second one is not
    // called.
    EXPECT_EQ(log, std::vector<std::string>{"first Add item"});
    // The change is made before the notices go out and is not rolled back when one of them throws.
    EXPECT_EQ(show(cache.Items()), "1=10");
}

TEST_F(ObserverContract, AnObserverThatLeavesDuringAPassIsNotCalledAgain) {
    TestCache cache;
    std::vector<std::string> log;
    RecordingUpdater second(&log, "second");
    struct Leaver : c::IUpdater {
        TestCache* cache;
        c::IUpdater* other;
        void UpdateItem(const c::ItemPtr&, c::UpdateType) override { cache->unregist(other); }
        void UpdateItemList(const c::ItemListPtr&) override {}
    } leaver;
    leaver.cache = &cache;
    leaver.other = &second;
    // Has to be registered before the other observer: it is called first and removes the other
    // while the pass is still running, and the pass must then skip the removed one.
    cache.regist(&leaver);
    cache.regist(&second);
    // Drops the list that registering sent, so the log can only hold notices from the addition
    // below.
    log.clear();
    cache.Add(item(1, 10));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tk::test::cache
