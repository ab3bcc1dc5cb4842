#pragma once
// The highlight overlay of panels and dialogs: the scene manager's highlights by id.

#include "framework/HighLightHost.h"
#include "framework/SceneManager.h"

namespace com::varn::manager::guide {

class ManagerHighLightHost final : public IHighLightHost {
public:
    void createHighLight(int hightLightId, platform::Node* t, int hightLightType, int hightLightBoundsType,
                         float duration) override {
        if (SceneManager::HasInstance())
            SceneManager::Instance()->createHighLight(hightLightId, t, hightLightType, hightLightBoundsType, duration);
    }
    void closeHightLight(int hightLightId) override { SceneManager::closeHightLight(hightLightId); }
};

}  // namespace com::varn::manager::guide
