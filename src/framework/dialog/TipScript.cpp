/*
 * Queues short messages per screen and plays them in that screen's slots. A message enters through
 * appendTip and waits until activeTip finds a free slot with its index; the slot's setMessage then
 * clones the tip template, fills it by setMsg and starts the animation. When a timed animation
 * ends, the clone is destroyed, and after a short delay callback frees the slot and pumps the
 * queue again. Separately, TipAlphaScript passes an animated alpha on to widgets.
 */
#include "framework/dialog/TipScript.h"

#include <algorithm>

#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::manager::dialog {

namespace {

// The label's printed width in UI units (its scale included).
float labelWidth(const platform::ui::Label& l) { return l.printedSizeUnits().x; }

}  // namespace

// ---- tip ----

void TipScript::setMsg(const TipMessage& message) {
    Message = message;
    if (!label) label = node().getComponentInChildren<platform::ui::Label>(true);
    if (!message.label.empty() && label) label->setText(message.label);

    // The sprite is looked up only when the message names an icon, so a text-only tip without a
    // sprite reference skips the icon part.
    if (!sprite && !message.spriteName.empty()) sprite = node().getComponentInChildren<platform::ui::Sprite>(true);
    bool spriteShown = false;
    if (sprite) {
        if (!message.spriteName.empty()) {
            sprite->node().setActive(true);
            sprite->setSpriteName(message.spriteName);
            sprite->makePixelPerfect();
            platform::ui::Vec2 size = sprite->size();
            // Tall icons shrink to the height limit in proportion: 100 by 76 becomes 50 by 38.
            // Smaller ones keep their pixel size.
            if (size.y > kMaxIconHeight && size.y > 0) {
                sprite->setSize({size.x * kMaxIconHeight / size.y, kMaxIconHeight});
                sprite->setDepth(1);
            }
            if (label) {
                platform::Vec3 p = sprite->node().localPosition();
                // A label 100 units wide puts the icon at x = -53, which is 3 units left of the
                // edge of a label centred on 0.
                p.x = -0.5f * labelWidth(*label) - SPRITE_LABEL_DISTANCE;
                sprite->node().setLocalPosition(p);
            }
            spriteShown = true;
        } else {
            sprite->node().setActive(false);
        }
    }

    if (background) {
        float width = label ? labelWidth(*label) : 0;
        // A label of 100 with an icon of 50 gives 100 + 50 + 3, and the padding of 16 makes the
        // background 169 wide.
        if (spriteShown) width += sprite->size().x + SPRITE_LABEL_DISTANCE;
        background->setSize({width + kBackgroundPadding, background->size().y});
        if (spriteShown) {
            platform::Vec3 p = background->node().localPosition();
            // The shift is relative to the current position, so it counts on a tip being filled
            // once; setMessage makes a new copy for each message.
            p.x -= sprite->size().x * 0.5f - SPRITE_LABEL_DISTANCE * 0.5f;
            background->node().setLocalPosition(p);
        }
    }
}

// ---- slot ----

void TipItemPosition::start() {
    if (!viewer) viewer = node().findInParents<SceneViewer>(kViewerSearchDepth);
    if (viewer) TipQueue::of(*viewer).registTipItem(this);
}

void TipItemPosition::setMessage(const TipScript::TipMessage& message) {
    using Type = TipScript::TipAnimationType;
    // The slot is taken before anything can fail, so the queue cannot hand it a second message
    // meanwhile.
    mIsFree = false;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kTipTemplateId);
    platform::Node* copy = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
    element = copy ? copy->getComponent<TipScript>() : nullptr;
    if (!element) {
        platform::Log::error("TipItemPosition: no tip template");
        if (copy) copy->destroy();
        // Even without a usable template the slot is freed after the delay. The message is dropped
        // and the ones behind it still get their turn.
        invoke("callback", delay);
        return;
    }
    copy->setLayerRecursiveForced(node().layer());
    TipScript::TipMessage shown = message;
    // A slot setting from 1 to 4 overrides the message's animation: a slot set to 3 holds a
    // message that asked for Upward. With 0 the message decides.
    if (animationType != static_cast<int>(Type::NONE) && animationType >= 0 && animationType <= 4)
        shown.animationType = static_cast<Type>(animationType);
    element->setMsg(shown);

    switch (shown.animationType) {
    case Type::Shine:
        shineCount = 0;
        shineShot();
        // The first toggle has just happened, the rest follow by timer. With 10 toggles at 0.25
        // seconds, the eleventh call comes after 2.5 seconds and removes the tip.
        invokeRepeating("shineShot", duration_shine, duration_shine);
        break;
    case Type::Upward:
    case Type::Leftward: {
        auto& move = element->node().addComponent<platform::tween::TweenPosition>();
        move.method = static_cast<int>(shown.animationType == Type::Upward ? platform::tween::Method::EaseInOut
                                                                           : platform::tween::Method::EaseIn);
        move.from = platform::Vec3{};
        move.to = shown.animationType == Type::Upward ? platform::Vec3{0, distance_position, 0}
                                                      : platform::Vec3{distance_position, 0, 0};
        move.duration = duration_position;
        move.eventReceiver = &node();
        move.callWhenFinished = "EndPosition";
        move.play(true);
        break;
    }
    case Type::Hold: invoke("EndPosition", duration_position); break;
    case Type::NONE: break;
    }
}

void TipItemPosition::shineShot() {
    ++shineCount;
    if (shineCount <= shineMaxCount) {
        if (element) element->node().setActive(!element->node().activeSelf());
        return;
    }
    cancelInvoke("shineShot");
    if (element) element->node().destroy();
    invoke("callback", delay);
}

void TipItemPosition::EndPosition() {
    if (element) element->node().destroy();
    invoke("callback", delay);
}

void TipItemPosition::callback() {
    // Must come before EndTip, since the pump passes over slots that are not free.
    mIsFree = true;
    if (viewer) TipQueue::of(*viewer).EndTip();
}

// ---- the screen's queue ----

TipQueue& TipQueue::of(SceneViewer& screen) {
    if (auto* q = screen.node().getComponent<TipQueue>()) return *q;
    return screen.node().addComponent<TipQueue>();
}

void TipQueue::registTipItem(TipItemPosition* tip) {
    if (!tip) return;
    for (const auto& t : tipItemPositions)
        if (t.get() == tip) return;
    tipItemPositions.emplace_back(tip);
    // Messages may have been queued before this slot registered, so it is offered to them at once.
    activeTip();
}

void TipQueue::appendTip(const std::string& message, int index) {
    TipScript::TipMessage m;
    m.label = message;
    m.index = index;
    appendTip(m);
}

void TipQueue::appendTip(const TipScript::TipMessage& message) {
    // Equality looks at index and text only, so the same text with another icon counts as a
    // duplicate while the first still waits. Once shown, a message has left the list and the same
    // text can be queued again.
    if (std::find(tipMessages.begin(), tipMessages.end(), message) == tipMessages.end()) tipMessages.push_back(message);
    activeTip();
}

bool TipQueue::activeTip(const TipScript::TipMessage& message) {
    for (auto& slot : tipItemPositions) {
        if (slot && slot->IsFree() && slot->index == message.index) {
            slot->setMessage(message);
            return true;
        }
    }
    return false;
}

void TipQueue::activeTip() {
    std::erase_if(tipItemPositions, [](const platform::ComponentRef<TipItemPosition>& s) { return !s; });
    std::vector<int> waiting;  // indexes whose earlier message found no slot: keep their order
    for (auto it = tipMessages.begin(); it != tipMessages.end();) {
        // With A and B for index 0, C for index 1 and only slot 1 free, A is marked as waiting, B
        // is passed over so it cannot overtake A, and C is shown.
        if (std::find(waiting.begin(), waiting.end(), it->index) == waiting.end()) {
            const TipScript::TipMessage message = *it;
            if (activeTip(message)) {
                it = tipMessages.erase(it);
                continue;
            }
            waiting.push_back(message.index);
        }
        ++it;
    }
}

// ---- alpha relay ----

void TipAlphaScript::start() {
    if (widgets.empty())
        for (auto* w : node().getComponentsInChildren<platform::ui::Widget>()) widgets.emplace_back(w);
    // The starting alpha is only remembered, not written; widgets keep their own until the value
    // changes.
    m_last = alphaValue;
}

void TipAlphaScript::update() {
    if (alphaValue == m_last) return;
    for (auto& w : widgets)
        if (w) w->setAlpha(alphaValue);
    m_last = alphaValue;
}

}  // namespace com::varn::manager::dialog
