#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

namespace com::oru::data {

ScenePrefabManager& ScenePrefabManager::Instance() {
    static ScenePrefabManager instance;
    return instance;
}

PrefabTemplate ScenePrefabManager::LoadPrefab(const ScenePrefabItem& row) {
    if (auto hit = cached(row.Id())) return hit;
    return loadPath(row.Path());
}

ComponentPrefabManager& ComponentPrefabManager::Instance() {
    static ComponentPrefabManager instance;
    return instance;
}

}  // namespace com::oru::data
