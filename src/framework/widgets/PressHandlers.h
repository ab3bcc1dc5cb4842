#pragma once
// Small press handlers and records: a row that reports its index when
// pressed, a press that closes a menu, a screen without behaviour of its own,
// the scene-variant registry, the shake preset and the quantity callback.

#include <functional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace com::varn::manager {

class IndexScript : public platform::Component {
    TK_MESSAGES(IndexScript, platform::Component) { t.on("OnPress", &IndexScript::OnPress); }

    platform::NodeRef mParnt;
    std::string FuncName = "OnIndex";
    int Index() const { return index; }
    void setIndex(int i) { index = i; }
    int index = 0;

    void OnPress(bool isPress) {
        if (isPress && mParnt) mParnt->sendMessage(FuncName, index);
    }
};

class CloseMenuScript : public platform::Component {
    TK_MESSAGES(CloseMenuScript, platform::Component) { t.on("OnPress", &CloseMenuScript::OnPress); }

    platform::NodeRef menu;
    void OnPress(bool isPressed);
};

class ClipPanelRangView : public SceneViewer {
    TK_MESSAGES(ClipPanelRangView, SceneViewer) {
        t.on("SetPanelClipRang", &ClipPanelRangView::SetPanelClipRang);
    }
    static constexpr double kFirstDelay = 10;
    static constexpr double kPeriod = 3;

    void SetPanelClipRang() {}

protected:
    void _OnStart() override;
};

class SelectQianJing : public platform::Component {
    TK_MESSAGES(SelectQianJing, platform::Component) {}

    std::vector<platform::NodeRef> QianJing;
    static inline SelectQianJing* Instace = nullptr;

    SelectQianJing() { Instace = this; }
    ~SelectQianJing() override {
        if (Instace == this) Instace = nullptr;
    }
};

// One shake setting of the shake component.
struct Preset {
    bool vibrateOnAwake = true;
    platform::Vec3 startingShakeDistance;
    platform::Quat startingRotationAmount;
    float shakeSpeed = 60;
    float decreaseMultiplier = 0.5f;
    int numberOfShakes = 8;
    bool shakeContinuous = false;
};

// The quantity chosen on a shop item's quantity panel.
template <class T>
using ShopNumBuyDelegate = std::function<void(T num)>;

}  // namespace com::varn::manager
