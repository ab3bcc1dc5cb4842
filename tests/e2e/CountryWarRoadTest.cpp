// The live country war end to end: tkclient, headless, against the local test server on
// loopback. The server opens the war map (response 223) once the player is on the main screen;
// the player picks a stronghold two ways off and walks there hop by hop, one move and one
// arrival request a hop, each answered by the server's move; he builds up the stronghold he
// reached, leaves the war, and is brought into a second war in the same run, where one hop
// gives exactly one arrival request (the walking clips carry their arrival once). A screenshot
// of each stage; every war request on the wire is read back from the server's log.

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

std::string at(const std::string& action, const std::string& path, int timeout = 0) {
    return "{\"" + action + "\": \"" + path + "\"" + (timeout ? ", \"timeout\": " + std::to_string(timeout) : "") + "}";
}

class CountryWarRoad : public tk::e2e::DemoRoad {
protected:
    // The demo's war map, sent once the player is on the main screen, and again a little after
    // he leaves the first war.
    void warTwice() {
        const Json map = demoAnswer(96, "reqType", 0);
        ASSERT_FALSE(map.is_null());
        m_script["pushes"] = Json::array({Json{{"after", 14}, {"send", map}}});
        for (auto& rule : m_script["rules"])
            if (rule["on"] == 96 && rule["fields"].value("reqType", -1) == 9) {
                rule["send"] = map;
                rule["delay"] = 2;
            }
    }
};

TEST_F(CountryWarRoad, ThePlayerWalksARouteBuildsLeavesAndFightsASecondWar) {
    warTwice();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        at("waitFor", std::string(kStrongholds) + "P15", 60),
        R"({"wait": 7})",
        R"({"screenshot": "@/01-war-map.png"})",
        at("tap", std::string(kStrongholds) + "P15"),
        at("waitFor", std::string(kStrongholds) + "P15/StrongholdMenu/BtnGo"),
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-route.png"})",
        at("tap", std::string(kStrongholds) + "P15/StrongholdMenu/BtnGo"),
        R"({"wait": 2})",
        R"({"screenshot": "@/03-walking.png"})",
        R"({"wait": 9})",
        at("tap", std::string(kStrongholds) + "P15"),
        at("waitFor", std::string(kStrongholds) + "P15/StrongholdMenu/BtnBuild"),
        R"({"wait": 0.5})",
        at("tap", std::string(kStrongholds) + "P15/StrongholdMenu/BtnBuild"),
        R"({"wait": 1.5})",
        R"({"screenshot": "@/04-building.png"})",
        R"({"wait": 4})",
        at("tap", std::string(kMap) + "BtnBack"),
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 1})",
        at("waitFor", std::string(kStrongholds) + "P14", 30),
        R"({"wait": 3})",
        at("tap", std::string(kStrongholds) + "P14"),
        at("waitFor", std::string(kStrongholds) + "P14/StrongholdMenu/BtnGo"),
        R"({"wait": 0.5})",
        at("tap", std::string(kStrongholds) + "P14/StrongholdMenu/BtnGo"),
        R"({"wait": 7})",
        R"({"screenshot": "@/05-second-war.png"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-war-map.png", "02-route.png", "03-walking.png", "04-building.png", "05-second-war.png"})
        EXPECT_TRUE(written(shot)) << shot;

    auto war = [](int reqType, int target) {
        return Json::parse(R"({"ranking_type": 0, "reqType": )" + std::to_string(reqType) + R"(, "skillid": 0, "targetPointId": )" +
                           std::to_string(target) + "}");
    };
    // Two hops, each a move and an arrival; the build after its bar; leaving; one hop of the
    // second war with its single arrival.
    const std::vector<Json> expected = {war(1, 114), war(10, 114), war(1, 115), war(10, 115), war(3, 115),
                                        war(9, 0),   war(1, 114),  war(10, 114)};
    EXPECT_EQ(requestsOf(96), expected) << log;
}

}  // namespace
