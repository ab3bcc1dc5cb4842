#pragma once
// Runs the tap marker of its node in the UI's immediate-mode pass, with the
// input of that frame, and connects it to the scene manager. The UI is the
// one whose root is found first: above this node, else among the scene's
// roots.

#include <string>
#include <vector>

#include "framework/widgets/TouchFlagScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/UIRoot.h"

namespace platform::ui {
class UISystem;
}

namespace com::varn::manager {

class TapMarkerHost : public platform::Component, public ITapMarkerHost {
    TK_MESSAGES(TapMarkerHost, platform::Component) {}

    // Template field: the marker it runs; the node's own when unset.
    platform::ComponentRef<TouchFlagScript> marker;

    bool backOrHomeReleased() const override;
    bool primaryPressed() const override;
    bool primaryReleased() const override;
    std::vector<TouchPhase> touches() const override;
    platform::Vec3 pointerPosition() const override;
    float screenHeight() const override;
    void drawTexture(const platform::render::Rect& rect, const std::string& texture) override;
    bool hasSceneManager() const override;
    void processBackKey() override;
    bool markerBlocked() const override;

    bool isRunning() const { return m_pass != 0; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    platform::ui::UISystem* system() const;
    void attach();
    void detach();

    platform::ComponentRef<platform::ui::UIRoot> m_root;
    platform::ui::UISystem* m_system = nullptr;  // the one m_root belonged to when the pass was added
    int m_pass = 0;
};

}  // namespace com::varn::manager
