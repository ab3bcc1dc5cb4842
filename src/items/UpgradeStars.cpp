/*
 * Maps a refining level to star sprites and applies the result to the row. The level arithmetic
 * sits in lookOf, which touches no nodes, while SetLevel hides all stars and then shows those the
 * look asks for. The effect method uses the same inTier count, so it lands on the last star that
 * the level changed.
 */
#include "items/UpgradeStars.h"

#include <array>

#include "framework/Logger.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"

namespace com::varn::items {

namespace {

constexpr std::array<const char*, 5> kTierSprites{"10209", "10210", "20863", "20864", ""};

// The stars that the level sets within its tier: 1 to 5, a full tier counting 5.
int inTier(int level) {
    const int c = level % UpgradeStars::kStars;
    return c == 0 ? UpgradeStars::kStars : c;
}

}  // namespace

UpgradeStars::Look UpgradeStars::lookOf(int level) {
    if (level < 1 || level > kMaxLevel) return {};
    const int tier = (level - 1) / kStars;  // 0 for 1 to 5, 3 for 16 to 20
    if (tier == 0) return {inTier(level), 0, kTierSprites[0], ""};
    // Level 13: tier 2 and inTier 3, so the first three stars take entry 2 and the last two entry
    // 1.
    return {kStars, inTier(level), kTierSprites[static_cast<std::size_t>(tier - 1)],
            kTierSprites[static_cast<std::size_t>(tier)]};
}

void UpgradeStars::awake() {
    if (itemsList.size() != kStars) manager::KWLogger::LogError("error itemList!");
    Init();
}

void UpgradeStars::Init() {
    level = 0;
    for (auto& star : itemsList)
        if (star) star->node().setActive(false);
}

void UpgradeStars::SetLevel(int newLevel, bool /*middle*/) {
    // Hiding everything first clears stars left by a higher level; a level outside 1 to 20 has
    // shown 0 and leaves the row hidden.
    Init();
    const Look look = lookOf(newLevel);
    for (std::size_t i = 0; i < itemsList.size(); ++i) {
        platform::ui::Sprite* star = itemsList[i].get();
        if (!star) continue;
        const int n = static_cast<int>(i);
        if (n >= look.shown) continue;
        star->setSpriteName(n < look.upper ? look.upperSprite : look.baseSprite);
        star->node().setActive(true);
    }
}

void UpgradeStars::PlayAniamtion(int newLevel) {
    if (newLevel < 1 || newLevel > kMaxLevel || effectTemplate.empty()) return;
    // Level 10 has remainder 0, which inTier counts as 5, so the effect goes on index 4, the fifth
    // star.
    const auto at = static_cast<std::size_t>(inTier(newLevel) - 1);
    if (at >= itemsList.size() || !itemsList[at]) return;
    platform::App* app = node().scene().app();
    if (!app) return;
    app->templates().instantiate(effectTemplate, &itemsList[at]->node());
}

}  // namespace com::varn::items
