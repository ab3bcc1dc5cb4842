#pragma once
// The scene manager's highlight overlay as panels and dialogs reach it: a
// highlight laid over a control and kept by id, closed by id or, when it was
// given a duration, by itself after that time. The app installs the overlay's
// owner; with none installed nothing is highlighted.

#include "platform/core/Seam.h"

namespace platform {
class Node;
}

namespace com::varn::manager {

class IHighLightHost {
public:
    virtual ~IHighLightHost() = default;

    static inline platform::Seam<IHighLightHost> host{"IHighLightHost.host"};
    static IHighLightHost* Instance() { return host; }

    // Nothing when a highlight with that id is open. Highlight type: 0 and 1
    // a frame, 2 and 3 a circle; bounds type 0 measures the target's collider,
    // any other its widgets; a duration of 0 keeps it until closed by id.
    virtual void createHighLight(int hightLightId, platform::Node* t, int hightLightType, int hightLightBoundsType,
                                 float duration) = 0;
    virtual void closeHightLight(int hightLightId) = 0;
};

}  // namespace com::varn::manager
