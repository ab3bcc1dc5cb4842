/*
 * Hides a menu when a press arrives, and starts the repeating SetPanelClipRang call once its
 * screen has started.
 */
#include "framework/widgets/PressHandlers.h"

#include "framework/Utils.h"

namespace com::varn::manager {

void CloseMenuScript::OnPress(bool isPressed) {
    if (isPressed && menu) Utils::SetActive(menu.get(), false);
}

void ClipPanelRangView::_OnStart() {
    SceneViewer::_OnStart();
    invokeRepeating("SetPanelClipRang", kFirstDelay, kPeriod, [this] { SetPanelClipRang(); });
}

}  // namespace com::varn::manager
