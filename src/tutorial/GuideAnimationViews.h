#pragma once
// The tutorial's animation screens: each plays the tween groups of its template for one step
// and then completes the step (its target, the guide engine, close). The box (60303) and the
// city (60304) play one group, the icon (60306) flies a feature's icon onto its button, the
// money (60302) scatters coins and flies them to the HUD's gold counter, and the film (59004)
// plays a chain of sequences that the player may skip.

#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/guide/GuideItem.h"
#include "framework/targets/GuideTargets.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::tutorial {

using GuideItemPtr = std::shared_ptr<com::varn::manager::guide::GuideItem>;

// A tutorial screen: queued dialogs wait while it is open.
class GuideStepScreen : public com::varn::manager::SceneViewer {
    TK_MESSAGES(GuideStepScreen, com::varn::manager::SceneViewer) {}

protected:
    void _OnStart() override;
    void _OnDestroy() override;
};

// The box and the city: a button that starts one tween group, whose end completes the step.
class GuideGroupView : public GuideStepScreen {
    TK_MESSAGES(GuideGroupView, GuideStepScreen) {
        t.on("OnActive", &GuideGroupView::OnActive);
        t.on("OnEndAnimation", &GuideGroupView::OnEndAnimation);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteShadow;
    platform::ComponentRef<com::varn::manager::iTweenGroup> itgAnimation;
    platform::NodeRef parentButton;

    const GuideItemPtr& GuideItem() const { return mGuideItem; }
    void OnActive();
    void OnEndAnimation();

protected:
    GuideItemPtr mGuideItem;
};

class GuideBoxView : public GuideGroupView, public com::varn::manager::targets::IGuideBoxView {
    TK_MESSAGES(GuideBoxView, GuideGroupView) {}
    void setGuideItem(GuideItemPtr item) override { mGuideItem = std::move(item); }
};

class GuideCityView : public GuideGroupView, public com::varn::manager::targets::IGuideCityView {
    TK_MESSAGES(GuideCityView, GuideGroupView) {}
    void setGuideItem(GuideItemPtr item) override { mGuideItem = std::move(item); }
};

// A new feature's icon: shown with the step's text, pressed, then it returns to its own size
// while it flies onto the button of the feature (when that button has a hook), and a last
// group plays before the step completes.
class GuideIconView : public GuideStepScreen, public com::varn::manager::targets::IGuideIconView {
    TK_MESSAGES(GuideIconView, GuideStepScreen) {
        t.on("OnActive", &GuideIconView::OnActive);
        t.on("EndPressAnimation", &GuideIconView::EndPressAnimation);
        t.on("OnEndAnimation", &GuideIconView::OnEndAnimation);
        t.on("EndResultAnimation", &GuideIconView::EndResultAnimation);
    }

    static constexpr float kFlightSeconds = 0.5f;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::NodeRef goBackground;
    platform::NodeRef rootIcon;
    platform::ComponentRef<com::varn::manager::iTweenGroup> animationControllerInit;
    platform::ComponentRef<com::varn::manager::iTweenGroup> animationControllerPress;
    platform::ComponentRef<com::varn::manager::iTweenGroup> animationControllerResult;

    const GuideItemPtr& GuideItem() const { return mGuideItem; }
    void setGuideItem(GuideItemPtr item) override;
    void OnActive();
    void EndPressAnimation();
    void OnEndAnimation();
    void EndResultAnimation();

private:
    // Where the feature's button stands in the local space of rootIcon's parent; none without
    // a hook for the step's feature.
    std::optional<platform::Vec3> buttonPoint() const;
    GuideItemPtr mGuideItem;
};

// Gold coins burst out of one coin, then fly one by one to the gold counter; when the last has
// arrived the final group plays, the counter shows the player's real gold and the step
// completes.
class GuideMoneyView : public GuideStepScreen, public com::varn::manager::targets::IGuideMoneyView {
    TK_MESSAGES(GuideMoneyView, GuideStepScreen) {
        t.on("OnActive", &GuideMoneyView::OnActive);
        t.on("OnEndMove", &GuideMoneyView::OnEndMove);
        t.on("OnEndAnimation", &GuideMoneyView::OnEndAnimation);
    }

    static constexpr float kCounterZ = -0.03f;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteShadow;
    platform::ComponentRef<platform::ui::Sprite> spriteShine;
    platform::ComponentRef<com::varn::manager::iTweenGroup> itgAnimation;
    platform::NodeRef parentButton;
    platform::ComponentRef<platform::ui::Sprite> spriteGold;
    // Says how much gold the reward brings.
    platform::ComponentRef<platform::ui::Label> labelAmount;
    int goldCount = 10;
    float maxDistance = 40;
    platform::Vec3 maxScale{100, 50, 1};
    platform::Vec3 to{-153, 360, kCounterZ};
    float delay1 = 0.5f;
    float delay2 = 0.5f;
    float waitDuration = 0.2f;
    float durationDiffuse = 2;
    float durationMove = 5;
    int movePositionMethod = 1;  // ease in
    int count = 0;

    const GuideItemPtr& GuideItem() const { return mGuideItem; }
    void setGuideItem(GuideItemPtr item) override;
    void OnActive();
    void OnEndMove();
    void OnEndAnimation();
    // The copies made by the last burst.
    const std::vector<platform::NodeRef>& coins() const { return m_coins; }

private:
    void aimAtGoldCounter();
    void beginCoins();
    void burstCoin();
    void playFinal();

    GuideItemPtr mGuideItem;
    std::vector<platform::NodeRef> m_coins;
    bool m_finalStarted = false;
};

// The guide film: the template's sequences play in order, each reporting "OnNext" at its end;
// the skip button completes the step at once.
class GuideMovieView : public GuideStepScreen, public com::varn::manager::targets::IGuideMovieView {
    TK_MESSAGES(GuideMovieView, GuideStepScreen) {
        t.on("OnNext", &GuideMovieView::OnNext);
        t.on("afterAlpha", &GuideMovieView::afterAlpha);
        t.on("OnSkip", &GuideMovieView::OnSkip);
    }

    static constexpr int kFilmClip = 2;

    // Template fields.
    std::vector<platform::ComponentRef<com::varn::manager::iTweenSequence>> sequences;
    int seqIndex = 0;

    const GuideItemPtr& GuideItem() const { return mGuideItem; }
    void setGuideItem(GuideItemPtr item) override;
    void OnNext();
    void afterAlpha();
    void OnSkip();

private:
    com::varn::manager::iTweenSequence* sequenceAt(int index) const;
    void complete();

    GuideItemPtr mGuideItem;
    bool m_done = false;
};

}  // namespace com::varn::tutorial
