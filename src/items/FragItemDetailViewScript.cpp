/*
 * Fills the popup from one fragment stack's detail record and turns its sell buttons into server
 * requests. The stack is stored and drawn in one call, and the same stored stack supplies the id
 * for a later sale.
 */
#include "items/FragItemDetailViewScript.h"

#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/SpecialEquipmentDetail.h"

namespace com::varn::items {

void FragItemDetailViewScript::setResponse(std::shared_ptr<messages::DebrisBagResponse> value) {
    response = std::move(value);
    Init();
}

void FragItemDetailViewScript::Init() {
    if (!response) return;
    const auto& detail = response->DebrisDetail();
    // Without a detail the popup keeps whatever it showed before.
    if (!detail) return;
    if (m_TexIcon)
        if (auto material = manager::Utils::GetMaterial("Ui/" + std::to_string(detail->Icon_id())))
            if (auto picture = material->mainTexture()) m_TexIcon->setTexture(picture);
    if (platform::Node* mark = mTexFrag.get()) mark->setActive(detail->Type() == 1);
    if (m_LblName) m_LblName->setText(detail->Debris_name().value_or(""));
    if (m_LblNum) m_LblNum->setText(std::to_string(response->Amount()));
    if (m_LblDesc) m_LblDesc->setText(detail->Description().value_or(""));
    if (m_LblPrice) m_LblPrice->setText(std::to_string(detail->Recover()));
}

void FragItemDetailViewScript::OnClickToSell(int k) {
    // The sale goes out before the bag request, so that the bag asked for next can already reflect
    // it.
    if (response) io::RequestFactory::SendSpecialEquipmentRequest(k == 1 ? 4 : 5, 0, response->Debris_id());
    io::RequestFactory::SendSpecialEquipmentRequest(3, 0, 0);
    OnBack();
}

}  // namespace com::varn::items
