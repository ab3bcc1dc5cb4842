/*
 * Binds the component classes of the cross-server war screens to string names and their template
 * fields to member pointers. registerCrossClasses is the one way in: it adds the entry,
 * fight-table and record classes, then calls a file-local helper for the other screens. No state
 * is kept here; everything goes into the registry passed in. The strings are separate from the C++
 * identifiers, so renaming a member does not rename its field.
 */
#include "pvp/cross/CrossClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pvp/cross/CrossEntry.h"
#include "pvp/cross/CrossTable.h"
#include "platform/world/Animation.h"
#include "pvp/cross/CrossWeedOut.h"
#include "pvp/kingwar/KingWarClasses.h"

namespace com::varn::pvp::cross {

namespace {

// Shared by row classes that have the same three labels. T needs no common base: the pointers are
// resolved for each instantiation, so a class lacking one of these members fails to compile.
template <class T>
void registerRecordRow(platform::res::ComponentClasses& classes, const char* name) {
    classes.add<T>(name)
        .field("labelFightName", &T::labelFightName)
        .field("labelUserName", &T::labelUserName)
        .field("labelResult", &T::labelResult);
}

void registerWeedOutClasses(platform::res::ComponentClasses& classes) {
    // Has no fields to fill, but is still added so that its name is known to the registry.
    classes.add<CSDragDropRoot>("CSDragDropRoot");
    // Each field call chains on the result of add, so the semicolon closes this class's list; a
    // new field goes before it.
    classes.add<CSPointItem>("CSPointItem")
        .field("distance", &CSPointItem::distance)
        .field("index", &CSPointItem::index)
        .field("mFire", &CSPointItem::mFire)
        .field("mSpritePlayer", &CSPointItem::mSpritePlayer)
        .field("mSprite", &CSPointItem::mSprite)
        .field("labelScore", &CSPointItem::labelScore)
        .field("mAnimation", &CSPointItem::mAnimation)
        .field("xX", &CSPointItem::xX);
    // Field strings repeat the members' spelling exactly, mDradIndex included. The compiler does
    // not compare the two, so an edit to one has to be carried over to the other by hand.
    classes.add<CSFightPlayerItem>("CSFightPlayerItem")
        .field("mLblPlayerName", &CSFightPlayerItem::mLblPlayerName)
        .field("mLblFighting", &CSFightPlayerItem::mLblFighting)
        .field("mPlayerIcon", &CSFightPlayerItem::mPlayerIcon)
        .field("fightFire", &CSFightPlayerItem::fightFire)
        .field("mTexFightResult", &CSFightPlayerItem::mTexFightResult)
        .field("mDragPoints", &CSFightPlayerItem::mDragPoints)
        .field("mDradIndex", &CSFightPlayerItem::mDradIndex)
        .field("mLblTip", &CSFightPlayerItem::mLblTip);
    using W = CrossServerWar2ViewScript;
    // The alias only shortens the member pointers; the registered name stays the full class name.
    // Taking &W::member needs access from here, so these fields have to stay accessible outside
    // the class.
    classes.add<W>("CrossServerWar2ViewScript")
        .field("mLblScore", &W::mLblScore)
        .field("mLblRank", &W::mLblRank)
        .field("mLblSurplusNum", &W::mLblSurplusNum)
        .field("mLblName", &W::mLblName)
        .field("mLblHomeName", &W::mLblHomeName)
        .field("mLblZhanli", &W::mLblZhanli)
        .field("mSpIcon", &W::mSpIcon)
        .field("mPlayerItems", &W::mPlayerItems)
        .field("mBtnHelp", &W::mBtnHelp)
        .field("mBtnReady", &W::mBtnReady)
        .field("mBtnBuZhen", &W::mBtnBuZhen)
        .field("mBtnAttack", &W::mBtnAttack)
        .field("mBtnReset", &W::mBtnReset)
        .field("mBtnNext", &W::mBtnNext)
        .field("mBtnFightAgain", &W::mBtnFightAgain)
        .field("mBtnBack", &W::mBtnBack)
        .field("mBtnScoreList", &W::mBtnScoreList)
        .field("mBtnLookFightDetails", &W::mBtnLookFightDetails)
        .field("mBtnConfirm", &W::mBtnConfirm)
        .field("mBtnMoveFight", &W::mBtnMoveFight)
        .field("mBtnSwapUp", &W::mBtnSwapUp)
        .field("mBtnSwapDown", &W::mBtnSwapDown)
        .field("mDragPoint", &W::mDragPoint)
        .field("mFightHides", &W::mFightHides)
        .field("mXx", &W::mXx)
        .field("mBottomLabel", &W::mBottomLabel)
        .field("hideObj", &W::hideObj)
        .field("mPoints", &W::mPoints)
        .field("mAniClip", &W::mAniClip)
        .field("mask", &W::mask)
        .field("mTexs", &W::mTexs)
        .field("mTips", &W::mTips)
        .field("SendFightTime", &W::SendFightTime);
    // The lower-case k is this class's own spelling, unlike CSKuaFuPlayerResultItem below, and the
    // string follows it.
    classes.add<CSkuaFuPlayerGradeItem>("CSkuaFuPlayerGradeItem")
        .field("mLblRank", &CSkuaFuPlayerGradeItem::mLblRank)
        .field("mLblName", &CSkuaFuPlayerGradeItem::mLblName)
        .field("mLblScore", &CSkuaFuPlayerGradeItem::mLblScore)
        .field("mLblWheelNum", &CSkuaFuPlayerGradeItem::mLblWheelNum);
    classes.add<CSKuaFuPlayerResultItem>("CSKuaFuPlayerResultItem").field("mLbl", &CSKuaFuPlayerResultItem::mLbl);
    using S = CrossServerWar4ViewScript;
    // W is still in scope here, so a line copied from the list above needs its prefix changed as
    // well as its string, or it names a member of the other screen.
    classes.add<S>("CrossServerWar4ViewScript")
        .field("mGriScoreList", &S::mGriScoreList)
        .field("mGriResultList", &S::mGriResultList)
        .field("mDragScoreList", &S::mDragScoreList)
        .field("mDragResultList", &S::mDragResultList)
        .field("mBtnBack", &S::mBtnBack)
        .field("mBtnScoreView", &S::mBtnScoreView)
        .field("mBtnRecordView", &S::mBtnRecordView)
        .field("mPreKuaFuPlayerGrade", &S::mPreKuaFuPlayerGrade)
        .field("mPreKuaFuPlayerResult", &S::mPreKuaFuPlayerResult)
        .field("mSprSelectBg", &S::mSprSelectBg)
        .field("mLbl", &S::mLbl)
        .field("mLblTip", &S::mLblTip)
        .field("mSelfInfo", &S::mSelfInfo);
    // The row is registered in its own right; the screen below lists only mCSResultItems, not the
    // fields inside each row.
    classes.add<CSResultItem>("CSResultItem")
        .field("mLblName", &CSResultItem::mLblName)
        .field("mLblResult", &CSResultItem::mLblResult)
        .field("mLblScore", &CSResultItem::mLblScore)
        .field("mBtnFightDetail", &CSResultItem::mBtnFightDetail);
    classes.add<CrossServerWar6ViewScript>("CrossServerWar6ViewScript")
        .field("mCSResultItems", &CrossServerWar6ViewScript::mCSResultItems)
        .field("mBtnBack", &CrossServerWar6ViewScript::mBtnBack);
}

}  // namespace

void registerCrossClasses(platform::res::ComponentClasses& classes) {
    // isColAble is public but left out: it is run-time state that the entry screen sets from the
    // cheers left, not a template field.
    classes.add<CSKuaFuPlayerInfoItem>("CSKuaFuPlayerInfoItem")
        .field("mBtnCheer", &CSKuaFuPlayerInfoItem::mBtnCheer)
        .field("mPlayerName", &CSKuaFuPlayerInfoItem::mPlayerName)
        .field("mPlayerLv", &CSKuaFuPlayerInfoItem::mPlayerLv)
        .field("mPlayerArea", &CSKuaFuPlayerInfoItem::mPlayerArea)
        .field("mPlayerGrade", &CSKuaFuPlayerInfoItem::mPlayerGrade)
        .field("mSupportNum", &CSKuaFuPlayerInfoItem::mSupportNum)
        .field("mBtnChild", &CSKuaFuPlayerInfoItem::mBtnChild);
    // mKuaFuPlayerInfoItem is a string, the prefab path of an honour row with a default in the
    // class, while the other fields are component references. fightTimeValue is left out because
    // the server's response sets it.
    classes.add<CrossServerWar1ViewScript>("CrossServerWar1ViewScript")
        .field("mKuaFuPlayerInfoItem", &CrossServerWar1ViewScript::mKuaFuPlayerInfoItem)
        .field("mBtnApply", &CrossServerWar1ViewScript::mBtnApply)
        .field("mLblKuaFuMsg", &CrossServerWar1ViewScript::mLblKuaFuMsg)
        .field("mLblRule", &CrossServerWar1ViewScript::mLblRule)
        .field("mLblTaoTaiTime", &CrossServerWar1ViewScript::mLblTaoTaiTime)
        .field("mGrid", &CrossServerWar1ViewScript::mGrid)
        .field("mLblJiFen", &CrossServerWar1ViewScript::mLblJiFen)
        .field("mTex", &CrossServerWar1ViewScript::mTex);
    // The kingwar helper registers this row, so its field names are not listed here; an edit to
    // that helper reaches this class too.
    kingwar::addMatchRow<BattleCrossFightTableItemScript>(classes, "BattleCrossFightTableItemScript");
    classes.add<BattleCrossFightTableListScript>("BattleCrossFightTableListScript")
        .field("battlePlayers", &BattleCrossFightTableListScript::battlePlayers);
    // KonckoutMatchLogs and labelTimeTile keep the members' own spelling; they are names to match,
    // not text to show.
    classes.add<BattleCrossFightTableViewScript>("BattleCrossFightTableViewScript")
        .field("labelTitle", &BattleCrossFightTableViewScript::labelTitle)
        .field("winNums", &BattleCrossFightTableViewScript::winNums)
        .field("loseNums", &BattleCrossFightTableViewScript::loseNums)
        .field("labelLowests", &BattleCrossFightTableViewScript::labelLowests)
        .field("KonckoutMatchLogs", &BattleCrossFightTableViewScript::KonckoutMatchLogs)
        .field("kingName", &BattleCrossFightTableViewScript::kingName)
        .field("fightingCapacity", &BattleCrossFightTableViewScript::fightingCapacity)
        .field("activityNum", &BattleCrossFightTableViewScript::activityNum)
        .field("nextTime", &BattleCrossFightTableViewScript::nextTime)
        .field("labelBattleTitle", &BattleCrossFightTableViewScript::labelBattleTitle)
        .field("labelTimeTile", &BattleCrossFightTableViewScript::labelTimeTile)
        .field("labelTime", &BattleCrossFightTableViewScript::labelTime)
        .field("kingUser", &BattleCrossFightTableViewScript::kingUser)
        .field("kingUserIcon", &BattleCrossFightTableViewScript::kingUserIcon)
        .field("kingFightGrid", &BattleCrossFightTableViewScript::kingFightGrid)
        .field("btnFightLogSelf", &BattleCrossFightTableViewScript::btnFightLogSelf);
    // Two distinct classes get the same field names through the template, so the class name passed
    // in is what tells them apart in the registry.
    registerRecordRow<BattleCrossRecordSelfItemTop>(classes, "BattleCrossRecordSelfItemTop");
    registerRecordRow<BattleCrossRecordSelfItemScript>(classes, "BattleCrossRecordSelfItemScript");
    classes.add<BattleCrossRecordSelfScript>("BattleCrossRecordSelfScript")
        .field("winNum", &BattleCrossRecordSelfScript::winNum)
        .field("loseNum", &BattleCrossRecordSelfScript::loseNum)
        .field("topTitle", &BattleCrossRecordSelfScript::topTitle)
        .field("menuTitle", &BattleCrossRecordSelfScript::menuTitle)
        .field("grid", &BattleCrossRecordSelfScript::grid);
    // Nothing else calls this file-local helper, so without this line its classes would be absent
    // from the registry.
    registerWeedOutClasses(classes);
}

}  // namespace com::varn::pvp::cross
