/*
 * Shows the arena's ranking of best players and opens a profile when a row is pressed. The screen
 * asks for the list when it starts, and the answer comes back through setresponse, which rebuilds
 * the rows. Each row keeps a shared pointer to its player's message, and both its texts and its
 * press handler read from that.
 */
#include "pvp/arena/ArenaHeroesScript.h"

#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pvp/Arena.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pvp::arena {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::varn::manager::setPlayerText;

}  // namespace

void HeroesInfoScript::setResponse(std::shared_ptr<messages::PlayerInfoResponse> value) {
    response = std::move(value);
    Init();
}

// Without a response the row keeps whatever it showed before.
void HeroesInfoScript::Init() {
    if (!response) return;
    setPlayerText(labelName, response->Name().value_or(""));
    setPlayerText(labelMoney, std::to_string(response->Award_money()));
    setPlayerText(labelShengW, std::to_string(response->Award_prestige()));
    const std::int32_t rank = response->Ranking_id();
    // Badge and plain label exclude each other, and both are switched on every fill, so a row can
    // be refilled with any rank. Rank 2 shows sprite 10171 (2 + 10169) and hides the label; rank 4
    // hides the sprite and writes "4".
    const bool badge = rank <= kBadgeRanks;
    if (platform::ui::Sprite* sprite = spriteLv.get()) {
        Utils::SetActive(&sprite->node(), badge);
        if (badge) {
            sprite->setSpriteName(std::to_string(rank + kBadgeSpriteBase));
            // The badge names its rank where its picture is missing.
            sprite->setCaption("第" + std::to_string(rank) + "名");
        }
    }
    if (platform::ui::Label* label = labelRank.get()) {
        Utils::SetActive(&label->node(), !badge);
        if (!badge) setPlayerText(labelRank, std::to_string(rank));
    }
    setPlayerText(labelLv, std::to_string(response->Lvl()));
}

// The id is compared with the cached user_id at the time of the press. The cast yields null when
// the scene is not a profile viewer, and then no id is passed on.
void HeroesInfoScript::OnOperation() {
    if (!response) return;
    const std::int32_t own =
        data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id));
    if (response->User_id() == own) return;
    SceneManager* sm = SceneManager::Instance();
    if (auto* profile = sm ? dynamic_cast<manager::targets::IPlayerViewer*>(sm->loadScene(screens::kPlayerViewer))
                           : nullptr)
        profile->setUserID(response->User_id());
}

void ArenaHeroesScript::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendRankingRequest(kHeroes, 0, 0);
}

void ArenaHeroesScript::setresponse(std::shared_ptr<messages::HeroRankingResponse> value) {
    if (value) Init(*value);
}

void ArenaHeroesScript::Init(const messages::HeroRankingResponse& r) {
    // A second list replaces the first rather than adding a second set of the same players.
    for (auto& ref : rows)
        if (platform::Node* row = ref.get()) row->destroyNow();
    // The old rows go before the grid is checked, so an answer without players, or a screen
    // without a grid, ends with no rows.
    rows.clear();
    if (!grid) return;
    const auto rowTemplate = Utils::LoadResource(herosInfoPrefabs);
    if (const auto& players = r.PlayerList())
        for (const auto& player : *players) {
            if (!player) continue;
            platform::Node* row = Utils::getInst(rowTemplate, &grid->node());
            if (!row) continue;
            // The row is recorded before its script is looked up, so that the next list also
            // removes a row whose template has no HeroesInfoScript.
            rows.push_back(row->ref());
            if (auto* info = row->getComponentInChildren<HeroesInfoScript>(true)) info->setResponse(player);
        }
    grid->requestReposition();
}

}  // namespace com::varn::pvp::arena
