// The login road end to end: tkclient, headless, against the local test server on loopback,
// driven by a step script. Each run starts at the update screen, logs in, reaches the main
// screen and writes a screenshot of every screen; the test reads the requests back from the
// server's log. Every case has its own server port and its own folder (data, steps, log,
// screenshots), so the cases run side by side.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lang/Json.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "DemoRoad.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;

// What a request of the road looks like in the server's log: its id and, where it tells the
// steps apart, its type.
struct Seen {
    int id;
    int type;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) { return out << s.id << "/" << s.type; }

// The whole road, where a failed comparison shows only its first elements.
std::string whole(const std::vector<Seen>& road) {
    std::ostringstream out;
    for (const Seen& s : road) out << "{" << s.id << ", " << s.type << "}, ";
    return out.str();
}

class LoginRoad : public tk::e2e::DemoRoad {
protected:
    // The road's requests in the order the server saw them, heartbeats and the device report
    // left out, and the conquest map's states counted once: the map asks for them again each
    // time the collect-all cool-down ends, which falls wherever the clock puts it.
    std::vector<Seen> road() const {
        std::vector<Seen> seen;
        bool states = false;
        for (const auto& r : m_server->requests()) {
            if (r.id == 1 || r.id == kDeviceReport) continue;
            if (r.id == kConquestStates) {
                if (states) continue;
                states = true;
            }
            int type = -1;
            if (r.fields.is_object()) {
                for (const char* key : {"type", "reqType"}) {
                    auto it = r.fields.find(key);
                    if (it != r.fields.end() && it->is_number_integer()) type = it->get<int>();
                }
            }
            seen.push_back({r.id, type});
        }
        return seen;
    }

    // The lines of the client's log that hold `word`.
    std::string logLines(const std::string& word) const {
        std::istringstream log(clientLog());
        std::string line, lines;
        while (std::getline(log, line))
            if (line.find(word) != std::string::npos) lines += line + "\n";
        return lines;
    }

    static constexpr int kDeviceReport = 57;
    static constexpr int kConquestStates = 65;
};

// The steps hold until the node they name is active; the waits that remain let a slide-in or
// the loading overlay's fade end. The first screen comes late on a slow machine: the first
// start unpacks the built-in packs.
//
// From the logo, the splash and the film through the update screen to the login form: the
// quick-start panel of a first start, then the account form with the demo account.
const std::vector<std::string> kLogIn = {
    R"({"waitFor": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin", "timeout": 120})",
    R"({"screenshot": "@/01-login.png"})",
    R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin"})",
    R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/UserName"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/UserName", "text": "demo"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/PassWord", "text": "demo1234"})",
    R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
    R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
    R"({"screenshot": "@/02-server-panel.png"})",
};

// The server list's first tab holds the servers with a role of this account; its rows slide in.
const std::vector<std::string> kEnterWithTheRole = {
    R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
    R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/03-server-list.png"})",
    R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
};

// The main screen is up when its HUD's name label is; the loading overlay then fades out.
const std::vector<std::string> kOnTheMainScreen = {
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 2})",
    R"({"screenshot": "@/09-main.png"})",
};

const std::vector<std::string> kQuit = {R"({"quit": true})"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Login, the server list, enter the server with the role, then on the game server: enter
// game, the bag, the city, the activity quests and the payment list (the general list the
// server sends unasked after the bag), and the conquest map's states (request 65 carries no
// type field).
const std::vector<Seen> kRoadWithTheRole = {{5, 0}, {4, 0}, {4, 1}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0},
                                            {65, -1}};

TEST_F(LoginRoad, EntersTheServerWithARoleAndReachesTheMainScreen) {
    const int status = runClient(join({kLogIn, kEnterWithTheRole, kOnTheMainScreen, kQuit}));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("01-login.png"));
    EXPECT_TRUE(written("02-server-panel.png"));
    EXPECT_TRUE(written("03-server-list.png"));
    EXPECT_TRUE(written("09-main.png"));
    EXPECT_EQ(road(), kRoadWithTheRole);
    EXPECT_EQ(m_server->connections(), 2);
    // Credentials never reach the client's log.
    EXPECT_EQ(clientLog().find("demo1234"), std::string::npos);
}

// The demo's own steps (tools/testserver/demo/demo.steps): a new role on the new server, its
// tutorial and the main screen. Their screenshots go below the working folder, here the test's.
TEST_F(LoginRoad, TheDemoCreatesANewRoleAndReachesTheMainScreen) {
    const int status = runScript(TK_DEMO_STEPS, 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-login.png", "02-login-form.png", "03-server-panel.png",
                             "04-server-list.png", "05-create-role.png", "05-tutorial-01-opening.png",
                             "05-tutorial-02-candidate.png", "05-tutorial-03-dialog.png",
                             "05-tutorial-04-story.png", "05-tutorial-05-pointer.png",
                             "05-tutorial-06-money.png", "05-tutorial-07-finger.png",
                             "05-tutorial-08-victory.png", "05-tutorial-09-box.png",
                             "05-tutorial-10-icon.png", "05-tutorial-11-city.png",
                             "05-tutorial-12-last-pointer.png", "06-main.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
    // The new role walks the tutorial: the first general chosen, the steps saved, the hero
    // dungeon and its fight, the bag, the quest list, the hero dungeon again, the sign-in.
    const std::vector<Seen> expected = {{5, 0}, {4, 0}, {4, 2}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0},
                                        {65, -1}, {70, 8}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2},
                                        {48, 2}, {48, 2}, {42, 1}, {48, 2}, {42, 2}, {48, 2}, {48, 2},
                                        {48, 2}, {12, 0}, {38, 0}, {42, 1}, {48, 2}, {48, 2}, {48, 2},
                                        {48, 2}, {48, 2}, {48, 2}, {48, 2}, {60, 0}};
    EXPECT_EQ(road(), expected) << whole(road());
    // The screen rolls a name from the built-in lists; the create request carries it.
    bool named = false;
    for (const auto& r : m_server->requests())
        if (r.id == 4 && r.fields.is_object() && r.fields.value("type", 0) == 2)
            named = !r.fields.value("nickName", std::string()).empty();
    EXPECT_TRUE(named) << "the create request carries the rolled name";
}

// The stages of the demo's walk after the tutorial (tools/testserver/demo/<name>.steps): each
// makes a role on the new server with the third figure, whom the server answers as a new player
// past the tutorial, and walks its screens against a fresh server, a screenshot of each; then
// the requests it sent after the login.
struct DemoStage {
    const char* name;
    std::vector<const char*> shots;
    std::vector<Seen> road;
};

const std::vector<Seen> kPastTheTutorial = {{5, 0}, {4, 0}, {4, 2}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0}, {65, -1}};

// A stage is named by its file in the test's name and in a failure's message.
void PrintTo(const DemoStage& stage, std::ostream* out) { *out << stage.name; }

class LoginRoadStage : public LoginRoad, public ::testing::WithParamInterface<DemoStage> {};

TEST_P(LoginRoadStage, WalksItsScreensAndSendsItsRequests) {
    const DemoStage& stage = GetParam();
    const int status = runScript(std::string(TK_DEMO_DIR) + "/" + stage.name + ".steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : stage.shots) EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
    std::vector<Seen> expected = kPastTheTutorial;
    expected.insert(expected.end(), stage.road.begin(), stage.road.end());
    EXPECT_EQ(road(), expected) << whole(road());
}

INSTANTIATE_TEST_SUITE_P(
    Demo, LoginRoadStage,
    ::testing::Values(
    DemoStage{"roster",
     // The roster and the tavern, which asks for its hand; the back key's exit question; the dungeon
     // level, whose token purchase is answered with an award; the general store with a buy; the bag,
     // arranged; the general trial; the exclusive equipment with an upgrade; the hero dungeon's fight;
     // Hua Rong Dao.
     {"07-generals.png", "08-tavern.png", "09-exit.png", "10-dungeon-level.png", "11-dungeon-award.png",
      "12-store.png", "13-quantity.png", "14-main-after-store.png", "15-bag.png", "16-bag-arranged.png",
      "30-trial.png", "31-trial-advanced.png", "32-trial-no-feat.png", "42-exclusive-equipment.png",
      "43-exclusive-upgraded.png", "44-exclusive-sealed.png", "26-hero-dungeon.png",
      "27-hero-fight-result.png", "28-challenges.png", "29-hua-rong-dao.png"},
     {{70, 0}, {54, -1}, {59, 3}, {59, 2}, {12, 0}, {12, 5}, {29, 2}, {98, 0}, {98, 2}, {98, 0}, {42, 1},
      {42, 2}, {76, 0}}},
    DemoStage{"forge",
     // The star slots, a synthesis and a charm purchase; the soul exchange; recharge from the VIP
     // screen, its record and the VIP reward's claim; the granary's quick buy; the bag, arranged, a
     // ration used, a helmet worn, intensified and refined; the quests (a claim, the daily list).
     {"34-star-slots.png", "35-star-fused.png", "36-charm-shop.png", "37-soul-exchange.png", "46-vip.png",
      "47-recharge.png", "48-vip-after-recharge.png", "49-granary.png", "38-bag-worn.png",
      "39-intensify.png", "40-intensified.png", "41-refined.png", "50-quests.png", "51-quest-claimed.png",
      "52-daily-quests.png", "53-main-quest-tracker.png"},
     {{89, 0}, {89, 0}, {89, 3}, {59, 2}, {70, 0}, {70, 5}, {70, 6}, {104, 0}, {68, -1}, {38, 1}, {37, 0},
      {37, 3}, {12, 0}, {12, 5}, {12, 6}, {12, 4}, {13, 0}, {95, 0}, {95, 2}, {38, 0}, {38, 1}, {38, 0}}},
    DemoStage{"wheels",
     // The soul stones, one equipped; the lottery wheel with its rankings and the award wheel; the
     // exclusive levels, a door's fight.
     {"20-soulstones.png", "21-soulstone-detail.png", "22-soulstone-equipped.png", "54-lottery-wheel.png",
      "55-lottery-ranking.png", "56-award-wheel.png", "57-award-wheel-stopped.png",
      "58-exclusive-levels.png", "59-exclusive-doors.png", "60-exclusive-fight-result.png",
      "61-exclusive-levels-again.png"},
     {{106, 0}, {106, 5}, {78, 0}, {78, 1}, {91, 0}, {91, 1}, {100, 0}, {100, 1}, {100, 2}, {100, 0}}},
    DemoStage{"teams",
     // The team dungeon (a team created, the captain's fight); the tollgate run and its first gate's
     // fight; an activity quest's claim; the silver-ingot shop's exchange; the hero dungeon's drops and
     // the sweep of its five generals.
     {"70-team-dungeons.png", "71-team.png", "72-team-fight-result.png", "73-tollgate-run.png",
      "74-tollgate-passed.png", "83-activity-quests.png", "84-activity-reward.png", "85-ingot-shop.png",
      "86-ingot-exchanged.png", "66-hero-drops.png", "67-hero-sweep.png", "68-hero-swept.png"},
     {{61, 0}, {61, 1}, {61, 7}, {61, 8}, {67, 1}, {67, 2}, {38, 1}, {98, 0}, {99, 0}, {99, 2}, {42, 1},
      {42, 5}, {42, 5}, {42, 5}, {42, 5}, {42, 5}}},
    DemoStage{"bloody",
     // The bloody battle's menu, its checkpoint and three fights; the secret manuals, one bought and
     // used on the first general; a soul stone dragged onto a free slot.
     {"62-bloody-menu.png", "63-bloody-fight.png", "64-bloody-rounds.png", "65-bloody-boss-beaten.png",
      "75-secret-manuals.png", "76-manual-keypad.png", "77-manual-bought.png", "78-manual-learned.png",
      "79-soulstone-dragged.png"},
     {{88, 1}, {88, 4}, {88, 5}, {88, 5}, {88, 5}, {88, 1}, {59, 2}, {12, 6}, {106, 0}, {106, 5}}},
    DemoStage{"social",
     // The daily activity's box and the dice; the bag shop; the player detail; a quest claimed and the
     // next one from the tracker, announced on the chat ticker, and a chat line; the friends, a private
     // line and a player taken off the blacklist; the inbox, whose acknowledged message brings the
     // announcements.
     {"87-daily-activity.png", "88-daily-box-claimed.png", "89-dice.png", "90-dice-thrown.png",
      "91-bag-shop.png", "92-bag-shop-list.png", "95-player-detail.png", "96-chat-ticker.png", "97-chat.png",
      "98-chat-sent.png", "99-friends.png", "100-friends-line.png", "101-blacklist.png",
      "102-blacklist-confirm.png", "103-blacklist-emptied.png", "104-short-messages.png",
      "105-short-message-dialog.png", "106-announcements.png", "107-announcements-all.png",
      "108-announcements-country.png"},
     {{90, 0}, {90, 1}, {75, 0}, {75, 1}, {12, 0}, {59, 1}, {59, 0}, {38, 0}, {38, 1}, {38, 1}, {63, -1},
      {73, 7}, {73, 9}, {73, 8}, {49, -1}}},
    DemoStage{"strategies",
     // Customer service and a report, the lottery wheel from its hint, the help popup and the tip
     // strip; the strategies, a level-up and stamina exchanged, the secret-manual store's exchange and
     // the hero dungeon's strategy panel; training started in its open slot and the training squad.
     {"109-function-list.png", "110-customer-service.png", "111-event-dialog.png", "112-help-popup.png",
      "113-tip-strip.png", "130-strategies.png", "131-strategy-detail.png", "132-strategy-series.png",
      "133-technique-buy.png", "134-strategy-help.png", "135-strategy-help-text.png",
      "136-secret-manual-store.png", "137-store-exchange.png", "138-hero-strategy-panel.png",
      "140-training-ground.png", "141-training-choice.png", "142-training-started.png",
      "143-training-squad.png", "144-training-spurted.png"},
     {{56, 1}, {56, 0}, {78, 0}, {56, 1}, {62, 0}, {62, 1}, {62, 4}, {59, 4}, {59, 2}, {42, 1}, {35, 0},
      {35, 2}, {35, 9}, {35, 6}}},
    DemoStage{"growth",
     // The helmet worn in the arranged bag, production from its upgrade button and the making, the
     // refining's unseal; the formation, a general placed and a refused change undone; the advisers,
     // one learnt and sent to fight, the altar upgraded, its mines with the plunder log.
     {"180-production.png", "181-production-material.png", "182-produced.png", "183-unseal-offer.png",
      "185-unseal-popup.png", "184-unsealed.png", "120-formation.png", "121-formation-placed.png",
      "122-formation-refused.png", "150-advisers.png", "151-adviser-conditions.png",
      "152-adviser-learnt.png", "153-adviser-fighting.png", "154-adviser-skill.png", "155-altar.png",
      "156-altar-upgraded.png", "157-altar-mines.png", "158-altar-plunder-log.png"},
     {{12, 0}, {12, 5}, {12, 4}, {95, 0}, {41, 0}, {41, 1}, {95, 0}, {95, 1}, {29, 0}, {29, 1}, {29, 1},
      {29, 0}, {86, 0}, {86, 1}, {86, 2}, {102, 0}, {102, 1}, {103, 0}, {103, 3}}},
    DemoStage{"ordnance",
     // Ordnance hunting, a merchant sent, his find picked up, worn by a drag and an exchange; the
     // settings, which ask nothing of the server; knowledge, an entry raised; the unique skills, a
     // point lit; the harem, one girl and then all of them touched.
     {"170-ordnance-hunting.png", "171-ordnance-picked-up.png", "172-ordnance-worn.png",
      "173-ordnance-exchange.png", "320-main-readable.png", "321-function-list-readable.png",
      "322-settings.png", "160-knowledge.png", "161-knowledge-raised.png", "162-knowledge-detail.png",
      "163-unique-skills.png", "164-unique-skill-lit.png", "165-unique-skill-bubble.png", "166-harem.png",
      "167-harem-touched.png", "168-harem-all.png"},
     {{44, 1}, {43, 0}, {43, 1}, {44, 0}, {44, 2}, {44, 2}, {43, 2}, {43, 7}, {43, 8}, {14, -1}, {15, -1},
      {55, 0}, {55, 1}, {51, 0}, {51, 1}, {51, 2}}}),
    [](const ::testing::TestParamInfo<DemoStage>& info) { return std::string(info.param.name); });

// The world, plunder, PvP and cross-server stages of the demo: each logs in with the role of
// server 1 against a fresh server and walks its features, a screenshot of each screen.
TEST_F(LoginRoad, TheDemosWorldStageWalksTheConquestMapAndTheHomeCity) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/world.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"200-conquest-map.png", "201-city-points.png", "202-point-generals.png", "203-point-won.png",
                             "204-point-stamped.png", "205-expedition-map.png", "206-expedition-menu.png",
                             "207-second-point-generals.png", "208-second-point-won.png", "209-home-city.png",
                             "210-home-houses.png", "211-levy.png", "212-levied.png", "213-home-camp.png",
                             "214-conscription.png", "215-conscripted.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
}

TEST_F(LoginRoad, TheDemosPlunderStageWalksATargetToItsGarrisonAndBanner) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/plunder.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"220-plunder-entrance.png", "221-plunder-target.png", "222-plunder-point.png",
                             "223-plunder-garrison.png", "224-plunder-banner.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
}

TEST_F(LoginRoad, TheDemosCountryStageWalksTheCountryItsArenaAffairsAndDungeon) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/country.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"240-country.png", "241-country-worshipped.png", "242-country-shu.png", "243-election.png",
                             "244-election-voted.png", "260-officer-arena.png", "261-officer-empty-seat.png",
                             "262-officer-seat-taken.png", "263-country-affairs.png", "264-contribution-ranking.png",
                             "265-donation.png", "266-donated.png", "267-ranking-moved.png", "268-overall-ranking.png",
                             "269-technology.png", "270-country-store.png", "271-store-quantity.png",
                             "272-store-bought.png", "273-activity-list.png", "274-country-dungeon.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
}

TEST_F(LoginRoad, TheDemosPvpStageWalksTheArenaAndTheKingWar) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/pvp.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"280-arena.png", "281-arena-fight-result.png", "282-arena-after-challenge.png",
                             "283-arena-heroes.png", "284-kingwar-bracket.png", "285-kingwar-bet.png",
                             "286-kingwar-bet-placed.png", "287-kingwar-fight-logs.png",
                             "288-kingwar-replay-result.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
}

// The cross-server entry comes only once the king war holds a bet, which the stage places itself.
TEST_F(LoginRoad, TheDemosCrossServerStageWalksTheKingsWarFromItsEntryToTheKnockoutTable) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/cross.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"290-cross-entry.png", "291-cross-weed-out.png", "298-cross-opponent-profile.png",
                             "292-cross-march.png",
                             "293-cross-result.png", "294-cross-fight-details.png", "295-cross-score-list.png",
                             "296-cross-knockout-table.png", "297-cross-own-record.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
}

TEST_F(LoginRoad, TheDemosLaneStageWalksTheLaneBattleAndTheLegionFight) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/lanes.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"300-lane-battle.png", "301-legion-fight.png", "302-legion-result.png", "303-activity-list.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
}

// The further features' list to the world map and its kill ranking, the collect-all, the
// rankings and the treasury; the HUD's war drum; the sign-in's adviser button.
TEST_F(LoginRoad, TheDemosShopsStageReachesTheWorldMapTheRankingsTheTreasuryTheDrumAndTheOlderAdvisers) {
    const int status = runScript(std::string(TK_DEMO_DIR) + "/shops.steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"330-function-list-world.png", "331-world-map.png", "332-kill-ranking.png",
                             "333-conquest-again.png", "334-collected.png", "335-rankings.png", "336-rankings-power.png",
                             "337-treasury.png", "338-war-drum.png", "339-sign-in-advisers.png",
                             "340-sign-in-adviser-panel.png"})
        EXPECT_TRUE(written(std::string("build/default/demo/") + shot)) << shot;
    std::vector<int> modes;
    for (const auto& r : requestsOf(6)) modes.push_back(r.value("type", -1));
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2})) << "the entry, the world map and back";
    for (const auto& r : requestsOf(6)) {
        if (r.value("type", -1) == 0) continue;
        EXPECT_EQ(r.value("clientType", -1), 0);
        EXPECT_EQ(r.value("generalVersion", -1), 0);
    }
    EXPECT_EQ(requestsOf(93), (std::vector<Json>{Json::parse(R"({"clan_id": 0, "clan_ranking_id": 0, "type": 3})")}));
    std::vector<Json> collects;
    for (const auto& r : requestsOf(65))
        if (r.value("collectType", -1) != 3) collects.push_back(r);
    EXPECT_EQ(collects, (std::vector<Json>{Json::parse(R"({"collectType": 1})")}));
    EXPECT_EQ(requestsOf(83), (std::vector<Json>{Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 15})")}));
    EXPECT_EQ(requestsOf(66), (std::vector<Json>{Json::parse(R"({"resource_type": 0, "type": 0})"),
                                                 Json::parse(R"({"resource_type": 0, "type": 5})")}));
    EXPECT_EQ(requestsOf(105), (std::vector<Json>{Json::parse(R"({"type": 0})")}));
    EXPECT_EQ(requestsOf(86), (std::vector<Json>{Json::parse(R"({"army_adviser_id": 0, "type": 0})")}));
}

TEST_F(LoginRoad, ANodeThatNeverComesUpEndsTheRunWithStatusThree) {
    const int status = runClient({R"({"waitFor": "UI Root/LoginView/NoSuchButton", "timeout": 1})", R"({"quit": true})"});
    EXPECT_EQ(status, 3);
    EXPECT_NE(clientLog().find("no node at UI Root/LoginView/NoSuchButton after 1 s"), std::string::npos)
        << clientLog();
}

// What the client does with the player's state and the device report once the layers around
// the caches are wired into it.
using LoginRoadWiring = LoginRoad;

// The server raises the player's level (response 37, property 42, from 18 to 19) with its
// answer to the last request of the road; the level-up notice comes up once the main screen
// has loaded.
constexpr const char* kLevelUpNotice = "UI Root/NoticeHost/Root/LevelUp";

TEST_F(LoginRoadWiring, ALevelRaisedByTheServerShowsTheLevelUpNotice) {
    bool found = false;
    for (auto& rule : m_script["rules"]) {
        if (rule.value("on", 0) != 104) continue;
        rule["frames"] = Json::parse(R"([{"send": [{"id": 37, "class": "com.varn.messages.UpdatePlayerAttributeResponse",
                                                    "fields": {"attribute_id": 42, "attribute_value": 19}}]}])");
        found = true;
    }
    ASSERT_TRUE(found) << "the demo answers the payment list";
    const int status = runClient(join({kLogIn, kEnterWithTheRole, kOnTheMainScreen,
                                       {std::string(R"({"waitFor": ")") + kLevelUpNotice + R"(", "timeout": 10})",
                                        R"({"screenshot": "@/10-level-up.png"})"},
                                       kQuit}));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("10-level-up.png"));
}

// With the privacy notice accepted in an earlier run (the stored acceptance skips the prompt
// and records the consent), the login server's acceptance sends the device report once, on
// the login connection, after the login; the road itself is unchanged.
TEST_F(LoginRoadWiring, TheDeviceReportGoesOutAfterPrivacyConsent) {
    fs::create_directories(m_dir / "data");
    {
        std::string error;
        auto store = platform::store::SqliteKeyValueStore::open(
            (m_dir / "data" / platform::store::SqliteKeyValueStore::kFileName).string(), &error);
        ASSERT_TRUE(store) << error;
        store->setInt("pp_kw_4_privancy", 1);
        ASSERT_TRUE(store->save());
    }
    const int status = runClient(join({kLogIn, kEnterWithTheRole, kOnTheMainScreen, kQuit}));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_EQ(road(), kRoadWithTheRole);
    std::vector<testserver::RequestRecord> reports;
    int loginAt = -1, reportAt = -1, index = 0;
    for (const auto& r : m_server->requests()) {
        if (r.id == 5 && loginAt < 0) loginAt = index;
        if (r.id == kDeviceReport) {
            reports.push_back(r);
            reportAt = index;
        }
        ++index;
    }
    ASSERT_EQ(reports.size(), 1u) << "one device report a run; the client's word on it:\n" << logLines("DeviceInfo");
    EXPECT_EQ(reports[0].connection, 1);
    EXPECT_TRUE(reports[0].digestOk);
    EXPECT_TRUE(reports[0].fields.is_object()) << reports[0].error;
    EXPECT_GT(reportAt, loginAt);
}

}  // namespace
