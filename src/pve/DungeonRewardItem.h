#pragma once
// One reward of a dungeon popup: an optional icon and a text, with a guide highlight on the
// row (when it is given one) that lives exactly as long as the row.

#include <string>

#include "framework/dialog/ProvinceBoxViewScript.h"

namespace com::varn::pve {

class DungeonRewardItem : public manager::dialog::RewardRow {
    TK_MESSAGES(DungeonRewardItem, manager::dialog::RewardRow) {}

public:
    platform::NodeRef notif;

    void SetItemInfo(const std::string& iconName, const std::string& text, int hightId_) override;
    int lightId() const { return hightId; }

protected:
    void onDestroy() override;
};

}  // namespace com::varn::pve
