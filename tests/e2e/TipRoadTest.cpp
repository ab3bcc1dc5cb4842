// A server hint end to end: tkclient, headless, against the local test server on loopback. Once
// the main screen has asked for its cities' state, the server sends two hints (response 75) naming
// the main screen; the first floats up in the screen's tip slot and leaves, the second follows in
// the freed slot.

#include <gtest/gtest.h>

#include <string>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class TipRoad : public tk::e2e::DemoRoad {};

Json hint(const char* text) {
    return Json{{"id", 75},
                {"class", "com.varn.messages.UIHintResponse"},
                {"fields", {{"uiID", 50110}, {"index", 0}, {"warningContent", text}}}};
}

TEST_F(TipRoad, AServerHintShowsOnTheMainScreenAndLeavesForTheNext) {
    bool found = false;
    for (auto& r : m_script["rules"]) {
        if (r.value("on", 0) != 65 || !r.contains("fields") || r["fields"] != Json{{"collectType", 3}}) continue;
        // The map's own answer, then the two hints a moment later.
        Json frames = Json::array();
        frames.push_back(Json{{"send", r["send"]}});
        frames.push_back(Json{{"after", 3}, {"send", Json::array({hint("铜钱+500"), hint("粮草+200")})}});
        r.erase("send");
        r["frames"] = frames;
        found = true;
    }
    ASSERT_TRUE(found) << "no demo rule for the map's state";
    const std::string tip = "UI Root/ConquerMap/TipSlot/Tip/Label";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"waitFor": ")" + tip + R"(", "text": "铜钱+500", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-hint.png"})",
        R"({"waitFor": ")" + tip + R"(", "text": "粮草+200", "timeout": 5})",
        R"({"screenshot": "@/02-next.png"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/03-gone.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-hint.png", "02-next.png", "03-gone.png"}) EXPECT_TRUE(written(shot)) << shot;
    ASSERT_FALSE(requestsOf(65).empty());
}

}  // namespace
