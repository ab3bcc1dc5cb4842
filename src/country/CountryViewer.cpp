/*
 * Fetches the list of countries and shows them one page at a time, with buttons that send the
 * player's requests. The screen asks for the list when it starts, and the answer goes to a detail
 * panel that is created on first use and holds the list and the page index. The panel picks a page
 * and hands its record to the card, and the card passes each officer to a seat, which loads a
 * figure for the holder. Card and seats keep shared pointers to the panel's records, so a later
 * update of one country is merged into the existing record and then redrawn. Paging sets a lock
 * that also blocks the function buttons until it is released.
 */
#include "country/CountryViewer.h"

#include <algorithm>
#include <random>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/model/ModelManager.h"
#include "country/CountryShared.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/guide/GuideManager.h"
#include "framework/targets/SocialTargets.h"
#include "game/GeneralWidgets.h"
#include "platform/ui/Grid.h"
#include "net/RequestFactory.h"
#include "protocol/country/Clan.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/country/ClanRules.h"
#include "protocol/rules/country/CountryFigure.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country {

namespace {

using com::oru::ai::AIOrder;
using com::oru::data::ComponentPrefabManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using Officer = com::varn::messages::ClanOfficerResponse;
using Country = com::varn::messages::ClanResponse;

// The codes 0, 2, 7 and 8 are operation types for SendClanRequest, as are the sums built on
// kAppointBase; kCountryWar and kOfficerArena go to other requests, so their equal or neighbouring
// values do not clash.
constexpr std::uint8_t kAskCountries = 0;
constexpr std::uint8_t kWorship = 2;
// How far the talk bubble's template lifts its box above its node.
constexpr float kTalkRise = 45;
// Added to a seat type to get the appointment operation: queen 1 + 3 = 4, chancellor 2 + 3 = 5.
// The input panel relies on the same sums to choose its title, and the bare 3 means an
// announcement there.
constexpr std::uint8_t kAppointBase = 3;
constexpr std::uint8_t kChangeCountry = 7;
constexpr std::uint8_t kCountryViewerAskElection = 8;
constexpr std::uint8_t kCountryWar = 6;
constexpr std::uint8_t kOfficerArena = 0;

// Seat types as an officer record reports them. The first three name one fixed seat each, while
// the lower officers share type 3 and are told apart only by their order in the list.
constexpr std::uint8_t kKing = 0;
constexpr std::uint8_t kQueen = 1;
constexpr std::uint8_t kChancellor = 2;
constexpr std::uint8_t kLowerOfficer = 3;

void openPlayer(std::int32_t userId) {
    auto* sm = SceneManager::Instance();
    if (auto* profile = sm ? sm->loadScene<com::varn::manager::targets::IPlayerViewer>(screens::kPlayerViewer) : nullptr)
        profile->setUserID(userId);
}

// Callers make this their last use of the node, because a component that passes its own node is
// destroyed with it.
void destroyNode(platform::Node& n) {
    n.setActive(false);
    n.destroyNow();
}

// Sampling the tween at 0 makes the widget transparent at once; otherwise it could stand fully
// visible during the delay and then jump to transparent when the fade begins. The receiver's node
// gets the message named by onEnd.
void fadeIn(platform::Node* n, float delay, float duration, platform::Node& receiver, const std::string& onEnd) {
    if (!n) return;
    auto& fade = platform::tween::beginTween<platform::tween::TweenAlpha>(*n, duration, 1.f);
    fade.from = 0;
    fade.delay = delay;
    fade.sample(0);
    fade.eventReceiver = receiver.ref();
    fade.callWhenFinished = onEnd;
}

}  // namespace

// ---- a seat ----

bool CountryPlayer::held() const { return response && response->User_id() != 0; }

// The downcast holds because setResponse is the one place that stores a figure in the handle, and
// what it stores is an AIOrder.
AIOrder* CountryPlayer::figure() const { return static_cast<AIOrder*>(order.get()); }

void CountryPlayer::dropFigure() {
    if (AIOrder* f = figure()) destroyNode(f->node());
    order = {};
    m_figureHolder = 0;
}

// The first record shows its names at once. A later one hides them and fades them in: with the
// default values the fade begins 0.5 + 0.3 s after the call and ends at 1.1 s. A null record is
// stored and leaves the widgets as they are, so the record after it counts as a first one again.
void CountryPlayer::setResponse(std::shared_ptr<Officer> value) {
    const bool redraw = response != nullptr;
    response = std::move(value);
    if (!response) return;
    setPlayerText(labelName1, response->User_name().value_or(""));
    setText(labelName2, response->Officer_name().value_or(""));
    setText(labelName3, response->Officer_name2().value_or(""));
    if (redraw) {
        setActive(spritePlayer, false);
        setActive(labelName1, false);
        setActive(labelName2, false);
        setActive(labelName3, false);
        // Paging again within the delay replaces the pending redraw instead of adding a second
        // one.
        cancelInvoke("UpdatePlayer");
        invoke("UpdatePlayer", kRedrawDelay, [this] { UpdatePlayer(); });
    }
    setActive(objEffect, held() && response->ReqType() == kKing);
    // The rotation is reset because the card may have turned this picture for an earlier holder.
    // The old figure is only hidden and m_figureHolder is kept, so if the same holder comes back
    // the figure is shown again without a load.
    if (!held()) {
        if (auto* empty = spritePlayer.get()) {
            empty->setSpriteName(kEmptySeatSprite);
            empty->setCaption(kEmptySeatCaption);
            empty->node().setLocalEulerAngles({0, 0, 0});
        }
        if (AIOrder* f = figure()) f->node().setActive(false);
        return;
    }
    setActive(spritePlayer, false);
    const std::uint8_t skin = ::protocol::rules::country::figureTextureVariant(response->Chartlet_index());
    // A figure belongs to a user id: the same holder keeps the loaded one, and a different holder
    // forces a new load. A kept figure still goes through finishFigure, since its buffs and data
    // may have changed with the record.
    if (figure() && m_figureHolder != response->User_id()) dropFigure();
    if (AIOrder* kept = figure()) {
        kept->node().setActive(true);
        finishFigure(*kept);
        return;
    }
    platform::Node* root = roleRoot.get();
    if (!root) return;
    // The callback holds a component reference instead of a bare this, so a load that ends after
    // the seat is gone finds null and does nothing.
    const platform::ComponentRef<CountryPlayer> self(this);
    auto loaded = [self](AIOrder* f) {
        if (auto* seat = self.get()) seat->OnLoadRole(f);
    };
    AIOrder* made = com::oru::manager::ModelManager::Instance().Load(response->Image(), root, false, skin, loaded,
                                                                      false, false, false, 1);
    // The callback receives the figure as its argument, so finishing it does not depend on whether
    // this assignment has already run. A failed load stores holder 0, and the next record tries
    // again.
    order = made;
    m_figureHolder = made ? response->User_id() : 0;
}

void CountryPlayer::OnLoadRole(AIOrder* loaded) {
    if (loaded) finishFigure(*loaded);
}

// Runs for freshly loaded and for reused figures alike, and reads the seat's current record rather
// than the one the load started with.
void CountryPlayer::finishFigure(AIOrder& loaded) {
    if (!response) return;
    // Stays unset when the record carries no buff list, which is passed on as distinct from an
    // empty list.
    std::optional<std::vector<std::int32_t>> buffs;
    if (const auto& list = response->Equipment_buff()) buffs = *list;
    applyFigureBuffs(loaded, buffs);
    playLoopingMotion(loaded, response->ReqType() == kKing ? kIdlePlayful : kIdleInCity);
    if (auto* host = loaded._Host())
        if (auto* data = host->_Data()) {
            data->InstanceId = response->User_id();
            data->ConfigId = response->Image();
            data->TextureIndex = ::protocol::rules::country::figureTextureVariant(response->Chartlet_index());
        }
}

// Second half of a redraw, called kRedrawDelay after setResponse hid the widgets. The picture
// comes back only for a vacant seat, because a held one shows its figure instead.
void CountryPlayer::UpdatePlayer() {
    setActive(spritePlayer, !held());
    setActive(labelName1, true);
    setActive(labelName2, true);
    setActive(labelName3, true);
    auto fade = [this](platform::Component* c) {
        if (c) fadeIn(&c->node(), delayAlpha, durationAlpha, node(), functionName);
    };
    fade(spritePlayer.get());
    fade(labelName1.get());
    fade(labelName2.get());
    fade(labelName3.get());
}

// Each fade ends here and removes its own tween, so finished tweens do not stay on the widgets
// from one redraw to the next.
void CountryPlayer::MoveEnd(platform::tween::Tweener* tween) {
    if (tween) tween->destroy();
}

// What a tap does depends on the seat and on who taps. On a held seat the holder gets nothing, the
// king gets the menu for queen or chancellor, and other cases open the holder's profile. On a
// vacant seat only the king gets a response, and only for queen or chancellor.
void CountryPlayer::OnSelection() {
    if (!response) return;
    const bool king = MParnt && MParnt->IsBigBoss();
    const std::uint8_t type = response->ReqType();
    const bool appointable = type == kQueen || type == kChancellor;
    if (held()) {
        if (response->User_id() == ownUserId()) return;
        if (appointable && king) {
            auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(71003);
            auto* menu = tmpl ? Utils::getInst<CountryMenu>(tmpl, &node()) : nullptr;
            if (!menu) return;
            menu->OfficeType = type;
            menu->UserId = response->User_id();
            menu->ClanId = ClanId;
            // The card's MParnt is the detail panel's node, so the menu is given the whole panel
            // to cover and to open its input under.
            menu->setMParnt(MParnt ? MParnt->MParnt : nullptr);
            return;
        }
        openPlayer(response->User_id());
        return;
    }
    if (!appointable || !king || !MParnt || !MParnt->MParnt) return;
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(CountryMenu::kInputTemplate);
    auto* input = tmpl ? Utils::getInst<CountryInput>(tmpl, MParnt->MParnt) : nullptr;
    if (!input) return;
    input->MParnt = &node();
    // For a vacant chancellor seat this is 2 + 3 = 5, and the input panel then asks for the name
    // of a 丞相.
    input->setOperationType(type + kAppointBase);
}

// ---- the card ----

void CountryInfo::setResponse(std::shared_ptr<Country> value) {
    // The record is shared with the panel's list, so a change merged there reaches this pointer
    // too, but the labels and seats follow only when this method runs again.
    response = std::move(value);
    if (!response) return;
    setText(countryNum, "拥有州郡：" + std::to_string(response->StateNum()));
    setText(labelCountryData, "在位天数:" + std::to_string(response->Rule_days()));
    if (auto* banner = spriteBanner.get()) {
        const std::string name = GameCache::BannerNameOf(response->Clan_id());
        if (!name.empty()) banner->setSpriteName(name);
        // Without its art the banner names the country of the page.
        banner->setCaption(response->Clan_name().value_or(""));
    }
    // Lower seats start hidden and are switched on one by one below, so a country with fewer
    // officers does not show seats from the page before. The king flag is likewise worked out anew
    // for each country.
    for (auto& seat : players) setActive(seat, false);
    isBigBoss = false;
    std::size_t lower = 0;
    const std::int32_t me = ownUserId();
    // The back pointer and country id are set before the record, so a seat with a record can
    // already answer a tap.
    auto fill = [this](const platform::ComponentRef<CountryPlayer>& ref, const std::shared_ptr<Officer>& o) {
        CountryPlayer* seat = ref.get();
        if (!seat) return;
        seat->MParnt = this;
        seat->ClanId = response->Clan_id();
        seat->setResponse(o);
    };
    if (const auto& officers = response->OfficerList()) {
        // A fixed seat the country's list leaves out is vacant on this page: it keeps its title and
        // shows no holder of the page before.
        for (const auto* seat : {&playerGuoWang, &playerWangHou, &playerChengXiang}) {
            const std::uint8_t type = seat == &playerGuoWang ? kKing : seat == &playerWangHou ? kQueen : kChancellor;
            const bool listed = std::any_of(officers->begin(), officers->end(),
                                            [type](const std::shared_ptr<Officer>& o) { return o && o->ReqType() == type; });
            CountryPlayer* shownSeat = seat->get();
            // A seat that never had a record is left alone, as it has no title to carry over.
            // Otherwise, if the last page had a chancellor and this list names only a king, the
            // chancellor's seat gets a record of type 2 with user id 0 and its previous title,
            // which draws it as vacant.
            if (listed || !shownSeat || !shownSeat->Response()) continue;
            auto vacant = std::make_shared<Officer>();
            vacant->setReqType(type);
            vacant->setUser_id(0);
            vacant->setOfficer_name(shownSeat->Response()->Officer_name());
            fill(*seat, vacant);
        }
        for (const auto& o : *officers) {
            if (!o) continue;
            switch (o->ReqType()) {
            case kKing:
                fill(playerGuoWang, o);
                // The test for 0 keeps a vacant throne from matching a player whose own id reads
                // as 0.
                if (o->User_id() != 0 && o->User_id() == me) isBigBoss = true;
                break;
            case kQueen: fill(playerWangHou, o); break;
            case kChancellor: fill(playerChengXiang, o); break;
            case kLowerOfficer:
                // Lower officers fill the seats in list order, and those beyond the last seat are
                // passed over: with two seats, the third one is not shown.
                if (lower < players.size()) {
                    setActive(players[lower], true);
                    fill(players[lower], o);
                }
                ++lower;
                break;
            default: break;
            }
        }
    }
    // Turns the picture half way round its vertical axis so that it faces the other way. Vacant
    // seats are skipped, since their caption would be mirrored.
    auto turn = [](const platform::ComponentRef<CountryPlayer>& ref) {
        CountryPlayer* seat = ref.get();
        if (seat && seat->held())
            if (auto* picture = seat->spritePlayer.get()) picture->node().setLocalEulerAngles({0, 180, 0});
    };
    turn(playerChengXiang);
    if (players.size() > 1) turn(players[1]);
}

// ---- the detail panel ----

const std::vector<std::string>& CountryDetail::muBaiTask() {
    // Built once, on the first call. The list must not become empty: the worship bubble draws an
    // index from 0 to size() - 1, and with no lines that subtraction would wrap round.
    static const std::vector<std::string> lines{
        "爱卿加油！", "一起为国效力！", "国战看你表现。", "投我的票了吗？", "谢谢你来看我。", "爱卿平身！",
        "你想做丞相吗？", "一统三国！", "患难与共！", "一切为了国家。", "有事启奏？", "天下是我们的。",
        "请相信我！", "朕要御驾亲征。", "为梦想而活着。", "你有梦想吗？", "国不可一日无君。", "得民心者得天下。",
        "为国家慷慨解囊。", "我会记住你的。", "感谢你的支持！", "想挑战我吗？"};
    return lines;
}

void CountryDetail::start() {
    PlayerManager::instance().Regist(Property::clan, this);
    m_observing = true;
}

void CountryDetail::onDestroy() {
    // Unregisters only what start() registered, so a panel destroyed before it started does not
    // touch the player manager.
    if (m_observing) PlayerManager::instance().Unregist(Property::clan, this);
    m_observing = false;
}

void CountryDetail::setClanList(std::shared_ptr<messages::ClanListResponse> value) {
    m_clanList = std::move(value);
    if (!m_clanList || !m_clanList->ClanList()) return;
    // The first page is the player's own country, or tempCountryId if there is none; on the world
    // map tempCountryId wins even over an own country. If no entry matches, the page stays where
    // it was.
    std::int32_t first = ownCountry();
    if (first < 1) first = GameCache::tempCountryId;
    if (GameCache::IsWorldMap) first = GameCache::tempCountryId;
    const auto& list = *m_clanList->ClanList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Clan_id() == first) {
            page = static_cast<int>(i);
            break;
        }
    // The card is made once and reused for later lists. If its template cannot be loaded it stays
    // empty, and the next list tries again.
    if (!m_card) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        platform::Node* parent = panelCountry.get() ? panelCountry.get() : &node();
        if (auto* card = tmpl ? Utils::getInst<CountryInfo>(tmpl, parent) : nullptr) {
            card->PageIndex = page;
            card->MParnt = &node();
            m_card = card;
        }
    }
    if (const auto& message = m_clanList->VoteMsg(); message && !message->empty()) setText(mElectiontimelbl, *message);
    drawPage();
}

std::shared_ptr<Country> CountryDetail::shown() const {
    // Callers get null for a list that has not arrived, a page out of range or an empty entry, so
    // one check covers them all.
    if (!m_clanList || !m_clanList->ClanList()) return nullptr;
    const auto& list = *m_clanList->ClanList();
    return page >= 0 && static_cast<std::size_t>(page) < list.size() ? list[page] : nullptr;
}

void CountryDetail::drawPage() {
    if (auto country = shown()) Init(country);
}

void CountryDetail::setResponse(std::shared_ptr<Country> value) {
    if (!value || !m_clanList || !m_clanList->ClanList()) return;
    auto& list = *m_clanList->ClanList();
    const std::int32_t id = value->Clan_id();
    // The position comes from the country id and the list size rather than from a search; a record
    // whose id has no position is dropped.
    const auto at = ::protocol::rules::country::countryListIndex(id, list.size());
    if (!at) return;
    auto& slot = list[*at];
    if (!slot) {
        slot = value;
    } else {
        // Fields are copied into the existing record instead of replacing the pointer, so a card
        // that shares it stays on the same object.
        slot->setClan_id(value->Clan_id());
        slot->setClan_name(value->Clan_name());
        slot->setTreasury_money(value->Treasury_money());
        slot->setWorship_num(value->Worship_num());
        slot->setNotice(value->Notice());
        slot->setIcon(value->Icon());
        slot->setRule_days(value->Rule_days());
        // The counties held change with the world map; a record that carries them is the newer count.
        if (value->__isset.stateNum) slot->setStateNum(value->StateNum());
        // An update without officers keeps the known ones; overwriting them would empty the seats
        // at the next redraw.
        if (value->OfficerList()) slot->setOfficerList(value->OfficerList());
    }
    // Redraws only if the card shows this country. Other countries keep the merged values until
    // the player pages to them.
    if (CountryInfo* card = m_card.get(); card && card->Response() && card->Response()->Clan_id() == id) Init(slot);
}

void CountryDetail::Init(const std::shared_ptr<Country>& country) {
    if (!country) return;
    std::int32_t own = ownCountry();
    if (own == 0) own = GameCache::tempCountryId;
    const bool isOwn = country->Clan_id() == own;
    if (auto* caption = labelFightName.get()) {
        if (!functionButtons.empty()) setActive(functionButtons[0], !isOwn);
        caption->setText(isOwn ? kOwnCaption : kForeignCaption);
    }
    CountryInfo* card = m_card.get();
    // The card has to be filled first, because the worship button below depends on its king's seat
    // and on whether the player is that king.
    if (card) card->setResponse(country);
    bool kingHeld = false;
    if (card)
        if (auto* king = card->playerGuoWang.get()) kingHeld = king->held();
    const bool worshipped = m_clanList && m_clanList->IsWorship();
    // Worship is offered only in the player's own country, while it is still due, when a king
    // holds the seat and the player is not that king.
    if (functionButtons.size() > 2)
        setActive(functionButtons[2], isOwn && !worshipped && card && !card->IsBigBoss() && kingHeld);
    closeUpButtons();
}

void CountryDetail::closeUpButtons() {
    if (functionButtons.size() > 2)
        if (platform::Node* worship = functionButtons[2].get()) platform::ui::repositionNearestLayout(*worship, 1);
}

void CountryDetail::OnOperation(int keyEvent) {
    CountryInfo* card = m_card.get();
    if (!card || viewLock) return;
    const auto country = card->Response();
    switch (keyEvent) {
    case 1: {
        if (!country) return;
        std::int32_t own = ownCountry();
        if (own == 0) own = GameCache::tempCountryId;
        if (country->Clan_id() == own) {
            RequestFactory::SendActivityRequest(kCountryWar);
            return;
        }
        // The dialog answers by message name, so a confirmed change of country arrives in
        // SendRequest.
        com::varn::manager::dialog::DialogManager::instance().OpenDialog(
            Utils::replace(clanTip, "&", country->Clan_name().value_or("")), &node(), "SendRequest", "OnCanelHeCheng");
        return;
    }
    case 2:
        if (country) RequestFactory::SendClanRankingRequest(kOfficerArena, country->Clan_id(), 0);
        return;
    case 3: {
        if (!country || !m_clanList || m_clanList->IsWorship()) return;
        // Worshipped until a list from the server says it is due again.
        m_clanList->setIsWorship(true);
        if (functionButtons.size() > 2) setActive(functionButtons[2], false);
        closeUpButtons();
        RequestFactory::SendClanRequest(kWorship, country->Clan_id(), std::nullopt, std::nullopt, 0, 0, 0);
        CountryPlayer* king = card->playerGuoWang.get();
        // The request is already sent at this point; a vacant throne only means that there is
        // nobody to speak the bubble.
        if (!king || !king->held()) return;
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kTalkTemplate);
        if (auto* bubble = tmpl ? Utils::getInst<com::varn::generals::GeneralTalk>(tmpl, &king->node()) : nullptr) {
            // The bubble, made to stand over a general's head, speaks from the middle of the king's
            // card, between his title and his name.
            bubble->node().setLocalPosition({0, -kTalkRise, 0});
            // Static, so the generator is seeded once and its sequence continues from one worship
            // to the next.
            static std::mt19937 pick{std::random_device{}()};
            const auto& lines = muBaiTask();
            bubble->setTalkInfo(lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(pick)]);
        }
        return;
    }
    case 4: {
        auto* sm = SceneManager::Instance();
        if (auto* affairs = sm ? sm->loadScene<com::varn::manager::targets::ICountryAffairsViewer>(screens::kCountryAffairs)
                               : nullptr)
            affairs->UpdateCountryResponse(country);
        return;
    }
    case 5:
        com::varn::manager::guide::GuideManager::instance().setFunctionStateByOnline(2, kElectionFunction);
        if (country) RequestFactory::SendClanRequest(kCountryViewerAskElection, country->Clan_id(), std::nullopt, std::nullopt, 0, 0, 0);
        return;
    default: return;
    }
}

void CountryDetail::SendRequest() {
    // The country is read from the card again, since the dialog's answer carries no data.
    if (CountryInfo* card = m_card.get(); card && card->Response())
        RequestFactory::SendClanRequest(kChangeCountry, card->Response()->Clan_id(), std::nullopt, std::nullopt, 0, 0, 0);
}

void CountryDetail::OnCountry(int keyEvent) {
    if (viewLock || !m_clanList || !m_clanList->ClanList() || m_clanList->ClanList()->empty()) return;
    const int count = static_cast<int>(m_clanList->ClanList()->size());
    // Key 1 goes back and other keys go forward, wrapping at both ends. With three countries, page
    // 0 going back gives -1 and becomes 2, and page 2 going forward gives 3 and becomes 0.
    page += keyEvent == 1 ? -1 : 1;
    if (page < 0) page = count - 1;
    if (page >= count) page = 0;
    viewLock = true;
    // The temporary banner takes the new country's art at once, while the card itself is redrawn
    // only kPageDrawDelay later.
    if (auto* banner = spriteTempCountryBanner.get())
        if (auto country = shown()) {
            const std::string name = GameCache::BannerNameOf(country->Clan_id());
            if (!name.empty()) banner->setSpriteName(name);
        }
    // Both branches must end in UnLock, or paging and the function buttons would stay blocked. The
    // receiver and message are set before the tween starts.
    if (auto* turn = atg.get()) {
        turn->eventReceiver = node().ref();
        turn->callWhenFinished = "UnLock";
        turn->resetToBeginning();
        turn->playForward();
    } else {
        invoke("UnLock", kPageDrawDelay, [this] { UnLock(); });
    }
    // If the tween unlocks before the draw is due, a quick second tap would otherwise leave two
    // draws waiting. drawPage reads the page when it fires, so one is enough.
    cancelInvoke("drawPage");
    invoke("drawPage", kPageDrawDelay, [this] { drawPage(); });
}

void CountryDetail::UnLock() { viewLock = false; }

// When the player's country changes, the panel turns to that country's page. An id that is not in
// the list leaves the page alone.
void CountryDetail::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    if (p != Property::clan || !m_clanList || !m_clanList->ClanList()) return;
    const std::int32_t id = com::varn::data::cache::PropertyAsInt32(&value);
    const auto& list = *m_clanList->ClanList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Clan_id() == id) {
            page = static_cast<int>(i);
            if (CountryInfo* card = m_card.get()) card->setResponse(list[i]);
            return;
        }
}

// ---- the officer menu ----

void CountryMenu::setMParnt(platform::Node* value) {
    mParnt = value;
    platform::Node* back = buttonBack.get();
    if (!back || !mParnt) return;
    // Over the whole detail panel, so that a tap beside the menu closes it.
    back->setPosition(mParnt->transformPoint({0, 0, 0}));
}

// Choices 1 and 2 share an operation code: 1 opens the input panel, which sends it with a name,
// while 2 sends it directly with no name.
void CountryMenu::OnCountryOperation(int keyEvent) {
    switch (keyEvent) {
    case 1: {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kInputTemplate);
        // The input hangs under the detail panel and not under this menu, because the menu
        // destroys itself at the end of this call and would take the input with it.
        if (auto* input = tmpl && mParnt ? Utils::getInst<CountryInput>(tmpl, mParnt) : nullptr) {
            input->MParnt = mParnt;
            input->setOperationType(OfficeType + kAppointBase);
        }
        break;
    }
    case 2:
        RequestFactory::SendClanRequest(static_cast<std::uint8_t>(OfficeType + kAppointBase), ClanId, std::nullopt, std::nullopt, 0, 0, 0);
        break;
    case 3: openPlayer(UserId); break;
    default: break;
    }
    // Reached by every choice, and it must stay last since it destroys this menu's node.
    OnCloseMenu();
}

void CountryMenu::OnCloseMenu() { destroyNode(node()); }

// ---- the input panel ----

void CountryInput::setOperationType(int value) {
    // Sets both the length limit and the title, so it has to run before the player types.
    // Operation 4 asks for the queen; any other value except the announcement asks for the
    // chancellor.
    operationType = value;
    if (value == kAnnouncement) {
        if (auto* input = inputTxt.get()) input->maxChars = kNoticeLength;
        setText(labelTitle, "请在下面输入公告内容");
        return;
    }
    if (auto* input = inputTxt.get()) input->maxChars = kNameLength;
    setText(labelTitle, Utils::replace("请在下面输入您心目中&的姓名", "&", value == 4 ? "王后" : "丞相"));
}

void CountryInput::OnAffect() {
    const std::string typed = inputTxt.get() ? inputTxt->text : std::string();
    const bool notice = operationType == kAnnouncement;
    // Only one of the two is filled, according to the operation; the other stays unset so that the
    // request carries a single text.
    std::optional<std::string> name, announcement;
    (notice ? announcement : name) = typed;
    RequestFactory::SendClanRequest(static_cast<std::uint8_t>(operationType), 0, std::move(name), std::move(announcement),
                                    0, 0, 0);
    OnClose();
}

void CountryInput::OnClose() {
    auto* slide = twennMove.get();
    if (!slide) {
        OnClose2();
        return;
    }
    slide->eventReceiver = node().ref();
    slide->callWhenFinished = "OnClose2";
    // Plays the opening slide backwards and leaves the destruction to OnClose2 when it ends.
    // Without a tween no end message would come, which is why that case calls OnClose2 directly.
    slide->playReverse();
}

void CountryInput::OnClose2() { destroyNode(node()); }

// ---- the screen ----

void CountryViewer::_OnAwake() { s_instance = this; }

void CountryViewer::_OnStart() {
    // Gives the fallback country a value before the list arrives, since setClanList and Init read
    // it. It is 0 for a player without a country.
    GameCache::tempCountryId = ownCountry();
    RequestFactory::SendClanRequest(kAskCountries, GameCache::tempCountryId, std::nullopt, std::nullopt, 0, 0, 0);
}

void CountryViewer::_OnDestroy() {
    // Clears the pointer only if it is still this screen's, so a newer instance that has already
    // registered itself is not forgotten.
    if (s_instance == this) s_instance = nullptr;
}

CountryDetail* CountryViewer::countryDetail() {
    // Created on first need and kept. The result is null if the template cannot be loaded, so
    // callers check it, and the next call tries again.
    if (!m_detail) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kDetailTemplate);
        platform::Node* parent = transCountry.get() ? transCountry.get() : &node();
        if (auto* detail = tmpl ? Utils::getInst<CountryDetail>(tmpl, parent) : nullptr) m_detail = detail;
    }
    return m_detail.get();
}

void CountryViewer::setClanList(std::shared_ptr<messages::ClanListResponse> value) {
    if (s_instance == this) node().setActive(true);
    if (CountryDetail* detail = countryDetail()) detail->setClanList(std::move(value));
}

void CountryViewer::UpdateCountryResponse(std::shared_ptr<messages::ClanResponse> value) {
    // May create the panel, but a single record has an effect only after the full list has
    // arrived; until then the panel drops it.
    if (CountryDetail* detail = countryDetail()) detail->setResponse(std::move(value));
}

void CountryViewer::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

}  // namespace com::varn::country
