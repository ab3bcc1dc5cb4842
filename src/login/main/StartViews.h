#pragma once
// The three small components of the scenes before the manager object exists:
// the logo, the splash (which runs the privacy prompt) and the opening film.
// Each shows its content for a fixed time and then loads the next engine
// scene; none of them talks to the network.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Seam.h"
#include "platform/core/Handle.h"

namespace platform::sdk {
class MoviePlayer;
}

namespace com::varn::manager::mainui {

// The engine scenes by build index, as far as these components name them.
struct StartScenes {
    // Build index 1: the splash scene that follows the logo.
    static constexpr const char* kBuildIndex1 = "Splash";
};

class LogoView : public platform::Component {
    TK_MESSAGES(LogoView, platform::Component) { t.on("LoadNext", &LogoView::LoadNext); }

    float duration = 3;

    void LoadNext();

protected:
    void start() override;
};

class SplashView : public platform::Component {
    TK_MESSAGES(SplashView, platform::Component) {
        t.on("ShowTexts", &SplashView::ShowTexts);
        t.on("StartLoading", &SplashView::StartLoading);
    }

    std::string nextLevelName = "Level-0";
    platform::NodeRef textureSplash;
    platform::NodeRef labelRoot;
    bool showSplash = false;
    // The object of the scene's privacy prompt (an IPrivancyPrompt); none goes straight on.
    platform::NodeRef privancyView;

    // After the picture: the texts instead, and on after 1 s.
    void ShowTexts();
    // The privacy prompt, then the next scene whatever its outcome.
    void StartLoading();

protected:
    void start() override;

private:
    bool m_leaving = false;
};

class PlayMovie : public platform::Component {
    TK_MESSAGES(PlayMovie, platform::Component) {}

    static constexpr const char* NEXT_LEVEL_NAME = "Sync";
    static constexpr const char* PLAYED_FLAG = "pmed";
    static constexpr const char* kMovieFile = "m1-3.mp4";

    // The platform's movie playback (none: the film is skipped).
    static inline platform::Seam<platform::sdk::MoviePlayer> player{"PlayMovie.player"};

protected:
    void start() override;
    void update() override;

private:
    bool m_playing = false;
};

}  // namespace com::varn::manager::mainui
