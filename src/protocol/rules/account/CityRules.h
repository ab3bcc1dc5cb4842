#pragma once
// Requests of the cool-down, city, stamina and city economy features, with the field values
// their senders choose.

#include <cstdint>
#include <memory>

#include "protocol/account/CityEconomy.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// Operations of CDTimeRequest.type.
inline constexpr uint8_t kCoolDownClearRunning = 0;
inline constexpr uint8_t kCoolDownClearKept = 1;
inline constexpr uint8_t kCoolDownRefresh = 2;

// Both fields are always set.
std::shared_ptr<msg::CDTimeRequest> makeCDTimeRequest(uint8_t type, int32_t id);

// The clear action of a timer: type 1 for a timer that stays at 0 (state 2), else type 0.
std::shared_ptr<msg::CDTimeRequest> makeClearCoolDownRequest(const msg::CDTimeResponse& timer);

// Both fields are always set.
std::shared_ptr<msg::PlayerCityRequest> makePlayerCityRequest(uint8_t type, uint8_t constructType);

// The building upgrade of the building screen: type 1 when its button passes 1, else 4.
std::shared_ptr<msg::PlayerCityRequest> makeBuildingUpgradeRequest(int32_t buttonArgument, uint8_t constructType);

// A purchase of number pieces of buyType; both fields are always set.
std::shared_ptr<msg::BuyRequest> makeBuyRequest(uint8_t buyType, int32_t number);

// Stamina purchase: always buy type 0 and number 0 (the server decides the amount).
std::shared_ptr<msg::BuyRequest> makeStaminaBuyRequest();

std::shared_ptr<msg::CollectRequest> makeCollectRequest(uint8_t type);
std::shared_ptr<msg::ConscriptRequest> makeConscriptRequest(uint8_t type);

// Granary trade: the type and the number as the granary gives them.
std::shared_ptr<msg::FoodRequest> makeFoodRequest(uint8_t type, int32_t number);

std::shared_ptr<msg::FightDrumRequest> makeFightDrumRequest(uint8_t type);

} // namespace protocol::rules::account
