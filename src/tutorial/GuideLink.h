#pragma once
// What the tutorial's screens need of the guide engine: how a screen ends its step (the target
// its Uid names, none for an empty Uid or "0"; then the engine completes the step; then the
// screen closes), and the widget of a feature's hook.

#include <cstdint>
#include <memory>

#include "framework/guide/GuideItem.h"

namespace platform {
class Node;
}
namespace com::varn::manager {
class SceneViewer;
}

namespace com::varn::tutorial {

// Whether the step names a target to open.
bool hasTarget(const com::varn::manager::guide::GuideItem& item);

// Opens the step's target (behind the loading overlay when withLoading), completes the step in
// the guide engine and closes the screen. A screen without a step only closes.
void completeStep(com::varn::manager::SceneViewer& view,
                  const std::shared_ptr<com::varn::manager::guide::GuideItem>& item, bool withLoading);

// The widget that the hook of that feature sits on; null while no hook is registered for it.
platform::Node* hookedWidget(std::int32_t functionId);

}  // namespace com::varn::tutorial
