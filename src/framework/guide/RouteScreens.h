#pragma once
// The screens that quest navigation and the fight routing hand something to.

#include <cstdint>
#include <memory>

namespace com::varn::messages {
class PlayerFightResponse;
}

namespace com::varn::manager::guide {

// The material collection screen (60031): the map a quest points at.
class IMaterialCollectionView {
public:
    virtual ~IMaterialCollectionView() = default;
    virtual void setMapId(std::int32_t mapId) = 0;
};

// The bloody-battle fight screen (50127).
class IPve3FightView {
public:
    virtual ~IPve3FightView() = default;
    virtual void setFightResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> response) = 0;
};

// The dungeon point map (60220): a general of the map was beaten.
class IDungeonMapBeatenView {
public:
    virtual ~IDungeonMapBeatenView() = default;
    virtual void SetDungeonGeneralIsSucc(std::int32_t generalId) = 0;
};

}  // namespace com::varn::manager::guide
