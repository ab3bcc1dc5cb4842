#pragma once
// The material bag on the exclusive equipment screen's second tab: one row per fragment stack of
// the server's debris bag, each opening the fragment's detail popup when touched.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DebrisBagResponse;
class PlayerDebrisBagResponse;
}  // namespace com::varn::messages

namespace com::varn::items {

// One fragment stack.
class StuffItem : public platform::Component {
    TK_MESSAGES(StuffItem, platform::Component) { t.on("OnClick", &StuffItem::OnClickDetails); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Texture> mTexIcon;
    platform::NodeRef mTexFrag;  // the fragment mark
    platform::ComponentRef<platform::ui::Label> mLblName;
    platform::ComponentRef<platform::ui::Label> mLblNum;

    const std::shared_ptr<messages::DebrisBagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::DebrisBagResponse> value);
    void InitItem();
    // The fragment's detail popup, which sells it.
    void OnClickDetails();

private:
    std::shared_ptr<messages::DebrisBagResponse> response;
};

class StuffPackage : public platform::Component {
    TK_MESSAGES(StuffPackage, platform::Component) {}

public:
    // Template fields.
    std::string mCailiaoItem;  // the row template
    platform::ComponentRef<platform::ui::Grid> mGrid;
    platform::NodeRef mDragPanel;

    const std::shared_ptr<messages::PlayerDebrisBagResponse>& Response() const { return response; }
    // Every reply redraws the rows from its list; a reply without one leaves them.
    void setResponse(std::shared_ptr<messages::PlayerDebrisBagResponse> value);
    void InitBag();
    const std::vector<platform::ComponentRef<StuffItem>>& rows() const { return itemList; }

private:
    std::shared_ptr<messages::PlayerDebrisBagResponse> response;
    std::vector<platform::ComponentRef<StuffItem>> itemList;
};

}  // namespace com::varn::items
