#pragma once
// Small components that skill effects, decorations and screen elements are
// assembled from in templates: timed activation and destruction, rotations,
// delayed activation, named activation calls, hiding, the aspect-ratio scale
// and a few placeholders without behaviour.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"

namespace com::varn::manager {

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
