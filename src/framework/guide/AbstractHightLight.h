#pragma once
// A highlight laid over a control: a frame or a circle that fits the control,
// kept by the scene manager under an id. The base measures the target and,
// when given a time, closes itself after it and tells its owner; the frame and
// the circle shape themselves from the measure.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/ui/Widget.h"

namespace com::varn::manager::guide {

class AbstractHightLight : public platform::Component {
    TK_MESSAGES(AbstractHightLight, platform::Component) { t.on("OnClose", &AbstractHightLight::OnClose); }

    // Template field: the animation time of the frame and the circle.
    float duration = 0.4f;

    int Id() const { return id; }
    void setId(int value) { id = value; }
    platform::Node* eventReceiver() const { return m_eventReceiver.get(); }

    // Shapes the highlight around t; bounds type 0 measures its collider, any other its widgets.
    virtual void create(platform::Node* t, int type) {}

    // The size of the widgets under t, in t's own units; zero without widgets.
    static platform::ui::Vec2 getBoundSize(const platform::Node& t);
    // The size of t's collider. Without one, a collider fitted to t's widgets is measured and
    // removed again.
    static platform::ui::Vec2 getColliderSize(platform::Node& t);

    // With a time above 0: after that many seconds OnClose, which reports to eventReceiver.
    void close(float seconds, int highLightId, platform::Node* receiver);
    // Tells the receiver ("closeHightLight" with this highlight) and destroys the highlight.
    void OnClose();

private:
    int id = 0;
    platform::NodeRef m_eventReceiver;
};

// The frame: its widget takes the target's size.
class GuideHightLight : public AbstractHightLight {
    TK_MESSAGES(GuideHightLight, AbstractHightLight) {}

    void create(platform::Node* t, int type) override;
};

// The circle: as wide and as high as the larger side of the target.
class GuideHightLightCircle : public AbstractHightLight {
    TK_MESSAGES(GuideHightLightCircle, AbstractHightLight) {}

    void create(platform::Node* t, int type) override;
};

}  // namespace com::varn::manager::guide
