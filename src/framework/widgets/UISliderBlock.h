#pragma once
// A health bar cut into equal blocks: a filled foreground (red below a
// threshold), a trailing background strip that follows it slowly, and thin
// dividers shown only inside the filled part.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {

class UISliderBlock : public platform::Component {
    TK_MESSAGES(UISliderBlock, platform::Component) {}

    static constexpr int kMinBlocks = 3;
    static constexpr int kMaxBlocks = 15;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteBlock;
    platform::ComponentRef<platform::ui::Sprite> spriteForceground;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    float backgroundSpeed = 2;
    float forceRedValue = 0.35f;
    std::string forceGreenName = "1200336";
    std::string forceRedName = "1200337";
    std::vector<platform::ComponentRef<platform::ui::Sprite>> allBlocks;

    int BlockSize() const { return blockSize; }
    void setBlockSize(int n);
    float Value() const { return mVal; }
    void setValue(float v);
    float backgroundValue() const { return spriteBackground ? spriteBackground->fillAmount : 0; }
    void setBackgroundValue(float v) {
        if (spriteBackground) spriteBackground->setFillAmount(v);
    }
    // The dividers in use, and how many of them show.
    const std::vector<platform::ui::Sprite*>& blocks() const { return m_blocks; }
    int shownDividers() const { return mBlockIndex; }

protected:
    void update() override;

private:
    std::vector<platform::ui::Sprite*> m_blocks;
    int blockSize = 0;
    int mBlockIndex = 0;
    float mVal = 1;
};

}  // namespace com::varn::manager
