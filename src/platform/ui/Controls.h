#pragma once
// The toolkit's controls: check box (as the game uses it), slider and
// progress bar, input field, pop-up list.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

// A check box with a check mark, an optional radio group (every box under one
// root; at most one checked) and a change message by name. By default a click
// only checks (a tab); `set(state, false)` changes it silently.
class UICheckbox : public Component {
    TK_MESSAGES(UICheckbox, Component) {
        t.on("OnClick", &UICheckbox::OnClick);
    }

    // Template fields.
    ComponentRef<Sprite> checkSprite;
    // The animation of a change: the tweens of this node play forward on a check and backward
    // on an uncheck (the messages "PlayForward" and "PlayReverse").
    NodeRef checkAnimation;
    bool checkSpriteAlphaAnimation = true;
    bool instantTween = false;
    bool startsChecked = true;
    NodeRef radioButtonRoot;
    bool optionCanBeNone = false;
    NodeRef eventReceiver;
    std::string functionName = "OnActivate";
    bool isOnlyChecked = true;
    bool option = false;

    // Called with the new state on every change after the start.
    std::function<void(bool)> onStateChange;
    // The tutorial's hook: called when the box becomes checked.
    std::function<void()> notify;

    // The box whose change is being reported, during the report only.
    static UICheckbox* current;

    bool isChecked() const { return mChecked; }
    // Refused for a started radio member that may not be unchecked by a click.
    void setChecked(bool value);
    void Set(bool state, bool sendMessage);
    void OnClick();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    static constexpr float kFadeSeconds = 0.15f;
    void showMark(bool fade);
    bool mChecked = true;
    bool mStarted = false;
    bool m_fading = false;
    float m_fadeFrom = 0, m_fadeTo = 0, m_fadeTime = 0;
};

// A value 0..1 shown by a foreground (a filled sprite's fill, else its width
// out of the full size) and an optional thumb. Setting the value reports it.
class Slider : public Component {
    TK_MESSAGES(Slider, Component) {
        t.on("OnDrag", &Slider::OnDrag);
    }

    // Template fields.
    ComponentRef<Sprite> foreground;
    NodeRef thumb;
    Vec3 fullSize{100, 20, 1};  // the foreground at value 1, UI units
    int direction = 0;          // 0 horizontal, 1 vertical
    NodeRef eventReceiver;
    std::string functionName;
    float rawValue = 1;

    std::function<void(float)> onChange;

    float value() const { return rawValue; }
    void setValue(float v);

    void OnDrag(std::shared_ptr<Vec2> delta);

protected:
    void start() override;
    virtual bool takesInput() const { return true; }

private:
    void apply();
    void report();
};

// A slider without a thumb that input does not move.
class ProgressBar : public Slider {
    TK_MESSAGES(ProgressBar, Slider) {}

protected:
    bool takesInput() const override { return false; }
};

enum class Validation { None = 0, Integer = 1, Float = 2, Alphanumeric = 3 };

// Text typed into a label. Clicked, it takes the keyboard focus; typed text
// arrives through the UI system. Enter submits. While an input method composes
// (Chinese pinyin, say), the label shows the committed text followed by the
// composition; the composition is no part of `text` until the method commits it,
// and backspace and enter belong to the input method meanwhile.
class UIInput : public Component {
    TK_MESSAGES(UIInput, Component) {
        t.on("OnClick", &UIInput::OnClick);
    }

    // Template fields.
    ComponentRef<Label> label;
    std::string text;
    int maxChars = 0;  // code points; 0: any number
    int validation = 0;
    bool isPassword = false;  // shows one "*" per character
    bool editable = true;
    NodeRef eventReceiver;
    std::string functionName = "OnSubmit";

    std::function<void(const std::string&)> onSubmit;

    void setText(const std::string& value);
    void clear() { setText({}); }
    // Typed text: filtered by the validation and the character limit.
    void insert(std::string_view typed);
    void backspace();
    void submit();
    // The input method's text being composed; empty when it composes nothing.
    const std::string& composition() const { return m_composition; }
    void setComposition(std::string_view editing);
    // What the label shows: the text and the composition.
    std::string shownText() const;
    bool selected() const;
    void OnClick();

protected:
    void start() override { refresh(); }

private:
    void refresh();
    std::string m_composition;
};

// A closed list that shows its selection and opens, clicked, into one row per
// item; choosing a row selects it and reports the change.
class PopupList : public Component {
    TK_MESSAGES(PopupList, Component) {
        t.on("OnClick", &PopupList::OnClick);
    }

    // Template fields.
    std::vector<std::string> items;
    std::string selection;
    ComponentRef<Label> textLabel;
    NodeRef eventReceiver;
    std::string functionName = "OnSelectionChange";
    float rowHeight = 30;
    float rowWidth = 200;

    std::function<void(const std::string&)> onChange;

    void setSelection(const std::string& item);
    bool isOpen() const { return static_cast<bool>(m_list); }
    void open();
    void close();
    void OnClick() { isOpen() ? close() : open(); }

private:
    NodeRef m_list;
};

}  // namespace platform::ui
