#pragma once
// The scene manager's highlight overlay as panels and dialogs reach it: a
// highlight laid over a control and kept by id, closed by id or, when it was
// given a duration, by itself after that time. The owner of the overlay
// installs itself; with none installed nothing is highlighted.

namespace platform {
class Node;
}

namespace com::varn::manager {

class IHighLightHost {
public:
    virtual ~IHighLightHost() = default;

    static IHighLightHost* Instance() { return s_instance; }
    // The host must stay alive while installed; null uninstalls.
    static void setInstance(IHighLightHost* host) { s_instance = host; }

    // Nothing when a highlight with that id is open. Highlight type: 0 and 1
    // a frame, 2 and 3 a circle; bounds type 0 measures the target's collider,
    // any other its widgets; a duration of 0 keeps it until closed by id.
    virtual void createHighLight(int hightLightId, platform::Node* t, int hightLightType, int hightLightBoundsType,
                                 float duration) = 0;
    virtual void closeHightLight(int hightLightId) = 0;

private:
    static inline IHighLightHost* s_instance = nullptr;
};

}  // namespace com::varn::manager
