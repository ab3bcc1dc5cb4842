#pragma once
// Materials as template fields: {"name": "body", "color": [r, g, b, a]} (both optional).
// A cloned node gets its own copy of each material, as an instanced renderer does.

#include <memory>

#include "platform/render/Material.h"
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

}  // namespace platform::res::detail
