// The quest screen end to end: tkclient, headless, against the local test server on loopback.
// The HUD's quest tracker shows the notice the server sends at game entry; a tap opens the quest
// screen on the notice's type, which asks for the main quests. A finished quest is claimed on
// the wire; the answer takes its row away, adds the next quest and gives the tracker a finished
// quest, so the tracker's next tap claims that one instead of opening the screen. The daily tab
// asks for the daily quests. Own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class QuestRoad : public tk::e2e::DemoRoad {
protected:
    // The quest requests the server saw, as (type, questType, questID).
    std::vector<std::vector<int>> questRequests() const {
        std::vector<std::vector<int>> out;
        for (const auto& r : m_server->requests())
            if (r.id == 38 && r.fields.is_object())
                out.push_back({r.fields.value("type", -1), r.fields.value("questType", -1), r.fields.value("questID", -1)});
        return out;
    }
};

TEST_F(QuestRoad, ClaimsAQuestAndTheTrackerFollowsTheAnswer) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Task"})",
        R"({"waitFor": "UI Root/TaskView/Rows/Grid/Task100/BtnUp"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-quests.png"})",
        R"({"tap": "UI Root/TaskView/Rows/Grid/Task100/BtnUp"})",
        R"({"waitFor": "UI Root/TaskView/Rows/Grid/Task102/BtnUp"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-claimed.png"})",
        R"({"wait": 1.5})",  // the claim's message closes itself
        R"({"tap": "UI Root/TaskView/TabDaily"})",
        R"({"waitFor": "UI Root/TaskView/Rows/Grid/Task201/BtnUp"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-daily.png"})",
        R"({"tap": "UI Root/TaskView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Task"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-main.png"})",
        R"({"quit": true})",
    }));
    std::string seen;
    for (const auto& r : m_server->requests()) seen += std::to_string(r.id) + " " + r.fields.dump() + "\n";
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen;
    for (const char* shot : {"01-quests.png", "02-claimed.png", "03-daily.png", "04-main.png"})
        EXPECT_TRUE(written(shot)) << shot;
    // The activity quests of the game entry first; the tracker's second tap claims quest 102.
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{0, 8, 0}, {0, 0, 0}, {1, 0, 100}, {0, 2, 0}, {1, 0, 102}}));
}

}  // namespace
