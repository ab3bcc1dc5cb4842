/*
 * Fills the quick-purchase popup in a single SetInfo call. Texts and picture go in directly, while
 * prices, quantities and buttons are each set only when the caller's list has exactly as many
 * entries as the template; otherwise that group stays as it was. The quantity format is read from
 * the text table on first use and kept for the life of this popup.
 */
#include "items/EasyGoodsBuyViewer.h"

#include "data/tables/ConstDict.h"
#include "framework/Logger.h"

namespace com::varn::items {

const std::string& EasyGoodsBuyViewer::quantityFormat() {
    if (!S_Templete1) S_Templete1 = com::oru::data::ConstDict::Instance().Get(kQuantityText);
    return *S_Templete1;
}

void EasyGoodsBuyViewer::SetInfo(const std::string& m_title, const std::string& m_icon, const std::string& m_name,
                                 const std::string& m_introduce, const std::optional<std::vector<int>>& m_price,
                                 const std::string& m_price_unit, const std::optional<std::vector<int>>& m_buycount,
                                 const std::string& m_buycount_unit, platform::Node* m_control,
                                 const std::string& m_function_name) {
    if (labelTitle) labelTitle->setText(m_title);
    if (labelName) labelName->setText(m_name);
    if (spriteIcon) spriteIcon->setSpriteName(m_icon);
    if (labelIntroduce) labelIntroduce->setText(m_introduce);

    if (m_price && m_price->size() == labelPrice.size())
        for (std::size_t i = 0; i < labelPrice.size(); ++i)
            if (labelPrice[i]) labelPrice[i]->setText(std::to_string((*m_price)[i]) + m_price_unit);

    if (m_buycount && m_buycount->size() == labelBuyNum.size())
        for (std::size_t i = 0; i < labelBuyNum.size(); ++i)
            if (labelBuyNum[i])
                labelBuyNum[i]->setText(
                    manager::compositeFormat(quantityFormat(), {std::to_string((*m_buycount)[i]), m_buycount_unit}));

    // The buttons are matched against the price list, not the price labels, and without a receiver
    // none is wired.
    if (m_control && m_price && buttonBuyList.size() == m_price->size())
        for (std::size_t i = 0; i < buttonBuyList.size(); ++i) {
            manager::UIButtonEventScript* button = buttonBuyList[i].get();
            if (!button) continue;
            button->receiver = m_control;
            button->functionName = m_function_name;
            // The number follows the button's place, so an empty entry leaves a gap: a missing
            // second button gives 1 and 3.
            button->keyEvent = static_cast<int>(i) + 1;
        }
}

}  // namespace com::varn::items
