#include "generals/GeneralsClasses.h"

#include "generals/GeneralCore.h"
#include "generals/GeneralListItemViewScript.h"
#include "generals/GeneralWidgets.h"
#include "generals/GeneralsListScript.h"
#include "generals/NewGeneralList.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::generals {

namespace {

template <class T>
platform::res::ClassBuilder<T>& core(platform::res::ClassBuilder<T>& c) {
    return c.field("labelName", &T::labelName)
        .field("labelLv", &T::labelLv)
        .field("spriteFlag", &T::spriteFlag)
        .field("spriteIcon", &T::spriteIcon)
        .field("labelSpecialty", &T::labelSpecialty)
        .field("tweenGeneralIcon", &T::tweenGeneralIcon)
        .field("IsFlopCard", &T::IsFlopCard);
}

}  // namespace

void registerGeneralsClasses(platform::res::ComponentClasses& classes) {
    classes.add<GeneralsListScript>("GeneralsListScript")
        .field("dragPanel", &GeneralsListScript::dragPanel)
        .field("grid", &GeneralsListScript::grid)
        .field("spriteHightLight", &GeneralsListScript::spriteHightLight)
        .field("talkRoot", &GeneralsListScript::talkRoot)
        .field("labelTalk", &GeneralsListScript::labelTalk);
    classes.add<GeneralListItemViewScript>("GeneralListItemViewScript")
        .field("distance", &GeneralListItemViewScript::distance)
        .field("isPressScale", &GeneralListItemViewScript::isPressScale)
        .field("isOrder", &GeneralListItemViewScript::isOrder)
        .field("labelName", &GeneralListItemViewScript::labelName)
        .field("labelLv", &GeneralListItemViewScript::labelLv)
        .field("spriteIcon", &GeneralListItemViewScript::spriteIcon)
        .field("spriteFlag", &GeneralListItemViewScript::spriteFlag)
        .field("spriteGeneralStar", &GeneralListItemViewScript::spriteGeneralStar)
        .field("spriteBackground", &GeneralListItemViewScript::spriteBackground)
        .field("spriteNameBackground", &GeneralListItemViewScript::spriteNameBackground)
        .field("labelSpecialty", &GeneralListItemViewScript::labelSpecialty)
        .field("offsetUI", &GeneralListItemViewScript::offsetUI)
        .field("transGeneral", &GeneralListItemViewScript::transGeneral);
    classes.add<GeneralStar>("GeneralStar")
        .field("stars", &GeneralStar::stars)
        .field("effect", &GeneralStar::effect)
        .field("star", &GeneralStar::star);
    classes.add<GeneralTalk>("GeneralTalk").field("labelTalk", &GeneralTalk::labelTalk);
    classes.add<GeneralTouchDrag>("GeneralTouchDrag").field("generalTRANS", &GeneralTouchDrag::generalTRANS);
    classes.add<GeneralsAttributeScript>("GeneralsAttributeScript")
        .field("generalsAttributeL1", &GeneralsAttributeScript::generalsAttributeL1)
        .field("generalsAttributeL2", &GeneralsAttributeScript::generalsAttributeL2)
        .field("generalsExplain", &GeneralsAttributeScript::generalsExplain)
        .field("spriteZhanFa", &GeneralsAttributeScript::spriteZhanFa)
        .field("opertionName", &GeneralsAttributeScript::opertionName);
    classes.add<GeneralsOperationScript>("GeneralsOperationScript").field("objl", &GeneralsOperationScript::objl);
    core(classes.add<GeneralCore>("GeneralCore"));
    core(classes.add<NewGeneralListItem>("NewGeneralListItem")).field("boxSelectoion", &NewGeneralListItem::boxSelectoion);
    core(classes.add<NewGeneralAttribute>("NewGeneralAttribute"))
        .field("labelBZ", &NewGeneralAttribute::labelBZ)
        .field("labelBL", &NewGeneralAttribute::labelBL)
        .field("labelSkill", &NewGeneralAttribute::labelSkill)
        .field("labelWL", &NewGeneralAttribute::labelWL)
        .field("labelJJ", &NewGeneralAttribute::labelJJ)
        .field("labelZM", &NewGeneralAttribute::labelZM)
        .field("spriteAttributeYou", &NewGeneralAttribute::spriteAttributeYou)
        .field("sliderExp", &NewGeneralAttribute::sliderExp)
        .field("transGeneral", &NewGeneralAttribute::transGeneral)
        .field("mBtnZhuanShu", &NewGeneralAttribute::mBtnZhuanShu);
    classes.add<NewGeneralList>("NewGeneralList")
        .field("dragPanel", &NewGeneralList::dragPanel)
        .field("grid", &NewGeneralList::grid)
        .field("talkRoot", &NewGeneralList::talkRoot)
        .field("labelTalk", &NewGeneralList::labelTalk);
    classes.add<GeneralAdvancedViewScript>("GeneralAdvancedViewScript")
        .field("ComponentParents", &GeneralAdvancedViewScript::ComponentParents)
        .field("GameCam", &GeneralAdvancedViewScript::GameCam);
}

}  // namespace com::varn::generals
