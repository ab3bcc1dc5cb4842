#pragma once
// The bag operation request and the readings of an item description that need no cache or
// screen: who may wear it, its description text and its intensify costs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/items/Bag.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// Any bag operation. type, general_id, instance_id and index are always set; num only when
// it is not -1.
std::shared_ptr<msg::PlayerBagRequest> makePlayerBagRequest(uint8_t type, int32_t generalId, int32_t instanceId,
                                                            int16_t index, int16_t num = -1);

// Whether a general of soldiersType may wear the item: every general when requiedVocation
// is absent or empty, else only those whose type is one of its comma-separated numbers.
bool vocationAllows(const msg::ItemDetailResponse& item, uint8_t soldiersType);

// The description as shown: its "#"-separated pieces joined without the separator.
std::string itemDescriptionText(const msg::ItemDetailResponse& item);

// The attribute keys of an item description that hold the next intensify's costs.
inline constexpr uint8_t kIntensifyCopperKey = 16;
inline constexpr uint8_t kIntensifyGoldKey = 21;

// The costs of the next intensify: copper (attribute 16) when listed, and gold (attribute 21)
// when listed and not 0.
struct IntensifyCosts {
    std::optional<int32_t> copper;
    std::optional<int32_t> gold;
};
IntensifyCosts intensifyCosts(const msg::ItemDetailResponse& item);

} // namespace protocol::rules::account
