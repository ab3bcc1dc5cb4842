/*
 * Moves the player through the start-up scenes: LogoView and SplashView wait with invoke,
 * PlayMovie waits for its player, and each ends by loading the next scene. The names given to
 * invoke have to match the messages registered in the header's TK_MESSAGES blocks. Callbacks that
 * outlive a call carry a handle to their component and do nothing once it is gone.
 */
#include "login/main/StartViews.h"

#include "data/cache/CacheHooks.h"
#include "framework/Utils.h"
#include "game/MainHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "login/boot/PrivancyPrompt.h"
#include "platform/core/Scene.h"
#include "platform/sdk/MoviePlayer.h"
#include "platform/store/KeyValueStore.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::manager::mainui {

void LogoView::start() { invoke("LoadNext", duration); }

void LogoView::LoadNext() { scene().loadScene(StartScenes::kBuildIndex1); }

void SplashView::start() {
    platform::Log::info("SplashView::::Start:::" + std::to_string(com::oru::data::SDKInfo::instance().Publisher()));
    if (showSplash) {
        Utils::SetActive(labelRoot.get(), false);
        Utils::SetActive(textureSplash.get(), true);
        invoke("ShowTexts", 2.0);
    } else {
        Utils::SetActive(labelRoot.get(), true);
        Utils::SetActive(textureSplash.get(), false);
        invoke("StartLoading", 1.0);
    }
}

void SplashView::ShowTexts() {
    Utils::SetActive(labelRoot.get(), true);
    Utils::SetActive(textureSplash.get(), false);
    invoke("StartLoading", 1.0);
}

void SplashView::StartLoading() {
    platform::Log::info("Start Loading");
    const platform::ComponentHandle self = ref();
    // Serves as both callbacks of the prompt, so it may run more than once. The handle is tested
    // before m_leaving is read, and m_leaving lets one scene load through.
    auto leave = [this, self] {
        if (!self || m_leaving) return;
        m_leaving = true;
        scene().loadScene(nextLevelName);
    };
    platform::Node* promptNode = privancyView.get();
    if (auto* prompt = promptNode ? promptNode->getComponent<::login::boot::IPrivancyPrompt>() : nullptr)
        prompt->OnStart(false, leave, leave);
    else leave();
}

void PlayMovie::start() {
    // Written before playback starts, so a film that is cut short still leaves the flag set.
    if (auto* store = com::varn::data::cache::CacheHooks::store.get()) store->setInt(PLAYED_FLAG, 1);
    const platform::ComponentHandle self = ref();
    auto next = [this, self] {
        if (!self) return;
        m_playing = false;
        scene().loadScene(NEXT_LEVEL_NAME);
    };
    platform::sdk::MoviePlayer* moviePlayer = player;
    if (!moviePlayer) {
        next();
        return;
    }
    // Set before play: should play call next at once, next clears the flag and it stays cleared.
    m_playing = true;
    moviePlayer->play(kMovieFile, next);
}

void PlayMovie::update() {
    if (m_playing && player) player->update(clock().unscaledDeltaTime());
}

}  // namespace com::varn::manager::mainui
