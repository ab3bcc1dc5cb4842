#pragma once
// The small widgets of a general's tactics: the name, short description and icon of the
// general's tactics; the three-by-three pattern of cells a tactics kind strikes; and the
// technology row.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "game/GeneralWidgets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::generals {

// A general's tactics: name, short description and icon.
class TacticsViewer : public platform::Component {
    TK_MESSAGES(TacticsViewer, platform::Component) {}

    // Template fields (each optional).
    platform::ComponentRef<platform::ui::Label> tacticsName;
    platform::ComponentRef<platform::ui::Label> tacticsInfo;
    platform::ComponentRef<platform::ui::Sprite> spriteTacticsIcon;

    // No general hides the three children; a general shows and fills them.
    void setResponse(const std::shared_ptr<messages::GeneralResponse>& general) { Init(general); }
    void Init(const std::shared_ptr<messages::GeneralResponse>& general);
};

// The cells of a three-by-three grid that a tactics kind strikes.
class TacticsItemViewer : public platform::Component {
    TK_MESSAGES(TacticsItemViewer, platform::Component) {}

    enum class TacticsKind : std::uint8_t { FM = 0, V = 1, FL = 2, ALL = 3, RM = 4, RM2 = 5, F2 = 6, CC = 7, CC2 = 8, ALL2 = 9 };

    // Template field: the nine cells in grid order.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> sprites;

    // Shows the widget and exactly the cells of the value's kind.
    void setKind(std::uint8_t value);
    // The kind of that number; CC for a number outside 0 to 9.
    static TacticsKind getTacticsKind(std::uint8_t value);
    // The cells a kind shows.
    static std::vector<int> cellsOf(TacticsKind kind);
    void setKind(TacticsKind kind);
};

// A technology row; nothing fills it yet and its press does nothing.
class TechnologyItem : public platform::Component {
    TK_MESSAGES(TechnologyItem, platform::Component) { t.on("OnPress", &TechnologyItem::OnPress); }

    platform::ComponentRef<GeneralStar> technologyStar;
    platform::ComponentRef<platform::ui::Slider> technologySlider;
    platform::ComponentRef<platform::ui::Label> labelTechnologyTime;
    platform::ComponentRef<platform::ui::Label> labelTechnologyName;
    platform::ComponentRef<platform::ui::Label> labelTechnologyDesc;
    platform::ComponentRef<platform::ui::Sprite> spriteTechnologyIcon;

    void OnPress() {}
};

}  // namespace com::varn::generals
