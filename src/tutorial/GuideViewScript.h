#pragma once
// The text balloon of the guide arrows: the pointer step's message beside the widget the arrow
// points at, its background stretched to the text.

#include <memory>

#include "framework/targets/GuideTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::tutorial {

class GuideViewScript : public platform::Component, public manager::targets::IGuideViewScript {
    TK_MESSAGES(GuideViewScript, platform::Component) {}

    // The way the arrow points.
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
    // The background's margin around the text, along the text and across it.
    static constexpr float kSideMargin = 92;
    static constexpr float kUpDownMargin = 35;

    // Template fields.
    int direction = static_cast<int>(Direction::Left);
    platform::ComponentRef<platform::ui::Label> labelMsg;
    platform::NodeRef guideTarget;
    platform::ComponentRef<platform::ui::Sprite> spriteBackgroundLeft;
    platform::ComponentRef<platform::ui::Sprite> spriteBackgroundRight;

    void setGuideTarget(platform::Node* widget) override { guideTarget = widget; }
    // The balloon's local position.
    void setTarget(platform::Vec3 localPosition) { node().setLocalPosition(localPosition); }
    void setGuideItem(std::shared_ptr<manager::guide::GuideItem> item) override;
};

}  // namespace com::varn::tutorial
