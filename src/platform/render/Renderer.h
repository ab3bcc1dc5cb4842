#pragma once
// The one drawing interface. Backends: RecordingRenderer (keeps the last draw
// list; what tests look at) and SdlRenderer (a window, or an offscreen surface
// that can be read back and written to PNG).

#include "platform/render/DrawList.h"

namespace platform::render {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one whole frame.
    virtual void present(const DrawList& list) = 0;
};

class RecordingRenderer final : public Renderer {
public:
    void present(const DrawList& list) override {
        m_last = list;
        ++m_frames;
    }
    const DrawList& last() const { return m_last; }
    int frames() const { return m_frames; }

private:
    DrawList m_last;
    int m_frames = 0;
};

}  // namespace platform::render
