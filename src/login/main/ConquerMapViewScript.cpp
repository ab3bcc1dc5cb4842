/*
 * Runs the conquest map in two modes picked by GameCache::IsWorldMap: the player's own campaign
 * and the countries' world map. In campaign mode, setResponses fills the cities and leads through
 * checkOccupyAnim into unlockMap, whose optional overlay move returns through afterAnim. In world
 * mode, setWorldMapResponse stores who holds what in mapData, and then FightingMap marks the
 * contested city. Both paths share one overlay, one marker and fightingIndex, so each must undo
 * what the other left on the cities. _OnStart has to give the cities their keys first, because
 * records are matched to cities by map id. The cloud cover reports back to the map when the
 * tutorial clears it.
 */
#include "login/main/ConquerMapViewScript.h"

#include <algorithm>
#include <cmath>

#include "battle/view/formation/FormationWidgets.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "data/cache/GeneralManager.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/widgets/UICenter.h"
#include "game/MainHooks.h"
#include "login/main/MainUI.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/pvp/WorldCollect.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::manager::mainui {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;

// Static, so the value outlives one instance of the screen. unlockMap reads it to find the city
// that may still blink from world mode. FightingMap(0) makes it -1, which matches no city.
int ConquerMapViewScript::fightingIndex = 0;

namespace {

// Used both ways: _OnStart sends it as the request type, and setResponses compares the answer's
// CollectType with it to tell state lists from collection results.
constexpr std::uint8_t kStateList = 3;
constexpr std::uint8_t kEnterWorld = 1;
constexpr float kPi = 3.14159265358979f;
constexpr float kBlinkSeconds = 0.2f;
// In degrees, like the campaign's directions, because getUnlockTexturePosition converts by kPi /
// 180. One degree puts the overlay almost level with the city, on its right.
constexpr float kContestedDirection = 1;
constexpr const char* kTakingCaption = "攻占";  // the own campaign's city
constexpr const char* kContestedCaption = "争夺";  // the countries' city at war


// Null for a city without a background texture. unlockMap and FightingMap skip such a city
// entirely, so its lock state stays as it was.
platform::Node* backgroundOf(const ConquerMapItem& item) {
    return item.textureBackground ? &item.textureBackground->node() : nullptr;
}

// Alpha is forced to 1 whatever the input had. COLOR_UNLOCK (1, 0.447, 0.447) becomes (0.9, 0.347,
// 0.347), which gives the blink its second colour.
platform::Color darker(platform::Color c) { return {c.r - 0.1f, c.g - 0.1f, c.b - 0.1f, 1}; }

}  // namespace

// ---- the cloud cover ----------------------------------------------------------------------

void ConquerClound::start() {
    guide::GuideManager::instance().registHandle(this);
    // Remembered so that onDestroy unregisters once, although destroyThis also calls it directly.
    listening = true;
    const bool firstGone = ConquerMapItem::pastStep([] {
        auto t = com::varn::data::cache::general::GeneralManager::instance().SixSecGeneralList();
        return t ? t->guideIdDisableFirstCloud : 0;
    }());
    // When the first tutorial step is already behind the player, these sprites go straight to the
    // alpha that the fade in handleGuide would end on.
    if (firstGone)
        for (auto& s : spriteCloundFirst)
            if (s) s->setAlpha(0);
    // The remaining clouds drift back and forth between their own place and cloudPingPongPosition
    // units to one side, picked at random for each sprite. An existing position tween is reused,
    // so a sprite does not get two that pull at it.
    for (auto& s : spriteCloundOthers) {
        if (!s) continue;
        platform::Node& n = s->node();
        auto* tween = n.getComponentExact<platform::tween::TweenPosition>();
        if (!tween) tween = &n.addComponent<platform::tween::TweenPosition>();
        const platform::Vec3 at = n.localPosition();
        tween->from = at;
        tween->to = {at.x + (Utils::GetRand(0, 10) > 4 ? -cloudPingPongPosition : cloudPingPongPosition), at.y, at.z};
        tween->style = static_cast<int>(platform::tween::Style::PingPong);
        tween->delay = 3;
        tween->duration = 1;
        tween->play(true);
    }
}

// Reacts to two tutorial steps whose ids come from the table. Without the table neither can be
// recognised, so the cover stays. The first check does not return, so if both steps had the same
// id, both effects would run.
void ConquerClound::handleGuide(int guideId) {
    auto table = com::varn::data::cache::general::GeneralManager::instance().SixSecGeneralList();
    if (!table) return;
    if (guideId == table->guideIdDisableFirstCloud) {
        for (auto& s : spriteCloundFirst) {
            if (!s) continue;
            auto& fade = platform::tween::beginTween<platform::tween::TweenAlpha>(s->node(), 0.5f, 0.0f);
            fade.from = 1;
        }
    }
    if (guideId != table->guideIdDisableAllCloud) return;
    for (auto& s : spriteCloundOthers) {
        if (!s) continue;
        platform::Node& n = s->node();
        const platform::Vec3 at = n.localPosition();
        // The UI camera looks at the origin: the left half of the screen is x at most 0.
        const bool left = n.position().x <= 0;
        // Each sprite gets its own start and speed so that the cover breaks up unevenly. With the
        // default fields the delay is up to 0.8 seconds and the duration runs from 2 to 4 seconds.
        const float delay = static_cast<float>(Utils::GetRand(0, 1000)) / 1000.0f * cloudMoveDelay;
        const float duration = cloudMoveDuration * (static_cast<float>(Utils::GetRand(0, 1000)) / 1000.0f + 1);
        auto& move = platform::tween::beginTween<platform::tween::TweenPosition>(n, duration, platform::Vec3{left ? -900.0f : 900.0f, at.y, at.z});
        move.delay = delay;
        // The fade takes 60 percent of the move, so a cloud is invisible before it stops: a 4
        // second move is fully faded 2.4 seconds after its delay.
        auto& fade = platform::tween::beginTween<platform::tween::TweenAlpha>(n, 0.6f * duration, 0.0f);
        fade.from = 1;
        fade.delay = delay;
        const platform::Vec3 scale = n.localScale();
        // Growth factor from 1.3 to 2.3, applied to the sprite's present scale so that differently
        // sized clouds keep their proportions.
        const float grow = static_cast<float>(Utils::GetRand(0, 1000)) / 1000.0f + 1.3f;
        auto& scaleUp = platform::tween::beginTween<platform::tween::TweenScale>(n, duration, platform::Vec3{scale.x * grow, scale.y * grow, 1});
        scaleUp.delay = delay;
    }
    // Must outlast the slowest sprite. With the defaults that one ends after 0.8 + 4 = 4.8
    // seconds, and the cover goes after 6. Whoever raises cloudMoveDelay has to keep this margin.
    invoke("destroyThis", cloudMoveDuration * 3);
}

// Gives back what _OnAwake took away: dragging and the city names. The map is searched among the
// parents, at most 5 levels up, and this has to happen before the node is destroyed.
void ConquerClound::destroyThis() {
    if (auto* map = Utils::findParent<ConquerMapViewScript>(node(), 5)) {
        if (map->draggablePanel) map->draggablePanel->dragEnabled = true;
        map->showMapName();
    }
    // Called by hand so that the guide manager drops the listener right away. The listening flag
    // turns a later second call into a no-op.
    onDestroy();
    node().destroy();
}

void ConquerClound::onDestroy() {
    if (listening) guide::GuideManager::instance().unregistHandle(this);
    listening = false;
}

// ---- the map ------------------------------------------------------------------------------

MainUI* ConquerMapViewScript::findMain() {
    // Looks the HUD up again as long as the reference is empty, so callers may ask before it
    // exists. The result can be null, and each caller checks for that.
    if (!m_main)
        if (MainUI* hud = GetComponentView<MainUI>()) m_main = hud;
    return m_main.get();
}

// Searches by the city's own id, not by its position in the list. Null for an unknown id, which
// lets the record setters drop records for cities that this map does not have.
ConquerMapItem* ConquerMapViewScript::city(std::int32_t mapId) const {
    for (const auto& c : conquerMaps)
        if (c && c->MapId == mapId) return c.get();
    return nullptr;
}

// Takes a position counted from 0, while city() wants an id counted from 1: index 4 restores map
// 5. INT32_MAX is refused because index + 1 would overflow.
void ConquerMapViewScript::RestorationMap(int index) {
    if (index < 0 || index == INT32_MAX) return;
    if (ConquerMapItem* c = city(index + 1)) c->RestorationMap();
}

void ConquerMapViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    InitCountryMapColor();
    // Starts from the scale the template really has, since setCurrentScale computes its correction
    // for the labels from the ratio of old to new scale.
    if (platform::Node* root = scaleRoot.get()) currentScale = root->localScale().x;
    // A player past the step that clears all clouds gets no cover, and keeps dragging and the
    // names. For others, ConquerClound::destroyThis turns both on again.
    if (ConquerMapItem::pastStep(ConquerMapItem::guideIdDisableAllCloud())) return;
    platform::Node* holder = draggablePanel ? draggablePanel->node().parent() : nullptr;
    if (auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(ConquerClound::kTemplateId); tmpl && holder)
        Utils::getInst(tmpl, holder);
    if (draggablePanel) draggablePanel->dragEnabled = false;
    hideMapName();
}

void ConquerMapViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // Map ids run from 1 in item order; a city takes its id from its button's key.
    for (std::size_t i = 0; i < conquerMaps.size(); ++i) {
        ConquerMapItem* c = conquerMaps[i].get();
        if (!c) continue;
        if (c->button) c->button->keyEvent = static_cast<int>(i + 1);
        c->setIsConquer(true);
        c->setScene(this);
    }
    started = true;
    auto& players = PlayerManager::instance();
    // An animation id of -1 means no conquest is waiting to be shown. Otherwise the view goes to
    // the city where the overlay is about to move, not to the current one.
    const std::int32_t anim = players.ConquerAnimationMapId();
    centreOn(anim != -1 ? anim : players.ConquerCurrentMapId(), false);
    findMain();
    if (players.PlayerLevel() >= kExpeditionLevel) Utils::SetActive(objFightingRoot.get(), true);
    // The answers come back through different setters: the state list arrives in setResponses, the
    // world map in setWorldMapResponse.
    if (GameCache::IsWorldMap)
        RequestFactory::GetEnterGameRequest(0, 0, kEnterWorld);
    else
        RequestFactory::sendWorldCollectRequest(kStateList, 0);
    MainHooks::scene().UpdateTellInAdvance();
}

void ConquerMapViewScript::centreOn(std::int32_t mapId, bool spring) {
    // The map is not moved while the cloud cover is still due. afterAnim and _OnStart can
    // therefore call this without checking the tutorial.
    if (!ConquerMapItem::pastStep(ConquerMapItem::guideIdDisableAllCloud())) return;
    // Ids count from 1 and the list from 0, so id 5 reads entry 4. The range check comes first
    // because id 0 would otherwise turn into a huge index.
    if (mapId < 1 || mapId > static_cast<std::int32_t>(conquerMaps.size())) return;
    if (const auto& c = conquerMaps[static_cast<std::size_t>(mapId - 1)]) UICenter::Recenter(&c->node(), spring, true);
}

void ConquerMapViewScript::AddHelpMM(const std::string& text) { node().broadcastMessage("AddHelpTips", text); }

void ConquerMapViewScript::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (BackgroundMusic* music = BackgroundMusic::Live()) music->PlaySound(kMusic, true);
    // The tip strip among the panels shows what waited while another screen was on top.
    node().broadcastMessage("OnReset");
    MainUI* hud = findMain();
    if (hud) {
        hud->InitButton();
        // A store response that waited in the cache only lights the shop tip here. It is then
        // dropped, so the next return to the map does not light the tip again.
        if (GameCache::cacheStoreResponse) {
            Utils::SetActive(hud->shopTipObj.get(), true);
            GameCache::cacheStoreResponse.reset();
        }
    }
    if (!GameCache::IsWorldMap) CheckCanAllCollection();
}

// ---- records --------------------------------------------------------------------------------

void ConquerMapViewScript::setStateResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse> response) {
    if (!response) return;
    // The id is read in the condition, before the response is moved away. Keep that order, since
    // the pointer is empty after the move.
    if (ConquerMapItem* c = city(response->MapID())) c->setStateResponse(std::move(response));
}

void ConquerMapViewScript::setCollectResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse> response) {
    if (!response) return;
    if (ConquerMapItem* c = city(response->MapID())) c->setCollectResponse(std::move(response));
}

void ConquerMapViewScript::setResponses(std::shared_ptr<com::varn::messages::WorldCollectListResponse> response) {
    if (response) {
        const auto& list = response->WorldCollectList();
        if (response->CollectType() == kStateList) {
            // A state list that arrives in world mode is ignored, because applying it would paint
            // the campaign over the countries' flags.
            if (!GameCache::IsWorldMap) {
                if (list)
                    for (const auto& record : *list) setStateResponse(record);
                // Removes the country flags of world mode before the campaign's lock states and
                // colours are put on.
                InitCountryMapColor();
                CheckCanAllCollection();
                if (MainUI* hud = findMain()) hud->ShowIcon();
                checkOccupyAnim();
                Utils::SetActive(objFightingRoot.get(), true);
                // IsShowYun asks for one cloud transition and is cleared once used, so a repeated
                // list does not replay it. isfirst holds it back until a world map response has
                // come in.
                if (!GameCache::isfirst && GameCache::IsShowYun) {
                    InitYun();
                    GameCache::IsShowYun = false;
                }
                if (m_fightTips) m_fightTips->Hide();
            }
        } else if (list) {
            for (const auto& record : *list) setCollectResponse(record);
        }
    }
    // Runs for both kinds of list and for a null response too, so the 150 second collect-all
    // cool-down is set after every answer.
    com::varn::data::cache::CDTimeManager::instance().UpdateCDTime(kCollectAllCd, kCollectAllCdSeconds);
}

void ConquerMapViewScript::setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse> response) {
    if (!response) return;
    // Set before IsShowYun is looked at. From here on, setResponses may play the transition on the
    // way back to the campaign.
    GameCache::isfirst = false;
    GameCache::IsWorldMap = true;
    if (GameCache::IsShowYun) {
        InitYun();
        GameCache::IsShowYun = false;
    }
    MainUI* hud = findMain();
    if (hud) {
        hud->ShowIcon();
        hud->ShowCountryInfro(response);
    }
    // A country the response leaves out holds no city.
    mapData.clear();
    // Countries are numbered 1 to 3. Both the map and the list found in it may be absent, and such
    // a country simply gets no entry in mapData.
    if (const auto& held = response->ClanMapsMap())
        for (std::int32_t k = 1; k <= 3; ++k)
            if (const auto* ids = held->find(k); ids && *ids) mapData[k] = **ids;
    for (std::int32_t k = 1; k <= 3; ++k) {
        const auto found = mapData.find(k);
        for (auto& c : conquerMaps) {
            if (!c) continue;
            if (found != mapData.end() &&
                std::find(found->second.begin(), found->second.end(), c->MapId) != found->second.end())
                c->ShowCountryMap(k);
            c->HideCollectonFlag();
        }
    }
    // Has to come after mapData is filled, because FightingMap looks there for the flag of a city
    // that stops blinking.
    FightingMap(response->FightClanId());
    Utils::SetActive(objFightingRoot.get(), false);
    if (m_fightTips) {
        // The strip needs a start and a target. If either id is 0 there is no attack to show and
        // it is hidden.
        if (response->StartId() != 0 && response->FightClanId() != 0)
            m_fightTips->Init(response->StartId(), response->FightClanId());
        else
            m_fightTips->Hide();
    }
    if (hud) hud->ShowAddtionCdTime(static_cast<std::int32_t>(response->ValidTime()));
}

// ---- city states ---------------------------------------------------------------------------

void ConquerMapViewScript::checkOccupyAnim() {
    auto& p = PlayerManager::instance();
    // Without a waiting animation the settled picture is drawn. The 0 passed as the starting share
    // has no effect there, since unlockMap reads persentFrom only when it animates.
    if (p.ConquerAnimationMapId() == -1)
        unlockMap(p.ConquerCurrentMapId(), 0, p.ConquerCurrentPresent(), static_cast<float>(p.ConquerCurrentDirection()), false);
    else
        unlockMap(p.ConquerAnimationMapId(), p.ConquerAnimationPresentFrom(), p.ConquerAnimationPresentTo(),
                  static_cast<float>(p.ConquerAnimationDirection()), true);
}

platform::Vec3 ConquerMapViewScript::getUnlockTexturePosition(platform::Node& background, float p, float direction) const {
    // A widget's scale is its size: s and c are the widths of the city's area and of the overlay.
    const float s = background.localScale().x;
    const float c = textureUnlock ? textureUnlock->node().localScale().x : 0;
    // Distance between the two centres. With s = 100, c = 40 and direction 0, p = 0 gives 70, so
    // the overlay just touches the city from outside. p = 0.5 gives 20, with its front edge on the
    // city's centre, and p = 1 gives -30, with that edge at the far side.
    const float d = 0.5f * s + 0.5f * c - s * p;
    const float theta = direction * kPi / 180;
    // The depth 0.25 lies between positionCustom (0.2) and positionCurrent (0.3), so the overlay
    // has its own layer between the current city's background and the others.
    return {d * std::cos(theta), d * std::sin(theta), 0.25f};
}

void ConquerMapViewScript::blink(platform::Node& background) {
    // An existing colour tween means the city blinks already. Starting again would take a half
    // darkened colour as the new base, and the city would get darker with each call.
    if (background.getComponentExact<platform::tween::TweenColor>()) return;
    auto* w = background.getComponent<platform::ui::Widget>();
    if (!w) return;
    auto& t = background.addComponent<platform::tween::TweenColor>();
    t.from = w->color;
    t.to = darker(w->color);
    t.duration = kBlinkSeconds;
    t.style = static_cast<int>(platform::tween::Style::PingPong);
    t.play(true);
}

// The colour stays wherever the blink had brought it. unlockMap therefore sets the proper colour
// right after this call, and FightingMap shows the holder's flag again.
void ConquerMapViewScript::stopBlink(platform::Node& background) {
    if (auto* t = background.getComponentExact<platform::tween::TweenColor>()) {
        t->setEnabled(false);
        t->destroy();
    }
}

void ConquerMapViewScript::placeOverlay(const ConquerMapItem& city, platform::Node& background, platform::Vec3 at,
                                        const char* what) {
    if (!textureUnlock) return;
    // Without its picture the overlay names the city it moves onto.
    textureUnlock->setCaption(what + (city.labelName ? city.labelName->text : std::string()));
    platform::Node& overlay = textureUnlock->node();
    // There is one overlay for the whole map, so it is hung beside the background of the city it
    // marks. The position is set after that, because it counts from the new parent.
    overlay.setParent(background.parent(), false);
    overlay.setLocalPosition(at);
    Utils::SetActive(&overlay, true);
}

// Splits the cities around mapId. With mapId 5, entries 0 to 3 are conquered, entry 4 is current
// and the rest are locked, which makes m_unlockSum 4. World mode is left alone, as FightingMap
// sets the states there.
void ConquerMapViewScript::unlockMap(std::int32_t mapId, float persentFrom, float persentTo, float direction, bool isAnim) {
    if (GameCache::IsWorldMap) return;
    m_unlockSum = 0;
    for (std::size_t i = 0; i < conquerMaps.size(); ++i) {
        ConquerMapItem* c = conquerMaps[i].get();
        platform::Node* bg = c ? backgroundOf(*c) : nullptr;
        if (!c || !bg) continue;
        const auto index = static_cast<std::int64_t>(i);
        const bool contested = static_cast<int>(i) == fightingIndex;
        if (index < mapId - 1) {
            // A plundered city keeps its special colour. The contested one is recoloured in any
            // case, because world mode may have left it blinking.
            if (!c->IsPlundered() || contested) {
                stopBlink(*bg);
                c->textureBackground->setColor(COLOR_UNLOCK);
            }
            bg->setLocalPosition(positionCustom);
            c->SetLockState(LockState::UnLock);
            ++m_unlockSum;
        } else if (index > mapId - 1) {
            // Other locked cities need no new colour. Only the city contested in world mode can
            // carry a blink over into this branch.
            if (contested) {
                stopBlink(*bg);
                c->textureBackground->setColor(COLOR_LOCK);
            }
            bg->setLocalPosition(positionCustom);
            c->SetLockState(LockState::Lock);
        } else {
            bg->setLocalPosition(positionCurrent);
            // With isAnim the overlay starts at the old share and moves to the new one, and the
            // city waits in LockState::Wait. The marker and the blink are left to the second call,
            // which afterAnim makes.
            if (isAnim) {
                placeOverlay(*c, *bg, getUnlockTexturePosition(*bg, persentFrom, direction), kTakingCaption);
                if (textureUnlock) {
                    auto& move = platform::tween::beginTween<platform::tween::TweenPosition>(
                        textureUnlock->node(), kOccupyMoveSeconds, getUnlockTexturePosition(*bg, persentTo, direction));
                    move.eventReceiver = node().ref();
                    // Sent by name, so it must match the entry registered in TK_MESSAGES.
                    // Otherwise the city would stay in the Wait state.
                    move.callWhenFinished = "afterAnim";
                }
                c->SetLockState(LockState::Wait);
            } else {
                placeOverlay(*c, *bg, getUnlockTexturePosition(*bg, persentTo, direction), kTakingCaption);
                if (platform::Node* marker = fightingRoot.get()) {
                    marker->setParent(bg->parent(), false);
                    marker->setLocalPosition({0, 0, 0});
                    Utils::SetActive(marker, true);
                }
                blink(*bg);
                c->SetLockState(LockState::Current);
            }
        }
    }
}

// Draws the settled state from the current values and then clears the animation record, so that
// the next checkOccupyAnim does not play the same conquest again.
void ConquerMapViewScript::afterAnim() {
    auto& p = PlayerManager::instance();
    unlockMap(p.ConquerCurrentMapId(), 0, p.ConquerCurrentPresent(), static_cast<float>(p.ConquerCurrentDirection()), false);
    p.resetConquerAnimationState();
    centreOn(p.ConquerCurrentMapId(), true);
}

void ConquerMapViewScript::FightingMap(std::int32_t mapId) {
    m_unlockSum = 0;
    // An id of 0 gives -1, so the loop finds no contested city and treats all of them as ordinary.
    fightingIndex = mapId - 1;
    // Hidden first and shown again only beside a contested city, so no marker is left over from
    // the campaign or an earlier fight.
    Utils::SetActive(fightingRoot.get(), false);
    for (std::size_t b = 0; b < conquerMaps.size(); ++b) {
        ConquerMapItem* c = conquerMaps[b].get();
        platform::Node* bg = c ? backgroundOf(*c) : nullptr;
        if (!c || !bg) continue;
        if (static_cast<std::int64_t>(b) == mapId - 1) {
            c->isFighting = true;
            bg->setLocalPosition(positionCurrent);
            // Share 0 keeps the overlay just outside the city's edge, as the countries' fight has
            // no progress to show.
            placeOverlay(*c, *bg, getUnlockTexturePosition(*bg, 0, kContestedDirection), kContestedCaption);
            if (platform::Node* marker = fightingRoot.get()) {
                marker->setParent(bg->parent(), false);
                marker->setLocalPosition({0, 0, 0});
                Utils::SetActive(marker, true);
            }
            blink(*bg);
            c->SetLockState(LockState::Current);
            continue;
        }
        // Only a city that was blinking needs its look restored. The others keep the flag that
        // setWorldMapResponse has just given them.
        if (bg->getComponentExact<platform::tween::TweenColor>()) {
            stopBlink(*bg);
            for (std::int32_t k = 1; k <= 3; ++k) {
                const auto found = mapData.find(k);
                // The lists hold ids as bytes, so the position plus 1 is cast to match. The first
                // country that holds the city wins.
                if (found != mapData.end() &&
                    std::find(found->second.begin(), found->second.end(), static_cast<std::uint8_t>(b + 1)) !=
                        found->second.end()) {
                    c->ShowCountryMap(k);
                    break;
                }
            }
        }
        bg->setLocalPosition(positionCustom);
        c->SetLockState(LockState::Lock);
        c->isFighting = false;
    }
}

void ConquerMapViewScript::CheckCanAllCollection() {
    const bool any = std::any_of(conquerMaps.begin(), conquerMaps.end(),
                                 [](const auto& c) { return c && c->ResourceType() != 0; });
    MainUI* hud = findMain();
    if (platform::Node* button = hud ? hud->notifyCollection() : nullptr) {
        // The collect-all button shows as soon as one city has a resource waiting, and is hidden
        // again when none has.
        Utils::SetActive(button, any);
        if (any) {
            if (auto* back = button->getComponentInChildren<platform::ui::Sprite>()) back->setSpriteName("10121");
            if (IFunctionNotify* notice = notifyOf(button)) notice->SetState(3, 0, false);
        }
    }
    checkOccupyAnim();
}

void ConquerMapViewScript::InitCountryMapColor() {
    for (auto& c : conquerMaps)
        if (c) c->ShowCountryMap(ConquerMapItem::kNoCountry);
}

// ---- clouds, names and scale --------------------------------------------------------------

void ConquerMapViewScript::InitYun() {
    // One transition at a time: m_yun stays set until HideCloud runs.
    if (m_yun) return;
    platform::Node* holder = draggablePanel ? draggablePanel->node().parent() : nullptr;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCloudTransitionTemplate);
    platform::Node* yun = tmpl && holder ? Utils::getInst(tmpl, holder) : nullptr;
    if (!yun) return;
    m_yun = yun->ref();
    TwYun.clear();
    // These are the child names in the template and must match its spelling, including the capital
    // in "Left". A group that is not found is skipped.
    for (const char* group : {"up", "down", "Left", "right"}) {
        platform::Node* g = yun->findChild(group);
        if (!g) continue;
        for (auto* t : g->getComponentsInChildren<platform::tween::TweenPosition>()) {
            TwYun.emplace_back(t);
            // Only this group reports its end, and that ends the whole transition. If it holds
            // several tweens, the later reports find m_yun empty and do nothing.
            if (std::string_view(group) == "up") {
                t->eventReceiver = node().ref();
                t->callWhenFinished = "HideCloud";
            }
        }
    }
}

void ConquerMapViewScript::HideCloud() {
    TwYun.clear();
    if (platform::Node* yun = m_yun.get()) yun->destroy();
    m_yun = {};
}

void ConquerMapViewScript::setNames(bool shown) {
    // Starts at 1 on purpose: the first entry is map 1, which OnSelectionMap treats as the home
    // city, and its name stays as it is.
    for (std::size_t i = 1; i < conquerMaps.size(); ++i) {
        ConquerMapItem* c = conquerMaps[i].get();
        if (!c) continue;
        if (c->labelName) Utils::SetActive(&c->labelName->node(), shown);
        if (c->spriteBackground) Utils::SetActive(&c->spriteBackground->node(), shown);
    }
}

void ConquerMapViewScript::showMapName() { setNames(true); }

void ConquerMapViewScript::hideMapName() { setNames(false); }

void ConquerMapViewScript::setCurrentScale(float value) {
    // Clamped before the comparison, so zooming on at a limit changes nothing and the labels are
    // not rescaled.
    value = std::clamp(value, minScale, maxScale);
    if (value == currentScale) return;
    if (platform::Node* root = scaleRoot.get()) root->setLocalScale({value, value, 1});
    // Cancels the zoom for names and their backgrounds. Going from 0.8 to 1.0 multiplies them by
    // 0.8, so their size on screen stays the same.
    const float keep = currentScale / value;
    for (auto& c : conquerMaps) {
        if (!c) continue;
        for (platform::Node* n : {c->labelName ? &c->labelName->node() : nullptr,
                                  c->spriteBackground ? &c->spriteBackground->node() : nullptr})
            if (n) n->setLocalScale(n->localScale() * keep);
    }
    currentScale = value;
}

// ---- touches ------------------------------------------------------------------------------

void ConquerMapViewScript::OnGoWorld() {
    if (GameCache::IsWorldMap) return;
    // Below level 30 the player only gets a tip, and neither the lock screen nor IsYuanZhen is
    // touched.
    if (PlayerManager::instance().PlayerLevel() < kExpeditionLevel) {
        if (SceneManager* sm = SceneManager::Live()) sm->AddTips(com::oru::data::ConstDict::Instance().Get(kLevelTip));
        return;
    }
    MainHooks::scene().AddLockScene(screens::kWorldMap, 0);
    GameCache::IsYuanZhen = true;
}

// The index is a map id counted from 1. With current map 5, a touch on 5 sends the dungeon
// request, 1 opens the home city, 2 to 4 open the collection list and 6 does nothing. The current
// map is tested first, so map 1 counts as a dungeon while it is still being conquered.
void ConquerMapViewScript::OnSelectionMap(int index) {
    const std::int32_t current = PlayerManager::instance().ConquerCurrentMapId();
    if (index == current) {
        RequestFactory::SendDungeonRequest(0, index, 0, 0, false, 0, true);
    } else if (index == 1) {
        MainHooks::scene().AddLockScene(screens::kHomeCity, 0);
    } else if (index < current) {
        SceneManager* sm = SceneManager::Live();
        if (auto* list = sm ? dynamic_cast<targets::IMaterialCollectionView*>(sm->loadScene(screens::kMaterialCollection))
                            : nullptr) {
            list->setMapId(index);
            const ConquerMapItem* c = city(index);
            // Takes the first label below the city's node as the list's title. Without a city or a
            // label the title is empty, but the list still gets its map id.
            platform::ui::Label* label = c ? c->node().getComponentInChildren<platform::ui::Label>() : nullptr;
            list->setCollectionName(label ? label->text : std::string());
        }
    }
}

}  // namespace com::varn::manager::mainui
