// The exclusive equipment end to end: tkclient, headless, against the local test server on
// loopback. From the main screen the HUD's button opens the screen on the first general that
// owns exclusive equipment; the upgrade goes out on the wire and the answer's next level, which
// needs a third material, is drawn. Its own port and folder, so it runs beside the other cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

constexpr const char* kPanel = "UI Root/ExclusiveEquipmentView/Anchor/ExclusiveEquipmentPanel/Attr/";

class ExclusiveRoad : public tk::e2e::DemoRoad {
protected:
    // The exclusive equipment requests the server saw, as (type, general).
    std::vector<std::pair<int, int>> panelRequests() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& r : m_server->requests())
            if (r.id == 98 && r.fields.is_object())
                out.emplace_back(r.fields.value("type", -1), r.fields.value("general_id", -1));
        return out;
    }
};

TEST_F(ExclusiveRoad, OpensFromTheMainScreenAndDrawsTheUpgradeTheServerAnswers) {
    const std::string panel = kPanel;
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom3"})",
        R"({"waitFor": ")" + panel + R"(Action"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-exclusive.png"})",
        R"({"tap": ")" + panel + R"(Action"})",
        // Only the answer's level needs the third material.
        R"({"waitFor": ")" + panel + R"(Materials/Slot2", "timeout": 10})",
        R"({"screenshot": "@/02-exclusive-upgraded.png"})",
        R"({"tap": "UI Root/ExclusiveEquipmentView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    // The panel of the first owner (general 102), then his upgrade.
    EXPECT_EQ(panelRequests(), (std::vector<std::pair<int, int>>{{0, 102}, {2, 102}}));
    for (const char* shot : {"01-exclusive.png", "02-exclusive-upgraded.png"}) EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
