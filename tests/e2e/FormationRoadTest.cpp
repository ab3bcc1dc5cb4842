// The formation end to end: tkclient, headless, against the local test server on loopback.
// The HUD's function list opens the formation, which asks for its cells; a list general is
// dragged onto an open cell, the request goes out field by field and the server's general
// record redraws the cell; a second general dragged onto a cell is refused by the server's
// warning, and the formation goes back to what it was and asks for its cells again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class FormationRoad : public tk::e2e::DemoRoad {};

TEST_F(FormationRoad, AGeneralPlacedAndARefusedChangeRolledBack) {
    const std::string list = "UI Root/MatrixView/ListRoot/GeneralsList/Scroll/Grid/GeneralCard";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item18"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item18"})",
        R"({"waitFor": "UI Root/MatrixView/Cells/Cell1/GeneralCard"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-formation.png"})",
        R"({"drag": ")" + list + R"(", "to": "UI Root/MatrixView/Cells/Cell2"})",
        R"({"waitFor": "UI Root/MatrixView/Cells/Cell2/GeneralCard"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-placed.png"})",
        R"({"drag": ")" + list + R"(", "to": "UI Root/MatrixView/Cells/Cell5"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-refused.png"})",
        R"({"tap": "UI Root/MatrixView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-formation.png", "02-placed.png", "03-refused.png"}) EXPECT_TRUE(written(shot)) << shot;
    const auto formation = requestsOf(29);
    ASSERT_EQ(formation.size(), 4u) << log;
    EXPECT_EQ(formation[0], Json::parse(R"({"general_id": 0, "site": 0, "type": 0})"));
    EXPECT_EQ(formation[1], Json::parse(R"({"general_id": 104, "site": 2, "type": 1})"));
    EXPECT_EQ(formation[2], Json::parse(R"({"general_id": 105, "site": 5, "type": 1})"));
    EXPECT_EQ(formation[3], Json::parse(R"({"general_id": 0, "site": 0, "type": 0})")) << "asked again after the refusal";
}

}  // namespace
