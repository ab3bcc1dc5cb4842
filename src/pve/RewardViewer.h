#pragma once
// The award box popup (screens::kReward): the resources of one dungeon award box as a row of
// icons beside a portrait, and the button that claims it. Opened by a dungeon screen with a
// map's award boxes, or by the award list of map -1; the server's hints for the dungeon
// screen are shown here, and their end closes it.

#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ResourceResponse;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;

// One resource of an award: its icon, and its count from 2 up.
class RewardItem : public platform::Component {
    TK_MESSAGES(RewardItem, platform::Component) {}

    static constexpr int kCountText = 1006;

    platform::ComponentRef<platform::ui::Sprite> spriteRewardItem;
    platform::ComponentRef<platform::ui::Label> labelNum;

    void setResponse(const msg::ResourceResponse& resource);
};

class RewardViewer : public manager::SceneViewer, public manager::targets::IRewardViewer {
    TK_MESSAGES(RewardViewer, manager::SceneViewer) {
        t.on("OnGetReward", &RewardViewer::OnGetReward);
    }

    using AwardList = std::vector<std::shared_ptr<msg::AwardBoxRensponse>>;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string objPrfabs = "Prefabs/pve/RewardItem";
    platform::ComponentRef<platform::ui::Texture> textureLook;

    // Told "EndBox" when the screen ends; may stay unset.
    platform::NodeRef EventReceiver;

    // Shows the list's first award; the others are not shown.
    void setAwardLis(std::shared_ptr<AwardList> value) override;
    const std::shared_ptr<AwardList>& AwardLis() const { return awardLis; }
    void setResponse(std::shared_ptr<msg::AwardBoxRensponse> award);
    const std::shared_ptr<msg::AwardBoxRensponse>& Response() const { return response; }

    void OnGetReward();
    void EndViewTips() override;

    // The items shown, in order.
    const std::vector<platform::ComponentRef<RewardItem>>& items() const { return m_items; }

protected:
    void _OnStart() override;

private:
    std::shared_ptr<msg::AwardBoxRensponse> response;
    std::shared_ptr<AwardList> awardLis;
    std::vector<platform::ComponentRef<RewardItem>> m_items;
};

}  // namespace com::varn::pve
