#pragma once
// The plunder screens over the framework's test app: the built-in screen, component and text
// tables, the dispatcher's rows for the server's answers, the player's numbers,
// the message dialogs recorded, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ScreenFixture.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/plunder/PlunderClasses.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

namespace tk::test {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
namespace plunder_msg = com::varn::messages;

inline std::shared_ptr<plunder_msg::CDTimeResponse> cooldown(int id, int type, int seconds, bool usable) {
    auto cd = std::make_shared<plunder_msg::CDTimeResponse>();
    cd->setId(id);
    cd->setType(static_cast<std::uint8_t>(type));
    cd->setCdTime(seconds);
    cd->setIsCanUse(usable);
    cd->setName("冷却" + std::to_string(type));
    return cd;
}

class PlunderTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::pvp::plunder::registerPlunderClasses(classes);
    }
};

}  // namespace tk::test
