#pragma once
// The detail popup of a soul stone (screens::kSoulStoneDetailView): picture, name, the level it
// needs, its attribute and description, and the two buttons that fit where the stone lies.

#include <functional>
#include <string>

#include "framework/SceneViewer.h"
#include "items/SoulStoneData.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::items {

struct SoulStoneItemData;

class SoulStoneDetailView : public manager::SceneViewer {
    TK_MESSAGES(SoulStoneDetailView, manager::SceneViewer) {
        t.on("Demount", &SoulStoneDetailView::Demount);
        t.on("Eqiup", &SoulStoneDetailView::Eqiup);
        t.on("Merge", &SoulStoneDetailView::Merge);
        t.on("GetItem", &SoulStoneDetailView::GetItem);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> Icon;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Label> Name;
    platform::ComponentRef<platform::ui::Label> NeedLevel;
    platform::ComponentRef<platform::ui::Label> Attribute;
    platform::ComponentRef<platform::ui::Label> Describe;
    platform::ComponentRef<manager::UIButtonEventScript> Button1;
    platform::ComponentRef<manager::UIButtonEventScript> Button2;

    // Detail: no buttons; Equip (a worn stone): "卸下" and "获得"; UnEquip (a stone in the bag):
    // "合成" and "装备". `action` is what the take-off or equip button runs.
    void Show(SoulStoneItemOperate operation, const SoulStoneItemDetailData& detail, std::function<void()> action);
    // An exchange offer: no buttons, the description split at '|' into attribute and description.
    void Show(SoulStoneItemOperate operation, const SoulStoneItemData& offer);
    static std::string KindAttribute(const SoulStoneItemDetailData& detail);
    // The text broken into lines of 14 characters, the last one shorter.
    static constexpr std::size_t kLineLength = 14;
    static std::string CalculateLine(const std::string& text);

    void Demount();
    void Eqiup();
    void GetItem();
    void Merge();

private:
    void button(manager::UIButtonEventScript* b, bool shown, const char* label = nullptr, const char* handler = nullptr);
    std::function<void()> _operateAction;
};

}  // namespace com::varn::items
