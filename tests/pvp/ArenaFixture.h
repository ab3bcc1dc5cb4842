#pragma once
// The PvP screens over the framework's test app: the built-in screen, component and text tables,
// a headless UI that taps nodes by path, the tips recorded, and the requests read back as the
// server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ScreenFixture.h"
#include "generals/GeneralsClasses.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;
namespace msg = com::varn::messages;

class PvpTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        com::varn::generals::registerGeneralsClasses(app->classes());
        ownId(7);
    }

    static void ownId(std::int32_t id) {
        PlayerManager::instance().SetProperty(Property::user_id, PropertyValue(id));
    }
    static void property(Property p, std::int32_t value) { PlayerManager::instance().SetProperty(p, PropertyValue(value)); }

    // A response as the dispatcher hands it on, then two frames.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        ScreenTest::receive(id, std::move(response));
        app->stepFrames(2);
    }
    // The requests since the last call, as id and the named fields in order.
    std::vector<std::vector<int>> sentAs(const std::vector<std::string>& names) {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            std::vector<int> row{r.id};
            for (const auto& n : names) row.push_back(r.fields.value(n, -1));
            out.push_back(row);
        }
        return out;
    }
};

}  // namespace tk::test
