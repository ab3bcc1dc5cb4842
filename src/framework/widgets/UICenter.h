#pragma once
// Scrolls a draggable, clipped panel so that a child sits in the middle of
// its visible area, at once or with a spring, optionally kept within the
// bounds of the panel's content.

namespace platform {
class Node;
}

namespace com::varn::manager {

class UICenter {
public:
    static constexpr float springStrength = 8;

    static void Recenter(platform::Node* go, bool isSpring, bool restrict);
};

}  // namespace com::varn::manager
