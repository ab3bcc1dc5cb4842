/*
 * Builds the war request and turns numbers in war records into texts, a marker choice and an event
 * kind. The functions share no state. clanFightEvent is meant to run before a payload is read,
 * since it checks that the payload named by the type is there.
 */
#include "protocol/rules/country/ClanFightRules.h"

namespace protocol::rules::country {

using namespace com::varn::messages;

std::shared_ptr<ClanFightRequest> makeClanFightRequest(uint8_t reqType, int16_t targetPointId, int32_t skillid,
                                                       uint8_t rankingType) {
    auto r = std::make_shared<ClanFightRequest>();
    r->setReqType(reqType);
    r->setTargetPointId(targetPointId);
    r->setSkillid(skillid);
    r->setRanking_type(rankingType);
    return r;
}

std::optional<std::string_view> warResultText(const ClanFightEndAwardResponse& award) {
    switch (award.Clan_id()) {
    case 0: return "双方战平";
    case 1: return "魏胜";
    case 2: return "蜀胜";
    case 3: return "吴胜";
    default: return std::nullopt;
    }
}

// Seat 0 is a real value, so presence is tested as well; without that test a player with no seat
// could be taken for the holder of seat 0.
bool hasSpecialHead(const ClanFightPlayerResponse& player) {
    return player.__isset.clan_ranking_id && player.Clan_ranking_id() == 0;
}

// Any result but Ignored means the matching payload is not null, so a new case needs the same
// test. Type 2 with a player list gives Ranking, without one Ignored; type 5 has no case and ends
// in the default.
ClanFightEvent clanFightEvent(const ClanFightResponse& e) {
    switch (e.Type()) {
    case 1: return e.PlayerMoveResponse() ? ClanFightEvent::PlayerMove : ClanFightEvent::Ignored;
    case 2: return e.PlayerList() ? ClanFightEvent::Ranking : ClanFightEvent::Ignored;
    case 3: return e.FightResponse() ? ClanFightEvent::Duel : ClanFightEvent::Ignored;
    case 4: return e.ClanfightPointInsideResponse() ? ClanFightEvent::StrongholdInside : ClanFightEvent::Ignored;
    case 6: return e.ClanFightPlayerSelfResponse() ? ClanFightEvent::OwnState : ClanFightEvent::Ignored;
    case 7: return e.ClanFightPlayerBuffListResponse() ? ClanFightEvent::SkillList : ClanFightEvent::Ignored;
    case 8:
        return e.ClanfightPointInsideAddPlayerResponse() ? ClanFightEvent::StrongholdJoin : ClanFightEvent::Ignored;
    case 9: return e.ClanfightPartScoreResponse() ? ClanFightEvent::Scores : ClanFightEvent::Ignored;
    case 10: return e.ClanfightPlayerToWayResponse() ? ClanFightEvent::EnterWay : ClanFightEvent::Ignored;
    default: return ClanFightEvent::Ignored;
    }
}

} // namespace protocol::rules::country
