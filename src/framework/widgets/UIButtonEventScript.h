#pragma once
// The button component of every screen: a release without a drag calls the
// handler by name on the receiver (with one integer when keyEvent is not 0),
// locks the button for a moment against double taps, asks the manager for its
// short all-keys lock and tells the tutorial's hook.

#include <memory>
#include <string>

#include "framework/widgets/GuideNotify.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace com::varn::manager {

class UIButtonEventScript : public platform::Component {
    TK_MESSAGES(UIButtonEventScript, platform::Component) {
        t.on("OnPress", &UIButtonEventScript::OnPress);
        t.on("OnDrag", &UIButtonEventScript::OnDrag);
        t.on("unlock", &UIButtonEventScript::unlock);
    }

    // Template fields.
    platform::NodeRef receiver;  // the own object when unset
    std::string functionName;
    int keyEvent = 0;            // 0: the call carries no argument
    bool isCanChangeBackgroundByState = true;
    bool isLockSelf = true;
    bool isLockAll = true;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Label> labelButtonName;
    float lockDuration = 0.5f;

    bool isDragging = false;

    void OnDrag(std::shared_ptr<platform::ui::Vec2> delta);
    void OnPress(bool isPressed);
    void notifyMessage();
    void setEnable(bool value) { setEnabled(value); }
    void setState(bool value);
    void lockEnable();
    void unlock();

    iGuideNotify* Notify() const { return iGuideNotify::of(funcNotify); }
    void setNotify(platform::ComponentHandle hook) { funcNotify = std::move(hook); }

protected:
    void awake() override;

private:
    bool pressTakenByScroll() const;

    platform::ComponentHandle funcNotify;
};

}  // namespace com::varn::manager
