/*
 * Lets templates carry PrefabLightmapData: a codec reads and copies one renderer entry, and the
 * registration ties the component's class name to its two loadable fields. The codec
 * specialization has to be declared before any code that would instantiate it, so it stays above
 * the registration.
 */
#include "startup/StartupClasses.h"

#include "platform/res/ComponentClasses.h"
#include "startup/PrefabLightmapData.h"

namespace platform::res::detail {

// {"renderer": {"component": PATH}, "lightmapIndex": N, "lightmapOffsetScale": [x, y, z, w]}
template <>
struct FieldCodec<PrefabLightmapData::RendererInfo> {
    static std::string parse(const nlohmann::json& j, const FieldContext& ctx, PrefabLightmapData::RendererInfo& out) {
        if (!j.is_object()) return "expected a renderer entry";
        PrefabLightmapData::RendererInfo info;
        for (const auto& [key, value] : j.items()) {
            std::string e;
            if (key == "renderer") e = FieldCodec<ComponentRef<world::Renderer3D>>::parse(value, ctx, info.renderer);
            else if (key == "lightmapIndex") e = FieldCodec<int32_t>::parse(value, ctx, info.lightmapIndex);
            else if (key == "lightmapOffsetScale") e = parseFloats(value, 4, 4, info.lightmapOffsetScale.data());
            else e = "unknown key";
            // The failing key leads the message, so a key "foo" reports "foo: unknown key".
            if (!e.empty()) return key + ": " + e;
        }
        // The entry is filled in a local and moved out last, so `out` is untouched when a key
        // fails.
        out = std::move(info);
        return {};
    }
    static void copy(const PrefabLightmapData::RendererInfo& src, PrefabLightmapData::RendererInfo& dst,
                     const FieldContext& ctx) {
        // The renderer refers to a component, so its own codec copies it with the context; the
        // other two are plain values.
        FieldCodec<ComponentRef<world::Renderer3D>>::copy(src.renderer, dst.renderer, ctx);
        dst.lightmapIndex = src.lightmapIndex;
        dst.lightmapOffsetScale = src.lightmapOffsetScale;
    }
};

}  // namespace platform::res::detail

namespace com::oru::manager {

void registerStartupClasses(platform::res::ComponentClasses& classes) {
    classes.add<PrefabLightmapData>("PrefabLightmapData")
        .field("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
        .field("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
}

}  // namespace com::oru::manager
