#pragma once
// The detail of one mine of the adviser altar (screen 60637), opened by the
// altar's resource screen: owner, remaining time, income per minute, success chance and name,
// with the actions on it. Another player's mine can be robbed (a fight) or stolen from (a
// finger-guessing game first); a free mine can be attacked. Both actions need the mines'
// activity time and their own cool-down; the server keeps the times and decides the results.
// Every action closes the screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pve/FightEventMoraViewScript.h"

namespace com::varn::messages {
class MiningResponse;
}

namespace com::varn::pve {

class MineDetailViewer : public manager::SceneViewer, public manager::targets::IMineDetailViewer {
    TK_MESSAGES(MineDetailViewer, manager::SceneViewer) {
        t.on("OnFight", &MineDetailViewer::OnFight);
        t.on("OnFight2", &MineDetailViewer::OnFight2);
    }

public:
    static constexpr const char* kRob = "抢矿";
    static constexpr const char* kSteal = "偷矿";
    static constexpr const char* kBreak = "击破";
    static constexpr const char* kNotInTime = "现在不在活动时间内！！";
    static constexpr const char* kRobCooling = "抢矿CD冷却中！！";
    static constexpr const char* kStealCooling = "偷矿CD冷却中！！";
    static constexpr int kQualitySprite = 21041;  // + quality

    // Template fields: labelInfo 0 owner, 1 remaining time, 2 income per minute, 3 success
    // chance, 4 mine name; buttonEvent 0 rob or attack, 1 steal.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelInfo;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttonEvent;
    platform::ComponentRef<platform::ui::Label> labelMoraTip;
    platform::NodeRef tranMineDetail;

    void setResponse(std::shared_ptr<messages::MiningResponse> value) override;
    const std::shared_ptr<messages::MiningResponse>& Response() const override { return response; }
    bool IsActiveTime() const { return m_isActiveTime; }
    void setIsActiveTime(bool value) override { m_isActiveTime = value; }
    void SetCanFight1(bool isCanfight1) override;
    void SetCanFight2(bool isCanfight2) override;
    platform::ui::Label* countdownLabel() const override { return labelInfo.size() > 1 ? labelInfo[1].get() : nullptr; }

    void OnFight();
    void OnFight2();
    // The end of the finger-guessing game with its outcome.
    void MoraCallBack(int eventType);
    void OnBack() override;

    MoraItem* game() const { return mItem.get(); }

private:
    bool hasOwner() const;
    platform::ui::Label* buttonLabel(std::size_t i) const;
    void showButton(std::size_t i, bool on);

    std::shared_ptr<messages::MiningResponse> response;
    bool m_isActiveTime = false;
    bool isCanfight1 = true;
    bool isCanfight2 = true;
    platform::ComponentRef<MoraItem> mItem;
};

}  // namespace com::varn::pve
