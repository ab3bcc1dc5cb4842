/*
 * Turns the type code, icon number and amount of a resource entry into names and picture choices.
 * The names come from one constant table indexed by type code. resourceIconSource decides which
 * kind of picture applies; resourceStarIndex and resourceTexturePath then supply the detail for
 * the star and texture cases.
 */
#include "protocol/rules/account/PlayerRules.h"

#include <array>

namespace protocol::rules::account {

namespace {

struct ResourceNames {
    std::string_view defaultName;
    std::string_view compactName;
};

// The position of a row is its type code, so rows must not be reordered and a new code goes at the
// end with the size raised. Code 20 has an empty row of its own, which keeps it inside the table.
constexpr std::array<ResourceNames, 21> kResourceNames{{
    {"物品", ""},
    {"铜钱", "铜钱+"},
    {"元宝", "元宝+"},
    {"军功", "军功+"},
    {"魂玉", "魂玉+"},
    {"体力", "体力+"},
    {"知识点", "知识+"},
    {"粮草", "粮草+"},
    {"战术点", "战术点+"},
    {"丹方", "丹方+"},
    {"主角经验", "经验+"},
    {"将魂", "将魂+"},
    {"威望", "威望+"},
    {"兵力", "兵力+"},
    {"积分", "积分+"},
    {"星星", "符文+"},
    {"战魂", ""},
    {"贡献值", ""},
    {"碎片", ""},
    {"龙币", ""},
    {"", ""},
}};

// These codes must stay in step with the row positions in kResourceNames.
constexpr uint8_t kStars = 15;
constexpr uint8_t kFragments = 18;
constexpr uint8_t kTextureEntry = 20;

} // namespace

std::string_view resourceDefaultName(uint8_t type) {
    return type < kResourceNames.size() ? kResourceNames[type].defaultName : std::string_view{};
}

std::string_view resourceCompactName(uint8_t type) {
    return type < kResourceNames.size() ? kResourceNames[type].compactName : std::string_view{};
}

std::string resourceDisplayName(const msg::ResourceResponse& entry) {
    const auto& name = entry.Resource();
    if (name && !name->empty()) return *name;
    return std::string(resourceDefaultName(entry.Type()));
}

ResourceIconSource resourceIconSource(const msg::ResourceResponse& entry) {
    // Tested before the icon number, so a type 18 entry with icon 0 is still Texture, and
    // resourceTexturePath gives "Ui/0" for it.
    if (entry.Type() == kFragments || entry.Type() == kTextureEntry) return ResourceIconSource::Texture;
    // Comes before the star test: a star entry with icon 0 has no grade and falls back to the
    // picture of its type.
    if (entry.Icon() < 1) return ResourceIconSource::DefaultForType;
    if (entry.Type() == kStars) return ResourceIconSource::StarGrade;
    return ResourceIconSource::Sprite;
}

std::optional<std::size_t> resourceStarIndex(const msg::ResourceResponse& entry, std::size_t tableSize) {
    // Grades count from 1: with a table of 5, icon 3 gives index 2 and icon 6 gives nothing.
    // Values below 1 are turned away before the cast to an unsigned size.
    if (entry.Type() != kStars || entry.Icon() < 1 || static_cast<std::size_t>(entry.Icon()) > tableSize)
        return std::nullopt;
    return static_cast<std::size_t>(entry.Icon() - 1);
}

std::optional<std::string> resourceTexturePath(const msg::ResourceResponse& entry) {
    if (entry.Type() != kFragments && entry.Type() != kTextureEntry) return std::nullopt;
    return "Ui/" + std::to_string(entry.Icon());
}

bool resourceGridShowsAmount(const msg::ResourceResponse& entry) { return entry.Num() >= 2; }

int32_t leadRoleImage(const msg::PlayerResponse& player) { return player.Sex() == 1 ? 10001 : 10002; }

} // namespace protocol::rules::account
