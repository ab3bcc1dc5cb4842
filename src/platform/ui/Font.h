#pragma once
// A UI font that templates name: a face drawn with the system's fonts, so always dynamic,
// with the size and style its characters are prepared at.

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {

class Font : public Component {
    TK_MESSAGES(Font, Component) {}

    // Template fields.
    std::string face;
    bool dynamic = true;
    int dynamicSize = 20;
    int dynamicStyle = 0;  // 0 normal, 1 bold, 2 italic (our faces draw every style alike)
};

}  // namespace platform::ui
