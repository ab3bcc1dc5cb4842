#pragma once
// The take-off area of the general bag screens: a bag item dragged out of a general's equipment
// and released over it asks the server to move the item into the player's bag; a full bag shows
// "背包已满" and sends nothing. Every drop hides the dragged item and tells the receiver which
// operation the area performs.

#include <cstdint>
#include <string>

#include "framework/widgets/DragDropItems.h"
#include "platform/core/Handle.h"

namespace com::varn::items {

class RecycleScript : public manager::DroppableItem {
    TK_MESSAGES(RecycleScript, manager::DroppableItem) {}

    enum OperationType : int {
        Event_Use = 1,
        Event_Wear = 2,
        Event_Off = 3,
        Event_Del = 4,
        Event_Up = 5,
        Event_Replace = 6,
        Event_Buy = 7,
        Event_Buy2 = 8,
    };
    static constexpr const char* kFullText = "背包已满";

    // Template fields.
    int RecycleType = Event_Off;
    bool IsAutoDelItem = false;
    std::string functionName = "OnRecycleItem";
    platform::NodeRef EventReceiver;

    void OnDrop(platform::Node* go) override;

private:
    void operate(platform::Node& go);
};

}  // namespace com::varn::items
