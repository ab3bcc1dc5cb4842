#pragma once
// The unseal success popup (screens::kKaiGuangChengGong): the fight capacity before and after
// an unseal, an effect after two seconds, and the popup closes itself.

#include <cstdint>
#include <string>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::items {

class KaiGuangChengGongViewer : public manager::SceneViewer, public manager::targets::IKaiGuangChengGongViewer {
    TK_MESSAGES(KaiGuangChengGongViewer, manager::SceneViewer) {}

    static constexpr double kEffectAfter = 2.0;

    // Template fields.
    float destoryTime = 2.2f;
    platform::ComponentRef<platform::ui::Label> labelText, labelText2, labelTextMove;
    std::string prefabEffect;  // the effect template

    void SetValue(std::int32_t value) override;
    void SetValue2(std::int32_t value) override;
    void PlayEffectAniamtion();
    void DestroyByTime();

protected:
    void _OnStart() override;
};

}  // namespace com::varn::items
