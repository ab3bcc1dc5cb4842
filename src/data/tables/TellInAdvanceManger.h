/*
 * Gives the inherited table code a fixed file name and itemID as the key, while lookup, on-demand
 * loading and reload come from the base classes; the single instance is created at first use.
 */
#pragma once
// The advance-notice table ("TellInAdvanceList" at its fixed file name).

#include "data/tables/TavDataManager.h"
#include "protocol/data/ConfigTables.h"

namespace com::oru::manager {

class TellInAdvanceManger final
    : public DefaultTavDataManager<com::oru::data::TellInAdvanceList, com::oru::data::TellInAdvanceItem> {
public:
    static constexpr const char* kManagerName = "TellInAdvanceManger";
    // Construction registers nothing; Regist() must be called before SuperManager can find or
    // reload this table.
    TellInAdvanceManger() : DefaultTavDataManager(kManagerName) {}

    static TellInAdvanceManger& Instance() {
        static TellInAdvanceManger instance;
        return instance;
    }

    bool LoadData() override { return LoadFixedFile("TellInAdvanceList"); }
    using DefaultTavDataManager::LoadData;

    // Notices are keyed by their itemID.
    bool IsMatch(const com::oru::data::TellInAdvanceItem& row, const std::int32_t& key) const override {
        return row.ItemID() == key;
    }

    void reset() { resetManager(); }
};

}  // namespace com::oru::manager
