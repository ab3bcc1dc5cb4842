#pragma once
// The quick-purchase popup: a title, one item with its picture and description, a price label
// and a buy button per offer, and the quantity each offer buys. A buy button calls the
// caller's handler by name with the offer's number, counted from 1.

#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::items {

class EasyGoodsBuyViewer : public manager::SceneViewer {
    TK_MESSAGES(EasyGoodsBuyViewer, manager::SceneViewer) {}

public:
    static constexpr int kQuantityText = 10381;  // "{0}{1}": quantity and unit

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelIntroduce;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelPrice;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelBuyNum;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttonBuyList;

    void SetInfo(const std::string& m_title, const std::string& m_icon, const std::string& m_name,
                 const std::string& m_introduce, const std::optional<std::vector<int>>& m_price,
                 const std::string& m_price_unit, const std::optional<std::vector<int>>& m_buycount,
                 const std::string& m_buycount_unit, platform::Node* m_control, const std::string& m_function_name);

private:
    const std::string& quantityFormat();
    std::optional<std::string> S_Templete1;
};

}  // namespace com::varn::items
