#pragma once
// The legion fight screens over the framework's test app: the built-in screen, component and
// text tables, the battle record handed over by the dispatcher's row as the network does, and
// small battles made to order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../LaneFixture.h"
#include "protocol/pvp/LegionFight.h"
#include "pvp/legion/LegionFight.h"
#include "pvp/legion/LegionResult.h"

namespace tk::test {

namespace legion_msg = com::varn::messages;
using com::varn::pvp::legion::LegionFightScript;
using com::varn::pvp::legion::LegionPlayerScript;
using com::varn::pvp::legion::LegionPoolScript;
using com::varn::pvp::legion::LegionResultViewScript;

// One player of a side: id, name, category (its atlas), hit points.
struct LegionPlayer {
    std::int32_t id;
    std::string name;
    std::int16_t category = 0;
    std::int32_t maxHp = 900;
};

// One action: type, attacker, target, lane number, the attacker's win and the hits (player, hp change).
struct LegionStep {
    int type;
    std::int32_t attacker, target;
    int lane;
    bool attackerWins = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> hits = {};
};

inline std::shared_ptr<legion_msg::LegionFightPlayerResponse> legionPlayer(const LegionPlayer& p) {
    auto r = std::make_shared<legion_msg::LegionFightPlayerResponse>();
    r->setRole_instance_id(p.id);
    r->setRole_name(p.name);
    r->setCategory(p.category);
    r->setMaxHp(p.maxHp);
    r->setRole_lvl(static_cast<std::int16_t>(30 + p.id % 10));
    r->setWinningStreak(static_cast<std::uint8_t>(p.id % 5));
    return r;
}

inline std::shared_ptr<legion_msg::LegionFightResponse> legionBattle(const std::vector<LegionPlayer>& attackers,
                                                                     const std::vector<LegionPlayer>& defenders,
                                                                     const std::vector<LegionStep>& steps,
                                                                     bool won = true) {
    auto r = std::make_shared<legion_msg::LegionFightResponse>();
    auto side = [](const std::vector<LegionPlayer>& players) {
        auto list = std::make_shared<std::vector<std::shared_ptr<legion_msg::LegionFightPlayerResponse>>>();
        for (const auto& p : players) list->push_back(legionPlayer(p));
        return list;
    };
    r->setAttacker(side(attackers));
    r->setTarget(side(defenders));
    auto actions = std::make_shared<std::vector<std::shared_ptr<legion_msg::LegionFightAction>>>();
    for (const auto& s : steps) {
        auto a = std::make_shared<legion_msg::LegionFightAction>();
        a->setType(static_cast<std::uint8_t>(s.type));
        a->setAttackerInstanceId(s.attacker);
        a->setTargetInstanceId(s.target);
        a->setListIndex(static_cast<std::uint8_t>(s.lane));
        a->setIsAttackerWin(s.attackerWins);
        if (!s.hits.empty()) {
            auto hits = std::make_shared<std::vector<std::shared_ptr<legion_msg::LegionHarm>>>();
            for (auto [who, hp] : s.hits) {
                auto h = std::make_shared<legion_msg::LegionHarm>();
                h->setRoleInstanceId(who);
                h->setDamageHp(hp);
                hits->push_back(h);
            }
            a->setHarmList(hits);
        }
        actions->push_back(a);
    }
    r->setActions(actions);
    r->setIsWin(won);
    return r;
}

class LegionTest : public LaneTest {
protected:
    // The battle as response 42 through the dispatcher's row, then two frames.
    LegionFightScript* receive(std::shared_ptr<legion_msg::LegionFightResponse> battle) {
        com::varn::io::handlers::rows().at(42)(*parser, battle);
        app->stepFrames(2);
        return fight();
    }
    LegionFightScript* fight() { return sm->getSceneViewer<LegionFightScript>(screens::kLegionFight); }
    LegionResultViewScript* result() { return sm->getSceneViewer<LegionResultViewScript>(screens::kLegionResult); }
    // The action a lane (numbered from 1) plays now, as its index in the battle; -1 when free.
    int playing(int lane) {
        const auto& pools = fight()->pools();
        LegionPoolScript* p = pools.at(static_cast<std::size_t>(lane - 1)).get();
        if (!p || !p->action()) return -1;
        const auto& actions = *fight()->Response()->Actions();
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i] == p->action()) return static_cast<int>(i);
        return -2;
    }
    // Game time passes until the result screen is open, at most `limit` seconds; the seconds it took.
    double untilResult(double limit) {
        double waited = 0;
        while (!result() && waited < limit) {
            app->advance(0.1);
            waited += 0.1;
        }
        return waited;
    }

};

}  // namespace tk::test
