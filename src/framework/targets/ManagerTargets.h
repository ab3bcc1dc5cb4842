#pragma once
// What the framework needs from screens and panels built on top of it: the
// window frame panel, the help screen, the guide arrow and the exit screens.
// Those classes implement these, and the framework finds them by cast.

#include <memory>
#include <string>

#include "platform/core/Node.h"
#include "platform/lang/Json.h"
#include "platform/ui/Widget.h"

namespace com::varn::messages {
class MorrowAwardListResponse;
}

namespace com::varn::manager {
class SceneViewer;
}

namespace com::varn::manager::targets {

// The window frame panel of a screen.
class IScreenFrame {
public:
    virtual ~IScreenFrame() = default;
    // The message its back button sends to the screen ("OnBack" or "OnCloseSelf").
    virtual void SetBackCmd(const std::string& cmd) = 0;
    virtual void SetNavipaneIndex(int index) = 0;
};

// The help screen (screens::kHelp).
class IHelpView {
public:
    virtual ~IHelpView() = default;
    virtual void setParentView(SceneViewer* screen) = 0;
    virtual void setHelpText(const std::string& text) = 0;
};

// The guide arrow screen (screens::kGuideClick): points at a control of its owning screen.
class IGuideClickView {
public:
    virtual ~IGuideClickView() = default;
    virtual void setParentView(SceneViewer* screen) = 0;
    virtual SceneViewer* parentView() const = 0;
    virtual platform::Node* Target() const = 0;
    // Places the arrow at the screen point (pixels, origin top left) of the target.
    virtual void SetTraget(platform::Node* target, platform::ui::Vec2 point) = 0;
};

// The exit screens (screens::kExit, and screens::kExitAwards with tomorrow's awards).
class IExitView {
public:
    virtual ~IExitView() = default;
    // The exit is an account switch.
    virtual void setIsChangeUser(bool value) = 0;
    // The adviser tip table (the "ExitConfig" text as JSON) and the player's sign-in count.
    virtual void setExitConfig(const platform::lang::Json& exitConfig, int qianDaoCount) = 0;
    // Tomorrow's award list.
    virtual void setResponse(std::shared_ptr<com::varn::messages::MorrowAwardListResponse> awards) = 0;
};

}  // namespace com::varn::manager::targets
