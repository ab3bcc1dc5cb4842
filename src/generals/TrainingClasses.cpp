/*
 * Binds the class and field names that templates use to C++ component types and their members, so
 * that a template can name a component and fill its fields. Each add call opens one class, and the
 * field calls chained to it pair a string with a member pointer. The strings are a contract with
 * the template data and the pointers are checked by the compiler, so a renamed member may keep its
 * old string but a changed string has to be changed in the templates too. Values that arrive at
 * run time, such as server answers, are not registered in the classes declared in TrainView.h.
 */
#include "generals/TrainingClasses.h"

#include "generals/CultureView.h"
#include "generals/CureWaterView.h"
#include "generals/InvestitureView.h"
#include "generals/TrainSquartView.h"
#include "generals/TrainView.h"
#include "platform/res/ComponentClasses.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/generals/Training.h"

namespace com::varn::generals {

// The registry is borrowed for the length of the call and only added to. A component class that a
// template names needs its entry here, and a new template field needs a line in its class's chain;
// declaring the member alone gives it no name.
void registerTrainingClasses(platform::res::ComponentClasses& classes) {
    // The parent, the site, the slot's answer and the tween are left out on purpose: they differ
    // from slot to slot and come in through the setters.
    classes.add<TrainItemView>("TrainItemView")
        .field("openGroup", &TrainItemView::openGroup)
        .field("closeGroup", &TrainItemView::closeGroup)
        .field("generalGroup", &TrainItemView::generalGroup)
        .field("labelGeneralName", &TrainItemView::labelGeneralName)
        .field("cdGroup", &TrainItemView::cdGroup)
        .field("labelCd", &TrainItemView::labelCd)
        .field("upgradeGroup", &TrainItemView::upgradeGroup)
        .field("labelUpgradeDesc", &TrainItemView::labelUpgradeDesc)
        .field("transGeneral", &TrainItemView::transGeneral)
        .field("textureBuilding", &TrainItemView::textureBuilding)
        .field("particleIns", &TrainItemView::particleIns);
    // TrainView does not declare ComponentParents itself; the member is inherited, so each screen
    // has to register it again under its own class name. trainPositions is a vector, and one field
    // name covers the whole list of references.
    classes.add<TrainView>("TrainView")
        .field("ComponentParents", &TrainView::ComponentParents)
        .field("trainPositions", &TrainView::trainPositions)
        .field("labelTrainNums", &TrainView::labelTrainNums)
        .field("labelUpgrade", &TrainView::labelUpgrade);
    // The list of sprites is again one field. The chosen general and the selected place are state
    // of an open screen and get no name.
    classes.add<TrainSelectView>("TrainSelectView")
        .field("ComponentParents", &TrainSelectView::ComponentParents)
        .field("sprites", &TrainSelectView::sprites)
        .field("labelName", &TrainSelectView::labelName)
        .field("labelPrice", &TrainSelectView::labelPrice)
        .field("labelGold", &TrainSelectView::labelGold)
        .field("btnOneKey", &TrainSelectView::btnOneKey)
        .field("labelGeneralExp", &TrainSelectView::labelGeneralExp);
    // duration is a plain number and not a reference; it starts at 1 from its declaration.
    classes.add<TrainCdScript>("TrainCdScript")
        .field("labelCdTime", &TrainCdScript::labelCdTime)
        .field("labelButton", &TrainCdScript::labelButton)
        .field("duration", &TrainCdScript::duration);
    // This one and the two info and countdown widgets beside it derive from platform::Component,
    // so they have no ComponentParents to register.
    classes.add<TrainGeneralInfoViewScript>("TrainGeneralInfoViewScript")
        .field("labelName", &TrainGeneralInfoViewScript::labelName)
        .field("labelLevel", &TrainGeneralInfoViewScript::labelLevel)
        .field("labelRate", &TrainGeneralInfoViewScript::labelRate)
        .field("spriteIcon", &TrainGeneralInfoViewScript::spriteIcon)
        .field("slider", &TrainGeneralInfoViewScript::slider);
    // Only the labels are named; token and maxToken are kept by the widget itself.
    classes.add<TrainPlayerInfoViewScript>("TrainPlayerInfoViewScript")
        .field("labelGold", &TrainPlayerInfoViewScript::labelGold)
        .field("labelExploit", &TrainPlayerInfoViewScript::labelExploit)
        .field("labelToken", &TrainPlayerInfoViewScript::labelToken);
    // The key repeats the spelling of the class name, and templates have to use that same
    // spelling.
    classes.add<TrainSquartView>("TrainSquartView")
        .field("ComponentParents", &TrainSquartView::ComponentParents)
        .field("transSelectionGeneral", &TrainSquartView::transSelectionGeneral)
        .field("slider", &TrainSquartView::slider)
        .field("labelRate", &TrainSquartView::labelRate)
        .field("labelCdTime", &TrainSquartView::labelCdTime)
        .field("labelCostExploit", &TrainSquartView::labelCostExploit)
        .field("particleIns", &TrainSquartView::particleIns)
        .field("labelGeneralName", &TrainSquartView::labelGeneralName);
    classes.add<TrainSpurtCdScript>("TrainSpurtCdScript")
        .field("labelCdTime", &TrainSpurtCdScript::labelCdTime)
        .field("buttonClearCd", &TrainSpurtCdScript::buttonClearCd)
        .field("duration", &TrainSpurtCdScript::duration);
    classes.add<CureWaterViewScript>("CureWaterViewScript")
        .field("ComponentParents", &CureWaterViewScript::ComponentParents)
        .field("labels", &CureWaterViewScript::labels)
        .field("btnAll", &CureWaterViewScript::btnAll)
        .field("labelOver", &CureWaterViewScript::labelOver);
    classes.add<CultureGeneralAttributeUpdateScript>("CultureGeneralAttributeUpdateScript")
        .field("general_attribute", &CultureGeneralAttributeUpdateScript::general_attribute)
        .field("attribute", &CultureGeneralAttributeUpdateScript::attribute)
        .field("attribute_slider", &CultureGeneralAttributeUpdateScript::attribute_slider)
        .field("attribute_add", &CultureGeneralAttributeUpdateScript::attribute_add)
        .field("attribute_sprite", &CultureGeneralAttributeUpdateScript::attribute_sprite)
        .field("transGeneral", &CultureGeneralAttributeUpdateScript::transGeneral);
    // clutrueAttribute is spelled alike in the key and in the member. The two are independent:
    // correcting the member needs a change in the C++ code only, correcting the key needs one in
    // every template that uses it.
    classes.add<CultureViewScript>("CultureViewScript")
        .field("ComponentParents", &CultureViewScript::ComponentParents)
        .field("cultureType", &CultureViewScript::cultureType)
        .field("clutrueAttribute", &CultureViewScript::clutrueAttribute)
        .field("function", &CultureViewScript::function)
        .field("objAttributeTip", &CultureViewScript::objAttributeTip)
        .field("labelCultureName", &CultureViewScript::labelCultureName);
    classes.add<InvestitureGeneralItemScript>("InvestitureGeneralItemScript")
        .field("labelInvestiture", &InvestitureGeneralItemScript::labelInvestiture)
        .field("labelGeneralName", &InvestitureGeneralItemScript::labelGeneralName)
        .field("labelGeneralLv", &InvestitureGeneralItemScript::labelGeneralLv)
        .field("spriteNextIcon", &InvestitureGeneralItemScript::spriteNextIcon);
    // The class key is spelled InvestitureViewSript, without the c, and has to match the templates
    // letter for letter.
    classes.add<InvestitureViewSript>("InvestitureViewSript")
        .field("ComponentParents", &InvestitureViewSript::ComponentParents)
        .field("sliderGeneralAttribute", &InvestitureViewSript::sliderGeneralAttribute)
        .field("labelGeneralAttribute", &InvestitureViewSript::labelGeneralAttribute)
        .field("labelAttributeYou", &InvestitureViewSript::labelAttributeYou)
        .field("spriteButtonBackground", &InvestitureViewSript::spriteButtonBackground)
        .field("tweenInvestiture", &InvestitureViewSript::tweenInvestiture)
        .field("buttonToMi", &InvestitureViewSript::buttonToMi)
        .field("currentInvestiture", &InvestitureViewSript::currentInvestiture)
        .field("nextInvestiture", &InvestitureViewSript::nextInvestiture);
}

}  // namespace com::varn::generals
