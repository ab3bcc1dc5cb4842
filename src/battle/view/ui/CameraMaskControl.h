#pragma once
// Which screen layer receives touches: a focus lets only one object's layer through, on the
// UI cameras of that layer, and shuts every other UI camera's input off; a reset gives each
// UI camera its own layer back. Cameras on the exempt layers (the notices) are left alone.

#include <array>
#include <string_view>
#include <vector>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace com::oru::ai {

class CameraMaskControl {
public:
    static constexpr std::array<std::string_view, 1> ExpLayerNames{"Notice"};

    // `o` may be null: then no UI camera outside the exempt layers takes input.
    static void SetFocus(const platform::Node* o);
    static void ResetFocus();
    static bool isInExpLayer(int layer);

private:
    static const std::vector<int>& expLayers();
    static platform::Scene* runningScene();
};

}  // namespace com::oru::ai
