#pragma once
// Full-screen movie playback over black, on unscaled time; a touch ends it early; then the
// completion callback runs once.

#include <functional>
#include <string>
#include <string_view>

namespace platform::sdk {

class MoviePlayer {
public:
    using Done = std::function<void()>;

    virtual ~MoviePlayer() = default;

    // Starts file ("m1-3.mp4"). A movie still playing is replaced; its callback never runs.
    virtual void play(std::string_view file, Done done) = 0;
    // Advances by unscaled seconds (the frame loop calls this every frame).
    virtual void update(double unscaledSeconds) = 0;
    // A touch on the screen ends the movie at once.
    virtual void touch() = 0;
    virtual bool isPlaying() const = 0;
};

}  // namespace platform::sdk
