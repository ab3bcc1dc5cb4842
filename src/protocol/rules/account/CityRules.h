#pragma once
// Requests of the cool-down, city, purchase and city economy features, with the field values
// their senders choose.

#include <cstdint>
#include <memory>

#include "protocol/account/CityEconomy.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// Both fields are always set.
std::shared_ptr<msg::CDTimeRequest> makeCDTimeRequest(uint8_t type, int32_t id);

// Both fields are always set.
std::shared_ptr<msg::PlayerCityRequest> makePlayerCityRequest(uint8_t type, uint8_t constructType);

// The building upgrade of the building screen: type 1 when its button passes 1, else 4.
std::shared_ptr<msg::PlayerCityRequest> makeBuildingUpgradeRequest(int32_t buttonArgument, uint8_t constructType);

// A purchase of number pieces of buyType; both fields are always set.
std::shared_ptr<msg::BuyRequest> makeBuyRequest(uint8_t buyType, int32_t number);

std::shared_ptr<msg::CollectRequest> makeCollectRequest(uint8_t type);
std::shared_ptr<msg::ConscriptRequest> makeConscriptRequest(uint8_t type);

// Granary trade: the type and the number as the granary gives them.
std::shared_ptr<msg::FoodRequest> makeFoodRequest(uint8_t type, int32_t number);

std::shared_ptr<msg::FightDrumRequest> makeFightDrumRequest(uint8_t type);

} // namespace protocol::rules::account
