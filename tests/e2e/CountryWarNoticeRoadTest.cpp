// The country war's notice end to end: tkclient, headless, against the local test server on
// loopback. The country screen's war button asks for the war (request 45 type 6); the server's
// notice opens with its banners and schedule, asks once more as it opens, and its enter button
// asks for the war map (request 96 reqType 0), whose answer opens the map with its HUD. A
// screenshot of each; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class CountryWarNoticeRoad : public tk::e2e::DemoRoad {};

TEST_F(CountryWarNoticeRoad, TheWarButtonOpensTheNoticeWhoseEnterButtonOpensTheMap) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"waitFor": "UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn6"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn6"})",
        R"({"waitFor": "UI Root/CountryFightNotice/Schedule/Row3/Current"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-war-notice.png"})",
        R"({"tap": "UI Root/CountryFightNotice/BtnEnter"})",
        R"({"waitFor": "UI Root/CountryFightMapViewer/FightMain/Top/Time"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/02-war-map.png"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    EXPECT_TRUE(written("01-war-notice.png"));
    EXPECT_TRUE(written("02-war-map.png"));

    std::vector<Json> warAsks;
    for (const auto& r : requestsOf(45))
        if (r["type"] == 6) warAsks.push_back(r);
    ASSERT_EQ(warAsks.size(), 2u) << "the war button, then the notice as it opens\n" << log;
    for (const auto& r : warAsks) EXPECT_EQ(r, Json::parse(R"({"type": 6})"));
    const auto enter = requestsOf(96);
    ASSERT_EQ(enter.size(), 1u) << log;
    EXPECT_EQ(enter[0], Json::parse(R"({"ranking_type": 0, "reqType": 0, "skillid": 0, "targetPointId": 0})"));
}

}  // namespace
