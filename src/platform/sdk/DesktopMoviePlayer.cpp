/*
 * Replaces movie playback with a timer: play arms it, and either update or touch leads to end,
 * which runs the stored callback.
 */
#include "platform/sdk/DesktopMoviePlayer.h"

#include "platform/core/Log.h"

namespace platform::sdk {

DesktopMoviePlayer::DesktopMoviePlayer(double blackSeconds)
    : m_blackSeconds(blackSeconds < 0 ? 0 : blackSeconds) {}

void DesktopMoviePlayer::play(std::string_view file, Done done) {
    m_played.emplace_back(file);
    m_done = std::move(done);
    m_elapsed = 0;
    m_playing = true;
    platform::Log::info("MoviePlayer: play " + std::string(file));
}

void DesktopMoviePlayer::update(double unscaledSeconds) {
    if (!m_playing) return;
    if (unscaledSeconds > 0) m_elapsed += unscaledSeconds;
    if (m_elapsed >= m_blackSeconds) end();
}

void DesktopMoviePlayer::touch() {
    if (m_playing) end();
}

void DesktopMoviePlayer::end() {
    m_playing = false;
    // The callback is moved out and the state cleared before it runs; clearing afterwards would
    // wipe out a movie started from inside it.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done) done();  // may start the next movie
}

}  // namespace platform::sdk
