/*
 * Binds a class name and a set of named member pointers to the component class table for each
 * adviser and altar component, so that templates can name a class and fill its fields. The one
 * function is a single run of add calls, each followed by chained field calls for that class. Each
 * string here is spelled exactly like its class or member, odd spellings included. Members set by
 * code at run time, such as an icon's parent or a screen's response, are not bound.
 */
#include "generals/AdviserClasses.h"

#include "generals/AdviserAltar.h"
#include "generals/AdviserAltarResource.h"
#include "generals/AdviserViews.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::generals {

void registerAdviserClasses(platform::res::ComponentClasses& classes) {
    classes.add<Adviser4Item>("Adviser4Item")
        .field("spriteIcon", &Adviser4Item::spriteIcon)
        .field("spriteUseTag", &Adviser4Item::spriteUseTag)
        .field("labelState", &Adviser4Item::labelState);
    classes.add<AdviserSkillItem>("AdviserSkillItem")
        .field("spriteIcon", &AdviserSkillItem::spriteIcon)
        .field("labelName", &AdviserSkillItem::labelName)
        .field("labelDesc", &AdviserSkillItem::labelDesc);
    // The last two fields differ from the rest: they are template paths, from which the screen
    // makes its icons and skill rows, not references to parts already in the template. An empty
    // path yields no rows.
    classes.add<Adviser4View>("Adviser4View")
        .field("ComponentParents", &Adviser4View::ComponentParents)
        .field("gridSkillList", &Adviser4View::gridSkillList)
        .field("labelSkillName", &Adviser4View::labelSkillName)
        .field("labelSkillATDesc", &Adviser4View::labelSkillATDesc)
        .field("gridDT", &Adviser4View::gridDT)
        .field("btnUse", &Adviser4View::btnUse)
        .field("itemTemplate", &Adviser4View::itemTemplate)
        .field("skillTemplate", &Adviser4View::skillTemplate);
    classes.add<AdviserConditionItem>("AdviserConditionItem")
        .field("label", &AdviserConditionItem::label)
        .field("goOk", &AdviserConditionItem::goOk)
        .field("goButton", &AdviserConditionItem::goButton);
    classes.add<Adviser4LearnView>("Adviser4LearnView")
        .field("labelName", &Adviser4LearnView::labelName)
        .field("tableCondition", &Adviser4LearnView::tableCondition)
        .field("btnLearn", &Adviser4LearnView::btnLearn)
        .field("conditionTemplate", &Adviser4LearnView::conditionTemplate);
    classes.add<AdviserSkillInfomationView>("AdviserSkillInfomationView")
        .field("spriteIcon", &AdviserSkillInfomationView::spriteIcon)
        .field("labelName", &AdviserSkillInfomationView::labelName)
        .field("labelDesc", &AdviserSkillInfomationView::labelDesc);

    classes.add<AltarImage>("AltarImage")
        .field("spriteImage", &AltarImage::spriteImage)
        .field("labelName", &AltarImage::labelName)
        .field("labelAttribute", &AltarImage::labelAttribute)
        .field("tranUpgradeEffect", &AltarImage::tranUpgradeEffect);
    classes.add<AltarUpgrade>("AltarUpgrade")
        .field("labelResource", &AltarUpgrade::labelResource)
        .field("sliderExp", &AltarUpgrade::sliderExp)
        .field("labelLucky", &AltarUpgrade::labelLucky)
        .field("buttonUpgrade", &AltarUpgrade::buttonUpgrade);
    classes.add<AdviserAltarViewer>("AdviserAltarViewer")
        .field("altarImage", &AdviserAltarViewer::altarImage)
        .field("altarUpgrade", &AdviserAltarViewer::altarUpgrade)
        .field("prefabBoxTips", &AdviserAltarViewer::prefabBoxTips);

    classes.add<ResourceFightLogItem>("ResourceFightLogItem").field("label", &ResourceFightLogItem::label);
    // The rows are bound as a list, so the template's order decides which one is first and serves
    // as the pattern.
    classes.add<ResourceFightLog>("ResourceFightLog")
        .field("gridFightLog", &ResourceFightLog::gridFightLog)
        .field("fightLogs", &ResourceFightLog::fightLogs);
    // Code addresses labelInfo by position, so its order in the template carries meaning. The mine
    // buttons, the detail screen and the polling flags are private run-time state and stay
    // unbound.
    classes.add<AdviserAltarResourceViewer>("AdviserAltarResourceViewer")
        .field("labelInfo", &AdviserAltarResourceViewer::labelInfo)
        .field("spriteReource", &AdviserAltarResourceViewer::spriteReource)
        .field("fightLog", &AdviserAltarResourceViewer::fightLog)
        .field("tranResources", &AdviserAltarResourceViewer::tranResources)
        .field("tranSelfTip", &AdviserAltarResourceViewer::tranSelfTip);
}

}  // namespace com::varn::generals
