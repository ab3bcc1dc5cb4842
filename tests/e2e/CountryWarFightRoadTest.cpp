// The fighting side of the live country war end to end: tkclient, headless, against the local
// test server on loopback. The server opens the war map once the player is on the main screen;
// he walks into "许昌", which this war gives to the other side and where a battle goes on, and joins
// it from the HUD: the stronghold battle opens with the server's duel, which he wins, and he
// leaves it. He joins again and loses the next duel: the resurrection screen names his killer,
// he revives for ingots and stands on his side's revive point. The server ends the war: the
// census shows the winner and the awards, the ranking of each side follows, and leaving it
// takes him off the war map. A screenshot of each stage; every war request on the wire is read
// back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

constexpr const char* kMap = "UI Root/CountryFightMapViewer/";
constexpr const char* kStrongholds = "UI Root/CountryFightMapViewer/Map/Content/Strongholds/";
constexpr const char* kBattle = "UI Root/CountryFightWar/";
constexpr const char* kRevive = "UI Root/CountryFightResurrection/";
constexpr const char* kCensus = "UI Root/CountryCensus/";
constexpr const char* kRanking = "UI Root/CountryFightReward/";

constexpr int kSelf = 10001;     // the demo's player, 林云飞 of 魏, on the attacking side
constexpr int kTarget = 114;     // 许昌, held by 蜀 in this war, one way (1010) from the player's 洛阳
constexpr int kTargetWay = 1010;
constexpr int kRevivePoint = 130;  // 长安, the attackers' city and revive point

std::string step(const std::string& action, const std::string& path, int timeout = 0) {
    return "{\"" + action + "\": \"" + path + "\"" + (timeout ? ", \"timeout\": " + std::to_string(timeout) : "") + "}";
}
std::string reads(const std::string& path, const std::string& text, int timeout = 15) {
    return Json{{"waitFor", path}, {"text", text}, {"timeout", timeout}}.dump();
}

Json seat(bool isPoint, int id) { return {{"isPoint", isPoint}, {"seatId", id}}; }
Json player(int uid, const std::string& name, int group, int kills = 0) {
    return {{"uid", uid}, {"playerName", name}, {"group", group}, {"alreadyWayTime", 0},
            {"winnerKillNum", kills}, {"playerType", 0}, {"icon", 1}};
}
Json event(int type, int timeDiff, const char* field, Json payload) {
    return {{"id", 228}, {"fields", {{"type", type}, {"time_diff", timeDiff}, {field, std::move(payload)}}}};
}
Json move(int timeDiff, Json source, Json target) {
    return event(1, timeDiff, "playerMoveResponse",
                 {{"playerResponse", player(kSelf, "林云飞", 1)}, {"sourceSeat", std::move(source)}, {"targetSeat", std::move(target)}});
}
Json inside(int timeDiff, const Json& enemy) {
    return event(4, timeDiff, "clanfightPointInsideResponse",
                 {{"targetPointId", kTarget}, {"attackPlayerList", Json::array({player(kSelf, "林云飞", 1)})},
                  {"defendPlayerList", Json::array({enemy})}});
}
// A duel in the stronghold between the player (the attacker) and one defender.
Json duel(int timeDiff, int defender, const std::string& name, int winner, int kills, Json attackerHp, Json defenderHp) {
    return event(3, timeDiff, "fightResponse",
                 {{"fightSeat", seat(true, kTarget)}, {"attackerId", kSelf}, {"attackerName", "林云飞"}, {"defendId", defender},
                  {"defendIdName", name}, {"winner", winner}, {"winnerKillNum", kills},
                  {"attackerMaxHp", attackerHp[0]}, {"attackerStartHp", attackerHp[1]}, {"attackerEndHp", attackerHp[2]},
                  {"defendMaxHp", defenderHp[0]}, {"defendStartHp", defenderHp[1]}, {"defendEndHp", defenderHp[2]}});
}
Json rankingList(int country, const Json& lines) {
    return event(2, 1, "playerList", {{"type", country}, {"playerList", lines}});
}
Json rankLine(int rank, int uid, const std::string& name, int contribute, int kills) {
    return {{"ranking_id", rank}, {"user_id", uid}, {"name", name}, {"icon", 1}, {"clan_id", 0},
            {"contribute", contribute}, {"money", 0}, {"kill_num", kills}};
}

Json rule(int reqType, int target, Json frames) {
    return {{"on", 96}, {"fields", {{"reqType", reqType}, {"targetPointId", target}}}, {"frames", std::move(frames)}};
}
Json frame(Json send, double after = 0) {
    Json f{{"send", std::move(send)}};
    if (after > 0) f["after"] = after;
    return f;
}

class CountryWarFightRoad : public tk::e2e::DemoRoad {
protected:
    // The demo's war map with 许昌 held by the defenders, pushed once the player is on the main
    // screen, and this road's answers ahead of the demo's own rules.
    void fightingWar() {
        Json map = demoAnswer(96, "reqType", 0);
        ASSERT_FALSE(map.is_null());
        for (auto& point : map[0]["fields"]["clanFightMapPointList"])
            if (point["id"] == kTarget) point["group"] = 2;
        m_script["pushes"] = Json::array({Json{{"after", 14}, {"send", map}}});

        Json rules = Json::array();
        // The walk to 许昌 and the step inside; the battle going on there shows a moment later.
        rules.push_back(rule(1, kTarget, Json::array({frame(Json::array({move(10, seat(true, 101), seat(true, kTarget))}))})));
        rules.push_back(rule(10, kTarget,
                             Json::array({frame(Json::array({move(11, seat(false, kTargetWay), seat(true, kTarget))})),
                                          frame(Json::array({Json{{"id", 221}, {"fields", {{"id", kTarget}, {"fireEffect", true}}}}}), 1)})));
        // The first join: 关平 defends alone and falls to the player.
        Json first = rule(12, kTarget,
                          Json::array({frame(Json::array({inside(20, player(20001, "关平", 2)),
                                                          duel(21, 20001, "关平", 0, 1, {1000, 1000, 760}, {900, 900, 0})}))}));
        first["unless"] = "fought";
        first["sets"] = "fought";
        rules.push_back(first);
        // The second join: 周仓 wins and the player's own state tells of his death.
        Json death{{"reviveCountdown", 20}, {"group", 1}, {"winnerKillNum", 1}, {"killer_name", "周仓"},
                   {"killer_hp", 820}, {"killer_max_hp", 1200}, {"dead_inspire", "复活后攻击+5%"},
                   {"hp", 0}, {"max_hp", 1000}, {"kill_item_num", 3}};
        Json second = rule(12, kTarget,
                           Json::array({frame(Json::array({inside(30, player(20002, "周仓", 2, 2)),
                                                           duel(31, 20002, "周仓", 1, 3, {1000, 760, 300}, {1200, 1200, 820}),
                                                           event(6, 32, "clanFightPlayerSelfResponse", death)}))}));
        second["when"] = "fought";
        rules.push_back(second);
        rules.push_back(rule(13, kTarget, Json::array()));
        // Revived on the revive point; the war ends a few seconds later with 魏 the winner.
        Json revived{{"clanFightSeatResponse", seat(true, kRevivePoint)}, {"reviveCountdown", 0}, {"group", 1},
                     {"hp", 1000}, {"max_hp", 1000}, {"kill_item_num", 3}};
        Json award{{"clan_id", 1},
                   {"resourceList", Json::array({Json{{"type", 1}, {"resource", "铜钱"}, {"num", 20000}, {"icon", 1}, {"trait", 1}},
                                                 Json{{"type", 2}, {"resource", "元宝"}, {"num", 50}, {"icon", 2}, {"trait", 3}}})},
                   {"max_killer_name", "夏侯惇"}, {"max_killer_num", 12}, {"max_killer_icon", 3},
                   {"self_max_killer", 1}, {"self_killer_num", 1}};
        rules.push_back(rule(11, 0,
                             Json::array({frame(Json::array({Json{{"id", 226}, {"fields", revived}}})),
                                          frame(Json::array({Json{{"id", 229}, {"fields", {{"type", 5}, {"time_diff", 40}, {"endAward", award}}}}}), 6)})));
        // The ranking of each side, asked for by the ranking screen.
        Json attackers = Json::array({rankLine(1, 30001, "夏侯惇", 900, 12), rankLine(2, kSelf, "林云飞", 300, 1),
                                      rankLine(3, 30002, "张辽", 280, 4), rankLine(4, 30003, "许褚", 120, 2)});
        Json defenders = Json::array({rankLine(1, 20002, "周仓", 700, 9), rankLine(2, 20001, "关平", 400, 3)});
        Json rankAttack = rule(6, 0, Json::array({frame(Json::array({rankingList(1, attackers)}))}));
        rankAttack["fields"]["ranking_type"] = 1;
        Json rankDefend = rule(6, 0, Json::array({frame(Json::array({rankingList(2, defenders)}))}));
        rankDefend["fields"]["ranking_type"] = 2;
        rules.push_back(rankAttack);
        rules.push_back(rankDefend);

        for (auto& r : m_script["rules"]) rules.push_back(r);
        m_script["rules"] = rules;
    }
};

TEST_F(CountryWarFightRoad, ThePlayerFightsInAStrongholdDiesRevivesAndSeesTheEndOfTheWar) {
    fightingWar();
    const std::string target = std::string(kStrongholds) + "P14";
    const std::string hudFight = std::string(kMap) + "FightMain/Buttons/BtnFight";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        step("waitFor", target, 60),
        R"({"wait": 7})",
        step("tap", target),
        step("waitFor", target + "/StrongholdMenu/BtnGo"),
        R"({"wait": 0.5})",
        step("tap", target + "/StrongholdMenu/BtnGo"),
        R"({"wait": 6})",
        R"({"screenshot": "@/01-in-the-enemy-stronghold.png"})",
        step("tap", hudFight),
        reads(std::string(kBattle) + "Panels/Enemy/Count", "敌方  1  人"),
        R"({"wait": 1.5})",
        R"({"screenshot": "@/02-duel.png"})",
        reads(std::string(kBattle) + "Tip", "全歼敌军"),
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-enemy-beaten.png"})",
        step("tap", std::string(kBattle) + "BtnBackMap"),
        R"({"wait": 2})",
        step("tap", hudFight),
        step("waitFor", std::string(kBattle) + "Field/AttackRow"),
        reads(std::string(kRevive) + "Killer", "周仓", 30),
        reads(std::string(kRevive) + "KillerHpText", "820/1200"),
        R"({"wait": 0.5})",
        R"({"screenshot": "@/04-resurrection.png"})",
        step("tap", std::string(kRevive) + "BtnRevive"),
        reads(std::string(kMap) + "FightMain/Player/Inspire", "鼓舞：攻击+10%"),
        reads(std::string(kMap) + "FightMain/Player/Inspire2", "复活后攻击+5%"),
        R"({"wait": 2})",
        R"({"screenshot": "@/05-revived.png"})",
        reads(std::string(kCensus) + "Result", "魏胜", 20),
        step("waitFor", std::string(kCensus) + "Page1/Victory"),
        R"({"wait": 0.5})",
        R"({"screenshot": "@/06-census.png"})",
        reads(std::string(kCensus) + "Page2/Awards/Award1/Name", "铜钱"),
        step("waitFor", std::string(kCensus) + "Page2/BtnGo", 10),
        R"({"wait": 0.5})",
        R"({"screenshot": "@/07-awards.png"})",
        step("tap", std::string(kCensus) + "Page2/BtnGo"),
        reads(std::string(kRanking) + "Top/Slot1/Rank1/Name", "夏侯惇"),
        R"({"wait": 1.5})",
        R"({"screenshot": "@/08-ranking.png"})",
        step("tap", std::string(kRanking) + "Tab2"),
        reads(std::string(kRanking) + "Top/Slot1/Rank1/Name", "周仓"),
        R"({"wait": 1.5})",
        step("tap", std::string(kRanking) + "BtnBack"),
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-in-the-enemy-stronghold.png", "02-duel.png", "03-enemy-beaten.png", "04-resurrection.png",
                             "05-revived.png", "06-census.png", "07-awards.png", "08-ranking.png"})
        EXPECT_TRUE(written(shot)) << shot;

    auto war = [](int reqType, int target, int ranking = 0) {
        return Json{{"ranking_type", ranking}, {"reqType", reqType}, {"skillid", 0}, {"targetPointId", target}};
    };
    // The hop and its arrival; a join and the leave; the second join; the revival; the ranking
    // of each side; leaving the war.
    const std::vector<Json> expected = {war(1, kTarget),  war(10, kTarget), war(12, kTarget), war(13, kTarget),
                                        war(12, kTarget), war(11, 0),       war(6, 0, 1),     war(6, 0, 2),
                                        war(9, 0)};
    EXPECT_EQ(requestsOf(96), expected) << log;
}

}  // namespace
