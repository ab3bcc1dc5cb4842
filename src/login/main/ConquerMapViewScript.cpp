#include "login/main/ConquerMapViewScript.h"

#include "data/cache/GameCache.h"
#include "framework/Utils.h"
#include "login/main/MainUI.h"
#include "protocol/country/OpenWorldMap.h"

namespace com::varn::manager::mainui {

using com::varn::data::cache::GameCache;

MainUI* ConquerMapViewScript::findMain() {
    if (!m_main)
        if (MainUI* hud = GetComponentView<MainUI>()) m_main = hud;
    return m_main.get();
}

void ConquerMapViewScript::_OnStart() {
    SceneViewer::_OnStart();
    findMain();
}

void ConquerMapViewScript::AddHelpMM(const std::string& text) { node().broadcastMessage("AddHelpTips", text); }

void ConquerMapViewScript::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    // The tip strip among the panels shows what waited while another screen was on top.
    node().broadcastMessage("OnReset");
    MainUI* hud = findMain();
    if (!hud) return;
    hud->InitButton();
    if (GameCache::cacheStoreResponse) {
        Utils::SetActive(hud->shopTipObj.get(), true);
        GameCache::cacheStoreResponse.reset();
    }
}

void ConquerMapViewScript::setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse> response) {
    if (!response) return;
    GameCache::isfirst = false;
    GameCache::IsWorldMap = true;
    MainUI* hud = findMain();
    if (!hud) return;
    hud->ShowIcon();
    hud->ShowCountryInfro(response);
    hud->ShowAddtionCdTime(response->ValidTime());
}

}  // namespace com::varn::manager::mainui
