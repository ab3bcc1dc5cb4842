#pragma once
// Scrolls a widget (as a rule a label) through the clip window of its panel
// when it is larger than the window: scroll, pause, jump back, again. Content
// that fits stands still; a change of the content's size is measured again.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace com::varn::manager {

class Scrollable : public platform::Component {
    TK_MESSAGES(Scrollable, platform::Component) {
        t.on("Check", &Scrollable::Check);
        t.on("StartScroll", &Scrollable::StartScroll);
        t.on("StopScroll", &Scrollable::StopScroll);
    }

    static constexpr float kOvershoot = 20;

    // Template fields.
    float moveDuration = 1;
    float waitDuration = 2;
    bool vertical = true;

    bool isValid() const { return m_isValid; }
    bool isScroll() const { return m_isScroll; }

    void Check();
    void StartScroll();
    void StopScroll();

protected:
    void start() override;
    void lateUpdate() override;

private:
    float extent() const;
    float window() const;
    void startChecking();
    void removeTween();

    platform::ComponentRef<platform::ui::Widget> wideget;
    platform::ComponentRef<platform::ui::Panel> panel;
    platform::Vec3 cachedPosition;
    bool m_isValid = false;
    bool m_isScroll = false;
    float m_measured = 0;
};

}  // namespace com::varn::manager
