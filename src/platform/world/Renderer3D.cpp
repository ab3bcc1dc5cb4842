/*
 * Gives access to a renderer's materials as a group. Both methods change the shared material
 * objects, so other holders of the same pointer see it.
 */
#include "platform/world/Renderer3D.h"

namespace platform::world {

render::Material& Renderer3D::material() {
    // An empty list and a null first entry both end with a new material in slot 0.
    if (materials.empty() || !materials.front()) {
        if (materials.empty()) materials.push_back(nullptr);
        materials.front() = std::make_shared<render::Material>();
    }
    return *materials.front();
}

void Renderer3D::setRenderQueue(int queue) {
    for (auto& m : materials)
        if (m) m->setRenderQueue(queue);
}

}  // namespace platform::world
