/*
 * Maps layer names to numbers and back and builds bit masks from them. A name's place in the table
 * sets its number, so inserting or moving one renumbers others.
 */
#include "platform/core/Layers.h"

#include <array>

namespace platform {
namespace {

constexpr int kFirstUiLayer = 8;
// The UI layers, in order from layer 8.
constexpr std::array<std::string_view, 18> kUiLayers = {
    "Game-Drag", "Game",   "Main",     "Task",   "Clan",   "PVE",          "KuaFu",   "Second", "Third",
    "Four",      "Pay",    "PayHelp",  "Guide",  "Dialog", "Notice",       "Announcement", "Loading", "FPS"};

}  // namespace

int Layers::nameToLayer(std::string_view name) {
    if (name == "Default") return kDefault;
    // "Main" at index 2 gives layer 10; the 18 names cover layers 8 to 25.
    for (std::size_t i = 0; i < kUiLayers.size(); ++i)
        if (kUiLayers[i] == name) return kFirstUiLayer + static_cast<int>(i);
    return -1;
}

std::string_view Layers::layerToName(int layer) {
    if (layer == kDefault) return "Default";
    int i = layer - kFirstUiLayer;
    if (i < 0 || i >= static_cast<int>(kUiLayers.size())) return {};
    return kUiLayers[static_cast<std::size_t>(i)];
}

std::uint32_t Layers::mask(int layer) {
    // Also catches the -1 of an unknown name, which therefore adds no bit in maskOf; shifting by a
    // negative count would be undefined.
    if (layer < 0 || layer >= kCount) return 0;
    return 1u << layer;
}

std::uint32_t Layers::maskOf(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    for (auto n : names) m |= mask(nameToLayer(n));
    return m;
}

}  // namespace platform
