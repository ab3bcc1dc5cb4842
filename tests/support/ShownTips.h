#pragma once
// The floating tips a screen shows in the slots of its template, as a player sees them.

#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/dialog/TipScript.h"
#include "platform/core/Node.h"

namespace tk::test {

struct ShownTip {
    int index = 0;           // the slot's index
    std::string text;        // the tip's label
    platform::Node* tip = nullptr;
};

// The tips on show, slot by slot in the order the slots registered.
inline std::vector<ShownTip> shownTips(com::varn::manager::SceneViewer& screen) {
    std::vector<ShownTip> out;
    for (const auto& slot : com::varn::manager::dialog::TipQueue::of(screen).tipItemPositions) {
        if (!slot || !slot->element || slot->element->node().isDestroying()) continue;
        const auto& label = slot->element->label;
        out.push_back({slot->index, label ? label->text : std::string(), &slot->element->node()});
    }
    return out;
}

// The texts on show, in slot order.
inline std::vector<std::string> shownTipTexts(com::varn::manager::SceneViewer& screen) {
    std::vector<std::string> out;
    for (const auto& t : shownTips(screen)) out.push_back(t.text);
    return out;
}

// The number of slots of each index that the screen's template registered.
inline int tipSlots(com::varn::manager::SceneViewer& screen, int index) {
    int n = 0;
    for (const auto& slot : com::varn::manager::dialog::TipQueue::of(screen).tipItemPositions)
        if (slot && slot->index == index) ++n;
    return n;
}

}  // namespace tk::test
