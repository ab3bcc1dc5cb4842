#pragma once
// Country war: the war action request, the reading of the end result, the special head of a
// player's marker, and which payload of a pushed war event is to be applied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"

namespace protocol::rules::country {

// All four fields are set on every request, zeros included. targetPointId is a stronghold
// id, or a way id for reqType 10.
std::shared_ptr<com::varn::messages::ClanFightRequest> makeClanFightRequest(uint8_t reqType, int16_t targetPointId,
                                                                           int32_t skillid = 0,
                                                                           uint8_t rankingType = 0);

// The result line of a finished war by the winning country: "双方战平" for a draw (0), else
// the winner. Nothing for a country id outside 0 to 3.
std::optional<std::string_view> warResultText(const com::varn::messages::ClanFightEndAwardResponse& award);

// A player's marker uses the special head when his officer seat is present and 0.
bool hasSpecialHead(const com::varn::messages::ClanFightPlayerResponse& player);

// The event of a response 228, named by its type. A rally call, a type outside 1 to 10 and an
// envelope that lacks the payload its type names are Ignored.
enum class ClanFightEvent : uint8_t {
    Ignored = 0,
    PlayerMove = 1,
    Ranking = 2,
    Duel = 3,
    StrongholdInside = 4,
    OwnState = 6,
    SkillList = 7,
    StrongholdJoin = 8,
    Scores = 9,
    EnterWay = 10,
};
ClanFightEvent clanFightEvent(const com::varn::messages::ClanFightResponse& event);

} // namespace protocol::rules::country
