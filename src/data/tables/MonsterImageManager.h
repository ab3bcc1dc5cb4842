#pragma once
// The monster figures of each map and stage ("MonsterMapItemDict" in the version store).

#include "data/tables/TavDataManager.h"
#include "protocol/data/ConfigTables.h"

#include <memory>
#include <vector>

namespace com::oru::manager {

class MonsterImageManager final : public ThriftDataManager<com::oru::data::MonsterMapItemDict> {
public:
    using Figure = std::shared_ptr<com::oru::data::MonsterImageItem>;

    static MonsterImageManager& Instance();

    bool LoadData() override;
    using ThriftDataManager::LoadData;
    void Reload() override { LoadData(); }
    void Regist() override {}
    void Unregist() override {}

    // The distinct figures of every stage of the map, first occurrence of each
    // (imageId, textureIndex) pair in traversal order; empty for an unknown map.
    std::vector<Figure> GetMapMonsterItemList(std::int32_t dungeonId) const;
    std::shared_ptr<com::oru::data::MonsterDungeonItem> GetMonsterItem(std::int32_t dungeonId,
                                                                     std::int32_t dungeonGeneralId) const;
    static bool Contains(const std::vector<Figure>& list, const com::oru::data::MonsterImageItem& item);

    void reset() { m_data.reset(); }
};

}  // namespace com::oru::manager
