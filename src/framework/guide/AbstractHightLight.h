#pragma once
// A highlight laid over a control, kept by the scene manager under an id: four lights that run
// around the control's edge, or two that circle its centre. The base measures the target and,
// when given a time, closes itself after it and tells its owner.

#include <vector>

#include "framework/guide/TweenLoop.h"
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

// Four lights that chase one another around the target's edge, a quarter lap apart,
// `duration` seconds per edge.
class GuideHightLight : public AbstractHightLight {
    TK_MESSAGES(GuideHightLight, AbstractHightLight) {}

    // Template fields: the four lights; the four edges of the frame they run on (top, right,
    // bottom, left), laid along the target's edge `edgeWidth` units thick, so that the lights
    // read as a lit frame round the control rather than as loose marks.
    std::vector<platform::ComponentRef<TweenLoop>> loops;
    std::vector<platform::NodeRef> edges;
    float edgeWidth = 3;

    void create(platform::Node* t, int type) override;
};

// Two lights on either side of the target's centre, turning half a turn every `duration`
// seconds.
class GuideHightLightCircle : public AbstractHightLight {
    TK_MESSAGES(GuideHightLightCircle, AbstractHightLight) { t.on("OnNext", &GuideHightLightCircle::OnNext); }

    // Template fields: the two light points and the angles the turn runs through, in degrees.
    std::vector<platform::NodeRef> trans;
    std::vector<float> circles{0, 180, 360};

    void create(platform::Node* t, int type) override;
    // The next part of the turn.
    void OnNext();
    int index() const { return m_index; }

private:
    int m_index = 0;
};

}  // namespace com::varn::manager::guide
