#pragma once
// The tutorial's hook on a widget: told when the player used the widget, so
// that a waiting guide step may advance. The tutorial's own component
// implements it; widgets find it among the components of their object and
// hold it by handle, so a hook that is destroyed is simply no longer told.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace com::varn::manager {

class iGuideNotify {
public:
    virtual ~iGuideNotify() = default;
    virtual void CallbackNotify() = 0;
    // The guide id the hook answers to.
    virtual void setGuideId(int id) = 0;

    // The first component of the node that is a hook, or an empty handle.
    static platform::ComponentHandle findOn(platform::Node& node) {
        for (platform::Component* c : node.components())
            if (dynamic_cast<iGuideNotify*>(c)) return c->ref();
        return {};
    }
    // The live hook behind a handle, or null.
    static iGuideNotify* of(const platform::ComponentHandle& h) { return dynamic_cast<iGuideNotify*>(h.get()); }
};

}  // namespace com::varn::manager
