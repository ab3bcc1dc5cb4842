#pragma once
// The home city's screens over the framework's test app: the built-in screen, component, text
// and building tables, the dispatcher's rows for the server's answers, the player's numbers,
// the message dialogs recorded, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/BuildingFunctionManager.h"
#include "framework/ScreenFixture.h"
#include "login/city/CityClasses.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

namespace tk::test {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
namespace city_msg = com::varn::messages;

inline std::shared_ptr<city_msg::ConstructResponse> building(int type, int level, int needMoney = 100, int cdTime = 0) {
    auto b = std::make_shared<city_msg::ConstructResponse>();
    b->setConstructType(static_cast<std::uint8_t>(type));
    b->setLevel(level);
    b->setDesc("建筑" + std::to_string(type) + "的说明");
    b->setNeedMoney(needMoney);
    b->setCdTime(cdTime);
    return b;
}

inline std::shared_ptr<city_msg::PlayerCityResponse> cityOf(std::vector<std::shared_ptr<city_msg::ConstructResponse>> list) {
    auto c = std::make_shared<city_msg::PlayerCityResponse>();
    c->setConstructResponseList(std::make_shared<std::vector<std::shared_ptr<city_msg::ConstructResponse>>>(std::move(list)));
    return c;
}

inline std::shared_ptr<city_msg::CDTimeResponse> cooldown(int id, int type, int seconds, bool usable) {
    auto cd = std::make_shared<city_msg::CDTimeResponse>();
    cd->setId(id);
    cd->setType(static_cast<std::uint8_t>(type));
    cd->setCdTime(seconds);
    cd->setIsCanUse(usable);
    cd->setName("冷却" + std::to_string(type));
    return cd;
}

class CityTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::login::city::registerCityClasses(classes);
    }
    void resetFeature() override {
        com::varn::data::building::BuildingFunctionManager::instance().reset();
    }
};

}  // namespace tk::test
