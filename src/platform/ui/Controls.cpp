/*
 * Implements the controls as components that hold a value, show it on sprites or labels and report
 * changes. A change first updates the stored value and the display, then calls the std::function
 * handler, then sends the named message to the receiver. Since a handler may destroy the control,
 * each report takes a handle to itself beforehand and checks it before touching members again.
 * Clicks and drags arrive as messages, and typed text comes in through the input field's insert.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Message.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Events.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace platform::ui {

// ---- check box ----

UICheckbox* UICheckbox::current = nullptr;

void UICheckbox::awake() {
    mChecked = startsChecked;
    if (Sprite* mark = checkSprite.get()) {
        if (checkSpriteAlphaAnimation) mark->color.a = startsChecked ? 1.0f : 0.0f;
        else mark->node().setActive(startsChecked);
    }
    // The flag is used up here: it makes the parent node the group root unless a root is already
    // set.
    if (option) {
        option = false;
        if (!radioButtonRoot && node().parent()) radioButtonRoot = node().parent()->ref();
    }
}

void UICheckbox::start() {
    if (!eventReceiver) eventReceiver = node().ref();
    mChecked = !startsChecked;
    // Must be set before the call to Set, which otherwise takes its quiet path for boxes not yet
    // started. This way the starting state runs through the handlers once and a checked box clears
    // the rest of its group.
    mStarted = true;
    Set(startsChecked, true);
}

void UICheckbox::setChecked(bool value) {
    // Guards only this entry point. When another member is checked, it unchecks this box through
    // Set, which the guard does not stop.
    if (radioButtonRoot && !value && isOnlyChecked && !optionCanBeNone && mStarted) return;
    Set(value, true);
}

void UICheckbox::OnClick() {
    if (!enabled()) return;
    // With isOnlyChecked a click on a box that is already checked still goes through Set, which
    // does not compare states, so it is reported again.
    setChecked(isOnlyChecked ? true : !mChecked);
}

void UICheckbox::showMark(bool fade) {
    Sprite* mark = checkSprite.get();
    if (!mark) return;
    if (!checkSpriteAlphaAnimation) {
        mark->node().setActive(mChecked);
        return;
    }
    const float to = mChecked ? 1.0f : 0.0f;
    if (!fade) {
        mark->color.a = to;
        return;
    }
    // Starts from the alpha shown now, so a change in mid-fade does not jump. An uncheck at alpha
    // 0.4 fades from 0.4 to 0 over a fresh 0.15 seconds.
    m_fadeFrom = mark->color.a;
    m_fadeTo = to;
    m_fadeTime = 0;
    m_fading = true;
}

void UICheckbox::update() {
    if (!m_fading) return;
    Sprite* mark = checkSprite.get();
    if (!mark) {
        m_fading = false;
        return;
    }
    // Unscaled time keeps the fade running when the game's time scale is zero.
    m_fadeTime += static_cast<float>(clock().unscaledDeltaTime());
    const float f = std::min(1.0f, m_fadeTime / kFadeSeconds);
    mark->color.a = m_fadeFrom + (m_fadeTo - m_fadeFrom) * f;
    if (f >= 1) m_fading = false;
}

void UICheckbox::Set(bool state, bool sendMessage) {
    // Before the start the state is only stored and shown. It also goes into startsChecked,
    // because start() reads that field and would otherwise undo the change.
    if (!mStarted) {
        mChecked = startsChecked = state;
        m_fading = false;
        if (Sprite* mark = checkSprite.get()) {
            if (checkSpriteAlphaAnimation) mark->color.a = state ? 1.0f : 0.0f;
            else mark->node().setActive(state);
        }
        return;
    }
    if (state && radioButtonRoot) {
        Node* rootNode = radioButtonRoot.get();
        // The others are unchecked before this box changes. They send no named message, but once
        // started they still call onStateChange and play their animation backward. The nested
        // calls pass false, so they do not enter this block again.
        for (UICheckbox* other : rootNode->getComponentsInChildren<UICheckbox>(true))
            if (other != this && other->radioButtonRoot == radioButtonRoot) other->Set(false, false);
    }
    mChecked = state;
    showMark(!instantTween);
    // Handlers below may destroy this box.
    const ComponentHandle self = ref();
    // Saved and put back so that a handler which changes another box finds current pointing at
    // this one again afterwards.
    UICheckbox* previous = current;
    current = this;
    if (onStateChange) onStateChange(mChecked);
    if (self && state && notify) notify();
    // With isOnlyChecked only checks are sent by name; onStateChange above hears of unchecks too.
    if (self && sendMessage && (!isOnlyChecked || state) && !functionName.empty())
        if (Node* r = eventReceiver.get()) platform::sendMessage(*r, functionName, Arg(mChecked));
    current = previous;
    if (!self) return;
    if (Node* animation = checkAnimation.get()) platform::sendMessage(*animation, state ? "PlayForward" : "PlayReverse");
}

// ---- slider ----

void Slider::setValue(float v) {
    // NaN would pass through std::clamp unchanged, so any non-finite value becomes 0, positive
    // infinity included.
    const float clamped = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    // Compared after clamping: setting 1.5 on a slider at 1 reports nothing. The display is still
    // refreshed.
    const bool changed = clamped != rawValue;
    rawValue = clamped;
    apply();
    if (changed) report();
}

void Slider::start() {
    // Brings a template's value into range and shows it without reporting.
    rawValue = std::isfinite(rawValue) ? std::clamp(rawValue, 0.0f, 1.0f) : 0.0f;
    apply();
}

void Slider::apply() {
    const bool vertical = direction == 1;
    if (Sprite* fg = foreground.get()) {
        if (fg->type == 2) {
            fg->setFillAmount(rawValue);
        } else {
            const Vec3 s = fg->node().localScale();
            fg->node().setLocalScale(vertical ? Vec3{s.x, fullSize.y * rawValue, s.z}
                                              : Vec3{fullSize.x * rawValue, s.y, s.z});
        }
    }
    if (Node* th = thumb.get()) {
        const Vec3 p = th->localPosition();
        // The thumb runs from minus half to plus half of the full size. At width 100 a value of
        // 0.75 puts it at x = 25.
        th->setLocalPosition(vertical ? Vec3{p.x, (rawValue - 0.5f) * fullSize.y, p.z}
                                      : Vec3{(rawValue - 0.5f) * fullSize.x, p.y, p.z});
    }
}

void Slider::report() {
    const ComponentHandle self = ref();
    if (onChange) onChange(rawValue);
    if (!self || functionName.empty()) return;
    if (Node* r = eventReceiver ? eventReceiver.get() : &node()) platform::sendMessage(*r, functionName, Arg(rawValue));
}

void Slider::OnDrag(std::shared_ptr<Vec2> delta) {
    if (!takesInput() || !enabled() || !delta) return;
    const Vec3 scale = node().lossyScale();
    // The foreground's full length after the node's world scale, so that the drag is turned into a
    // fraction of it. With length 100 and scale 0.5 the span is 50, and a delta of 10 adds 0.2. A
    // span of zero or less is ignored before the division.
    const float span = direction == 1 ? fullSize.y * scale.y : fullSize.x * scale.x;
    if (span <= 0) return;
    setValue(rawValue + (direction == 1 ? delta->y : delta->x) / span);
}

// ---- input field ----

namespace {
// Decides on one character given the text accepted before it. Control characters, line breaks and
// tabs included, are refused under every rule. As Float, "-1.2-.3" becomes "-1.23": the second
// minus is not at the start and the second point is a repeat.
bool allowed(char32_t c, Validation v, const std::u32string& sofar) {
    if (c < 0x20 || c == 0x7F) return false;
    switch (v) {
        case Validation::None: return true;
        case Validation::Integer: return (c >= '0' && c <= '9') || (c == '-' && sofar.empty());
        case Validation::Float:
            return (c >= '0' && c <= '9') || (c == '-' && sofar.empty()) ||
                   (c == '.' && sofar.find(U'.') == std::u32string::npos);
        case Validation::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}
}  // namespace

void UIInput::setText(const std::string& value) {
    // Goes through insert, so text set by code is filtered and limited like typed text, and a
    // running composition is dropped.
    text.clear();
    insert(value);
}

void UIInput::insert(std::string_view typed) {
    // Committed text ends the composition it came from.
    m_composition.clear();
    std::u32string current = render::decodeUtf8(text);
    // Codes outside 0 to 3 count as None.
    const Validation v = validation >= 0 && validation <= 3 ? static_cast<Validation>(validation) : Validation::None;
    for (char32_t c : render::decodeUtf8(typed)) {
        // Refused characters do not use up the limit: with maxChars 3 and Integer, "1a23" gives
        // "123".
        if (maxChars > 0 && static_cast<int>(current.size()) >= maxChars) break;
        if (allowed(c, v, current)) current.push_back(c);
    }
    text = render::encodeUtf8(current);
    refresh();
}

void UIInput::setComposition(std::string_view editing) {
    m_composition = std::string(editing);
    refresh();
}

std::string UIInput::shownText() const {
    // Counts code points, not bytes, so a character of three UTF-8 bytes shows one star.
    if (isPassword) return std::string(render::decodeUtf8(text).size() + render::decodeUtf8(m_composition).size(), '*');
    return text + m_composition;
}

void UIInput::backspace() {
    if (!m_composition.empty()) return;
    // Decoded first so that a whole code point is removed rather than the last byte of one.
    std::u32string current = render::decodeUtf8(text);
    if (!current.empty()) current.pop_back();
    text = render::encodeUtf8(current);
    refresh();
}

void UIInput::submit() {
    if (!m_composition.empty()) return;
    const ComponentHandle self = ref();
    // A copy, so the handler may clear the field and the named message still carries the submitted
    // text.
    const std::string value = text;
    if (onSubmit) onSubmit(value);
    if (!self || functionName.empty()) return;
    if (Node* r = eventReceiver ? eventReceiver.get() : &node()) platform::sendMessage(*r, functionName, Arg(value));
}

bool UIInput::selected() const {
    // The nearest root above that has a system decides; roots without one are passed over.
    for (const Node* n = &node(); n; n = n->parent())
        if (auto* root = n->getComponent<UIRoot>(); root && root->system()) return root->system()->focusedInput() == this;
    return false;
}

void UIInput::OnClick() {
    if (!enabled() || !editable) return;
    for (const Node* n = &node(); n; n = n->parent())
        if (auto* root = n->getComponent<UIRoot>(); root && root->system()) root->system()->setFocusedInput(this);
}

void UIInput::refresh() {
    Label* l = label.get();
    if (!l) return;
    l->markup = false;  // typed text is shown as typed
    l->text = shownText();
}

// ---- pop-up list ----

void PopupList::setSelection(const std::string& item) {
    const bool changed = item != selection;
    selection = item;
    // Written even when the selection is unchanged, so the label can be brought in line without a
    // report.
    if (Label* l = textLabel.get()) l->text = item;
    if (!changed) return;
    const ComponentHandle self = ref();
    if (onChange) onChange(selection);
    if (!self || functionName.empty()) return;
    if (Node* r = eventReceiver ? eventReceiver.get() : &node()) platform::sendMessage(*r, functionName, Arg(selection));
}

void PopupList::open() {
    // Drops a list that is still open, so that m_list refers to the newest one.
    close();
    Node& list = node().createChild("PopupList");
    list.setLocalPosition({0, -rowHeight, -1});
    m_list = list.ref();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& row = list.createChild("Item" + std::to_string(i));
        // Rows hang downward from the list node, which itself sits one row below the control. At
        // height 30, item 2 is at -60 in the list and -90 from the control.
        row.setLocalPosition({0, -rowHeight * static_cast<float>(i), 0});
        Node& bg = row.createChild("Background");
        bg.setLocalScale({rowWidth, rowHeight, 1});
        bg.addComponent<Sprite>().spriteName = "PopupItem";
        Node& text = row.createChild("Label");
        text.setLocalScale({rowHeight * 0.7f, rowHeight * 0.7f, 1});
        auto& l = text.addComponent<Label>();
        l.text = items[i];
        l.markup = false;
        l.depth = 1;
        auto& box = row.addComponent<BoxCollider>();
        box.size = {rowWidth, rowHeight, 0};
        // The handler keeps its own copy of the text, so editing items while the list is open does
        // not change what a row selects.
        const std::string item = items[i];
        const ComponentRef<PopupList> self = this;
        EventListener::get(row).onClick = [self, item] {
            if (PopupList* p = self.get()) {
                // Closed before the selection is reported, so handlers see isOpen() as false and
                // may open the list again.
                p->close();
                p->setSelection(item);
            }
        };
    }
}

void PopupList::close() {
    if (Node* l = m_list.get()) l->destroy();
    // Reset at once, so isOpen() does not depend on when the destroyed node goes away.
    m_list = NodeRef();
}

}  // namespace platform::ui
