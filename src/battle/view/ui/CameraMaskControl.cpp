/*
 * Writes the event masks of the UI cameras found under the running scene's roots. Focusing and
 * resetting both collect the cameras afresh and derive the mask from the camera's own layer, so no
 * earlier mask is stored and a second focus needs no reset in between. Without a running client
 * app both do nothing.
 */
#include "battle/view/ui/CameraMaskControl.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Layers.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "startup/ClientApp.h"

namespace com::oru::ai {
namespace {

std::vector<platform::ui::UICamera*> uiCameras(platform::Scene& scene) {
    std::vector<platform::ui::UICamera*> out;
    for (platform::Node* root : scene.roots())
        for (auto* cam : root->getComponentsInChildren<platform::ui::UICamera>(true)) out.push_back(cam);
    return out;
}

}  // namespace

// The names are looked up once, on the first call, so the layers must be defined by then. A name
// that gives a negative index is dropped.
const std::vector<int>& CameraMaskControl::expLayers() {
    static const std::vector<int> layers = [] {
        std::vector<int> v;
        for (std::string_view name : ExpLayerNames)
            if (int l = platform::Layers::nameToLayer(name); l >= 0) v.push_back(l);
        return v;
    }();
    return layers;
}

bool CameraMaskControl::isInExpLayer(int layer) {
    const auto& v = expLayers();
    return std::find(v.begin(), v.end(), layer) != v.end();
}

platform::Scene* CameraMaskControl::runningScene() {
    platform::App* app = com::oru::core::clientApp();
    return app ? &app->scene() : nullptr;
}

void CameraMaskControl::SetFocus(const platform::Node* o) {
    platform::Scene* scene = runningScene();
    if (!scene) return;
    for (platform::ui::UICamera* cam : uiCameras(*scene)) {
        const int layer = cam->node().layer();
        if (isInExpLayer(layer)) continue;
        // With cameras on layers 5 and 8 and `o` on 8, the first gets 0 and the second mask(8).
        cam->setEventMask(o && o->layer() == layer ? platform::Layers::mask(layer) : 0u);
    }
}

void CameraMaskControl::ResetFocus() {
    platform::Scene* scene = runningScene();
    if (!scene) return;
    for (platform::ui::UICamera* cam : uiCameras(*scene)) {
        const int layer = cam->node().layer();
        // The camera gets its own layer's mask, not whatever mask it had before the focus.
        if (!isInExpLayer(layer)) cam->setEventMask(platform::Layers::mask(layer));
    }
}

}  // namespace com::oru::ai
