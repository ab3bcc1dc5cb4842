#pragma once
// A loop of points: while it lives the object moves from each point to the next with a position
// tween of `duration` seconds, from the last point back to the first, without end.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace com::varn::manager {

class TweenLoop : public platform::Component {
    TK_MESSAGES(TweenLoop, platform::Component) { t.on("OnNext", &TweenLoop::OnNext); }

    std::vector<platform::Vec3> positions;
    float duration = 0.5f;
    int index = 0;

    void OnNext();

protected:
    void start() override { OnNext(); }
};

}  // namespace com::varn::manager
