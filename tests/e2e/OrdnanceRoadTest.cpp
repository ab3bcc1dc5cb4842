// Ordnance end to end: tkclient, headless, against the local test server on loopback. From the
// main screen the HUD's function list opens ordnance hunting; a merchant is sent out, the piece he finds
// is picked up, the ordnance bag shows it, a drag puts it on the first general's body cell, where only the
// server's answer draws it, and an exchange goes out after its confirmation. Each request is
// checked field by field as the server read it. Its own port and folder, so it runs beside the
// other cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

constexpr const char* kHunt = "UI Root/WeiPaiView/";
constexpr const char* kBag = "UI Root/WeiPaiPackageView/";

class OrdnanceRoad : public tk::e2e::DemoRoad {
protected:
    // Requests 43 and 44 in order, with every field the server read.
    std::vector<std::string> ordnanceRequests() const {
        std::vector<std::string> out;
        for (const auto& r : m_server->requests())
            if (r.id == 43 || r.id == 44) out.push_back(std::to_string(r.id) + " " + sorted(r.fields));
        return out;
    }
    // The fields in name order, so that both sides print alike.
    static std::string sorted(const platform::lang::Json& fields) { return nlohmann::json::parse(fields.dump()).dump(); }
    static std::string move43(int type, int merchant, int instance, int index, int ordnanceId, bool automatic,
                              int container, int general) {
        return "43 " + sorted(platform::lang::Json{{"type", type},
                                      {"ordnanceBusinessman", merchant},
                                      {"instanceId", instance},
                                      {"index", index},
                                      {"ordnanceId", ordnanceId},
                                      {"automaticSynthesis", automatic},
                                      {"containerType", container},
                                      {"generalId", general}});
    }
    static std::string bag44(int type, int general) {
        return "44 " + sorted(platform::lang::Json{{"type", type}, {"generalId", general}});
    }
};

TEST_F(OrdnanceRoad, SendsAMerchantPicksUpHisFindWearsItAndExchanges) {
    const std::string hunt = kHunt, bag = kBag;
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item21"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item21"})",
        R"({"waitFor": ")" + hunt + R"(Found/Grid/WeiPaiFound-803"})",
        // The screen opens behind the loading overlay, which runs to its end.
        R"({"wait": 3})",
        R"({"screenshot": "@/01-hunting.png"})",
        R"({"tap": ")" + hunt + R"(Merchants/Merchant0"})",
        R"({"waitFor": ")" + hunt + R"(Found/Grid/WeiPaiFound-801", "timeout": 10})",
        R"({"tap": ")" + hunt + R"(Found/Grid/WeiPaiFound-801"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-picked-up.png"})",
        // The pick-up's message covers the screen until it fades.
        R"({"wait": 2.5})",
        R"({"tap": ")" + hunt + R"(Operations/Bag"})",
        R"({"waitFor": ")" + bag + R"(Bag/Cell01/OrdnanceItem", "timeout": 10})",
        // The general list chooses its first general, whose body the screen asks for.
        R"({"wait": 1.5})",
        R"({"drag": ")" + bag + R"(Bag/Cell01/OrdnanceItem", "to": ")" + bag + R"(Body/Cell0"})",
        // Only the server's answer puts the piece on the body.
        R"({"waitFor": ")" + bag + R"(Body/Cell0/OrdnanceItem", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-worn.png"})",
        R"({"tap": ")" + bag + R"(Buttons/DuiHuan"})",
        R"({"waitFor": "UI Root/WeiPaiExchange/Board/Rows/Grid/WeiPaiExchangeRow-952/Exchange", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/WeiPaiExchange/Board/Rows/Grid/WeiPaiExchangeRow-952/Exchange"})",
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/04-exchange.png"})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    const auto seen = ordnanceRequests();
    // The general the list chose, from the body request.
    int general = 0;
    for (const auto& r : m_server->requests())
        if (r.id == 44 && r.fields.value("type", -1) == 2) general = r.fields.value("generalId", 0);
    EXPECT_GT(general, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        bag44(1, 0),
                        move43(0, 0, 0, 0, 0, false, 0, 0),
                        move43(1, 0, 801, 0, 0, false, 0, 0),
                        bag44(0, 0),
                        // The general list names its first general as it fills and again as it
                        // selects him; each choice asks for the body.
                        bag44(2, general),
                        bag44(2, general),
                        move43(2, 0, 801, 0, 0, false, 2, general),
                        move43(7, 0, 0, 0, 0, false, 0, 0),
                        move43(8, 0, 0, 0, 952, false, 0, 0),
                    }));
    for (const char* shot : {"01-hunting.png", "02-picked-up.png", "03-worn.png", "04-exchange.png"})
        EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
