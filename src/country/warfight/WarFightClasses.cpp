/*
 * Binds the text names of the war screens' components and their fields to the C++ classes and
 * members. Each add call names a class, and the chained field calls pair a name with a pointer to
 * member, so values set up outside the code can reach the objects.
 */
#include "country/warfight/WarFightClasses.h"

#include "country/warfight/DuelFighter.h"
#include "country/warfight/FightNotice.h"
#include "country/warfight/StrongholdBattle.h"
#include "country/warfight/WarResults.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::country::warfight {

// The compiler checks the member pointers but not the texts: renaming a member breaks the build
// here, while a changed text still compiles and no longer matches data that uses the old name.
// Fields listed here must be public, because this is a free function.
void registerWarFightClasses(platform::res::ComponentClasses& classes) {
    classes.add<CountryFightNoticeInfo>("CountryFightNoticeInfo")
        .field("labelInfo", &CountryFightNoticeInfo::labelInfo)
        .field("labelInfo2", &CountryFightNoticeInfo::labelInfo2)
        .field("spriteCountryBanner", &CountryFightNoticeInfo::spriteCountryBanner)
        .field("objCurrentTip", &CountryFightNoticeInfo::objCurrentTip);
    classes.add<CountryFightNoticeViewer>("CountryFightNoticeViewer")
        .field("fightInfos", &CountryFightNoticeViewer::fightInfos)
        .field("labelFightNotice", &CountryFightNoticeViewer::labelFightNotice)
        .field("labelButton", &CountryFightNoticeViewer::labelButton)
        .field("fightmapName", &CountryFightNoticeViewer::fightmapName)
        .field("transBannerAttack", &CountryFightNoticeViewer::transBannerAttack)
        .field("transBannerDefens", &CountryFightNoticeViewer::transBannerDefens)
        .field("spriteFight", &CountryFightNoticeViewer::spriteFight);

    classes.add<CountryCensusItem>("CountryCensusItem")
        .field("labelName", &CountryCensusItem::labelName)
        .field("labelNum", &CountryCensusItem::labelNum)
        .field("spriteIcon", &CountryCensusItem::spriteIcon);
    classes.add<CountryCensusViewer>("CountryCensusViewer")
        .field("labelFightTip", &CountryCensusViewer::labelFightTip)
        .field("labelKillName", &CountryCensusViewer::labelKillName)
        .field("labelKillNum", &CountryCensusViewer::labelKillNum)
        .field("spriteIcon", &CountryCensusViewer::spriteIcon)
        .field("labelSelfLianSha", &CountryCensusViewer::labelSelfLianSha)
        .field("labelSelfKillNum", &CountryCensusViewer::labelSelfKillNum)
        .field("spriteBanner", &CountryCensusViewer::spriteBanner)
        .field("censusItems", &CountryCensusViewer::censusItems)
        .field("jieGuo1", &CountryCensusViewer::jieGuo1)
        .field("jieGuo2", &CountryCensusViewer::jieGuo2)
        .field("jieGuo1s", &CountryCensusViewer::jieGuo1s)
        .field("textureFlag", &CountryCensusViewer::textureFlag);
    classes.add<CountryFightPlayer>("CountryFightPlayer")
        .field("spritePlayerIcon", &CountryFightPlayer::spritePlayerIcon)
        .field("labelName", &CountryFightPlayer::labelName)
        .field("labelContribution", &CountryFightPlayer::labelContribution)
        .field("labelKill", &CountryFightPlayer::labelKill)
        .field("labelRank", &CountryFightPlayer::labelRank);
    // Text and member are two separate spellings, as with "prfabsItem": renaming the member alone
    // leaves the registered name as it was.
    classes.add<CountryFightRewardViewer>("CountryFightRewardViewer")
        .field("spriteBanner", &CountryFightRewardViewer::spriteBanner)
        .field("spriteArrow", &CountryFightRewardViewer::spriteArrow)
        .field("rankPlayers", &CountryFightRewardViewer::rankPlayers)
        .field("grid", &CountryFightRewardViewer::grid)
        .field("prfabsItem", &CountryFightRewardViewer::prfabsItem)
        .field("tweenList", &CountryFightRewardViewer::tweenList)
        .field("labelTip", &CountryFightRewardViewer::labelTip);

    // The stronghold screen uses this component for ordinary fighters and for the boss. It writes
    // labelName itself in a boss duel and switches objName off for the boss, so both are needed
    // there.
    classes.add<CountryFightPointPlayer>("CountryFightPointPlayer")
        .field("spritePlayer", &CountryFightPointPlayer::spritePlayer)
        .field("labelName", &CountryFightPointPlayer::labelName)
        .field("labelKillNum", &CountryFightPointPlayer::labelKillNum)
        .field("sliderHp", &CountryFightPointPlayer::sliderHp)
        .field("body", &CountryFightPointPlayer::body)
        .field("collisionTag", &CountryFightPointPlayer::collisionTag)
        .field("delEffect", &CountryFightPointPlayer::delEffect)
        .field("objName", &CountryFightPointPlayer::objName)
        .field("transHp", &CountryFightPointPlayer::transHp)
        .field("textBossHead", &CountryFightPointPlayer::textBossHead);
    // IsFight and Response are left out because they hold running state; the panel sets Response
    // when it makes or reuses an entry.
    classes.add<CountryFightDetailInfoItem>("CountryFightDetailInfoItem")
        .field("labelPlayerName", &CountryFightDetailInfoItem::labelPlayerName);
    // prefabItem is the name that CreatePlayer loads; if it is empty, no entries are made. isSelf
    // picks the count text when a whole list is set, whereas UpdatePlyer goes by its own argument.
    classes.add<CountryFightDetailInfo>("CountryFightDetailInfo")
        .field("grid", &CountryFightDetailInfo::grid)
        .field("prefabItem", &CountryFightDetailInfo::prefabItem)
        .field("labelPlayerSelf", &CountryFightDetailInfo::labelPlayerSelf)
        .field("labelPlayerNum", &CountryFightDetailInfo::labelPlayerNum)
        .field("isSelf", &CountryFightDetailInfo::isSelf)
        .field("tMove", &CountryFightDetailInfo::tMove);
    // The order in FightList matters: index 0 is used as the own panel and index 1 as the enemy's.
    // An empty figureTemplate or a missing row means no fighters on that side. The speeds and
    // FramesPerSecond are not bound here, so they start from the defaults in the class: 3, 0.5,
    // 0.2 and 8.
    classes.add<CountryFightWarViewer>("CountryFightWarViewer")
        .field("FightList", &CountryFightWarViewer::FightList)
        .field("figureTemplate", &CountryFightWarViewer::figureTemplate)
        .field("labelFightTip", &CountryFightWarViewer::labelFightTip)
        .field("attackRoot", &CountryFightWarViewer::attackRoot)
        .field("defenceRoot", &CountryFightWarViewer::defenceRoot)
        .field("buttonBackMap", &CountryFightWarViewer::buttonBackMap)
        .field("BossLoad", &CountryFightWarViewer::BossLoad);
}

}  // namespace com::varn::country::warfight
