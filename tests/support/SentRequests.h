#pragma once
// The requests a screen test's queue holds, decoded as the test server decodes them: each
// message's id and, where the id has a request class, its fields as JSON.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/QueueCache.h"
#include "protocol/Codec.h"
#include "testserver/TestServer.h"

namespace tk::test {

struct SentRequest {
    std::int16_t id = 0;
    nlohmann::json fields;
    bool operator==(const SentRequest&) const = default;
};

// Takes every frame out of the queue and decodes its messages.
inline std::vector<SentRequest> drainRequests(com::varn::io::QueueCache& queue) {
    std::vector<SentRequest> out;
    while (auto frame = queue.encode()) {
        std::string error;
        auto parsed = testserver::parseRequestFrame(*frame, "", &error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) break;
        for (const auto& m : parsed->messages) {
            SentRequest r{m.id, {}};
            const std::string cls = testserver::requestClassOf(testserver::Script{}, m.id);
            if (!cls.empty())
                if (auto got = protocol::decode(cls, m.body); got.value) r.fields = got.value->toJson();
            out.push_back(std::move(r));
        }
    }
    return out;
}

}  // namespace tk::test
