/*
 * Points a copy's renderers at their baked lightmaps and makes those textures the scene's lightmap
 * set. The work is done on awake, and apply repeats it at the end of a frame.
 */
#include "startup/PrefabLightmapData.h"

#include <algorithm>
#include <limits>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

void PrefabLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex) {
    for (const RendererInfo& info : infos) {
        platform::world::Renderer3D* r = info.renderer.get();
        if (!r) continue;
        // Template data: kept inside int whatever it holds.
        const long long index = static_cast<long long>(info.lightmapIndex) + lightmapOffsetIndex;
        r->lightmapIndex = static_cast<int>(std::clamp<long long>(index, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max()));
        r->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

void PrefabLightmapData::awake() { install(); }

platform::Routine PrefabLightmapData::apply() {
    co_await platform::wait::endOfFrame();
    install();
}

void PrefabLightmapData::install() {
    // Without renderer entries the scene keeps the lightmaps it has.
    if (m_RendererInfo.empty()) return;
    std::vector<platform::LightmapData> set;
    set.reserve(m_Lightmaps.size());
    platform::App* app = scene().app();
    for (const std::string& path : m_Lightmaps) {
        platform::LightmapData entry;
        if (app) entry.lightmapColor = app->resources().loadTexture(path);
        if (!entry.lightmapColor) platform::Log::warning("PrefabLightmapData: no lightmap texture " + path);
        // An entry goes in even without a texture, because renderers refer to lightmaps by
        // position and a gap would shift the later ones.
        set.push_back(std::move(entry));
    }
    ApplyRendererInfo(m_RendererInfo, 0);
    scene().setLightmaps(std::move(set));
}
