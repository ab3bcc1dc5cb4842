#pragma once
// The detail tip screen: the detail tip of a fragment or of a private-store item
// (title, description and the item's picture).

#include <memory>
#include <string>

#include "framework/SceneViewer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/Store.h"
#include "protocol/items/SpecialEquipmentDetail.h"

namespace com::varn::manager::dialog {

class Tip : public SceneViewer {
    TK_MESSAGES(Tip, SceneViewer) {}

    platform::ComponentRef<platform::ui::Label> m_LblTitle;
    platform::ComponentRef<platform::ui::Label> m_LblDesc;
    platform::ComponentRef<platform::ui::Texture> m_TexIcon;

    // Both texts, and the picture "UI/<icon>".
    void Init(const std::string& title, const std::string& desc, int icon);
    void setMDebrisDetailResponse(const std::shared_ptr<com::varn::messages::DebrisDetailResponse>& r);
    void setResponse(const std::shared_ptr<com::varn::messages::PrivateStoreResponse>& r);
};

}  // namespace com::varn::manager::dialog
