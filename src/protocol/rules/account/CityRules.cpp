#include "protocol/rules/account/CityRules.h"

namespace protocol::rules::account {

std::shared_ptr<msg::CDTimeRequest> makeCDTimeRequest(uint8_t type, int32_t id) {
    auto r = std::make_shared<msg::CDTimeRequest>();
    r->setType(type);
    r->setId(id);
    return r;
}

std::shared_ptr<msg::CDTimeRequest> makeClearCoolDownRequest(const msg::CDTimeResponse& timer) {
    return makeCDTimeRequest(timer.State() == 2 ? kCoolDownClearKept : kCoolDownClearRunning, timer.Id());
}

std::shared_ptr<msg::PlayerCityRequest> makePlayerCityRequest(uint8_t type, uint8_t constructType) {
    auto r = std::make_shared<msg::PlayerCityRequest>();
    r->setType(type);
    r->setConstructType(constructType);
    return r;
}

std::shared_ptr<msg::PlayerCityRequest> makeBuildingUpgradeRequest(int32_t buttonArgument, uint8_t constructType) {
    return makePlayerCityRequest(buttonArgument == 1 ? 1 : 4, constructType);
}

std::shared_ptr<msg::BuyRequest> makeBuyRequest(uint8_t buyType, int32_t number) {
    auto r = std::make_shared<msg::BuyRequest>();
    r->setBuyType(buyType);
    r->setNumber(number);
    return r;
}

std::shared_ptr<msg::BuyRequest> makeStaminaBuyRequest() { return makeBuyRequest(0, 0); }

std::shared_ptr<msg::CollectRequest> makeCollectRequest(uint8_t type) {
    auto r = std::make_shared<msg::CollectRequest>();
    r->setType(type);
    return r;
}

std::shared_ptr<msg::ConscriptRequest> makeConscriptRequest(uint8_t type) {
    auto r = std::make_shared<msg::ConscriptRequest>();
    r->setType(type);
    return r;
}

std::shared_ptr<msg::FoodRequest> makeFoodRequest(uint8_t type, int32_t number) {
    auto r = std::make_shared<msg::FoodRequest>();
    r->setType(type);
    r->setNumber(number);
    return r;
}

std::shared_ptr<msg::FightDrumRequest> makeFightDrumRequest(uint8_t type) {
    auto r = std::make_shared<msg::FightDrumRequest>();
    r->setType(type);
    return r;
}

} // namespace protocol::rules::account
