/*
 * Fills the popup from a stone record or an exchange offer and ties its buttons to handlers by
 * name. Those names must match the ones registered in the class's message table, since only the
 * string links a button to its method. Show keeps the caller's action, which Demount and Eqiup run
 * before calling OnBack; GetItem and Merge call OnBack first and then open the exchange screen.
 */
#include "items/SoulStoneDetailView.h"

#include "framework/widgets/UIButtonEventScript.h"
#include "items/SoulStoneExchangeView.h"
#include "platform/core/Node.h"

namespace com::varn::items {

// A shown button needs both a label and a handler; the null defaults serve only hidden buttons,
// for which the method returns before using them.
void SoulStoneDetailView::button(manager::UIButtonEventScript* b, bool shown, const char* label, const char* handler) {
    if (!b) return;
    b->node().setActive(shown);
    if (!shown) return;
    b->functionName = handler;
    b->receiver = platform::NodeRef(&node());
    platform::ui::Label* text = b->labelButtonName ? b->labelButtonName.get()
                                                   : b->node().getComponentInChildren<platform::ui::Label>(true);
    if (text) text->setText(label);
}

std::string SoulStoneDetailView::KindAttribute(const SoulStoneItemDetailData& detail) {
    return soulstone::detailText(detail.Kind, detail.kindValue());
}

// Counts characters, not bytes, so a three-byte Chinese character takes one place. The break is
// added only when a further character follows a full line: 14 characters give no break, 30 give
// lines of 14, 14 and 2. A newline already in the text counts as a character and does not restart
// the count.
std::string SoulStoneDetailView::CalculateLine(const std::string& text) {
    std::string lines;
    std::size_t inLine = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One character: a UTF-8 lead byte and its continuation bytes.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (inLine == kLineLength) {
            lines += '\n';
            inLine = 0;
        }
        // append stops at the end of the text, so a character cut short there is copied as far as
        // it goes and the loop ends.
        lines.append(text, i, bytes);
        i += bytes;
        ++inLine;
    }
    return lines;
}

void SoulStoneDetailView::Show(SoulStoneItemOperate operation, const SoulStoneItemDetailData& detail,
                               std::function<void()> action) {
    // The operation tells where the stone lies, not what the button does: Equip offers to take the
    // stone off. Detail does not store the action, as no button is left to run it.
    switch (operation) {
    case SoulStoneItemOperate::Detail:
        button(Button1.get(), false);
        button(Button2.get(), false);
        break;
    case SoulStoneItemOperate::Equip:
        button(Button1.get(), true, "卸下", "Demount");
        button(Button2.get(), true, "获得", "GetItem");
        _operateAction = std::move(action);
        break;
    case SoulStoneItemOperate::UnEquip:
        button(Button1.get(), true, "合成", "Merge");
        button(Button2.get(), true, "装备", "Eqiup");
        _operateAction = std::move(action);
        break;
    default: break;
    }
    if (Icon) Icon->setSpriteName(std::to_string(detail.Icon_id));
    if (Name) Name->setText(detail.Stone_name);
    if (NeedLevel) NeedLevel->setText("装备等级:" + std::to_string(detail.NeedLevel));
    if (Attribute) Attribute->setText(KindAttribute(detail));
    if (Describe) Describe->setText(detail.Description);
}

void SoulStoneDetailView::Show(SoulStoneItemOperate, const SoulStoneItemData& offer) {
    button(Button1.get(), false);
    button(Button2.get(), false);
    if (Icon) Icon->setSpriteName(std::to_string(offer.Icon));
    if (Name) Name->setText(offer.Name);
    if (NeedLevel) NeedLevel->setText("装备等级:" + std::to_string(offer.Need_level));
    const auto bar = offer.Description.find('|');
    // Without a bar, find returns npos and substr takes the whole text as the attribute. "A|B|C"
    // gives attribute "A" and description "B"; whatever follows a second bar is not shown.
    if (Attribute) Attribute->setText(offer.Description.substr(0, bar));
    if (Describe) {
        if (bar != std::string::npos) {
            const auto next = offer.Description.find('|', bar + 1);
            Describe->setText(offer.Description.substr(bar + 1, next == std::string::npos ? next : next - bar - 1));
        } else {
            Describe->setText("");
        }
    }
}

void SoulStoneDetailView::Demount() {
    // Runs a copy, so the callable stays alive even if the action leads to another Show that
    // replaces the stored one.
    auto action = _operateAction;
    if (action) action();
    OnBack();
}

// Both buttons can share the same steps because the action given to Show decides whether the stone
// is taken off or equipped.
void SoulStoneDetailView::Eqiup() { Demount(); }

void SoulStoneDetailView::GetItem() {
    OnBack();
    SoulStoneExchangeView::open(SoulWindowOpenType::Exchange);
}

void SoulStoneDetailView::Merge() {
    OnBack();
    SoulStoneExchangeView::open(SoulWindowOpenType::Merge);
}

}  // namespace com::varn::items
