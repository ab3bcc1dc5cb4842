/*
 * Ends a tutorial step for the screen that showed it, and maps a feature id to the node its guide
 * hook sits on. Both go through the GuideManager singleton and keep no state here.
 */
#include "tutorial/GuideLink.h"

#include "framework/SceneManager.h"
#include "framework/SceneViewer.h"
#include "framework/guide/GuideManager.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace com::varn::tutorial {

using com::varn::manager::SceneManager;
using com::varn::manager::guide::GuideManager;

bool hasTarget(const com::varn::manager::guide::GuideItem& item) { return !item.Uid.empty() && item.Uid != "0"; }

void completeStep(com::varn::manager::SceneViewer& view,
                  const std::shared_ptr<com::varn::manager::guide::GuideItem>& item, bool withLoading) {
    // Following the target or completing the step may close the view, so it is reached through
    // this handle again at the end.
    const platform::ComponentRef<com::varn::manager::SceneViewer> self(&view);
    if (item) {
        // The reference may point into the view itself; this copy keeps the step alive even if the
        // view goes.
        const std::shared_ptr<com::varn::manager::guide::GuideItem> step = item;
        if (hasTarget(*step)) {
            // Only ids of the screen and function tables are followed.
            SceneManager* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
            // An unknown target is logged and the step still completes, so the chain does not
            // stall on it.
            if (!GuideManager::isGuideTarget(step->Uid))
                platform::Log::warning("tutorial:::a step's target names no screen or function: " + step->Uid);
            else if (sm)
                sm->GetTaskGuide(step->Uid, withLoading);
        }
        GuideManager::instance().handleGuide(step);
    }
    if (com::varn::manager::SceneViewer* v = self.get()) v->OnBack();
}

platform::Node* hookedWidget(std::int32_t functionId) {
    // The hook arrives as an interface pointer; the cast crosses to its component side and gives
    // null for a null hook.
    auto* hook = dynamic_cast<platform::Component*>(GuideManager::instance().findNotify(functionId));
    return hook ? &hook->node() : nullptr;
}

}  // namespace com::varn::tutorial
