/*
 * Gives battle model tests empty singletons and feeds them data built from JSON. The template
 * manager and the configurations outlive a single test, so both are reset before and after each
 * one. Resource lookups are answered from `rows`: the role helpers write a file and add its row,
 * and a later load finds the file through that row. A fight definition takes another way, through
 * a fetch that is replaced just while it is registered. A derived fixture that overrides SetUp or
 * TearDown has to call the ones here too.
 */
#pragma once
// A clean battle data environment: the table fixture's resource roots, no fight definition,
// an empty template manager and no resource rows.

#include "battle/model/TempleteManager.h"
#include "data/DataFixture.h"
#include "data/tables/KWConfigures.h"
#include "protocol/battle/FightDefinition.h"
#include "startup/ResMgr.h"
#include "support/ResRows.h"
#include "support/ConfigFetches.h"

#include <map>

namespace tk::test {

class BattleModelFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        com::oru::manager::TempleteManager::Instance().reset();
        com::oru::manager::KWConfigures::Instance().reset();
        resRows.emplace([this](std::int64_t id) -> std::optional<com::oru::manager::ResItem> {
            // Misses count as well, so a test can tell an answer from a cache (no new lookup) from
            // a repeated attempt.
            ++lookups;
            auto it = rows.find(id);
            if (it == rows.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        com::oru::manager::KWConfigures::Instance().reset();
        com::oru::manager::TempleteManager::Instance().reset();
        DataFixture::TearDown();
    }

    // Registers a fight definition built from its JSON form.
    void setFightDefinition(const nlohmann::json& value) {
        auto& configs = com::oru::manager::KWConfigures::Instance();
        // The replacement lasts until this function returns, so the registration below has to
        // happen inside it. The lambda keeps its own copy of the JSON.
        ConfigFetches fetches([value](std::string_view, std::string_view)
                                  -> std::optional<std::shared_ptr<protocol::TBase>> {
            auto def = std::make_shared<com::oru::message::FightDataDefinition>();
            def->fromJson(value);
            return def;
        });
        configs.Regist<com::oru::message::FightDataDefinition>();
    }

    // A role file in the download folder, and its resource row.
    void putRoleFile(int imageId, const nlohmann::json& role) {
        // Image 30001 becomes resource id 1100000000000030001, which names the file and keys the
        // row.
        const std::string rel = "assetbundles/" + std::to_string(1100000000000000000LL + imageId) + ".bytes";
        writeDownloaded(rel, encodeJson("com.oru.message.Role", role));
        rows[1100000000000000000LL + imageId] = {1100000000000000000LL + imageId,
                                                 com::oru::manager::ResourcePositionType::AssetBundle,
                                                 (dataDir() / rel).string()};
    }
    // Takes the bytes as they are, for files that must not decode.
    void putRawRoleFile(int imageId, const std::string& bytes) {
        const std::string rel = "assetbundles/" + std::to_string(1100000000000000000LL + imageId) + ".bytes";
        writeFile(dataDir() / rel, bytes);
        rows[1100000000000000000LL + imageId] = {1100000000000000000LL + imageId,
                                                 com::oru::manager::ResourcePositionType::AssetBundle,
                                                 (dataDir() / rel).string()};
    }

    std::map<std::int64_t, com::oru::manager::ResItem> rows;
    int lookups = 0;
    // Declared after `rows` and `lookups`, so it is destroyed before the members its callback
    // uses.
    std::optional<tk::test::ResRows> resRows;
};

}  // namespace tk::test
