/*
 * Fills the tip's two labels and its picture from a fragment or store response, both of which end
 * up in Init.
 */
#include "framework/dialog/Tip.h"

#include "framework/Utils.h"
#include "platform/render/Material.h"

namespace com::varn::manager::dialog {

void Tip::Init(const std::string& title, const std::string& desc, int icon) {
    if (m_LblTitle) m_LblTitle->setText(title);
    if (m_LblDesc) m_LblDesc->setText(desc);
    if (m_TexIcon) {
        auto material = Utils::GetMaterial("UI/" + std::to_string(icon));
        // Icon 12 looks up "UI/12"; without a material the texture is cleared, so a tip used again
        // does not keep the previous picture.
        m_TexIcon->setTexture(material ? material->mainTexture() : nullptr);
    }
}

void Tip::setMDebrisDetailResponse(const std::shared_ptr<com::varn::messages::DebrisDetailResponse>& r) {
    if (r) Init(r->Debris_name().value_or(""), r->Description().value_or(""), r->Icon_id());
}

void Tip::setResponse(const std::shared_ptr<com::varn::messages::PrivateStoreResponse>& r) {
    if (r) Init(r->Name().value_or(""), r->Item_desc().value_or(""), r->Icon());
}

}  // namespace com::varn::manager::dialog
