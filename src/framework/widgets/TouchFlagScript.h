#pragma once
// The tap marker: a short flip-book drawn where the player taps, on top of
// everything, in the immediate-mode GUI pass; it also hands the released back
// or Home key to the scene manager.
//
// The GUI pass, its input state and its drawing are reached through
// ITapMarkerHost; the host calls OnGUI() once per pass.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace com::varn::manager {

class ITapMarkerHost {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

    virtual ~ITapMarkerHost() = default;
    // Input of this pass.
    virtual bool backOrHomeReleased() const = 0;
    virtual bool primaryPressed() const = 0;   // the primary pointer button just went down
    virtual bool primaryReleased() const = 0;  // and just came up
    virtual std::vector<TouchPhase> touches() const = 0;
    // Pixels, origin bottom left.
    virtual platform::Vec3 pointerPosition() const = 0;
    virtual float screenHeight() const = 0;
    // GUI coordinates, origin top left.
    virtual void drawTexture(const platform::render::Rect& rect, const std::string& texture) = 0;
    // The scene manager's side.
    virtual bool hasSceneManager() const = 0;
    virtual void processBackKey() = 0;
    // A loading overlay is up or the exit dialog is open.
    virtual bool markerBlocked() const = 0;
};

class TouchFlagScript : public platform::Component {
    TK_MESSAGES(TouchFlagScript, platform::Component) {}

    static constexpr float kMarkerSize = 40;

    // Template fields.
    std::vector<std::string> textures;  // the animation's images
    int maxFrameCount = 8;              // each image shows for maxFrameCount + 1 passes
    float MaxDelayBetweenTaps = 0.25f;  // a shorter press is a tap

    ITapMarkerHost* host = nullptr;

    void OnGUI();

    bool hasMarker() const { return v.x != 0; }
    int imageIndex() const { return index; }

private:
    void startMarker();

    platform::Vec3 v;
    int index = 0;
    int frame = 0;
    float lastDownTime = 0;
};

}  // namespace com::varn::manager
