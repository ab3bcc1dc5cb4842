#pragma once
// The texture variant of an officer's or a king's figure.

#include <cstdint>

namespace protocol::rules::country {

// Texture variant of a figure from a record's chartlet_index: the figure textures are
// numbered 1 to 8, so 0 draws variant 1 and anything above 8 draws variant 8.
uint8_t figureTextureVariant(uint8_t chartletIndex);

} // namespace protocol::rules::country
