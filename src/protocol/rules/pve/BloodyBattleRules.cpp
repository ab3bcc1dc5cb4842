/*
 * Builds a bloody battle request holding just the fields its operation uses, and searches an
 * answer for the enemy group to fight next. Both are stateless, and neither changes its input.
 */
#include "protocol/rules/pve/BloodyBattleRules.h"

namespace protocol::rules::pve {

using namespace com::varn::messages;

namespace {

bool isAliveEnemy(const BloodyBattleEmbattleResponse& unit) { return unit.Hp() > 0 && !unit.Dead(); }

} // namespace

// Arguments that do not belong to the operation are dropped silently: with reqType 6 a filled site
// never reaches the request. A new operation with operands needs its own case, or it leaves with
// reqType alone.
std::shared_ptr<BloodyBattleRequest> makeBloodyBattleRequest(uint8_t reqType, const BloodyBattleArgs& args) {
    auto r = std::make_shared<BloodyBattleRequest>();
    r->setReqType(reqType);
    switch (reqType) {
    case 2:
    case 4:
    case 8:
        r->setDungeonId(args.dungeonId);
        break;
    case 5:
        r->setDungeonId(args.dungeonId);
        r->setDungeonMapID(args.dungeonMapID);
        r->setDungeon_general_id(args.dungeonGeneralId);
        break;
    case 6:
        r->setGeneral_id(args.generalId);
        break;
    case 9:
        r->setGeneral_id(args.generalId);
        r->setSite(args.site);
        break;
    default:
        break;
    }
    return r;
}

std::optional<std::size_t> currentEnemyGroup(const BloodyBattleResponse& response) {
    const auto& groups = response.MonsterEmbattleList();
    if (!groups) return std::nullopt;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const auto& group = (*groups)[i];
        // Null groups and groups without a list are skipped but still counted, so the index fits
        // the original list: null, all dead, one alive gives 2.
        if (!group || !group->MonsterEmbattleResponseList()) continue;
        for (const auto& unit : *group->MonsterEmbattleResponseList()) {
            if (unit && isAliveEnemy(*unit)) return i;
        }
    }
    return std::nullopt;
}

} // namespace protocol::rules::pve
