#pragma once
// The immediate-mode pass: work that draws straight to the screen once per
// frame, after layout and before the UI's draw list is built. A pass draws
// textured quads in screen pixels (origin top left); they go over the whole
// UI in the order drawn, and every frame starts with none.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/App.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace platform::ui {

class ImmediateGui {
public:
    explicit ImmediateGui(App& app);
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // Passes run in the order added; a pass may add or remove passes.
    int addPass(std::function<void()> pass);
    void removePass(int id);

    // A texture resource stretched over `rect`. One that cannot be read shows
    // as a placeholder carrying its path.
    void drawTexture(const render::Rect& rect, const std::string& texture);

    // Forgets the last frame's quads, then runs every pass.
    void run();
    // The quads of this frame, in the order drawn.
    const std::vector<render::DrawCommand>& commands() const { return m_commands; }

    // Placeholders write their names on them: the setting "debug.placeholderNames = 1".
    bool showsPlaceholderNames() const { return m_showNames; }

private:
    std::shared_ptr<const render::Image> image(const std::string& texture);

    App& m_app;
    bool m_showNames = false;
    std::vector<std::pair<int, std::function<void()>>> m_passes;
    int m_nextId = 1;
    std::vector<render::DrawCommand> m_commands;
    // Null for a texture that could not be read (tried once).
    std::map<std::string, std::shared_ptr<const render::Image>> m_images;
};

}  // namespace platform::ui
