#pragma once
// Frame animation of a sprite: the frames are the atlas's sprites whose names begin with a
// prefix, in name order; they change at a frame rate after a start delay, once or in a loop.
// At the end of a single run it stops on the last frame and reports: the callback, then the
// method by name on its node (when set).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform::ui {

class SpriteAnimation : public Component {
    TK_MESSAGES(SpriteAnimation, Component) {}

    // Template fields.
    std::string namePrefix;
    int framesPerSecond = 30;
    float startDelay = 0;
    bool loop = true;
    bool ignoreTimeScale = true;
    std::string callWhenFinished;

    std::function<void(SpriteAnimation&)> onFinished;

    // Collects the frames again (after the prefix or the atlas changed) and shows the first.
    void RebuildSpriteList();
    // Back to the first frame, playing, the delay running again.
    void ResetToBeginning();
    void Play();
    void Stop() { m_active = false; }
    bool isPlaying() const { return m_active; }
    int frameIndex() const { return m_index; }
    const std::vector<std::string>& frames() const { return m_frames; }

protected:
    void start() override;
    void update() override;

private:
    void show();

    std::vector<std::string> m_frames;
    int m_index = 0;
    float m_delta = 0;
    float m_waited = 0;
    bool m_active = true;
};

}  // namespace platform::ui
