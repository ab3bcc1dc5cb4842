#pragma once
// The drop information of a hero dungeon map (screens::kDungeonInfo): one text, what the map
// can drop, in a label whose collider grows with it so that the whole text answers touches.

#include <string>

#include "framework/SceneViewer.h"
#include "platform/ui/Label.h"

namespace com::varn::pve {

class DungeonInfoView : public manager::SceneViewer {
    TK_MESSAGES(DungeonInfoView, manager::SceneViewer) {}

public:
    platform::ComponentRef<platform::ui::Label> labelContent;

    void setContent(const std::string& text);
};

}  // namespace com::varn::pve
