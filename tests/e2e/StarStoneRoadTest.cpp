// Star stones end to end: tkclient, headless, against the local test server on loopback. From
// the main screen the HUD's star button opens the star slots, whose stone bag comes from the
// server; the synthesis screen takes four stones of the first kind and fuses them, and the
// server's bag entries bring the stone of the next level into the bag and leave two stones of
// the first kind, which the slots then show. A lucky charm is bought from the charm popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class StarStoneRoad : public tk::e2e::DemoRoad {};

TEST_F(StarStoneRoad, SynthesisFusesFourStonesAndTheBagFollowsTheAnswer) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top3"})",
        // The bag answer: six stones of level 1 (with their count) and one of level 4.
        R"({"waitFor": "UI Root/GeneralStarUpgrade/Bag/Grid/star999998/Num"})",
        R"({"waitFor": "UI Root/GeneralStarUpgrade/Bag/Grid/star999995"})",
        // The first general wears a stone of level 3: the next category is shown.
        R"({"waitFor": "UI Root/GeneralStarUpgrade/Next/Group"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/slots.png"})",
        R"({"tap": "UI Root/GeneralStarUpgrade/BtnSynthesis"})",
        R"({"waitFor": "UI Root/GeneralStarSynthesis/Bag/Grid/star999998"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/GeneralStarSynthesis/Bag/Grid/star999998"})",
        // Four slots filled: the chance shows.
        R"({"waitFor": "UI Root/GeneralStarSynthesis/Info/Chance/Value"})",
        R"({"waitFor": "UI Root/GeneralStarSynthesis/Info/Slot3/Icon"})",
        R"({"screenshot": "@/synthesis.png"})",
        R"({"tap": "UI Root/GeneralStarSynthesis/Info/BtnFuse"})",
        // The fused stone of level 2 arrives; two stones of level 1 are left, too few for four slots.
        R"({"waitFor": "UI Root/GeneralStarSynthesis/Bag/Grid/star999997"})",
        R"({"waitFor": "UI Root/GeneralStarSynthesis/Info/NoEnough"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/fused.png"})",
        R"({"tap": "UI Root/GeneralStarSynthesis/Info/Lucky/Buy"})",
        R"({"waitFor": "UI Root/GeneralStarCharmBuy/Offer1/Buy"})",
        R"({"tap": "UI Root/GeneralStarCharmBuy/Offer1/Buy"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/GeneralStarSynthesis/BtnBack"})",
        R"({"waitFor": "UI Root/GeneralStarUpgrade/BtnBack"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/GeneralStarUpgrade/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    std::string seen;
    for (const auto& r : m_server->requests()) seen += std::to_string(r.id) + " " + r.fields.dump() + "\n";
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen;
    for (const char* shot : {"slots.png", "synthesis.png", "fused.png"}) EXPECT_TRUE(written(shot)) << shot;

    std::vector<nlohmann::json> stars, store;
    for (const auto& r : m_server->requests()) {
        if (r.id == 89) stars.push_back(r.fields);
        if (r.id == 59) store.push_back(r.fields);
    }
    const nlohmann::json query = {{"type", 0},       {"instance_id", 0},     {"star_id", 0},   {"general_id", 0},
                                  {"synthetize_num", 0}, {"protection", 0},  {"wish", 0},      {"isBuyProtection", false},
                                  {"isBuyWish", false},  {"automatic_num", 0}};
    const nlohmann::json fuse = {{"type", 3},       {"instance_id", 0},    {"star_id", 4101}, {"general_id", 0},
                                 {"synthetize_num", 4}, {"protection", 0}, {"wish", 0},       {"isBuyProtection", false},
                                 {"isBuyWish", false},  {"automatic_num", 1}};
    EXPECT_EQ(stars, (std::vector<nlohmann::json>{query, query, fuse})) << seen;
    EXPECT_EQ(store, (std::vector<nlohmann::json>{{{"type", 2}, {"instanceID", 7312}, {"num", 10}}})) << seen;
}

}  // namespace
