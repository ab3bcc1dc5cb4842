#pragma once
// Readings of the player record and of reward, drop, prize and cost entries.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/account/PlayerRecord.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// Name of a resource type code where an entry gives none ("物品" for an item); empty for
// code 20 and for codes outside the table.
std::string_view resourceDefaultName(uint8_t type);

// Prefix with which reward texts and lists write a code before the amount ("铜钱+"); empty
// where the code has none (items use their own name).
std::string_view resourceCompactName(uint8_t type);

// An entry's name: its resource text when not empty, else the default name of its type.
std::string resourceDisplayName(const msg::ResourceResponse& entry);

// Where the picture of an entry comes from.
enum class ResourceIconSource { DefaultForType, Sprite, StarGrade, Texture };
ResourceIconSource resourceIconSource(const msg::ResourceResponse& entry);

// For a star entry (type 15) the 0-based index of its star grade in a star icon table of
// tableSize entries; nothing for other types and for grades outside the table.
std::optional<std::size_t> resourceStarIndex(const msg::ResourceResponse& entry, std::size_t tableSize);

// The texture an entry of type 18 or 20 is pictured by ("Ui/" and the number); nothing for
// other types.
std::optional<std::string> resourceTexturePath(const msg::ResourceResponse& entry);

// Icon grids show the amount only from 2 on.
bool resourceGridShowsAmount(const msg::ResourceResponse& entry);

// Role image of the lead character: 10001 for sex 1, 10002 for any other value.
int32_t leadRoleImage(const msg::PlayerResponse& player);

} // namespace protocol::rules::account
