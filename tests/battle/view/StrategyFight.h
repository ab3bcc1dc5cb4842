#pragma once
// A fight record whose two sides bring strategies with their attribute lines: 火计 (31) against
// 坚守 (32), with the restraint `restrain` between them, as the battle screens show them when the
// fight opens.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/OrderedMap.h"
#include "protocol/pve/FightRecord.h"

namespace tk::test {

inline void giveStrategies(com::varn::messages::PlayerFightResponse& fight, std::uint8_t restrain) {
    auto attributes = [](std::vector<std::pair<int, int>> entries) {
        auto m = std::make_shared<::protocol::OrderedMap<std::uint8_t, std::int32_t>>();
        for (auto [k, v] : entries) m->insert_or_assign(static_cast<std::uint8_t>(k), v);
        return m;
    };
    fight.setAttacker_strategy(31);
    fight.setAttacker_strategy_icon(131);
    fight.setAttacker_strategy_name(std::string("火计"));
    fight.setTarget_strategy(32);
    fight.setTarget_strategy_icon(132);
    fight.setTarget_strategy_name(std::string("坚守"));
    fight.setStrategy_restrain(restrain);
    fight.setAttackerStrategyAttributeMap(attributes({{1, 30}, {6, 12}}));
    fight.setTargetStrategyAttributeMap(attributes({{7, 20}}));
    fight.setRestrainStrategyAttributeMap(attributes({{8, 15}, {9, -10}}));
}

}  // namespace tk::test
