/*
 * Fills the two screens shown after a war and leads from the first to the second. The census takes
 * one award record, shows its first page and swaps to the second by a timed message; its button
 * loads the ranking and hands it the two country ids read from the war map. The ranking keeps one
 * list per country id, sends a request when the chosen tab has none, and redraws when that
 * country's answer arrives. A change of tab or a new list goes through refresh, which clears old
 * rows and slides before the top rows are filled again.
 */
#include "country/warfight/WarResults.h"

#include <algorithm>

#include "country/warfight/WarFightShared.h"
#include "data/cache/GameCache.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/country/ClanFightRules.h"

namespace com::varn::country::warfight {

using data::cache::GameCache;
using io::RequestFactory;
using manager::Utils;

namespace {

// The screens of the war that close before its end is shown.
void closeWarPopups() {
    auto* sm = scenes();
    if (!sm) return;
    for (int id : {screens::kCountryFightScreen60901, screens::kCountryFightWarViewer, screens::kCountryFightScreen60905,
                   screens::kCountryFightScreen60906, screens::kCountryFightSkill})
        sm->RemoveScene(id);
}

}  // namespace

// ---- census ------------------------------------------------------------------------------

void CountryCensusItem::setResponse(const std::shared_ptr<msg::ResourceResponse>& value) {
    if (!value) return;
    setSprite(spriteIcon, std::to_string(value->Icon()));
    setText(labelName, value->Resource().value_or(""));
    setText(labelNum, std::to_string(value->Num()));
    // The number shows from 1 upwards; an award with a count of 0 keeps just its icon and name.
    setActive(labelNum, value->Num() >= 1);
    if (auto* num = labelNum.get()) num->setColor(manager::Color_::GetTraitColor(value->Trait()));
}

void CountryCensusViewer::showFlag(const char* path) {
    auto* flag = textureFlag.get();
    if (!flag) return;
    flag->shader = manager::Param::ShaderNames[0];
    // The path is set only when the image loads; otherwise it is emptied, so an earlier flag does
    // not stay on screen.
    flag->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
}

void CountryCensusViewer::setResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& a = *response;
    setText(labelFightTip, std::string(::protocol::rules::country::warResultText(a).value_or("")));
    setPlayerText(labelKillName, a.Max_killer_name().value_or(""));
    setText(labelKillNum, std::to_string(a.Max_killer_num()));
    setSprite(spriteIcon, std::to_string(a.Max_killer_icon()));
    setText(labelSelfLianSha, std::to_string(a.Self_max_killer()));
    setText(labelSelfKillNum, std::to_string(a.Self_killer_num()));

    // Both outcomes start from unlit marks, since a later response may carry another result; a
    // draw lights none.
    for (auto& mark : jieGuo1s) setActive(mark, false);
    // A clan id below 1 means the war had no winner.
    if (a.Clan_id() < 1) {
        setActive(spriteBanner, false);
        showFlag(kDrawFlag);
    } else {
        // A winner without a banner (an unknown country) shows none.
        const std::string banner = GameCache::BannerNameOf(a.Clan_id());
        setActive(spriteBanner, !banner.empty());
        setSprite(spriteBanner, banner);
        auto* map = openWarMap();
        // The map decides whether the winning clan counts as the player's victory, so it has to be
        // open still: without it won is false and the defeat flag is chosen.
        const bool won = map && map->GetCuntryWin(a.Clan_id());
        showFlag(won ? kVictoryFlag : kDefeatFlag);
        // Mark 0 belongs to victory and mark 1 to defeat; the size check allows a template with
        // fewer marks.
        const std::size_t mark = won ? 0 : 1;
        if (mark < jieGuo1s.size()) setActive(jieGuo1s[mark], true);
    }

    setActive(jieGuo1, true);
    setActive(jieGuo2, false);
    // The page change is called by name, so this text must match the entry in the class's message
    // table.
    invoke("ShowSecondPage", kFirstPageSeconds);

    if (const auto& list = a.ResourceList()) {
        // Stops at the shorter of the two: with 4 cells and 6 awards the first 4 are shown, and
        // cells past the end of the list are left untouched.
        for (std::size_t i = 0; i < censusItems.size() && i < list->size(); ++i) {
            if (auto* cell = censusItems[i].get()) {
                cell->setResponse((*list)[i]);
                cell->node().setActive(true);
            }
        }
    }
}

void CountryCensusViewer::ShowSecondPage() {
    setActive(jieGuo1, false);
    setActive(jieGuo2, true);
}

void CountryCensusViewer::OnOperacion() {
    closeWarPopups();
    auto* sm = scenes();
    if (!sm) return;
    auto* ranking = sm->loadScene<manager::targets::ICountryFightRewardViewer>(screens::kCountryFightRewardViewer);
    // The ids must be read while the map is open. Without them the ranking keeps 0 for both
    // countries and no tab is chosen.
    if (auto* map = openWarMap(); map && ranking) {
        const auto [attack, defend] = map->CountryFight();
        ranking->setCountryFight(attack, defend);
    }
    // The census closes last, once the ranking has been loaded and given its countries.
    OnBack();
}

// ---- ranking row -------------------------------------------------------------------------

void CountryFightPlayer::setResponse(std::shared_ptr<msg::ClanFightRankingResponse> value) {
    // A null record is stored too: the labels keep their text, but selecting the row then opens
    // nothing.
    response = std::move(value);
    if (!response) return;
    setPlayerText(labelName, response->Name().value_or(""));
    setText(labelContribution, std::to_string(response->Contribute()));
    setText(labelKill, std::to_string(response->Kill_num()));
    setText(labelRank, std::to_string(response->Ranking_id()));
    if (auto* head = spritePlayerIcon.get()) {
        const std::string path = "Login/Player-" + std::to_string(response->Icon());
        head->shader = manager::Param::ShaderNames[4];
        head->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
    }
}

void CountryFightPlayer::OnSelection() {
    auto* sm = scenes();
    if (!sm || !response) return;
    if (auto* profile = sm->loadScene<manager::targets::IPlayerViewer>(screens::kPlayerViewer)) profile->setUserID(response->User_id());
}

void CountryFightPlayer::MoveEnd() {
    // Runs at the end of a slide and also from refresh, where it stops a slide still under way
    // before a new one is added to the same row.
    if (auto* slide = node().getComponentExact<platform::tween::TweenPosition>()) {
        slide->setEnabled(false);
        slide->destroy();
    }
}

// ---- ranking -----------------------------------------------------------------------------

std::int32_t CountryFightRewardViewer::chosenCountry() const {
    // Before the first tab is chosen the index is -1, which gives 0, the value fillTop takes as no
    // country.
    return m_countryIndex == 0 || m_countryIndex == 1 ? countryFight[static_cast<std::size_t>(m_countryIndex)] : 0;
}

void CountryFightRewardViewer::setCountryFight(std::int32_t attackClan, std::int32_t defendClan) {
    countryFight = {attackClan, defendClan};
    for (std::size_t i = 0; i < spriteBanner.size() && i < countryFight.size(); ++i) setSprite(spriteBanner[i], GameCache::BannerNameOf(countryFight[i]));
    // The ids have to be stored before this call, because the refresh it sets off reads the chosen
    // country from them.
    OnFightTabe(1);
}

void CountryFightRewardViewer::OnFightTabe(int index) {
    // Buttons count from 1 and the index from 0. The tab already shown is ignored, while the first
    // choice passes because the index starts at -1.
    if (index < 1 || index > 2 || index - 1 == m_countryIndex) return;
    const platform::Color chosen{1, 1, 1, 1};
    const platform::Color other = manager::Color_::GetColor(90, 90, 90);
    // The old banner is dimmed before the index changes; on the first choice there is none to dim.
    if (m_countryIndex >= 0 && static_cast<std::size_t>(m_countryIndex) < spriteBanner.size())
        if (auto* old = spriteBanner[static_cast<std::size_t>(m_countryIndex)].get()) old->setColor(other);
    m_countryIndex = index - 1;
    if (static_cast<std::size_t>(m_countryIndex) < spriteBanner.size())
        if (auto* now = spriteBanner[static_cast<std::size_t>(m_countryIndex)].get()) now->setColor(chosen);
    if (platform::Node* arrow = spriteArrow.get()) arrow->setLocalPosition({kArrowX, kArrowY[static_cast<std::size_t>(m_countryIndex)], kArrowZ});
    refresh();
}

void CountryFightRewardViewer::refresh() {
    for (auto& row : rankPlayers) {
        if (!row) continue;
        row->MoveEnd();
        row->node().setActive(false);
    }
    // OpenList toggles, so it is called only when the list is open and thus folds it. InitList2
    // then removes the further rows at once instead of waiting for the slide to end, as they
    // belong to the previous content.
    if (ppenList) OpenList();
    InitList2();
    fillTop();
}

void CountryFightRewardViewer::fillTop() {
    const std::int32_t country = chosenCountry();
    if (country == 0) return;
    auto it = rankLists.find(country);
    if (it == rankLists.end()) {
        // Asked once per country; the answer comes as a war event.
        if (asked.insert(country).second) RequestFactory::SendClanFightRequest(kRankingRequest, 0, 0, static_cast<std::uint8_t>(country));
        return;
    }
    const auto& list = it->second;
    const std::size_t n = list ? list->size() : 0;
    // Bounded by rows, target places and players: with 2 players the third row stays hidden, as
    // refresh left it.
    for (std::size_t i = 0; i < rankPlayers.size() && i < vTs.size() && i < n; ++i) {
        CountryFightPlayer* row = rankPlayers[i].get();
        if (!row) continue;
        row->node().setActive(true);
        // The row is put at the start place by hand, so that it waits there during its delay. The
        // second row moves first and arrives at 0.6 seconds, the first runs from 0.4 to 0.7, the
        // third from 0.6 to 0.9.
        row->node().setLocalPosition(vF);
        auto& slide = row->node().addComponent<platform::tween::TweenPosition>();
        slide.from = vF;
        slide.to = vTs[i];
        slide.delay = delays[i];
        slide.duration = durations[i];
        slide.eventReceiver = row->node().ref();
        slide.callWhenFinished = "MoveEnd";
        slide.play(true);
        row->setResponse((*list)[i]);
    }
}

void CountryFightRewardViewer::setListResponse(std::shared_ptr<msg::ClanFightRankingListResponse> value) {
    if (!value) return;
    const std::int32_t country = value->Type();
    // A missing list is stored as an empty one, so the country counts as answered. An answer for
    // the other tab is only kept, and drawn when that tab is chosen.
    rankLists[country] = value->PlayerList() ? value->PlayerList()
                                             : std::make_shared<std::vector<std::shared_ptr<msg::ClanFightRankingResponse>>>();
    if (country == chosenCountry()) refresh();
}

void CountryFightRewardViewer::OpenList() {
    // The flag flips first, so the branches below go by the new state.
    ppenList = !ppenList;
    auto* slide = tweenList.get();
    if (ppenList) {
        if (slide) {
            // A fold still running would call InitList2 at its end and remove the rows of the list
            // just opened, so its callback is dropped.
            slide->callWhenFinished.clear();
            slide->play(true);
        }
        setText(labelTip, kOpenListText);
        auto it = rankLists.find(chosenCountry());
        auto tmpl = prfabsItem.empty() ? nullptr : Utils::LoadResource(prfabsItem);
        if (it == rankLists.end() || !it->second || !tmpl || !grid) return;
        const auto& list = *it->second;
        const std::size_t k = rankPlayers2.size();
        // Skips the best three and the rows already there. A list of 10 with no rows yet gives
        // entries 3 to 9, seven rows; reopened before the fold has ended, k is 7 and none is added
        // twice.
        for (std::size_t j = 0; k + 3 + j < list.size(); ++j) {
            const auto& entry = list[k + 3 + j];
            auto* row = Utils::getInst<CountryFightPlayer>(tmpl, &grid->node());
            if (!row) break;
            row->setResponse(entry);
            // Adding 1000 gives names of equal length up to rank 8999, so ranks 4 and 12 become
            // 1004 and 1012 and keep their order when compared as text.
            row->node().setName(std::to_string((entry ? entry->Ranking_id() : 0) + 1000));
            rankPlayers2.emplace_back(row);
        }
        grid->reposition();
    } else {
        setText(labelTip, kClosedListText);
        // With no slide there is no end to wait for, so the rows go now; otherwise they stay
        // visible until the fold has finished.
        if (!slide) {
            InitList2();
            return;
        }
        slide->eventReceiver = node().ref();
        slide->callWhenFinished = "InitList2";
        slide->play(false);
    }
}

void CountryFightRewardViewer::InitList2() {
    for (auto& row : rankPlayers2) {
        if (!row) continue;
        row->node().setActive(false);
        row->node().destroyNow();
    }
    rankPlayers2.clear();
}

void CountryFightRewardViewer::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = scenes())
        if (auto* map = sm->getSceneViewer(screens::kWarMap)) map->OnBack();
}

}  // namespace com::varn::country::warfight
