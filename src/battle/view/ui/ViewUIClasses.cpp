/*
 * Registers the battle view's component classes under string names and ties each field name to the
 * C++ member it fills. Fields that several classes have in common are listed once in a generic
 * lambda and applied to each registration, while a class's own fields are chained after its add
 * call. The strings are separate from the member identifiers, so renaming a member must leave its
 * string alone or templates that use the old name no longer match.
 */
#include "battle/view/ui/ViewUIClasses.h"

#include "battle/view/screen/FightView.h"
#include "battle/view/ui/FightCoreUI.h"
#include "battle/view/ui/RoleCoreUI.h"
#include "battle/view/ui/SkillEffectCreator.h"
#include "platform/res/ComponentClasses.h"

namespace com::oru::ai {

void registerBattleViewUIClasses(platform::res::ComponentClasses& classes) {
    // The parameter is auto& because the registrations of RoleCoreUI and RoleUI have different
    // types. A field added here reaches both classes, so the two can't drift apart.
    auto bar = [](auto& c) {
        c.field("tweenDamageType", &RoleCoreUI::tweenDamageType)
            .field("spriteDamageType", &RoleCoreUI::spriteDamageType)
            .field("sliderDander", &RoleCoreUI::sliderDander)
            .field("danderFull", &RoleCoreUI::danderFull)
            .field("sliderBlock", &RoleCoreUI::sliderBlock)
            .field("sliderHp", &RoleCoreUI::sliderHp)
            .field("barRoot", &RoleCoreUI::barRoot);
    };
    bar(classes.add<RoleCoreUI>("RoleCoreUI"));
    // Held by reference, so that the shared bar fields and spriteGeneralType below land on the
    // same registration and not on a copy.
    auto& roleUI = classes.add<RoleUI>("RoleUI");
    bar(roleUI);
    roleUI.field("spriteGeneralType", &RoleUI::spriteGeneralType);
    classes.add<BloodUI>("BloodUI")
        .field("label", &BloodUI::label)
        .field("spriteEffect", &BloodUI::spriteEffect)
        .field("tweenGroup", &BloodUI::tweenGroup);
    classes.add<DefenseTypeUI>("DefenseTypeUI").field("sprite", &DefenseTypeUI::sprite).field("label", &DefenseTypeUI::label);
    classes.add<SkillPartNameItem>("SkillPartNameItem")
        .field("label", &SkillPartNameItem::label)
        .field("autoDisapperDelay", &SkillPartNameItem::autoDisapperDelay)
        .field("disapperMoveDistance", &SkillPartNameItem::disapperMoveDistance);
    classes.add<FightBannerScript>("FightBannerScript")
        .field("labelBannerPlayer", &FightBannerScript::labelBannerPlayer)
        .field("spritePlayer", &FightBannerScript::spritePlayer)
        .field("labelBannerEnemy", &FightBannerScript::labelBannerEnemy)
        .field("spriteEnemy", &FightBannerScript::spriteEnemy);
    // The explicit auto& return type matters: a plain lambda would return by value, and the fields
    // chained after the call would go to a copy. FightCoreUI gets no registration of its own here;
    // its fields are registered through FightView.
    auto screen = [](auto& c) -> auto& {
        return c.field("uiCamera", &FightCoreUI::uiCamera)
            .field("leftAnchor", &FightCoreUI::leftAnchor)
            .field("rightAnchor", &FightCoreUI::rightAnchor)
            .field("hiddenAnchor", &FightCoreUI::hiddenAnchor)
            .field("roleUIRoot", &FightCoreUI::roleUIRoot);
    };
    // The shared screen fields come first, and the chain then goes on with members declared for
    // FightView.
    screen(classes.add<FightView>("FightView"))
        .field("attLable", &FightView::attLable)
        .field("targetLabel", &FightView::targetLabel)
        .field("labelFightCapacity_Me", &FightView::labelFightCapacity_Me)
        .field("labelFightCapacity_Enemy", &FightView::labelFightCapacity_Enemy)
        .field("fightIdLabel", &FightView::fightIdLabel)
        .field("btnSeeResult", &FightView::btnSeeResult)
        .field("itgSeeResult", &FightView::itgSeeResult)
        .field("skillCreator", &FightView::skillCreator)
        .field("spriteCards", &FightView::spriteCards)
        .field("fightStrategyAttribute", &FightView::fightStrategyAttribute)
        .field("tweenPosJunChe", &FightView::tweenPosJunChe)
        .field("labelSkipSkill", &FightView::labelSkipSkill)
        .field("labelSpeedRate", &FightView::labelSpeedRate)
        .field("labelHideSoliderUI", &FightView::labelHideSoliderUI)
        .field("chbHideSoliderUI", &FightView::chbHideSoliderUI);
    // This class and the next list no fields, since their link to the queue or screen is set from
    // code through FightQueue. They are still added so that templates can name them.
    classes.add<SkillEffectCreator>("SkillEffectCreator");
    classes.add<FightSkillCreator>("FightSkillCreator");
    // Besides widget references this maps a plain float: fasterRate stays at its default of 1
    // unless something sets it.
    classes.add<SkillDeclaration>("SkillDeclaration")
        .field("textureRole", &SkillDeclaration::textureRole)
        .field("spriteSkillName", &SkillDeclaration::spriteSkillName)
        .field("itgAnimation", &SkillDeclaration::itgAnimation)
        .field("fasterRate", &SkillDeclaration::fasterRate);
}

}  // namespace com::oru::ai
