/*
 * Registers the king-war component classes and their widget fields under string names, so that
 * templates can refer to them. Each class is added once and its fields are chained onto the
 * returned builder. Fields that the screens fill at run time, such as a row's kind or the ids from
 * a reply, are not registered here.
 */
#include "pvp/kingwar/KingWarClasses.h"

#include "pvp/kingwar/KingWarViews.h"

namespace com::varn::pvp::kingwar {

// The strings are the link to the templates: renaming a C++ member is harmless as long as its
// string stays, while changing a string breaks the match with templates that use it.
void registerKingWarClasses(platform::res::ComponentClasses& classes) {
    classes.add<KingItemFightLogScript>("KingItemFightLogScript")
        .field("LabelChangCi", &KingItemFightLogScript::LabelChangCi)
        .field("LabelDuiShou", &KingItemFightLogScript::LabelDuiShou)
        .field("LabelJieGuo", &KingItemFightLogScript::LabelJieGuo)
        .field("buttonCheckFight", &KingItemFightLogScript::buttonCheckFight);
    classes.add<KingSignUpViewScript>("KingSignUpViewScript")
        .field("labelTitle", &KingSignUpViewScript::labelTitle)
        .field("labelTip1", &KingSignUpViewScript::labelTip1)
        .field("labelTip2", &KingSignUpViewScript::labelTip2)
        .field("labelSignUp", &KingSignUpViewScript::labelSignUp)
        .field("buttonSignUp", &KingSignUpViewScript::buttonSignUp)
        .field("objKingInfo", &KingSignUpViewScript::objKingInfo);
    // The order inside checkBoxs matters: setResType takes entry 0 as the tab kFirstTab and counts
    // up from there.
    classes.add<KingWarInfoViewScript>("KingWarInfoViewScript")
        .field("labelKingSignUpReward", &KingWarInfoViewScript::labelKingSignUpReward)
        .field("labelTitle", &KingWarInfoViewScript::labelTitle)
        .field("checkBoxs", &KingWarInfoViewScript::checkBoxs)
        .field("LGrid", &KingWarInfoViewScript::LGrid)
        .field("panelInfo", &KingWarInfoViewScript::panelInfo);
    // labelInfos is addressed by position: 0 to 3 for one fighter, 4 to 7 for the other, 8 to 10
    // for the stakes.
    classes.add<KingWarBetViewScript>("KingWarBetViewScript")
        .field("labelInfos", &KingWarBetViewScript::labelInfos)
        .field("labelChoice", &KingWarBetViewScript::labelChoice)
        .field("labelMoney", &KingWarBetViewScript::labelMoney);
    // The shared helper supplies all the fields of this class, so nothing is chained on.
    addMatchRow<KingWarRankItemScript>(classes, "KingWarRankItemScript");
    classes.add<KingWarRankListScript>("KingWarRankListScript").field("rankPlayers", &KingWarRankListScript::rankPlayers);
    classes.add<KingWarRankViewScript>("KingWarRankViewScript")
        .field("labelTitle", &KingWarRankViewScript::labelTitle)
        .field("labelRank", &KingWarRankViewScript::labelRank)
        .field("labelTip", &KingWarRankViewScript::labelTip);
    classes.add<KingWarFightLogViewScript>("KingWarFightLogViewScript").field("grid", &KingWarFightLogViewScript::grid);
    classes.add<KingHistoryViewScript>("KingHistoryViewScript").field("labelHistory", &KingHistoryViewScript::labelHistory);
    // The icons exist as a sprite pair and a texture pair. SetMbInfo fills a pair only when both
    // of its members are set.
    classes.add<KingChampionViewScript>("KingChampionViewScript")
        .field("labelChampionName", &KingChampionViewScript::labelChampionName)
        .field("labelRunnerUpName", &KingChampionViewScript::labelRunnerUpName)
        .field("labelMb1Num", &KingChampionViewScript::labelMb1Num)
        .field("labelViewTips", &KingChampionViewScript::labelViewTips)
        .field("labelButton", &KingChampionViewScript::labelButton)
        .field("labelTitle", &KingChampionViewScript::labelTitle)
        .field("buttonMB", &KingChampionViewScript::buttonMB)
        .field("spriteChampionIcon", &KingChampionViewScript::spriteChampionIcon)
        .field("spriteRunnerUpIcon", &KingChampionViewScript::spriteRunnerUpIcon)
        .field("textureChampionIcon", &KingChampionViewScript::textureChampionIcon)
        .field("textureRunnerUpIcon", &KingChampionViewScript::textureRunnerUpIcon);
    classes.add<KingFightLogItem>("KingFightLogItem")
        .field("mLabelFightName", &KingFightLogItem::mLabelFightName)
        .field("mLabelTargetName", &KingFightLogItem::mLabelTargetName);
}

}  // namespace com::varn::pvp::kingwar
