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
    // The screens of the road from the login to the main screen, and the overlays over them.
    ScenePrefabManager() : PrefabTable("ScenePrefabManager", "ScenePrefabItemList") {
        setRequiredRows({screens::kLoading, screens::kDialogHost, screens::kLogin, screens::kServerList,
                         screens::kPlayerList, screens::kCreatePlayer, screens::kConquerMap});
    }
};

}  // namespace com::oru::data
