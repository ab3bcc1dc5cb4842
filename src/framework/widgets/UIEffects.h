#pragma once
// Small components that animate widgets from templates: fades in and out,
// a loop of points, a tween clean-up, group alpha, blinking, a sideways
// shake and a sprite cycle.

#include <string>
#include <vector>

#include "framework/guide/TweenLoop.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace com::varn::manager {

class TweenAnim : public platform::Component {
    TK_MESSAGES(TweenAnim, platform::Component) {
        t.on("Deactivate", &TweenAnim::Deactivate);
        t.on("DestroyTween", &TweenAnim::DestroyTween);
    }

    platform::NodeRef target;  // this object when unset

    // Each call replaces the target's alpha tween.
    void alphaDeactivate(float duration);
    void alphaAcivate(float duration);
    void Deactivate();
    void DestroyTween() {}

protected:
    void awake() override {
        if (!target) target = &node();
    }
};

class DestroyTween : public platform::Component {
    TK_MESSAGES(DestroyTween, platform::Component) {
        t.on("EndTweenThenDestroy", &DestroyTween::EndTweenThenDestroy);
    }
    void EndTweenThenDestroy();
};

class SAlphaScript : public platform::Component {
    TK_MESSAGES(SAlphaScript, platform::Component) {}
    std::vector<platform::ComponentRef<platform::ui::Widget>> wids;
    void setAlphaValue(float alpha);
};

class AlphaScript : public platform::Component {
    TK_MESSAGES(AlphaScript, platform::Component) {}
    float mAlphaValue = 1;
    platform::ComponentRef<platform::ui::Widget> mWidget;

protected:
    void start() override;
    void update() override {
        if (mWidget) mWidget->setAlpha(mAlphaValue);
    }
};

class ShineScript : public platform::Component {
    TK_MESSAGES(ShineScript, platform::Component) { t.on("OnShine", &ShineScript::OnShine); }

    platform::NodeRef target;
    float duration = 0.1f;
    int count = 10;
    std::vector<platform::Color> shineColor;

    void OnShine();

protected:
    void start() override;
    void update() override;

private:
    void show(bool on);

    platform::ComponentRef<platform::ui::Widget> widget;
    platform::Color tColor;
    float last = 0;
    bool startFlag = false;
    int _count = 0;
};

class OffsetMoveScript : public platform::Component {
    TK_MESSAGES(OffsetMoveScript, platform::Component) { t.on("OnShine", &OffsetMoveScript::OnShine); }

    platform::NodeRef target;
    platform::NodeRef receiver;
    float duration = 0.1f;
    int count = 10;
    float speed = 10;

    void OnShine(bool left);

protected:
    void start() override {
        if (!target) target = &node();
    }
    void update() override;

private:
    float move = 0;
    bool left = false;
    float last = 0;
    bool startFlag = false;
    int _count = 0;
};

class SpriteChangeImage : public platform::Component {
    TK_MESSAGES(SpriteChangeImage, platform::Component) { t.on("OnChange", &SpriteChangeImage::OnChange); }

    platform::ComponentRef<platform::ui::Sprite> sprite;
    std::vector<std::string> spriteName;
    int index = 0;

    void OnChange();
};

// A position tween that speeds up around one point of its run: from the
// first update whose factor lies within 0.15 of `eventFactor` the tween runs
// as a 0.5-second tween, and the first time it tells its receiver.
class TweenPositionStep : public platform::tween::TweenPosition {
    TK_MESSAGES(TweenPositionStep, platform::tween::TweenPosition) {}

    static constexpr float kWindow = 0.15f;
    static constexpr float kFastDuration = 0.5f;

    float eventFactor = 0;
    platform::NodeRef mesgEventPrent;
    std::string mesgEventName;

protected:
    void onUpdate(float eased, bool finished) override;

private:
    bool isSendMesg = true;
};

// Coins that fly to a counter: after a pause each copy moves and shrinks to
// its target with a random delay.
class MoneyAnimationNext : public platform::Component {
    TK_MESSAGES(MoneyAnimationNext, platform::Component) {
        t.on("beginNextAnimation", &MoneyAnimationNext::beginNextAnimation);
        t.on("EndAnimation", &MoneyAnimationNext::EndAnimation);
    }
    platform::NodeRef eventReceiver;
    std::string callWhenFinished;
    platform::Vec3 positionTo;
    float duration = 1;
    float positionDelay = 1;
    int positionMethod = 0;
    float waitDuration = 0.4f;

    void beginNextAnimation();
    void beginNextAnimationHelper();
    void EndAnimation();
};

// A frame animation out of one texture: frames left to right, top row first.
class UIUVAnimation : public platform::Component {
    TK_MESSAGES(UIUVAnimation, platform::Component) { t.on("ResetUIUV", &UIUVAnimation::ResetUIUV); }

    enum PlayType { Loop = 0, Once = 1 };

    platform::ComponentRef<platform::ui::Texture> texture;
    float uvWidth = 1, uvHeight = 1;
    float duration = 0.1f;
    int playtype = Loop;
    bool isPlaying = true;

    void ResetUIUV(float delay = 0);
    int uvIndex() const { return m_uvIndex; }

protected:
    void awake() override { tex2D = node().getComponent<platform::ui::Texture>(); }
    void start() override;
    void update() override;

private:
    void next();

    platform::ComponentRef<platform::ui::Texture> tex2D;
    float time = 0;
    int uvSizeX = 1, uvSizeY = 1, uvSize = 1;
    int m_uvIndex = 0;
};

}  // namespace com::varn::manager
