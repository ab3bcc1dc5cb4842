/*
 * Turns guide steps into dialog or story components on one screen and moves the chain along.
 * setGuideItem fills in the names, picks a template by step type and adds the component, which
 * draws itself in InitGuide. When the player advances, the component calls back to the screen, and
 * advance hands the step to GuideManager, which may call setGuideItem again before it returns. The
 * list gcvs decides whether the screen stays open; it holds weak references, so dead entries are
 * dropped before it is searched.
 */
#include "tutorial/GuideSceneViewScript.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/guide/GuideManager.h"
#include "framework/widgets/RefSetters.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/render/TextLayout.h"
#include "platform/res/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIRoot.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::tutorial {

using manager::SceneManager;
using manager::Utils;
using manager::guide::GuideManager;
namespace tw = platform::tween;

namespace {

constexpr std::uint8_t kDialogGeneral = 5;
constexpr std::uint8_t kDialogPlayer = 6;
constexpr std::uint8_t kStory = 8;
constexpr std::uint8_t kStory2 = 12;
// The placement code that puts a dialog on the left.
constexpr std::uint8_t kLeftDialog = 4;

// The first general chosen in the opening sequence, or null when none is recorded.
std::shared_ptr<data::cache::general::SSGeneralItem> firstGeneral() {
    const std::int32_t id = data::cache::GameCache::FirstGeneralId();
    if (id == 0) return nullptr;
    return data::cache::general::GeneralManager::instance().GetGeneralByIdFromSixSecond(id);
}

// The table cannot hold a line feed, so a message writes a line break as a backslash and "n".
std::string withLineBreaks(std::string text) { return Utils::replace(std::move(text), "\\n", "\n"); }

// A built-in picture, decoded; null when it is missing or unreadable.
std::shared_ptr<const platform::render::Image> loadPicture(const std::string& path) {
    auto asset = Utils::LoadTextureAsResource(path);
    if (!asset) return nullptr;
    auto image = std::make_shared<platform::render::Image>();
    if (!platform::render::loadPngFromMemory(asset->bytes().data(), asset->bytes().size(), *image)) return nullptr;
    return image;
}

// The side of the screen a story text stands at.
enum class Side { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// Half the screen in UI units, from the UI root above the node.
platform::Vec3 halfScreen(const platform::Node& node) {
    auto* root = node.findInParents<platform::ui::UIRoot>(64);
    platform::App* app = com::oru::core::clientApp();
    // Without a UI root half the height counts as 320, and without a screen size the aspect counts
    // as 1.5. An active height of 640 on a 1280 by 800 screen gives 320 * 1.6, so the half sizes
    // are 512 and 320.
    const float h = root ? static_cast<float>(root->activeHeight()) * 0.5f : 320.0f;
    float aspect = 1.5f;
    if (app && app->screenHeight() > 0) aspect = static_cast<float>(app->screenWidth()) / static_cast<float>(app->screenHeight());
    return {h * aspect, h, 0};
}

// The position is local, so the anchor meets the screen's edge when its parent sits unscaled at
// the screen's centre. The depth is kept.
void anchorTo(platform::Node& anchor, Side side) {
    const platform::Vec3 half = halfScreen(anchor);
    float x = 0, y = 0;
    switch (side) {
        case Side::Top: y = half.y; break;
        case Side::Bottom: y = -half.y; break;
        case Side::Left: x = -half.x; break;
        case Side::Right: x = half.x; break;
        case Side::TopLeft: x = -half.x, y = half.y; break;
        case Side::TopRight: x = half.x, y = half.y; break;
        case Side::BottomLeft: x = -half.x, y = -half.y; break;
        case Side::BottomRight: x = half.x, y = -half.y; break;
        case Side::Center: break;
    }
    anchor.setLocalPosition({x, y, anchor.localPosition().z});
}

}  // namespace

// ---- the base of the messages

void GuideComponentView::setResponse(GuideItemPtr item) {
    response = std::move(item);
    InitGuide();
    // Delay is in milliseconds: 2500 calls OnNext after 2.5 seconds, and 0 leaves the step waiting
    // for a touch. On a story page that is still typing, the delayed call reveals the whole text
    // instead of advancing.
    if (response && response->Delay > 0) invoke("OnNext", response->Delay / 1000.0);
}

// Null when the component has no parent viewer or one of another class, so callers test the
// result.
GuideSceneViewScript* GuideComponentView::screen() const { return dynamic_cast<GuideSceneViewScript*>(ParentViewer()); }

void GuideComponentView::OnNext() {
    if (m_advanced) return;
    m_advanced = true;
    cancelInvoke("OnNext");
    // The screen may destroy this component's node during the call, so no member should be used
    // after it.
    if (GuideSceneViewScript* s = screen()) s->OnNext(this);
}

// ---- dialogs

void GuideDialogView::setMessage(const std::string& text) {
    if (label) label->setText(withLineBreaks(text));
}

// Sprite and texture share the portrait's role, and at most one of them is left showing. Icon 300
// uses the sprite and 20000 the texture; 0, a negative number or 20001 hides both.
void GuideDialogView::setIconId(std::int32_t icon) {
    if (icon >= 1 && icon <= kLastGeneralIcon) {
        if (sprite) {
            Utils::SetActive(&sprite->node(), true);
            Utils::ChangeGeneralSpriteIcon(*sprite, std::to_string(icon));
        }
        if (texture) Utils::SetActive(&texture->node(), false);
        return;
    }
    if (sprite) Utils::SetActive(&sprite->node(), false);
    if (!texture) return;
    if (icon != kGuidePicture) {
        Utils::SetActive(&texture->node(), false);
        return;
    }
    Utils::SetActive(&texture->node(), true);
    texture->setTexture(loadPicture("guide/" + std::to_string(kGuidePicture)));
}

// A dialog after another dialog jumps to its end positions and is usable at once. Otherwise both
// halves slide in, and the information part and the advance button wait for the end of the slide.
void GuideDialogView::InitGuide() {
    if (!response) return;
    setMessage(response->Message.value_or(""));
    setIconId(response->Icon);
    // The screen's own button serves the story pages and may still point at an earlier one, so a
    // dialog hides it.
    if (GuideSceneViewScript* s = screen())
        if (s->btn) Utils::SetActive(&s->btn->node(), false);
    if (auto* collider = node().getComponentInChildren<platform::ui::BoxCollider>(true)) collider->setEnabled(true);
    if (isSameLast) {
        if (bottomTransform) bottomTransform->setLocalPosition(BottomPositionTo);
        if (topTransform) topTransform->setLocalPosition(TopPositionTo);
        OnShowInfomation();
        return;
    }
    Utils::SetActive(infomationTransform.get(), false);
    if (buttonNext) buttonNext->setEnabled(false);
    if (platform::Node* top = topTransform.get()) {
        top->setLocalPosition(TopPositionFrom);
        tw::beginTween<tw::TweenPosition>(*top, PositionDuration, TopPositionTo).from = TopPositionFrom;
    }
    // The bottom half alone reports the end of its tween, so the information is shown once.
    // Without a bottom half nothing would report, and the advance button would stay disabled,
    // hence the direct call below.
    if (platform::Node* bottom = bottomTransform.get()) {
        bottom->setLocalPosition(BottomPositionForm);
        auto& t = tw::beginTween<tw::TweenPosition>(*bottom, PositionDuration, BottomPositionTo);
        t.from = BottomPositionForm;
        t.eventReceiver = &node();
        t.callWhenFinished = "OnShowInfomation";
    } else {
        OnShowInfomation();
    }
}

// The tween reaches this by its name in the message table, so a new name must be changed in both
// places.
void GuideDialogView::OnShowInfomation() {
    Utils::SetActive(infomationTransform.get(), true);
    if (buttonNext) buttonNext->setEnabled(true);
}

// ---- story pages

void GuideStoryView::awake() {
    GuideComponentView::awake();
    // The template's x is kept before setPivot can move the label, so each layout starts from the
    // same base instead of adding to the last shift.
    if (label) labelX = label->node().localPosition().x;
}

void GuideStoryView::InitGuide() {
    if (!response) return;
    if (response->Icon != 0) {
        Utils::SetActive(anchorImage.get(), true);
        showPicture(response->Icon);
    } else {
        Utils::SetActive(anchorImage.get(), false);
    }
    // An absent message hides the text part altogether, while an empty one still goes through
    // layout and typing.
    if (!response->Message) {
        Utils::SetActive(anchorText.get(), false);
        return;
    }
    Utils::SetActive(anchorText.get(), true);
    // Layout comes first because setMessage shows the first character at once, and it should
    // already stand in its final place.
    setPivot(response->Postion);
    setMessage(*response->Message);
}

void GuideStoryView::showPicture(std::int32_t icon) {
    if (!texture) return;
    auto image = loadPicture("guide/" + std::to_string(icon));
    // The width is read before the image is moved into the texture. A picture 1024 pixels wide is
    // shown at 1280 by 800, any other width or a missing picture at 770 by 540.
    const bool wide = image && image->width() == 1024;
    texture->shader = "Unlit/Transparent Colored";
    texture->setTexture(std::move(image));
    texture->node().setLocalScale(wide ? platform::Vec3{1280, 800, 1} : platform::Vec3{770, 540, 1});
}

// The code picks the screen side the anchor goes to and the label's pivot, and for some codes a
// nudge of the offset node. With shift set, the label also moves left by half the text's width, so
// a left-aligned text looks centred.
void GuideStoryView::setPivot(std::uint8_t postion) {
    using platform::ui::Pivot;
    platform::Vec3 shiftTo{};
    bool moveOffset = false;
    bool shift = false;
    Pivot pivot = Pivot::TopLeft;
    Side side = Side::Center;
    switch (postion) {
        case 2: moveOffset = true, shiftTo = {0, -30, 0}, shift = true, pivot = Pivot::TopLeft, side = Side::Top; break;
        case 3: moveOffset = true, shiftTo = {0, 30, 0}, shift = true, pivot = Pivot::BottomLeft, side = Side::Bottom; break;
        case 4: pivot = Pivot::Left, side = Side::Left; break;
        case 5: pivot = Pivot::Right, side = Side::Right; break;
        case 6: pivot = Pivot::TopLeft, side = Side::TopLeft; break;
        case 7:
            moveOffset = true, shiftTo = {-30, 0, 0}, pivot = Pivot::TopRight, side = Side::TopRight;
            if (label) label->lineWidth = 20;
            break;
        case 8: pivot = Pivot::BottomLeft, side = Side::BottomLeft; break;
        case 9: pivot = Pivot::BottomRight, side = Side::BottomRight; break;
        default:
            // Codes without a case stand in the middle. The Center pivot does the centring by
            // itself; the left-aligned form needs the shift.
            shift = !mIsCenter;
            pivot = mIsCenter ? Pivot::Center : Pivot::TopLeft;
            break;
    }
    if (moveOffset && offset) offset->setLocalPosition({shiftTo.x, shiftTo.y, offset->localPosition().z});
    if (anchorText) anchorTo(*anchorText, side);
    if (!label) return;
    label->setPivot(pivot);
    platform::Node& n = label->node();
    float x = labelX;
    if (shift && labelTemp && response && response->Message) {
        // The whole text is measured on a helper label, as the visible one holds just what has
        // been typed so far. With labelX 0 and a text 400 units wide the label starts at -200 and
        // grows to the right without moving.
        labelTemp->setText(withLineBreaks(*response->Message));
        Utils::SetActive(&labelTemp->node(), true);
        x -= labelTemp->printedSizeUnits().x * 0.5f;
        Utils::SetActive(&labelTemp->node(), false);
    }
    n.setLocalPosition({x, n.localPosition().y, n.localPosition().z});
}

void GuideStoryView::setMessage(const std::string& text) {
    message = text;
    // A timer left from an earlier text would go on typing into the new one.
    cancelInvoke("appendChar");
    if (!isStepBy) {
        showAll();
        return;
    }
    // Characters, not bytes: the text is mostly Chinese.
    chars.clear();
    for (char32_t c : platform::render::decodeUtf8(message)) chars.emplace_back(1, c);
    sb.clear();
    charIndex = 0;
    showAllWord = false;
    appendChar();
    // The first character is already out, and an empty text has finished by now and needs no
    // timer. At 0.3 seconds a step, ten plain characters end at 2.7 seconds, and the call at 3.0
    // marks the text as complete.
    if (!showAllWord) invokeRepeating("appendChar", duration, duration);
}

void GuideStoryView::appendChar() {
    if (charIndex >= chars.size()) {
        showAllWord = true;
        cancelInvoke("appendChar");
        return;
    }
    std::u32string step = chars[charIndex];
    // The backslash and the "n" are two entries but one typing step. The index moves past the
    // first here and past the second at the end of the method.
    if (step == U"\\" && charIndex + 1 < chars.size() && chars[charIndex + 1] == U"n") {
        step.assign(1, U'\n');
        ++charIndex;
    } else if (step == U"[") {
        // A mark-up tag appears whole; a "[" that no "]" closes is typed as a plain character.
        std::size_t close = charIndex + 1;
        while (close < chars.size() && chars[close] != U"]") ++close;
        if (close < chars.size()) {
            for (std::size_t i = charIndex + 1; i <= close; ++i) step += chars[i];
            // Stops on the closing bracket; the increment below moves past it. For "[b]x" the
            // first step types "[b]" and leaves the index at 3, so "x" comes next.
            charIndex = close;
        }
    }
    sb += platform::render::encodeUtf8(step);
    if (label) label->setText(sb);
    ++charIndex;
}

void GuideStoryView::showAll() {
    // A further typing step would replace the full text with the shorter one gathered in sb.
    cancelInvoke("appendChar");
    if (label) label->setText(withLineBreaks(message));
    showAllWord = true;
}

void GuideStoryView::OnNext() {
    if (!showAllWord) {
        showAll();
        return;
    }
    // A page with a FinishOperationid goes straight to the engine and not through the screen's
    // advance, so it stays in gcvs. A page naming 12 remains until the step with Id 12 is
    // advanced, and advance then destroys it.
    if (!response || response->FinishOperationid == 0) {
        GuideComponentView::OnNext();
        return;
    }
    // The page stays with its picture until the step that ends it is advanced.
    if (m_advanced) return;
    m_advanced = true;
    cancelInvoke("OnNext");
    Utils::SetActive(anchorText.get(), false);
    GuideManager::instance().handleGuide(response);
}

// ---- the screen

void GuideSceneViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (SceneManager::HasInstance()) SceneManager::Instance()->setIsSkipDialog(true);
}

void GuideSceneViewScript::_OnDestroy() {
    SceneViewer::_OnDestroy();
    if (!SceneManager::HasInstance()) return;
    // A chain that goes on in a new guide screen keeps the dialogs held back.
    SceneManager* sm = SceneManager::Instance();
    SceneViewer* open = sm->getSceneViewer(screens::kGuideScene);
    // The manager may still list this screen while it is being destroyed, so finding itself does
    // not count as a following screen.
    if (!open || open == this) sm->setIsSkipDialog(false);
}

// Returns null when the template is missing or carries no guide component. A node already made is
// destroyed first, so no stray object stays on the screen.
GuideComponentView* GuideSceneViewScript::addComponent(int templateId, platform::Node* parent) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    platform::Node* made = tmpl ? Utils::getInst(tmpl, parent) : nullptr;
    auto* view = made ? made->getComponent<GuideComponentView>() : nullptr;
    if (!view) {
        platform::Log::warning("GuideSceneViewScript: no guide component in template " + std::to_string(templateId));
        if (made) made->destroy();
    }
    return view;
}

void GuideSceneViewScript::setGuideItem(GuideItemPtr item) {
    if (!item) return;
    if (gcvs.capacity() == 0) gcvs.reserve(5);
    if (item->Message) {
        std::string text = *item->Message;
        if (text.find(kPlayerName) != std::string::npos) {
            const auto* name = data::cache::PlayerManager::instance().GetProperty(data::cache::Property::userName);
            text = Utils::replace(std::move(text), kPlayerName, data::cache::PropertyAsText(name));
        }
        if (text.find(kGeneralName) != std::string::npos) {
            // Without a recorded first general the name is left out.
            auto general = firstGeneral();
            text = Utils::replace(std::move(text), kGeneralName, general ? general->generalName : std::string());
        }
        // The text is changed in the shared step itself, which is the object later handed to the
        // engine.
        item->Message = std::move(text);
    }
    const bool left = item->Postion == kLeftDialog;
    int templateId = 0;
    bool dialog = true;
    switch (item->Type) {
        case kDialogGeneral: {
            // The arriving value is kept because Icon is overwritten below while the template
            // still depends on it. 0 takes the first general's icon in a small dialog, 1 the
            // general's image in a large one; 300 stays small and 20000 is large. Without a first
            // general, 1 still gets the large dialog, with the portrait hidden.
            const std::int32_t arrived = item->Icon;
            if (arrived == 0 || arrived == 1) {
                auto general = firstGeneral();
                item->Icon = general ? (arrived == 0 ? general->generalIcon : general->generalImage) : 0;
            }
            const bool large = arrived == 1 || arrived > GuideDialogView::kLastGeneralIcon;
            templateId = large ? (left ? kDialogLeftLarge : kDialogLarge) : (left ? kDialogLeftSmall : kDialogSmall);
            break;
        }
        case kDialogPlayer:
            item->Icon = data::cache::PlayerManager::instance().Icon();
            templateId = left ? kDialogLeftSmall : kDialogSmall;
            break;
        case kStory:
        case kStory2:
            templateId = item->Type == kStory ? kStoryPage : kStoryPage2;
            dialog = false;
            break;
        default:
            break;
    }
    // Story pages hang directly on the screen's node. Dialogs do so as well when the screen has no
    // parent set in the dialog slot.
    platform::Node* parent = &node();
    if (dialog && kDialogParent < ComponentParents.size() && ComponentParents[kDialogParent])
        parent = ComponentParents[kDialogParent].get();
    GuideComponentView* view = templateId != 0 ? addComponent(templateId, parent) : nullptr;
    if (!view) {
        // A step this screen cannot show is done at once, so that the tutorial goes on; on the
        // next frame, as the engine may still be walking its steps.
        invoke("completeUnshown", 0, [this, item] { advance(item, nullptr); });
        return;
    }
    // The flag must be set before setResponse, which runs InitGuide and reads it. mLastGuideType
    // is the type of the step advanced last; it starts at 0, so a dialog that opens the screen
    // slides in.
    if (dialog)
        if (auto* d = dynamic_cast<GuideDialogView*>(view); d && (mLastGuideType == kDialogGeneral || mLastGuideType == kDialogPlayer))
            d->setIsSameLast(true);
    // InitGuide finds the screen through the parent viewer, so the parent has to be set before the
    // step.
    view->setParentViewer(this);
    view->setResponse(item);
    gcvs.emplace_back(view);
    if (!dialog && btn) {
        Utils::SetActive(&btn->node(), true);
        // Touches go to the newest story page, even while an older page is still showing its
        // picture.
        btn->receiver = &view->node();
    }
}

void GuideSceneViewScript::OnNext(GuideComponentView* view) {
    if (view && view->Response()) advance(view->Response(), view);
}

// Follows the step's target, removes the page this step ends, then hands the step to the engine.
// The view is null for a step that could not be shown.
void GuideSceneViewScript::advance(const GuideItemPtr& item, GuideComponentView* view) {
    if (platform::Node* extra = extraGameObject.get()) {
        Utils::SetActive(extra, false);
        extra->destroy();
        extraGameObject = nullptr;
    }
    // Recorded before the engine is called, because the engine may add the next message within
    // that call and setGuideItem reads this value.
    mLastGuideType = item->Type;
    // Only a screen or a function of the tables is followed, without the loading overlay.
    if (SceneManager::HasInstance() && GuideManager::isGuideTarget(item->Uid))
        SceneManager::Instance()->GetTaskGuide(item->Uid, false);
    // The search below uses the entries without testing them, so dead ones must go first.
    std::erase_if(gcvs, [](const platform::ComponentRef<GuideComponentView>& c) { return !c; });
    if (gcvs.size() >= 2) {
        auto ended = std::find_if(gcvs.begin(), gcvs.end(), [&](const platform::ComponentRef<GuideComponentView>& c) {
            return c->Response() && c->Response()->FinishOperationid == item->Id;
        });
        if (ended != gcvs.end()) {
            // The node is taken before the erase, which invalidates the iterator.
            platform::Node& n = (*ended)->node();
            gcvs.erase(ended);
            n.destroy();
        }
    }
    if (mIsOut) {
        // The caller's handler travels on with a following step; the last view of the chain sends it.
        platform::NodeRef receiver = m_receiver;
        // Receiver and handler name are copied because OnBack closes this screen, whose members
        // may not outlive it.
        const std::string handler = functionName;
        OnBack();
        const bool started = GuideManager::instance().handleGuide(item, receiver.get(), handler, true);
        if (!started && receiver) receiver->sendMessage(handler);
        return;
    }
    // The engine call can lead to this screen being closed; the handle tells whether its members
    // may still be used.
    const platform::ComponentHandle self = ref();
    GuideManager::instance().handleGuide(item);
    if (!self) return;
    // The finished view leaves the list after the engine has had its chance to add the next
    // message. If anything remains, be it a new message or a page kept for its picture, the screen
    // stays open and just the finished view is destroyed.
    std::erase_if(gcvs, [&](const platform::ComponentRef<GuideComponentView>& c) { return !c || c.get() == view; });
    if (!gcvs.empty()) {
        if (view) view->node().destroy();
        return;
    }
    // Reached when no message is left. The caller is told before OnBack, while the receiver and
    // the handler name can still be read from this screen.
    if (platform::Node* receiver = m_receiver.get()) receiver->sendMessage(functionName);
    OnBack();
}

}  // namespace com::varn::tutorial
