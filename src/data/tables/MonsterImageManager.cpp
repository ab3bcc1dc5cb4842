/*
 * Loads the monster table from the version store and answers lookups by map and by stage. The
 * lookups do not load anything themselves: until LoadData has succeeded they return an empty list
 * or null. Figures and stages are handed out as shared pointers into the loaded table, not as
 * copies.
 */
#include "data/tables/MonsterImageManager.h"

namespace com::oru::manager {

using com::oru::data::MonsterDungeonItem;
using com::oru::data::MonsterImageItem;

MonsterImageManager& MonsterImageManager::Instance() {
    static MonsterImageManager instance;
    return instance;
}

// The held table is replaced before the error is checked, so a failed load does not keep the
// previous one.
bool MonsterImageManager::LoadData() {
    auto loaded = loadFromVersionStore<com::oru::data::MonsterMapItemDict>("MonsterMapItemDict");
    m_data = loaded.data;
    if (!loaded.error.empty()) return fail(loaded.error);
    return m_data != nullptr;
}

// Compares by image id and texture index, not by pointer, so two separate objects with the same
// pair count as one figure.
bool MonsterImageManager::Contains(const std::vector<Figure>& list, const MonsterImageItem& item) {
    for (const Figure& f : list) {
        if (f && f->ImageId() == item.ImageId() && f->TextureIndex() == item.TextureIndex()) return true;
    }
    return false;
}

std::vector<MonsterImageManager::Figure> MonsterImageManager::GetMapMonsterItemList(std::int32_t dungeonId) const {
    std::vector<Figure> list;
    if (!m_data || !m_data->Maps()) return list;
    const auto* map = m_data->Maps()->find(dungeonId);
    // The lookup can miss, or find an entry whose pointer is null; both are tested before the
    // stages are read.
    if (map == nullptr || !*map || !(*map)->Dungeons()) return list;
    for (const auto& [stageId, stage] : *(*map)->Dungeons()) {
        if (!stage || !stage->Monsters()) continue;
        for (const Figure& figure : *stage->Monsters()) {
            if (figure && !Contains(list, *figure)) list.push_back(figure);
        }
    }
    return list;
}

std::shared_ptr<MonsterDungeonItem> MonsterImageManager::GetMonsterItem(std::int32_t dungeonId,
                                                                       std::int32_t dungeonGeneralId) const {
    if (!m_data || !m_data->Maps()) return nullptr;
    const auto* map = m_data->Maps()->find(dungeonId);
    if (map == nullptr || !*map || !(*map)->Dungeons()) return nullptr;
    const auto* stage = (*map)->Dungeons()->find(dungeonGeneralId);
    return stage ? *stage : nullptr;
}

}  // namespace com::oru::manager
