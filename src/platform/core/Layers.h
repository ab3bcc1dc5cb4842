#pragma once
// Render layers by name. Layer 0 is "Default"; the UI layers follow from 8.
// An unknown name has no number (-1) and mask 0.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kCount = 32;

    // -1 for an unknown name.
    static int nameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    static std::string_view layerToName(int layer);
    // 1 << layer, 0 for a layer out of range.
    static std::uint32_t mask(int layer);
    // Mask of the named layers; unknown names add nothing.
    static std::uint32_t maskOf(std::initializer_list<std::string_view> names);
};

}  // namespace platform
