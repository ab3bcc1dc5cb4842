#pragma once
// Plunder, treasury and the conquest map: the requests, and the readings of plunder amounts and
// banners.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/pvp/Plunder.h"
#include "protocol/pvp/WorldCollect.h"

namespace protocol::rules::pvp {

// Resource codes of the amount fields (the ResourceResponse type codes).
namespace resource {
inline constexpr uint8_t kMoney = 1;
inline constexpr uint8_t kExploit = 3;
inline constexpr uint8_t kPrestige = 4;
inline constexpr uint8_t kTechnique = 6;
inline constexpr uint8_t kFood = 7;
inline constexpr uint8_t kGeneralSoul = 11;
inline constexpr uint8_t kForces = 13;
} // namespace resource

struct ResourceAmount {
    uint8_t code = 0;
    int32_t amount = 0;
    bool operator==(const ResourceAmount&) const = default;
};

// type, user_id and mapId are always set, zeros included; slogan only when one is given.
std::shared_ptr<com::varn::messages::NewPlunderRequest> makeNewPlunderRequest(uint8_t type, int32_t userId,
                                                                             int32_t mapId,
                                                                             std::optional<std::string> slogan = {});

// type and resource_type are always set; user_id only for operation 3 (raid a player).
std::shared_ptr<com::varn::messages::PlayerTreasuryRequest> makePlayerTreasuryRequest(uint8_t type,
                                                                                     uint8_t resourceType,
                                                                                     int32_t userId);

// The entrance's amounts above zero, in the order general souls, money, exploit, forces, food,
// technique, prestige.
std::vector<ResourceAmount> plunderEntranceAmounts(const com::varn::messages::NewPlunderResponse& entrance);

// Whether a newly received banner is an upgrade of the held one: a greater banner_icon, a
// greater upgrade_score, or an upgrade_score of 0 where the held one's was not.
bool isBannerUpgrade(const com::varn::messages::BannerResponse& held, const com::varn::messages::BannerResponse& next);

// For every key of the held banner's bonuses, in its order, the new value less the held one
// (a key the new banner lacks counts as 0).
std::vector<std::pair<uint8_t, int64_t>> bannerBonusChanges(const com::varn::messages::BannerResponse& held,
                                                            const com::varn::messages::BannerResponse& next);

// collectType 0 and 2 carry the point; the other operations leave mapID off the wire.
std::shared_ptr<com::varn::messages::WorldCollectRequest> makeWorldCollectRequest(uint8_t collectType,
                                                                                 int32_t mapId);

// All three fields are set.
std::shared_ptr<com::varn::messages::WordMapRequest> makeWordMapRequest(uint8_t type, int32_t mapId, int32_t itemId);

// An area of a city on the conquest map; all five fields are set.
std::shared_ptr<com::varn::messages::MapAreaRequest> makeMapAreaRequest(int32_t type, int32_t cityId, int32_t areaType,
                                                                        int32_t areaId, uint8_t index);

} // namespace protocol::rules::pvp
