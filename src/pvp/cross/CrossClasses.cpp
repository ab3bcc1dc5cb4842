#include "pvp/cross/CrossClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pvp/cross/CrossEntry.h"
#include "pvp/cross/CrossTable.h"

namespace com::varn::pvp::cross {

namespace {

template <class T>
void registerRecordRow(platform::res::ComponentClasses& classes, const char* name) {
    classes.add<T>(name)
        .field("labelFightName", &T::labelFightName)
        .field("labelUserName", &T::labelUserName)
        .field("labelResult", &T::labelResult);
}

}  // namespace

void registerCrossClasses(platform::res::ComponentClasses& classes) {
    classes.add<CSKuaFuPlayerInfoItem>("CSKuaFuPlayerInfoItem")
        .field("mBtnCheer", &CSKuaFuPlayerInfoItem::mBtnCheer)
        .field("mPlayerName", &CSKuaFuPlayerInfoItem::mPlayerName)
        .field("mPlayerLv", &CSKuaFuPlayerInfoItem::mPlayerLv)
        .field("mPlayerArea", &CSKuaFuPlayerInfoItem::mPlayerArea)
        .field("mPlayerGrade", &CSKuaFuPlayerInfoItem::mPlayerGrade)
        .field("mSupportNum", &CSKuaFuPlayerInfoItem::mSupportNum)
        .field("mBtnChild", &CSKuaFuPlayerInfoItem::mBtnChild);
    classes.add<CrossServerWar1ViewScript>("CrossServerWar1ViewScript")
        .field("mKuaFuPlayerInfoItem", &CrossServerWar1ViewScript::mKuaFuPlayerInfoItem)
        .field("mBtnApply", &CrossServerWar1ViewScript::mBtnApply)
        .field("mLblKuaFuMsg", &CrossServerWar1ViewScript::mLblKuaFuMsg)
        .field("mLblRule", &CrossServerWar1ViewScript::mLblRule)
        .field("mLblTaoTaiTime", &CrossServerWar1ViewScript::mLblTaoTaiTime)
        .field("mGrid", &CrossServerWar1ViewScript::mGrid)
        .field("mLblJiFen", &CrossServerWar1ViewScript::mLblJiFen)
        .field("mTex", &CrossServerWar1ViewScript::mTex);
    classes.add<BattleCrossFightTableItemScript>("BattleCrossFightTableItemScript")
        .field("labelPlayerName", &BattleCrossFightTableItemScript::labelPlayerName)
        .field("labelTargetName", &BattleCrossFightTableItemScript::labelTargetName)
        .field("labelButtonName", &BattleCrossFightTableItemScript::labelButtonName)
        .field("spritePlayerIcon", &BattleCrossFightTableItemScript::spritePlayerIcon)
        .field("spriteTargetIcon", &BattleCrossFightTableItemScript::spriteTargetIcon)
        .field("spriteBackground", &BattleCrossFightTableItemScript::spriteBackground)
        .field("buttonBet", &BattleCrossFightTableItemScript::buttonBet);
    classes.add<BattleCrossFightTableListScript>("BattleCrossFightTableListScript")
        .field("battlePlayers", &BattleCrossFightTableListScript::battlePlayers);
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
    registerRecordRow<BattleCrossRecordSelfItemTop>(classes, "BattleCrossRecordSelfItemTop");
    registerRecordRow<BattleCrossRecordSelfItemScript>(classes, "BattleCrossRecordSelfItemScript");
    classes.add<BattleCrossRecordSelfScript>("BattleCrossRecordSelfScript")
        .field("winNum", &BattleCrossRecordSelfScript::winNum)
        .field("loseNum", &BattleCrossRecordSelfScript::loseNum)
        .field("topTitle", &BattleCrossRecordSelfScript::topTitle)
        .field("menuTitle", &BattleCrossRecordSelfScript::menuTitle)
        .field("grid", &BattleCrossRecordSelfScript::grid);
}

}  // namespace com::varn::pvp::cross
