// The soul stones end to end: tkclient, headless, against the local test server on loopback.
// From the main screen the HUD's button opens the first general's stone slots and the bag; a bag
// stone's detail popup equips it, the request goes out on the wire, and the server's bag reply
// redraws the slots. Its own port and folder, so it runs beside the other cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

constexpr const char* kScreen = "UI Root/SoulStonePackageView/";

class SoulStoneRoad : public tk::e2e::DemoRoad {
protected:
    struct Seen {
        int type, general, stone, pos;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> stoneRequests() const {
        std::vector<Seen> out;
        for (const auto& r : m_server->requests())
            if (r.id == 106 && r.fields.is_object())
                out.push_back({r.fields.value("type", -1), r.fields.value("general_id", -1),
                               r.fields.value("stone_id", -1), r.fields.value("pos", -1)});
        return out;
    }
};

TEST_F(SoulStoneRoad, OpensFromTheMainScreenEquipsABagStoneAndRedrawsTheSlots) {
    const std::string screen = kScreen;
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left3"})",
        R"({"waitFor": ")" + screen + R"(Slots/Slot1/SoulStone"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-soulstones.png"})",
        R"({"tap": ")" + screen + R"(BagPanel/Grid/1/SoulStone"})",
        R"({"waitFor": "UI Root/SoulStoneDetailView/Board/Button2"})",
        R"({"tap": "UI Root/SoulStoneDetailView/Board/Button2"})",
        // Only the server's answer puts a stone into the third slot.
        R"({"waitFor": ")" + screen + R"(Slots/Slot3/SoulStone", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-soulstone-equipped.png"})",
        R"({"tap": ")" + screen + R"(Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    ASSERT_FALSE(stoneRequests().empty());
    const int general = stoneRequests().front().general;
    EXPECT_GT(general, 0);
    // The first general's stones, then the bag's 武防 stone (525) into the first free slot, 3.
    EXPECT_EQ(stoneRequests(), (std::vector<Seen>{{0, general, 0, 0}, {5, general, 525, 3}}));
    for (const char* shot : {"01-soulstones.png", "02-soulstone-equipped.png"}) EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
