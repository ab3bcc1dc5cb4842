// Production and the refining's unseal end to end: tkclient, headless, against the local test
// server on loopback. From the main screen the bag is arranged and its helmet goes on the first general; its upgrade
// button opens production on it, whose recipe and making go out on the wire and whose answer
// renames the piece; the refining screen offers to open the new piece's slots, the opening goes
// out once the offer is confirmed, and the server's answer opens them. Its own port and folder, so it runs beside the other cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class ProductionRoad : public tk::e2e::DemoRoad {
protected:
    struct Seen {
        int id, type, instance;
        bool operator==(const Seen&) const = default;
    };
    // The production and refining requests, each with its operation and piece.
    std::vector<Seen> forgeRequests() const {
        std::vector<Seen> out;
        for (const auto& r : m_server->requests()) {
            if (!r.fields.is_object()) continue;
            if (r.id == 41) out.push_back({41, r.fields.value("type", -1), r.fields.value("instanceId", -1)});
            if (r.id == 95) out.push_back({95, r.fields.value("reqType", -1), r.fields.value("instanceId", -1)});
        }
        return out;
    }
    std::vector<std::string> fieldsOf(int id) const {
        std::vector<std::string> out;
        for (const auto& r : m_server->requests())
            if (r.id == id) out.push_back(r.fields.dump());
        return out;
    }
};

TEST_F(ProductionRoad, TheUpgradeButtonOpensProductionWhichMakesAndTheRefiningUnsealsTheNewPiece) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        R"({"wait": 0.5})",
        R"({"drag": "UI Root/PackageView/BagPanel/Grid/pack-016/PackageItem", "to": "UI Root/PackageView/Generals/EquipGeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"waitFor": "UI Root/PackageView/Body/body-2/PackageItem"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/PackageView/Body/body-2/PackageItem"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button0"})",
        // Only the server's recipe draws the product.
        R"({"waitFor": "UI Root/ProductionView/Panel/Materials/Slot1/Need", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-production.png"})",
        R"({"tap": "UI Root/ProductionView/Panel/Buttons/Make"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/02-produced.png"})",
        R"({"tap": "UI Root/ProductionView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left2"})",
        R"({"waitFor": "UI Root/RefiningView/EquipList/Scroll/Grid/item2"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/RefiningView/Panel/Buttons/Refine"})",
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        // The answer opens the unseal popup, which closes itself; 2.2 s later the slots are open
        // and refining goes out.
        R"({"waitFor": "UI Root/KaiGuangChengGong/After", "timeout": 5})",
        R"({"screenshot": "@/03-unseal-popup.png"})",
        R"({"wait": 3})",
        R"({"screenshot": "@/03-unsealed.png"})",
        R"({"tap": "UI Root/RefiningView/Panel/Buttons/Refine"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/RefiningView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    // Production's refining settings, the recipe of the helmet it came for, the making and the
    // recipe of the piece it made; the refining screen's settings and the opening of the made
    // helmet, which was still sealed: the first refining tap only offered it, the second, once
    // the answer opened it, refines.
    EXPECT_EQ(forgeRequests(), (std::vector<Seen>{{95, 0, -1}, {41, 0, 91004}, {41, 1, 91004}, {41, 0, 91004}, {95, 0, -1},
                                                  {95, 1, 91004}, {95, 2, 91004}}));
    EXPECT_EQ(fieldsOf(41), (std::vector<std::string>{R"({"instanceId":91004,"type":0})", R"({"instanceId":91004,"type":1})",
                                                      R"({"instanceId":91004,"type":0})"}));
    for (const char* shot : {"01-production.png", "02-produced.png", "03-unseal-popup.png", "03-unsealed.png"})
        EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
