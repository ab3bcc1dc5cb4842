#pragma once
// The country's affairs screens over the framework's test app: the built-in screen, component
// and text tables, the built-in version store, the dispatcher's rows for the server's answers,
// a headless UI that taps nodes by path, the short messages recorded, and the requests read
// back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "country/affairs/AffairsClasses.h"
#include "framework/ScreenFixture.h"
#include "protocol/Codec.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

class AffairsTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::commerce::registerCommerceClasses(classes);
        com::varn::country::registerAffairsClasses(classes);
    }

    // The player as the server told the client.
    static void player(int userId, int clan, int seat = 0) {
        auto& p = PlayerManager::instance();
        p.SetProperty(Property::user_id, std::int32_t{userId});
        p.SetProperty(Property::clan, std::uint8_t(clan));
        p.SetProperty(Property::clan_ranking_id, std::int32_t{seat});
    }
    // An answer through the dispatcher's row of its id, then two frames.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        ScreenTest::receive(id, std::move(response));
        app->stepFrames(2);
    }
};

}  // namespace tk::test
