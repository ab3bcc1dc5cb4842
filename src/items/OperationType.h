#pragma once
// The codes the item detail popup hands back to the screen it was opened from; the take-off
// area of the general bag screens is set to one of them in its template.

namespace com::varn::items {

enum class OperationType : int {
    Event_Use = 1,
    Event_Wear = 2,
    Event_Off = 3,
    Event_Del = 4,
    Event_Up = 5,
    Event_Replace = 6,
    Event_Buy = 7,
    Event_Buy2 = 8,
};

}  // namespace com::varn::items
