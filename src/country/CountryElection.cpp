/*
 * Runs the king election screen: it asks for the candidates of the player's country, lays them out
 * in a row and sends votes and declarations. On start the viewer sends the request, and each list
 * that arrives is matched by user id against the entries already shown. Matched entries are
 * updated in place, which lets an entry compare its old and new vote counts and play an animation
 * for the gain. Vote and declaration only send requests; the screen changes when a new response is
 * set.
 */
#include "country/CountryElection.h"

#include <algorithm>

#include "country/CountryShared.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/guide/GuideManager.h"
#include "framework/Param.h"
#include "net/RequestFactory.h"
#include "protocol/country/Clan.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country {

namespace {

using com::oru::data::ComponentPrefabManager;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

constexpr std::uint8_t kCountryElectionAskElection = 8;
constexpr std::uint8_t kVoteFor = 9;
constexpr std::uint8_t kDeclare = 10;

}  // namespace

// ---- one candidate ----

void CountryElectionPlayer::setResponse(std::shared_ptr<messages::ClanOfficerResponse> value) {
    if (!value) return;
    // The gain must be taken before the old response is replaced. Going from 10 to 13 votes gives
    // 3; the first response has nothing to compare with and leaves tipNum alone, so votes already
    // held at opening play no animation.
    if (response) tipNum = value->Vote_num() - response->Vote_num();
    response = std::move(value);
    Init();
}

void CountryElectionPlayer::Init() {
    const auto& o = *response;
    if (auto* votes = labelPlayerVote.get()) {
        auto* label = votes->node().getComponent<platform::ui::Label>();
        // The label on the same node tells which number is on display; an unchanged count is not
        // handed to the ticker again.
        if (!label || label->text != std::to_string(o.Vote_num())) votes->setNumberTextByData(o.Vote_num());
    }
    setPlayerText(labelPlayerName, o.User_name().value_or(""));
    // The key inside the pattern is swapped for the number: with 50, "选我可获得&贡献" reads "选我可获得50贡献".
    setText(labelAward, Utils::replace(str_award, d_key, std::to_string(o.Vote_contribute())));
    setText(labelWeekResources, Utils::replace(str_contribute, d_key, std::to_string(o.Contribute())));
    setPlayerText(labelDeclaration, o.Manifesto().value_or(""));
    if (auto* portrait = texturePlayer.get()) {
        portrait->texturePath = "Login/Player-" + std::to_string(o.Image());
        portrait->shader = com::varn::manager::Param::ShaderNames[4];
    }
    const bool own = o.User_id() == ownUserId();
    // The declaration editor is the candidate's own: another candidate's entry shows no empty bar.
    if (auto* editor = inputEditor.get()) {
        editor->editable = own;
        editor->node().setActive(own);
    }
    setActive(labelTip, own);
    if (tipNum >= 1) {
        // A new gain can arrive while a run is still waiting. Dropping the pending call keeps a
        // single chain counting tipNum down.
        cancelInvoke("AddOnVoteTip");
        invoke("AddOnVoteTip", addTipTime, [this] { AddOnVoteTip(); });
    }
}

void CountryElectionPlayer::AddOnVoteTip() {
    // The counter falls even when the template cannot be loaded, so the chain ends in either case.
    // A tipNum of 3 makes three calls, each spaced by addTipTime.
    if (auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kVoteTipTemplate)) Utils::getInst(tmpl, &node());
    --tipNum;
    if (tipNum > 0) invoke("AddOnVoteTip", addTipTime, [this] { AddOnVoteTip(); });
}

void CountryElectionPlayer::setIsVote(bool value) {
    isVote = value;
    if (auto* button = buttonVote.get()) {
        // The button state is the reverse of the vote: a player who has voted gets false here, and
        // OnVote also returns early.
        button->setState(!value);
        if (auto* caption = button->labelButtonName.get()) caption->setText(value ? kVoted : kVote);
    }
}

void CountryElectionPlayer::OnVote() {
    // The voter is the session's player; the field names the candidate.
    if (!response || isVote) return;
    RequestFactory::SendClanRequest(kVoteFor, response->User_id(), std::nullopt, std::nullopt, 0, 0, 0);
}

void CountryElectionPlayer::OnSubmit(std::string text) {
    if (!response) return;
    RequestFactory::SendClanRequest(kDeclare, response->User_id(), std::nullopt, text, 0, 0, 0);
}

// ---- the election ----

void CountryElectionViewer::_OnStart() {
    com::varn::manager::guide::GuideManager::instance().setFunctionStateByOnline(2, kElectionFunction);
    // The id field carries the country here, while votes and declarations put a candidate's user
    // id in it.
    RequestFactory::SendClanRequest(kCountryElectionAskElection, ownCountry(), std::nullopt, std::nullopt, 0, 0, 0);
}

void CountryElectionViewer::setResponse(std::shared_ptr<messages::ClanVoteListResponse> value) {
    if (!value) return;
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kCandidateTemplate);
    // Without the candidate template the entries stay as they are, and only the title below is
    // refreshed.
    if (tmpl) {
        // Holds the candidates not yet matched to an entry. Null items are dropped here, so the
        // loops below can use each pointer unchecked.
        std::vector<std::shared_ptr<messages::ClanOfficerResponse>> left;
        if (value->OfficerList())
            for (const auto& o : *value->OfficerList())
                if (o) left.push_back(o);
        const bool voted = value->IsVote();
        float x = 0;
        // A shown candidate keeps his view while the list holds him, updated in place; one the
        // list no longer holds leaves, and the others close up in their order.
        std::vector<platform::ComponentRef<CountryElectionPlayer>> kept;
        for (auto& shown : playerList) {
            CountryElectionPlayer* p = shown.get();
            // An entry that is gone or has no response yet counts as unmatched and is removed
            // below.
            const auto it = p && p->Response() ? std::find_if(left.begin(), left.end(),
                                                              [p](const auto& o) { return o->User_id() == p->Response()->User_id(); })
                                               : left.end();
            if (it == left.end()) {
                if (p) {
                    p->node().setActive(false);
                    p->node().destroyNow();
                }
                continue;
            }
            // Must come before the erase, which invalidates the iterator. Erasing then leaves in
            // the list just those candidates who need a new entry.
            p->setResponse(*it);
            left.erase(it);
            p->setIsVote(voted);
            // Only kept entries advance x, which closes gaps: with a step of 370 and entries at 0,
            // 370 and 740, losing the middle one moves the last to 370.
            p->node().setLocalPosition({x, 0, 0});
            x += vX;
            kept.push_back(std::move(shown));
        }
        playerList = std::move(kept);
        platform::Node* parent = grid.get() ? grid.get() : &node();
        for (const auto& o : left) {
            platform::Node* made = Utils::getInst(tmpl, parent, platform::Vec3{x, 0, 0});
            auto* p = made ? made->getComponent<CountryElectionPlayer>() : nullptr;
            // A failed creation is skipped before x moves, so it leaves no hole in the row.
            if (!p) continue;
            made->setName("Candidate" + std::to_string(playerList.size()));
            p->setResponse(o);
            p->setIsVote(voted);
            x += vX;
            playerList.emplace_back(p);
        }
        const std::size_t n = playerList.size();
        auto hint = [this](std::size_t i, bool on) {
            if (i < labelTip.size()) setActive(labelTip[i], on);
        };
        // The hints stand for free places: three candidates hide both, two show the second, one
        // shows both. An empty list changes neither.
        if (n >= 3) {
            hint(0, false);
            hint(1, false);
        } else if (n == 2) {
            hint(1, true);
            hint(0, false);
        } else if (n == 1) {
            hint(0, true);
            hint(1, true);
        }
    }
    showTitle();
}

void CountryElectionViewer::showTitle() {
    const std::string name = countryName(ownCountry());
    // An unknown country has no name; the title then keeps its present text.
    if (!name.empty()) setText(labelTitle, name + kTitleSuffix);
}

void CountryElectionViewer::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

}  // namespace com::varn::country
