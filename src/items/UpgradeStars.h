#pragma once
// A row of five stars that shows a refining level from 1 to 20 in four tiers of sprites, and the
// effect played on the star that a new level changed.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"

namespace com::varn::items {

class UpgradeStars : public platform::Component {
    TK_MESSAGES(UpgradeStars, platform::Component) {}

public:
    static constexpr int kStars = 5;
    static constexpr int kMaxLevel = 20;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> itemsList;  // exactly five
    platform::NodeRef offset;
    std::string effectTemplate;  // placed under the star of a new level; none when empty
    int level = 0;

    // Level 0 and every star hidden.
    void Init();
    // `middle` is not used.
    void SetLevel(int level, bool middle = false);
    void PlayAniamtion(int level);

    // The sprite of the first stars and of the rest at a level from 1 to 20, and how many
    // stars take the first one; empty names outside that range.
    struct Look {
        int shown = 0;
        int upper = 0;  // stars, from the first, that show `upperSprite`
        const char* baseSprite = "";
        const char* upperSprite = "";
    };
    static Look lookOf(int level);

protected:
    void awake() override;
};

}  // namespace com::varn::items
