// The builders that set a request's fields from the sender's arguments as given, where the
// operation builders of an area choose some of them: what each one puts on the wire.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/rules/account/CityRules.h"
#include "protocol/rules/account/InspectionRules.h"
#include "protocol/rules/account/PaymentRules.h"
#include "protocol/rules/account/PublicCallRules.h"
#include "protocol/rules/account/ServiceRules.h"
#include "protocol/rules/account/SessionRules.h"
#include "protocol/rules/account/SocialRules.h"
#include "protocol/rules/pve/DungeonRules.h"
#include "protocol/rules/pve/FightRequests.h"
#include "protocol/rules/pve/ModeRequests.h"
#include "protocol/rules/pvp/CrossServerRules.h"
#include "protocol/rules/pvp/LaneBattleRules.h"
#include "protocol/rules/pvp/PlunderRules.h"

namespace {

namespace account = protocol::rules::account;
namespace pve = protocol::rules::pve;
namespace pvp = protocol::rules::pvp;

// The fields of a request as the server reads them back from its bytes.
nlohmann::json wireFields(const std::shared_ptr<protocol::TBase>& request) {
    // A null pointer becomes a JSON string here. It can never equal the object parsed from a row,
    // so a builder that returns nothing fails its comparison instead of being dereferenced in the
    // next step.
    if (!request) return "no request";
    auto encoded = protocol::encode(*request);
    EXPECT_TRUE(encoded) << encoded.error;
    // Decoding goes by the class name the request reports itself, so one helper serves every
    // builder whatever its type. Comparing after the round trip means a field counts only if it
    // was really written, not merely set on the object.
    auto decoded = protocol::decode(request->className(), encoded.bytes);
    EXPECT_TRUE(decoded) << decoded.error;
    // EXPECT records a failure but lets the function go on, so a failed decode must still return
    // something. The null JSON value differs from every row's object, and the decode error has
    // already been logged.
    return decoded ? decoded.value->toJson() : nlohmann::json();
}

// One case of the table. The request is built through a callable, not stored, so building happens
// inside the loop where the row's name is attached to failures. The expected fields are JSON text,
// which makes key order irrelevant.
struct Row {
    const char* name;
    std::function<std::shared_ptr<protocol::TBase>()> build;
    const char* fields;
};

// Each row compares the whole object, so a key missing from the expected text asserts that the
// field stayed off the wire. An event award of nullopt leaves no key, while an event award of 0
// writes "event_award":0.
TEST(PlainBuilders, SetTheFieldsTheirArgumentsName) {
    // The argument values within a row mostly differ, so that swapped arguments show up. In the
    // lane rows 11 and 2 are passed both times: operation 3 writes neither, operation 1 writes
    // only the 2, as soldierType. In the farmland row 0x34 must come back as decimal 52. In the
    // public request row "a,b,c" gives the pair a and b, and c has no partner left.
    const Row rows[] = {
        {"bare login", [] { return account::makeLoginRequest("liubei", "pw"); }, R"({"userName":"liubei","password":"pw"})"},
        {"enter game with any version", [] { return account::makeEnterGameRequest(3, 7, 1, "1.2.3"); },
         R"({"clientType":3,"generalVersion":7,"type":1,"client_version":"1.2.3"})"},
        {"error report", [] { return account::makeExceptionCollectionRequest("trace"); }, R"({"exception_content":"trace"})"},
        {"purchase", [] { return account::makeBuyRequest(2, 5); }, R"({"buyType":2,"number":5})"},
        {"chat under a nick name", [] { return account::makeChatRequest(6, "zhang", "hi"); },
         R"({"chatType":6,"nickName":"zhang","content":"hi"})"},
        {"show-off without a name", [] { return account::makeToShowOffRequest(1, 44, std::nullopt); },
         R"({"showOff_type":1,"showOff_id":44})"},
        {"show-off with a name", [] { return account::makeToShowOffRequest(2, 44, std::string("x")); },
         R"({"showOff_type":2,"showOff_id":44,"show_name":"x"})"},
        {"payment of another type", [] { return account::makePayRequest(2, 9); }, R"({"reqType":2,"publisher_id":9})"},
        {"public request drops an unpaired last name",
         [] { return account::makePublicRequest(5, std::nullopt, "a,b,c", account::UnpairedName::Drop); },
         R"({"functionId":5,"stringParams":[["a","b"]]})"},
        {"question of another type", [] { return pve::makeQuestionRequest(2, 7, 12); },
         R"({"questionType":2,"question_id":7,"answer_id":12})"},
        {"farmland with its own area id and index", [] { return pve::makeFarmlandOreRequest(1, 3, 2, 9, 0x34); },
         R"({"type":1,"city_id":3,"area_type":2,"area_id":9,"index":52})"},
        {"dungeon sweep unchecked, no event award",
         [] { return pve::makeDungeonRequest(3, 5, 6, 7, false, 8, std::nullopt); },
         R"({"type":3,"dungeonId":5,"dungeonMapID":6,"general_id":7,"ischecked":false,"award_id":8})"},
        {"dungeon with an event award", [] { return pve::makeDungeonRequest(2, 5, 6, 7, true, 0, 0); },
         R"({"type":2,"dungeonId":5,"dungeonMapID":6,"general_id":7,"ischecked":true,"award_id":0,"event_award":0})"},
        {"hero dungeon fight checked and selling",
         [] { return pve::makeBossDungeonRequest(2, 1, 2, 3, true, 4, true); },
         R"({"type":2,"dungeonId":1,"dungeonMapID":2,"general_id":3,"ischecked":true,"borrow_general_id":4,"isSell":true})"},
        {"map area", [] { return pvp::makeMapAreaRequest(1, 2, 3, 4, 5); },
         R"({"type":1,"city_id":2,"area_type":3,"area_id":4,"index":5})"},
        {"lane action of another operation carries neither soldier nor skill",
         [] { return pvp::makeGvgFightRequest(3, 11, 2, 4, 5); }, R"({"reqType":3,"cell_x":4,"cell_y":5})"},
        {"lane soldier without the skill id", [] { return pvp::makeGvgFightRequest(1, 11, 2, 4, 5); },
         R"({"reqType":1,"soldierType":2,"cell_x":4,"cell_y":5})"},
        {"war-zone fight of any type, negative values included",
         [] { return pvp::makeCrossServerMatchRequest(3, -1, -2); }, R"({"type":3,"war_zone":-1,"fight_id":-2})"},
    };
    for (const auto& row : rows) {
        // The trace also covers the expectations inside wireFields, which could not otherwise tell
        // which row they ran for.
        SCOPED_TRACE(row.name);
        // The expected text is parsed on each pass, and malformed JSON in a row throws here rather
        // than comparing unequal.
        EXPECT_EQ(wireFields(row.build()), nlohmann::json::parse(row.fields));
    }
}

}  // namespace
