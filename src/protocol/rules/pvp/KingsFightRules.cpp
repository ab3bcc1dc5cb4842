#include "protocol/rules/pvp/KingsFightRules.h"

namespace protocol::rules::pvp {

using namespace com::varn::messages;

KingsFightSend makeKingsFightRequest(uint8_t reqType, int32_t againstId, int32_t betUserId, int32_t betMoney,
                                     int32_t kind, int32_t betUserServerId) {
    auto r = std::make_shared<KingsFightRequest>();
    r->setReqType(reqType);
    r->setAgainst_id(againstId);
    r->setBet_user_id(betUserId);
    r->setBet_money(betMoney);
    r->setBet_user_server_id(betUserServerId);
    return {kind == 0 ? requests::kKingsFight : requests::kCrossKingsFight, std::move(r)};
}

std::vector<KingsRoute> kingsFightRoutes(const KingsFightResponse& state) {
    const bool cross = state.Kings_fight_type() != 0;
    const int32_t signUp = cross ? screens::kCrossKingsSignUp : screens::kKingsSignUp;
    std::vector<KingsRoute> routes;

    if (state.__isset.fight_propress) {
        uint8_t stage = state.Fight_propress();
        if (stage == 1 || stage == 2)
            routes.push_back({signUp, true});
        else if (stage >= 3 && stage <= 6)
            routes.push_back({cross ? screens::kCrossKingsMatchTable : screens::kKingsMatchTable, true});
    }

    switch (state.ResType()) {
    case 0:
    case 12: routes.push_back({signUp, false}); break;
    case 2:
    case 3:
    case 4:
    case 5: routes.push_back({screens::kKingsInfo, false}); break;
    case 8: routes.push_back({cross ? screens::kCrossKingsChampion : screens::kKingsChampion, true}); break;
    case 9: routes.push_back({screens::kKingsHistory, false}); break;
    case 13: routes.push_back({screens::kKingsFightLog, false}); break;
    default: break;
    }
    return routes;
}

std::string formatBodyValue(int32_t bodyPrice) {
    const int32_t yi = bodyPrice / 10000;
    const int32_t wan = bodyPrice % 10000;
    std::string text;
    if (yi != 0) text = std::to_string(yi) + "亿";
    if (wan != 0 || yi == 0) text += std::to_string(wan) + "万";
    return text;
}

} // namespace protocol::rules::pvp
