#pragma once
// One match row of a knockout table, as the king war's bracket and the cross-server table draw
// it: the two fighters' icons and names, the two backgrounds, the match button and its label,
// and how a decided match colours the winner and the loser. Each table's row adds its own
// response, its undecided and empty states and what its buttons do.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::pvp::kingwar {

class MatchRow : public platform::Component {
    TK_MESSAGES(MatchRow, platform::Component) {}

    static constexpr int kFinishedText = 10021;
    static constexpr platform::Color kGreen{0, 1, 0, 1};
    static constexpr platform::Color kWhite{1, 1, 1, 1};

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Label> labelTargetName;
    platform::ComponentRef<platform::ui::Label> labelButtonName;
    platform::ComponentRef<platform::ui::Sprite> spritePlayerIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteTargetIcon;
    // Coloured only when it holds two: the first fighter's, the second fighter's.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBackground;
    platform::ComponentRef<manager::UIButtonEventScript> buttonBet;
    platform::Color successColorS{0, 1, 223 / 255.f, 1};
    platform::Color successColorL{158 / 255.f, 158 / 255.f, 158 / 255.f, 1};

protected:
    // The icons (an icon of 0 leaves its sprite as it is), the names, and both backgrounds in
    // successColorS.
    void drawFighters(std::int32_t userIcon, std::int32_t targetIcon, const std::string& userName,
                      const std::string& targetName);
    // A finished match: the button reads as finished; state 1 (the first fighter won) or 2 (the
    // second won) colours the winner green and the loser grey, and his background alone stays
    // lit. Whether the state named a winner.
    bool drawResult(std::uint8_t state);
    void colourBackgrounds(platform::Color first, platform::Color second);
};

// A button's state and its being clickable, together.
void switchButton(const platform::ComponentRef<manager::UIButtonEventScript>& button, bool on);

// Hands the rows their matches in order. A row past the matches, or (unless empty slots are
// shown) one whose match is missing, is hidden rather than left showing an earlier pairing.
template <class Row, class Match, class Take>
void fillMatchRows(const std::vector<platform::ComponentRef<Row>>& rows,
                   const std::vector<std::shared_ptr<Match>>& matches, bool showEmptySlots, Take take) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i].get();
        if (!row) continue;
        const bool filled = i < matches.size() && (showEmptySlots || matches[i]);
        manager::Utils::SetActive(&row->node(), filled);
        if (filled) take(*row, matches[i]);
    }
}

}  // namespace com::varn::pvp::kingwar
