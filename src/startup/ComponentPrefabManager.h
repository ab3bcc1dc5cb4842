#pragma once
// The component table: one row per panel or list-item template.

#include "protocol/data/ConfigTables.h"
#include "startup/PrefabTable.h"

namespace com::oru::data {

class ComponentPrefabManager : public PrefabTable<ComponentPrefabItemList, ComponentPrefabItem> {
public:
    static ComponentPrefabManager& Instance();

private:
    ComponentPrefabManager() : PrefabTable("ComponentPrefabManager", "ComponentPrefabItemList") {}
};

}  // namespace com::oru::data
