/*
 * Draws a star row, shows a short-lived speech bubble, turns a figure by dragging, and fills an
 * attribute block whose button sends a recruit or dismiss request.
 * GeneralsAttributeScript::UpdateAll stores the general's id and flag, and GeneralsOperationScript
 * reads them at the press, so the block has to be filled first. The drag is split in two: OnPress
 * records the starting point and update turns the figure from there.
 */
#include "game/GeneralWidgets.h"

#include <algorithm>
#include <iterator>

#include "net/RequestFactory.h"
#include "protocol/generals/GeneralRecord.h"
#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

platform::NodeRef GeneralTalk::talkObj;

namespace {

using com::varn::manager::setActive;

}  // namespace

void GeneralStar::setStar(int n) {
    star = n;
    node().setActive(n > 0);
    setIsOpen(true);
}

void GeneralStar::setIsOpen(bool open) {
    if (!open) {
        for (auto& s : stars) setActive(s.get(), false);
        return;
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        platform::ui::Sprite* s = stars[i].get();
        if (!s) continue;
        const bool on = static_cast<int>(i) < star;
        s->node().setActive(on);
        if (on) s->setSpriteName(kLit);
    }
    const platform::Vec3 p = node().localPosition();
    // Half of the row's extra width comes off x to keep the row centred: 1 star gives 52, 3 stars
    // give 52 - (78 - 26) / 2 = 26.
    node().setLocalPosition({kOneStarX - (static_cast<float>(star) * kStarWidth - kStarWidth) / 2, p.y, p.z});
}

void GeneralStar::setStar2(int n) {
    // The cap keeps the index inside the row, and a zero or negative n lights nothing. star is not
    // updated, so a later setIsOpen(true) still goes by the old count.
    const int count = std::min<int>(n, static_cast<int>(stars.size()));
    for (int i = 0; i < count; ++i)
        if (auto* s = stars[i].get()) s->setSpriteName(kLit);
}

void GeneralStar::Star3(int lit, int total) {
    // Hiding every sprite first removes stars left over from a longer row. With five sprites,
    // Star3(3, 5) lights indices 0 to 2 and gives 3 and 4 the empty sprite; unlike setIsOpen it
    // does not move the row.
    for (auto& s : stars) setActive(s.get(), false);
    const int shown = std::clamp<int>(total, 0, static_cast<int>(stars.size()));
    for (int i = 0; i < shown; ++i)
        if (auto* s = stars[i].get()) s->setSpriteName(i < lit ? kLit : kEmpty);
    star = shown;
    for (int i = 0; i < star; ++i) setActive(stars[i].get(), true);
}

void GeneralStar::PlayAniamtion(int index) {
    if (index < 1 || index > static_cast<int>(stars.size()) || effect.empty()) return;
    platform::ui::Sprite* s = stars[index - 1].get();
    platform::App* app = node().scene().app();
    if (!s || !app) return;
    app->templates().instantiate(effect, &s->node());
}

void GeneralTalk::setTalkInfo(const std::string& text) {
    if (labelTalk) {
        labelTalk->markup = false;
        labelTalk->setText(text);
    }
    invoke("DestroySelf", kLifeSeconds);
}

void GeneralTalk::DestroySelf() {
    node().setActive(false);
    node().destroy();
    // talkObj may refer to a newer bubble by now, so it is cleared only while it still refers to
    // this one.
    if (talkObj.get() == &node()) talkObj = {};
}

void GeneralTalk::onDestroy() {
    if (talkObj.get() == &node()) talkObj = {};
}

platform::Vec3 GeneralTouchDrag::pointer() const {
    for (const platform::Node* p = &node(); p; p = p->parent())
        if (auto* r = p->getComponent<platform::ui::UIRoot>(); r && r->system()) {
            const platform::ui::Vec2 at = r->system()->pointerPosition();
            return {at.x, at.y, 0};
        }
    return {};
}

void GeneralTouchDrag::OnPress(bool pressed) {
    if (!pressed) {
        state = 0;
        return;
    }
    // oldX is the figure's y angle at the press. update adds the drag to it and not to the current
    // angle, so nothing accumulates from frame to frame.
    if (platform::Node* figure = generalTRANS.get()) oldX = figure->localEulerAngles().y;
    const platform::Vec3 at = pointer();
    mousepos_first_x = at.x;
    mousepos_first_y = at.y;
    mousepos_first_z = at.z;
    state = 1;
}

void GeneralTouchDrag::update() {
    if (state != 1) return;
    platform::Node* figure = generalTRANS.get();
    if (!figure) return;
    const platform::Vec3 at = pointer();
    if (at.x == mousepos_first_x && at.y == mousepos_first_y) return;
    // Pressed at x 200 with the figure at 30 degrees, a pointer now at 150 gives 30 + 50 = 80. The
    // x and z angles become 0.
    figure->setLocalEulerAngles({0, oldX + (mousepos_first_x - at.x), 0});
}

void GeneralsAttributeScript::UpdateAll(int, const std::shared_ptr<com::varn::messages::GeneralResponse>& gp,
                                        bool ownership) {
    if (!gp) return;
    const auto& g = *gp;
    hasOwnership = ownership;
    generalId = g.General_id();
    auto write = [](const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i,
                    const std::string& text) {
        // A template with fewer labels, or with an empty slot, simply goes without that text.
        if (i >= labels.size() || !labels[i]) return;
        labels[i]->markup = false;
        labels[i]->setText(text);
    };
    const auto* adv = g.AdvProp().get();
    const auto* base = g.BaseProp().get();
    write(generalsAttributeL1, 0, "生命:" + std::to_string(adv ? adv->MaxHp() : 0));
    write(generalsAttributeL1, 1, "武力:" + std::to_string(base ? base->Power() : 0));
    write(generalsAttributeL1, 2, "技能:" + std::to_string(base ? base->Skill() : 0));
    write(generalsAttributeL1, 3, "法术:" + std::to_string(base ? base->Magic() : 0));
    write(generalsAttributeL1, 4, g.Name().value_or("") + " Lv:" + std::to_string(g.Level()));
    write(generalsAttributeL2, 0, std::to_string(g.Star_lvl()));
    write(generalsAttributeL2, 1, g.Category().value_or(""));
    write(generalsAttributeL2, 2, g.TacticsName().value_or(""));
    write(generalsExplain, 0, g.Category_intro().value_or(""));
    write(generalsExplain, 1, g.Tactics_intro().value_or(""));
    write(generalsExplain, 2, g.General_intro().value_or(""));
    // The button is found by node name in the whole scene, not under this block, so renaming that
    // node leaves its label unchanged.
    if (platform::Node* button = node().scene().find(kOperationButton))
        if (auto* label = button->getComponentInChildren<platform::ui::Label>(true)) label->setText(ownership ? "招募" : "下野");
    if (spriteZhanFa.size() > 1 && spriteZhanFa[1]) {
        platform::ui::Sprite& badge = *spriteZhanFa[1];
        badge.node().setActive(g.Attack_type() != 0);
        static constexpr const char* kBadges[] = {"window2_bg20_02", "window2_bg20_04", "window2_bg20_05",
                                                  "window2_bg20_03", "window2_bg20_06", "window2_bg20_02"};
        const std::size_t type = g.Attack_type();
        // Type 0 has hidden the badge. Types 1 to 6 pick a sprite, type 4 taking kBadges[3], and a
        // higher type leaves the sprite name as it was.
        if (type >= 1 && type <= std::size(kBadges)) badge.setSpriteName(kBadges[type - 1]);
    }
}

void GeneralsOperationScript::OnPress(bool pressed) {
    // The release message is ignored, so one press sends one request.
    if (!pressed) return;
    platform::Node* root = objl.get();
    auto* block = root ? root->getComponentInChildren<GeneralsAttributeScript>(true) : nullptr;
    if (!block) return;
    SendGeneralsOperation(block->Id(), block->HasOwnership());
}

void GeneralsOperationScript::SendGeneralsOperation(std::int32_t id, bool hasOwnership) {
    com::varn::io::RequestFactory::GetGeneralsOperation(id, hasOwnership);
}

}  // namespace com::varn::generals
