#pragma once
// One entry of the dialog queue: a dialog, a short message, a notice or a
// reward box, with what its buttons do and the template that draws it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Message.h"
#include "protocol/TBase.h"

namespace com::varn::manager::dialog {

// The kinds of queued item; the value is also the queue's sort key.
// `NULL_` stands for the kind "NULL", which the preprocessor keeps for itself.
enum class DialogType : std::uint8_t {
    Trumpet = 0,
    Notice = 1,
    Message = 2,
    Dialog = 3,
    Tip = 4,
    PlayerLevelUp = 5,
    TrumpetCountry = 6,
    SSS = 12,
    NULL_ = 255,
};

class DialogItem {
public:
    DialogType dialogType = DialogType::NULL_;
    bool CallbackSelection = false;
    std::uint8_t requestType = 0;
    std::uint8_t confirmType = 0;
    std::string content;
    std::string icon;
    bool isChecked = false;
    int uid = 0;
    platform::NodeRef eventReceiver;
    std::string applyFunctionName;
    std::string cancelFunctionName;
    bool isNoCancel = false;
    std::optional<platform::Arg> eventValue;
    bool isAutoClose = false;
    std::shared_ptr<protocol::TBase> response;
    bool IsSystemMessage = false;
    int componentId = 0;

    // The template that draws the item, worked out once; 0 for kinds without one.
    int ComponentId();

    // Same kind, request type, confirm type and text; the queues use this.
    bool operator==(const DialogItem& other) const {
        return dialogType == other.dialogType && requestType == other.requestType &&
               confirmType == other.confirmType && content == other.content;
    }

    // "DialogItem[name=value,...]" for logs.
    std::string ToString() const;
};

using DialogItemPtr = std::shared_ptr<DialogItem>;

}  // namespace com::varn::manager::dialog
