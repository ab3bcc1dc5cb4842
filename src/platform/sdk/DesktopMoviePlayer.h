#pragma once
// The movie on the desktop: black for a set time (0 in tests: the first update ends it).

#include "platform/sdk/MoviePlayer.h"

#include <vector>

namespace platform::sdk {

class DesktopMoviePlayer final : public MoviePlayer {
public:
    explicit DesktopMoviePlayer(double blackSeconds);

    void play(std::string_view file, Done done) override;
    void update(double unscaledSeconds) override;
    void touch() override;
    bool isPlaying() const override { return m_playing; }

    const std::vector<std::string>& played() const { return m_played; }

private:
    void end();

    double m_blackSeconds;
    double m_elapsed = 0;
    bool m_playing = false;
    Done m_done;
    std::vector<std::string> m_played;
};

}  // namespace platform::sdk
