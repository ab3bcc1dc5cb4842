// The cross-server kings war end to end: tkclient, headless, against the local test server on
// loopback. This server announces the war's entry (response 230 type 1, the weed-out stage) when
// the player leaves the arena. The entry leads into the weed-out (request 97 type 8); the round's
// markers march and the attack goes out in their order; the result opens its fight details and
// the score list; confirming brings the knockout stage, in which the entry asks for the
// knockout table (type 2), and the table's own-record button opens the record (type 3). The
// confirmation's answer brings the entry back in the knockout stage, in place of the weed-out.
// Screenshots of each screen; every cross-server request is read back field by field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class CrossServerRoad : public tk::e2e::DemoRoad {
protected:
    // Leaving the arena is answered with the cross-server entry in its weed-out stage.
    void announceTheEntryOnLeavingTheArena() {
        bool replaced = false;
        for (auto& rule : m_script["rules"])
            if (rule.value("on", 0) == 40 && rule.contains("fields") && rule["fields"].value("type", -1) == 3) {
                rule["send"] = Json::parse(R"([{"id": 230, "class": "com.varn.messages.NewCrossServerKingsResponse",
                    "fields": {"type": 1, "newCrossServerKingsFightResponse": {"active_state": 2, "isApply": true,
                    "surplusSupportNum": 2, "taoTaiTime": 0, "activeDesc": "每日20点开战，淘汰赛前十六名晋级。"}}}])");
                replaced = true;
            }
        ASSERT_TRUE(replaced) << "the demo answers the arena's leave request";
    }
};

TEST_F(CrossServerRoad, FromTheEntryThroughTheWeedOutToTheKnockoutTable) {
    announceTheEntryOnLeavingTheArena();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"waitFor": "UI Root/Arena/BtnBack"})",
        R"({"wait": 4})",
        R"({"tap": "UI Root/Arena/BtnBack"})",
        R"({"waitFor": "UI Root/CrossServerWar1/BtnApply"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-entry.png"})",
        R"({"tap": "UI Root/CrossServerWar1/BtnApply"})",
        R"({"waitFor": "UI Root/CrossServerWar2/BtnReady"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-weed-out.png"})",
        R"({"tap": "UI Root/CrossServerWar2/BtnSwapUp"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CrossServerWar2/BtnReady"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/CrossServerWar2/BtnAttack"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-march.png"})",
        R"({"waitFor": "UI Root/CrossServerWar2/BtnDetails", "timeout": 20})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-result.png"})",
        R"({"tap": "UI Root/CrossServerWar2/BtnDetails"})",
        R"({"waitFor": "UI Root/CrossServerWar6/BtnBack"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/05-fight-details.png"})",
        R"({"tap": "UI Root/CrossServerWar6/BtnBack"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/CrossServerWar2/BtnScoreList"})",
        R"({"waitFor": "UI Root/CrossServerWar4/TabRounds"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/06-score-list.png"})",
        R"({"tap": "UI Root/CrossServerWar4/BtnBack"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/CrossServerWar2/BtnConfirm"})",
        R"({"waitFor": "UI Root/CrossServerWar1/BtnApply"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/CrossServerWar1/BtnApply"})",
        R"({"waitFor": "UI Root/BattleCrossFightTable/BtnRecord"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/07-knockout-table.png"})",
        R"({"tap": "UI Root/BattleCrossFightTable/BtnRecord"})",
        R"({"waitFor": "UI Root/BattleCrossRecordSelf/BtnBack"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/08-own-record.png"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-entry.png", "02-weed-out.png", "03-march.png", "04-result.png", "05-fight-details.png",
                             "06-score-list.png", "07-knockout-table.png", "08-own-record.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto cross = requestsOf(97);
    std::vector<Json> want = {
        Json::parse(R"({"type": 8})"),
        Json::parse(R"({"fightPlayerList": [7000000002, 7000000001, 7000000003], "type": 9})"),
        Json::parse(R"({"type": 10})"),
        Json::parse(R"({"type": 11})"),
        Json::parse(R"({"type": 2})"),
        Json::parse(R"({"type": 3})"),
    };
    EXPECT_EQ(cross, want) << log;
}

}  // namespace
