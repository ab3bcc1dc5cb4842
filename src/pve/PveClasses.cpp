/*
 * Registers the PVE screens and their items with ComponentClasses under fixed names. Each add call
 * ties a class name to a C++ type, and the field calls chained to it tie field names to pointers
 * to that type's members. registerPveClasses does this in one pass over the registry it is given
 * and hands the same registry to registerBossClasses on the way. The compiler checks that a member
 * exists, but not that the string beside it is the right one, so a misspelt name still builds.
 */
#include "pve/PveClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pve/BannerScript.h"
#include "pve/ChallengeList.h"
#include "pve/DungeonAutoFight.h"
#include "pve/DungeonGeneral5.h"
#include "pve/DungeonInfoView.h"
#include "pve/DungeonRewardItem.h"
#include "pve/ExclusiveLevel.h"
#include "pve/FightGeneralList.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/FightEventOpenBoxViewScript.h"
#include "pve/FightEventViewScript.h"
#include "pve/GroupView.h"
#include "pve/HeroLevelView.h"
#include "pve/HuaRongDaoView.h"
#include "pve/MineDetailViewer.h"
#include "pve/NormalLevelView.h"
#include "pve/OhYeahView.h"
#include "pve/RewardViewer.h"
#include "pve/boss/BossFightViewScript.h"
#include "pve/boss/BossTemplateScripts.h"
#include "pve/TeamDungeonList.h"
#include "pve/team/PropleDungeonList.h"
#include "pve/team/PropleTeamList.h"
#include "pve/tollgate/TollgateView.h"
#include "pve/WorldMenuViewer.h"

namespace com::varn::pve {

// Declared by hand, so the definition has to keep this namespace and this parameter type. With
// another signature the call below would still compile and the link would fail.
void registerBossClasses(platform::res::ComponentClasses& classes);

// To add a class, include its header above, since a pointer to a member needs the full type, and
// keep the registered members accessible from this free function. Renaming a member changes only
// the pointer; the string is a separate name and should change only together with the templates
// that use it.
void registerPveClasses(platform::res::ComponentClasses& classes) {
    // The field calls take members of different types, here a node reference and two label
    // references. strategyList is left out on purpose of the template: _OnStart looks it up among
    // the screen's children, so it needs no name here.
    classes.add<NormalLevelView>("NormalLevelView")
        .field("objSimpleMode", &NormalLevelView::objSimpleMode)
        .field("labelToken", &NormalLevelView::labelToken)
        .field("labelExploit", &NormalLevelView::labelExploit);
    classes.add<RewardViewer>("RewardViewer")
        .field("grid", &RewardViewer::grid)
        .field("objPrfabs", &RewardViewer::objPrfabs)
        .field("textureLook", &RewardViewer::textureLook);
    classes.add<RewardItem>("RewardItem")
        .field("spriteRewardItem", &RewardItem::spriteRewardItem)
        .field("labelNum", &RewardItem::labelNum);
    // The icon, name and description may each be absent from a template, because the helper behind
    // the setters tests the reference before it touches the widget.
    classes.add<OhYeahView>("OhYeahView")
        .field("spriteRewardIcon", &OhYeahView::spriteRewardIcon)
        .field("labelRewardName", &OhYeahView::labelRewardName)
        .field("labelRewardDesc", &OhYeahView::labelRewardDesc)
        .field("labelTitle", &OhYeahView::labelTitle);
    classes.add<FightEventOpenBoxViewScript>("FightEventOpenBoxViewScript")
        .field("boxAnimation", &FightEventOpenBoxViewScript::boxAnimation)
        .field("spriteBoxes", &FightEventOpenBoxViewScript::spriteBoxes)
        .field("labelTime", &FightEventOpenBoxViewScript::labelTime);
    // Here mItem is a registered field. MineDetailViewer has a member of the same name that is not
    // registered, because it creates its game at run time and stores it there itself.
    classes.add<FightEventMoraViewScript>("FightEventMoraViewScript")
        .field("mItem", &FightEventMoraViewScript::mItem)
        .field("spriteRewardIcon", &FightEventMoraViewScript::spriteRewardIcon)
        .field("objReward", &FightEventMoraViewScript::objReward)
        .field("texturePlayer", &FightEventMoraViewScript::texturePlayer)
        .field("labelPlayerName", &FightEventMoraViewScript::labelPlayerName)
        .field("labelMonsterName", &FightEventMoraViewScript::labelMonsterName);
    // Registered as a class of its own because it is also used outside the screen above:
    // MineDetailViewer loads it as a prefab and asks getInst for a MoraItem. moreWaitTime and
    // moreDuntion are registered in the same way as the other members, so they too can be given
    // per template.
    classes.add<MoraItem>("MoraItem")
        .field("rMore", &MoraItem::rMore)
        .field("spriteMore", &MoraItem::spriteMore)
        .field("spriteMoreResult", &MoraItem::spriteMoreResult)
        .field("tSMoreResult", &MoraItem::tSMoreResult)
        .field("spriteAutoSelection", &MoraItem::spriteAutoSelection)
        .field("labelMoreTime", &MoraItem::labelMoreTime)
        .field("spriteTime", &MoraItem::spriteTime)
        .field("moreWaitTime", &MoraItem::moreWaitTime)
        .field("moreDuntion", &MoraItem::moreDuntion);
    classes.add<FightEventViewScript>("FightEventViewScript")
        .field("tickItems", &FightEventViewScript::tickItems)
        .field("diceCg", &FightEventViewScript::diceCg)
        .field("textureBg", &FightEventViewScript::textureBg)
        .field("spriteBackgroundFrame", &FightEventViewScript::spriteBackgroundFrame)
        .field("objDice", &FightEventViewScript::objDice)
        .field("tAlpha", &FightEventViewScript::tAlpha)
        .field("maxTip", &FightEventViewScript::maxTip);
    // tickItems and tAlpha also occur in FightEventViewScript. The entries stay apart because a
    // field call belongs to the add call it is chained to, so a line moved to another chain
    // changes the class it describes.
    classes.add<EventTickItem>("EventTickItem")
        .field("tickItems", &EventTickItem::tickItems)
        .field("sprite_items", &EventTickItem::sprite_items)
        .field("vH", &EventTickItem::vH)
        .field("MParnt", &EventTickItem::MParnt)
        .field("tAlpha", &EventTickItem::tAlpha);
    classes.add<BannerScript>("BannerScript")
        .field("arrow", &BannerScript::arrow)
        .field("qizi", &BannerScript::qizi)
        .field("nl", &BannerScript::nl);
    // The same registry is passed on, so one call of registerPveClasses covers the boss classes as
    // well and its caller needs no second call for them.
    registerBossClasses(classes);
    classes.add<ExclusiveLevel>("ExclusiveLevel")
        .field("mlevelroutes", &ExclusiveLevel::mlevelroutes)
        .field("mAnchor", &ExclusiveLevel::mAnchor)
        .field("mLblCurrentLevel", &ExclusiveLevel::mLblCurrentLevel)
        .field("mLblCurrentToken", &ExclusiveLevel::mLblCurrentToken)
        .field("mBtnReset", &ExclusiveLevel::mBtnReset)
        .field("mBtnSaoDang", &ExclusiveLevel::mBtnSaoDang);
    classes.add<ExclusiveLevelRouteItem>("ExclusiveLevelRouteItem")
        .field("mRewardItemPre", &ExclusiveLevelRouteItem::mRewardItemPre)
        .field("mRouteLines", &ExclusiveLevelRouteItem::mRouteLines)
        .field("mPoints", &ExclusiveLevelRouteItem::mPoints)
        .field("mObjXX", &ExclusiveLevelRouteItem::mObjXX)
        .field("mopupTime", &ExclusiveLevelRouteItem::mopupTime);
    // The capitals are mixed: sprIcon and lblreward start small, TexIcon and TexFrag do not. Each
    // string copies its member letter for letter, so keep the case when editing.
    classes.add<ExclusiveLevelRewardItem>("ExclusiveLevelRewardItem")
        .field("sprIcon", &ExclusiveLevelRewardItem::sprIcon)
        .field("TexIcon", &ExclusiveLevelRewardItem::TexIcon)
        .field("TexFrag", &ExclusiveLevelRewardItem::TexFrag)
        .field("lblreward", &ExclusiveLevelRewardItem::lblreward);
    // Only the class name is registered, with no fields. If a member of this class is to be filled
    // from a template, it needs a field call here first; declaring it in the class is not enough.
    classes.add<ExclusiveLevelPointItem>("ExclusiveLevelPointItem");
    classes.add<ExclusiveLevelSelect>("ExclusiveLevelSelect")
        .field("uiRoot", &ExclusiveLevelSelect::uiRoot)
        .field("mCurrenLevel", &ExclusiveLevelSelect::mCurrenLevel)
        .field("selectItems", &ExclusiveLevelSelect::selectItems);
    classes.add<ExclusiveLevelSelectItem>("ExclusiveLevelSelectItem")
        .field("mSelectId", &ExclusiveLevelSelectItem::mSelectId)
        .field("mSprResult", &ExclusiveLevelSelectItem::mSprResult);
    // The list and its item are two separate entries, like other pairs below. Registering the list
    // says nothing about the fields of FightGeneralItem, so a member moved from one class to the
    // other has to move between the chains too.
    classes.add<FightGeneralList>("FightGeneralList")
        .field("GItems", &FightGeneralList::GItems)
        .field("buttonGo", &FightGeneralList::buttonGo)
        .field("labelLockTip", &FightGeneralList::labelLockTip);
    classes.add<FightGeneralItem>("FightGeneralItem")
        .field("sliderGneral", &FightGeneralItem::sliderGneral)
        .field("LabelDungeonState", &FightGeneralItem::LabelDungeonState)
        .field("spritePo", &FightGeneralItem::spritePo)
        .field("objSaoDang", &FightGeneralItem::objSaoDang)
        .field("textureBackground", &FightGeneralItem::textureBackground)
        .field("spriteTaskTarget", &FightGeneralItem::spriteTaskTarget)
        .field("isBossPoint", &FightGeneralItem::isBossPoint);
    classes.add<DungeonMapViewScript>("DungeonMapViewScript")
        .field("mFightGeneralList", &DungeonMapViewScript::mFightGeneralList)
        .field("buttonJunLing", &DungeonMapViewScript::buttonJunLing);
    // The class is HerolLevelView although its header is HeroLevelView.h. The registered name
    // follows the class, not the header, so search for the longer spelling. labelToken is also a
    // field name of NormalLevelView; the two are bound to different classes.
    classes.add<HerolLevelView>("HerolLevelView")
        .field("labelUpdateHeroGoldData", &HerolLevelView::labelUpdateHeroGoldData)
        .field("dungeonTitleName", &HerolLevelView::dungeonTitleName)
        .field("labelDiaoLuo", &HerolLevelView::labelDiaoLuo)
        .field("objPrevios", &HerolLevelView::objPrevios)
        .field("objNext", &HerolLevelView::objNext)
        .field("objTaskTarget", &HerolLevelView::objTaskTarget)
        .field("panelEnemyLisy", &HerolLevelView::panelEnemyLisy)
        .field("enemyGrid", &HerolLevelView::enemyGrid)
        .field("mPrefabsDungeon", &HerolLevelView::mPrefabsDungeon)
        .field("buttonBuyToken", &HerolLevelView::buttonBuyToken)
        .field("labelToken", &HerolLevelView::labelToken);
    classes.add<DungeonNormalItemScript>("DungeonNormalItemScript")
        .field("objPo", &DungeonNormalItemScript::objPo)
        .field("textureDungeonIcon", &DungeonNormalItemScript::textureDungeonIcon)
        .field("labelDungeonFight", &DungeonNormalItemScript::labelDungeonFight)
        .field("labelDungeonName", &DungeonNormalItemScript::labelDungeonName)
        .field("spriteLock", &DungeonNormalItemScript::spriteLock);
    classes.add<DungeonAutoFightViewScript>("DungeonAutoFightViewScript")
        .field("labelTitle", &DungeonAutoFightViewScript::labelTitle)
        .field("labelFightInfo", &DungeonAutoFightViewScript::labelFightInfo)
        .field("labelFightTip", &DungeonAutoFightViewScript::labelFightTip)
        .field("buttons", &DungeonAutoFightViewScript::buttons)
        .field("panelInfo", &DungeonAutoFightViewScript::panelInfo);
    // The first five names are the same as those of DungeonAutoFightViewScript and are listed
    // again in full, bound through this class. labelMonster and boxAutoSell come on top. A field
    // added for both screens therefore needs a line in both chains.
    classes.add<DungeonAutoFight_HeroViewScript>("DungeonAutoFight_HeroViewScript")
        .field("labelTitle", &DungeonAutoFight_HeroViewScript::labelTitle)
        .field("labelFightInfo", &DungeonAutoFight_HeroViewScript::labelFightInfo)
        .field("labelFightTip", &DungeonAutoFight_HeroViewScript::labelFightTip)
        .field("buttons", &DungeonAutoFight_HeroViewScript::buttons)
        .field("panelInfo", &DungeonAutoFight_HeroViewScript::panelInfo)
        .field("labelMonster", &DungeonAutoFight_HeroViewScript::labelMonster)
        .field("boxAutoSell", &DungeonAutoFight_HeroViewScript::boxAutoSell);
    classes.add<DungeonInfoView>("DungeonInfoView").field("labelContent", &DungeonInfoView::labelContent);
    classes.add<DungeonGeneral5>("DungeonGeneral5")
        .field("labelDungeonName", &DungeonGeneral5::labelDungeonName)
        .field("prefabGeneralItem", &DungeonGeneral5::prefabGeneralItem)
        .field("positionRoots", &DungeonGeneral5::positionRoots)
        .field("boxPos", &DungeonGeneral5::boxPos)
        .field("textureBackground", &DungeonGeneral5::textureBackground)
        .field("awardBox", &DungeonGeneral5::awardBox);
    classes.add<DungeonGeneralItem5>("DungeonGeneralItem5")
        .field("labelName", &DungeonGeneralItem5::labelName)
        .field("spriteGeneralIcon", &DungeonGeneralItem5::spriteGeneralIcon)
        .field("captureTag", &DungeonGeneralItem5::captureTag)
        .field("fightingTag", &DungeonGeneralItem5::fightingTag)
        .field("btnSaoDang", &DungeonGeneralItem5::btnSaoDang)
        .field("spriteSolder", &DungeonGeneralItem5::spriteSolder)
        .field("atlas", &DungeonGeneralItem5::atlas)
        .field("grayAtlas", &DungeonGeneralItem5::grayAtlas);
    classes.add<DungeonAwardBox5>("DungeonAwardBox5").field("itw", &DungeonAwardBox5::itw);
    // Here the names differ from the members: labelText is bound to label and spriteIcon to icon.
    // Making them alike by changing the string would change the name the registry knows, while
    // changing the member leaves it as it is.
    classes.add<DungeonRewardItem>("DungeonRewardItem")
        .field("notif", &DungeonRewardItem::notif)
        .field("labelText", &DungeonRewardItem::label)
        .field("spriteIcon", &DungeonRewardItem::icon);
    // teamList is the registered name of the member teamListPanel. Searching for the member's name
    // alone does not find the name used on the template side.
    classes.add<PeopleVierScript>("PeopleVierScript")
        .field("gridDungeonList", &PeopleVierScript::gridDungeonList)
        .field("labelViewTips", &PeopleVierScript::labelViewTips)
        .field("teamList", &PeopleVierScript::teamListPanel);
    classes.add<PropleTeamListScript>("PropleTeamListScript")
        .field("objButton", &PropleTeamListScript::objButton)
        .field("objTeamList", &PropleTeamListScript::objTeamList)
        .field("objFight", &PropleTeamListScript::objFight)
        .field("listInfo", &PropleTeamListScript::listInfo)
        .field("spriteAutoFightBackground", &PropleTeamListScript::spriteAutoFightBackground)
        .field("objButtonInvite", &PropleTeamListScript::objButtonInvite)
        .field("parentAutoFight", &PropleTeamListScript::parentAutoFight);
    classes.add<PropleListInfoScript>("PropleListInfoScript")
        .field("labelName", &PropleListInfoScript::labelName)
        .field("labelDuiZhang", &PropleListInfoScript::labelDuiZhang)
        .field("labelLv", &PropleListInfoScript::labelLv)
        .field("labelButton", &PropleListInfoScript::labelButton)
        .field("objButton", &PropleListInfoScript::objButton);
    // prefabTollgateItem and tollGateName write the same word with a small and a large g, and
    // PlayerValue, TollGateValue and PlayerMoveDistance begin with a capital. The strings repeat
    // these differences exactly, so copy a name from here and do not type it from memory.
    classes.add<TollgateViewScript>("TollgateViewScript")
        .field("fight", &TollgateViewScript::fight)
        .field("tollGateName", &TollgateViewScript::tollGateName)
        .field("tollGateInfo", &TollgateViewScript::tollGateInfo)
        .field("tollGateProgressRate", &TollgateViewScript::tollGateProgressRate)
        .field("prefabTollgateItem", &TollgateViewScript::prefabTollgateItem)
        .field("buttonAutoTollgate", &TollgateViewScript::buttonAutoTollgate)
        .field("PlayerValue", &TollgateViewScript::PlayerValue)
        .field("TollGateValue", &TollgateViewScript::TollGateValue)
        .field("PlayerMoveDistance", &TollgateViewScript::PlayerMoveDistance)
        .field("grid", &TollgateViewScript::grid)
        .field("tollgateBackgrounds", &TollgateViewScript::tollgateBackgrounds)
        .field("objectTollgateBackground", &TollgateViewScript::objectTollgateBackground);
    classes.add<TollgateItemScript>("TollgateItemScript")
        .field("labelName", &TollgateItemScript::labelName)
        .field("activeTween", &TollgateItemScript::activeTween)
        .field("spriteStrategyIcon", &TollgateItemScript::spriteStrategyIcon)
        .field("fight", &TollgateItemScript::fight)
        .field("objPrfabsFight", &TollgateItemScript::objPrfabsFight)
        .field("prefabsTips", &TollgateItemScript::prefabsTips);
    // MparntView has a small p, unlike MParnt in EventTickItem. isOrder and isHero are registered
    // beside the other members, so they can be set for each template.
    classes.add<TollgateFightScript>("TollgateFightScript")
        .field("MparntView", &TollgateFightScript::MparntView)
        .field("spriteAnimation", &TollgateFightScript::spriteAnimation)
        .field("playerAlpha", &TollgateFightScript::playerAlpha)
        .field("isOrder", &TollgateFightScript::isOrder)
        .field("isHero", &TollgateFightScript::isHero)
        .field("transGeneral", &TollgateFightScript::transGeneral);
    classes.add<PropleDungeonListScript>("PropleDungeonListScript")
        .field("grid", &PropleDungeonListScript::grid)
        .field("viewTip", &PropleDungeonListScript::viewTip);
    classes.add<PropleDungeonInfoScript>("PropleDungeonInfoScript")
        .field("labelDungeonName", &PropleDungeonInfoScript::labelDungeonName)
        .field("textureGeneralIcon", &PropleDungeonInfoScript::textureGeneralIcon);
    // Easily confused with PropleListInfoScript above. Both have objButton and labelDuiZhang, but
    // the rest of their fields differ, so check the class name of the chain before adding a line.
    classes.add<PropleListItemScript>("PropleListItemScript")
        .field("objButton", &PropleListItemScript::objButton)
        .field("labelJiaRu", &PropleListItemScript::labelJiaRu)
        .field("labelDungeonName", &PropleListItemScript::labelDungeonName)
        .field("labelDuiZhang", &PropleListItemScript::labelDuiZhang)
        .field("labelPlayerNum", &PropleListItemScript::labelPlayerNum)
        .field("labelReward", &PropleListItemScript::labelReward)
        .field("spriteMe", &PropleListItemScript::spriteMe)
        .field("MaxPlayerNum", &PropleListItemScript::MaxPlayerNum);
    // tipUpLv is a string with a default in its class, and registering it lets a template replace
    // the notice. A replacement has to keep the "&", which stands for the new level. The response
    // and the two update flags are run-time state and stay unregistered. spriteBing and
    // spriteGeneral are vectors, and one field call covers a whole list.
    classes.add<HuaRongDaoViewScript>("HuaRongDaoViewScript")
        .field("labelExp", &HuaRongDaoViewScript::labelExp)
        .field("labelNextExp", &HuaRongDaoViewScript::labelNextExp)
        .field("labelNanDu", &HuaRongDaoViewScript::labelNanDu)
        .field("labelGeneralNum", &HuaRongDaoViewScript::labelGeneralNum)
        .field("labelYuanBao", &HuaRongDaoViewScript::labelYuanBao)
        .field("spriteBing", &HuaRongDaoViewScript::spriteBing)
        .field("spriteGeneral", &HuaRongDaoViewScript::spriteGeneral)
        .field("buttonYaoQing", &HuaRongDaoViewScript::buttonYaoQing)
        .field("tipUpLv", &HuaRongDaoViewScript::tipUpLv);
    // The class name has an additional l that ChallengeListItem below lacks. The string repeats
    // the class's own spelling, so the two entries are not alike in this.
    classes.add<ChallengleViewScript>("ChallengleViewScript")
        .field("prefabItem", &ChallengleViewScript::prefabItem)
        .field("grid", &ChallengleViewScript::grid);
    classes.add<ChallengeListItem>("ChallengeListItem")
        .field("spriteIcon", &ChallengeListItem::spriteIcon)
        .field("labelName", &ChallengeListItem::labelName)
        .field("labelReward", &ChallengeListItem::labelReward);
    // The word "infomation" is spelled this way both in the field name and in the class
    // GroupInfomationViewScript below. Correcting it in one place would leave the other behind.
    classes.add<GroupViewScript>("GroupViewScript")
        .field("infomationView", &GroupViewScript::infomationView)
        .field("teamView", &GroupViewScript::teamView)
        .field("createView", &GroupViewScript::createView)
        .field("listView", &GroupViewScript::listView);
    classes.add<GroupInfomationViewScript>("GroupInfomationViewScript")
        .field("labelName", &GroupInfomationViewScript::labelName)
        .field("labelMin", &GroupInfomationViewScript::labelMin)
        .field("labelMaxWinStreak", &GroupInfomationViewScript::labelMaxWinStreak)
        .field("labelAward", &GroupInfomationViewScript::labelAward)
        .field("labelEnemieSize", &GroupInfomationViewScript::labelEnemieSize)
        .field("labelItemName", &GroupInfomationViewScript::labelItemName)
        .field("labelItemRate", &GroupInfomationViewScript::labelItemRate);
    classes.add<GroupCreateViewScript>("GroupCreateViewScript")
        .field("pop", &GroupCreateViewScript::pop)
        .field("chxboxNull", &GroupCreateViewScript::chxboxNull)
        .field("chxboxCountry", &GroupCreateViewScript::chxboxCountry)
        .field("chxboxLegion", &GroupCreateViewScript::chxboxLegion);
    classes.add<GroupListViewScript>("GroupListViewScript")
        .field("prefabListItem", &GroupListViewScript::prefabListItem)
        .field("grid", &GroupListViewScript::grid);
    classes.add<GroupListItemViewScript>("GroupListItemViewScript")
        .field("labelName", &GroupListItemViewScript::labelName)
        .field("labelLimit", &GroupListItemViewScript::labelLimit)
        .field("labelNumber", &GroupListItemViewScript::labelNumber);
    // labelNumber is registered here and for GroupListItemViewScript above, as two separate
    // members. The four buttons have a name each, so their order in the chain does not tell them
    // apart, unlike a list that is read by index.
    classes.add<GroupTeamViewScript>("GroupTeamViewScript")
        .field("prefabTeamItem", &GroupTeamViewScript::prefabTeamItem)
        .field("labelNumber", &GroupTeamViewScript::labelNumber)
        .field("buttonAttack", &GroupTeamViewScript::buttonAttack)
        .field("buttonInvite", &GroupTeamViewScript::buttonInvite)
        .field("buttonDismiss", &GroupTeamViewScript::buttonDismiss)
        .field("buttonExit", &GroupTeamViewScript::buttonExit)
        .field("grid", &GroupTeamViewScript::grid);
    // Index is registered with a capital, next to three names in small letters.
    classes.add<GroupTeamListItemViewScript>("GroupTeamListItemViewScript")
        .field("icon", &GroupTeamListItemViewScript::icon)
        .field("label", &GroupTeamListItemViewScript::label)
        .field("button", &GroupTeamListItemViewScript::button)
        .field("Index", &GroupTeamListItemViewScript::Index);
    classes.add<WorldMenuViewer>("WorldMenuViewer")
        .field("labels", &WorldMenuViewer::labels)
        .field("grid", &WorldMenuViewer::grid)
        .field("parentRecurit", &WorldMenuViewer::parentRecurit)
        .field("parentSelectAll", &WorldMenuViewer::parentSelectAll)
        .field("mBtnGoToFight", &WorldMenuViewer::mBtnGoToFight);
    // labelInfo and buttonEvent are lists read by position, so the order in the template carries
    // the meaning: label 0 gets the owner and label 4 the mine name, button 0 robs or attacks and
    // button 1 steals. A list that is too short only loses the missing parts, since the class
    // tests the index and the reference, but a reordered one shows texts in the wrong places.
    // mItem is not registered because OnFight2 sets it.
    classes.add<MineDetailViewer>("MineDetailViewer")
        .field("labelInfo", &MineDetailViewer::labelInfo)
        .field("spriteIcon", &MineDetailViewer::spriteIcon)
        .field("buttonEvent", &MineDetailViewer::buttonEvent)
        .field("labelMoraTip", &MineDetailViewer::labelMoraTip)
        .field("tranMineDetail", &MineDetailViewer::tranMineDetail);
}

}  // namespace com::varn::pve
