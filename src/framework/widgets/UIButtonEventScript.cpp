#include "framework/widgets/UIButtonEventScript.h"

#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "platform/core/Message.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace com::varn::manager {

void UIButtonEventScript::awake() {
    if (!funcNotify) funcNotify = iGuideNotify::findOn(node());
}

void UIButtonEventScript::OnDrag(std::shared_ptr<platform::ui::Vec2>) { isDragging = true; }

void UIButtonEventScript::OnPress(bool isPressed) {
    if (isPressed) return;
    if (isDragging || pressTakenByScroll()) {
        isDragging = false;
        return;
    }
    notifyMessage();
}

// A button that drags a scroll view loses its press to the view once the finger moves: the
// toolkit ends the press while the finger is still down, and sends the button no drag. That
// end is a drag, not a release.
bool UIButtonEventScript::pressTakenByScroll() const {
    const auto* contents = node().getComponent<platform::ui::DragContents>();
    const bool scrolls = (contents && contents->enabled() && contents->scrollView()) ||
                         node().getComponent<platform::ui::ScrollView>();
    if (!scrolls) return false;
    const auto* root = node().findInParents<platform::ui::UIRoot>(1 << 20);
    return root && root->system() && root->system()->touchCount() > 0;
}

void UIButtonEventScript::notifyMessage() {
    if (!receiver) receiver = node().ref();
    platform::Node* target = receiver.get();
    if (!enabled() || !target || functionName.empty()) return;
    if (isLockSelf) lockEnable();
    if (isLockAll && SceneManager::HasInstance()) SceneManager::Instance()->lockAllKey();
    // The handler may destroy this button.
    const platform::ComponentHandle self = ref();
    const std::string name = functionName;
    if (keyEvent != 0) platform::sendMessage(*target, name, platform::Arg(keyEvent));
    else platform::sendMessage(*target, name);
    if (!self) return;
    if (iGuideNotify* hook = Notify()) hook->CallbackNotify();
}

void UIButtonEventScript::lockEnable() {
    setEnabled(false);
    cancelInvoke("unlock");
    invoke("unlock", lockDuration, [this] { unlock(); });
}

void UIButtonEventScript::unlock() { setEnabled(true); }

void UIButtonEventScript::setState(bool value) {
    if (!isCanChangeBackgroundByState) return;
    if (platform::ui::Sprite* bg = spriteBackground.get()) Utils::ChangeSpriteGrayAtlas(*bg, !value);
    if (platform::ui::Label* label = labelButtonName.get())
        label->setColor(value ? Color_::GetColor(255, 250, 142) : Color_::GetColor(158, 158, 158));
}

}  // namespace com::varn::manager
