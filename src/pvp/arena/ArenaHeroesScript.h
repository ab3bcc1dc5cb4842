#pragma once
// The arena's heroes ranking (screens::kArenaHeroesScript): one row per best player with level,
// name, the reward money and prestige of the rank, and the rank (a badge for the first three);
// pressing a row opens that player's profile.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class HeroRankingResponse;
class PlayerInfoResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::arena {

class HeroesInfoScript : public platform::Component {
    TK_MESSAGES(HeroesInfoScript, platform::Component) { t.on("OnOperation", &HeroesInfoScript::OnOperation); }

    static constexpr std::int32_t kBadgeRanks = 3;
    static constexpr std::int32_t kBadgeSpriteBase = 10169;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelMoney;
    platform::ComponentRef<platform::ui::Label> labelShengW;
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Sprite> spriteLv;

    const std::shared_ptr<messages::PlayerInfoResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::PlayerInfoResponse> value);
    void Init();
    // Opens the row's player's profile; one's own row opens nothing.
    void OnOperation();

private:
    std::shared_ptr<messages::PlayerInfoResponse> response;
};

class ArenaHeroesScript : public manager::SceneViewer, public manager::targets::IArenaHeroesScript {
    TK_MESSAGES(ArenaHeroesScript, manager::SceneViewer) {}

    static constexpr std::uint8_t kHeroes = 4;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string herosInfoPrefabs = "Prefabs/pvp/HeroesInfo";

    // A list from the server replaces the rows shown.
    void setresponse(std::shared_ptr<messages::HeroRankingResponse> value) override;

protected:
    void _OnStart() override;

private:
    void Init(const messages::HeroRankingResponse& r);
    std::vector<platform::NodeRef> rows;
};

}  // namespace com::varn::pvp::arena
