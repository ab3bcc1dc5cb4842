/*
 * Registers a highlight for the button and limits the events of the UI camera drawing its layer to
 * that layer. What start() sets up is kept in lightId and uc, so that onDestroy() can close the
 * same highlight and set the same camera's mask to 0. A press loads the announcement screen, then
 * asks the notice view to clear itself.
 */
#include "social/NoticeButtonCountry.h"

#include "framework/HighLightHost.h"
#include "framework/SceneManager.h"
#include "framework/SessionHooks.h"
#include "framework/Utils.h"
#include "platform/core/Layers.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace com::varn::social {

using com::varn::manager::IHighLightHost;
using com::varn::manager::SceneManager;

platform::ui::UICamera* NoticeButtonCountry::cameraForLayer(const platform::Node& node) {
    const std::uint32_t bit = platform::Layers::mask(node.layer());
    platform::ui::UICamera* best = nullptr;
    // The strict comparison keeps the first camera found among equals: depths 1, 3, 3 give the
    // second one.
    for (platform::Node* root : node.scene().roots())
        for (platform::ui::UICamera* cam : root->getComponentsInChildren<platform::ui::UICamera>(false))
            if (cam->isActiveAndEnabled() && (cam->culling() & bit) != 0 && (!best || cam->depth > best->depth))
                best = cam;
    return best;
}

void NoticeButtonCountry::start() {
    lightId = static_cast<int>(static_cast<std::uint32_t>(com::varn::manager::Utils::getCurrentTime()));
    if (IHighLightHost* host = IHighLightHost::Instance())
        host->createHighLight(lightId, tranButton.get(), kHighLightType, kHighLightBoundsType, 0);
    if (platform::ui::UICamera* cam = cameraForLayer(node())) {
        uc = cam;
        cam->setEventMask(platform::Layers::mask(node().layer()));
    }
}

void NoticeButtonCountry::onDestroy() {
    if (IHighLightHost* host = IHighLightHost::Instance()) host->closeHightLight(lightId);
    // The reference is empty when start() found no camera, and then no mask is touched.
    if (platform::ui::UICamera* cam = uc.get()) cam->setEventMask(0);
}

void NoticeButtonCountry::Onchoice() {
    if (!SceneManager::HasInstance() || SceneManager::IsQuit()) return;
    SceneManager* sm = SceneManager::Instance();
    sm->loadScene(screens::kAnnouncement);
    if (com::varn::manager::INoticeView* host = sm->NoticeView()) host->Clrear();
}

}  // namespace com::varn::social
