#pragma once
// A template's baked lightmaps: a template carries the lightmap textures and, per renderer,
// the entry it uses and its scale-offset; a copy of the template installs them when it is
// created. Template form:
//   {"class": "PrefabLightmapData", "fields": {
//       "m_Lightmaps": ["Lightmaps/Field-0"],
//       "m_RendererInfo": [{"renderer": {"component": "Ground"}, "lightmapIndex": 0,
//                           "lightmapOffsetScale": [0.5, 0.5, 0, 0.5]}]}}

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/world/Renderer3D.h"

class PrefabLightmapData : public platform::Component {
    TK_MESSAGES(PrefabLightmapData, platform::Component) {}

public:
    struct RendererInfo {
        platform::ComponentRef<platform::world::Renderer3D> renderer;
        int32_t lightmapIndex = 0;
        std::array<float, 4> lightmapOffsetScale{1, 1, 0, 0};
    };

    std::vector<RendererInfo> m_RendererInfo;
    // The colour lightmaps, by texture path.
    std::vector<std::string> m_Lightmaps;

    // Every listed renderer that still exists takes its entry (lightmapIndex plus the offset)
    // and its scale-offset.
    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex);
    // The same install as on creation, after waiting for the end of the frame.
    platform::Routine apply();

protected:
    void awake() override;

private:
    void install();
};
