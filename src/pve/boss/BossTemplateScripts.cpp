/*
 * Lays out a squad's cells and steps picture sequences in answer to messages. The layout runs on
 * request, by message or through a flag polled in update, while both animated scripts keep in fps
 * an index that wraps round their picture list. The boss's step is delayed by a named invoke, so
 * stopping it means cancelling that call as well as the clip.
 */
#include "pve/boss/BossTemplateScripts.h"

#include <algorithm>

#include "framework/Utils.h"
#include "platform/world/Animation.h"

namespace com::varn::pve::boss {

void BossSlash45EmbattleScript::update() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

void BossSlash45EmbattleScript::Reposition() {
    std::vector<platform::Node*> kids;
    for (platform::Node* c : node().children())
        if (!hideInactive || c->activeSelf()) kids.push_back(c);
    // Cells are placed in name order, not child order; the stable sort keeps the child order of
    // equal names.
    std::stable_sort(kids.begin(), kids.end(),
                     [](platform::Node* a, platform::Node* b) { return platform::Node::nameLess(a->name(), b->name()); });
    if (kids.empty()) return;
    // The first cell is the anchor and is never moved.
    float a = kids[0]->localPosition().x;
    float b = kids[0]->localPosition().y;
    for (std::size_t i = 1; i < kids.size(); ++i) {
        // Place within the line, 0 meaning a new line. With arrangement 0, cells of 200 by 200,
        // line steps of 100 and -100, maxPerLine 3 and the anchor at (0,0), cells 1 to 4 land at
        // (200,200), (400,400), (100,-100) and (300,100).
        const int d = maxPerLine >= 2 ? static_cast<int>(i) % maxPerLine : static_cast<int>(i);
        platform::Vec3 p = kids[i]->localPosition();
        if (d != 0) {
            const float fd = static_cast<float>(d);
            if (arrangement == 0)
                p.x = a + fd * cellWidth, p.y = b + fd * cellHeight;
            else
                p.x = a + fd * cellHeight, p.y = b + fd * cellWidth;
            kids[i]->setLocalPosition(p);
            continue;
        }
        if (arrangement == 0)
            a += switchLineWidth, b += switchLineHeight;
        else
            a += switchLineHeight, b += switchLineWidth;
        p.x = a, p.y = b;
        kids[i]->setLocalPosition(p);
        a = kids[i]->localPosition().x;
        b = kids[i]->localPosition().y;
    }
}

void BossSoliderScript::FightStart() {
    if (auto* anim = node().getComponent<platform::world::Animation>()) {
        anim->setEnabled(true);
        anim->Play(kClip);
    }
}

void BossSoliderScript::FightStop() {
    if (auto* anim = node().getComponent<platform::world::Animation>()) anim->setEnabled(false);
}

void BossSoliderScript::UpdateSprite() {
    if (Textrues.empty()) return;
    // Steps before showing: from 0 with three pictures the order is 1, 2, 0.
    fps = (fps + 1) % static_cast<int>(Textrues.size());
    if (obj)
        if (auto* tex = obj->getComponent<platform::ui::Texture>()) tex->texturePath = Textrues[static_cast<std::size_t>(fps)];
}

void BossUpdateScript::awake() { texture = node().getComponent<platform::ui::Texture>(); }

void BossUpdateScript::show(int index) {
    if (texture && index >= 0 && static_cast<std::size_t>(index) < TextruesFight.size())
        texture->texturePath = TextruesFight[static_cast<std::size_t>(index)];
}

void BossUpdateScript::StartFight() {
    fps = 0;
    if (auto* anim = node().getComponent<platform::world::Animation>()) anim->Play(kClip);
}

void BossUpdateScript::OnUpdateFight() {
    // The 1000.0 keeps the fraction: a draw of 120 gives a delay of 0.12.
    invoke("waitThenFight", manager::Utils::GetRand(50, 300) / 1000.0, [this] {
        if (TextruesFight.empty()) return;
        fps = (fps + 1) % static_cast<int>(TextruesFight.size());
        show(fps);
    });
}

void BossUpdateScript::StopFight() {
    fps = 0;
    show(0);
    if (auto* anim = node().getComponent<platform::world::Animation>()) anim->Stop(kClip);
    // Without this a pending step would still replace picture 0 after the stop.
    cancelInvoke("waitThenFight");
}

}  // namespace com::varn::pve::boss
