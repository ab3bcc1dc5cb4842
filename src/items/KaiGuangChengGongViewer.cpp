/*
 * Shows two values on the popup and, from _OnStart, schedules the effect at 2.0 seconds and the
 * close at destoryTime, 2.2 by default. Both setters also write labelTextMove, so that label holds
 * whichever value was set last.
 */
#include "items/KaiGuangChengGongViewer.h"

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"

namespace com::varn::items {

void KaiGuangChengGongViewer::_OnStart() {
    SceneViewer::_OnStart();
    invoke("PlayEffectAniamtion", kEffectAfter, [this] { PlayEffectAniamtion(); });
    invoke("DestroyByTime", destoryTime, [this] { DestroyByTime(); });
}

void KaiGuangChengGongViewer::SetValue(std::int32_t value) {
    if (labelText) labelText->setText(std::to_string(value));
    if (labelTextMove) labelTextMove->setText(std::to_string(value));
}

void KaiGuangChengGongViewer::SetValue2(std::int32_t value) {
    if (labelText2) labelText2->setText(std::to_string(value));
    if (labelTextMove) labelTextMove->setText(std::to_string(value));
}

void KaiGuangChengGongViewer::PlayEffectAniamtion() {
    if (prefabEffect.empty() || !labelTextMove) return;
    platform::App* app = node().scene().app();
    // The effect is made as a child of this node and moved to the label's local position; with no
    // app or no instance the popup simply goes on without it.
    platform::Node* effect = app ? app->templates().instantiate(prefabEffect, &node()) : nullptr;
    if (effect) effect->setLocalPosition(labelTextMove->node().localPosition());
}

void KaiGuangChengGongViewer::DestroyByTime() { OnBack(); }

}  // namespace com::varn::items
