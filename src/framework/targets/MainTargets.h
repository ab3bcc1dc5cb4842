#pragma once
// What the response handlers hand to the screens of the conquest map and the award list.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::messages {
class OpenWorldMapResponse;
class WorldCollectListResponse;
class WorldCollectResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IAwardsViewScript;
class IConquerMapViewScript;

// The AwardsViewScript screen.
class IAwardsViewScript {
public:
    virtual ~IAwardsViewScript() = default;
    virtual void Init(std::int32_t value) = 0;
};

// The ConquerMapViewScript screen.
class IConquerMapViewScript {
public:
    virtual ~IConquerMapViewScript() = default;
    virtual void setCollectResponse(std::shared_ptr<msg::WorldCollectResponse> value) = 0;
    virtual void setResponses(std::shared_ptr<msg::WorldCollectListResponse> value) = 0;
    virtual void setworldMapResponse(std::shared_ptr<msg::OpenWorldMapResponse> value) = 0;
};

}  // namespace com::varn::manager::targets
