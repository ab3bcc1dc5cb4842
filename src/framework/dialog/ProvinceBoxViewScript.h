#pragma once
// The reward box: one row per resource just received (icon and amount),
// closing itself after two seconds.

#include <memory>
#include <string>

#include "framework/dialog/DialogViews.h"
#include "platform/ui/Grid.h"
#include "platform/ui/UIRoot.h"
#include "protocol/account/PlayerRecord.h"

namespace com::varn::manager::dialog {

// A reward row: a label and an optional icon, with a highlight when its id is not -1.
// The dungeon screens' row derives from it.
class RewardRow : public platform::Component {
    TK_MESSAGES(RewardRow, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> label;
    platform::ComponentRef<platform::ui::Sprite> icon;
    int hightId = -1;

    virtual void SetItemInfo(const std::string& iconName, const std::string& text, int hightId_);
};

// Template 7115.
class ProvinceBoxViewScript : public AbstractDialogView {
    TK_MESSAGES(ProvinceBoxViewScript, AbstractDialogView) {}

    static constexpr int kCameraDepth = 330;
    static constexpr float kShowSeconds = 2.0f;

    platform::NodeRef prfabs;  // the row to copy, kept inactive in the template
    platform::ComponentRef<platform::ui::Sprite> spriteRewardBack;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::UICamera> mCamera;
    bool rNow = false;

    void Init() override;
    void OnClose() override;
    void setResource(const std::shared_ptr<com::varn::messages::ResourceListResponse>& response);
};

}  // namespace com::varn::manager::dialog
