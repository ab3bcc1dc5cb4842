#pragma once
// Labels that show a change as an animation: LabelStopwatch steps a number
// label through a run of texts; LabelTick grows the label, slides the old
// text up out of a clipping window and the new one in, then shrinks it back;
// LabelTickUpdater is the setter screens call. The shine components make a
// widget blink through a root object on a sibling; LabelUpdateShine gives a
// label its notification receiver.

#include <deque>
#include <string>
#include <vector>

#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace com::varn::manager {

class LabelStopwatch : public platform::Component {
    TK_MESSAGES(LabelStopwatch, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    float ts_duration = 0.08f;
    int max = 20;
    bool isSkipOnce = true;

    platform::NodeRef MParntEvent;
    std::string FunctionName;

    void setTexts(std::vector<std::string> run);
    void setNumberTextByData(int value);
    bool isPlaying() const { return m_isPlaying; }

private:
    void showOne();
    void finish();
    platform::Routine loop();

    bool m_isPlaying = false;
    bool IsLoopInvoke = false;
    std::size_t index = 0;
    std::vector<std::string> texts;
    std::deque<std::vector<std::string>> cachedTexts;
};

class LabelTick : public iTweenGroup {
    TK_MESSAGES(LabelTick, iTweenGroup) {
        t.on("OnNextPositionAnimation", &LabelTick::OnNextPositionAnimation);
    }

    static constexpr const char* FUNCTION_NAME = "OnNext";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    float tp_delay = 0;
    float tp_duration = 0.2f;
    int clipType = static_cast<int>(platform::ui::Clipping::SoftClip);
    std::vector<float> clipRang;  // centre x, centre y, width, height; empty or zero fits the label
    float ts_delay = 0;
    float ts_duration = 0.2f;
    platform::Vec3 ts_from;
    platform::Vec3 ts_to;

    void setTexts(std::vector<std::string> run);
    // The text shown at the end of the current roll.
    std::string Text() const { return index < texts.size() ? texts[index] : std::string(); }
    bool isPlaying() const { return m_isPlaying; }
    int state() const { return m_state; }
    platform::ui::Panel* panelClip() const { return m_panelClip.get(); }
    platform::ui::Label* labelNext() const { return m_labelNext.get(); }

    void OnNext() override;
    void OnRevert() override;
    void OnNextPositionAnimation();
    // Grows again from the start of the current texts (nothing calls it).
    void setup();

private:
    void play(std::vector<std::string> run);
    void begin();
    void buildSlide();
    void endSlide();

    std::size_t index = 0;
    std::vector<std::string> texts;
    std::deque<std::vector<std::string>> cachedTexts;
    bool m_isPlaying = false;
    int m_state = 0;
    platform::NodeRef mParent;
    platform::Vec3 mPosition;
    platform::NodeRef m_clip;
    platform::ComponentRef<platform::ui::Panel> m_panelClip;
    platform::ComponentRef<platform::ui::Label> m_labelNext;
};

class LabelTickUpdater : public platform::Component {
    TK_MESSAGES(LabelTickUpdater, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> target;  // the label on this object when unset
    int max = 20;
    bool isSkipOnce = true;

    void setText(const std::string& value);
    void setTexts(std::vector<std::string> run);
    void setNumberText(float value);
    void setNumberTextByData(int value);

private:
    // The first value after the skip flag, and any value on an empty label, show at once.
    bool showsDirectly(platform::ui::Label& l, const std::string& shown);
    platform::ui::Label* targetLabel();
};

// Hands a receiver and a method name to a label when it starts.
class LabelUpdateShine : public platform::Component {
    TK_MESSAGES(LabelUpdateShine, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTarget;
    platform::NodeRef eventReceiver;  // this object when unset
    std::string functionName = "OnShine";

protected:
    void start() override;
};

class TickShineElement : public platform::Component {
    TK_MESSAGES(TickShineElement, platform::Component) { t.on("OnShine", &TickShineElement::OnShine); }

    // Template fields.
    platform::NodeRef target;  // this object when unset
    int maxTick = 8;
    bool isSkipOnce = true;
    float duration = 0.1f;

    void OnShine();
    void OnWidgetUpdate(platform::ui::Widget* widget);

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnEnd();

protected:
    void start() override;
    platform::ComponentRef<platform::ui::Widget> widget;
};

class TickShineLabelElement : public TickShineElement {
    TK_MESSAGES(TickShineLabelElement, TickShineElement) {}

    platform::Color shineColor{1, 0.9215686f, 0.0156863f, 1};
    platform::ComponentRef<platform::ui::Label> label;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    platform::Color cachedColor;
};

class TickShineRoot : public platform::Component {
    TK_MESSAGES(TickShineRoot, platform::Component) {}

    platform::ComponentRef<TickShineElement> Element;
    int MaxTick = 0;
    float Duration = 0;

protected:
    void update() override;

private:
    int tick = 0;
    float time = 0;
};

}  // namespace com::varn::manager
