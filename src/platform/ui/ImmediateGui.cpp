/*
 * Runs registered callbacks on each call to run() and gathers the quads they draw into one command
 * list. drawTexture resolves a path through a cache of decoded images and appends a single
 * command, either the image or a coloured placeholder. The list lasts until the next run() clears
 * it, so a pass has to draw its quads again in each run to keep them shown.
 */
#include "platform/ui/ImmediateGui.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/res/Resources.h"

namespace platform::ui {

ImmediateGui::ImmediateGui(App& app)
    : m_app(app), m_showNames(app.settings().value("debug.placeholderNames") == "1") {}

int ImmediateGui::addPass(std::function<void()> pass) {
    const int id = m_nextId++;
    m_passes.emplace_back(id, std::move(pass));
    return id;
}

void ImmediateGui::removePass(int id) {
    std::erase_if(m_passes, [id](const auto& p) { return p.first == id; });
}

void ImmediateGui::run() {
    m_commands.clear();
    // Iterates over a copy of the ids because a pass may change m_passes and invalidate its
    // iterators. A pass added during the run waits for the next one, and a pass removed before its
    // turn is no longer found and is skipped.
    std::vector<int> ids;
    for (const auto& p : m_passes) ids.push_back(p.first);
    for (int id : ids) {
        auto it = std::find_if(m_passes.begin(), m_passes.end(), [id](const auto& p) { return p.first == id; });
        if (it == m_passes.end()) continue;
        auto pass = it->second;  // the pass may remove itself
        if (pass) pass();
    }
}

void ImmediateGui::drawTexture(const render::Rect& rect, const std::string& texture) {
    render::DrawCommand c;
    c.dst = rect;
    c.node = "gui";
    if (auto img = image(texture); img && !img->empty()) {
        c.kind = render::DrawKind::Image;
        c.image = img;
        c.src = {0, 0, static_cast<float>(img->width()), static_cast<float>(img->height())};
        c.color = {1, 1, 1, 1};
    } else {
        c.kind = render::DrawKind::Placeholder;
        c.color = render::placeholderColor(texture);
        c.showName = m_showNames;
    }
    c.name = texture;
    m_commands.push_back(std::move(c));
}

std::shared_ptr<const render::Image> ImmediateGui::image(const std::string& texture) {
    if (auto it = m_images.find(texture); it != m_images.end()) return it->second;
    std::shared_ptr<const render::Image> result;
    if (auto asset = m_app.resources().loadTexture(texture)) {
        auto img = std::make_shared<render::Image>();
        std::string error;
        if (render::loadPngFromMemory(asset->bytes().data(), asset->bytes().size(), *img, &error))
            result = std::move(img);
        else
            Log::warning("ImmediateGui: " + texture + ": " + error);
    }
    // Null is stored like any other result, and entries are not dropped, so a texture that becomes
    // readable later stays a placeholder here.
    m_images.emplace(texture, result);
    return result;
}

}  // namespace platform::ui
