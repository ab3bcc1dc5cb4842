// The client program against the test server on the roads of one general: the trial from the
// HUD, answered with the general's new record; the dismissal of a general who owns an
// exclusive weapon, whose smelting pick the server answers by removing the general; a
// secret manual bought and used on the first general, whose raised potential comes back; and
// the player's own panel on the manuals screen with its detail popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

class GeneralsDetailRoad : public tk::e2e::DemoRoad {
protected:
    // The demo's answer to the dismissal of 韩青锋 becomes the answer to his trial.
    void offerTheDismissalForTheFirstTrial() {
        platform::lang::Json offer;
        for (const auto& rule : m_script["rules"])
            if (rule.value("on", 0) == 26) offer = rule["send"];
        ASSERT_FALSE(offer.is_null()) << "the demo answers a dismissal with its offer";
        bool replaced = false;
        for (auto& rule : m_script["rules"])
            if (rule.value("on", 0) == 29 && rule["fields"].value("general_id", 0) == 102) {
                rule["send"] = offer;
                replaced = true;
            }
        ASSERT_TRUE(replaced) << "the demo answers the trial of 韩青锋";
    }
};

TEST_F(GeneralsDetailRoad, ATrialMovesTheNextStageIntoPlace) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom4"})",
        R"({"waitFor": "UI Root/GeneralTrial/Stage/Items/GeneralTrialStage"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/trial.png"})",
        R"({"tap": "UI Root/GeneralTrial/Stage/BtnTrial"})",
        // The stage made after the move is named for its place.
        R"({"waitFor": "UI Root/GeneralTrial/Stage/Items/nextS"})",
        R"({"screenshot": "@/trial-advanced.png"})",
        R"({"tap": "UI Root/GeneralTrial/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("trial.png"));
    EXPECT_TRUE(written("trial-advanced.png"));
    const auto trials = requestsOf(29);
    ASSERT_EQ(trials.size(), 1u);
    EXPECT_EQ(trials[0].value("general_id", 0), 102) << "the first card by formation cell";
    EXPECT_EQ(trials[0].value("site", -1), 0);
    EXPECT_EQ(trials[0].value("type", -1), 2);
}

// A dismissal offer (response 240) opens the dialog wherever the player is; this server sends
// the demo's offer for 韩青锋 (on cell 1) as its answer to his trial. The dialog's perfect
// smelting goes back as the call's answer, the server removes the general, and the trial then
// starts from the next general of the roster (苏定远, on cell 4).
TEST_F(GeneralsDetailRoad, ADismissalPickRemovesTheGeneralFromTheRoster) {
    offerTheDismissalForTheFirstTrial();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom4"})",
        R"({"waitFor": "UI Root/GeneralTrial/Stage/Items/GeneralTrialStage"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/GeneralTrial/Stage/BtnTrial"})",
        R"({"waitFor": "UI Root/GeneralFire/Board/Perfect"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/dismissal.png"})",
        R"({"tap": "UI Root/GeneralFire/Board/Perfect"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/GeneralTrial/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom4"})",
        R"({"waitFor": "UI Root/GeneralTrial/Stage/Items/GeneralTrialStage"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/trial-after-dismissal.png"})",
        R"({"tap": "UI Root/GeneralTrial/Stage/BtnTrial"})",
        R"({"waitFor": "UI Root/GeneralTrial/Stage/Items/nextS"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("dismissal.png"));
    EXPECT_TRUE(written("trial-after-dismissal.png"));
    const auto picks = requestsOf(101);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].value("functionId", 0), 9101);
    EXPECT_EQ(picks[0]["intParams"], platform::lang::Json::parse(R"([["type", 1]])")) << "perfect smelting";
    EXPECT_FALSE(picks[0].contains("stringParams"));
    const auto trials = requestsOf(29);
    ASSERT_EQ(trials.size(), 2u);
    EXPECT_EQ(trials[0].value("general_id", 0), 102);
    EXPECT_EQ(trials[1].value("general_id", 0), 101) << "the dismissed general left the roster";
}

// The HUD's manuals button shows the first general (苏定远) with his specialty's manuals; the
// first one is bought through the keypad, arrives in the bag and is used on him; the server's
// new record of the general raises his power potential with a rising tip.
TEST_F(GeneralsDetailRoad, AManualIsBoughtAndLearnedOnTheWire) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom5"})",
        R"({"waitFor": "UI Root/MiJiView/Manuals/Entry4/Icon"})",
        R"({"tap": "UI Root/MiJiView/Manuals/Entry1"})",
        R"({"waitFor": "UI Root/KeyboardView/Key1"})",
        R"({"tap": "UI Root/KeyboardView/Key1"})",
        R"({"tap": "UI Root/KeyboardView/KeyConfirm"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/MiJiView/Manuals/Entry1"})",
        R"({"waitFor": "UI Root/MiJiView/Potentials/Row0/PotentialTip"})",
        R"({"screenshot": "@/manual-learned.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("manual-learned.png"));
    const auto bought = requestsOf(59);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].value("type", -1), 2);
    EXPECT_EQ(bought[0].value("instanceID", 0), 9101);
    EXPECT_EQ(bought[0].value("num", 0), 1);
    std::vector<platform::lang::Json> used;
    for (const auto& r : requestsOf(12))
        if (r.value("type", -1) == 6) used.push_back(r);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].value("general_id", 0), 101);
    EXPECT_EQ(used[0].value("instance_id", 0), 93101);
    EXPECT_EQ(used[0].value("index", -1), 48);
}

}  // namespace

// The manuals screen carries the player's own panel: its icon opens the detail popup, whose
// close button scales it out, and the screen goes back to the main screen.
TEST_F(GeneralsDetailRoad, ThePlayerPanelOpensItsDetailPopup) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom5"})",
        R"({"waitFor": "UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"})",
        R"({"tap": "UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"})",
        R"({"waitFor": "UI Root/PlayerDetail/Box/Close"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/player-detail.png"})",
        R"({"tap": "UI Root/PlayerDetail/Box/Close"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/MiJiView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("player-detail.png"));
}
