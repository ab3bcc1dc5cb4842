/*
 * Fills the seat list and the holder card from the server's answers and sends the player's choices
 * back as requests. Waking asks for the list; setResponse sorts it, rebuilds the rows and places
 * the marker, and a later change of the player's clan_ranking_id moves the marker without a new
 * list. items is built from the front of seats in the same order, so one index, selfOfficerIndex,
 * names both a seat and its row. A request's first argument tells its kind: 0 for the list, 1 for
 * a take, 2 for a seat's holder.
 */
#include "country/affairs/OfficerArena.h"

#include <algorithm>

#include "country/affairs/Standings.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::country {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using data::cache::PropertyAsInt32;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::varn::manager::setPlayerText;


std::int32_t officerArenaPlayerInt(Property p) { return PropertyAsInt32(PlayerManager::instance().GetProperty(p)); }

}  // namespace

std::vector<std::shared_ptr<msg::ClanRankingResponse>> sortedSeats(const msg::ClanRankingListResponse& list) {
    std::vector<std::shared_ptr<msg::ClanRankingResponse>> out;
    if (const auto& seats = list.ListRanking())
        for (const auto& seat : *seats)
            if (seat) out.push_back(seat);
    // Ids 3, 7, 5 come out as 7, 5, 3, and seats with equal ids keep the order the server sent.
    // Only copied pointers move, so the message's own list stays as it came.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->Clan_ranking_id() > b->Clan_ranking_id(); });
    return out;
}

// ---- seat row ----------------------------------------------------------------------------

void CountryOfficeAreanItem::setResponse(std::shared_ptr<msg::ClanRankingResponse> value) {
    response = std::move(value);
    if (!response) return;
    clanRankId = response->Clan_ranking_id();
    setPlayerText(labelName, response->Name().value_or(""));
    if (spriteIcon) {
        spriteIcon->setSpriteName(std::to_string(response->Image()));
        // Without its art the seat's picture names the post.
        spriteIcon->setCaption(response->Name().value_or(""));
    }
    const std::string holder = response->PlayerName().value_or("");
    setPlayerText(labelOffice, holder);
    if (platform::Node* vacant = objVacant.get()) vacant->setActive(holder.empty());
}

// The flag is kept besides hiding the button because OnFunction tests it too and drops a take that
// still arrives for the own seat.
void CountryOfficeAreanItem::setOwnSeat(bool own) {
    m_own = own;
    if (platform::Node* take = objTake.get()) take->setActive(!own);
}

void CountryOfficeAreanItem::OnFunction(int keyEvent) {
    // The key itself is sent as the request's kind, so only 1 and 2 may pass. The test comes
    // before the narrowing to eight bits, where 257 would turn into 1, a take.
    if (!response || (keyEvent != kTakeKey && keyEvent != kDetailKey)) return;
    if (keyEvent == kTakeKey && m_own) return;
    // The row offers a take for any other seat it shows; whether the player may take it is the
    // server's decision.
    com::varn::io::RequestFactory::SendClanRankingRequest(static_cast<std::uint8_t>(keyEvent), ClanId,
                                                          response->Clan_ranking_id());
}

// ---- arena -------------------------------------------------------------------------------

void OfficerArenaViewer::_OnAwake() {
    SceneViewer::_OnAwake();
    com::varn::io::RequestFactory::SendClanRankingRequest(kListType, officerArenaPlayerInt(Property::clan), 0);
}

void OfficerArenaViewer::_OnStart() {
    SceneViewer::_OnStart();
    if (draggablePanel) {
        platform::ui::Bounds box;
        box.minX = -kContentWidth / 2;
        box.maxX = kContentWidth / 2;
        box.minY = -kContentHeight / 2;
        box.maxY = kContentHeight / 2;
        box.valid = true;
        draggablePanel->setFixedBounds(box);
    }
    PlayerManager::instance().Regist(Property::clan_ranking_id, this, false);
    registered = true;
}

void OfficerArenaViewer::_OnDestroy() {
    // PlayerManager was given this object, so it is taken back before the base class tears the
    // screen down. The flag covers a screen destroyed before _OnStart, which never registered.
    if (registered) PlayerManager::instance().Unregist(Property::clan_ranking_id, this);
    registered = false;
    SceneViewer::_OnDestroy();
}

void OfficerArenaViewer::OnBack() {
    SceneViewer::OnBack();
    if (SceneManager* sm = SceneManager::Live()) sm->BackScene();
}

void OfficerArenaViewer::setResponse(std::shared_ptr<msg::ClanRankingListResponse> value) {
    if (!value) return;
    // A record without seats while a list is shown only brings the text about the own post.
    if (!(response && response->ListRanking() && !value->ListRanking())) {
        node().setActive(true);
        response = value;
        seats = sortedSeats(*response);
        if (spriteCountryBanner) {
            spriteCountryBanner->setSpriteName(GameCache::BannerNameOf(response->Clan_id()));
            // Without its art the banner names its country.
            spriteCountryBanner->setCaption(response->Clan_id() >= 1 ? countryNameOf(response->Clan_id()) : std::string());
        }
        const std::int32_t own = officerArenaPlayerInt(Property::clan_ranking_id);
        if (own > 0) updateSelfOfficerIndex(own);
        else selfOfficerIndex = -1;

        // The marker hangs under the row it marks and would be destroyed with it, so it moves to
        // the screen's node first. placeMarker then puts it under a new row or hides it.
        if (selfOfficerTip) selfOfficerTip->setParent(&node(), false);
        for (auto& item : items) {
            if (!item) continue;
            item->node().setActive(false);
            item->node().destroyNow();
        }
        items.clear();
        auto tmpl = prefabItem.empty() ? nullptr : Utils::LoadResource(prefabItem);
        if (tmpl && grid) {
            for (std::size_t i = 0; i < seats.size(); ++i) {
                auto* row = Utils::getInst<CountryOfficeAreanItem>(tmpl, &grid->node());
                // Stop rather than skip: after a skipped row items[i] would no longer belong to
                // seats[i], and the marker would stand on the wrong row.
                if (!row) break;
                row->node().setName("Seat" + std::to_string(i + 1));
                row->ClanId = response->Clan_id();
                row->setResponse(seats[i]);
                items.emplace_back(row);
            }
            grid->reposition();
        }
        placeMarker();
    }
    // response is set here in both cases: either this record has just become it, or the branch was
    // skipped because a list was already shown, and the text is then stored with that list.
    if (value->Award_msg()) {
        response->setAward_msg(*value->Award_msg());
        if (labelSelfOfficeerInfo) labelSelfOfficeerInfo->setText(*value->Award_msg());
    }
}

// Finds the seat by its id in the sorted list: with ids 7, 5, 3 and seatId 5 the index is 1. In
// another country's arena the result is -1 whatever the id.
void OfficerArenaViewer::updateSelfOfficerIndex(std::int32_t seatId) {
    if (!response || officerArenaPlayerInt(Property::clan) != response->Clan_id()) {
        selfOfficerIndex = -1;
        return;
    }
    // The marker stands on the seat the player holds now, and on none when no seat shown is
    // the player's: a marker kept on a seat that was given up would name the wrong holder.
    selfOfficerIndex = -1;
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i]->Clan_ranking_id() == seatId) {
            selfOfficerIndex = static_cast<int>(i);
            break;
        }
}

// Has to run after a change of the index or of the rows. Each row is told whether it is the own
// one, so a seat given up offers its take again; with index -1 no row matches.
void OfficerArenaViewer::placeMarker() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->setOwnSeat(static_cast<int>(i) == selfOfficerIndex);
    // items can be shorter than seats when the template, the grid or a row could not be had, so an
    // index valid for seats is checked against items.
    const bool onRow = selfOfficerIndex >= 0 && static_cast<std::size_t>(selfOfficerIndex) < items.size() &&
                       items[static_cast<std::size_t>(selfOfficerIndex)];
    if (!onRow) {
        if (selfOfficerTip) selfOfficerTip->setActive(false);
        return;
    }
    platform::Node& row = items[static_cast<std::size_t>(selfOfficerIndex)]->node();
    // The first marker is created directly under its row and needs no move. If that fails,
    // selfOfficerTip stays empty and the next call tries again.
    if (!selfOfficerTip) {
        if (auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kMarkerTemplate))
            if (auto* marker = Utils::getInst(tmpl, &row)) {
                marker->setName("SelfOfficerTip");
                selfOfficerTip = marker->ref();
            }
        if (boxMask) boxMask->setActive(false);
        return;
    }
    selfOfficerTip->setActive(true);
    selfOfficerTip->setParent(&row, false);
    selfOfficerTip->setLocalPosition({0, 0, 0});
}

void OfficerArenaViewer::OnSelectionOfficer(int k) {
    // k = 1 is seats[0], the seat with the highest id; the check keeps k - 1 inside the list.
    if (!response || k < 1 || static_cast<std::size_t>(k) > seats.size()) return;
    com::varn::io::RequestFactory::SendClanRankingRequest(kHolderType, response->Clan_id(),
                                                          seats[static_cast<std::size_t>(k - 1)]->Clan_ranking_id());
}

void OfficerArenaViewer::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p != Property::clan_ranking_id || !response || !response->ListRanking()) return;
    updateSelfOfficerIndex(PropertyAsInt32(&value));
    placeMarker();
}

// ---- holder card -------------------------------------------------------------------------

void OfficerArenaPlayerViewer::setResponse(std::shared_ptr<msg::ClanRankingDetailResponse> value) {
    response = std::move(value);
    if (!response) return;
    if (spritePlayerIcon) Utils::ChangeGeneralSpriteIcon(*spritePlayerIcon, std::to_string(response->Image()));
    setPlayerText(labelPlayerName, response->Name().value_or(""));
    // Each card is written from the template's texts, so a second holder does not keep the
    // first one's rank, post and pay.
    platform::ui::Label* labels[] = {labelRanking.get(), labelOfficerName.get(), labelOfficerPrice.get()};
    // Taken once, before the first replacement, while the labels still hold the placeholder. A
    // missing label stores an empty text, so that the indexes stay in step with labels and values.
    if (!texts) {
        texts.emplace();
        for (auto* label : labels) texts->push_back(label ? label->text : std::string{});
    }
    const std::string values[] = {std::to_string(response->Ranking()), response->Clan_ranking_name().value_or(""),
                                  response->Salary().value_or("")};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!labels[i]) continue;
        labels[i]->markup = false;
        // A template "No. &" with ranking 12 reads "No. 12".
        labels[i]->setText(Utils::replace((*texts)[i], kPlaceholder, values[i]));
    }
    if (buttonChallenge) {
        // User id 0 stands for a vacant seat. In his own country, player 8 gets the button with
        // kOccupyText on a vacant seat and with kChallengeText on one held by 9; his own seat
        // hides it.
        const bool offered = officerArenaPlayerInt(Property::clan) == response->Clan_id() &&
                             officerArenaPlayerInt(Property::user_id) != response->User_id();
        buttonChallenge->node().setActive(offered);
        if (buttonChallenge->labelButtonName)
            buttonChallenge->labelButtonName->setText(response->User_id() != 0 ? kChallengeText : kOccupyText);
    }
}

void OfficerArenaPlayerViewer::OnChallenge() {
    if (!response) return;
    // The ids are read from the card before OnBack leaves it; the outcome of the take is not
    // awaited here.
    com::varn::io::RequestFactory::SendClanRankingRequest(kTakeType, response->Clan_id(), response->Clan_ranking_id());
    OnBack();
}

}  // namespace com::varn::country
