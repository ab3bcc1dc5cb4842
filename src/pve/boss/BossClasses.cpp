// The component classes of the boss fight's screen, panels, figures and template helpers.

#include "platform/res/ComponentClasses.h"
#include "pve/boss/BossFightViewScript.h"
#include "pve/boss/BossTemplateScripts.h"

namespace com::varn::pve {

// Ties the names used in templates to C++ classes and members. The string is what a template
// stores and the member pointer is where its value goes, so the two may differ, but a string can't
// be changed without changing the templates as well. A member that code fills in, such as a back
// pointer, needs no entry here.
void registerBossClasses(platform::res::ComponentClasses& classes) {
    using namespace boss;
    // The strings bossViewInfo and bossFightInfo go to members with a trailing underscore.
    // _OnAwake already uses the first of them to set the panel's parentView. IsWorldBoss comes
    // from the template too and decides which requests, timers and end panel the screen uses.
    classes.add<BossFightViewScript>("BossFightViewScript")
        .field("bossViewInfo", &BossFightViewScript::bossViewInfo_)
        .field("bossFightInfo", &BossFightViewScript::bossFightInfo_)
        .field("bossWorldInfo", &BossFightViewScript::bossWorldInfo)
        .field("bossWorldResult", &BossFightViewScript::bossWorldResult)
        .field("textureBack", &BossFightViewScript::textureBack)
        .field("playerTrans", &BossFightViewScript::playerTrans)
        .field("playerNpcTrans", &BossFightViewScript::playerNpcTrans)
        .field("skillParnt", &BossFightViewScript::skillParnt)
        .field("objBossFightParnt", &BossFightViewScript::objBossFightParnt)
        .field("objBossFightEnd", &BossFightViewScript::objBossFightEnd)
        .field("labelBossFightEndTips", &BossFightViewScript::labelBossFightEndTips)
        .field("ObjBossShakerMParnt", &BossFightViewScript::ObjBossShakerMParnt)
        .field("buttonBack", &BossFightViewScript::buttonBack)
        .field("YuanBao", &BossFightViewScript::YuanBao)
        .field("Yushi", &BossFightViewScript::Yushi)
        .field("tranPlayerInputFight", &BossFightViewScript::tranPlayerInputFight)
        .field("bossTalk", &BossFightViewScript::bossTalk)
        .field("IsWorldBoss", &BossFightViewScript::IsWorldBoss);
    // parentView is not listed because the screen sets it in _OnAwake. The waitInfo reference
    // leads to the waiting panel, which the screen reaches through this one when the number of
    // people changes.
    classes.add<BossViewInfoScript>("BossViewInfoScript")
        .field("waitInfo", &BossViewInfoScript::waitInfo)
        .field("labelName", &BossViewInfoScript::labelName)
        .field("labelHP", &BossViewInfoScript::labelHP)
        .field("labelTime", &BossViewInfoScript::labelTime)
        .field("labelFight1", &BossViewInfoScript::labelFight1)
        .field("blFightWaitTime", &BossViewInfoScript::blFightWaitTime)
        .field("sliderHP", &BossViewInfoScript::sliderHP)
        .field("objTime", &BossViewInfoScript::objTime)
        .field("clearCDFight", &BossViewInfoScript::clearCDFight)
        .field("oG1", &BossViewInfoScript::oG1)
        .field("objAutoFight", &BossViewInfoScript::objAutoFight)
        .field("notifStartFight", &BossViewInfoScript::notifStartFight)
        .field("startFightInfo", &BossViewInfoScript::startFightInfo)
        .field("objButtonAutoFight", &BossViewInfoScript::objButtonAutoFight)
        .field("labelRewardAddition", &BossViewInfoScript::labelRewardAddition)
        .field("objFight", &BossViewInfoScript::objFight);
    // Reached through BossViewInfoScript::waitInfo, so a template that leaves that reference empty
    // shows no number of people here.
    classes.add<BossWaitInfoScript>("BossWaitInfoScript")
        .field("labelPlayerNum", &BossWaitInfoScript::labelPlayerNum)
        .field("labelBossNum", &BossWaitInfoScript::labelBossNum)
        .field("labelBossName", &BossWaitInfoScript::labelBossName);
    // The screen writes the ranking into this panel row by row, at most kRankRows of them, and the
    // node is switched on when the boss game starts.
    classes.add<BossFightInfoListScript>("BossFightInfoListScript")
        .field("fightInfos", &BossFightInfoListScript::fightInfos)
        .field("labelPlayerNum", &BossFightInfoListScript::labelPlayerNum)
        .field("labelFight", &BossFightInfoListScript::labelFight)
        .field("tween", &BossFightInfoListScript::tween);
    // Here parentView is a template field, unlike the one in BossViewInfoScript, so the template
    // has to connect this panel to its screen.
    classes.add<BossWorldInfoScript>("BossWorldInfoScript")
        .field("labelRemainCdTime", &BossWorldInfoScript::labelRemainCdTime)
        .field("labelReliveCdTime", &BossWorldInfoScript::labelReliveCdTime)
        .field("labelConsume", &BossWorldInfoScript::labelConsume)
        .field("parentFightButton", &BossWorldInfoScript::parentFightButton)
        .field("sliderRemainTime", &BossWorldInfoScript::sliderRemainTime)
        .field("labelMoneyTip", &BossWorldInfoScript::labelMoneyTip)
        .field("parentView", &BossWorldInfoScript::parentView);
    // Stays out of use until the world boss has ended and the last fighter has left; the screen
    // then activates the node and hands it the result.
    classes.add<BossWorldResultScript>("BossWorldResultScript")
        .field("labelTitle", &BossWorldResultScript::labelTitle)
        .field("labelRanks", &BossWorldResultScript::labelRanks)
        .field("labelNames", &BossWorldResultScript::labelNames)
        .field("labelHarms", &BossWorldResultScript::labelHarms)
        .field("labelAward1", &BossWorldResultScript::labelAward1)
        .field("labelAward1T", &BossWorldResultScript::labelAward1T)
        .field("labelAward2", &BossWorldResultScript::labelAward2)
        .field("labelAward2T", &BossWorldResultScript::labelAward2T);
    // isBoss from the template decides how the HP is shared out and which figures cast the boss
    // skill. maxHp is a starting value: the screen overwrites it when it sets up the lines, with
    // -1 for the last figure of a front line and for all reserve figures.
    classes.add<BossEnemyInfoScript>("BossEnemyInfoScript")
        .field("objSprites", &BossEnemyInfoScript::objSprites)
        .field("maxHp", &BossEnemyInfoScript::maxHp)
        .field("isBoss", &BossEnemyInfoScript::isBoss);
    // Used for players' fighters and for the soldiers facing the reserve lines, which are made
    // from the same templates. Line, id and harm are set in code after the instance is made, so
    // they have no entry here.
    classes.add<BossPlayerInfoScript>("BossPlayerInfoScript")
        .field("objSprites", &BossPlayerInfoScript::objSprites)
        .field("maxFps", &BossPlayerInfoScript::maxFps)
        .field("labelSignals", &BossPlayerInfoScript::labelSignals)
        .field("parentIcon", &BossPlayerInfoScript::parentIcon)
        .field("spriteIcon", &BossPlayerInfoScript::spriteIcon);
    // Two roots whose children are the lines: objectEnemy for the front and objectEnemyWait for
    // the reserve. The children are sorted by node name, so renaming a node in the template can
    // change its line number.
    classes.add<BossShakerScript>("BossShakerScript")
        .field("objectEnemy", &BossShakerScript::objectEnemy)
        .field("objectEnemyWait", &BossShakerScript::objectEnemyWait);
    // The screen puts a random line of talk into labelInfo after hanging the bubble on a figure;
    // without that label the bubble keeps its template text.
    classes.add<BossTalkScript>("BossTalkScript")
        .field("labelInfo", &BossTalkScript::labelInfo)
        .field("tween", &BossTalkScript::tween);
    // These are all plain layout values, so the arrangement of a formation can be tuned in the
    // template without touching code.
    classes.add<BossSlash45EmbattleScript>("BossSlash45EmbattleScript")
        .field("arrangement", &BossSlash45EmbattleScript::arrangement)
        .field("repositionNow", &BossSlash45EmbattleScript::repositionNow)
        .field("maxPerLine", &BossSlash45EmbattleScript::maxPerLine)
        .field("cellWidth", &BossSlash45EmbattleScript::cellWidth)
        .field("cellHeight", &BossSlash45EmbattleScript::cellHeight)
        .field("switchLineWidth", &BossSlash45EmbattleScript::switchLineWidth)
        .field("switchLineHeight", &BossSlash45EmbattleScript::switchLineHeight)
        .field("hideInactive", &BossSlash45EmbattleScript::hideInactive);
    // The names are registered exactly as the members are spelled, Textrues included, because the
    // templates refer to that spelling.
    classes.add<BossSoliderScript>("BossSoliderScript")
        .field("obj", &BossSoliderScript::obj)
        .field("Textrues", &BossSoliderScript::Textrues);
    // The field keeps its spelling for the same reason. A class left out of this function can't be
    // created from a template by name.
    classes.add<BossUpdateScript>("BossUpdateScript").field("TextruesFight", &BossUpdateScript::TextruesFight);
}

}  // namespace com::varn::pve
