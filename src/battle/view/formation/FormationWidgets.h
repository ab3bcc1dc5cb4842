#pragma once
// Small widgets of the battle presentation: a war drum panel's attribute row, the conquest
// map's attack arrow and a side's strategy panel before a fight.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "protocol/OrderedMap.h"

namespace com::varn::messages {
class FightDrumResponse;
}

namespace com::oru::ai {

// One level step of the war drum: its name, the attribute lines it grants, lit once the drum
// has reached the step and greyed before.
class DrumAttrItem : public platform::Component {
    TK_MESSAGES(DrumAttrItem, platform::Component) {}

    static constexpr const char* kStarLit = "10210";
    static constexpr const char* kStarDim = "10209";
    static constexpr platform::Color kLitColor{0, 1, 0, 1};
    static constexpr platform::Color kDimColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr float kWidth = 520;
    static constexpr float kOneLineHeight = 65;
    static constexpr float kLineHeight = 30;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> LevelLabel;
    platform::ComponentRef<platform::ui::Label> AttrsLabel;
    platform::ComponentRef<platform::ui::Sprite> StarSprite;
    platform::ComponentRef<platform::ui::Sprite> BgSprite;

    std::shared_ptr<const com::varn::messages::FightDrumResponse> mData;

    // `level` is the drum's present level.
    void SetData(std::shared_ptr<const com::varn::messages::FightDrumResponse> data, int level);

    // The description with each written "\n" turned into a line break.
    static std::string lines(const std::string& desc);
};

// The arrow on the conquest map from the area an attack starts from to the area fought over.
// The markers of the areas are the children of `maplist`, named "map0" and the zero-based
// index. The arrow's pivot is its middle; unrotated it points down the map.
class fightTips : public platform::Component {
    TK_MESSAGES(fightTips, platform::Component) {}

    // Template fields: the markers, and the arrow's words, kept upright whichever way it points.
    platform::NodeRef maplist;
    platform::NodeRef caption;

    // Both ends are 1-based area numbers.
    void Init(int from, int to);
    void Hide();
    // The local position of the marker of zero-based index `id`; the origin when none has it.
    platform::Vec3 GetMapVertor(int id) const;
    // The index in a marker's name; -1 when the name carries none.
    static int GetmapId(const std::string& name);
    void setPosition(platform::Vec3 from, platform::Vec3 to);
};

// What a strategy panel needs of the formation screen that owns it.
class IStrategyCarOwner {
public:
    virtual ~IStrategyCarOwner() = default;
    virtual void CloseStrategyCar() = 0;
};

// A side's strategy before a fight: the restraint title, the strategy's name and icon and up
// to four attribute lines. It serves one fight: the entries it is given add up and are never
// reset.
class FightStrategyAttributeScript : public platform::Component {
    TK_MESSAGES(FightStrategyAttributeScript, platform::Component) {
        t.on("OnEndLabel", &FightStrategyAttributeScript::OnEndLabel);
        t.on("OnEndStrategyMove", &FightStrategyAttributeScript::OnEndStrategyMove);
    }

    static constexpr int kMaxLines = 4;
    static constexpr float kWidth = 160;
    static constexpr float kBaseHeight = 145;
    static constexpr float kLineHeight = 35;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelName;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelAttribute;
    platform::ComponentRef<platform::ui::Sprite> spriteBack;
    platform::ComponentRef<platform::ui::Sprite> spriteStrategyIcon;
    // The panel's move, played by the template.
    platform::ComponentRef<platform::tween::TweenPosition> tween;
    IStrategyCarOwner* mParntFight = nullptr;

    // Appends one line per entry, in the order the entries came; foundation attributes are the
    // side's own, the others restraint attributes.
    void SetStrategyAttribute(const protocol::OrderedMap<std::uint8_t, std::int32_t>& attributes,
                              bool IsFoundationAttribute);
    void StartFrame(int icon, const std::string& strategy, const std::string& name);
    void OnEndLabel();
    void OnEndStrategyMove();

    int value() const { return m_value; }
    int labelValue() const { return m_labelValue; }
    // The lines that show, at most four.
    int shownLines() const;

    static std::string lineText(std::int32_t amount, const std::string& name);
    static platform::Color lineColor(std::int32_t amount, bool foundation);

private:
    int m_value = 0;
    int m_labelValue = 0;
};

}  // namespace com::oru::ai
