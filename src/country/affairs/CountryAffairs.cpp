/*
 * Runs the country affairs screen: a tab viewer that builds one panel at a time under its own
 * node, plus the announcement, the contribution ranking and the donation dialog. Requests leave
 * through sendClan, and answers come back through UpdateCountryResponse and setTopResponse, which
 * pass them to the panel that is open. functionIndex holds the current tab and decides what the
 * two shared buttons do: appoint on tab 0, donate on tabs 1 to 4. The donation dialog gets its
 * target from the viewer and its amounts from a JSON table, chosen by player level.
 */
#include "country/affairs/CountryAffairs.h"

#include <limits>

#include "country/affairs/CountryStore.h"
#include "country/affairs/CountryTechnology.h"
#include "country/affairs/Standings.h"
#include "data/cache/GameCache.h"
#include "data/tables/TableLookup.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/CountryTargets.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using data::cache::PropertyAsInt32;
using data::cache::PropertyAsInt64;
using manager::SceneManager;
using manager::Utils;

namespace {

constexpr std::uint8_t kCountryType = 0;
constexpr std::uint8_t kFirstRankingType = 11;
constexpr std::uint8_t kFirstRankingKind = 13;
constexpr const char* kMoneyIcon = "11052";
constexpr const char* kGoldIcon = "11053";


std::int32_t countryAffairsPlayerInt(Property p) { return PropertyAsInt32(PlayerManager::instance().GetProperty(p)); }

// Common exit for the clan requests here. The third argument of SendClanRequest stays empty for
// all of them; callers pass 0 for the amounts and types that do not apply.
void sendClan(std::uint8_t reqType, std::int32_t clanId, std::optional<std::string> notice, std::int32_t money,
              std::int32_t gold, std::uint8_t donateType) {
    com::varn::io::RequestFactory::SendClanRequest(reqType, clanId, std::nullopt, std::move(notice), money, gold,
                                                   donateType);
}

// A missing button or caption label is skipped, so callers can pass list entries without testing
// them.
void setButton(manager::UIButtonEventScript* button, const std::string& caption, bool enabled) {
    if (!button) return;
    button->setEnable(enabled);
    button->setState(enabled);
    if (button->labelButtonName) button->labelButtonName->setText(caption);
}

// Reads one currency's tiers. A missing key or a value that is not an array gives an empty list,
// and a bad row is dropped without losing the rows around it.
std::vector<DonationItem> tiersOf(const platform::lang::Json& table, const char* key) {
    std::vector<DonationItem> out;
    const auto list = table.find(key);
    if (list == table.end() || !list->is_array()) return out;
    for (const auto& row : *list) {
        if (!row.is_object()) continue;
        DonationItem tier;
        bool whole = true;
        if (const auto nums = row.find("Money_Num"); nums != row.end() && nums->is_array())
            for (const auto& n : *nums) {
                // One amount that is not an integer rejects the whole row; skipping just that
                // amount would shift the later ones onto the wrong buttons.
                if (!n.is_number_integer()) {
                    whole = false;
                    break;
                }
                tier.Money_Num.push_back(n.get<std::int64_t>());
            }
        // A text that is not a string becomes an empty one instead of being left out, so that
        // Money_Info[i] still belongs to Money_Num[i].
        if (const auto infos = row.find("Money_Info"); infos != row.end() && infos->is_array())
            for (const auto& t : *infos) tier.Money_Info.push_back(t.is_string() ? t.get<std::string>() : std::string{});
        const auto level = row.find("Money_Level");
        // The level is required because donationTier compares it. A row without Money_Num still
        // passes, with an empty amount list.
        if (!whole || level == row.end() || !level->is_number_integer()) continue;
        tier.Money_Level = level->get<std::int64_t>();
        out.push_back(std::move(tier));
    }
    return out;
}

}  // namespace

// Gives nullopt only when the text is not a JSON object. An object lacking "Money" or "Gold" still
// gives a table, with that list empty.
std::optional<DonationTable> parseDonationTable(const std::string& text) {
    auto json = platform::lang::parseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    DonationTable table;
    table.Money = tiersOf(*json, "Money");
    table.Gold = tiersOf(*json, "Gold");
    return table;
}

// Money_Level is an exclusive upper bound, and the first match wins, so tiers must be listed in
// rising order. With levels 20, 40 and 60, a player at 19 gets the first tier, at 20 the second,
// and at 75 the last. The pointer refers into the caller's vector and must not outlive it.
const DonationItem* donationTier(const std::vector<DonationItem>& tiers, std::int64_t playerLevel) {
    for (const auto& tier : tiers)
        if (tier.Money_Level > playerLevel) return &tier;
    return tiers.empty() ? nullptr : &tiers.back();
}

// ---- announcement ------------------------------------------------------------------------

void CountryAnnouncement::OnSubmit(std::string text) {
    // The notice goes out as typed; the label is not touched here and changes when a new clan
    // record arrives.
    sendClan(kNoticeType, Clan_id, text, 0, 0, 0);
}

void CountryAnnouncement::TestDemo() {
    sendClan(kNoticeType, Clan_id, labelAnnouncement ? labelAnnouncement->text : std::string{}, 0, 0, 0);
}

// ---- contribution ranking ----------------------------------------------------------------

void CountryContribution::awake() {
    // Notes the layout before any row has moved it; clear puts these values back each time the
    // list is rebuilt.
    if (!panelView) return;
    panelStart = panelView->node().localPosition();
    clipCenterStart = panelView->clipCenter;
    clipSizeStart = panelView->clipSize;
}

// v is 0 for the daily ranking and 1 for the total. For 0 the request type is 11, the expected
// answer type 13 and the donate type 1; for 1 they are 12, 14 and 2. The expected type is stored
// before sending so that setTopLise can match the answer.
void CountryContribution::setContributionType(int v) {
    contributionType = static_cast<std::uint8_t>(kFirstRankingKind + v);
    if (auto* head = labelValueHead.get()) head->setText(v == 0 ? "今日贡献" : "累计贡献");
    clear();
    sendClan(static_cast<std::uint8_t>(kFirstRankingType + v), 0, std::nullopt, 0, 0, static_cast<std::uint8_t>(v + 1));
}

// Empties the list and returns the panel to its starting place. Raising generation makes a row
// timer started earlier do nothing, even if it should still fire after the cancel.
void CountryContribution::clear() {
    ++generation;
    cancelInvoke("AddRow");
    for (auto& row : rankItems) {
        if (!row) continue;
        row->node().setActive(false);
        row->node().destroyNow();
    }
    rankItems.clear();
    if (!panelView) return;
    panelView->node().setLocalPosition(panelStart);
    panelView->clipCenter = clipCenterStart;
    panelView->clipSize = clipSizeStart;
}

// Rows appear one by one: the first at once, the others on a timer. A null answer, or one for the
// other ranking, leaves the list empty.
void CountryContribution::setTopLise(std::shared_ptr<msg::TopTypeResponse> top) {
    topLise = std::move(top);
    clear();
    if (!topLise || topLise->Type() != contributionType) return;
    v3Init = {kStartX, 0, 0};
    // Taken after clear has raised the counter; taken before, it would never equal generation and
    // the timer would add no rows.
    const std::uint64_t run = generation;
    addRow();
    invokeRepeating("AddRow", kRowInterval, kRowInterval, [this, run] {
        if (run == generation) addRow();
    });
}

// The number of rows already built is also the index of the next entry, so no separate counter is
// kept. The timer is cancelled once all entries are shown, or when the template, grid or row
// cannot be had.
void CountryContribution::addRow() {
    const std::size_t entries = topLise && topLise->Top() ? topLise->Top()->size() : 0;
    if (rankItems.size() >= entries) {
        cancelInvoke("AddRow");
        return;
    }
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kRowTemplate);
    if (!tmpl || !grid) {
        cancelInvoke("AddRow");
        return;
    }
    const std::size_t n = rankItems.size();
    auto* row = Utils::getInst<StandingRankDetailItem>(tmpl, &grid->node());
    if (!row) {
        cancelInvoke("AddRow");
        return;
    }
    row->node().setName("Row" + std::to_string(n + 1));
    row->setResponse((*topLise->Top())[n]);
    // Only the leading places have a colour of their own; rows past the end of rankColors keep the
    // template's background.
    if (n < rankColors().size()) row->setBackgroundColor(rankColors()[n]);
    row->node().setLocalPosition(v3Init);
    // The row starts at kStartX and slides to x 0 at its own height. v3Init.y then drops by
    // kRowHeight, so row n, counted from 0, rests at -n * kRowHeight.
    platform::tween::beginTween<platform::tween::TweenPosition>(row->node(), kSlideSeconds, {0, v3Init.y, v3Init.z});
    v3Init.y -= kRowHeight;
    rankItems.emplace_back(row);
}

// ---- affairs screen ----------------------------------------------------------------------

void CountryAffairsViewer::_OnAwake() {
    SceneViewer::_OnAwake();
    // Each tab reports to this node with its list position as index. Empty entries are skipped but
    // still use up their number, so the other tabs keep theirs.
    for (std::size_t i = 0; i < navipaneItems.size(); ++i) {
        if (!navipaneItems[i]) continue;
        navipaneItems[i]->setEventReceiver(&node());
        navipaneItems[i]->setEventFunctionName("OnCountryFunction");
        navipaneItems[i]->setIndex(static_cast<int>(i));
    }
    if (spriteBanner) Utils::SetActive(&spriteBanner->node(), false);
    OnCountryFunction(0);
    GameCache::tempCountryId = countryAffairsPlayerInt(Property::clan);
    sendClan(kCountryType, GameCache::tempCountryId, std::nullopt, 0, 0, 0);
}

void CountryAffairsViewer::_OnStart() {
    SceneViewer::_OnStart();
    PlayerManager::instance().Regist(Property::contribute, this, true);
    registered = true;
}

void CountryAffairsViewer::_OnDestroy() {
    // Unregisters only if _OnStart ran, since the viewer can be destroyed before it; the listener
    // is a raw pointer and must not stay behind.
    if (registered) PlayerManager::instance().Unregist(Property::contribute, this);
    registered = false;
    SceneViewer::_OnDestroy();
}

void CountryAffairsViewer::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::contribute && labelPlayerResourse)
        labelPlayerResourse->setText(std::to_string(PropertyAsInt64(&value)));
}

void CountryAffairsViewer::OnBack() {
    SceneViewer::OnBack();
    if (SceneManager* sm = SceneManager::Live()) sm->BackScene();
}

void CountryAffairsViewer::UpdateCountryResponse(std::shared_ptr<msg::ClanResponse> value) {
    if (!value) return;
    const bool first = !response;
    // Every record is kept: the announcement and the rights follow the server's latest word.
    response = std::move(value);
    // The first tab is ticked only on the first record, and only if the player has not already
    // moved to another tab.
    if (first && !navipaneItems.empty() && navipaneItems[0] && functionIndex == 0) navipaneItems[0]->check(true, false);
    if (functionIndex == 0) showAnnouncement();
    if (labelCountryResourse) labelCountryResourse->setText(std::to_string(response->Treasury_money()));
}

void CountryAffairsViewer::setTopResponse(std::shared_ptr<msg::TopTypeResponse> value) {
    // An answer that arrives after the ranking panel is gone is dropped.
    if (countryContribution) countryContribution->setTopLise(std::move(value));
}

manager::targets::ICountryAffairsViewerCountryStore* CountryAffairsViewer::countryStore() { return m_store.get(); }

manager::targets::ICountryAffairsViewerCountryTechnology* CountryAffairsViewer::countryTechnology() {
    return m_technology.get();
}

bool CountryAffairsViewer::IsBigBoss() const {
    // True when the player's own id is in the officer list with a ReqType of 2 or less. Without a
    // record or a list the answer is false, so the appointing buttons stay disabled until the
    // record arrives.
    if (!response || !response->OfficerList()) return false;
    const std::int32_t self = countryAffairsPlayerInt(Property::user_id);
    for (const auto& officer : *response->OfficerList())
        if (officer && officer->ReqType() <= 2 && officer->User_id() == self) return true;
    return false;
}

template <class T>
T* CountryAffairsViewer::makePanel(std::int32_t templateId, const char* name) {
    // Returns null when the prefab or component is missing, so each caller tests the result. The
    // new panel becomes a child of this viewer's node.
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    if (!tmpl) return nullptr;
    auto* panel = Utils::getInst<T>(tmpl, &node());
    if (panel) panel->node().setName(name);
    return panel;
}

void CountryAffairsViewer::destroyPanels() {
    // The references are cleared after the nodes are destroyed, because OnCountryFunction and
    // showAnnouncement build a panel only when its reference is empty.
    platform::Component* panels[] = {countryAnnouncement.get(), m_store.get(), m_technology.get(),
                                     countryContribution.get()};
    for (auto* panel : panels) {
        if (!panel) continue;
        panel->node().setActive(false);
        panel->node().destroyNow();
    }
    countryAnnouncement = {};
    m_store = {};
    m_technology = {};
    countryContribution = {};
}

// Choosing the current tab again does nothing, which also avoids a second ranking request.
void CountryAffairsViewer::OnCountryFunction(int index) {
    if (index == functionIndex) return;
    // Tabs 3 and 4 share one panel. Going from 3 to 4 keeps it and changes its type; going from 2
    // to 3 destroys the technology panel first.
    const bool rankings = (functionIndex == 3 || functionIndex == 4) && (index == 3 || index == 4);
    if (!rankings) destroyPanels();
    const bool contribution = index >= 1 && index <= 4;
    if (labelPlayerResourse) Utils::SetActive(&labelPlayerResourse->node(), contribution);
    if (playerResourseFrame) Utils::SetActive(playerResourseFrame.get(), contribution);
    if (spriteBanner) Utils::SetActive(&spriteBanner->node(), index == 0);
    functionIndex = index;
    switch (index) {
        case 0:
            showAnnouncement();
            break;
        case 1:
            if (!m_store)
                if (auto* store = makePanel<CountryStore>(kStorePanel, "CountryStore")) {
                    store->PanelView = node().ref();
                    m_store = store;
                }
            setDonationButtons();
            break;
        case 2:
            if (!m_technology)
                if (auto* technology = makePanel<CountryTechnology>(kTechnologyPanel, "CountryTechnology")) {
                    technology->PanelView = node().ref();
                    m_technology = technology;
                }
            setDonationButtons();
            break;
        case 3:
        case 4:
            if (!countryContribution) countryContribution = makePanel<CountryContribution>(kContributionPanel, "CountryContribution");
            if (countryContribution) countryContribution->setContributionType(index - 3);
            setDonationButtons();
            break;
        default:
            break;
    }
}

void CountryAffairsViewer::showAnnouncement() {
    // Nothing can be drawn before the clan record is here; UpdateCountryResponse calls this again
    // when it comes.
    if (!response) return;
    if (!countryAnnouncement) countryAnnouncement = makePanel<CountryAnnouncement>(kAnnouncementPanel, "CountryAnnouncement");
    const bool boss = IsBigBoss();
    if (auto* panel = countryAnnouncement.get()) {
        if (panel->labelAnnouncement) {
            // The notice is a player's text: it is drawn as written.
            panel->labelAnnouncement->markup = false;
            panel->labelAnnouncement->setText(response->Notice().value_or(""));
        }
        if (panel->buttonEditor) panel->buttonEditor->setActive(boss);
    }
    if (spriteBanner) {
        spriteBanner->setSpriteName(GameCache::BannerNameOf(response->Clan_id()));
        // Without its art the banner names its country.
        spriteBanner->setCaption(response->Clan_id() >= 1 ? countryNameOf(response->Clan_id()) : std::string());
    }
    // The parity of the player's icon number picks the first caption: odd gives 册封亲王, even gives
    // 册封王后.
    const bool odd = PropertyAsInt64(PlayerManager::instance().GetProperty(Property::icon)) % 2 != 0;
    if (countryButtons.size() > 0) setButton(countryButtons[0].get(), odd ? "册封亲王" : "册封王后", boss);
    if (countryButtons.size() > 1) setButton(countryButtons[1].get(), "任命丞相", boss);
    if (spriteBanner) Utils::SetActive(&spriteBanner->node(), true);
}

void CountryAffairsViewer::setDonationButtons() {
    if (countryButtons.size() > 0) setButton(countryButtons[0].get(), "捐献铜钱", true);
    if (countryButtons.size() > 1) setButton(countryButtons[1].get(), "捐献元宝", true);
}

// keyEvent is the number of the pressed button, counted from 1 on the donation tabs. What the
// press does depends on the open tab.
void CountryAffairsViewer::OnFunction(int keyEvent) {
    SceneManager* sm = SceneManager::Live();
    if (!sm) return;
    if (functionIndex == 0) {
        // The buttons only open the way; the server decides who may appoint.
        if (!IsBigBoss()) {
            sm->AddTips(kNotKingTip);
            return;
        }
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kInputPanel);
        platform::Node* panel = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
        if (auto* input = panel ? panel->getComponent<manager::targets::ICountryInput>() : nullptr) {
            input->setMParnt(&node());
            input->setOperationType(keyEvent + 3);
        }
        return;
    }
    if (functionIndex < 1 || functionIndex > 4) return;
    auto* donation = sm->loadScene<CountryDonationViewer>(screens::kCountryDonationViewer);
    if (!donation) return;
    // Tells the server which tab the donation came from: 1 for tab 3, 2 for tab 4, 0 for the store
    // and technology. The first two equal the donate type sent with the ranking request.
    donation->Donate_type = static_cast<std::uint8_t>(functionIndex == 3 ? 1 : functionIndex == 4 ? 2 : 0);
    donation->Clan_Id = response ? response->Clan_id() : 0;
    // Button 1 becomes type 0, copper, and button 2 becomes type 1, gold. This call also loads the
    // tier, without which OnChallenge refuses every press.
    donation->setDonationType(keyEvent - 1);
}

void CountryAffairsViewer::ShowHighLightBtn() {
    SceneManager* sm = SceneManager::Live();
    // Highlights are numbered 1 and 2 after the buttons, so any other count is left alone.
    if (!sm || countryButtons.size() != 2) return;
    for (int i = 0; i < 2; ++i)
        if (auto* button = countryButtons[static_cast<std::size_t>(i)].get())
            sm->createHighLight(i + 1, &button->node(), 1, 1, 2);
}

// ---- donation ----------------------------------------------------------------------------

void CountryDonationViewer::_OnStart() {
    SceneViewer::_OnStart();
    PlayerManager::instance().Regist(Property::money, this, true);
    PlayerManager::instance().Regist(Property::gold, this, true);
    registered = true;
}

void CountryDonationViewer::_OnDestroy() {
    if (registered) {
        PlayerManager::instance().Unregist(Property::money, this);
        PlayerManager::instance().Unregist(Property::gold, this);
    }
    registered = false;
    SceneViewer::_OnDestroy();
}

void CountryDonationViewer::UpdatePlayerProperty(Property p, const data::cache::PropertyValue&) {
    // The passed value is ignored: showMoney reads the balance of the currency on display, which
    // may not be the one that changed.
    if (p == Property::money || p == Property::gold) showMoney();
}

void CountryDonationViewer::showMoney() {
    if (!labelMoney) return;
    const Property shown = donationType == 1 ? Property::gold : Property::money;
    labelMoney->setText(std::to_string(PropertyAsInt64(PlayerManager::instance().GetProperty(shown))));
}

void CountryDonationViewer::setDonationType(int type) {
    // Any type other than 1 counts as copper, so donationType is always 0 or 1.
    donationType = static_cast<std::uint8_t>(type == 1 ? 1 : 0);
    money_name = donationType == 1 ? "元宝" : "铜钱";
    if (spriteMoneyIcon) {
        spriteMoneyIcon->setSpriteName(donationType == 1 ? kGoldIcon : kMoneyIcon);
        spriteMoneyIcon->setCaption(money_name);
    }
    // Cleared first, so a missing table or an empty tier list leaves the buttons blank and
    // OnChallenge inert instead of keeping the other currency's amounts.
    dim.reset();
    const auto text = com::oru::manager::loadVersionText(kTableName);
    const auto table = text ? parseDonationTable(*text) : std::nullopt;
    if (!table) platform::Log::warning("donation: no \"Donation\" table");
    if (table) {
        const auto& tiers = donationType == 1 ? table->Gold : table->Money;
        // The tier is copied into dim because the table lives only until this function returns.
        if (const DonationItem* tier = donationTier(tiers, PlayerManager::instance().PlayerLevel())) dim = *tier;
    }
    // Each button shows the tier's amount and text at its place; a tier shorter than the
    // buttons leaves the rest blank.
    for (std::size_t i = 0; i < labelButtonMoneys.size(); ++i) {
        // Amounts and texts are checked against their own lengths, as a tier may have more of one
        // than of the other. In the caption, & gives way to the shortened amount and then # to the
        // currency name.
        const bool has = dim && i < dim->Money_Num.size();
        if (labelButtonMoneys[i])
            labelButtonMoneys[i]->setText(
                has ? Utils::replace(Utils::replace("捐献&#", "&", Utils::GetValString(dim->Money_Num[i], kShortenFrom)), "#", money_name)
                    : std::string{});
        if (i < labelPrices.size() && labelPrices[i])
            labelPrices[i]->setText(dim && i < dim->Money_Info.size() ? dim->Money_Info[i] : std::string{});
    }
    showMoney();
}

void CountryDonationViewer::OnChallenge(int keyEvent) {
    // keyEvent counts from 1: with three amounts, 1 to 3 are accepted and 0 or 4 are ignored.
    if (!dim || keyEvent < 1 || static_cast<std::size_t>(keyEvent) > dim->Money_Num.size()) return;
    const std::int64_t amount = dim->Money_Num[static_cast<std::size_t>(keyEvent - 1)];
    // The table holds 64-bit amounts but the request takes 32-bit ones, so 3000000000 is refused
    // here instead of being cut to a different number.
    if (amount < 0 || amount > std::numeric_limits<std::int32_t>::max()) return;
    const auto value = static_cast<std::int32_t>(amount);
    // Only the chosen currency carries the amount; the other goes out as 0.
    sendClan(kDonateType, Clan_Id, std::nullopt, donationType == 0 ? value : 0, donationType == 1 ? value : 0, Donate_type);
}

}  // namespace com::varn::country
