/*
 * Keeps the bar's two strips and its dividers in step with one value. setBlockSize picks and
 * places the dividers, setValue moves the foreground at once and shows or hides dividers, and
 * update lets the background strip catch up frame by frame. m_blocks only borrows sprites from
 * allBlocks.
 */
#include "framework/widgets/UISliderBlock.h"

#include <algorithm>

#include "framework/Utils.h"
#include "platform/core/Clock.h"

namespace com::varn::manager {

void UISliderBlock::setBlockSize(int n) {
    n = std::clamp(n, kMinBlocks, kMaxBlocks);
    if (n == blockSize) return;
    blockSize = n;
    m_blocks.clear();
    for (std::size_t i = 0; i < allBlocks.size(); ++i) {
        platform::ui::Sprite* divider = allBlocks[i].get();
        if (!divider) continue;
        // n blocks need n - 1 dividers: with n = 5, indexes 0 to 3 are used.
        const bool used = static_cast<int>(i) + 1 < n;
        Utils::SetActive(&divider->node(), used);
        if (used) m_blocks.push_back(divider);
    }
    if (!m_blocks.empty() && spriteForceground) {
        const float w = spriteForceground->node().localScale().x / static_cast<float>(n);
        const platform::Vec3 first = m_blocks[0]->node().localPosition();
        for (std::size_t i = 0; i < m_blocks.size(); ++i)
            m_blocks[i]->node().setLocalPosition({w * static_cast<float>(i + 1), first.y, first.z});
    }
    mBlockIndex = n - 1;
}

void UISliderBlock::setValue(float v) {
    if (v == mVal) return;
    mVal = v;
    if (spriteForceground) {
        spriteForceground->setFillAmount(v);
        spriteForceground->setSpriteName(v < forceRedValue ? forceRedName : forceGreenName);
    }
    // With 10 blocks, 0.5 gives k = 5 and 6 dividers; 0.95 gives k = 9, capped at 9.
    const int k = static_cast<int>(v * static_cast<float>(blockSize));
    int shown = k + 2 > blockSize ? blockSize - 1 : k + 1;
    shown = std::max(shown, 0);
    if (shown == mBlockIndex) return;
    mBlockIndex = shown;
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        Utils::SetActive(&m_blocks[i]->node(), static_cast<int>(i) < shown);
}

void UISliderBlock::update() {
    if (!spriteBackground || spriteBackground->fillAmount == mVal) return;
    // Capping the step at 1 keeps a long frame from overshooting mVal.
    const float t = std::clamp(static_cast<float>(clock().deltaTime()) * backgroundSpeed, 0.0f, 1.0f);
    const float from = spriteBackground->fillAmount;
    spriteBackground->setFillAmount(from + (mVal - from) * t);
}

}  // namespace com::varn::manager
