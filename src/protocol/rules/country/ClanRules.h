#pragma once
// Country records: the country action request and the readings of the country and notice
// records that need no screen.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/country/Clan.h"
#include "protocol/country/ClanNotice.h"

namespace protocol::rules::country {

// Every country action. All seven fields are set, so the five numbers are always on the
// wire; a name or notice that is not given stays off the wire.
std::shared_ptr<com::varn::messages::ClanRequest> makeClanRequest(
    uint8_t reqType, int32_t clanId, std::optional<std::string> userName, std::optional<std::string> notice,
    int32_t donateMoney, int32_t donateGold, uint8_t donateType);

// The place of a country in a country list (element clan_id - 1). Nothing when the id does
// not name an element of a list of that size.
std::optional<std::size_t> countryListIndex(int32_t clanId, std::size_t listSize);

// Role model of a king's figure: 10001 for sex 1, 10002 for any other value.
int32_t kingRoleModel(const com::varn::messages::ClanNoticeListResponse& king);

} // namespace protocol::rules::country
