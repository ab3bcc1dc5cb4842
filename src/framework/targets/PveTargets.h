#pragma once
// What the response handlers hand to the PvE screens: the dungeons and their maps, the
// group dungeon, the automatic fights and the reward popup. A screen class implements the
// interface of its row; the handler finds the screen by id and reaches it by cast, so a
// screen of another class changes nothing.

#include <cstdint>
#include <memory>
#include <string>

namespace com::varn::messages {
class DungeonModelResponse;
class DungeonMapResponse;
class DungeonGeneralModelResponse;
class DungeonGeneralListResponse;
class Player_GVE_InfoResponse;
class DungeonFightResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

// The dungeon map of the conquest (screens::kNewConquerMap, its review variant in review mode).
class INewConquerMapView {
public:
    virtual ~INewConquerMapView() = default;
    virtual void UpdateDungeonModel(std::shared_ptr<com::varn::messages::DungeonModelResponse> response) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::DungeonMapResponse> response) = 0;
};

// The five-general dungeon screen (screens::kDungeonGeneral5, its review variant in review mode).
class IDungeonGeneral5View {
public:
    virtual ~IDungeonGeneral5View() = default;
    virtual void UpdateDungeonModelResponse(std::shared_ptr<com::varn::messages::DungeonModelResponse> response) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::DungeonGeneralListResponse> response) = 0;
};

// The dungeon point map (screens::kDungeonMap).
class IDungeonMapView {
public:
    virtual ~IDungeonMapView() = default;
    virtual void setPointModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> response) = 0;
};

// The group dungeon screen (screens::kGroup).
class IGroupView {
public:
    virtual ~IGroupView() = default;
    virtual void setListInfoResponse(std::shared_ptr<com::varn::messages::Player_GVE_InfoResponse> response) = 0;
    // A team was dissolved; byLeader is true for dissolution type 1.
    virtual void Dissolution(std::int32_t instanceId, bool byLeader) = 0;
};

// The automatic dungeon fight screens (screens::kDungeonAutoFight and
// screens::kDungeonAutoFightHero).
class IDungeonAutoFightView {
public:
    virtual ~IDungeonAutoFightView() = default;
    virtual void setFResponse(std::shared_ptr<com::varn::messages::DungeonFightResponse> response) = 0;
};

// The reward popup (screens::kOhYeah).
class IOhYeahView {
public:
    virtual ~IOhYeahView() = default;
    // An empty name hides the name line.
    virtual void setRewardName(const std::string& name) = 0;
    virtual void setRewardDesc(const std::string& desc) = 0;
};

// The dungeon screen (screens::kDungeon).
class IDungeonView {
public:
    virtual ~IDungeonView() = default;
    // A text for the screen's help assistant.
    virtual void AddHelpMM(const std::string& text) = 0;
};

}  // namespace com::varn::manager::targets
