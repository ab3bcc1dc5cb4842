#pragma once
// The component table: one row per panel or list-item template.

#include "protocol/data/ConfigTables.h"
#include <functional>

#include "startup/PrefabTable.h"

namespace com::oru::data {

class ComponentPrefabManager : public PrefabTable<ComponentPrefabItemList, ComponentPrefabItem> {
public:
    static ComponentPrefabManager& Instance();

    using OnLoadComponent = std::function<void(std::int32_t id, platform::Node* obj)>;
    using OnLoadComponentPrefab = std::function<void(platform::Node& parent, const PrefabTemplate& uObj,
                                                     const Row& configure, const OnLoadComponent& callback2)>;
    // The row's template, handed to `callback` with `parent`, the row and `callback2`, only
    // while `parent` exists: a cached one at once, else loaded by the resource manager (id
    // RID_UIComponentPrefab + the row's id, priority 10, not cached, not copied).
    void LoadPrefabAsync(platform::Node& parent, const Row& row, OnLoadComponentPrefab callback,
                         OnLoadComponent callback2 = {});

private:
    ComponentPrefabManager() : PrefabTable("ComponentPrefabManager", "ComponentPrefabItemList") {}
};

}  // namespace com::oru::data
