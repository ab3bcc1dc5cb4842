/*
 * Builds the war map from server messages and turns the player's orders into requests.
 * setMapResponse sets up strongholds, the route graph and ways; later events wait in a locked list
 * until update applies them in time order through UpdateCountryFightData. Moves put markers on
 * ways, and the own marker's arrival comes back through StartMove, while PlayerMove calls
 * StartMove2 on entry to request the next leg of a route. Indices into m_strongholds start at 0,
 * while the path tables and Point_Index count positions from 1. When a base falls, the view pans
 * to it and awards wait until EndFall.
 */
#include "country/war/CountryFightMapViewer.h"

#include <algorithm>
#include <cmath>

#include "country/war/CaneraMove.h"
#include "country/war/CountryFightMapPlayer.h"
#include "country/war/CountryFightPath.h"
#include "country/war/CountryFightStronghold.h"
#include "country/war/WarMapTables.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogItem.h"
#include "framework/dialog/DialogManager.h"
#include "framework/sound/BackgroundMusic.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/country/ClanFightRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country::war {

namespace msg = com::varn::messages;
namespace tg = com::varn::manager::targets;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using protocol::rules::country::ClanFightEvent;

const std::array<platform::Color, 3> CountryFightMapViewer::countryMarkerColor = {
    platform::Color{114 / 255.0f, 234 / 255.0f, 251 / 255.0f, 1}, platform::Color{168 / 255.0f, 1, 164 / 255.0f, 1},
    platform::Color{1, 185 / 255.0f, 185 / 255.0f, 1}};

namespace {

std::int32_t property(Property p) { return PropertyAsInt32(PlayerManager::instance().GetProperty(p)); }
std::string propertyText(Property p) {
    const auto* v = PlayerManager::instance().GetProperty(p);
    if (!v) return {};
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    return std::to_string(PropertyAsInt32(v));
}


// Finds a screen through getSceneViewer without asking for it to be loaded. Null also covers a
// missing scene manager and a screen that doesn't implement I, so callers test the result once.
template <class I>
I* openScreen(int id) {
    auto* sm = SceneManager::Instance();
    return sm ? dynamic_cast<I*>(sm->getSceneViewer(id)) : nullptr;
}

// Goes through loadScene, for messages that must bring their screen up; null has the same meanings
// as in openScreen.
template <class I>
I* loadScreen(int id) {
    auto* sm = SceneManager::Instance();
    return sm ? dynamic_cast<I*>(sm->loadScene(id)) : nullptr;
}

// A colour by country id (1 to 3); an id outside the table takes white.
platform::Color markerColor(std::int32_t countryId) {
    if (countryId < 1 || countryId > 3) return {1, 1, 1, 1};
    return CountryFightMapViewer::countryMarkerColor[static_cast<std::size_t>(countryId - 1)];
}
std::string colorTag(std::int32_t countryId) {
    if (countryId < 1 || countryId > 3) return {};
    return CountryFightMapViewer::countryColor[static_cast<std::size_t>(countryId - 1)];
}

std::string countryName(std::int32_t id) {
    switch (id) {
    case 1: return "魏";
    case 2: return "蜀";
    case 3: return "吴";
    default: return {};
    }
}

platform::Node* placeTemplate(int id, platform::Node* parent) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
    return tmpl && parent ? Utils::getInst(tmpl, parent) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the screen

void CountryFightMapViewer::_OnStart() {
    inView = 1;
    // Read before the map is applied, because the own badge and marker are recognised by this id.
    m_selfPlayerId = property(Property::user_id);
    if (auto* panel = draggablePanel.get()) {
        platform::ui::Bounds b;
        b.add(-maxW / 2.0f, -maxH / 2.0f);
        b.add(maxW / 2.0f, maxH / 2.0f);
        panel->setFixedBounds(b);
    }
    // CaneraMove ignores drags until it has this pointer.
    if (auto* drag = node().getComponentInChildren<CaneraMove>(true)) drag->MapView = this;
    if (auto* hud = FightMain()) hud->setMParnt(this);
    if (auto cached = GameCache::FightMapResponse()) {
        // Taken out of the cache before use, so opening the screen again doesn't start from this
        // same map.
        GameCache::setFightMapResponse(nullptr);
        setMapResponse(cached);
    } else {
        // Opened without a map: ask for one; its answer builds the map.
        RequestFactory::SendClanFightRequest(0, 0);
    }
    if (auto buffs = GameCache::FightBuffList()) {
        if (auto* hud = FightMain()) hud->setBuffListResponse(buffs);
        GameCache::setFightBuffList(nullptr);
    }
    if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
}

void CountryFightMapViewer::_OnEable() {
    if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
    SceneViewer::_OnEable();
}

void CountryFightMapViewer::_OnDestroy() {
    std::lock_guard lock(m_lock);
    m_responseList.clear();
    m_respList.clear();
}

tg::ICountryFightMapViewerFightMain* CountryFightMapViewer::FightMain() {
    platform::Node* n = fightMainNode.get();
    if (!n) return nullptr;
    tg::ICountryFightMapViewerFightMain* found = nullptr;
    // The HUD is found by its interface at each call, and the first match wins. The result is null
    // without a node or a match, which callers have to allow for.
    n->forEachComponent<platform::Component>([&](platform::Component& c) {
        if (!found) found = dynamic_cast<tg::ICountryFightMapViewerFightMain*>(&c);
    });
    return found;
}

// A clan that is neither attacker nor defender fights on the attacking side, so routes and
// resources treat it as an attacker.
bool CountryFightMapViewer::isOwnAttacking() const { return m_selfPlayerCamp == 1 || IsHelp(); }

void CountryFightMapViewer::setMapResponse(std::shared_ptr<msg::ClanFightMapResponse> m) {
    if (!m) return;
    // Stored first, because IsHelp, called in the loop below, compares the own clan with it.
    m_mapResponse = m;
    auto* hud = FightMain();
    if (hud) hud->setResponse(m);
    const std::int32_t own = property(Property::clan);
    // Camp 1 attacks and camp 2 defends. With attacker 1, defender 3 and own clan 2, neither
    // matches, so the camp is 1 and IsHelp is true.
    m_selfPlayerCamp = own == m->AttackClanId() ? 1 : (own == m->DefendClanId() ? 2 : 1);
    m_countryFight = {m->AttackClanId(), m->DefendClanId()};
    m_clanColor = {markerColor(m->AttackClanId()), markerColor(m->DefendClanId())};
    if (const auto& list = m->ClanFightMapPointList()) {
        if (m_firstMap) {
            m_firstMap = false;
            if (platform::Node* parent = transStronghold.get()) {
                // Name order has to match the order of the server's point list and of the path
                // tables, since index i stands for the same stronghold in each. The children are
                // collected on the first map alone, so later maps don't add them twice.
                parent->sortChildrenByName();
                for (platform::Node* child : parent->children())
                    if (auto* s = child->getComponent<CountryFightStronghold>()) m_strongholds.push_back(s);
            }
        }
        std::optional<std::pair<int, int>> enemyCity;
        const std::size_t n = std::min(m_strongholds.size(), list->size());
        for (std::size_t i = 0; i < n; ++i) {
            CountryFightStronghold* s = m_strongholds[i];
            const auto& p = (*list)[i];
            if (!p) continue;
            s->MParnt = this;
            s->IsSelfPoint = p->Group() == m_selfPlayerCamp ? true : (p->Group() == 1 ? IsHelp() : false);
            s->setPointResponse(p);
            if (s->PointResponse()->Group() != 0)
                s->setClanId(s->PointResponse()->Group() == 1 ? m->AttackClanId() : m->DefendClanId());
            s->strongholdIndex = static_cast<int>(i);
            const auto type = s->functionType();
            if (!s->IsSelfPoint && (type == kAttackCity || type == kDefendCity)) enemyCity = {static_cast<int>(i), type - 2};
            if (type == kAttackCity) m_attackCity = s;
            if (type == kDefendCity) m_defenceCity = s;
        }
        // The tour from the enemy base to the own position runs while IsAddCountryTip is unset,
        // and sets it so that later maps skip the tour. MoveSelfPoint also sets m_isInitTip, which
        // lets the seat applied further down move the view even if none is known yet.
        if (GameCache::IsAddCountryTip) {
            MoveSelfPoint();
        } else if (enemyCity) {
            GameCache::IsAddCountryTip = true;
            if (platform::Node* pointer = placeTemplate(kPointTip, &m_strongholds[enemyCity->first]->node()))
                m_pointTip = pointer->ref();
            m_tempTipPoint = vPointMove[static_cast<std::size_t>(std::clamp(enemyCity->second, 0, 3))];
            invoke("TipPan", kTipDelay);
        }
    }
    // The graph needs the responses stored above, and it starts with new paths, so the way times
    // below have to be set after it.
    buildRouteGraph();
    if (const auto& ways = m->ClanFightWayList()) {
        for (const auto& w : *ways) {
            if (!w) continue;
            setWaytResponse(w);
            if (auto data = FihtPath(w->PointA(), w->PointB())) {
                // Path numbers start at 1, so path 7 is m_pathList[6].
                const std::size_t p = (*data)[0] - 1u;
                if (p < m_pathList.size()) m_pathList[p]->setLenght(w->WayTime());
            }
        }
    }
    // Built once the lengths are in, so that routes are sought on finished paths.
    m_miniPath = std::make_unique<MapMiniPathManager>(m_pointList, m_pathList, 1, 2);
    // Comes after the colours and strongholds, because the own state may create the badge in its
    // side's colour and look up its seat.
    if (m->ClanFightPlayerSelfResponse()) setPlayerSelfResponse(m->ClanFightPlayerSelfResponse());
    if (hud) {
        hud->setAttackCountryName(countryName(m->AttackClanId()));
        hud->setDefenceCountryName(countryName(m->DefendClanId()));
    }
    countHeld();
}

void CountryFightMapViewer::buildRouteGraph() {
    std::vector<RoutePointData> data;
    // A stronghold without a response still gets an entry of zeros. Leaving it out would shift the
    // points after it away from their places in m_strongholds.
    for (const CountryFightStronghold* s : m_strongholds) {
        const auto& r = s->PointResponse();
        data.push_back({r ? r->Id() : 0, r ? r->Group() : 0});
    }
    RouteGraph g = war::buildRouteGraph(data);
    m_pointList = std::move(g.points);
    m_pathList = std::move(g.paths);
    m_miniPath.reset();
    // These are raw pointers into the graph just replaced, so a route in progress ends here.
    m_points.clear();
    m_oldPoint = nullptr;
}

void CountryFightMapViewer::countHeld() {
    int attack = 0, defend = 0;
    for (const CountryFightStronghold* s : m_strongholds) {
        const auto& r = s->PointResponse();
        if (!r) continue;
        const auto type = r->FunctionTypte();
        if (type == kAttackOutpost || type == kDefendOutpost || type == kNoBanner) continue;
        if (r->Group() == 1) ++attack;
        if (r->Group() == 2) ++defend;
    }
    if (auto* hud = FightMain()) hud->SetFightScore(attack, defend);
}

// Turns a server id into an index from 0. -1 means unknown and is also how m_currentIndex says
// that the player isn't in a stronghold.
int CountryFightMapViewer::GetPointIndex(std::int32_t pointId) const {
    for (std::size_t i = 0; i < m_strongholds.size(); ++i)
        if (m_strongholds[i]->PointResponse() && m_strongholds[i]->pointId() == pointId) return static_cast<int>(i);
    return -1;
}

// The path tables count positions from 1, so each index is raised by one, which turns the unknown
// -1 into 0. Of the result, item 0 is the path number and item 1 the walking direction.
std::optional<PathData> CountryFightMapViewer::FihtPath(std::int16_t pointIdA, std::int16_t pointIdB) const {
    const int a = GetPointIndex(pointIdA) + 1, b = GetPointIndex(pointIdB) + 1;
    if (a == 0 || b == 0) return std::nullopt;
    return pairPath(a, b);
}

CountryFightStronghold* CountryFightMapViewer::GetStronghold(int index) const {
    return index >= 0 && index < static_cast<int>(m_strongholds.size()) ? m_strongholds[static_cast<std::size_t>(index)] : nullptr;
}

bool CountryFightMapViewer::IsHelp() const {
    if (!m_mapResponse) return false;
    const std::int32_t own = property(Property::clan);
    return own != m_mapResponse->AttackClanId() && own != m_mapResponse->DefendClanId();
}

// A helping clan wins with the attacker. With attacker 1, defender 3 and own clan 2, winner 1
// gives true and winner 3 gives false.
bool CountryFightMapViewer::GetCuntryWin(std::int32_t winCountryId) const {
    if (!m_mapResponse) return false;
    const std::int32_t own = property(Property::clan);
    return winCountryId == own || (winCountryId == m_mapResponse->AttackClanId() && own != m_mapResponse->DefendClanId());
}

std::shared_ptr<msg::ClanFightPointResponse> CountryFightMapViewer::PlayerSelfPoint() const {
    CountryFightStronghold* s = GetStronghold(m_currentIndex);
    return s ? s->PointResponse() : nullptr;
}

std::int16_t CountryFightMapViewer::currentStrongholdId() const {
    CountryFightStronghold* s = GetStronghold(m_currentIndex);
    return s ? s->pointId() : 0;
}

std::int32_t CountryFightMapViewer::RevivePrice() { return m_mapResponse ? m_mapResponse->Revive_gold() : 0; }

bool CountryFightMapViewer::InResurrectionPoints() const {
    // Without the test for -1, the id 0 returned for no stronghold could match a revive point of
    // 0.
    if (!m_mapResponse || m_currentIndex == -1) return false;
    const std::int16_t id = currentStrongholdId();
    return id == m_mapResponse->AttackRevivePoint() || id == m_mapResponse->DefendRevivePoint();
}

// Without a panel the callback runs at once, inside this call, so the steps chained to a pan still
// happen.
void CountryFightMapViewer::springTo(platform::Vec3 offset, float strength, std::function<void()> done) {
    if (auto* panel = draggablePanel.get())
        panel->springTo(offset, strength, std::move(done));
    else if (done)
        done();
}

void CountryFightMapViewer::setDragging(bool on) {
    if (auto* panel = draggablePanel.get()) panel->dragEnabled = on;
    // Latches: once dragging has been allowed, switching it off doesn't clear the flag that
    // OnInspire tests.
    viewMoveInitFlag = on || viewMoveInitFlag;
}

// The view moves by quadrant, so a stronghold in the quadrant already recorded in m_viewIndex
// causes no pan.
void CountryFightMapViewer::MovePoint(int index) {
    const auto quadrant = quadrantOf(index);
    if (!quadrant || *quadrant == m_viewIndex) return;
    m_viewIndex = *quadrant;
    springTo(vPointMove[static_cast<std::size_t>(*quadrant)], 5);
}

// The first call ends the introduction: dragging is allowed and the pointer on the enemy base goes
// away. When the current index is -1, the seat from the last own state is used if it names a
// stronghold.
void CountryFightMapViewer::MoveSelfPoint() {
    if (!m_isInitTip) {
        m_isInitTip = true;
        if (auto* panel = draggablePanel.get()) panel->dragEnabled = true;
        if (platform::Node* tip = m_pointTip.get()) tip->destroy();
        m_pointTip = {};
    }
    if (m_currentIndex != -1) {
        MovePoint(m_currentIndex);
    } else if (m_playerSelfResponse && m_playerSelfResponse->ClanFightSeatResponse()) {
        const int i = GetPointIndex(m_playerSelfResponse->ClanFightSeatResponse()->SeatId());
        if (i >= 0) MovePoint(i);
    }
}

void CountryFightMapViewer::TipPan() {
    // Shows the enemy base, then returns to the own position after kSelfPanDelay, counted from the
    // callback of the pan.
    springTo(m_tempTipPoint, 4, [this] { invoke("MoveSelfPoint", kSelfPanDelay); });
}

void CountryFightMapViewer::OnBack() {
    com::varn::manager::dialog::DialogManager::instance().OpenDialog(kLeaveText, &node(), "OnConfirmBack", "OnCancelBack");
}

void CountryFightMapViewer::clearMarkers(bool destroy) {
    for (auto& [uid, ref] : m_fightPlayers) {
        CountryFightMapPlayer* m = ref.get();
        if (!m) continue;
        // Dropped first, or DelPlayer2 would hand this state to the map while its markers are
        // being cleared.
        m->SelfResponse = nullptr;
        m->DelPlayer2();
        if (destroy) {
            m->node().setActive(false);
            m->node().destroy();
        }
    }
    m_fightPlayers.clear();
}

void CountryFightMapViewer::OnConfirmBack() {
    inView = 0;
    RequestFactory::SendClanFightRequest(9, 0);
    for (CountryFightPath* p : m_paths) {
        p->ClearFightPlayer();
        p->destroy();
    }
    m_paths.clear();
    clearMarkers(false);
    // The base version is called because this class's OnBack would only open the question again.
    SceneViewer::OnBack();
}

void CountryFightMapViewer::ResetCountryFight() {
    com::varn::manager::dialog::DialogManager::instance().OpenDialog(kResetText, &node(), "AcceptResetCountryFight", "OnCancelBack");
}

// The ways in m_paths are kept, since setWaytResponse finds them by id when the new map arrives.
void CountryFightMapViewer::AcceptResetCountryFight() {
    clearMarkers(true);
    for (CountryFightPath* p : m_paths) p->ClearFightPlayer();
    RequestFactory::SendClanFightRequest(0, 0);
}

void CountryFightMapViewer::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (m_tempSelfResponse) {
        auto held = std::move(m_tempSelfResponse);
        m_tempSelfResponse = nullptr;
        setPlayerSelfResponse(held);
    }
}

// Null for an unknown uid and for a reference that no longer resolves; CreateMapPlayer clones a
// new marker in either case.
CountryFightMapPlayer* CountryFightMapViewer::marker(std::int32_t uid) const {
    auto it = m_fightPlayers.find(uid);
    return it == m_fightPlayers.end() ? nullptr : it->second.get();
}

CountryFightMapPlayerOffice* CountryFightMapViewer::objSelfTip() const { return m_objSelfTip.get(); }

CountryStrongholdMenu* CountryFightMapViewer::StrongholdMenu() const { return m_menu.get(); }
void CountryFightMapViewer::setStrongholdMenu(CountryStrongholdMenu* menu) { m_menu = menu; }

void CountryFightMapViewer::showBoxButton() {
    if (platform::Node* box = boxButton.get()) box->setActive(true);
}

// Path n has its two ends at items 2(n-1) and 2(n-1)+1 of pointPath, so path 3 reads items 4 and
// 5. A fraction of 0.25 between x 100 and x 300 gives 150. An unknown path number gives the
// origin.
platform::Vec3 CountryFightMapViewer::pathPoint(int pathId, float fraction) const {
    if (pathId < 1 || pathId > kPathCount) return {};
    auto at = [&](int position) {
        CountryFightStronghold* s = GetStronghold(position - 1);
        return s ? s->node().localPosition() : platform::Vec3{};
    };
    const platform::Vec3 a = at(pointPath[2 * (pathId - 1)]);
    const platform::Vec3 b = at(pointPath[2 * (pathId - 1) + 1]);
    return {a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction, 0};
}

// ---------------------------------------------------------------- single responses

void CountryFightMapViewer::setPointResponse(std::shared_ptr<msg::ClanFightPointResponse> v) {
    if (!v) return;
    const int i = GetPointIndex(v->Id());
    if (i < 0) {
        countHeld();
        return;
    }
    CountryFightStronghold* s = m_strongholds[static_cast<std::size_t>(i)];
    s->IsSelfPoint = v->Group() == m_selfPlayerCamp ? true : (v->Group() == 1 ? IsHelp() : false);
    s->setPointResponse(v);
    // The set flag tells a value the server sent from a field's default. The effect is cloned when
    // PointFightEffect no longer resolves, so repeated messages don't stack effects.
    if (v->__isset.fireEffect && v->FireEffect()) {
        if (!s->PointFightEffect.get()) {
            platform::App* app = node().scene().app();
            if (platform::Node* tmpl = objPointFightEffect.get(); tmpl && app)
                if (platform::Node* effect = app->templates().clone(*tmpl, &s->node(), platform::res::Placement::at({0, 0, 0}))) {
                    effect->setActive(true);
                    s->PointFightEffect = effect->ref();
                }
        }
        if (currentStrongholdId() == s->pointId())
            if (auto* hud = FightMain()) hud->setIsFightState(true);
    }
    const auto group = s->PointResponse()->Group();
    if (group != 0 && m_mapResponse) s->setClanId(group == 1 ? m_mapResponse->AttackClanId() : m_mapResponse->DefendClanId());
    if (auto* detail = openScreen<tg::ICountryPointDetailViewer>(screens::kCountryFightScreen60906))
        if (detail->PointResponse() && detail->PointResponse()->Id() == s->pointId()) detail->setPointResponse(s->PointResponse());
    countHeld();
}

// Keeps one CountryFightPath per way id: a known way takes the new data in place, so markers that
// point to it stay valid.
void CountryFightMapViewer::setWaytResponse(std::shared_ptr<msg::ClanFightWaytResponse> w) {
    if (!w) return;
    for (CountryFightPath* p : m_paths) {
        if (p->WaytResponse() && p->WaytResponse()->Id() == w->Id()) {
            p->setWaytResponse(w);
            return;
        }
    }
    platform::Node* holder = PathManager ? PathManager.get() : &node();
    auto& path = holder->addComponent<CountryFightPath>();
    path.MParnt = this;
    m_paths.push_back(&path);
    path.setWaytResponse(w);
}

// Applies the own player's state, of which a message may carry just a part; the set flags keep
// missing fields from wiping known values. An open battle screen takes a revive countdown itself,
// otherwise a countdown opens the revive screen, and only without either is the seat applied.
void CountryFightMapViewer::setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> s) {
    if (!s) return;
    m_playerSelfResponse = s;
    if (s->__isset.bodyMaterialNum) m_bodyMaterialNum = s->BodyMaterialNum();
    auto* hud = FightMain();
    if (hud) {
        // Both texts are kept as members, because the HUD takes them as a pair and a message may
        // bring one alone.
        if (s->__isset.player_inspire) m_playerInspire = s->Player_inspire().value_or("");
        if (s->__isset.dead_inspire) m_deadInspire = s->Dead_inspire().value_or("");
        if (s->__isset.player_inspire || s->__isset.dead_inspire) hud->setInspireTexts(m_playerInspire, m_deadInspire);
        hud->setKillNum(s->WinnerKillNum());
        if (s->__isset.hp && s->__isset.max_hp) {
            hud->setPlayerMaxHp(static_cast<float>(s->Max_hp()));
            hud->setPlayerHpValue(static_cast<float>(s->Hp()));
        }
    }
    if (s->__isset.winnerKillNum)
        if (auto* badge = m_objSelfTip.get()) badge->setKillNum(s->WinnerKillNum());
    if (auto* battle = openScreen<tg::ICountryFightWarViewer>(screens::kCountryFightWarViewer)) {
        if (s->ReviveCountdown() >= 1) battle->setPlayerSelfResponse(s);
    } else if (s->ReviveCountdown() != 0) {
        if (auto* revive = loadScreen<tg::ICountryFightResurrection>(screens::kCountryFightScreen60905)) {
            revive->setSelfResponse(s);
            revive->setResurrectionPrice(RevivePrice());
        }
        if (CountryFightMapPlayer* own = marker(m_selfPlayerId)) {
            // Marked as killed before DelPlayer, so that DelPlayer2 hides the marker even though
            // it hasn't entered a stronghold.
            own->setIsKill(true);
            own->isMove = false;
            own->DelPlayer();
        }
    } else if (const auto& seat = s->ClanFightSeatResponse()) {
        // Made once and put under the parent of the marker template, so badge and markers are
        // placed in the same coordinates. It stays hidden until setCurrentPlayerStrongholdIndex
        // shows it at a stronghold.
        if (!m_objSelfTip) {
            // Rank 0 is the leader, and a field that wasn't sent could also read as 0, hence the
            // set flag.
            const bool leader = s->__isset.clan_ranking_id && s->Clan_ranking_id() == 0;
            platform::Node* parent = player ? player->parent() : nullptr;
            if (platform::Node* badge = placeTemplate(leader ? kOwnLeaderHead : kOwnHead, parent)) {
                if (auto* office = badge->getComponent<CountryFightMapPlayerOffice>()) {
                    m_objSelfTip = office;
                    office->IsBigBoss = leader;
                    office->setKillNum(s->WinnerKillNum());
                    if (auto* name = office->labelName.get()) {
                        name->markup = false;
                        name->setText(propertyText(Property::userName));
                    }
                    office->setBackColor(m_clanColor[static_cast<std::size_t>(m_selfPlayerCamp == 2 ? 1 : 0)]);
                    office->PlayerId = m_selfPlayerId;
                    if (auto* icon = office->spriteIcon.get()) icon->setSpriteName(std::to_string(property(Property::icon)));
                }
                badge->setActive(false);
            }
        }
        if (!seat->IsPoint()) RequestFactory::SendClanFightRequest(10, seat->SeatId());
        setCurrentPlayerStrongholdIndex(GetPointIndex(seat->SeatId()));
    }
    if (auto* label = UILable_kill_Item_Num.get()) label->setText(std::to_string(s->Kill_item_num()));
}

// An index of -1 means the player is on the road: the badge isn't touched here, as CreateMapPlayer
// hides it.
void CountryFightMapViewer::setCurrentPlayerStrongholdIndex(int i) {
    m_currentIndex = i;
    if (i != -1) {
        if (auto* badge = m_objSelfTip.get()) {
            if (CountryFightStronghold* s = GetStronghold(i)) {
                platform::Vec3 at = s->node().localPosition();
                if (s->isMainCity()) at.y += 100;
                badge->node().setLocalPosition(at);
                badge->node().setActive(true);
            }
            if (CountryFightMapPlayer* m = marker(badge->PlayerId); m && m->Response())
                badge->setKillNum(m->Response()->WinnerKillNum());
        }
        // The view follows the player once the introduction is over; before that it would break
        // off the tour.
        if (m_isInitTip) MoveSelfPoint();
    }
    if (InResurrectionPoints()) removeLines();
}

void CountryFightMapViewer::setPointPlayerNum(std::shared_ptr<msg::ClanFightPointPeopleListResponse> l) {
    if (!l || !m_mapResponse || !l->PeopleNumList()) return;
    const std::string attackTag = colorTag(m_mapResponse->AttackClanId());
    const std::string defendTag = colorTag(m_mapResponse->DefendClanId());
    for (const auto& e : *l->PeopleNumList()) {
        if (!e) continue;
        const int i = GetPointIndex(e->Id());
        if (i >= 0) m_strongholds[static_cast<std::size_t>(i)]->SetPointPlayerNum(*e, attackTag, defendTag);
    }
}

// ---------------------------------------------------------------- pushed events

void CountryFightMapViewer::addResponse(std::shared_ptr<msg::ClanFightResponse> value) {
    // Null is dropped here, which also covers a queued response of another type after the cast in
    // update. The sort and applyBatch count on this when they dereference.
    if (!value) return;
    std::lock_guard lock(m_lock);
    m_responseList.push_back(std::move(value));
}

std::size_t CountryFightMapViewer::pendingEvents() const {
    std::lock_guard lock(m_lock);
    return m_responseList.size();
}

void CountryFightMapViewer::update() {
    if (const std::uint8_t id = getResponseType.load(); id != 0) {
        com::varn::io::QueueCache* installed = responseQueue;
        com::varn::io::QueueCache& queue = installed ? *installed : com::varn::io::QueueCache::instance();
        if (auto taken = queue.GetResponse(id)) {
            for (const auto& wrapper : *taken)
                addResponse(std::dynamic_pointer_cast<msg::ClanFightResponse>(wrapper.response));
        }
        getResponseType = 0;
    }
    // Batching gives messages time to collect and be sorted. With frameMax at 30, 29 calls would
    // return here and the 30th would apply the batch.
    if (++m_frame < frameMax) return;
    applyBatch();
    m_frame = 0;
}

int CountryFightMapViewer::SortByTime(const msg::ClanFightResponse& a, const msg::ClanFightResponse& b) {
    if (a.Time_diff() < b.Time_diff()) return -1;
    return a.Time_diff() > b.Time_diff() ? 1 : 0;
}

void CountryFightMapViewer::sortResponse() {
    std::lock_guard lock(m_lock);
    m_respList.clear();
    m_respList = std::move(m_responseList);
    m_responseList.clear();
    // Stable, so events with equal Time_diff keep the order in which they arrived.
    std::stable_sort(m_respList.begin(), m_respList.end(), [](const auto& a, const auto& b) { return SortByTime(*a, *b) < 0; });
}

void CountryFightMapViewer::applyBatch() {
    {
        // The lock ends with this block because sortResponse takes it again, and a plain mutex
        // can't be locked twice by one thread.
        std::lock_guard lock(m_lock);
        if (m_responseList.empty() || !m_respList.empty()) return;
    }
    sortResponse();
    // Each event is taken off the batch before it is applied, so one that fails to apply holds
    // back none of the others.
    std::vector<std::shared_ptr<msg::ClanFightResponse>> batch = std::move(m_respList);
    m_respList.clear();
    for (const auto& r : batch) {
        try {
            UpdateCountryFightData(*r);
        } catch (const std::exception& e) {
            platform::Log::warning(std::string("war map: event not applied: ") + e.what());
        }
    }
}

// Contribution first, then energy, for the side the player fights on; both are 0 until the HUD has
// a score.
std::pair<std::int32_t, std::int32_t> CountryFightMapViewer::ownSideResources() const {
    auto* hud = const_cast<CountryFightMapViewer*>(this)->FightMain();
    auto score = hud ? hud->ScoreResponse() : nullptr;
    if (!score) return {0, 0};
    return isOwnAttacking() ? std::make_pair(score->AttackContribute(), score->AttackEnergy())
                            : std::make_pair(score->DefendContribute(), score->DefendEnergy());
}

void CountryFightMapViewer::UpdateCountryFightData(const msg::ClanFightResponse& r) {
    // Several cases dereference their part without a test, so clanFightEvent must name an event
    // only when its part is present.
    switch (protocol::rules::country::clanFightEvent(r)) {
    case ClanFightEvent::PlayerMove:
        PlayerMove(*r.PlayerMoveResponse());
        break;
    case ClanFightEvent::Ranking:
        if (auto* ranking = openScreen<tg::ICountryFightRewardViewer>(screens::kCountryFightRewardViewer))
            ranking->setListResponse(r.PlayerList());
        break;
    case ClanFightEvent::Duel:
        setFightDateResponse(r.FightResponse());
        break;
    case ClanFightEvent::StrongholdInside:
        setPointInsideResponse(r.ClanfightPointInsideResponse());
        break;
    case ClanFightEvent::OwnState:
        setPlayerSelfResponse(r.ClanFightPlayerSelfResponse());
        break;
    case ClanFightEvent::SkillList:
        if (auto* skills = loadScreen<tg::ICountryFightSkillViewer>(screens::kCountryFightSkill)) {
            skills->setPointResponse(r.ClanFightPlayerBuffListResponse());
            const auto [contribution, energy] = ownSideResources();
            skills->SetResourseData(contribution, energy);
        }
        break;
    case ClanFightEvent::StrongholdJoin: {
        const auto& join = r.ClanfightPointInsideAddPlayerResponse();
        auto own = PlayerSelfPoint();
        // A newcomer matters only in the stronghold the player is in, and then only if the battle
        // screen shows that one.
        if (!own || own->Id() != join->TargetPointId()) break;
        if (auto* battle = openScreen<tg::ICountryFightWarViewer>(screens::kCountryFightWarViewer))
            if (battle->InsideResponse() && battle->InsideResponse()->TargetPointId() == join->TargetPointId())
                battle->setAddPlayer(join->AddPlayer());
        break;
    }
    case ClanFightEvent::Scores: {
        const auto& score = r.ClanfightPartScoreResponse();
        // The HUD takes the score first, because ownSideResources reads it back from there.
        if (auto* hud = FightMain()) hud->setScoreResponse(score);
        if (auto* skills = openScreen<tg::ICountryFightSkillViewer>(screens::kCountryFightSkill)) {
            const auto [contribution, energy] = ownSideResources();
            skills->SetResourseData(contribution, energy);
        }
        // A city's bar moves only with both of its numbers, and a maximum of 0 leaves it as it is.
        if (score->__isset.attackHp && score->__isset.attackMaxHp && m_attackCity && score->AttackMaxHp() != 0)
            m_attackCity->setPointHp(static_cast<float>(score->AttackHp()) / static_cast<float>(score->AttackMaxHp()));
        // The casts keep integer division from turning 300 of 1200 into 0; the bar gets 0.25.
        if (score->__isset.defendHp && score->__isset.defendMaxHp && m_defenceCity && score->DefendMaxHp() != 0)
            m_defenceCity->setPointHp(static_cast<float>(score->DefendHp()) / static_cast<float>(score->DefendMaxHp()));
        break;
    }
    case ClanFightEvent::EnterWay:
        setFightPlayerToWayResponse(*r.ClanfightPlayerToWayResponse());
        break;
    case ClanFightEvent::Ignored:
        break;
    }
}

// ---------------------------------------------------------------- moves and route orders

int CountryFightMapViewer::GetMoveDir(std::int16_t pointA, std::int16_t pointB) const {
    const int a = GetPointIndex(pointA), b = GetPointIndex(pointB);
    if (a < 0 || b < 0) return 1;
    return moveDirOf(m_strongholds[static_cast<std::size_t>(a)]->node().localPosition(),
                     m_strongholds[static_cast<std::size_t>(b)]->node().localPosition());
}

// Finds the way a move belongs to and puts the player's marker on it. A move from a way into a
// stronghold names the way's id as its source; a move between strongholds names the way's two ends
// in either order. Returns null if no way matches or no marker could be made.
CountryFightMapPlayer* CountryFightMapViewer::PlayerMove(const msg::ClanFightPlayerMoveResponse& m) {
    const auto& p = m.PlayerResponse();
    const auto& S = m.SourceSeat();
    const auto& T = m.TargetSeat();
    CountryFightMapPlayer* result = nullptr;
    if (p && S && T) {
        CountryFightPath* oldPath = nullptr;
        // Read before CreateMapPlayer sets MParnt to the new way, or the old way couldn't be told
        // to drop the player.
        if (CountryFightMapPlayer* known = marker(p->Uid())) oldPath = known->MParnt;
        CountryFightPath* found = nullptr;
        for (CountryFightPath* path : m_paths) {
            const auto& w = path->WaytResponse();
            if (!w) continue;
            const bool intoStronghold = !S->IsPoint() && T->IsPoint() && S->SeatId() == w->Id();
            const bool along = (w->PointA() == S->SeatId() && w->PointB() == T->SeatId()) ||
                               (w->PointB() == S->SeatId() && w->PointA() == T->SeatId());
            if (intoStronghold || along) {
                found = path;
                break;
            }
        }
        if (found) {
            if (oldPath && oldPath != found) oldPath->DelPlayer(p->Uid(), p->PlayerName().value_or(""), "");
            CountryFightMapPlayer* cfm = found->FindMapPlayer(*p);
            const auto& w = *found->WaytResponse();
            std::int16_t f = S->SeatId();
            const std::int16_t t = T->SeatId();
            // The source is the way itself here, so the start is the end that isn't the target:
            // for a way between 4 and 9 with target 9 it is 4.
            if (!S->IsPoint() && T->IsPoint()) f = t == w.PointB() ? w.PointA() : w.PointB();
            if (cfm) {
                cfm->setResponse(p);
            } else {
                cfm = CreateMapPlayer(p, FihtPath(f, t), t, w.WayTime(), p->Uid() == m_selfPlayerId, GetMoveDir(S->SeatId(), t),
                                      found);
                found->AddPlayer(cfm);
            }
            if (cfm) {
                const bool inside = !S->IsPoint() && T->IsPoint();
                // Other players' markers may vanish as soon as they arrive, but the own one waits
                // until a move into the stronghold confirms the entry.
                cfm->IsInPoint = cfm->IsSelf ? inside : true;
                if (cfm->IsSelf && inside) {
                    // Requests the next leg, if the route has one, before the finished marker is
                    // taken away.
                    StartMove2(cfm->TargetPointIndex);
                    cfm->DelPlayer();
                }
            }
            result = cfm;
        }
    }
    // Leaving a stronghold also concerns an open battle screen there, even when no way was found
    // above.
    if (S && S->IsPoint())
        if (auto* battle = openScreen<tg::ICountryFightWarViewer>(screens::kCountryFightWarViewer))
            if (battle->InsideResponse() && battle->InsideResponse()->TargetPointId() == S->SeatId())
                battle->RemovePlayer(std::make_shared<msg::ClanFightPlayerMoveResponse>(m));
    return result;
}

// Sets up one marker per uid, cloned from the template the first time and reused later. The order
// matters: IsSelf and MoveDir come before setResponse, which picks the head tag and dust cloud
// from them, and the figure and colours come after it, since they need PlayerType and the tag.
CountryFightMapPlayer* CountryFightMapViewer::CreateMapPlayer(const std::shared_ptr<msg::ClanFightPlayerResponse>& p,
                                                              const std::optional<PathData>& pathData, std::int16_t targetPoint,
                                                              std::int16_t wayTime, bool isSelf, int moveDir,
                                                              CountryFightPath* fightPath) {
    if (!p) return nullptr;
    // A way the map's pairs do not join has no clip to walk.
    if (!pathData) return nullptr;
    const int pathId = (*pathData)[0];
    CountryFightMapPlayer* m = marker(p->Uid());
    if (!m) {
        platform::Node* tmpl = player.get();
        platform::App* app = node().scene().app();
        platform::Node* copy = tmpl && app ? app->templates().clone(*tmpl, tmpl->parent(),
                                                                    platform::res::Placement{std::nullopt, std::nullopt, tmpl->localScale()})
                                           : nullptr;
        m = copy ? copy->getComponent<CountryFightMapPlayer>() : nullptr;
        if (!m) return nullptr;
        m->IsSelf = isSelf;
        copy->setName(p->PlayerName().value_or(""));
        m_fightPlayers[p->Uid()] = m;
    }
    m->MapView = this;
    SetPlayerMove(p->AlreadyWayTime(), wayTime, (*pathData)[1], pathId, m->node());
    m->MParnt = fightPath;
    m->MoveDir = moveDir;
    m->setResponse(p);
    m->setAttackState(0);
    m->TargetPointIndex = static_cast<std::int16_t>(GetPointIndex(targetPoint));
    if (m->IsSelf) {
        // -1 marks the player as on the road; the walking marker has a tag of its own, so the
        // badge is hidden.
        setCurrentPlayerStrongholdIndex(-1);
        if (auto* badge = m_objSelfTip.get()) badge->node().setActive(false);
    }
    m->WaitState = wayTime != p->AlreadyWayTime();
    const std::uint8_t group = p->Group();
    m->setCountryColor(group >= 1 && group <= 2 ? m_clanColor[group - 1u] : platform::Color{1, 1, 1, 1});
    // A reused marker may still be marked as killed, and arrive would then not report to the map.
    m->setIsKill(false);
    return m;
}

CountryFightMapPlayer* CountryFightMapViewer::SetPlayerMove(float time, float maxTime, int moveDir, int pathId,
                                                            platform::Node& newPlayer) {
    newPlayer.setActive(true);
    auto* m = newPlayer.getComponent<CountryFightMapPlayer>();
    if (!m) return nullptr;
    // The clip carries the arrival events from the first walk of this map on its path.
    const bool addEvents = m_amEvents.insert(pathId).second;
    m->InitAnimation(time, maxTime, moveDir, pathId, addEvents);
    return m;
}

void CountryFightMapViewer::setFightPlayerToWayResponse(const msg::ClanfightPlayerToWayResponse& w) {
    if (const auto& move = w.ClanFightPlayerMoveResponse()) {
        // Assigned after PlayerMove, because ending an earlier walk through DelPlayer2 clears the
        // list.
        if (CountryFightMapPlayer* m = PlayerMove(*move)) m->FightDtas = w.SimpleFightDataList();
    }
    if (const auto& self = w.ClanFightPlayerSelfResponse()) {
        if (CountryFightMapPlayer* own = marker(m_selfPlayerId)) {
            // Applied at once when WaitState is set or the marker is hidden; otherwise it is kept
            // on the marker, and DelPlayer2 hands it over when the walk ends.
            if (own->WaitState || !own->node().activeSelf())
                setPlayerSelfResponse(self);
            else
                own->SelfResponse = self;
        }
    }
}

void CountryFightMapViewer::removeLines() {
    for (const auto& line : m_pathLines)
        if (platform::Node* n = line.get()) n->destroy();
    m_pathLines.clear();
}

// Draws the route as a preview and sends nothing. A negative target becomes a huge unsigned number
// and fails the range test like one too large.
void CountryFightMapViewer::CreatePathLine(int strongholdIndex) {
    if (m_currentIndex == -1 || m_currentIndex == strongholdIndex || !m_miniPath) return;
    removeLines();
    const std::size_t from = static_cast<std::size_t>(m_currentIndex), to = static_cast<std::size_t>(strongholdIndex);
    if (from >= m_pointList.size() || to >= m_pointList.size()) return;
    const auto* route = m_miniPath->GetPointList(m_pointList[from].get(), m_pointList[to].get(), isOwnAttacking());
    if (!route) return;
    m_points = *route;
    m_pathLineIndex = 0;
    m_oldPoint = nullptr;
    drawLines();
}

void CountryFightMapViewer::drawLines() {
    if (m_mapResponse && m_mapResponse->Re_type() == 1) {
        if (auto* sm = SceneManager::Instance()) sm->AddTips(kWatchingTip);
        return;
    }
    while (m_pathLineIndex < m_points.size()) {
        MapPoint* next = m_points[m_pathLineIndex];
        // Each line starts where the last one ended, the first at the player's stronghold. From
        // index 2 over positions 5 and 7, it draws position 3 to 5 and then 5 to 7.
        CountryFightStronghold* from = m_oldPoint ? GetStronghold(m_oldPoint->Point_Index - 1) : GetStronghold(m_currentIndex);
        CountryFightStronghold* to = GetStronghold(next->Point_Index - 1);
        m_oldPoint = next;
        if (from && to) {
            if (auto data = FihtPath(from->pointId(), to->pointId())) {
                auto tmpl = Utils::LoadResource(std::string(kLinePath) + std::to_string((*data)[0]));
                if (platform::Node* line = tmpl && transLine ? Utils::getInst(tmpl, transLine.get()) : nullptr)
                    m_pathLines.push_back(line->ref());
            }
        }
        ++m_pathLineIndex;
    }
    m_pathLineIndex = 0;
    // The preview leaves no route behind, so DelMenu removes these lines unless OnInspire has
    // stored one.
    m_points.clear();
}

// Starts the walk to the menu's stronghold when key 4 comes; it needs the player to be in a
// stronghold other than the target.
void CountryFightMapViewer::OnInspire(int keyEvent, CountryStrongholdMenu& menu) {
    if (keyEvent != 4) return;
    if (!viewMoveInitFlag || m_currentIndex == -1 || m_currentIndex == menu.CountryStrongholdIndex || !m_miniPath) return;
    m_pathMoveIndex = 0;
    const std::size_t from = static_cast<std::size_t>(m_currentIndex), to = static_cast<std::size_t>(menu.CountryStrongholdIndex);
    const std::vector<MapPoint*>* route =
        from < m_pointList.size() && to < m_pointList.size()
            ? m_miniPath->GetPointList(m_pointList[from].get(), m_pointList[to].get(), isOwnAttacking())
            : nullptr;
    if (!route || route->empty()) {
        m_points.clear();
        if (auto* sm = SceneManager::Instance()) sm->AddTips(kNoRouteTip);
        return;
    }
    m_points = *route;
    if (CountryFightStronghold* first = GetStronghold(m_points.front()->Point_Index - 1))
        RequestFactory::SendClanFightRequest(1, first->pointId());
    // The first leg has been requested, so index 1 is the next. On a route of three, SendClan
    // later asks for indices 1 and 2.
    m_pathMoveIndex = 1;
}

void CountryFightMapViewer::DelMenu2() {
    if (CountryStrongholdMenu* menu = m_menu.get()) menu->node().destroy();
    m_menu = nullptr;
    if (platform::Node* box = boxButton.get()) box->setActive(false);
}

void CountryFightMapViewer::DelMenu() {
    DelMenu2();
    // Lines are kept while legs remain to be requested; without such a route they have nothing
    // left to show.
    if (m_points.empty() || m_pathMoveIndex >= m_points.size()) removeLines();
}

// Called by the own marker at the end of a walk. SendClan2 tells the server after kArrivalDelay,
// and the next leg waits until PlayerMove sees the entry into the stronghold and calls StartMove2.
void CountryFightMapViewer::StartMove(int currentPointIndex) {
    m_currentIndex = currentPointIndex;
    invoke("SendClan2", kArrivalDelay);
    MovePoint(currentPointIndex);
}

void CountryFightMapViewer::SendClan2() {
    if (CountryFightStronghold* s = GetStronghold(m_currentIndex)) RequestFactory::SendClanFightRequest(10, s->pointId());
    // m_pathMoveIndex already points past the leg just walked. While legs are left, only the front
    // line, which belongs to that leg, is removed; after the last leg, the rest go too.
    const bool walking = !m_points.empty() && m_pathMoveIndex < m_points.size();
    if (walking && !m_pathLines.empty()) {
        if (platform::Node* first = m_pathLines.front().get()) first->destroy();
        m_pathLines.erase(m_pathLines.begin());
    } else if (!walking) {
        removeLines();
    }
}

// Runs when the player has entered a stronghold: asks for the next leg, or clears the finished
// route.
void CountryFightMapViewer::StartMove2(int index) {
    setCurrentPlayerStrongholdIndex(index);
    if (!m_points.empty() && m_pathMoveIndex < m_points.size()) {
        SendClan();
    } else {
        m_points.clear();
        m_pathMoveIndex = 0;
    }
}

void CountryFightMapViewer::SendClan() {
    if (CountryFightStronghold* s = GetStronghold(m_points[m_pathMoveIndex]->Point_Index - 1))
        RequestFactory::SendClanFightRequest(1, s->pointId());
    ++m_pathMoveIndex;
}

// ---------------------------------------------------------------- battles, building, tips, the end

void CountryFightMapViewer::setPointInsideResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> v) {
    if (!v) return;
    auto own = PlayerSelfPoint();
    // The inside of a stronghold is shown if the player is still there; a late answer for another
    // is dropped.
    if (!own || own->Id() != v->TargetPointId()) return;
    auto* battle = loadScreen<tg::ICountryFightWarViewer>(screens::kCountryFightWarViewer);
    if (!battle) return;
    if (m_mapResponse) {
        // Revive points and the own group go in before setResponse, so the screen has them when it
        // takes the data.
        battle->setAttackRevivePoint(m_mapResponse->AttackRevivePoint());
        battle->setDefendRevivePoint(m_mapResponse->DefendRevivePoint());
        const auto& self = m_mapResponse->ClanFightPlayerSelfResponse();
        battle->setSelfGroup(self ? self->Group() : 0);
    }
    battle->setResponse(v);
    battle->setIsCityPoint(own->FunctionTypte() == kAttackCity || own->FunctionTypte() == kDefendCity);
}

void CountryFightMapViewer::setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> d) {
    if (!d || !d->FightSeat()) return;
    const auto& seat = *d->FightSeat();
    if (!seat.IsPoint()) {
        for (CountryFightPath* p : m_paths) {
            if (p->WaytResponse() && p->WaytResponse()->Id() == seat.SeatId()) {
                p->setFightData(*d);
                return;
            }
        }
        return;
    }
    auto* battle = openScreen<tg::ICountryFightWarViewer>(screens::kCountryFightWarViewer);
    if (!battle) {
        // Held until the battle screen is open, but just for the stronghold named by
        // m_sendPointFightId.
        if (seat.SeatId() == m_sendPointFightId) m_tempFightData.push_back(d);
        return;
    }
    const auto& inside = battle->InsideResponse();
    const std::int16_t target = inside ? inside->TargetPointId() : 0;
    // Held duels are passed on before the new one, so they go out in the order they came. Those
    // for another stronghold are discarded. FightSeat can be dereferenced, since a duel without
    // one never gets past the first test.
    auto held = std::move(m_tempFightData);
    m_tempFightData.clear();
    for (const auto& h : held)
        if (h->FightSeat()->SeatId() == target) battle->setFightDateResponse(h);
    if (inside && seat.SeatId() == target) battle->setFightDateResponse(d);
}

void CountryFightMapViewer::StartPointUpgrade(std::int16_t upgradePointId, int countryStrongholdIndex) {
    if (platform::Node* parent = upgradeParnt.get()) parent->setActive(true);
    if (auto* bar = sliderUpgrade.get()) {
        if (CountryFightStronghold* s = GetStronghold(countryStrongholdIndex)) {
            // The bar hangs on the stronghold during the upgrade, and UpgradeStep puts it back
            // under upgradeParnt before hiding that.
            bar->node().setParent(&s->node(), false);
            bar->node().setLocalPosition({bar->node().localPosition().x, 142, 0});
        }
        bar->setValue(1);
    }
    // A later call replaces the point and refills the bar, while the running timer is kept, so
    // steps don't double.
    m_upgradePointId = upgradePointId;
    if (!m_isHasUpdata) {
        invokeRepeating("UpgradeStep", kUpgradeStep, kUpgradeStep);
        m_isHasUpdata = true;
    }
}

void CountryFightMapViewer::UpgradeStep() {
    auto* bar = sliderUpgrade.get();
    // The bar starts at 1 and falls by kUpgradeFall a step, and the request goes out when it is
    // used up. The small limit below absorbs rounding: with a fall of 0.1, ten steps need not land
    // on exactly 0.
    const float v = (bar ? bar->value() : 0) - kUpgradeFall;
    if (bar) bar->setValue(v);
    if (v > 1e-6f) return;
    cancelInvoke("UpgradeStep");
    m_isHasUpdata = false;
    if (bar && upgradeParnt) bar->node().setParent(upgradeParnt.get(), false);
    if (platform::Node* parent = upgradeParnt.get()) parent->setActive(false);
    RequestFactory::SendClanFightRequest(3, m_upgradePointId);
}

void CountryFightMapViewer::AddViewHitTips() { AddViewTips(viewTipTrans ? viewTipTrans.get() : &node()); }

// The show type picks the place, and templateId and parent count only for types without a case of
// their own. Type 3 shows nothing while the player is on the road, because there is no stronghold
// to put it on.
void CountryFightMapViewer::AddViewTip(int templateId, platform::Node* parent, const msg::UIHintResponse& hint) {
    const std::string content = hint.WarningContent().value_or("");
    switch (hint.ShowType()) {
    case 4: {
        auto item = std::make_shared<com::varn::manager::dialog::DialogItem>();
        item->dialogType = com::varn::manager::dialog::DialogType::TrumpetCountry;
        item->requestType = 69;
        item->confirmType = 0;
        item->content = content;
        if (auto* host = com::varn::manager::dialog::DialogManager::instance().environment().noticeHost()) host->OpenDialog(item);
        break;
    }
    case 3:
        if (CountryFightStronghold* s = GetStronghold(m_currentIndex)) AddViewTip2(kTipCountry, &s->node(), content);
        break;
    case 5:
    case 6:
        if (content.empty()) break;
        if (platform::Node* banner = tranCountryTip.get()) {
            banner->setActive(true);
            AddViewTip2(hint.ShowType() == 5 ? kTipCountry2 : kTipCountry3, banner, content);
            // Stops the timer of an earlier tip, which would hide this one before its time.
            cancelInvoke("HideCountryTip");
            invoke("HideCountryTip", kCountryTipTime);
        }
        break;
    default:
        AddViewTip2(templateId, parent, content);
        break;
    }
}

void CountryFightMapViewer::HideCountryTip() {
    if (platform::Node* banner = tranCountryTip.get()) banner->setActive(false);
}

void CountryFightMapViewer::closeWarScreens() {
    if (auto* sm = SceneManager::Instance())
        for (int id : {screens::kCountryFightScreen60901, screens::kCountryFightWarViewer, screens::kCountryFightScreen60905,
                       screens::kCountryFightScreen60906, screens::kCountryFightSkill, screens::kCountryFightScreen60909})
            sm->RemoveScene(id);
}

void CountryFightMapViewer::openCensus(const std::shared_ptr<msg::ClanFightEndAwardResponse>& award) {
    closeWarScreens();
    if (auto* census = loadScreen<tg::ICountryCensusViewer>(screens::kCountryCensusViewer)) census->setResponse(award);
}

// Closes the war screens and, for one of the two bases, pans to it, plays its effect and schedules
// EndFall. For other strongholds it stops after closing the screens.
void CountryFightMapViewer::MovePoint(CountryFightStronghold& cPoint) {
    closeWarScreens();
    m_targetPoint = &cPoint;
    const auto type = cPoint.functionType();
    if (type != kAttackCity && type != kDefendCity) return;
    // Set before the pan, so that awards arriving meanwhile are held until EndFall. Dragging is
    // off so that it doesn't work against the pan.
    m_falling = true;
    if (auto* panel = draggablePanel.get()) panel->dragEnabled = false;
    springTo(vPointMove[type == kAttackCity ? 1 : 2], 4, [this] {
        if (m_targetPoint)
            if (platform::Node* effect = placeTemplate(kCityAttack, &m_targetPoint->node())) effect->destroyAfter(kFallEffectTime);
        invoke("EndFall", kFallAwardDelay);
    });
}

void CountryFightMapViewer::EndFall() {
    m_endPointState = 1;
    // Cleared before the awards open, so any that come from now on are shown directly.
    m_falling = false;
    if (auto* panel = draggablePanel.get()) panel->dragEnabled = true;
    if (m_tempAward) {
        auto award = std::move(m_tempAward);
        m_tempAward = nullptr;
        openCensus(award);
    }
}

// Awards wait only for a fall that is running; a war decided without one shows them at once.
void CountryFightMapViewer::setTempAwardResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> value) {
    if (!value) return;
    if (m_falling) {
        m_tempAward = std::move(value);
        return;
    }
    openCensus(value);
}

}  // namespace com::varn::country::war
