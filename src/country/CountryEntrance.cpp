/*
 * Lets a player without a country choose one and join it. The invitation list asked for on start
 * sets the banners and picks a first choice, the recommended country if there is one. Each new
 * choice restarts a timer that types the country's award text letter by letter. Accepting shows a
 * notice and sends the join after a short delay, and the closing of the screen then opens the
 * country screen. coutryIndex, a zero-based place in the response list, links these steps.
 */
#include "country/CountryEntrance.h"

#include "country/CountryShared.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "net/RequestFactory.h"
#include "protocol/country/Clan.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::country {

namespace {

using com::varn::data::cache::GameCache;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;

constexpr std::uint8_t kAskInvitations = 0;
constexpr std::uint8_t kJoin = 1;

}  // namespace

// Sprite names do not follow the ids: country 2 uses "5" and country 3 uses "4". An unknown id
// gives an empty name, and setResponse then leaves that banner's sprite alone.
std::string CountryEntranceView::bannerSprite(std::int32_t countryId) {
    switch (countryId) {
    case 1: return "3";
    case 2: return "5";
    case 3: return "4";
    default: return {};
    }
}

void CountryEntranceView::_OnStart() { RequestFactory::SendClanRequest(kAskInvitations, 0, std::nullopt, std::nullopt, 0, 0, 0); }

void CountryEntranceView::setResponse(std::shared_ptr<messages::ClanInviteListResponse> value) {
    response = std::move(value);
    if (!response || !response->ListClan()) return;
    const auto& list = *response->ListClan();
    // Counts from 1, with 0 for no recommendation. A recommendation at list place 2 gives 3; if
    // several are marked, the last one wins, and with none the first country is chosen.
    int chosen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (i < spriteBanners.size())
            if (auto* banner = spriteBanners[i].get(); banner && !bannerSprite(list[i]->Clan_id()).empty())
                banner->setSpriteName(bannerSprite(list[i]->Clan_id()));
        if (list[i]->Recommend() == 1) chosen = static_cast<int>(i) + 1;
    }
    if (list.empty()) return;
    OnSelection(chosen == 0 ? 1 : chosen);
}

// Missing data gives an empty text, which makes the typing stop at its first step.
std::string CountryEntranceView::award() const {
    if (!response || !response->ListClan() || coutryIndex < 0) return {};
    const auto& list = *response->ListClan();
    if (static_cast<std::size_t>(coutryIndex) >= list.size() || !list[coutryIndex]) return {};
    return list[coutryIndex]->Award().value_or("");
}

void CountryEntranceView::OnSelection(int n) {
    // n counts from 1 and coutryIndex from 0. Choosing the current country again returns here, so
    // its typing goes on undisturbed.
    if (n == coutryIndex + 1 || n < 1) return;
    const std::size_t index = static_cast<std::size_t>(n - 1);
    if (index < spriteBanners.size())
        if (auto* banner = spriteBanners[index].get()) banner->color = platform::Color{1, 1, 1, 1};
    if (coutryIndex >= 0 && static_cast<std::size_t>(coutryIndex) < spriteBanners.size())
        if (auto* previous = spriteBanners[coutryIndex].get()) previous->color = platform::Color{sC_r, sC_g, sC_b, sC_a};
    coutryIndex = n - 1;
    setText(labelCountryAward, "");
    countFont = 0;
    // One typing run at a time: a new choice starts its award from the first letter.
    cancelInvoke("AddCountryAward");
    invoke("AddCountryAward", countFontTime, [this] { AddCountryAward(); });
}

void CountryEntranceView::AddCountryAward() {
    const std::string text = award();
    // Letters are UTF-8 sequences; countFont counts bytes of whole letters.
    auto next = [&text](std::size_t at) {
        // The lead byte tells the length: "魏" starts with 0xE9 and takes 3 bytes. Cutting inside a
        // letter would put broken UTF-8 on the label; the minimum below keeps a truncated last
        // letter within the text.
        std::size_t step = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) step = 4;
        else if (lead >= 0xE0) step = 3;
        else if (lead >= 0xC0) step = 2;
        return std::min(text.size(), at + step);
    };
    if (static_cast<std::size_t>(countFont) >= text.size()) return;
    const std::size_t at = static_cast<std::size_t>(countFont);
    std::size_t shown = next(at);
    if (text[at] == '[') {
        // A colour tag shows whole; a "[" that nothing closes is an ordinary letter.
        const std::size_t close = text.find(']', at + 1);
        if (close != std::string::npos) shown = close + 1;
    }
    // A tag takes a step of its own: for "[ff0000]魏" the first run stores 8 and the next 11.
    countFont = static_cast<int>(shown);
    setText(labelCountryAward, text.substr(0, shown));
    if (shown < text.size()) invoke("AddCountryAward", countFontTime, [this] { AddCountryAward(); });
}

void CountryEntranceView::OnAccept() {
    if (coutryIndex < 0) return;
    if (auto* pulse = tweenButton.get()) {
        // Stopping the pulse can leave the button at an in-between size, so the scale is put back
        // to 1.
        pulse->setEnabled(false);
        pulse->node().setLocalScale({1, 1, 1});
    }
    setActive(objCountryTip, true);
    // Accepting again during the delay restarts it instead of queueing a second join.
    cancelInvoke("SendCountry");
    invoke("SendCountry", kJoinDelay, [this] { SendCountry(); });
}

void CountryEntranceView::SendCountry() {
    // The choice is read when the delay ends, so a banner picked in the meantime is the one
    // joined. The checks are repeated because the response may have been replaced by then.
    if (!response || !response->ListClan() || coutryIndex < 0) return;
    const auto& list = *response->ListClan();
    if (static_cast<std::size_t>(coutryIndex) >= list.size() || !list[coutryIndex]) return;
    GameCache::tempCountryId = list[coutryIndex]->Clan_id();
    m_joinSent = true;
    RequestFactory::SendClanRequest(kJoin, GameCache::tempCountryId, std::nullopt, std::nullopt, 0, 0, 0);
}

void CountryEntranceView::OnLeave() {
    // Calls the base version on purpose of control flow: leaving goes back a scene and skips the
    // jump to the country screen in OnBack below.
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

void CountryEntranceView::OnBack() {
    // Copied before the base call, so the test below does not depend on what closing does to the
    // view.
    const bool joined = m_joinSent;
    SceneViewer::OnBack();
    // The country screen opens on the server's answer to the join, not before it.
    if (joined)
        if (auto* sm = SceneManager::Instance()) sm->loadScene(screens::kCountry);
}

}  // namespace com::varn::country
