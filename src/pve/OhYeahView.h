#pragma once
// The reward notice popup (screens::kOhYeah): an optional icon, a name and a description.
// Opened with a reward of the bloody battle or for a server warning (no reward name); its
// button claims the bloody battle's pending award either way, and closes.

#include <optional>
#include <string>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::pve {

class OhYeahView : public manager::SceneViewer, public manager::targets::IOhYeahView {
    TK_MESSAGES(OhYeahView, manager::SceneViewer) {
        t.on("OnGet", &OhYeahView::OnGet);
    }

    // The bloody battle's request type that claims its reward.
    static constexpr std::uint8_t kClaimReward = 10;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteRewardIcon;
    platform::ComponentRef<platform::ui::Label> labelRewardName;
    platform::ComponentRef<platform::ui::Label> labelRewardDesc;
    platform::ComponentRef<platform::ui::Label> labelTitle;

    // An empty or missing text hides its widget.
    void setRewardIcon(const std::optional<std::string>& icon);
    void setRewardName(const std::string& name) override;
    void setRewardDesc(const std::string& desc) override;

    void OnGet();
};

}  // namespace com::varn::pve
