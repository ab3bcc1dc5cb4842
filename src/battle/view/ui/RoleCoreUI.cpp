/*
 * Turns the actors' reports about a role into slider moves, damage-type marks and floating popups.
 * An hp report updates the bar, then may raise a number, a mark and a defence popup; the popups
 * are placed under a shared root and follow the bar's Target, so Target must be set before reports
 * arrive. Numbers go back to their pool or are destroyed after a fixed time, while defence popups
 * are always made new and destroyed. Number texts are coded as letters, with separate letter
 * ranges for the styles, so text and label font must fit together.
 */
#include "battle/view/ui/RoleCoreUI.h"

#include <algorithm>
#include <cstdlib>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/view/ui/FightCoreUI.h"
#include "battle/view/ui/IFightDataLoader.h"
#include "battle/view/ui/RoleUIResources.h"
#include "battle/model/TempleteManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UISliderBlock.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Node.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/battle/UnitCopy.h"
#include "startup/PoolManager.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::Utils;

// The decimal digits of |value|, each written as `zero` + digit.
std::string letters(int value, char zero) {
    // Widened before negating, since the lowest int has no positive int counterpart. For example
    // -305 with 'a' gives "daf".
    const long long v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    for (char& c : digits) c = static_cast<char>(zero + (c - '0'));
    return digits;
}

// One sign character, then the text (appended: GCC 12 at -O3 misreads a concatenation onto a
// temporary as an overlapping copy).
std::string withSign(char sign, const std::string& text) {
    std::string out(1, sign);
    out += text;
    return out;
}

// Stops a running slide so that a direct value stays.
void setDirect(platform::ui::Slider& slider, float v) {
    if (auto* tw = slider.node().getComponent<SliderValueTween>()) tw->setEnabled(false);
    slider.setValue(v);
}

void showSprite(platform::ui::Sprite* s, bool shown) {
    if (s) Utils::SetActive(&s->node(), shown);
}

}  // namespace

// Linear: from 0.8 to 0.3 at f = 0.5 the slider stands at 0.55.
void SliderValueTween::onUpdate(float f, bool) {
    if (platform::ui::Slider* s = slider.get()) s->setValue(from + (to - from) * f);
}

// ---- RoleCoreUI --------------------------------------------------------------------------

void RoleCoreUI::slide(platform::ui::Slider& slider, float to) {
    auto* tw = slider.node().getComponent<SliderValueTween>();
    if (!tw) tw = &slider.node().addComponent<SliderValueTween>();
    tw->slider = &slider;
    tw->from = slider.value();
    tw->to = to;
    tw->duration = kSlideTime;
    tw->resetToBeginning();
    tw->play(true);
}

void RoleCoreUI::UpdateHp(int hp, int maxHp, int change, std::uint8_t damageType, bool showSlideBar,
                          std::uint8_t defenseType, int defenseValue, bool) {
    // A role without a maximum shows an empty bar instead of dividing by zero.
    HpProgress = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
    // No change means a plain refresh: the bar is set at once, without a number, a defence popup
    // or a call of the harm hook. 250 of 1000 hp gives 0.25.
    if (change == 0) {
        showDamageType(damageType);
        if (sliderHp) setDirect(*sliderHp, HpProgress);
        if (sliderBlock) sliderBlock->setValue(HpProgress);
        return;
    }
    if (OnUpdateHarm) OnUpdateHarm(change);
    if (showSlideBar) {
        if (node().activeInHierarchy()) {
            if (sliderHp) slide(*sliderHp, HpProgress);
            if (sliderBlock) sliderBlock->setValue(HpProgress);
        }
    } else if (sliderHp) {
        setDirect(*sliderHp, HpProgress);
    }
    addBloodUI(change, damageType);
    showDamageType(damageType);
    if (defenseType == 1) UpdateDefense(1, defenseValue, damageType);
}

void RoleCoreUI::UpdateDander(int dander, int, int change, bool showSlideBar) {
    if (!sliderDander) return;
    Utils::SetActive(danderFull.get(), dander > 99);
    const float v = std::clamp(static_cast<float>(dander) / 100.0f, 0.0f, 1.0f);
    if (change != 0 && showSlideBar && node().activeInHierarchy())
        slide(*sliderDander, v);
    else
        setDirect(*sliderDander, v);
}

// Lets only type 1 through, while addDamageType passes type 4 as well.
void RoleCoreUI::SetDamageType(std::uint8_t damageType) {
    if (damageType == 1) showDamageType(1);
}

// Only types 1 and 4 have a mark; others leave the current one alone. A repeated hit rewinds the
// running animation. Its end calls EndShowSpriteDamageType by name on this node, which hides the
// mark again, so the name must stay registered.
void RoleCoreUI::showDamageType(std::uint8_t damageType) {
    if (damageType != 1 && damageType != 4) return;
    if (spriteDamageType) spriteDamageType->setSpriteName(damageType == 1 ? "1200371" : "1200372");
    com::varn::manager::iTweenGroup* g = tweenDamageType.get();
    if (!g) return;
    Utils::SetActive(&g->node(), true);
    g->ResetToBegin();
    g->Receiver = &node();
    g->functionName = "EndShowSpriteDamageType";
    g->OnStart(false);
}

void RoleCoreUI::EndShowSpriteDamageType() {
    if (tweenDamageType) Utils::SetActive(&tweenDamageType->node(), false);
}

// Falls back step by step: the battle screen's role root, then the bar's parent, then the bar
// itself when it has no parent. The result is therefore never null.
platform::Node* RoleCoreUI::popupRoot() const {
    if (IFightDataLoader* loader = IFightDataLoader::Instance)
        if (auto* ui = dynamic_cast<FightCoreUI*>(loader->UI()))
            if (platform::Node* root = ui->roleUIRoot.get()) return root;
    return node().parent() ? node().parent() : &node();
}

void RoleCoreUI::addBloodUI(int change, std::uint8_t damageType) {
    // Gains and type 0 use the first number template, other losses the second. A gain is always
    // written as type 8, whatever type was reported: +120 becomes "lopn".
    int poolId = change > 0 || damageType == 0 ? RoleUIResources::kBlood0 : RoleUIResources::kBlood1;
    platform::Node* o = RoleUIResources::Take(poolId, popupRoot());
    if (!o) return;
    RoleUIResources::Follow(*o, Target.get());
    if (auto* blood = o->getComponent<BloodUI>())
        blood->SetDamage(change, change > 0 ? 8 : damageType, poolId);
}

// The sign picks the template: a gain takes the first, a loss the second. Zero raises nothing.
void RoleCoreUI::UpdateSkillDander(int changeDander) {
    if (changeDander == 0) return;
    int poolId = changeDander >= 1 ? RoleUIResources::kDander0 : RoleUIResources::kDander1;
    platform::Node* o = RoleUIResources::Take(poolId, popupRoot());
    if (!o) return;
    RoleUIResources::Follow(*o, Target.get());
    if (auto* blood = o->getComponent<BloodUI>()) blood->SetDander(changeDander, poolId);
}

void RoleCoreUI::UpdateDefense(std::uint8_t defenseType, int defenseValue, std::uint8_t damageType) {
    auto tmpl = RoleUIResources::Template("DefenseTypeUI");
    if (!tmpl) return;
    platform::Node* o = Utils::getInst(tmpl, popupRoot());
    if (!o) return;
    RoleUIResources::Follow(*o, Target.get());
    if (auto* popup = o->getComponent<DefenseTypeUI>()) popup->SetValue(defenseType, defenseValue, damageType);
    // This popup does not come from a pool, so it is timed for destruction here instead of being
    // freed.
    o->destroyAfter(DefenseTypeUI::kLifeTime);
}

void RoleCoreUI::ShowHpMpBar() {
    if (!m_hiddenForGood) Utils::SetActive(barRoot.get(), true);
}

void RoleCoreUI::HideHpMpBar() {
    if (!m_hiddenForGood) Utils::SetActive(barRoot.get(), false);
}

void RoleCoreUI::HideHpMpAllways() {
    // Hides first: once the flag is set, HideHpMpBar does nothing. From then on both show and hide
    // calls are ignored until clearHiddenForGood.
    HideHpMpBar();
    m_hiddenForGood = true;
}

// Does nothing until the role has its data and its response, which holds the maximum hp; call it
// after Host is set.
void RoleCoreUI::CountHpBlockSize() {
    if (!sliderBlock) return;
    AIOrder* host = Host.get();
    AIData* data = host ? host->_Host()->_Data() : nullptr;
    if (!data || !data->_Response) return;
    sliderBlock->setBlockSize(Utils::GetSliderHpBlockSize(data->_Response->MaxHp()));
}

// ---- RoleUI ------------------------------------------------------------------------------

void RoleUI::GeneralType(int type) {
    if (!spriteGeneralType) return;
    switch (type) {
        case 1: spriteGeneralType->setSpriteName("1200286"); break;
        case 2: spriteGeneralType->setSpriteName("1200285"); break;
        case 3: spriteGeneralType->setSpriteName("1200287"); break;
        case 4: spriteGeneralType->setSpriteName("1200352"); break;
        default: spriteGeneralType->setSpriteName(""); break;
    }
}

// ---- BloodUI -----------------------------------------------------------------------------

std::string BloodUI::DamageText(int value, std::uint8_t type) {
    const bool up = value >= 1;
    switch (type) {
        case 5:
        case 10: return withSign(up ? 'x' : 'y', letters(value, 'a'));
        case 6:
        case 9: return withSign(up ? 'X' : 'Y', letters(value, 'A'));
        case 7: return withSign(up ? 'L' : 'M', letters(value, 'N'));
        case 8: return withSign(up ? 'l' : 'm', letters(value, 'n'));
        default: return up ? withSign('+', std::to_string(value)) : std::to_string(value);
    }
}

// Same letters as damage types 5 and 10: 25 gives "xcf".
std::string BloodUI::DanderText(int value) { return withSign(value >= 1 ? 'x' : 'y', letters(value, 'a')); }

void BloodUI::SetDamage(int value, std::uint8_t type, int poolId) {
    // PoolId is stored before play, whose timer decides by it where the node goes.
    PoolId = poolId;
    Value = value;
    if (label) label->setText(DamageText(value, type));
    platform::ui::Sprite* effect = spriteEffect.get();
    switch (type) {
        case 0:
        case 8: showSprite(effect, false); break;
        case 1:
        case 2:
        case 3:
        case 4:
            showSprite(effect, true);
            if (effect) effect->setSpriteName(type == 1 ? "1200371" : type == 2 ? "1200366" : type == 3 ? "1200370" : "1200372");
            break;
        default: break;
    }
    play();
}

void BloodUI::SetDander(int value, int poolId) {
    PoolId = poolId;
    Value = value;
    if (label) label->setText(DanderText(value));
    play();
}

void BloodUI::play() {
    if (com::varn::manager::iTweenGroup* g = tweenGroup.get()) {
        g->ResetToBegin();
        g->OnStart(false);
    }
    // A reused popup may still have a removal pending from its last showing, which would cut the
    // new number short; cancelling leaves one timer of 0.8 seconds.
    cancelInvoke("Remove");
    invoke("Remove", kLifeTime, [this] {
        // PoolId is read when the timer fires, not when it is set. With id 0, or without an active
        // pool manager, the node is destroyed.
        if (PoolId != 0 && com::oru::manager::PoolManager::IsActive())
            com::oru::manager::PoolManager::Instance()->Free(PoolId, &node());
        else
            node().destroy();
    });
}

// ---- DefenseTypeUI -----------------------------------------------------------------------

void DefenseTypeUI::SetValue(std::uint8_t defenseType, int defenseValue, std::uint8_t) {
    const char* name = nullptr;
    switch (defenseType) {
        case 1: name = "300103"; break;
        case 2: name = "300102"; break;
        case 3: name = "300100"; break;
        case 4: name = "300101"; break;
        case 5: name = "300057"; break;
        case 6: name = "1200368"; break;
        // An unknown type leaves sprite and text untouched.
        default: return;
    }
    if (sprite) {
        sprite->setSpriteName(name);
        // Comes after the name, since the size is taken from the sprite now set.
        sprite->makePixelPerfect();
    }
    // Only type 1 shows its value; the others clear the text so that none is left from the
    // template.
    if (label) label->setText(defenseType == 1 ? std::to_string(defenseValue) : std::string());
}

// The colours lie in the table as neighbouring pairs, upper then lower: type 9 gives entries 8 and
// 9, a type not listed gives 12 and 13. Both outputs are always written.
void RoleCoreUI::GetBloodColor(std::uint8_t damageType, platform::Color& top, platform::Color& down) {
    int first = 12;
    switch (damageType) {
        case 5:
        case 10: first = 6; break;
        case 6:
        case 9: first = 8; break;
        case 7: first = 10; break;
        case 8: first = 14; break;
        default: break;
    }
    auto& templates = com::oru::manager::TempleteManager::Instance();
    top = templates.GetDefColor(first);
    down = templates.GetDefColor(first + 1);
}

}  // namespace com::oru::ai
