#pragma once
// The screen table: one row per screen id, with the template path and how the
// screen stacks.

#include "protocol/data/ConfigTables.h"
#include "startup/PrefabTable.h"

namespace com::oru::data {

class ScenePrefabManager : public PrefabTable<ScenePrefabItemList, ScenePrefabItem> {
public:
    static ScenePrefabManager& Instance();

    using PrefabTable::LoadPrefab;
    // The template of a row: the cached one under the row's own id, else the
    // resource at the row's path.
    PrefabTemplate LoadPrefab(const ScenePrefabItem& row);

private:
    ScenePrefabManager() : PrefabTable("ScenePrefabManager", "ScenePrefabItemList") {}
};

}  // namespace com::oru::data
