/*
 * Ties string names to C++ classes and their members, so that a component and its values can be
 * given by name instead of in code. registerMainClasses goes through the screens one after
 * another: each add call opens a builder for one class, and the field calls on it pair a name with
 * a pointer to member. The fields both HUDs share go through the hudFields template, and MainUI
 * then adds its own to the same builder. No component is created here. The strings are independent
 * of the identifiers, so renaming a member leaves its registered name as it was.
 */
#include "login/main/MainClasses.h"

#include "battle/view/formation/FormationWidgets.h"
#include "login/main/ConquerMapViewScript.h"
#include "login/main/MainUI.h"
#include "login/main/MainUI_New.h"
#include "login/main/PlayerInfomationView.h"
#include "login/main/StartViews.h"

namespace com::varn::manager::mainui {

namespace {

// The player panel, status line and task tracker fields of both HUDs.
template <class T>
void hudFields(platform::res::ClassBuilder<T>& b) {
    // For MainUI these members are inherited from MainHud, so &T::labelPlayerName is a pointer to
    // a member of MainHud, not of T, and field has to accept pointers to base class members.
    // updateDateTime at the end is a plain number, the ticks each status page stays, 20 unless it
    // is set.
    b.field("labelPlayerName", &T::labelPlayerName)
        .field("labelPlayerLevel", &T::labelPlayerLevel)
        .field("labelVipLevel", &T::labelVipLevel)
        .field("labelPlayerFightPower", &T::labelPlayerFightPower)
        .field("labelPlayerState", &T::labelPlayerState)
        .field("labelStatePage", &T::labelStatePage)
        .field("labelMoney", &T::labelMoney)
        .field("labelGold", &T::labelGold)
        .field("spritePlayerIcon", &T::spritePlayerIcon)
        .field("sliderExp", &T::sliderExp)
        .field("sliderExp2", &T::sliderExp2)
        .field("parentPlayerDetail", &T::parentPlayerDetail)
        .field("tweenScale", &T::tweenScale)
        .field("labelGZ", &T::labelGZ)
        .field("labelJW", &T::labelJW)
        .field("labelLV", &T::labelLV)
        .field("labelJY", &T::labelJY)
        .field("labelGJ", &T::labelGJ)
        .field("labelYuShi", &T::labelYuShi)
        .field("labelTongQian", &T::labelTongQian)
        .field("labelJunLing", &T::labelJunLing)
        .field("labelJunGong", &T::labelJunGong)
        .field("labelZW", &T::labelZW)
        .field("labelTaskName", &T::labelTaskName)
        .field("labelTaskState", &T::labelTaskState)
        .field("spriteTaskIcon", &T::spriteTaskIcon)
        .field("taskNotify", &T::taskNotify)
        .field("itgTask", &T::itgTask)
        .field("updateDateTime", &T::updateDateTime);
}

}  // namespace

void registerMainClasses(platform::res::ComponentClasses& classes) {
    classes.add<ConquerMapViewScript>("ConquerMapViewScript")
        .field("ComponentParents", &ConquerMapViewScript::ComponentParents)
        .field("GameCam", &ConquerMapViewScript::GameCam)
        .field("draggablePanel", &ConquerMapViewScript::draggablePanel)
        .field("conquerMaps", &ConquerMapViewScript::conquerMaps)
        .field("scaleRoot", &ConquerMapViewScript::scaleRoot)
        .field("textureUnlock", &ConquerMapViewScript::textureUnlock)
        .field("fightingRoot", &ConquerMapViewScript::fightingRoot)
        .field("objFightingRoot", &ConquerMapViewScript::objFightingRoot)
        .field("m_fightTips", &ConquerMapViewScript::m_fightTips)
        .field("positionCustom", &ConquerMapViewScript::positionCustom)
        .field("positionCurrent", &ConquerMapViewScript::positionCurrent);
    classes.add<ConquerClound>("ConquerClound")
        .field("spriteCloundFirst", &ConquerClound::spriteCloundFirst)
        .field("spriteCloundOthers", &ConquerClound::spriteCloundOthers)
        .field("cloudMoveDelay", &ConquerClound::cloudMoveDelay)
        .field("cloudMoveDuration", &ConquerClound::cloudMoveDuration)
        .field("cloudPingPongPosition", &ConquerClound::cloudPingPongPosition);
    // The builder is held by reference because hudFields takes it as an argument and cannot be
    // part of the chain. It is used up before the next add call, so nothing here relies on the
    // reference staying valid after that.
    auto& main = classes.add<MainUI>("MainUI");
    hudFields(main);
    // The order inside the button rows matters, because MainUI picks buttons by index:
    // topButtons[1] carries the awards, topButtons[4] the last function, rightButtons[3] the
    // world/city switch, and the last two right buttons have roles of their own.
    main.field("labelChat", &MainUI::labelChat)
        .field("aItem", &MainUI::aItem)
        .field("leftButtons", &MainUI::leftButtons)
        .field("topButtons", &MainUI::topButtons)
        .field("bottomButtons", &MainUI::bottomButtons)
        .field("rightButtons", &MainUI::rightButtons)
        .field("prefabAwards", &MainUI::prefabAwards)
        .field("tellScript", &MainUI::tellScript)
        .field("shopTipObj", &MainUI::shopTipObj)
        .field("worldInfomation", &MainUI::worldInfomation)
        .field("topBack", &MainUI::topBack)
        .field("Banner", &MainUI::Banner)
        .field("m_countryCount", &MainUI::m_countryCount)
        .field("m_gongxian", &MainUI::m_gongxian)
        .field("m_zhiyuan", &MainUI::m_zhiyuan)
        .field("m_addtion", &MainUI::m_addtion)
        .field("m_GetButton", &MainUI::m_GetButton);
    // This HUD registers the shared fields and nothing more. A field added to hudFields reaches
    // both HUDs, so both classes must have it.
    auto& reduced = classes.add<MainUI_New>("MainUI_New");
    hudFields(reduced);
    classes.add<LogoView>("LogoView").field("duration", &LogoView::duration);
    classes.add<SplashView>("SplashView")
        .field("nextLevelName", &SplashView::nextLevelName)
        .field("textureSplash", &SplashView::textureSplash)
        .field("labelRoot", &SplashView::labelRoot)
        .field("showSplash", &SplashView::showSplash)
        .field("privancyView", &SplashView::privancyView);
    classes.add<PlayMovie>("PlayMovie");
    using Panel = PlayerInfomationViewScript;
    classes.add<Panel>("PlayerInfomationViewScript")
        .field("spritePlayerIcon", &Panel::spritePlayerIcon)
        .field("labelPlayerName", &Panel::labelPlayerName)
        .field("labelPlayerLevel", &Panel::labelPlayerLevel)
        .field("labelCoin", &Panel::labelCoin)
        .field("labelGold", &Panel::labelGold)
        .field("ltuCoin", &Panel::ltuCoin)
        .field("ltuGold", &Panel::ltuGold)
        .field("labelVipLevel", &Panel::labelVipLevel)
        .field("labelDate", &Panel::labelDate)
        .field("ltuDate", &Panel::ltuDate)
        .field("exp_", &Panel::exp_)
        .field("labelFight_CapaCity", &Panel::labelFight_CapaCity)
        .field("labelPretige", &Panel::labelPretige)
        .field("labelcChallengeNum", &Panel::labelcChallengeNum)
        .field("labelRank", &Panel::labelRank)
        .field("labelExploit", &Panel::labelExploit)
        .field("updateDateTime", &Panel::updateDateTime);
    // labelGZ, labelJW and labelJY also occur in hudFields, but here they are members of another
    // class; the two sets are bound separately.
    classes.add<PlayerDetailViewer>("PlayerDetailViewer")
        .field("tween", &PlayerDetailViewer::tween)
        .field("labelGZ", &PlayerDetailViewer::labelGZ)
        .field("labelJW", &PlayerDetailViewer::labelJW)
        .field("labelJY", &PlayerDetailViewer::labelJY);
}

}  // namespace com::varn::manager::mainui
