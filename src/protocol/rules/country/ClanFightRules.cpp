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

std::optional<std::size_t> currentFightLine(const ClanFightEnterInterfaceResponse& notice) {
    const auto& lines = notice.ClanFightTableResponseList();
    if (!lines) return std::nullopt;
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        if (line && line->State() == 0) current = i;
    }
    return current;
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

bool hasSpecialHead(const ClanFightPlayerResponse& player) {
    return player.__isset.clan_ranking_id && player.Clan_ranking_id() == 0;
}

int32_t buffReceiverScreen(const ClanFightPlayerBuffResponse& buff) {
    return buff.Re_type() == 100 ? screens::kCountryFightSkill : screens::kWarMap;
}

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

ClanFightEvent2 clanFightEvent2(const ClanFightResponse2& e) {
    switch (e.Type()) {
    case 1: return e.FightResponse() ? ClanFightEvent2::Duel : ClanFightEvent2::Ignored;
    case 2: return e.ClanfightPointInsideResponse() ? ClanFightEvent2::StrongholdInside : ClanFightEvent2::Ignored;
    case 3: return e.MonsterFightResponse() ? ClanFightEvent2::GuardDuel : ClanFightEvent2::Ignored;
    case 4: return e.PointPeopleList() ? ClanFightEvent2::PeopleCount : ClanFightEvent2::Ignored;
    case 5: return e.EndAward() ? ClanFightEvent2::WarEnd : ClanFightEvent2::Ignored;
    default: return ClanFightEvent2::Ignored;
    }
}

} // namespace protocol::rules::country
