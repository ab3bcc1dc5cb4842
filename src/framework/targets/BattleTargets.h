#pragma once
// What the battle overlays, the fight routing and the battle's playback hand to the battle
// screens. A screen class implements the interface of its kind; the caller finds the screen by
// id and reaches it by cast, so a screen of another class, or none, changes nothing.

#include <memory>

namespace com::varn::messages {
class PlayerFightResponse;
}

namespace com::varn::manager::targets {

// The 3D battle screen (screens::kBattle): the overlay hands it the fight record and starts
// it; the playback tells it when the fight is over, and only it opens the result.
class IFightView {
public:
    virtual ~IFightView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> value) = 0;
    virtual void OnBeginFight() = 0;
    virtual void ShowResult() = 0;
};

// The 2D formation replay (FightQueueScript): the overlay hands it the fight record and
// starts it.
class IFightQueueScript {
public:
    virtual ~IFightQueueScript() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> value) = 0;
    virtual void OnBeginFight() = 0;
};

}  // namespace com::varn::manager::targets
