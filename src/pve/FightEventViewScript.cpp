/*
 * Spins the dice reels and sends the icons they stop on. OnStartDiceEvent() starts each reel after
 * a short random delay, and StopAll later tells them all to stop. A reel speeds up in faster(),
 * slows down in faster2() and reports through _StopMove() to EndMove(); once the reports match the
 * number of reels, EndShine() and sendResult() follow. The icon is drawn in StopMove(), before the
 * slowdown, so the movement merely leads to a result already fixed.
 */
#include "pve/FightEventViewScript.h"

#include "data/tables/VipManager.h"
#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "pve/DungeonEvent.h"

namespace com::varn::pve {

using platform::tween::TweenPosition;

void EventTickItem::awake() {
    m_resourseNum = diceIconCount();
    if (!tickItems) return;
    m_home = tickItems->localPosition();
    platform::App* app = scene().app();
    // One sprite per icon: the first is copied for each one the strip lacks.
    if (app && !sprite_items.empty() && sprite_items[0]) {
        platform::Node& first = sprite_items[0]->node();
        while (static_cast<int>(sprite_items.size()) < m_resourseNum) {
            const float y = -vH * static_cast<float>(sprite_items.size());
            platform::Node* copy = app->templates().clone(first, first.parent(), platform::res::Placement::at({0, y, -0.03f}));
            // A failed copy leaves the vector's size as it was, so going on would loop forever.
            if (!copy) break;
            copy->setName("sprite - item - " + std::to_string(sprite_items.size() + 1));
            sprite_items.emplace_back(copy->getComponent<platform::ui::Sprite>());
        }
    }
    const auto& icons = scene::dungeonMap::EventManager::instance().GetDiceIcon();
    for (std::size_t i = 0; icons && i < sprite_items.size() && i < icons->size(); ++i)
        if (sprite_items[i]) sprite_items[i]->setSpriteName((*icons)[i]);
}

void EventTickItem::dim(float alpha) {
    for (auto& s : sprite_items)
        if (s) s->color.a = alpha;
}

void EventTickItem::setLoop(float duration) {
    // Strip and copy have to share one duration, or the gap between them would change while they
    // loop.
    for (platform::Node* n : {tickItems.get(), m_copy.get()})
        if (n)
            if (auto* t = n->getComponentExact<TweenPosition>()) t->duration = duration;
}

void EventTickItem::_StartMove() {
    if (!tickItems || m_spinning) return;
    m_spinning = true;
    dim(0.5f);
    m_duration = kStartDuration;
    // The strip runs from home to home - span and the copy from home + span to home. With 6 icons
    // 105 apart the span is 630. When the loop restarts, the strip takes the place the copy has
    // just reached, so the jump doesn't show.
    const float span = vH * static_cast<float>(m_resourseNum);
    if (platform::App* app = scene().app(); app && !m_copy) {
        if (platform::Node* copy = app->templates().clone(*tickItems, tickItems->parent())) {
            copy->setName(tickItems->name() + " - clone");
            m_copy = copy;
        }
    }
    auto loop = [&](platform::Node& n, platform::Vec3 from, platform::Vec3 to) {
        auto& t = platform::tween::beginTween<TweenPosition>(n, m_duration, to);
        t.from = from;
        t.style = 1;  // loop
    };
    loop(*tickItems, m_home, m_home - platform::Vec3{0, span, 0});
    if (m_copy) loop(*m_copy, m_home + platform::Vec3{0, span, 0}, m_home);
    if (MParnt) invokeRepeating("faster", MParnt->duration_delay, MParnt->duration_delay, [this] { faster(); });
}

void EventTickItem::faster() {
    const float minimum = MParnt ? MParnt->duration_min : 0.1f;
    const float step = MParnt ? MParnt->duration_minus : 0.1f;
    // A shorter duration means a faster reel. With the defaults it falls from 1.5 to 0.1 in about
    // 14 steps of 0.1 s, so a reel that started late may still be speeding up when faster2()
    // begins. The assignment after the branch undoes a step that went below the minimum.
    if (m_duration > minimum) {
        m_duration -= step;
        setLoop(m_duration);
        return;
    }
    m_duration = minimum;
    setLoop(m_duration);
    cancelInvoke("faster");
}

void EventTickItem::StopMove() {
    m_itemIndex = manager::Utils::GetRand(0, std::max(0, m_resourseNum - 1));
    const float delay = MParnt ? MParnt->duration_delay : 0.1f;
    invokeRepeating("faster2", delay, kSlowDownPeriod, [this] { faster2(); });
}

void EventTickItem::faster2() {
    // From 0.1 up to 0.5 in steps of 0.01 every 0.02 s, the slowdown takes about 0.8 s.
    if (m_duration < kSlowest) {
        m_duration += kSlowDownStep;
        setLoop(m_duration);
        return;
    }
    cancelInvoke("faster2");
    if (!tickItems) return;
    // One last move brings icon ItemIndex into the window.
    const float y = vH * static_cast<float>(m_itemIndex);
    // Icon k sits at -vH * k inside the strip, so raising the strip by vH * k puts it in the
    // window: icon 2 needs y = 210.
    auto& strip = platform::tween::beginTween<TweenPosition>(*tickItems, m_duration, platform::Vec3{0, y, 0});
    strip.eventReceiver = &node();
    strip.callWhenFinished = "_StopMove";
    if (m_copy) {
        // The copy fills the side where the strip ends. With 6 icons, icon 2 puts it at -420,
        // right below the strip; icon 0 has nothing above it, so the copy goes to 630, right
        // above.
        const float copyY = m_itemIndex == 0 ? vH * static_cast<float>(m_resourseNum)
                                             : vH * static_cast<float>(m_itemIndex - m_resourseNum);
        platform::tween::beginTween<TweenPosition>(*m_copy, m_duration, platform::Vec3{0, copyY, 0});
    }
}

void EventTickItem::_StopMove() {
    // Lets each spin report once, since EndMove() counts the reports.
    if (!m_spinning) return;
    m_spinning = false;
    dim(1);
    if (tAlpha) tAlpha->playForward();
    cancelInvoke("faster");
    cancelInvoke("faster2");
    if (MParnt) MParnt->EndMove();
}

void FightEventViewScript::OnStartDiceEvent() {
    if (m_isStartDice) return;
    m_isStartDice = true;
    for (platform::Node* n : {diceCg.get(), textureBg.get(), spriteBackgroundFrame.get()})
        if (n) n->setActive(false);
    if (objDice) objDice->setActive(true);
    for (auto& reel : tickItems)
        if (reel) reel->invoke("_StartMove", manager::Utils::GetRand(10, 50) / 100.0);
    invoke("StopAll", kStopAfter, [this] {
        for (auto& reel : tickItems)
            if (reel) reel->StopMove();
    });
}

void FightEventViewScript::EndMove() {
    if (++m_count < static_cast<int>(tickItems.size())) return;
    // EndShine() is called from here just when there is no shine to play; otherwise it has to come
    // in as the message the class registers.
    if (!tAlpha) {
        EndShine();
        return;
    }
    tAlpha->node().setActive(true);
    tAlpha->playForward();
}

void FightEventViewScript::EndShine() {
    if (tAlpha) tAlpha->node().setActive(false);
    bool same = !tickItems.empty();
    for (auto& reel : tickItems)
        if (!reel || !tickItems[0] || reel->ItemIndex() != tickItems[0]->ItemIndex()) same = false;
    if (same && maxTip) maxTip->setActive(true);
    invoke("SendResult", kSendAfter, [this] { sendResult(); });
}

void FightEventViewScript::sendResult() {
    auto result = [&](std::size_t k) {
        // Icons count from 0 and dice from 1, so icon 0 is sent as 1; a 0 stands for a reel that
        // isn't there.
        return static_cast<std::uint8_t>(k < tickItems.size() && tickItems[k] ? tickItems[k]->ItemIndex() + 1 : 0);
    };
    // The dungeon map learns whether the general was won from the server's answer.
    sendDungeonEvent(m_generalId, DungeonEventKind::Dice, result(0), result(1), result(2));
    // Closes after 3 s without waiting for the server's answer.
    invoke("delayClose", kCloseAfter, [this] { OnBack(); });
}

void FightEventViewScript::EndViewTips() {
    invoke("delayClose", kCloseAfterHints, [this] { OnBack(); });
}

}  // namespace com::varn::pve
