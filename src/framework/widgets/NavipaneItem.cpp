/*
 * Keeps a tab's checked state as part of a radio group and reports a new choice by name to the
 * receiver. Clicks and setIsChecked both end in check, which clears the other tabs of the root,
 * redraws this one and, if asked, sends the tab's index.
 */
#include "framework/widgets/NavipaneItem.h"

#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "platform/core/Message.h"

namespace com::varn::manager {

std::string NavipaneItem::Name() const { return labelName ? labelName->text : std::string(); }

void NavipaneItem::setName(const std::string& text) {
    if (platform::ui::Label* l = labelName.get()) l->setText(text);
}

void NavipaneItem::OnClick() {
    if (!enabled()) return;
    // The hook may destroy this tab, so the handle is tested before any member is used again.
    const platform::ComponentHandle self = ref();
    if (iGuideNotify* hook = Notify()) hook->CallbackNotify();
    if (self) check(true, true);
}

void NavipaneItem::check(bool state, bool sendMsg) {
    if (state) {
        // A tab already checked neither redraws nor sends again.
        if (mChecked) return;
        if (platform::Node* root = radioButtonRoot.get())
            for (NavipaneItem* other : root->getComponentsInChildren<NavipaneItem>(true))
                if (other != this && other->radioButtonRoot == radioButtonRoot) other->check(false, false);
    }
    mChecked = state;
    applyLook();
    if (!state || !sendMsg) return;
    platform::Node* receiver = m_eventReceiver.get();
    if (!receiver) return;
    if (SceneManager::HasInstance()) SceneManager::Instance()->lockAllKey();
    platform::sendMessage(*receiver, m_eventFunctionName, platform::Arg(m_index));
}

void NavipaneItem::applyLook() {
    if (platform::ui::Label* l = labelName.get()) {
        // 32 unchecked and 40 checked on a label the size of 32: the template's size and a
        // quarter more, so that a tab reads at the size of its screen's other texts.
        if (!m_labelRest) m_labelRest = l->node().localScale();
        // Scaling starts from the stored rest size, so repeated checks do not compound: 0.8
        // becomes 1.0 and goes back to 0.8.
        const platform::Vec3 rest = *m_labelRest;
        l->node().setLocalScale(mChecked ? platform::Vec3{rest.x * 40 / 32, rest.y * 40 / 32, rest.z} : rest);
        l->setColor(mChecked ? Color_::GetColor(0, 126, 234, 255) : platform::Color{1, 1, 1, 1});
    }
    const std::size_t look = mChecked ? 1 : 0;
    // A tab without a sprite for its state keeps the current background.
    if (platform::ui::Sprite* bg = spriteBackground.get(); bg && look < spriteIds.size())
        bg->setSpriteName(std::to_string(spriteIds[look]));
}

}  // namespace com::varn::manager
