/*
 * Fills a ComponentClasses registry that pairs the name of a component class, and the names of its
 * fields, with the C++ type and members behind them. One function does the work: for a class it
 * calls add with the name, then chains a field call per member. Strategy, training, adviser and
 * growth classes are handed to their own functions with the same registry, so one call covers the
 * whole group. Nothing is kept here; the result lives in the registry passed in.
 */
#include "generals/GeneralsClasses.h"
#include "generals/AdviserClasses.h"

#include "protocol/generals/GeneralRecord.h"

#include "game/GeneralCore.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralSoliderView.h"
#include "game/TacticsWidgets.h"
#include "generals/GeneralAdvancedView.h"
#include "generals/GeneralAttributes.h"
#include "generals/GeneralRecruit.h"
#include "generals/GeneralStarSynthesis.h"
#include "generals/GeneralStarViews.h"
#include "generals/GeneralDetail.h"
#include "generals/GeneralFireViewer.h"
#include "generals/GeneralTrial.h"
#include "generals/GrowthClasses.h"
#include "generals/NewGeneralList.h"
#include "generals/InheritanceView.h"
#include "generals/MatrixView.h"
#include "generals/MiJiView.h"
#include "generals/PlayerGenerals.h"
#include "generals/PlayerViewer.h"
#include "generals/RecruitView.h"
#include "generals/development/StrategyView.h"
#include "generals/TrainingClasses.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::generals {

// The compiler checks the member pointer but not the string beside it. Renaming a member therefore
// fails to build until the pointer is changed, while a mistyped string builds without complaint.
// In the entries below the string repeats the member or class name letter for letter, case
// included, so change both together.
void registerGeneralsClasses(platform::res::ComponentClasses& classes) {
    // Strategies and the amount picker.
    registerStrategyClasses(classes);
    // Training, culture, timed study and investiture.
    registerTrainingClasses(classes);
    // One statement per class: add opens the entry and the field calls continue it up to the
    // semicolon. A field call after the semicolon would have no entry to join, so new ones go
    // inside the chain.
    classes.add<NewGeneralList>("NewGeneralList")
        .field("dragPanel", &NewGeneralList::dragPanel)
        .field("grid", &NewGeneralList::grid)
        .field("talkRoot", &NewGeneralList::talkRoot)
        .field("labelTalk", &NewGeneralList::labelTalk);
    // WL, JJ and ZM each have four labels: the plain one, Add, MaxAdd and the Add one ending in
    // Full, twelve together. PT, ZF and CL each have an Attack and a Defend label, six more. A
    // further attribute of either kind needs its whole set of lines, since a member that isn't
    // named here isn't bound by this entry even though the class has it.
    classes.add<GeneralAttributesScript>("GeneralAttributesScript")
        .field("labelName", &GeneralAttributesScript::labelName)
        .field("labelLv", &GeneralAttributesScript::labelLv)
        .field("labelBZ", &GeneralAttributesScript::labelBZ)
        .field("labelBL", &GeneralAttributesScript::labelBL)
        .field("labelSkill", &GeneralAttributesScript::labelSkill)
        .field("labelSkillDesc", &GeneralAttributesScript::labelSkillDesc)
        .field("tacticsViewer", &GeneralAttributesScript::tacticsViewer)
        .field("labelWL", &GeneralAttributesScript::labelWL)
        .field("labelJJ", &GeneralAttributesScript::labelJJ)
        .field("labelZM", &GeneralAttributesScript::labelZM)
        .field("labelAddWL", &GeneralAttributesScript::labelAddWL)
        .field("labelAddJJ", &GeneralAttributesScript::labelAddJJ)
        .field("labelAddZM", &GeneralAttributesScript::labelAddZM)
        .field("labelMaxAddWL", &GeneralAttributesScript::labelMaxAddWL)
        .field("labelMaxAddJJ", &GeneralAttributesScript::labelMaxAddJJ)
        .field("labelMaxAddZM", &GeneralAttributesScript::labelMaxAddZM)
        .field("labelAddWLFull", &GeneralAttributesScript::labelAddWLFull)
        .field("labelAddJJFull", &GeneralAttributesScript::labelAddJJFull)
        .field("labelAddZMFull", &GeneralAttributesScript::labelAddZMFull)
        .field("sliderAttribute", &GeneralAttributesScript::sliderAttribute)
        .field("labelPTAttack", &GeneralAttributesScript::labelPTAttack)
        .field("labelPTDefend", &GeneralAttributesScript::labelPTDefend)
        .field("labelZFAttack", &GeneralAttributesScript::labelZFAttack)
        .field("labelZFDefend", &GeneralAttributesScript::labelZFDefend)
        .field("labelCLAttack", &GeneralAttributesScript::labelCLAttack)
        .field("labelCLDefend", &GeneralAttributesScript::labelCLDefend)
        .field("labelBJLevel", &GeneralAttributesScript::labelBJLevel)
        .field("labelRXLevel", &GeneralAttributesScript::labelRXLevel)
        .field("labelSBLevel", &GeneralAttributesScript::labelSBLevel)
        .field("labelMZLevel", &GeneralAttributesScript::labelMZLevel)
        .field("labelGDLevel", &GeneralAttributesScript::labelGDLevel)
        .field("labelPJLevel", &GeneralAttributesScript::labelPJLevel)
        .field("generalStarOffset", &GeneralAttributesScript::generalStarOffset)
        .field("labelDesc", &GeneralAttributesScript::labelDesc)
        .field("labelZL", &GeneralAttributesScript::labelZL)
        .field("labelXG", &GeneralAttributesScript::labelXG)
        .field("transGeneralHead", &GeneralAttributesScript::transGeneralHead)
        .field("labelSpecialty", &GeneralAttributesScript::labelSpecialty)
        .field("spriteSkillMe", &GeneralAttributesScript::spriteSkillMe)
        .field("spriteSkillEnemy", &GeneralAttributesScript::spriteSkillEnemy)
        .field("spriteArrow", &GeneralAttributesScript::spriteArrow)
        .field("spriteIcon", &GeneralAttributesScript::spriteIcon)
        .field("spriteIconBackground", &GeneralAttributesScript::spriteIconBackground)
        .field("OT", &GeneralAttributesScript::OT)
        .field("isBigHead", &GeneralAttributesScript::isBigHead)
        .field("S_Templete1", &GeneralAttributesScript::S_Templete1);
    // Holds the five fields that two screens share. The parameter is auto, so one lambda serves
    // whatever add returns for either class. decltype(auto) passes on the exact return type of the
    // last field call, reference included, so the caller can go on chaining on the same entry;
    // plain auto would turn a returned reference into a copy.
    auto screen = [](auto& c) -> decltype(auto) {
        // The members are named through GeneralAttributeViewScript for both screens, so a field
        // added here reaches both; one that belongs to a single screen goes on that screen's own
        // statement below.
        return c.field("ComponentParents", &GeneralAttributeViewScript::ComponentParents)
            .field("GameCam", &GeneralAttributeViewScript::GameCam)
            .field("attributes", &GeneralAttributeViewScript::attributes)
            .field("buttonInheritance", &GeneralAttributeViewScript::buttonInheritance)
            .field("labelButton", &GeneralAttributeViewScript::labelButton);
    };
    // The lambda takes an lvalue reference, so add has to return a reference to the entry; an
    // entry returned by value would not bind.
    screen(classes.add<GeneralAttributeViewScript>("GeneralAttributeViewScript"));
    // The list screen gets the five shared fields first and then grid, its own. The chain goes on
    // from the lambda's result, so grid joins this entry and not the one before.
    screen(classes.add<GeneralListAttributeViewScript>("GeneralListAttributeViewScript"))
        .field("grid", &GeneralListAttributeViewScript::grid);
    // GeneralRecruitItemScript and RecruitItemViewScript further down are two classes with
    // separate entries, though both have a spriteGeneralFightType; a change to one entry doesn't
    // reach the other. The three notif fields end in Card, Lost and Recurit, the last spelled as
    // the member is.
    classes.add<GeneralRecruitItemScript>("GeneralRecruitItemScript")
        .field("labelGeneralName", &GeneralRecruitItemScript::labelGeneralName)
        .field("spriteGeneralIcon", &GeneralRecruitItemScript::spriteGeneralIcon)
        .field("tweenGeneralIcon", &GeneralRecruitItemScript::tweenGeneralIcon)
        .field("objFunctionButtons", &GeneralRecruitItemScript::objFunctionButtons)
        .field("objGeneralTraid", &GeneralRecruitItemScript::objGeneralTraid)
        .field("spriteBackground", &GeneralRecruitItemScript::spriteBackground)
        .field("spriteGeneralFightType", &GeneralRecruitItemScript::spriteGeneralFightType)
        .field("objGeneral", &GeneralRecruitItemScript::objGeneral)
        .field("generalStarOffset", &GeneralRecruitItemScript::generalStarOffset)
        .field("notifGeneralCard", &GeneralRecruitItemScript::notifGeneralCard)
        .field("notifGeneralLost", &GeneralRecruitItemScript::notifGeneralLost)
        .field("notifGeneralRecurit", &GeneralRecruitItemScript::notifGeneralRecurit);
    // The m and t prefixes are just part of the names; these fields are bound in the same way as
    // the labels. labelJiangHun and sliderJiangHun, or labelYuShi and mCheckYuShi, share a stem
    // but are separate members, so each needs its own line.
    classes.add<GeneralRecruitViewScript>("GeneralRecruitViewScript")
        .field("ComponentParents", &GeneralRecruitViewScript::ComponentParents)
        .field("GameCam", &GeneralRecruitViewScript::GameCam)
        .field("grid", &GeneralRecruitViewScript::grid)
        .field("buttonRecruit", &GeneralRecruitViewScript::buttonRecruit)
        .field("buttonUpdate", &GeneralRecruitViewScript::buttonUpdate)
        .field("buttonExchange", &GeneralRecruitViewScript::buttonExchange)
        .field("labelGold", &GeneralRecruitViewScript::labelGold)
        .field("labelJiangHun", &GeneralRecruitViewScript::labelJiangHun)
        .field("labelYuShi", &GeneralRecruitViewScript::labelYuShi)
        .field("labelGeneralUpdateTip", &GeneralRecruitViewScript::labelGeneralUpdateTip)
        .field("labelTeamNum", &GeneralRecruitViewScript::labelTeamNum)
        .field("spriteAuto", &GeneralRecruitViewScript::spriteAuto)
        .field("mCheckYuShi", &GeneralRecruitViewScript::mCheckYuShi)
        .field("mCheckYunBao", &GeneralRecruitViewScript::mCheckYunBao)
        .field("labelAutoRecruitGeneralTip", &GeneralRecruitViewScript::labelAutoRecruitGeneralTip)
        .field("labelViewTip", &GeneralRecruitViewScript::labelViewTip)
        .field("sliderJiangHun", &GeneralRecruitViewScript::sliderJiangHun)
        .field("panelSelection", &GeneralRecruitViewScript::panelSelection)
        .field("tLight", &GeneralRecruitViewScript::tLight)
        .field("tGeneral", &GeneralRecruitViewScript::tGeneral);
    // The smallest screen entry: just ComponentParents and GameCam, the pair that many other
    // screens here list first. The calls below show that add is given only the class name, so a
    // screen that wants the pair bound names both fields itself.
    classes.add<GeneralAdvancedViewScript>("GeneralAdvancedViewScript")
        .field("ComponentParents", &GeneralAdvancedViewScript::ComponentParents)
        .field("GameCam", &GeneralAdvancedViewScript::GameCam);
    // The icon and the background each have a second sprite, marked by the suffix 2, while the
    // first has no number. MParnt and FunctionName also occur in GeneralStarPackage, and MParnt in
    // GeneralStarCell; each entry binds them through its own class, so renaming one in several
    // classes means changing several entries.
    classes.add<GeneralStarItem>("GeneralStarItem")
        .field("distance", &GeneralStarItem::distance)
        .field("isPressScale", &GeneralStarItem::isPressScale)
        .field("labelName", &GeneralStarItem::labelName)
        .field("labelNum", &GeneralStarItem::labelNum)
        .field("spriteIcon", &GeneralStarItem::spriteIcon)
        .field("spriteIcon2", &GeneralStarItem::spriteIcon2)
        .field("spriteBackground", &GeneralStarItem::spriteBackground)
        .field("spriteBackground2", &GeneralStarItem::spriteBackground2)
        .field("checkBox", &GeneralStarItem::checkBox)
        .field("MParnt", &GeneralStarItem::MParnt)
        .field("FunctionName", &GeneralStarItem::FunctionName);
    classes.add<GeneralStarCell>("GeneralStarCell")
        .field("MParnt", &GeneralStarCell::MParnt)
        .field("CellType", &GeneralStarCell::CellType);
    classes.add<GeneralStarPackage>("GeneralStarPackage")
        .field("MParnt", &GeneralStarPackage::MParnt)
        .field("FunctionName", &GeneralStarPackage::FunctionName)
        .field("skipDragSelf", &GeneralStarPackage::skipDragSelf)
        .field("gridStar", &GeneralStarPackage::gridStar);
    // labelName and spriteIcon occur in other entries too, for instance in GeneralStarItem. A
    // chain belongs to one add, so a field name has to be distinct only within its own class.
    classes.add<GeneralStarDetailViewer>("GeneralStarDetailViewer")
        .field("ComponentParents", &GeneralStarDetailViewer::ComponentParents)
        .field("GameCam", &GeneralStarDetailViewer::GameCam)
        .field("labelName", &GeneralStarDetailViewer::labelName)
        .field("labelLv", &GeneralStarDetailViewer::labelLv)
        .field("labelAttribute", &GeneralStarDetailViewer::labelAttribute)
        .field("spriteIcon", &GeneralStarDetailViewer::spriteIcon);
    // Current and next stand in pairs: currentGeneralSolider with nextGeneralSolider,
    // labelCurrentStarName with labelNextStarName. Only the next star has icon sprites, two of
    // them, and an info label. The spellings Solider and Categroy are those of the members, so the
    // strings keep them.
    classes.add<GeneralStarUpgradeViewer>("GeneralStarUpgradeViewer")
        .field("ComponentParents", &GeneralStarUpgradeViewer::ComponentParents)
        .field("GameCam", &GeneralStarUpgradeViewer::GameCam)
        .field("starPack", &GeneralStarUpgradeViewer::starPack)
        .field("generalAttribute", &GeneralStarUpgradeViewer::generalAttribute)
        .field("generalAttributeAdd", &GeneralStarUpgradeViewer::generalAttributeAdd)
        .field("currentGeneralSolider", &GeneralStarUpgradeViewer::currentGeneralSolider)
        .field("nextGeneralSolider", &GeneralStarUpgradeViewer::nextGeneralSolider)
        .field("labelCurrentStarName", &GeneralStarUpgradeViewer::labelCurrentStarName)
        .field("spriteNextStarIcon", &GeneralStarUpgradeViewer::spriteNextStarIcon)
        .field("spriteNextStarIcon2", &GeneralStarUpgradeViewer::spriteNextStarIcon2)
        .field("labelNextStarName", &GeneralStarUpgradeViewer::labelNextStarName)
        .field("labelNextStarInfo", &GeneralStarUpgradeViewer::labelNextStarInfo)
        .field("objNextCategroy", &GeneralStarUpgradeViewer::objNextCategroy)
        .field("labelCategroyTip", &GeneralStarUpgradeViewer::labelCategroyTip)
        .field("transGeneralStar", &GeneralStarUpgradeViewer::transGeneralStar)
        .field("transSoliderAmi", &GeneralStarUpgradeViewer::transSoliderAmi)
        .field("TransformAttribute", &GeneralStarUpgradeViewer::TransformAttribute)
        .field("spriteButtonSynthesisBackground", &GeneralStarUpgradeViewer::spriteButtonSynthesisBackground);
    // Lucky and Protection each have a name label, a number label and an icon sprite; Special has
    // two probability labels and two icon sprites instead. transItemProbtection and
    // objItemProbtection spell the word differently from labelNameProtection, so a text search for
    // Protection misses those two. labelprobabilitySpecial has a lower-case p after label.
    classes.add<GeneralStarSynthesisInfo>("GeneralStarSynthesisInfo")
        .field("spriteStarIcons", &GeneralStarSynthesisInfo::spriteStarIcons)
        .field("labelNameLucky", &GeneralStarSynthesisInfo::labelNameLucky)
        .field("labelNumLucky", &GeneralStarSynthesisInfo::labelNumLucky)
        .field("labelNameProtection", &GeneralStarSynthesisInfo::labelNameProtection)
        .field("labelNumProtection", &GeneralStarSynthesisInfo::labelNumProtection)
        .field("labelprobabilitySpecial", &GeneralStarSynthesisInfo::labelprobabilitySpecial)
        .field("labelprobabilitySpecialText", &GeneralStarSynthesisInfo::labelprobabilitySpecialText)
        .field("labelNoEnoughText", &GeneralStarSynthesisInfo::labelNoEnoughText)
        .field("spriteLuckyIcon", &GeneralStarSynthesisInfo::spriteLuckyIcon)
        .field("spriteProtectionIcon", &GeneralStarSynthesisInfo::spriteProtectionIcon)
        .field("spriteSpecialIcon", &GeneralStarSynthesisInfo::spriteSpecialIcon)
        .field("spriteSpecialIcon2", &GeneralStarSynthesisInfo::spriteSpecialIcon2)
        .field("labelSynthesisTip", &GeneralStarSynthesisInfo::labelSynthesisTip)
        .field("labelStarBuy", &GeneralStarSynthesisInfo::labelStarBuy)
        .field("spriteSynthesisOperation", &GeneralStarSynthesisInfo::spriteSynthesisOperation)
        .field("transItemProbtection", &GeneralStarSynthesisInfo::transItemProbtection)
        .field("objItemProbtection", &GeneralStarSynthesisInfo::objItemProbtection);
    classes.add<GeneralStarCharmBuyViewer>("GeneralStarCharmBuyViewer")
        .field("ComponentParents", &GeneralStarCharmBuyViewer::ComponentParents)
        .field("GameCam", &GeneralStarCharmBuyViewer::GameCam)
        .field("labelCharmPrice", &GeneralStarCharmBuyViewer::labelCharmPrice)
        .field("labelBuyNum", &GeneralStarCharmBuyViewer::labelBuyNum)
        .field("labelGetWar", &GeneralStarCharmBuyViewer::labelGetWar)
        .field("labelViewCharmTip", &GeneralStarCharmBuyViewer::labelViewCharmTip)
        .field("labelCharmName", &GeneralStarCharmBuyViewer::labelCharmName)
        .field("spriteCharmIcon", &GeneralStarCharmBuyViewer::spriteCharmIcon);
    // labelSysthesisInfo is spelled differently from labelSynthesisOperation beside it; in each
    // case string and member agree. Unlike the star screens around it, this class lists neither
    // ComponentParents nor GameCam.
    classes.add<GeneralStarAutoSynthesisViewer>("GeneralStarAutoSynthesisViewer")
        .field("labelSynthesisOperation", &GeneralStarAutoSynthesisViewer::labelSynthesisOperation)
        .field("spriteSynthesisSelection", &GeneralStarAutoSynthesisViewer::spriteSynthesisSelection)
        .field("labelSysthesisInfo", &GeneralStarAutoSynthesisViewer::labelSysthesisInfo);
    // synthesisInfo is a field of this screen, whereas GeneralStarSynthesisInfo above is a class
    // with an entry and fields of its own, so the labels and icons listed there aren't repeated
    // here. starPack is also the name of a field in GeneralStarUpgradeViewer.
    classes.add<GeneralStarSynthesisViewer>("GeneralStarSynthesisViewer")
        .field("ComponentParents", &GeneralStarSynthesisViewer::ComponentParents)
        .field("GameCam", &GeneralStarSynthesisViewer::GameCam)
        .field("starPack", &GeneralStarSynthesisViewer::starPack)
        .field("synthesisInfo", &GeneralStarSynthesisViewer::synthesisInfo)
        .field("objStarSynthesisTip", &GeneralStarSynthesisViewer::objStarSynthesisTip);
    classes.add<RecruitItemViewScript>("RecruitItemViewScript")
        .field("spriteIcon", &RecruitItemViewScript::spriteIcon)
        .field("labelName", &RecruitItemViewScript::labelName)
        .field("labelLevel", &RecruitItemViewScript::labelLevel)
        .field("ubeRecruit", &RecruitItemViewScript::ubeRecruit)
        .field("transGeneralStar", &RecruitItemViewScript::transGeneralStar)
        .field("spriteHasRecruit", &RecruitItemViewScript::spriteHasRecruit)
        .field("spriteGeneralFightType", &RecruitItemViewScript::spriteGeneralFightType);
    // Only three fields of the list are bound: there is no ComponentParents or GameCam line, while
    // RecruitViewScript right after it has both.
    classes.add<RecruitListViewScript>("RecruitListViewScript")
        .field("labelTitle", &RecruitListViewScript::labelTitle)
        .field("labelTip", &RecruitListViewScript::labelTip)
        .field("grid", &RecruitListViewScript::grid);
    // Easily mixed up with GeneralRecruitViewScript above, which has a different set of fields:
    // the two entries have only ComponentParents, GameCam and grid in common.
    classes.add<RecruitViewScript>("RecruitViewScript")
        .field("ComponentParents", &RecruitViewScript::ComponentParents)
        .field("GameCam", &RecruitViewScript::GameCam)
        .field("labelGroupInfo", &RecruitViewScript::labelGroupInfo)
        .field("labelSoul", &RecruitViewScript::labelSoul)
        .field("grid", &RecruitViewScript::grid)
        .field("groupTemplate", &RecruitViewScript::groupTemplate);
    classes.add<GeneralFireViewer>("GeneralFireViewer")
        .field("labelInfo", &GeneralFireViewer::labelInfo)
        .field("textureIcon", &GeneralFireViewer::textureIcon)
        .field("buttonFunctions", &GeneralFireViewer::buttonFunctions);
    // Only the three labels are bound. The parent screen, the current flag, the stage id and the
    // effect are private members that SetShiLianInfo fills at run time, so a member pointer to
    // them could not be formed here.
    classes.add<ShiLianItemScript>("ShiLianItemScript")
        .field("labelName", &ShiLianItemScript::labelName)
        .field("labelAddHp", &ShiLianItemScript::labelAddHp)
        .field("labelAddHp1", &ShiLianItemScript::labelAddHp1);
    // ComponentParents and GameCam aren't declared in ShiLianViewScript itself but come from a
    // base, and can still be named through it. The other fields mix label refs, button refs, node
    // refs and a vector, with the same field call for each. In transShiLian the order carries
    // meaning: entry 0 is the current stage's place and entry 1 the next one's. Without
    // ShiLianParnt no stage item is made, and without transGeneral no general card.
    classes.add<ShiLianViewScript>("ShiLianViewScript")
        .field("ComponentParents", &ShiLianViewScript::ComponentParents)
        .field("GameCam", &ShiLianViewScript::GameCam)
        .field("labelGold", &ShiLianViewScript::labelGold)
        .field("GeneralShiLian", &ShiLianViewScript::GeneralShiLian)
        .field("buttonShiLian", &ShiLianViewScript::buttonShiLian)
        .field("buttonUpgrade", &ShiLianViewScript::buttonUpgrade)
        .field("labelShiLianInfo", &ShiLianViewScript::labelShiLianInfo)
        .field("transShiLian", &ShiLianViewScript::transShiLian)
        .field("buttonGetFeat", &ShiLianViewScript::buttonGetFeat)
        .field("ShiLianParnt", &ShiLianViewScript::ShiLianParnt)
        .field("transGeneral", &ShiLianViewScript::transGeneral);
    // Formation.
    classes.add<MatrixItemViewScript>("MatrixItemViewScript")
        .field("spriteLock", &MatrixItemViewScript::spriteLock)
        .field("labelLock", &MatrixItemViewScript::labelLock)
        .field("mCurProbLabel", &MatrixItemViewScript::mCurProbLabel)
        .field("mBtnAdd", &MatrixItemViewScript::mBtnAdd)
        .field("mNeedZhuMoney", &MatrixItemViewScript::mNeedZhuMoney)
        .field("lockTime", &MatrixItemViewScript::lockTime)
        .field("spriteCell", &MatrixItemViewScript::spriteCell)
        .field("IsZhuMatrix", &MatrixItemViewScript::IsZhuMatrix);
    // labelGeneralName and labelGeneralLv also occur in GeneralGuaXiang, and labelXG in
    // GeneralAttributesScript; each entry names its own class. objButtonArrage and labelArrage
    // share a spelling that has to stay the same in string and member.
    classes.add<MatrixViewScript>("MatrixViewScript")
        .field("ComponentParents", &MatrixViewScript::ComponentParents)
        .field("GameCam", &MatrixViewScript::GameCam)
        .field("labelXG", &MatrixViewScript::labelXG)
        .field("labelGeneralName", &MatrixViewScript::labelGeneralName)
        .field("labelGeneralLv", &MatrixViewScript::labelGeneralLv)
        .field("tacticsViewer", &MatrixViewScript::tacticsViewer)
        .field("matrix", &MatrixViewScript::matrix)
        .field("labelSpecialtyButtonName", &MatrixViewScript::labelSpecialtyButtonName)
        .field("objButtonArrage", &MatrixViewScript::objButtonArrage)
        .field("labelArrage", &MatrixViewScript::labelArrage);
    // Inheritance.
    classes.add<InheritanceGeneralAttribute>("InheritanceGeneralAttribute")
        .field("labelGeneralAttributs_old", &InheritanceGeneralAttribute::labelGeneralAttributs_old)
        .field("labelGeneralAttributs_new", &InheritanceGeneralAttribute::labelGeneralAttributs_new)
        .field("transGeneral", &InheritanceGeneralAttribute::transGeneral)
        .field("IsTaker", &InheritanceGeneralAttribute::IsTaker);
    // The screen has a field for each of two sides, iGeneralA and iGeneralB, while the old and new
    // attribute labels belong to InheritanceGeneralAttribute above. Names mix camel case and
    // underscores, as in slider_inheritance, and labelSider is spelled without the l of slider.
    classes.add<InheritanceViewScript>("InheritanceViewScript")
        .field("ComponentParents", &InheritanceViewScript::ComponentParents)
        .field("GameCam", &InheritanceViewScript::GameCam)
        .field("iGeneralA", &InheritanceViewScript::iGeneralA)
        .field("iGeneralB", &InheritanceViewScript::iGeneralB)
        .field("labelTip", &InheritanceViewScript::labelTip)
        .field("labelSider", &InheritanceViewScript::labelSider)
        .field("slider_inheritance", &InheritanceViewScript::slider_inheritance)
        .field("buttonInheritance", &InheritanceViewScript::buttonInheritance)
        .field("buttonChecks", &InheritanceViewScript::buttonChecks);
    classes.add<GeneralPackageItem>("GeneralPackageItem")
        .field("icon", &GeneralPackageItem::icon)
        .field("icon_frame", &GeneralPackageItem::icon_frame);
    classes.add<GeneralDetail>("GeneralDetail")
        .field("generalAttribute", &GeneralDetail::generalAttribute)
        .field("bodyCells", &GeneralDetail::bodyCells);
    classes.add<GeneralGuaXiang>("GeneralGuaXiang")
        .field("labelGeneralName", &GeneralGuaXiang::labelGeneralName)
        .field("labelGeneralLv", &GeneralGuaXiang::labelGeneralLv)
        .field("locks", &GeneralGuaXiang::locks);
    // All five names are found in GeneralStarUpgradeViewer as well, which adds fields for the next
    // star. The entries are independent, so a rename made in both classes has to be made in both
    // places here.
    classes.add<GeneralJunPai>("GeneralJunPai")
        .field("generalAttribute", &GeneralJunPai::generalAttribute)
        .field("currentGeneralSolider", &GeneralJunPai::currentGeneralSolider)
        .field("labelCurrentStarName", &GeneralJunPai::labelCurrentStarName)
        .field("transGeneralStar", &GeneralJunPai::transGeneralStar)
        .field("transSoliderAmi", &GeneralJunPai::transSoliderAmi);
    // Two halves of five fields: Source and Target each have Name, ZL, LV and Icon, but the star
    // field is numbered instead, Starts1 listed with the source and Starts2 with the target.
    // mBtnDetails stands outside both halves.
    classes.add<GeneralDuiBiItem>("GeneralDuiBiItem")
        .field("SourceName", &GeneralDuiBiItem::SourceName)
        .field("SourceZL", &GeneralDuiBiItem::SourceZL)
        .field("SourceLV", &GeneralDuiBiItem::SourceLV)
        .field("Starts1", &GeneralDuiBiItem::Starts1)
        .field("SourceIcon", &GeneralDuiBiItem::SourceIcon)
        .field("TargetName", &GeneralDuiBiItem::TargetName)
        .field("TargetZL", &GeneralDuiBiItem::TargetZL)
        .field("TargetLV", &GeneralDuiBiItem::TargetLV)
        .field("Starts2", &GeneralDuiBiItem::Starts2)
        .field("TargetIcon", &GeneralDuiBiItem::TargetIcon)
        .field("mBtnDetails", &GeneralDuiBiItem::mBtnDetails);
    // The player, star and icon fields come in Source and Target pairs, as in GeneralDuiBiItem,
    // but the two list items are told apart by 1 and 2. mViews and mView1Labels are separate
    // fields, and no matching label field is bound for a second view.
    classes.add<GeneralDuiBi>("GeneralDuiBi")
        .field("rowTemplate", &GeneralDuiBi::rowTemplate)
        .field("mViews", &GeneralDuiBi::mViews)
        .field("mView1Labels", &GeneralDuiBi::mView1Labels)
        .field("mLook", &GeneralDuiBi::mLook)
        .field("mBtnGotoView2", &GeneralDuiBi::mBtnGotoView2)
        .field("mGeneralGrid", &GeneralDuiBi::mGeneralGrid)
        .field("playerSource", &GeneralDuiBi::playerSource)
        .field("playerTarget", &GeneralDuiBi::playerTarget)
        .field("playerSourceStar", &GeneralDuiBi::playerSourceStar)
        .field("playerTargetStar", &GeneralDuiBi::playerTargetStar)
        .field("playerSourceIcon", &GeneralDuiBi::playerSourceIcon)
        .field("playerTargetIcon", &GeneralDuiBi::playerTargetIcon)
        .field("mGeneralListItem1", &GeneralDuiBi::mGeneralListItem1)
        .field("mGeneralListItem2", &GeneralDuiBi::mGeneralListItem2);
    classes.add<MJGeneralViewScript>("MJGeneralViewScript").field("grid", &MJGeneralViewScript::grid);
    // attribute, attribute_slider, attribute_tip and general_attribute are four different fields
    // with much the same name, so compare the whole string when editing. transGeneral keeps camel
    // case and also occurs in ShiLianViewScript and InheritanceGeneralAttribute.
    classes.add<MiJiGeneralAttributeUpdateScript>("MiJiGeneralAttributeUpdateScript")
        .field("attribute", &MiJiGeneralAttributeUpdateScript::attribute)
        .field("attribute_slider", &MiJiGeneralAttributeUpdateScript::attribute_slider)
        .field("general_attribute", &MiJiGeneralAttributeUpdateScript::general_attribute)
        .field("attribute_tip", &MiJiGeneralAttributeUpdateScript::attribute_tip)
        .field("transGeneral", &MiJiGeneralAttributeUpdateScript::transGeneral);
    // A plural name still takes one line: a member can be a vector, as transShiLian in
    // ShiLianViewScript is, and its field call looks no different from that of a single ref.
    classes.add<MiJiItemScript>("MiJiItemScript")
        .field("spriteItems", &MiJiItemScript::spriteItems)
        .field("spriteBackgrounds", &MiJiItemScript::spriteBackgrounds)
        .field("labelItems", &MiJiItemScript::labelItems)
        .field("labelStates", &MiJiItemScript::labelStates);
    // Lists ComponentParents without GameCam, as PlayerViewer below does; the other entries that
    // list ComponentParents have both. tranAttribute, without an s, and tweemAttribute, with an m,
    // are the members' own spellings.
    classes.add<MJViewScript>("MJViewScript")
        .field("ComponentParents", &MJViewScript::ComponentParents)
        .field("MJResponse", &MJViewScript::MJResponse)
        .field("spriteYou", &MJViewScript::spriteYou)
        .field("checkAts", &MJViewScript::checkAts)
        .field("tranAttribute", &MJViewScript::tranAttribute)
        .field("tweemAttribute", &MJViewScript::tweemAttribute)
        .field("mIIs", &MJViewScript::mIIs);
    // buttonGuanzhu and labelGuanZhu differ in the case of one letter, so the stem can't be copied
    // from one to the other: the wrong pointer would not compile, but the wrong string would.
    // mConuntryLbl puts Lbl last, where the other labels here begin with label.
    classes.add<PlayerDetailInfo>("PlayerDetailInfo")
        .field("labelPlayerName", &PlayerDetailInfo::labelPlayerName)
        .field("labelPlayerOfficer", &PlayerDetailInfo::labelPlayerOfficer)
        .field("labelPlayerLevel", &PlayerDetailInfo::labelPlayerLevel)
        .field("labelPlayerRank", &PlayerDetailInfo::labelPlayerRank)
        .field("labelPlayerZhanLi", &PlayerDetailInfo::labelPlayerZhanLi)
        .field("labelPlayerFenSi", &PlayerDetailInfo::labelPlayerFenSi)
        .field("spritePlayerIcon", &PlayerDetailInfo::spritePlayerIcon)
        .field("mConuntryLbl", &PlayerDetailInfo::mConuntryLbl)
        .field("buttonGuanzhu", &PlayerDetailInfo::buttonGuanzhu)
        .field("labelGuanZhu", &PlayerDetailInfo::labelGuanZhu)
        .field("isOrder", &PlayerDetailInfo::isOrder)
        .field("roleRoot", &PlayerDetailInfo::roleRoot);
    // The last class bound directly; the advisers and the growth classes follow through their own
    // functions. generalDetail and PlayerInfo are fields of this screen, while GeneralDetail and
    // PlayerDetailInfo are classes registered above with fields of their own.
    classes.add<PlayerViewer>("PlayerViewer")
        .field("ComponentParents", &PlayerViewer::ComponentParents)
        .field("generalDetail", &PlayerViewer::generalDetail)
        .field("PlayerInfo", &PlayerViewer::PlayerInfo)
        .field("grid", &PlayerViewer::grid)
        .field("mGeneralList", &PlayerViewer::mGeneralList);
    // the advisers and the adviser altar
    registerAdviserClasses(classes);
    // Knowledge, unique skills and the harem.
    registerGrowthClasses(classes);
}

}  // namespace com::varn::generals
