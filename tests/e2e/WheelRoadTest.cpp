// The prize wheels end to end: tkclient, headless, against the local test server on loopback.
// From the main screen the HUD's buttons open the lottery wheel with the server's prizes and
// rankings, its ranking screen, and the award wheel, whose spin goes out on the wire and whose
// pointer stops on the server's sector. Its own port and folder, so it runs beside the others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class WheelRoad : public tk::e2e::DemoRoad {
protected:
    // The wheel requests the server saw, as (request id, type).
    std::vector<std::pair<int, int>> wheelRequests() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& r : m_server->requests()) {
            if (!r.fields.is_object()) continue;
            if (r.id == 78) out.emplace_back(78, r.fields.value("type", -1));
            if (r.id == 91) out.emplace_back(91, r.fields.value("reqType", -1));
        }
        return out;
    }
};

TEST_F(WheelRoad, TheHudOpensBothWheelsAndTheAwardWheelSpinsToTheServersSector) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right3"})",
        R"({"waitFor": "UI Root/TurntableView/BtnSpin"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/54-lottery-wheel.png"})",
        R"({"tap": "UI Root/TurntableView/BtnRank1"})",
        R"({"waitFor": "UI Root/TurntableRank/BtnClose"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/55-lottery-ranking.png"})",
        R"({"tap": "UI Root/TurntableRank/BtnClose"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/TurntableView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right4"})",
        R"({"waitFor": "UI Root/TurntableAward/BtnSpin"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/56-award-wheel.png"})",
        R"({"tap": "UI Root/TurntableAward/BtnSpin"})",
        R"({"wait": 9})",
        R"({"screenshot": "@/57-award-wheel-stopped.png"})",
        R"({"tap": "UI Root/TurntableAward/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{78, 0}, {78, 1}, {91, 0}, {91, 1}}));
    for (const char* shot :
         {"54-lottery-wheel.png", "55-lottery-ranking.png", "56-award-wheel.png", "57-award-wheel-stopped.png"})
        EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
