/*
 * Binds template data to the HUD's C++ classes: each entry pairs a class name with its type, and
 * each field name with a pointer to the member that receives the value. The compiler checks the
 * member pointers but not the strings, so a mistyped string compiles and then fails to match the
 * template. Members left out here, such as the cards' link to their viewer, are set by code at run
 * time. Button handlers aren't listed either, as the classes bind them in their own message
 * tables.
 */
#include "country/warhud/WarHudClasses.h"

#include "country/warhud/CountryFightBuff.h"
#include "country/warhud/CountryFightMain.h"
#include "country/warhud/CountryFightResurrection.h"
#include "country/warhud/CountryFightSkill.h"
#include "country/warhud/CountryPartScore.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::country::warhud {

void registerWarHudClasses(platform::res::ComponentClasses& classes) {
    // Spellings such as lableFightTime are keys as well as identifiers, so the string can't change
    // unless the templates that use it change too.
    classes.add<CountryFightMain>("CountryFightMain")
        .field("lableFightTime", &CountryFightMain::lableFightTime)
        .field("spriteBanners", &CountryFightMain::spriteBanners)
        .field("labelFightScore", &CountryFightMain::labelFightScore)
        .field("spritePlayerIcon", &CountryFightMain::spritePlayerIcon)
        .field("sliderHp", &CountryFightMain::sliderHp)
        .field("objAddHpTip", &CountryFightMain::objAddHpTip)
        .field("closeAddHpTime", &CountryFightMain::closeAddHpTime)
        .field("tranAddHp", &CountryFightMain::tranAddHp)
        .field("tranAddHp2", &CountryFightMain::tranAddHp2)
        .field("LabelInspire", &CountryFightMain::LabelInspire)
        .field("LabelInspire2", &CountryFightMain::LabelInspire2)
        .field("KillFireEffect", &CountryFightMain::KillFireEffect)
        .field("labelGongXian", &CountryFightMain::labelGongXian)
        .field("labelChat", &CountryFightMain::labelChat)
        .field("labelChatTip", &CountryFightMain::labelChatTip)
        .field("tweenChat", &CountryFightMain::tweenChat)
        .field("gridBuff", &CountryFightMain::gridBuff)
        .field("maxBuffTime", &CountryFightMain::maxBuffTime)
        .field("prfabsBuffEffect", &CountryFightMain::prfabsBuffEffect)
        .field("prfabsBuffEffect2", &CountryFightMain::prfabsBuffEffect2)
        .field("transBuffEffect", &CountryFightMain::transBuffEffect);
    classes.add<CountryFightBufferItem>("CountryFightBufferItem")
        .field("labelBuffInfo", &CountryFightBufferItem::labelBuffInfo)
        .field("spriteBuffIcon", &CountryFightBufferItem::spriteBuffIcon)
        .field("spriteBuffCd", &CountryFightBufferItem::spriteBuffCd)
        .field("objBuffFlicker", &CountryFightBufferItem::objBuffFlicker)
        .field("cdUpdateTime", &CountryFightBufferItem::cdUpdateTime);
    classes.add<CountryBuffAddEffect>("CountryBuffAddEffect")
        .field("labelBuffName", &CountryBuffAddEffect::labelBuffName)
        .field("spriteIcon", &CountryBuffAddEffect::spriteIcon);
    classes.add<CountryFightBufferDetailViewer>("CountryFightBufferDetailViewer")
        .field("grid", &CountryFightBufferDetailViewer::grid);
    // The three label lists are read by position, so the order of their entries in the template
    // decides what each label shows. A replaced lianshaTip needs both & and @ to show name and
    // count.
    classes.add<CountryPartScore>("CountryPartScore")
        .field("labelAttacks", &CountryPartScore::labelAttacks)
        .field("labelDefences", &CountryPartScore::labelDefences)
        .field("labelAwardResourse", &CountryPartScore::labelAwardResourse)
        .field("labelZhanDianDetail", &CountryPartScore::labelZhanDianDetail)
        .field("buttonDetail", &CountryPartScore::buttonDetail)
        .field("lianshaTip", &CountryPartScore::lianshaTip);
    // A template's updateTime replaces the default 0.05 and serves as both the timer's interval
    // and the amount taken off per tick, so it has to be above zero for a cooldown to end.
    classes.add<CountryFightSkillItem>("CountryFightSkillItem")
        .field("labelFeatureName", &CountryFightSkillItem::labelFeatureName)
        .field("labelFeatureValue", &CountryFightSkillItem::labelFeatureValue)
        .field("textCard", &CountryFightSkillItem::textCard)
        .field("checkHelp", &CountryFightSkillItem::checkHelp)
        .field("spriteCd", &CountryFightSkillItem::spriteCd)
        .field("updateTime", &CountryFightSkillItem::updateTime);
    // tweenMove may stay unbound: the panel then opens and closes at once, without a slide.
    classes.add<CountryFightSkillDetail>("CountryFightSkillDetail")
        .field("labelFeatureName", &CountryFightSkillDetail::labelFeatureName)
        .field("labelDesc", &CountryFightSkillDetail::labelDesc)
        .field("labelDesc2", &CountryFightSkillDetail::labelDesc2)
        .field("textCard", &CountryFightSkillDetail::textCard)
        .field("tweenMove", &CountryFightSkillDetail::tweenMove);
    // objLight isn't needed for sending: OnUse skips an empty reference and still starts the
    // delay.
    classes.add<CountryFightSkillEffect>("CountryFightSkillEffect")
        .field("objLight", &CountryFightSkillEffect::objLight)
        .field("textCard", &CountryFightSkillEffect::textCard);
    // The two prfabs strings name resources to load, not objects already in the scene. The first
    // must hold a CountryFightSkillItem and the second a CountryFightSkillEffect, both registered
    // above. Without the first no cards appear, and without the second a chosen skill isn't sent.
    classes.add<CountryFightSkillViewer>("CountryFightSkillViewer")
        .field("prfabsSKill", &CountryFightSkillViewer::prfabsSKill)
        .field("prfabsEffect", &CountryFightSkillViewer::prfabsEffect)
        .field("itemGrid", &CountryFightSkillViewer::itemGrid)
        .field("labelGongXian", &CountryFightSkillViewer::labelGongXian)
        .field("labelShiQi", &CountryFightSkillViewer::labelShiQi)
        .field("SkillDetail", &CountryFightSkillViewer::SkillDetail);
    // The texts dValue2 and sKey can be set per template, while the timing constants of this class
    // are compiled in and can't be tuned from there.
    classes.add<CountryFightResurrection>("CountryFightResurrection")
        .field("sliderResurrection", &CountryFightResurrection::sliderResurrection)
        .field("sliderHp", &CountryFightResurrection::sliderHp)
        .field("labelResurrectionPrice", &CountryFightResurrection::labelResurrectionPrice)
        .field("labelKillTip", &CountryFightResurrection::labelKillTip)
        .field("labelKillHp", &CountryFightResurrection::labelKillHp)
        .field("labelBuff", &CountryFightResurrection::labelBuff)
        .field("spriteIcon", &CountryFightResurrection::spriteIcon)
        .field("dValue2", &CountryFightResurrection::dValue2)
        .field("sKey", &CountryFightResurrection::sKey);
    // spriteSkillIcons takes a list and buttonBuild a plain node, while the other entries bind
    // single components; the member's type decides what the template has to supply.
    classes.add<CountryPointDetailViewer>("CountryPointDetailViewer")
        .field("labelName", &CountryPointDetailViewer::labelName)
        .field("labelLv", &CountryPointDetailViewer::labelLv)
        .field("labelExp", &CountryPointDetailViewer::labelExp)
        .field("labelOther", &CountryPointDetailViewer::labelOther)
        .field("labelSkillAttribute", &CountryPointDetailViewer::labelSkillAttribute)
        .field("spriteSkillIcons", &CountryPointDetailViewer::spriteSkillIcons)
        .field("sliderExp", &CountryPointDetailViewer::sliderExp)
        .field("buttonBuild", &CountryPointDetailViewer::buttonBuild)
        .field("spriteBack", &CountryPointDetailViewer::spriteBack);
}

}  // namespace com::varn::country::warhud
