/*
 * Tells a tap from a longer press by the time between down and up, then draws and advances the
 * marker in the same pass. `v` holds the marker's place, and an x of 0 there means that no marker
 * is showing.
 */
#include "framework/widgets/TouchFlagScript.h"

#include "platform/core/Clock.h"

namespace com::varn::manager {

void TouchFlagScript::startMarker() {
    v = host->pointerPosition();
    index = 0;
}

void TouchFlagScript::OnGUI() {
    if (!host) return;
    if (host->backOrHomeReleased()) {
        host->processBackKey();
        return;
    }
    const float now = static_cast<float>(clock().time());
    if (host->primaryPressed()) lastDownTime = now;
    if (host->primaryReleased()) {
        if (now - lastDownTime < MaxDelayBetweenTaps) startMarker();
    } else {
        for (ITapMarkerHost::TouchPhase phase : host->touches()) {
            if (phase == ITapMarkerHost::TouchPhase::Began) lastDownTime = now;
            else if (phase == ITapMarkerHost::TouchPhase::Ended && now - lastDownTime < MaxDelayBetweenTaps)
                startMarker();
        }
    }
    if (v.x == 0 || !host->hasSceneManager()) return;
    // The bounds test also covers an empty `textures`, so the lookup below stays in range.
    if (host->markerBlocked() || index < 0 || static_cast<std::size_t>(index) >= textures.size()) {
        frame = 0;
        v = {};
        return;
    }
    const float half = kMarkerSize / 2;
    // Flips y for the GUI: on a screen 800 high, a tap at y = 600 puts the top edge at 800 - 600 -
    // 20 = 180.
    host->drawTexture({v.x - half, host->screenHeight() - v.y - half, kMarkerSize, kMarkerSize},
                      textures[static_cast<std::size_t>(index)]);
    if (frame < maxFrameCount) {
        ++frame;
        return;
    }
    frame = 0;
    if (static_cast<std::size_t>(++index) >= textures.size()) v = {};
}

}  // namespace com::varn::manager
