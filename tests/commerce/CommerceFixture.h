#pragma once
// The store screens over the framework's test app: the built-in screen, component and text
// tables and the built-in version store (the store tabs), a headless UI that taps nodes by
// path, the message dialogs recorded, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "framework/ScreenFixture.h"
#include "protocol/Codec.h"
#include "protocol/account/Store.h"
#include "protocol/items/Bag.h"
#include "testserver/TestServer.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
namespace msg = com::varn::messages;

using tk::test::SentRequest;

// One offer as the server sends it.
inline std::shared_ptr<msg::StoreResponse> offer(int id, const std::string& name, int price, int consumeType = 1) {
    auto o = std::make_shared<msg::StoreResponse>();
    o->setInstanceID(id);
    o->setConsume_type(static_cast<std::uint8_t>(consumeType));
    o->setConsume(price);
    auto d = std::make_shared<msg::ItemDetailResponse>();
    d->setGoodsName(name);
    d->setIconID(3000 + id);
    d->setDescription(name + "的说明");
    d->setType(2);
    o->setItemDetail(d);
    o->setSale(false);
    o->setLimit(false);
    o->setDown(false);
    return o;
}

inline std::shared_ptr<msg::StoreListResponse> offers(int listType, std::vector<std::shared_ptr<msg::StoreResponse>> list) {
    auto l = std::make_shared<msg::StoreListResponse>();
    l->setList_type(static_cast<std::uint8_t>(listType));
    l->setListStore(std::make_shared<std::vector<std::shared_ptr<msg::StoreResponse>>>(std::move(list)));
    return l;
}

class CommerceTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::commerce::registerCommerceClasses(classes);
    }

    // The store requests queued since the last call, as (type, instanceID, num).
    std::vector<std::vector<int>> storeRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 59);
            out.push_back({r.fields.value("type", -1), r.fields.value("instanceID", -1), r.fields.value("num", -1)});
        }
        return out;
    }
    // The sign-in requests queued since the last call, as (type, number).
    std::vector<std::vector<int>> signInRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 60);
            out.push_back({r.fields.value("type", -1), r.fields.value("number", -1)});
        }
        return out;
    }
};

}  // namespace tk::test
