/*
 * Ties the names used in templates to the component classes of the boot screens, and builds the
 * factory for the web page's view. Each field entry pairs a name with a member pointer, which lets
 * a template fill that member by name.
 */
#include "login/boot/BootClasses.h"

#include "login/boot/PrivancyView.h"
#include "login/boot/SyncViewer.h"
#include "login/boot/WebPageScene.h"
#include "platform/core/App.h"
#include "platform/http/UrlPolicy.h"
#include "platform/res/ComponentClasses.h"
#include "platform/sdk/DesktopWebView.h"
#include "startup/sync/VersionController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace login::boot {

// The strings are the contract with the templates: a member can be renamed in C++ if its string
// stays, but changing a string cuts off the templates that use it.
void registerBootClasses(platform::res::ComponentClasses& classes) {
    classes.add<com::oru::manager::VersionController>("VersionController");
    classes.add<SyncViewer>("SyncViewer")
        .field("ComponentParents", &SyncViewer::ComponentParents)
        .field("GameCam", &SyncViewer::GameCam)
        .field("labelProgress", &SyncViewer::labelProgress)
        .field("sliderTotal", &SyncViewer::sliderTotal)
        .field("labelVersion", &SyncViewer::labelVersion)
        .field("labelSoftwareVersion", &SyncViewer::labelSoftwareVersion)
        .field("progressRoot", &SyncViewer::progressRoot);
    classes.add<PrivancyLinkItem>("PrivancyLinkItem").field("label", &PrivancyLinkItem::label);
    classes.add<PrivancyView>("PrivancyView")
        .field("root", &PrivancyView::root)
        .field("rootDialog", &PrivancyView::rootDialog)
        .field("labelTitle", &PrivancyView::labelTitle)
        .field("labelContent", &PrivancyView::labelContent)
        .field("links", &PrivancyView::links)
        .field("tableLinks", &PrivancyView::tableLinks);
    // The last two fields work as a pair: the handler name in continueFunction is sent to the node
    // in continueTarget, and nothing is sent unless both are set.
    classes.add<AgreementViewScript>("AgreementViewScript")
        .field("label", &AgreementViewScript::label)
        .field("continueTarget", &AgreementViewScript::continueTarget)
        .field("continueFunction", &AgreementViewScript::continueFunction);
    classes.add<WebPageScene>("WebPageScene");
}

WebPageScene::Factory webViewFactory(const platform::App& app) {
    // The host list is read once and kept inside the factory, so the factory does not depend on
    // the app reference afterwards and does not see later changes to the setting. Each call makes
    // a new view with its own policy.
    return [hosts = app.settings().list("webPageHosts")] {
        return std::make_unique<platform::sdk::DesktopWebView>(platform::http::UrlPolicy::listedOnly(hosts));
    };
}

}  // namespace login::boot
