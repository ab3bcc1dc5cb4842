#pragma once
// A general's figure standing on a screen (a profile, a general card, the exclusive weapon
// panel): one battle role loaded under a holder node without shadow, uncached and on team 1;
// once loaded it idles in the city, takes the instance id it stands for and wears its own
// effects.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/model/ModelManager.h"

namespace platform {
class Node;
}

namespace com::oru::ai {

class AIOrder;

namespace screen_figure {

// Loads the role of imageId under holder; onLoaded runs once its textures are bound. Null
// when no role was made.
AIOrder* load(int imageId, platform::Node* holder, std::uint8_t textureIndex,
              com::oru::manager::OnRoleLoaded onLoaded);
// Whether the figure's role data names that instance id.
bool standsFor(AIOrder& figure, std::int32_t instanceId);
// The loaded figure idles in the city and takes the instance id.
void idleInCity(AIOrder& figure, std::int32_t instanceId);
// The figure's own (Self) effects become the list, drawn at renderQueue, at once and cached;
// fixedCache also pins them. No list takes them all off.
void wear(AIOrder& figure, const std::optional<std::vector<std::int32_t>>& buffers, int renderQueue,
          bool fixedCache);

}  // namespace screen_figure
}  // namespace com::oru::ai
