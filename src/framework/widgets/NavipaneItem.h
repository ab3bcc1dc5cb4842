#pragma once
// A navigation tab: a title and a background that change look when checked,
// a radio rule (checking a tab unchecks the other tabs under the same root)
// and a call by name on the receiver with the tab's index.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/widgets/GuideNotify.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {

class NavipaneItem : public platform::Component {
    TK_MESSAGES(NavipaneItem, platform::Component) {
        t.on("OnClick", &NavipaneItem::OnClick);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    std::int16_t selectionIndex = 0;  // the tab row's own index, kept for the frame panel
    platform::NodeRef radioButtonRoot;
    std::vector<int> spriteIds{500010, 500011};  // unchecked, checked

    void check(bool state, bool sendMsg);
    bool isChecked() const { return mChecked; }
    void setIsChecked(bool value) { check(value, true); }
    void OnClick();

    platform::Node* EventReceiver() const { return m_eventReceiver.get(); }
    void setEventReceiver(platform::Node* node) { m_eventReceiver = node; }
    const std::string& EventFunctionName() const { return m_eventFunctionName; }
    void setEventFunctionName(std::string name) { m_eventFunctionName = std::move(name); }
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    std::string Name() const;
    void setName(const std::string& text);
    iGuideNotify* Notify() const { return iGuideNotify::of(funcNotify); }
    void setNotify(platform::ComponentHandle hook) { funcNotify = std::move(hook); }

private:
    void applyLook();

    bool mChecked = false;
    // The label as its template sizes it, the unchecked look; checked it grows by a quarter.
    std::optional<platform::Vec3> m_labelRest;
    platform::NodeRef m_eventReceiver;
    std::string m_eventFunctionName;
    int m_index = 0;
    platform::ComponentHandle funcNotify;
};

// Kept for the templates that carry it; navigating does nothing.
class Navigator : public platform::Component {
    TK_MESSAGES(Navigator, platform::Component) {}
    void NavigateTo(int level) {}
};

}  // namespace com::varn::manager
