#include "battle/view/formation/FormationClasses.h"

#include "battle/view/formation/FightQueueScript.h"
#include "battle/view/formation/FightSoliderScript.h"
#include "battle/view/formation/FightUI.h"
#include "battle/view/formation/FormationWidgets.h"
#include "battle/view/formation/SigleSoliderItem.h"
#include "battle/view/formation/SoliderGroup.h"
#include "battle/view/ui/FightCoreUI.h"
#include "battle/view/ui/SkillEffectCreator.h"
#include "platform/res/ComponentClasses.h"

namespace com::oru::ai {

void registerFormationClasses(platform::res::ComponentClasses& classes) {
    classes.add<DrumAttrItem>("DrumAttrItem")
        .field("LevelLabel", &DrumAttrItem::LevelLabel)
        .field("AttrsLabel", &DrumAttrItem::AttrsLabel)
        .field("StarSprite", &DrumAttrItem::StarSprite)
        .field("BgSprite", &DrumAttrItem::BgSprite);
    classes.add<fightTips>("fightTips").field("maplist", &fightTips::maplist).field("caption", &fightTips::caption);
    classes.add<FightStrategyAttributeScript>("FightStrategyAttributeScript")
        .field("labelTitle", &FightStrategyAttributeScript::labelTitle)
        .field("labelName", &FightStrategyAttributeScript::labelName)
        .field("labelAttribute", &FightStrategyAttributeScript::labelAttribute)
        .field("spriteBack", &FightStrategyAttributeScript::spriteBack)
        .field("spriteStrategyIcon", &FightStrategyAttributeScript::spriteStrategyIcon)
        .field("tween", &FightStrategyAttributeScript::tween);
    classes.add<SigleSoliderItem>("SigleSoliderItem")
        .field("animator", &SigleSoliderItem::animator)
        .field("renders", &SigleSoliderItem::renders)
        .field("materialsIndexes", &SigleSoliderItem::materialsIndexes)
        .field("materialsType", &SigleSoliderItem::materialsType);
    classes.add<FightSoliderScript>("FightSoliderScript")
        .field("isAdviser", &FightSoliderScript::isAdviser)
        .field("labelName", &FightSoliderScript::labelName)
        .field("spriteBarHp", &FightSoliderScript::spriteBarHp)
        .field("spriteBarAnger", &FightSoliderScript::spriteBarAnger)
        .field("spriteIcon", &FightSoliderScript::spriteIcon)
        .field("parentIcon", &FightSoliderScript::parentIcon)
        .field("parentFlag", &FightSoliderScript::parentFlag)
        .field("spriteIconBackground", &FightSoliderScript::spriteIconBackground)
        .field("labelDamageHp", &FightSoliderScript::labelDamageHp)
        .field("labelSkill", &FightSoliderScript::labelSkill)
        .field("objFire", &FightSoliderScript::objFire)
        .field("spriteDamageType", &FightSoliderScript::spriteDamageType)
        .field("gameObjectGeneral", &FightSoliderScript::gameObjectGeneral)
        .field("gameObjectSolider", &FightSoliderScript::gameObjectSolider)
        .field("tranGeneral", &FightSoliderScript::tranGeneral)
        .field("tranSoliders", &FightSoliderScript::tranSoliders)
        .field("tranShadow", &FightSoliderScript::tranShadow)
        .field("spriteBufferIcon", &FightSoliderScript::spriteBufferIcon);
    classes.add<SoliderGroup>("SoliderGroup")
        .field("isAdviser", &SoliderGroup::isAdviser)
        .field("labelName", &SoliderGroup::labelName)
        .field("spriteBarHp", &SoliderGroup::spriteBarHp)
        .field("spriteBarAnger", &SoliderGroup::spriteBarAnger)
        .field("spriteIcon", &SoliderGroup::spriteIcon)
        .field("parentIcon", &SoliderGroup::parentIcon)
        .field("parentFlag", &SoliderGroup::parentFlag)
        .field("spriteIconBackground", &SoliderGroup::spriteIconBackground)
        .field("labelDamageHp", &SoliderGroup::labelDamageHp)
        .field("labelSkill", &SoliderGroup::labelSkill)
        .field("objFire", &SoliderGroup::objFire)
        .field("spriteDamageType", &SoliderGroup::spriteDamageType)
        .field("gameObjectGeneral", &SoliderGroup::gameObjectGeneral)
        .field("gameObjectSolider", &SoliderGroup::gameObjectSolider)
        .field("tranShadow", &SoliderGroup::tranShadow)
        .field("spriteBufferIcon", &SoliderGroup::spriteBufferIcon);
    classes.add<SoliderDeadAnimation>("SoliderDeadAnimation")
        .field("target", &SoliderDeadAnimation::target)
        .field("tick", &SoliderDeadAnimation::tick)
        .field("duration", &SoliderDeadAnimation::duration);
    classes.add<PlayerSkillTestVierew>("PlayerSkillTestVierew")
        .field("playerSoliders", &PlayerSkillTestVierew::playerSoliders)
        .field("enemySoliders", &PlayerSkillTestVierew::enemySoliders);
    classes.add<FightQueueScript>("FightQueueScript")
        .field("ComponentParents", &FightQueueScript::ComponentParents)
        .field("soliderParent", &FightQueueScript::soliderParent)
        .field("prefabBack", &FightQueueScript::prefabBack)
        .field("prefabFront", &FightQueueScript::prefabFront)
        .field("prefabBackAdviser", &FightQueueScript::prefabBackAdviser)
        .field("prefabFrontAdviser", &FightQueueScript::prefabFrontAdviser)
        .field("prefabBackSkillDeclaration", &FightQueueScript::prefabBackSkillDeclaration)
        .field("prefabFrontSkillDeclaration", &FightQueueScript::prefabFrontSkillDeclaration)
        .field("bannerInfo", &FightQueueScript::bannerInfo)
        .field("killBossStartAnim", &FightQueueScript::killBossStartAnim)
        .field("killBossAnim", &FightQueueScript::killBossAnim)
        .field("cubeBackground", &FightQueueScript::cubeBackground)
        .field("attLable", &FightQueueScript::attLable)
        .field("targetLabel", &FightQueueScript::targetLabel)
        .field("fightIdLabel", &FightQueueScript::fightIdLabel)
        .field("labelFightCapacity_Me", &FightQueueScript::labelFightCapacity_Me)
        .field("labelFightCapacity_Enemy", &FightQueueScript::labelFightCapacity_Enemy)
        .field("skillCreator", &FightQueueScript::skillCreator)
        .field("btnSeeResult", &FightQueueScript::btnSeeResult)
        .field("itgSeeResult", &FightQueueScript::itgSeeResult)
        .field("attackerTrans", &FightQueueScript::attackerTrans)
        .field("defenderTrans", &FightQueueScript::defenderTrans)
        .field("tempAttackerTrans", &FightQueueScript::tempAttackerTrans)
        .field("tempDefenderTrans", &FightQueueScript::tempDefenderTrans)
        .field("moveStartAttackerTrans", &FightQueueScript::moveStartAttackerTrans)
        .field("moveStartDefenderTrans", &FightQueueScript::moveStartDefenderTrans)
        .field("shakeAnim", &FightQueueScript::shakeAnim)
        .field("labelSkipSkill", &FightQueueScript::labelSkipSkill)
        .field("labelSpeedRate", &FightQueueScript::labelSpeedRate)
        .field("fightStrategyAttribute", &FightQueueScript::fightStrategyAttribute)
        .field("spriteCards", &FightQueueScript::spriteCards)
        .field("tweenPosJunChe", &FightQueueScript::tweenPosJunChe);
    classes.add<FightUI>("FightUI")
        .field("uiCamera", &FightUI::uiCamera)
        .field("leftAnchor", &FightUI::leftAnchor)
        .field("rightAnchor", &FightUI::rightAnchor)
        .field("hiddenAnchor", &FightUI::hiddenAnchor)
        .field("roleUIRoot", &FightUI::roleUIRoot)
        .field("buttonAgain", &FightUI::buttonAgain)
        .field("buttonResult", &FightUI::buttonResult)
        .field("buttonPlaySpeed", &FightUI::buttonPlaySpeed)
        .field("btnQuick", &FightUI::btnQuick)
        .field("labelPlaySpeed", &FightUI::labelPlaySpeed)
        .field("labelWave", &FightUI::labelWave)
        .field("labelGuideTip", &FightUI::labelGuideTip)
        .field("labelAttackerName2", &FightUI::labelAttackerName2)
        .field("labelDefenderName2", &FightUI::labelDefenderName2);
}

}  // namespace com::oru::ai
