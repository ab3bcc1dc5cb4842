#pragma once
// The generals roster (screens::kGeneralAdvanced): a screen with no behaviour of its own beyond
// the screen base; the screen table names it.

#include "framework/SceneViewer.h"

namespace com::varn::generals {

class GeneralAdvancedViewScript : public com::varn::manager::SceneViewer {
    TK_MESSAGES(GeneralAdvancedViewScript, com::varn::manager::SceneViewer) {}
};

}  // namespace com::varn::generals
