/*
 * Fills the hegemony screen and the county introduction from server responses. For the hegemony,
 * the viewer counts each country's cities, ranks the countries and hands each king to the place of
 * that rank. The place writes its labels and loads or reuses a figure, which is finished in
 * OnLoadRole. The place's ClanId and IsBaZhu must be set before its setResponse, because that call
 * redraws at once from both.
 */
#include "country/CountryBaYe.h"

#include <algorithm>
#include <array>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/model/ModelManager.h"
#include "country/CountryShared.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/pvp/WorldCollect.h"
#include "protocol/rules/country/ClanRules.h"
#include "protocol/rules/country/CountryFigure.h"

namespace com::varn::country {

namespace {

using com::oru::ai::AIOrder;
using com::varn::io::RequestFactory;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

std::string fill(const std::string& templ, std::vector<std::string> args) {
    return platform::lang::formatComposite(templ, args);
}

}  // namespace

// ---- a king place ----

AIOrder* CountryBaYePlayer::figure() const { return static_cast<AIOrder*>(order.get()); }

// Clearing the reference makes the next Init load a new figure instead of reusing the destroyed
// one.
void CountryBaYePlayer::dropFigure() {
    if (AIOrder* f = figure()) {
        f->node().setActive(false);
        f->node().destroyNow();
    }
    order = {};
}

void CountryBaYePlayer::setResponse(std::shared_ptr<messages::ClanNoticeListResponse> value) {
    response = std::move(value);
    Init();
}

// Also works without a king: the name's parent is hidden, while the country label is still written
// from ClanId.
void CountryBaYePlayer::Init() {
    platform::Node* nameParent = labelName.get() ? labelName->node().parent() : nullptr;
    if (response) {
        const std::string name = response->Name().value_or("");
        setPlayerText(labelName, IsBaZhu ? fill(S_Templete1, {name}) : name);
        const std::uint8_t skin = ::protocol::rules::country::figureTextureVariant(response->Chartlet_index());
        // A figure is reused only while the king's sex stays the same; a change drops it, so the
        // load below fetches another model.
        if (figure() && m_figureSex != response->Sex()) dropFigure();
        if (AIOrder* kept = figure()) {
            kept->node().setActive(true);
            // A kept figure needs no load, so the finishing step is called directly to give it the
            // new king's texture, buffs and motion.
            OnLoadRole(kept);
        } else if (platform::Node* root = roleRoot.get()) {
            // The callback checks the place through a reference, so a figure that arrives after
            // the place is gone is ignored.
            const platform::ComponentRef<CountryBaYePlayer> self(this);
            auto loaded = [self](AIOrder* f) {
                if (auto* slot = self.get()) slot->OnLoadRole(f);
            };
            order = com::oru::manager::ModelManager::Instance().Load(
                ::protocol::rules::country::kingRoleModel(*response), root, false, skin, loaded, false, false, false, 1);
        }
        setActive(spriteEmpty, false);
        if (nameParent) nameParent->setActive(true);
    } else if (nameParent) {
        nameParent->setActive(false);
    }
    // ClanId is used as the index without subtracting 1, so country 1 takes entry 1. When the list
    // is missing or too short the name stays empty and the template is still filled.
    std::string country;
    if (auto names = com::oru::data::ConstDict::Instance().GetArray(kCountryNamesTextId); names && ClanId < names->size())
        country = (*names)[ClanId];
    setText(labelCountry, fill(S_Templete2, {country}));
}

void CountryBaYePlayer::OnLoadRole(AIOrder* loaded) {
    // The response may have been cleared while the figure was loading.
    if (!loaded || !response) return;
    // Remembered for the next Init, which compares it with the new king's sex.
    m_figureSex = response->Sex();
    // A reused figure still carries the previous king's data, so the model id and texture are
    // written again here.
    if (auto* host = loaded->_Host())
        if (auto* data = host->_Data()) {
            data->ConfigId = ::protocol::rules::country::kingRoleModel(*response);
            data->TextureIndex = ::protocol::rules::country::figureTextureVariant(response->Chartlet_index());
        }
    std::optional<std::vector<std::int32_t>> buffs;
    if (const auto& list = response->Equipment_buff()) buffs = *list;
    applyFigureBuffs(*loaded, buffs);
    // The hegemon's place alone shows the particles and plays the playful idle; IsBaZhu decides
    // both.
    setActive(objParticle, IsBaZhu);
    playLoopingMotion(*loaded, IsBaZhu ? kIdlePlayful : kIdleInCity);
}

// ---- the hegemony ----

std::vector<std::uint8_t> CountryBaYeViewer::slotOrder(int wei, int shu, int wu) {
    // Returns the countries 1 to 3 by number of cities, most first, with the lower number first on
    // a tie. Counts of 5, 9 and 5 sort to 9, 5, 5: the 9 gives country 2, the first 5 gives
    // country 1, and the second 5 skips the placed country 1 and gives 3.
    const std::array<int, 3> counts{wei, shu, wu};
    std::array<int, 3> sorted = counts;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<std::uint8_t> order;
    for (int count : sorted)
        for (std::uint8_t k = 1; k <= 3; ++k)
            if (counts[k - 1] == count && std::find(order.begin(), order.end(), k) == order.end()) {
                order.push_back(k);
                // Each sorted count places one country; without the break, tied countries would be
                // added together in one round.
                break;
            }
    return order;
}

void CountryBaYeViewer::_OnStart() { RequestFactory::GetEnterGameRequest(0, 0, 1); }

void CountryBaYeViewer::setResponse(std::shared_ptr<messages::OpenWorldMapResponse> value) {
    response = std::move(value);
    // A null response is stored, but the screen keeps what it shows.
    if (response) Init();
}

void CountryBaYeViewer::Init() {
    // Indexed by country number minus 1. Countries outside 1 to 3 are ignored, and one without a
    // city list stays at 0.
    std::array<int, 3> held{0, 0, 0};
    if (const auto& maps = response->ClanMapsMap())
        for (const auto& [country, cities] : *maps)
            if (country >= 1 && country <= 3 && cities) held[country - 1] = static_cast<int>(cities->size());
    setText(labelInfo, fill(S_Templete1, {std::to_string(held[0]), std::to_string(held[1]), std::to_string(held[2])}));
    // 0 means there is no hegemon, and as the order holds only 1 to 3, no place then matches it.
    // The count must equal kHegemonCities exactly.
    std::uint8_t hegemon = 0;
    for (std::uint8_t k = 1; k <= 3 && hegemon == 0; ++k)
        if (held[k - 1] == kHegemonCities) hegemon = k;
    const auto order = slotOrder(held[0], held[1], held[2]);
    const auto& kings = response->ClanKingsMap();
    // The city counts are already written by now; without kings the places are left untouched.
    if (!kings) return;
    for (std::size_t i = 0; i < players.size() && i < order.size(); ++i) {
        CountryBaYePlayer* slot = players[i].get();
        if (!slot) continue;
        const auto* king = kings->find(order[i]);
        // A country without a king leaves its place unfilled; the countries ranked after it do not
        // move up.
        if (!king || !*king) continue;
        slot->ClanId = order[i];
        slot->IsBaZhu = order[i] == hegemon;
        slot->setResponse(*king);
    }
    // Places that have never received a king are drawn too, which hides their name part. A place
    // that still holds an earlier response is not redrawn here.
    for (const auto& ref : players)
        if (CountryBaYePlayer* slot = ref.get(); slot && !slot->Response()) slot->Init();
}

void CountryBaYeViewer::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

// ---- the county introduction ----

void CountyIntroduceViewScript::setResponse(std::shared_ptr<messages::WorldMapInfluenceResponse> value) {
    if (!value) return;
    const auto& w = *value;
    setPlayerText(labelBossName, w.Map_influence().value_or(""));
    setText(labelDesc, w.Influence_info().value_or(""));
    const std::int32_t county = w.MapID();
    // Counties count from 1, so county 1 takes entry 0. For a number outside the list both labels
    // keep their text.
    if (county >= 1 && static_cast<std::size_t>(county) <= Param::countyIntroduceName.size()) {
        setText(labelTitleName, Param::countyIntroduceName[county - 1]);
        setText(labelName, Param::countyIntroduceName[county - 1]);
    }
    if (auto* boss = textureBossIcon.get()) {
        boss->texturePath = "Look/" + std::to_string(w.Icon());
        boss->shader = Param::ShaderNames[4];
    }
    if (auto* map = textureMapIcon.get()) {
        map->texturePath = "Ui/" + std::to_string(w.Image());
        map->shader = Param::ShaderNames[0];
    }
    const auto& resource = w.Resource();
    // Without a reward list the reward places stay as they are; the labels and pictures above are
    // already set.
    if (!resource || !resource->ListResponse()) return;
    const auto& rewards = *resource->ListResponse();
    // The template has a fixed number of reward places; rewards beyond them are not shown.
    for (std::size_t i = 0; i < rewards.size() && i < labelReward.size(); ++i) {
        const auto& r = rewards[i];
        platform::ui::Label* label = labelReward[i].get();
        if (!r || !label) continue;
        // A reward place is switched on through its label's parent; places with no reward are not
        // touched.
        if (platform::Node* parent = label->node().parent()) parent->setActive(true);
        // The icon list may be shorter than the label list; a reward without an icon still gets
        // its text.
        platform::ui::Sprite* icon = i < spriteReward.size() ? spriteReward[i].get() : nullptr;
        const std::int32_t type = r->Type();
        // Type 0 brings its own text instead of a resource number, so the icon is hidden and
        // markup is turned off to show the text as it is.
        if (type == 0) {
            if (icon) icon->node().setActive(false);
            label->markup = false;
            label->setText(r->Resource().value_or(""));
            continue;
        }
        // Types count from 1, so type 1 takes the first name and icon.
        if (type < 1 || static_cast<std::size_t>(type) > Param::SOURCE_NAME.size()) continue;
        label->setText(std::string(Param::SOURCE_NAME[type - 1]) + Utils::GetValString(r->Num(), kRewardShortLimit));
        // The icon table has its own length check, so a type with a name but no icon still shows
        // its amount.
        if (icon && static_cast<std::size_t>(type) <= Param::SOURCE_ICON.size()) {
            icon->node().setActive(true);
            icon->setSpriteName(Param::SOURCE_ICON[type - 1]);
        }
    }
}

void CountyIntroduceViewScript::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

}  // namespace com::varn::country
