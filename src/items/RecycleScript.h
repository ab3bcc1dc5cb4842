#pragma once
// The take-off area of the general bag screens: a bag item dragged out of a general's equipment
// and released over it asks the server to move the item into the player's bag; a full bag shows
// "背包已满", sends nothing and puts the item back. Every other drop hides the dragged item and
// tells the receiver which operation the area performs.

#include <cstdint>
#include <string>

#include "framework/widgets/DragDropItems.h"
#include "items/OperationType.h"
#include "platform/core/Handle.h"

namespace com::varn::items {

class RecycleScript : public manager::DroppableItem {
    TK_MESSAGES(RecycleScript, manager::DroppableItem) {}

    static constexpr const char* kFullText = "背包已满";

    // Template fields.
    int RecycleType = static_cast<int>(OperationType::Event_Off);  // an OperationType
    bool IsAutoDelItem = false;
    std::string functionName = "OnRecycleItem";
    platform::NodeRef EventReceiver;

    void OnDrop(platform::Node* go) override;

private:
    // False when the drop is refused and nothing was asked.
    bool operate(platform::Node& go);
};

}  // namespace com::varn::items
