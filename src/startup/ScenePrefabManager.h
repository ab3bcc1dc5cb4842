#pragma once
// The screen table: one row per screen id, with the template path and how the
// screen stacks.

#include "protocol/data/ConfigTables.h"
#include <functional>

#include "platform/core/Handle.h"
#include "startup/PrefabTable.h"

namespace com::oru::data {

class ScenePrefabManager : public PrefabTable<ScenePrefabItemList, ScenePrefabItem> {
public:
    static ScenePrefabManager& Instance();

    using PrefabTable::LoadPrefab;
    // The template of a row: the cached one under the row's own id, else the
    // resource at the row's path.
    PrefabTemplate LoadPrefab(const ScenePrefabItem& row);

    using OnLoadedScene = std::function<void(std::int32_t sceneId)>;
    using OnLoadScenePrefab =
        std::function<void(const PrefabTemplate& uObj, const Row& configure, const OnLoadedScene& callback)>;
    // The row's template, handed to `callback` with the row and `callback2`: a cached one at
    // once, else loaded by the resource manager (id RID_UIScenePrefab + the row's id, priority
    // 10, not cached, not copied). Skipped when `owner` is gone by then.
    void LoadPrefabAsync(const Row& row, platform::NodeRef owner, OnLoadScenePrefab callback,
                         OnLoadedScene callback2 = {});

private:
    // The screens of the road from the login to the main screen, and the overlays over them.
    ScenePrefabManager() : PrefabTable("ScenePrefabManager", "ScenePrefabItemList") {
        setRequiredRows({screens::kLoading, screens::kDialogHost, screens::kLogin, screens::kServerList,
                         screens::kPlayerList, screens::kCreatePlayer, screens::kConquerMap});
    }
};

}  // namespace com::oru::data
