#pragma once
// The challenge list (screens::kChallenge): one row per challenge mode of the feature table
// that the player's level allows; a row runs its feature's event and closes the list.

#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::data::function {
class FunctionItem;
}

namespace com::varn::pve {

// One challenge mode: its picture, name and reward.
class ChallengeListItem : public platform::Component {
    TK_MESSAGES(ChallengeListItem, platform::Component) {}

public:
    platform::ComponentRef<platform::ui::Texture> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelReward;  // may be absent

    void setItem(std::shared_ptr<data::function::FunctionItem> entry);
    const std::shared_ptr<data::function::FunctionItem>& Item() const { return m_item; }

private:
    std::shared_ptr<data::function::FunctionItem> m_item;
};

class ChallengleViewScript : public manager::SceneViewer {
    TK_MESSAGES(ChallengleViewScript, manager::SceneViewer) {
        t.on("OnFunction", &ChallengleViewScript::OnFunction);
    }

public:
    static constexpr std::uint8_t kChallengeType = 6;
    static constexpr double kSecondLayout = 0.1;

    // Template fields.
    std::string prefabItem = "Prefabs/pve/ChallengeListItem";
    platform::ComponentRef<platform::ui::Grid> grid;

    void OnFunction(int func);
    const std::vector<platform::ComponentRef<ChallengeListItem>>& items() const { return m_items; }

protected:
    void _OnStart() override;

private:
    std::vector<platform::ComponentRef<ChallengeListItem>> m_items;
};

}  // namespace com::varn::pve
