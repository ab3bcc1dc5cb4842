#pragma once
// The hint button of the main screen: shows one activity hint (an icon and its title, or a
// general's portrait with a countdown) inside a highlight frame, counts a timed hint down once a
// second and, pressed, opens the screen or the event dialog the hint names.

#include <memory>

#include "framework/SecondUpdater.h"
#include "game/MainHooks.h"
#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::commerce {

class ActiviteItemScript : public platform::Component,
                           public com::varn::manager::mainui::IActiviteItem,
                           public com::oru::core::ISecondUpdate {
    TK_MESSAGES(ActiviteItemScript, platform::Component) { t.on("OnFunction", &ActiviteItemScript::OnFunction); }

    // The highlight kept around the button.
    static constexpr int kHighLightId = 19850319;
    // The shader of the portrait.
    static constexpr const char* kPortraitShader = "Unlit/Transparent Colored ETCHalf";

    // Template fields.
    platform::ComponentRef<platform::ui::Texture> textureIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::NodeRef objGeneral;
    platform::NodeRef buttonActivite;
    // The HUD that shows the item, an IActiviteHost.
    platform::ComponentRef<com::varn::manager::ComponentViewer> Mui;

    std::shared_ptr<com::varn::messages::SkipHintResponse> Response() const override { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::SkipHintResponse> hint) override;

    void OnFunction();
    void OnUpdate() override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void joinTick();
    void leaveTick();

    std::shared_ptr<com::varn::messages::SkipHintResponse> response;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
};

}  // namespace com::varn::commerce
