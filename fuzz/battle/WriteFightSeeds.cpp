// Writes seed inputs for fuzz_fight_record into a folder, behind their form byte: each fight
// record of tests/data/fights in its JSON form and in its wire bytes, and the hostile shapes
// that once ended badly or never ended (100,000 hits in one action, hp and ids at the integer
// limits, grids out of range, roles missing or twice, JSON nested past the reading bound).

#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/Codec.h"
#include "protocol/pve/FightRecord.h"

namespace {

bool write(const std::string& path, char form, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.put(form);
    out << bytes;
    return static_cast<bool>(out);
}

// The record's JSON form and its wire bytes.
bool writeBoth(const std::string& stem, const nlohmann::json& doc) {
    com::varn::messages::PlayerFightResponse record;
    record.fromJson(doc);
    const auto encoded = protocol::encode(record);
    return write(stem + ".json.seed", '\1', doc.dump()) &&
           write(stem + ".bin.seed", '\0', std::string(encoded.bytes.begin(), encoded.bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_fight_seeds DIR\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    const std::string dir = argv[1];
    bool ok = true;
    nlohmann::json base;
    for (const auto& entry : std::filesystem::directory_iterator(TK_FIGHT_RECORDS)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        auto doc = nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        doc.erase("presentation");  // the replay's own key, not a field of the record
        ok = writeBoth(dir + "/" + entry.path().stem().string(), doc) && ok;
        if (entry.path().stem() == "short-win") base = doc;
    }
    if (base.is_null() || !base.contains("fightActionList") || base["fightActionList"].empty()) {
        std::cerr << "no short-win record in " << TK_FIGHT_RECORDS << '\n';
        return 1;
    }
    // 100,000 hits in the first action.
    {
        auto doc = base;
        auto& action = doc["fightActionList"][0];
        const auto hit = action["harmTargetList"][0];
        action["harmTargetList"] = nlohmann::json::array();
        for (int i = 0; i < 100000; ++i) action["harmTargetList"].push_back(hit);
        ok = writeBoth(dir + "/hostile-hits", doc) && ok;
    }
    // Every hp and damage at the integer limits, every id unknown.
    {
        auto doc = base;
        for (auto* side : {&doc["attackerFriend"], &doc["targetFriend"]})
            for (auto& pair : *side) {
                pair[1]["hp"] = INT_MAX;
                pair[1]["maxHp"] = INT_MIN;
                pair[1]["star_lvl"] = INT_MIN;
                pair[1]["image"] = -1;
            }
        int flip = 0;
        for (auto& action : doc["fightActionList"]) {
            action["skillID"] = INT_MAX;
            for (auto& hit : action["harmTargetList"]) {
                hit["damageHp"] = (flip++ % 2) ? INT_MAX : INT_MIN;
                hit["bufferList"] = nlohmann::json::array({INT_MAX, -1, 0});
            }
        }
        ok = writeBoth(dir + "/hostile-limits", doc) && ok;
    }
    // Grids out of range, one role twice, actions naming nobody.
    {
        auto doc = base;
        auto& attackers = doc["attackerFriend"];
        if (!attackers.empty()) {
            auto twice = attackers[0];
            twice[0] = 255;
            attackers.push_back(twice);
            attackers[0][0] = 200;
        }
        for (auto& action : doc["fightActionList"]) {
            action["attackerObjectID"] = 987654;
            for (auto& hit : action["harmTargetList"]) hit["targetObjectID"] = -3;
        }
        ok = writeBoth(dir + "/hostile-grids", doc) && ok;
    }
    // JSON nested past the reading bound inside the units.
    ok = write(dir + "/hostile-deep.json.seed", '\1',
               "{\"attackerFriend\": " + std::string(50000, '[') + std::string(50000, ']') + "}") && ok;
    if (!ok) {
        std::cerr << "cannot write seeds to " << dir << '\n';
        return 1;
    }
    return 0;
}
