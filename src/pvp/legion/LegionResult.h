#pragma once
// The legion fight's result (screens::kLegionResult), over the fight screen once the replay has
// played every action: won or lost, how many players fought on each side, the reward line and
// a row for each player of the winning-streak map. From it the player watches the replay again
// or leaves for the activity list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "pvp/legion/LegionFight.h"

namespace com::varn::messages {
class AwardResponse;
class LegionFightPlayerResponse;
class LegionFightResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::legion {

// The reward line: text 10263, then prestige, exploit and money above 0 each after its name
// and "*", then the item's name in its quality's colour.
std::string legionRewardLine(const messages::AwardResponse& award);

class LegionResultTableItemViewScript : public platform::Component {
    TK_MESSAGES(LegionResultTableItemViewScript, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelPlayerName, labelLevel, labelWin, labelValue;

    const std::shared_ptr<messages::LegionFightPlayerResponse>& Player() const { return player; }
    void setPlayer(std::shared_ptr<messages::LegionFightPlayerResponse> value);
    void Init();

private:
    std::shared_ptr<messages::LegionFightPlayerResponse> player;
};

class LegionResultViewScript : public manager::SceneViewer {
    TK_MESSAGES(LegionResultViewScript, manager::SceneViewer) {
        t.on("PlayBack", &LegionResultViewScript::PlayBack);
        t.on("BtnTransmit", &LegionResultViewScript::BtnTransmit);
    }

public:
    static constexpr int kCountText = 10050;
    static constexpr int kRewardText = 10263;
    static constexpr int kPrestigeText = 2104;
    static constexpr int kExploitText = 2103;
    static constexpr int kMoneyText = 2101;
    static constexpr std::uint8_t kLeaveStyle = 8;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteTitle;
    platform::NodeRef btnTransmit, btnPlayback, btnExit;
    platform::ComponentRef<platform::ui::Label> labelTotal, labelAttack, labelDefence, labelCombatReward;
    platform::ComponentRef<platform::ui::ScrollView> dragPanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabTableItem;

    LegionFightScript* legionFightScript() const { return m_fight.get(); }
    void setLegionFightScript(LegionFightScript* fight);
    const std::shared_ptr<messages::LegionFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::LegionFightResponse> value);
    void Init();
    void InitTable();
    std::shared_ptr<messages::LegionFightPlayerResponse> getPlayer(std::int32_t id) const;
    void PlayBack();
    void OnBack() override;
    void BtnTransmit() {}
    const std::vector<platform::ComponentRef<LegionResultTableItemViewScript>>& rows() const { return m_rows; }

private:
    platform::ComponentRef<LegionFightScript> m_fight;
    std::shared_ptr<messages::LegionFightResponse> response;
    std::vector<platform::ComponentRef<LegionResultTableItemViewScript>> m_rows;
};

}  // namespace com::varn::pvp::legion
