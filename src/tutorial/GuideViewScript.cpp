/*
 * Writes a guide step's message into the balloon's label, then stretches both background halves to
 * the printed text.
 */
#include "tutorial/GuideViewScript.h"

#include "platform/core/Node.h"

namespace com::varn::tutorial {

void GuideViewScript::setGuideItem(std::shared_ptr<manager::guide::GuideItem> item) {
    if (!item || !labelMsg) return;
    labelMsg->setText(item->Message.value_or(""));
    const float w = labelMsg->printedSizeUnits().x;
    if (!spriteBackgroundLeft || !spriteBackgroundRight) return;
    const auto d = static_cast<Direction>(direction);
    for (platform::ui::Sprite* half : {spriteBackgroundLeft.get(), spriteBackgroundRight.get()}) {
        platform::Vec3 s = half->node().localScale();
        // Left and Right put the full width in y, Up and Down half of it in x: 100 units give y =
        // 192 or x = 85.
        if (d == Direction::Left || d == Direction::Right)
            s.y = w + kSideMargin;
        else
            s.x = w * 0.5f + kUpDownMargin;
        half->node().setLocalScale(s);
    }
}

}  // namespace com::varn::tutorial
