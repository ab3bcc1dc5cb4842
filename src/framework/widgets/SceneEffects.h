#pragma once
// Small components that skill effects, decorations and screen elements are
// assembled from in templates: timed activation and destruction, rotations,
// delayed activation, named activation calls, hiding, the aspect-ratio scale,
// renderer fades, a rotating texture, held-back renderers, random animation
// pauses, render queues, the font warm-up, particle scaling, the beat that answers an
// animator's trigger and a few placeholders without behaviour.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/TavTween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Font.h"
#include "platform/world/Animation.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer3D.h"

namespace com::varn::manager {

// A model's answer to its animator's trigger: whenever `trigger` is set on the node's animator,
// the trigger is taken and the node's tweens play once forward and back, so that a figure whose
// animation is a tween (a placeholder, a drum) beats when it is touched.
class TriggerBeat : public platform::Component {
    TK_MESSAGES(TriggerBeat, platform::Component) {}
    std::string trigger;

protected:
    void update() override;
};

class SM_ActiveThisTimedC : public platform::Component {
    TK_MESSAGES(SM_ActiveThisTimedC, platform::Component) {}
    float activeTime = 5;
    platform::NodeRef activeTarget;

protected:
    void awake() override;

private:
    platform::Routine activateLater();
};

class SM_destroyThisTimedC : public platform::Component {
    TK_MESSAGES(SM_destroyThisTimedC, platform::Component) {}
    float destroyTime = 5;
    float skillTime = 0.1f;
    platform::NodeRef eventReceiver;
    std::string callWhenFinish;
    float skill_wait_time = 0;
    int lineIndex = 0;

protected:
    void start() override;

private:
    platform::Routine callLater();
};

class SM_CacheTransform : public platform::Component {
    TK_MESSAGES(SM_CacheTransform, platform::Component) {}
    void ResetTransform();

protected:
    void awake() override;

private:
    platform::Vec3 mPosition;
    platform::Quat mRatation;
    platform::Vec3 mScale{1, 1, 1};
};

class SM_destroyThisTimed : public platform::Component {
    TK_MESSAGES(SM_destroyThisTimed, platform::Component) {
        t.on("createOther", &SM_destroyThisTimed::createOther);
    }
    float destroyTime = 5;
    void createOther();

protected:
    void start() override { node().destroyAfter(destroyTime); }
};

class SM_Rotation : public platform::Component {
    TK_MESSAGES(SM_Rotation, platform::Component) {}
    float rotationX = 0, rotationY = 0, rotationZ = 0;

protected:
    void start() override;
};

class RandomRotation : public platform::Component {
    TK_MESSAGES(RandomRotation, platform::Component) {}
    float rotationMaxX = 0, rotationMaxY = 360, rotationMaxZ = 0;

protected:
    void start() override;
};

class RotationSelf : public platform::Component {
    TK_MESSAGES(RotationSelf, platform::Component) {}
    float Speed = 180;

protected:
    void update() override;
};

class Rotation : public platform::Component {
    TK_MESSAGES(Rotation, platform::Component) {
        t.on("OnClick", &Rotation::OnClick);
        t.on("OnRote", &Rotation::OnRote);
    }
    platform::NodeRef gobj;
    platform::Vec3 _from, _to;
    int frames = 5;
    bool isF2T = true;

    void OnClick() { OnRote(); }
    void OnRote();
    bool busy() const { return rating; }

protected:
    void update() override;

private:
    platform::Vec3 euler;
    bool rating = false;
    int fi = 0;
};

class activateWithDelay : public platform::Component {
    TK_MESSAGES(activateWithDelay, platform::Component) {}
    platform::NodeRef activateThis;
    float delay = 2;

protected:
    void update() override;

private:
    float delayTime = 0;
};

class ActiveGameObject : public platform::Component {
    TK_MESSAGES(ActiveGameObject, platform::Component) {
        t.on("ActiveGameObject", &ActiveGameObject::Activate);
        t.on("DisableGameObject", &ActiveGameObject::DisableGameObject);
        t.on("DestroyGameObject", &ActiveGameObject::DestroyGameObject);
        t.on("OnSendMessage", &ActiveGameObject::OnSendMessage);
        t.on("OnSendMessage2", &ActiveGameObject::OnSendMessage2);
        t.on("OnSendMessage3", &ActiveGameObject::OnSendMessage3);
    }
    platform::NodeRef eventReceiver;
    std::string functionName, functionName2, functionName3;

    void Activate() { node().setActive(true); }
    void DisableGameObject();
    void DestroyGameObject();
    void OnSendMessage() { send(functionName); }
    void OnSendMessage2() { send(functionName2); }
    void OnSendMessage3() { send(functionName3); }

protected:
    void start() override {
        if (!eventReceiver) eventReceiver = &node();
    }

private:
    void send(const std::string& name);
};

class HideAndDestroy : public platform::Component {
    TK_MESSAGES(HideAndDestroy, platform::Component) {}

protected:
    void start() override;
};

class Destroy : public platform::Component {
    TK_MESSAGES(Destroy, platform::Component) {
        t.on("DestroyTarget", &Destroy::DestroyTarget);
        t.on("Deactivate", &Destroy::Deactivate);
        t.on("Activate", &Destroy::Activate);
    }
    platform::NodeRef target;
    void DestroyTarget();
    void Deactivate();
    void Activate();

private:
    platform::Node* targetNode();
};

class ScaleScript : public platform::Component {
    TK_MESSAGES(ScaleScript, platform::Component) {}
    int screenWidth = 0, screenHeight = 0;
    float scaleRateX = 1, scaleRateY = 1;

protected:
    void awake() override;
    void start() override;
};

// Seeds the random draws of the effects (random rotations, random animation pauses).
void seedEffectsRandom(std::uint32_t value);

// Puts the "Rotating Texture" material on the object's renderer and turns its texture about
// `rotationCenter` (texture units) at `rotateSpeed` degrees a second of game time.
class UV_Rotate : public platform::Component {
    TK_MESSAGES(UV_Rotate, platform::Component) {}
    int rotateSpeed = 30;
    std::string texture;                      // a texture resource; white when unset or missing
    std::vector<float> rotationCenter{0, 0};  // u, v

    // Our own shader: "_MainTex" (white by default), lit white with ambient (1, 1, 1, 0), the
    // texture coordinates transformed by the row-major matrix "_Rotation" (column vectors
    // u, v, 0, 1), texture × lighting doubled, the texture's alpha.
    static const platform::render::Shader& shader();
    // T(c) · Rz(degrees) · T(−c), row-major.
    static platform::render::Matrix4 rotationAbout(float u, float v, float degrees);

    const std::shared_ptr<platform::render::Material>& material() const { return m_material; }

protected:
    void start() override;
    void update() override;

private:
    std::shared_ptr<platform::render::Material> m_material;
};

// A toolkit tween of the alpha of every material of the object's renderer.
class SM_Alpha : public platform::tween::Tweener {
    TK_MESSAGES(SM_Alpha, platform::tween::Tweener) {}
    float from = 1, to = 1;

    // The alpha of the renderer's material colour (0 without renderer or material).
    float alpha() const;
    // That alpha on every material of the renderer, colours kept.
    void setAlpha(float value);

    // Starts the toolkit's own alpha tween on `go` from its alpha to `alpha`, at its end at
    // once when `duration` ≤ 0.
    static platform::tween::TweenAlpha& Begin(platform::Node& go, float duration, float alpha);

protected:
    void awake() override;
    void onUpdate(float eased, bool finished) override;

private:
    platform::ComponentRef<platform::world::Renderer3D> mRender;
};

// Fades the material colour of a renderer from full alpha, one alpha unit per `duartion`
// seconds after `delay`, on below 0.
class SM_alphaThis : public platform::Component {
    TK_MESSAGES(SM_alphaThis, platform::Component) {}
    float delay = 0;
    float duartion = 1;
    platform::ComponentRef<platform::world::Renderer3D> mRender;  // the object's renderer when unset

    float alpha() const { return m_alpha; }

protected:
    void start() override;
    void update() override;

private:
    float timeElapsed = 0;
    float m_alpha = 1;
    platform::Color mColor;
};

// A black shade on the object's renderer that fades out by 0.1 alpha every 0.2 seconds.
class ShadeBlockScript : public platform::Component {
    TK_MESSAGES(ShadeBlockScript, platform::Component) {}
    float alpha = 1;

protected:
    void update() override;

private:
    float time = 0;
};

// Holds the renderers of the object and its active children off for `delayTime` seconds.
class Delay : public platform::Component {
    TK_MESSAGES(Delay, platform::Component) {}
    float delayTime = 1;

protected:
    void awake() override { startRoutine(holdBack()); }

private:
    platform::Routine holdBack();
    std::vector<platform::ComponentRef<platform::world::Renderer3D>> renders;
};

// Replays the object's default clip after a random pause of up to `delay` seconds when
// "resetAnimation" is called (by the clip's end event).
class AnimationRandLoop : public platform::Component {
    TK_MESSAGES(AnimationRandLoop, platform::Component) {
        t.on("resetAnimation", &AnimationRandLoop::resetAnimation);
    }
    float delay = 5;
    void resetAnimation();

protected:
    void awake() override { mAnimation = node().getComponent<platform::world::Animation>(); }

private:
    platform::Routine replayLater(float seconds);
    platform::ComponentRef<platform::world::Animation> mAnimation;
};

// Applies `rendQ` to the materials of the object's renderers and their active children's
// (with `isUI`, to its UI texture's material) whenever it differs from the last value applied.
class RenderQueueSetting : public platform::Component {
    TK_MESSAGES(RenderQueueSetting, platform::Component) {
        t.on("setRenderQueue", &RenderQueueSetting::setRenderQueue);
    }
    int rendQ = 0;
    float delay = 0;
    bool isUI = false;

    void setRenderQueue();

protected:
    void awake() override;
    void update() override { setRenderQueue(); }

private:
    platform::Routine applyLater();
    int _rendQ = 0;
};

// Prepares the GB2312 characters (the built-in text "gb2312") in a dynamic UI font before
// any label needs them.
class CreateFontTexture : public platform::Component {
    TK_MESSAGES(CreateFontTexture, platform::Component) {}
    bool createFontTexture = true;
    platform::ComponentRef<platform::ui::Font> font;

    static constexpr const char* kCharacters = "gb2312";

protected:
    void start() override;
};

// Grows a particle system's start size to `target.x` by critically damped smoothing, then
// switches its renderer on with length scale `target.y` and velocity scale `target.z`.
class ParticleSystemScale : public platform::Component {
    TK_MESSAGES(ParticleSystemScale, platform::Component) {}
    platform::ComponentRef<platform::world::ParticleSystem> particle;
    platform::ComponentRef<platform::world::ParticleSystemRenderer> render;
    float duration = 0.3f;
    platform::Vec3 target;
    platform::Vec3 current;

protected:
    void update() override;

private:
    float xVelocity = 0;
};

// A value tween of a particle system's size: start size, length and velocity scale are
// `oldSize` times the value; the renderer comes on at 1.
class ParticleTweenScale : public TavTween {
    TK_MESSAGES(ParticleTweenScale, TavTween) {}
    platform::ComponentRef<platform::world::ParticleSystem> particle;
    platform::ComponentRef<platform::world::ParticleSystemRenderer> render;
    float from = 0, to = 1;
    platform::Vec3 oldSize;  // start size, length scale, velocity scale at value 1

    float value() const { return _value; }
    void setValue(float v);

    static ParticleTweenScale* Begin(platform::Node& go, float duration, float targetVolume);
    void SetStartToCurrentValue() override { from = _value; }
    void SetEndToCurrentValue() override { to = _value; }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    float _value = 0;
};

// Kept for the templates that carry them; they do nothing.
class scaleThisTimed : public platform::Component {
    TK_MESSAGES(scaleThisTimed, platform::Component) {}
    float scale = 0, delayBeforeBegin = 0, scaleUpTime = 0, remainScaled = 0, scaleDownTime = 0;
};
class JinJieUp : public platform::Component {
    TK_MESSAGES(JinJieUp, platform::Component) {}
};
class TranslateViewScript : public platform::Component {
    TK_MESSAGES(TranslateViewScript, platform::Component) {}
};
class FPSScript : public platform::Component {
    TK_MESSAGES(FPSScript, platform::Component) {}
};
class AnimationGizmos : public platform::Component {
    TK_MESSAGES(AnimationGizmos, platform::Component) {}
};
class PathLineMove : public platform::Component {
    TK_MESSAGES(PathLineMove, platform::Component) {
        t.on("MoveStart", &PathLineMove::MoveStart);
        t.on("MoveEnd", &PathLineMove::MoveEnd);
    }
    void MoveStart() {}
    void MoveEnd() {}
};

}  // namespace com::varn::manager
