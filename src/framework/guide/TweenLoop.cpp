#include "framework/guide/TweenLoop.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace com::varn::manager {

namespace tw = platform::tween;

void TweenLoop::OnNext() {
    if (positions.empty()) return;
    if (index < 0 || index >= static_cast<int>(positions.size())) index = 0;
    const std::size_t from = static_cast<std::size_t>(index);
    const std::size_t to = (from + 1) % positions.size();
    auto& t = tw::beginTween<tw::TweenPosition>(node(), duration, positions[to]);
    t.from = positions[from];
    t.eventReceiver = &node();
    t.callWhenFinished = "OnNext";
    t.play(true);
    index = static_cast<int>(to);
}

}  // namespace com::varn::manager
