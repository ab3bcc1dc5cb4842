#pragma once
// The detail popup of one fragment stack of the exclusive equipment's fragment bag: picture,
// name, description, count and recovery price, and the buttons that sell fragments.

#include <memory>

#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DebrisBagResponse;
}

namespace com::varn::items {

class FragItemDetailViewScript : public manager::SceneViewer {
    TK_MESSAGES(FragItemDetailViewScript, manager::SceneViewer) {
        t.on("OnClickToSell", &FragItemDetailViewScript::OnClickToSell);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Texture> m_TexIcon;
    platform::NodeRef mTexFrag;  // the fragment mark over the picture
    platform::ComponentRef<platform::ui::Label> m_LblName;
    platform::ComponentRef<platform::ui::Label> m_LblDesc;
    platform::ComponentRef<platform::ui::Label> m_LblNum;
    platform::ComponentRef<platform::ui::Label> m_LblPrice;

    const std::shared_ptr<messages::DebrisBagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::DebrisBagResponse> value);

    void Init();
    // 1 sells one fragment (request 98 type 4), any other value the stack (type 5); the fragment
    // bag is asked for again afterwards and the popup closes.
    void OnClickToSell(int k);

private:
    std::shared_ptr<messages::DebrisBagResponse> response;
};

}  // namespace com::varn::items
