/*
 * Routes main screen requests to an installed IMainScene or, without one, to ClientMainScene,
 * which forwards them to the scene manager, dialogs, SDK and cache listener. Its scene calls do
 * nothing while their manager or listener is absent.
 */
#include "game/MainHooks.h"

#include "data/cache/CacheHooks.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::manager::mainui {

IMainScene& MainHooks::scene() {
    static ClientMainScene client;
    // The seam is read on each call, so installing or removing a scene takes effect at the next
    // one. The caller gets a reference, so an installed scene has to outlive its use.
    IMainScene* installed = sceneSeam;
    return installed ? *installed : client;
}

void ClientMainScene::loadScene(int id) {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(id);
}

void ClientMainScene::AddLockScene(int id, std::uint8_t style) {
    if (SceneManager* sm = SceneManager::Instance()) sm->AddLockScene(id, style);
}

void ClientMainScene::LockFunction() { dialog::DialogManager::instance().OpenMessage("功能未开放"); }

void ClientMainScene::UserCenter(int uiType) {
    // The SDK's page opens only if SDKInfo reports a user center; otherwise the call does nothing.
    if (com::oru::data::SDKInfo::instance().UserCenter()) com::oru::sdk::KWGameSdkPlugin::enterUI(uiType);
}

void ClientMainScene::createHighLight(int id, platform::Node* target, int type, int boundsType, float duration) {
    if (SceneManager::HasInstance()) SceneManager::Instance()->createHighLight(id, target, type, boundsType, duration);
}

void ClientMainScene::closeHightLight(int id) { SceneManager::closeHightLight(id); }

void ClientMainScene::UpdateTellInAdvance() {
    if (auto* listener = com::varn::data::cache::CacheHooks::scene.get()) listener->UpdateTellInAdvance();
}

IFunctionNotify* notifyOf(platform::Node* node) { return node ? node->getComponent<IFunctionNotify>() : nullptr; }

}  // namespace com::varn::manager::mainui
