/*
 * Picks the template that draws a queued item and writes the item out as text for the log. The
 * choice rests on the item's kind and, for messages and dialogs, on its icon and button flags.
 */
#include "framework/dialog/DialogItem.h"

#include "platform/core/Node.h"

namespace com::varn::manager::dialog {

namespace {

// For a dialog isChecked wins over isNoCancel: both set gives 7101, only isNoCancel 7103, neither
// 7102. Tip and NULL_ fall to 0, which the queues refuse.
int templateFor(const DialogItem& item) {
    switch (item.dialogType) {
    case DialogType::Trumpet: return 7118;
    case DialogType::Notice: return 7106;
    case DialogType::Message: return item.icon.empty() ? 7104 : 7105;
    case DialogType::Dialog: return item.isChecked ? 7101 : item.isNoCancel ? 7103 : 7102;
    case DialogType::PlayerLevelUp: return 7107;
    case DialogType::TrumpetCountry: return 7119;
    case DialogType::SSS: return 7115;
    default: return 0;
    }
}

}  // namespace

int DialogItem::ComponentId() {
    // A non-zero result is kept, so the icon and flags must be set before the first call; later
    // changes do not switch the template.
    if (componentId == 0) componentId = templateFor(*this);
    return componentId;
}

// Prints the stored componentId without working it out, the kind as its number, and for the event
// value only whether there is one.
std::string DialogItem::ToString() const {
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    std::string s = "DialogItem[";
    s += "dialogType=" + std::to_string(static_cast<int>(dialogType));
    s += ",CallbackSelection=" + b(CallbackSelection);
    s += ",requestType=" + std::to_string(requestType);
    s += ",confirmType=" + std::to_string(confirmType);
    s += ",content=" + content;
    s += ",icon=" + icon;
    s += ",isChecked=" + b(isChecked);
    s += ",uid=" + std::to_string(uid);
    s += ",eventReceiver=" + std::string(eventReceiver ? eventReceiver->name() : "");
    s += ",applyFunctionName=" + applyFunctionName;
    s += ",cancelFunctionName=" + cancelFunctionName;
    s += ",isNoCancel=" + b(isNoCancel);
    s += ",eventValue=" + b(eventValue.has_value());
    s += ",isAutoClose=" + b(isAutoClose);
    s += ",response=" + std::string(response ? std::string(response->structName()) : "");
    s += ",IsSystemMessage=" + b(IsSystemMessage);
    s += ",componentId=" + std::to_string(componentId);
    s += "]";
    return s;
}

}  // namespace com::varn::manager::dialog
