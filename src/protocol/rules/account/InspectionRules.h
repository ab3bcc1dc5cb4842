#pragma once
// Player inspection: its requests, how an inspected player is addressed, and the readings
// of a profile that need no screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/account/PlayerInspection.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// Sets type, user_id and generalId; user_id_long only when it is not -1.
std::shared_ptr<msg::QueryPlayerDetailRequest> makeQueryPlayerDetailRequest(uint8_t type, int32_t userId,
                                                                            int32_t generalId, int64_t userIdLong);

// A request of types 1 to 5 about the shown profile: by its user_id when that is not 0, else
// by its user_id_long. For the comparison (type 4) the general id is sent only when the
// player is addressed by the long id; type 5 never carries one.
std::shared_ptr<msg::QueryPlayerDetailRequest> makeProfileFollowUp(const msg::QueryPlayerDetailResponse& profile,
                                                                   uint8_t type, int32_t generalId);

// Whether an answer (response 151) belongs to the shown profile.
bool answerMatchesProfile(const msg::QueryPlayerGeneralDetailResponse& answer,
                          const msg::QueryPlayerDetailResponse& profile);

// The texture variant of the 3D figure: 0 gives 1, values above 8 give 8.
uint8_t figureTextureVariant(const msg::QueryPlayerDetailResponse& profile);

// The role image of the 3D figure: icon when it is 10001 or 10002, else 10001.
int32_t figureRoleImage(const msg::QueryPlayerDetailResponse& profile);

// The country line: the country name, then the rank in parentheses when there is one;
// empty when the country name is.
std::string countryLine(const msg::QueryPlayerDetailResponse& profile);

// Shows off the thing of that type and id; the name is set only when given.
std::shared_ptr<msg::ToShowOffRequest> makeToShowOffRequest(uint8_t type, int32_t id,
                                                            std::optional<std::string> showName);

} // namespace protocol::rules::account
