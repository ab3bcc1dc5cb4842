#pragma once
// The dismissal dialog: when a general who owns an exclusive weapon is dismissed, the server
// offers ordinary or perfect smelting of the weapon; the player's pick goes back as the call's
// answer and the dialog closes.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/FrameworkTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class PublicResponse;
}

namespace com::varn::generals {

// Screen screens::kGeneralFire, opened for every generic function reply.
class GeneralFireViewer : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IGeneralFireViewer {
    TK_MESSAGES(GeneralFireViewer, com::varn::manager::SceneViewer) { t.on("OnItemOp", &GeneralFireViewer::OnItemOp); }

    // Template fields: [1] name, [2] description, [3] refund text; [0] is not written.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelInfo;
    platform::ComponentRef<platform::ui::Texture> textureIcon;
    // [0] ordinary smelting, [1] perfect smelting.
    std::vector<platform::ComponentRef<com::varn::manager::UIButtonEventScript>> buttonFunctions;

    void setResponse(std::shared_ptr<messages::PublicResponse> value) override;
    void Init(const messages::PublicResponse& offer);
    // The option buttons pass 1 (ordinary) or 2 (perfect); the answer carries "type" one less.
    void OnItemOp(int keyEvent);

private:
    std::shared_ptr<messages::PublicResponse> response;
};

}  // namespace com::varn::generals
