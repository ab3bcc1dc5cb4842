/*
 * Binds the class and field names that templates use to the C++ component types and their members.
 * registerUIClasses adds each class to the table and chains its fields onto the entry that add
 * returns; the three widget classes first go through widgetFields for the members they share. The
 * codec above it teaches the field reader the optional placeholder kind, and has to be declared
 * before the sprite's registration makes use of it. Members not listed here can be set by code but
 * not by a template.
 */
#include "platform/ui/UIClasses.h"

#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Events.h"
#include "platform/ui/Font.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/UIRoot.h"

namespace platform::res::detail {
// A sprite's placeholder kind: "frame", "button", "icon" or "background"; null leaves it to
// the sprite's place.
template <>
struct FieldCodec<std::optional<render::PlaceholderKind>> {
    // An empty string means success and any other text is the error. On an error out keeps the
    // value it had, because it is written only after the kind has been recognised.
    static std::string parse(const nlohmann::json& j, const FieldContext&, std::optional<render::PlaceholderKind>& out) {
        if (j.is_null()) {
            out.reset();
            return {};
        }
        // The type is tested first because get<std::string>() throws on a number or an object;
        // such a value takes the same error path as an unknown word.
        const auto kind = j.is_string() ? render::parsePlaceholderKind(j.get<std::string>()) : std::nullopt;
        if (!kind) return "expected \"frame\", \"button\", \"icon\" or \"background\"";
        out = kind;
        return {};
    }
    // The kind is a plain value that refers to no node, so copying needs nothing from the context.
    static void copy(const std::optional<render::PlaceholderKind>& src, std::optional<render::PlaceholderKind>& dst,
                     const FieldContext&) {
        dst = src;
    }
};
}  // namespace platform::res::detail

namespace platform::ui {

namespace {
// W must be named by the caller, since it appears in no parameter; Reg is deduced. The entry
// itself is returned, so the class's own fields can follow in the same chain.
template <class W, class Reg>
Reg& widgetFields(Reg& r) {
    return r.field("depth", &W::depth).field("color", &W::color).field("pivot", &W::pivot);
}
}  // namespace

// The strings are the contract with the templates and need not match the C++ names: renaming a
// member is free, renaming its string breaks the templates that use it.
void registerUIClasses(res::ComponentClasses& classes) {
    classes.add<UIRoot>("UIRoot").field("manualHeight", &UIRoot::manualHeight);
    // The masks are registered as signed ints, so a template can write -1 for all layers;
    // culling() and events() give them back as unsigned bits.
    classes.add<UICamera>("UICamera")
        .field("depth", &UICamera::depth)
        .field("cullingMask", &UICamera::cullingMask)
        .field("eventMask", &UICamera::eventMask)
        .field("orthographicSize", &UICamera::orthographicSize);
    classes.add<Panel>("UIPanel")
        .field("depth", &Panel::depth)
        .field("alpha", &Panel::alpha)
        .field("clipping", &Panel::clipping)
        .field("clipCenter", &Panel::clipCenter)
        .field("clipSize", &Panel::clipSize)
        .field("clipSoftness", &Panel::clipSoftness);
    widgetFields<Label>(classes.add<Label>("UILabel"))
        .field("text", &Label::text)
        .field("font", &Label::font)
        .field("markup", &Label::markup)
        .field("lineWidth", &Label::lineWidth)
        .field("maxLineCount", &Label::maxLineCount)
        .field("shrinkToFit", &Label::shrinkToFit)
        .field("spacingX", &Label::spacingX)
        .field("spacingY", &Label::spacingY)
        .field("effect", &Label::effect)
        .field("effectColor", &Label::effectColor)
        .field("effectDistance", &Label::effectDistance);
    // type and fillDirection are plain numbers here, with the meanings given at their
    // declarations. fillAmount is written straight to the member, without the 0 to 1 clamp of
    // setFillAmount.
    widgetFields<Sprite>(classes.add<Sprite>("UISprite"))
        .field("atlas", &Sprite::atlas)
        .field("spriteName", &Sprite::spriteName)
        .field("type", &Sprite::type)
        .field("fillDirection", &Sprite::fillDirection)
        .field("fillAmount", &Sprite::fillAmount)
        .field("invertFill", &Sprite::invertFill)
        .field("placeholder", &Sprite::placeholder)
        .field("caption", &Sprite::caption);
    // The path is registered, not the image: a picture given through setTexture exists at run time
    // only.
    widgetFields<Texture>(classes.add<Texture>("UITexture"))
        .field("texturePath", &Texture::texturePath)
        .field("uvX", &Texture::uvX)
        .field("uvY", &Texture::uvY)
        .field("uvW", &Texture::uvW)
        .field("uvH", &Texture::uvH)
        .field("shader", &Texture::shader)
        .field("caption", &Texture::caption);
    classes.add<Font>("UIFont")
        .field("face", &Font::face)
        .field("dynamic", &Font::dynamic)
        .field("dynamicSize", &Font::dynamicSize)
        .field("dynamicStyle", &Font::dynamicStyle);
    classes.add<BoxCollider>("BoxCollider").field("center", &BoxCollider::center).field("size", &BoxCollider::size);
    // A template that sets repositionNow has its cells placed in the next layout phase, where
    // UISystem::layout looks at this flag. The same holds for the table below.
    classes.add<Grid>("UIGrid")
        .field("arrangement", &Grid::arrangement)
        .field("cellWidth", &Grid::cellWidth)
        .field("cellHeight", &Grid::cellHeight)
        .field("maxPerLine", &Grid::maxPerLine)
        .field("sorted", &Grid::sorted)
        .field("hideInactive", &Grid::hideInactive)
        .field("repositionNow", &Grid::repositionNow)
        .field("centered", &Grid::centered);
    // onFinished is a std::function and cannot come from a template; callWhenFinished, a method
    // name, is the way to ask for the report there.
    classes.add<SpriteAnimation>("UISpriteAnimation")
        .field("namePrefix", &SpriteAnimation::namePrefix)
        .field("framesPerSecond", &SpriteAnimation::framesPerSecond)
        .field("startDelay", &SpriteAnimation::startDelay)
        .field("loop", &SpriteAnimation::loop)
        .field("ignoreTimeScale", &SpriteAnimation::ignoreTimeScale)
        .field("callWhenFinished", &SpriteAnimation::callWhenFinished);
    classes.add<Table>("UITable")
        .field("columns", &Table::columns)
        .field("padding", &Table::padding)
        .field("sorted", &Table::sorted)
        .field("hideInactive", &Table::hideInactive)
        .field("repositionNow", &Table::repositionNow);
    // Here the template's name and the C++ type differ: a draggable panel is a ScrollView.
    // UISystem reads scale and dragEnabled when it decides whether a drag scrolls.
    classes.add<ScrollView>("UIDraggablePanel")
        .field("scale", &ScrollView::scale)
        .field("momentumAmount", &ScrollView::momentumAmount)
        .field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .field("disableDragIfFits", &ScrollView::disableDragIfFits)
        .field("dragEnabled", &ScrollView::dragEnabled);
    classes.add<DragContents>("UIDragPanelContents").field("draggablePanel", &DragContents::draggablePanel);
    classes.add<Button>("UIButtonMessage")
        .field("target", &Button::target)
        .field("functionName", &Button::functionName)
        .field("isEnabled", &Button::isEnabled);
    // Registered without fields, so a template can place the component but has nothing to set on
    // it.
    classes.add<EventListener>("UIEventListener");
    classes.add<UICheckbox>("UICheckbox")
        .field("checkSprite", &UICheckbox::checkSprite)
        .field("checkAnimation", &UICheckbox::checkAnimation)
        .field("checkSpriteAlphaAnimation", &UICheckbox::checkSpriteAlphaAnimation)
        .field("instantTween", &UICheckbox::instantTween)
        .field("startsChecked", &UICheckbox::startsChecked)
        .field("radioButtonRoot", &UICheckbox::radioButtonRoot)
        .field("optionCanBeNone", &UICheckbox::optionCanBeNone)
        .field("eventReceiver", &UICheckbox::eventReceiver)
        .field("functionName", &UICheckbox::functionName)
        .field("isOnlyChecked", &UICheckbox::isOnlyChecked)
        .field("option", &UICheckbox::option);
    classes.add<Slider>("UISlider")
        .field("foreground", &Slider::foreground)
        .field("thumb", &Slider::thumb)
        .field("fullSize", &Slider::fullSize)
        .field("direction", &Slider::direction)
        .field("eventReceiver", &Slider::eventReceiver)
        .field("functionName", &Slider::functionName)
        .field("rawValue", &Slider::rawValue);
    // Shares four field names with the slider, but has no thumb and no receiver to report to.
    classes.add<ProgressBar>("UIProgressBar")
        .field("foreground", &ProgressBar::foreground)
        .field("fullSize", &ProgressBar::fullSize)
        .field("direction", &ProgressBar::direction)
        .field("rawValue", &ProgressBar::rawValue);
    // editable is not among the fields; UISystem reads it before it passes typed text on.
    classes.add<UIInput>("UIInput")
        .field("label", &UIInput::label)
        .field("text", &UIInput::text)
        .field("maxChars", &UIInput::maxChars)
        .field("validation", &UIInput::validation)
        .field("isPassword", &UIInput::isPassword)
        .field("eventReceiver", &UIInput::eventReceiver)
        .field("functionName", &UIInput::functionName);
    classes.add<PopupList>("UIPopupList")
        .field("items", &PopupList::items)
        .field("selection", &PopupList::selection)
        .field("textLabel", &PopupList::textLabel)
        .field("eventReceiver", &PopupList::eventReceiver)
        .field("functionName", &PopupList::functionName);
    classes.add<DragDropItem>("UIDragDropItem");
    classes.add<UIDragRoot>("UIDragDropRoot");
    classes.add<UICenterOnChild>("UICenterOnChild").field("springStrength", &UICenterOnChild::springStrength);
}

}  // namespace platform::ui
