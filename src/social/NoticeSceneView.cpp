/*
 * Turns queued dialog items into views and takes them down again. OpenDialog() builds a view from
 * the item's template, marks the host as playing and lists the view; the view's end message comes
 * back as OnNext() or OnEndLevelUp(), which drop it and call popNotice() for the next item. A
 * failed build also calls popNotice(), so each path out of a non-null item keeps the queue going.
 * createNoticeHost() places the host itself.
 */
#include "social/NoticeSceneView.h"

#include <algorithm>

#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "social/NoticeButtonCountry.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::social {

void NoticeSceneView::awake() {
    platform::App* app = scene().app();
    if (!app || !mCamera) return;
    const float w = static_cast<float>(app->screenWidth());
    const float h = static_cast<float>(app->screenHeight());
    if (w <= 0 || h <= 0) return;
    // Applies only to aspects strictly between 1:2 and 2:1; beyond that the template's size stays.
    // The result is 1 at 1.6:1 and smaller on either side: 1920x1080 gives min(0.9, 1.11) = 0.9,
    // and 1024x768 gives min(1.2, 0.83) = 0.83.
    if (h < 2 * w && w < 2 * h) mCamera->orthographicSize = std::min(1.6f / (w / h), 0.625f / (h / w));
}

void NoticeSceneView::OpenDialog(const dlg::DialogItemPtr& item) {
    if (!item) return;
    platform::Node* parent = item->dialogType == dlg::DialogType::Notice ? root2.get() : root.get();
    // A template without the chosen root still shows its notices, directly under the host.
    if (!parent) parent = &node();
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(item->ComponentId());
    platform::Node* copy = tmpl ? com::varn::manager::Utils::getInst(tmpl, parent) : nullptr;
    dlg::AbstractDialogView* view = copy ? copy->getComponent<dlg::AbstractDialogView>() : nullptr;
    if (!view) {
        // Nothing to show: the queue moves on instead of waiting for an end that never comes.
        platform::Log::error("NoticeSceneView: no notice view for template " + std::to_string(item->ComponentId()));
        if (copy) copy->destroy();
        dlg::DialogManager::instance().popNotice();
        return;
    }
    mIsPlay = true;
    mDialogType = item->dialogType;
    child = copy;
    // The view sends its end message to this node, so without it the host would not hear that the
    // notice is over.
    view->setParentViewer(&node());
    view->setDialogItem(item);

    if (!m_aDLists) {
        m_aDLists.emplace();
        m_aDLists->push_back(view);
        return;
    }
    // Dead references must go first, because the loop below dereferences each entry unchecked. The
    // new view is added only after the loop, so it does not lift itself.
    std::erase_if(*m_aDLists, [](const auto& v) { return !v || v->node().isDestroying(); });
    for (const auto& open : *m_aDLists) {
        if (open->dialogType() != dlg::DialogType::TrumpetCountry) continue;
        platform::Node& n = open->node();
        // The target is relative to the current position: a trumpet resting at y 10 goes to 55.
        platform::tween::beginTween<platform::tween::TweenPosition>(
            n, kTrumpetLiftSeconds, n.localPosition() + platform::Vec3{0, kTrumpetLift, 0});
    }
    m_aDLists->push_back(view);
}

bool NoticeSceneView::IsFindDialogItemByType(dlg::DialogType type) const {
    if (!m_aDLists) return false;
    return std::any_of(m_aDLists->begin(), m_aDLists->end(), [type](const auto& v) {
        return v && !v->node().isDestroying() && v->DialogItem() && v->DialogItem()->dialogType == type;
    });
}

// Also sweeps out references that have gone empty. The node is switched off before it is
// destroyed, and the isDestroying() test keeps a view already on its way out from being destroyed
// twice.
void NoticeSceneView::dropView(dlg::AbstractDialogView* view) {
    if (!view) return;
    if (m_aDLists)
        std::erase_if(*m_aDLists, [view](const auto& v) { return !v || v.get() == view; });
    platform::Node& n = view->node();
    n.setActive(false);
    if (!n.isDestroying()) n.destroy();
}

void NoticeSceneView::OnNext(dlg::AbstractDialogView* view) {
    // State is reset before popNotice(), so if that call opens the next notice at once, its
    // mIsPlay and mDialogType are not overwritten.
    mIsPlay = false;
    mDialogType = dlg::DialogType::NULL_;
    dropView(view);
    dlg::DialogManager::instance().popNotice();
}

void NoticeSceneView::OnEndLevelUp(dlg::AbstractDialogView* view) {
    dropView(view);
    mIsPlay = false;
    dlg::DialogManager::instance().popNotice();
}

void NoticeSceneView::Clrear() {
    NoticeButtonCountry* button = mNCpuntry.get();
    if (!button) return;
    platform::Node& n = button->node();
    n.setActive(false);
    // The reference is emptied afterwards, so a second call finds no button and does nothing.
    if (!n.isDestroying()) n.destroy();
    mNCpuntry = nullptr;
}

NoticeButtonCountry* NoticeSceneView::NCpuntry() const { return mNCpuntry.get(); }

void NoticeSceneView::setNCpuntry(NoticeButtonCountry* button) { mNCpuntry = button; }

NoticeSceneView* createNoticeHost(platform::App& app) {
    using com::varn::manager::SceneManager;
    SceneManager* sm = SceneManager::HasInstance() && !SceneManager::IsQuit() ? SceneManager::Instance() : nullptr;
    platform::Node* parent = sm && sm->root ? &sm->root->node() : nullptr;
    if (!parent) {
        platform::Log::error("NoticeSceneView: no scene manager with a UI root to hold the notice host");
        return nullptr;
    }
    platform::Node* n = app.templates().instantiate(NoticeSceneView::kTemplatePath, parent);
    NoticeSceneView* host = n ? n->getComponent<NoticeSceneView>() : nullptr;
    if (!host) {
        platform::Log::error("NoticeSceneView: the notice host could not be placed: " + app.templates().lastError());
        if (n) n->destroy();
        return nullptr;
    }
    const int layer = platform::Layers::nameToLayer(NoticeSceneView::kLayerName);
    // A negative index means the layer name is unknown; the template's own layers and culling mask
    // are then left alone.
    if (layer >= 0) {
        n->setLayerRecursiveForced(layer);
        if (host->mCamera) host->mCamera->setCullingMask(platform::Layers::mask(layer));
    }
    return host;
}

}  // namespace com::varn::social
