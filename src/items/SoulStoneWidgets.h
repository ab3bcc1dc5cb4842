#pragma once
// The pieces of the soul stone screen: a bag cell, a slot with its attribute text, and the stone
// icon that lies in either, opens the stone's detail popup when touched and is dragged from the
// bag onto a slot to wear it, or from a slot onto the bag to take it off.

#include <cstdint>
#include <memory>
#include <string>

#include "items/SoulStoneData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::items {

class SoulStonePackageViewScript;

// A bag cell of the soul stone screen.
class SoulStoneItemPackage : public platform::Component {
    TK_MESSAGES(SoulStoneItemPackage, platform::Component) {}

public:
    std::int32_t Index = 0;  // its place in the bag grid, 0 to 63
};

// A slot of the soul stone screen and the attribute its stone raises.
class SoulStoneEquipItem : public platform::Component {
    TK_MESSAGES(SoulStoneEquipItem, platform::Component) {}

public:
    // Template fields.
    std::int32_t Index = 0;  // the slot's number, the `pos` of the equip and take-off requests
    platform::ComponentRef<platform::ui::Label> Value;
    platform::ComponentRef<platform::ui::Label> ValueName;

    // "普攻" and "120" for a kind-1 stone of physics attack 120; a kind outside 1-6 leaves both.
    void Init(const SoulStoneItemDetailData& detail);
    void Clear();
};

// A stone icon in a slot or a bag cell.
class SoulStoneItem : public platform::ui::DragDropItem {
    TK_MESSAGES(SoulStoneItem, platform::ui::DragDropItem) {
        t.on("OnClick", &SoulStoneItem::OnClick);
        t.on("OnPress", &SoulStoneItem::OnPress);
    }

public:
    static constexpr float kPressedScale = 1.5f;
    // A bag icon drags when the finger moves less steeply than this; steeper, the bag scrolls.
    static constexpr float kSteepest = 0.7f;
    static constexpr const char* kSlotTaken = "请先卸下当前魂石";
    static constexpr const char* kSameKind = "已有相同类型";
    static constexpr const char* kLevelTooLow = "君主等级太低，无法装备该魂石";

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> Icon;
    platform::ComponentRef<platform::ui::Label> Number;
    platform::ComponentRef<platform::ui::Sprite> Background;

    // Shows the stack or worn stone and places the icon under `parent` (a slot or a bag cell).
    void Init(std::shared_ptr<SoulStoneItemDataBag> data, platform::Node& parent);
    const std::shared_ptr<SoulStoneItemDataBag>& data() const { return m_data; }

    void OnClick();
    // The detail popup of this stone, with the buttons that fit where it lies.
    void ItemDetail(SoulStoneItemDetailData& detail);
    // Take-off and equip from the detail popup; both act only while the soul stone screen shows
    // a general.
    void UnEquip();
    void Eqiup();
    static void Prompt(const std::string& message);

    // Pressed: the background goes and the icon grows; released: both come back.
    void OnPress(bool down);
    bool takesDrag(platform::ui::Vec2 direction) const override;

protected:
    // Dropped on a slot or the bag: the equip or take-off request. The icon goes back where it
    // came from either way; the server's bag reply moves it.
    bool onDragDropDrop(platform::Node* surface) override;

private:
    SoulStoneEquipItem* slot() const;
    std::shared_ptr<SoulStoneItemDataBag> m_data;
};

}  // namespace com::varn::items
