#pragma once
// Materials and animation clips as template fields.
//   material: {"name": "body", "shader": "Particles/Additive", "color": [r, g, b, a]} (all
//             optional; the shader is the one the content was made with, bound to the running
//             engine's shader of that name by the shader handler); a cloned node gets its own
//             copy of each material, as an instanced renderer does;
//   clip:     {"name": "1", "length": 1.2, "wrapMode": "Loop"} (wrap mode optional: "Once",
//             "Loop", "PingPong", "ClampForever"); clones share the clip.

#include <memory>

#include "platform/render/Material.h"
#include "platform/world/Animation.h"
#include "platform/res/ComponentClasses.h"

namespace platform::res::detail {

template <>
struct FieldCodec<std::shared_ptr<render::Material>> {
    static std::string parse(const nlohmann::json& j, const FieldContext&, std::shared_ptr<render::Material>& out) {
        if (!j.is_object()) return "expected a material object";
        auto m = std::make_shared<render::Material>();
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) return "material name: expected text";
            m->setName(it->get<std::string>());
        }
        if (auto it = j.find("shader"); it != j.end()) {
            if (!it->is_string()) return "material shader: expected text";
            m->setLoadedShader(it->get<std::string>());
        }
        if (auto it = j.find("color"); it != j.end()) {
            Color c;
            if (auto e = parseColor(*it, c); !e.empty()) return "material color: " + e;
            m->setColor(c);
        }
        out = std::move(m);
        return {};
    }
    static void copy(const std::shared_ptr<render::Material>& src, std::shared_ptr<render::Material>& dst,
                     const FieldContext&) {
        dst = src ? std::make_shared<render::Material>(*src) : nullptr;
    }
};

template <>
struct FieldCodec<std::shared_ptr<world::AnimationClip>> {
    static std::string parse(const nlohmann::json& j, const FieldContext&, std::shared_ptr<world::AnimationClip>& out) {
        if (!j.is_object()) return "expected a clip object";
        auto name = j.find("name");
        auto length = j.find("length");
        if (name == j.end() || !name->is_string()) return "clip name: expected text";
        if (length == j.end() || !length->is_number() || length->get<double>() < 0)
            return "clip length: expected a number of seconds";
        world::WrapMode wrap = world::WrapMode::Default;
        if (auto it = j.find("wrapMode"); it != j.end()) {
            const std::string w = it->is_string() ? it->get<std::string>() : std::string();
            if (w == "Once") wrap = world::WrapMode::Once;
            else if (w == "Loop") wrap = world::WrapMode::Loop;
            else if (w == "PingPong") wrap = world::WrapMode::PingPong;
            else if (w == "ClampForever") wrap = world::WrapMode::ClampForever;
            else return "clip wrapMode: expected Once, Loop, PingPong or ClampForever";
        }
        out = std::make_shared<world::AnimationClip>(name->get<std::string>(), length->get<float>(), wrap);
        return {};
    }
    static void copy(const std::shared_ptr<world::AnimationClip>& src, std::shared_ptr<world::AnimationClip>& dst,
                     const FieldContext&) {
        dst = src;
    }
};

}  // namespace platform::res::detail
