/*
 * Plays a dungeon run as a side-scrolling scene: a runner stands before a track of gates, fights
 * the current one, then track and background slide left to the next. A list response resets
 * everything and adds gates on a timer until the runner moves in. A fight result is first stored
 * on the view and played later, by the view coming to the front or by the auto run. Figures report
 * the end of a move or motion through an "EndAction" message, and the runner's state at that
 * moment picks the next step. The pending result, the auto-run list and the runner's state
 * together decide whether a new fight may be asked for.
 */
#include "pve/tollgate/TollgateView.h"

#include <algorithm>

#include "battle/actors/AIInterfaces.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/AISkillLite.h"
#include "battle/model/ModelManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pve {

using com::oru::ai::AIOrder;
using com::oru::message::BehaviorState;
using data::cache::GameCache;
using data::cache::PlayerManager;

namespace {

using com::varn::manager::setActive;
using com::oru::data::constText;
std::string format(int id, const std::string& arg) { return manager::compositeFormat(constText(id), {arg}); }
// The run's own behaviour states of a role model.
constexpr int kIdleMotion = 0, kRunMotion = 3, kAttackMotion = 9, kFlyDeadMotion = 38;
constexpr int kSecretManualFunction = 60205;
constexpr int kExploitText = 2203, kItemText = 10492, kMoneyText = 2201, kFragmentText = 2209;

// Set in _OnAwake and cleared in _OnDestroy, so Instance() gives null while no view is up.
TollgateViewScript* s_instance = nullptr;
}  // namespace

// ---- a figure ----

int TollgateFightScript::ownImageId() { return PlayerManager::instance().Sex() == 1 ? 10001 : 10002; }

// The stored value is held to 1..8 before it picks a texture: 0 becomes 1 and 12 becomes 8.
std::uint8_t TollgateFightScript::ownTextureIndex() {
    const auto raw = static_cast<std::uint8_t>(
        data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(data::cache::Property::textureIndex)));
    return static_cast<std::uint8_t>(std::clamp<int>(raw, 1, 8));
}

// Null until a model has arrived, and again after setResponse drops one for a different image, so
// callers test it each time.
AIOrder* TollgateFightScript::order() const { return m_order.get(); }

// A hero's image depends on the player state alone and can load at once. Other model figures wait
// for setResponse, because their image is chosen from the checkpoint number.
void TollgateFightScript::start() {
    if (isOrder && isHero) loadModel(ownImageId(), ownTextureIndex());
}

// The state is recorded even when no clip or model can show it. The view's decisions read the
// recorded state, not what is on screen.
void TollgateFightScript::setState(std::uint8_t state) {
    m_state = state;
    SetGuanYuState(state);
}

// Shows a state either as a sprite clip or as a motion of the loaded model, depending on isOrder.
// A state with no clip in the table leaves the running clip as it is.
void TollgateFightScript::SetGuanYuState(std::uint8_t state) {
    if (!isOrder) {
        platform::ui::SpriteAnimation* clip = spriteAnimation.get();
        if (!clip || state >= m_players.size()) return;
        const Property& p = m_players[state];
        clip->namePrefix = p.spriteName;
        clip->framesPerSecond = p.framer;
        clip->startDelay = p.delay;
        clip->loop = p.loop;
        // For type 0 a finished clip is reported from the attack state upwards, so idling and
        // running stay silent. The other types have just two clips, and there everything from kRun
        // on is reported.
        const bool reports = m_playerType == 0 ? state >= kAttack : state >= kRun;
        // The clip may end after the figure is gone, so the callback holds a reference that it
        // checks instead of a bare this.
        platform::ComponentRef<TollgateFightScript> self(this);
        clip->onFinished = reports ? std::function<void(platform::ui::SpriteAnimation&)>([self](auto&) {
            if (auto* f = self.get()) f->EndToFight();
        })
                                   : nullptr;
        // The sprite list is rebuilt after the new prefix is set, and the clip is then rewound so
        // that it starts at its first frame.
        clip->RebuildSpriteList();
        clip->ResetToBeginning();
        return;
    }
    AIOrder* model = order();
    if (!model || state > kHit) return;
    platform::ComponentRef<TollgateFightScript> self(this);
    auto ended = [self](AIOrder*, const com::oru::ai::Args&) {
        if (auto* f = self.get()) f->EndToFight();
    };
    switch (state) {
        case kIdle: model->Active(static_cast<BehaviorState>(kIdleMotion)); break;
        case kRun: model->Active(static_cast<BehaviorState>(kRunMotion)); break;
        case kAttack: {
            auto e = std::make_shared<com::oru::ai::AIOrderEvent>();
            e->onStopMotion = ended;
            model->Active(static_cast<BehaviorState>(kAttackMotion), e);
            break;
        }
        // The hit state splits by role: a hero goes on running and reports nothing, while any
        // other figure plays its falling motion and reports when that stops.
        default:
            if (isHero) {
                model->Active(static_cast<BehaviorState>(kRunMotion));
            } else {
                auto e = std::make_shared<com::oru::ai::AIOrderEvent>();
                e->onStopMotion = ended;
                model->Active(static_cast<BehaviorState>(kFlyDeadMotion), e);
            }
            break;
    }
}

// The clip table is indexed by the state number, so the order of its entries matters. The call
// ends by putting the figure into idle, which makes it wrong to call in the middle of a fight
// motion.
void TollgateFightScript::setPlayerType(std::uint8_t type) {
    m_playerType = type;
    switch (type) {
        case 0: m_players = {{"10000", 8, 0.2f, true}, {"10001", 12, 0, true}, {"10002", 12, 0, false}}; break;
        case 1: m_players = {{"10004", 8, 0, true}, {"10005", 8, 0, false}}; break;
        default: m_players = {{"10006", 12, 0, true}, {"10007", 16, 0, false}}; break;
    }
    if (!isOrder && spriteAnimation) spriteAnimation->node().setActive(true);
    setState(kIdle);
}

// Picks the model for a general and replaces the shown one only if the image differs. Sprite
// figures just keep the response.
void TollgateFightScript::setResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> general) {
    m_response = std::move(general);
    if (!isOrder || !m_response) return;
    int image = 0;
    std::uint8_t textureIndex = 3;
    if (isHero) {
        image = ownImageId();
        textureIndex = ownTextureIndex();
    } else {
        // Every fifth checkpoint gets its own model: number 10 gives 20003, number 12 gives 20005.
        image = m_response->CheckPointsNum() % 5 == 0 ? 20003 : 20005;
    }
    m_imageId = image;
    // The comparison uses the image of the model that actually arrived. Clearing m_order
    // afterwards is what lets the check below load the new one.
    if (AIOrder* model = order(); model && m_loadedImage != image) {
        model->node().setActive(false);
        model->node().destroy();
        m_order = {};
    }
    if (!order()) loadModel(image, textureIndex);
}

// Load can hand the model back directly or through the callback, and both paths store the model
// with its image number. Without a parent node nothing is loaded.
void TollgateFightScript::loadModel(int image, std::uint8_t textureIndex) {
    platform::Node* parent = transGeneral.get();
    if (!parent) return;
    platform::ComponentRef<TollgateFightScript> self(this);
    auto loaded = [self, image](AIOrder* model) {
        TollgateFightScript* f = self.get();
        if (!f || !model) return;
        f->m_order = model;
        f->m_loadedImage = image;
        model->Active(static_cast<BehaviorState>(kIdleMotion));
    };
    AIOrder* made = com::oru::manager::ModelManager::Instance().Load(image, parent, true, textureIndex, loaded, false,
                                                                     false, false, 1);
    m_imageId = image;
    if (made) {
        m_order = made;
        m_loadedImage = image;
    }
}

// MparntView decides who hears about the end: _OnAwake points the runner's at the view itself.
// With no receiver set the report is dropped.
void TollgateFightScript::EndToFight() {
    if (platform::Node* receiver = MparntView.get()) receiver->sendMessage("EndAction", this);
}

// Slides the figure to a local position over kMoveSeconds. A second call during a move is ignored,
// not queued.
void TollgateFightScript::Move(platform::Vec3 to) {
    if (m_moving) return;
    m_moving = true;
    auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(node(), kMoveSeconds, to);
    platform::ComponentRef<TollgateFightScript> self(this);
    tween.onFinished = [self](platform::tween::Tweener& t) {
        TollgateFightScript* f = self.get();
        if (!f) return;
        t.destroy();
        // The move flag and the idle state are settled before the message goes out. The view's
        // EndAction reads a state below kAttack as an arrival, and a receiver may start another
        // Move straight away.
        f->m_moving = false;
        f->setState(kIdle);
        if (platform::Node* receiver = f->MparntView.get()) receiver->sendMessage("EndAction", f);
    };
}

// ---- a gate ----

void TollgateItemScript::setResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> general) {
    m_response = std::move(general);
    if (m_response) Init();
}

// Also runs again when a fight result arrives for a gate already on the track, so it must cope
// with a gate that is set up. It puts the figure back to idle through setPlayerType.
void TollgateItemScript::Init() {
    if (labelName) {
        labelName->markup = false;
        labelName->setText(m_response->GeneralName().value_or(""));
    }
    if (TollgateFightScript* f = fight.get()) {
        f->setResponse(m_response);
        f->setPlayerType(m_response->ImageID() == 10004 ? 1 : 2);
    }
    // A general that can no longer be fought marks the gate as passed. The opposite value changes
    // nothing, since a passed gate stays passed.
    setIsPassTollgate(!m_response->IsCanFight());
}

// Turns the current-gate look on or off. The marker is created once and remembered in m_marker, so
// repeated calls with true do not stack markers.
void TollgateItemScript::setIsCurrentTollgate(bool current) {
    if (TollgateFightScript* f = fight.get(); f && f->playerAlpha) {
        if (current) {
            f->playerAlpha->play(true);
        } else {
            f->playerAlpha->setEnabled(false);
        }
    }
    if (current) {
        if (!m_marker.get()) {
            if (platform::Node* marker = manager::Utils::getInst(manager::Utils::LoadResource(objPrfabsFight), &node())) {
                marker->setName("Current");
                marker->setActive(true);
                m_marker = marker->ref();
            }
        }
    } else if (platform::Node* marker = m_marker.get()) {
        marker->setActive(false);
        marker->destroy();
        m_marker = {};
    }
}

// One way and once per gate: false and repeated calls return early. It plays the pass effect,
// removes the current marker and leaves the final hiding to OnFinishShowPass after kPassSeconds.
void TollgateItemScript::setIsPassTollgate(bool passed) {
    if (!passed || m_isPass) return;
    m_isPass = true;
    setActive(spriteStrategyIcon, false);
    if (platform::Node* pass = activeTween.get()) {
        pass->setActive(true);
        if (auto* t = pass->getComponent<platform::tween::Tweener>()) {
            t->resetToBeginning();
            t->play(true);
        }
    }
    setIsCurrentTollgate(false);
    invoke("OnFinishShowPass", kPassSeconds);
}

void TollgateItemScript::OnFinishShowPass() {
    setActive(activeTween, false);
    if (labelName) labelName->node().setActive(false);
    // The beaten general leaves the road, as one beaten in the run does when its hit ends.
    if (TollgateFightScript* f = fight.get()) f->node().setActive(false);
}

// Takes a figure's "EndAction" report, hides the figure and passes the gate. If the response had
// already passed the gate, just the hiding has an effect.
void TollgateItemScript::EndAction(TollgateFightScript* player) {
    if (player) player->node().setActive(false);
    setIsPassTollgate(true);
}

// Asks the server for a fight against this gate's general. Nothing changes on screen here; the
// scene waits for the answer in setTollgateResponse.
void TollgateItemScript::OnTollFight() {
    if (!m_response || !m_view || !m_view->IsCanFight()) return;
    io::RequestFactory::SendThroughDungeonRequest(2, TollgateViewScript::kDungeonId, DungeonMapID,
                                                  m_response->General_id());
}

// Replaces the tips still waiting. The old timer is cancelled first, as two running timers would
// take tips from the same list at double pace.
void TollgateItemScript::setTips(std::vector<std::string> tips) {
    m_tips = std::move(tips);
    if (m_tips.empty()) return;
    cancelInvoke("AddTips");
    invokeRepeating("AddTips", kFirstTip, kTipEvery, [this] { AddTips(); });
}

// Shows one waiting tip per tick, oldest first. With three tips the fourth tick finds the list
// empty and stops the timer.
void TollgateItemScript::AddTips() {
    if (m_tips.empty()) {
        cancelInvoke("AddTips");
        return;
    }
    if (platform::Node* tip = manager::Utils::getInst(manager::Utils::LoadResource(prefabsTips), &node(), {0, 60, 0})) {
        tip->setActive(true);
        if (auto* label = tip->getComponentInChildren<platform::ui::Label>()) label->setText(m_tips.front());
    }
    m_tips.erase(m_tips.begin());
}

// ---- the run ----

TollgateViewScript* TollgateViewScript::Instance() { return s_instance; }

void TollgateViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    s_instance = this;
    platform::ComponentRef<TollgateViewScript> self(this);
    m_launchHook = com::oru::ai::AIEventDelegate::onLanuch.add([self](AIOrder* host, const com::oru::ai::Args& args) {
        if (auto* v = self.get()) v->lanuchSkill(host, args);
    });
    // The positions taken here are the ones setResponse returns the track, runner and background
    // tiles to, so they must be read before anything moves.
    if (platform::Node* track = grid.get()) m_gridInit = track->localPosition();
    if (TollgateFightScript* runner = fight.get()) {
        m_startInit = runner->node().localPosition();
        runner->MparntView = node().ref();
        runner->setPlayerType(0);
    }
    if (!tollgateBackgrounds.empty() && tollgateBackgrounds[0]) m_backgroundStart = tollgateBackgrounds[0]->node().localPosition();
}

void TollgateViewScript::_OnDestroy() {
    m_launchHook.release();
    // Cleared only if it still points here, so a view that has registered itself since then keeps
    // its place.
    if (s_instance == this) s_instance = nullptr;
    SceneViewer::_OnDestroy();
}

void TollgateViewScript::lanuchSkill(AIOrder* host, const std::vector<std::any>& args) {
    if (!host || args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // with other arguments is passed over.
    const auto* skill = std::any_cast<std::shared_ptr<com::oru::message::SkillLite>>(&args[0]);
    if (!skill || !*skill) return;
    (*skill)->setIsNextSkill(false);
    host->_Host()->_Lanucher()->LanuchLite(*skill, host->_Host()->_Attribute()->_IgnoreTimeScale(), -1);
}

// An idle runner is not enough. A stored result that has not finished playing, or an auto run in
// progress, also blocks a new fight.
bool TollgateViewScript::IsCanFight() const {
    const TollgateFightScript* runner = fight.get();
    return runner && runner->State() == TollgateFightScript::kIdle && !m_fightList && !m_tollgateResponse;
}

// Places the tiles edge to edge, taking a tile's x scale as its width. From 0 with widths of 100
// they stand at 0, 100 and 200.
void TollgateViewScript::layoutBackgrounds() {
    platform::Vec3 at = m_backgroundStart;
    for (const auto& ref : tollgateBackgrounds) {
        if (!ref) continue;
        platform::Node& tile = ref->node();
        tile.setLocalPosition(at);
        at.x += tile.localScale().x;
    }
}

// Rebuilds the whole scene for a new list; a null value leaves the present run alone.
void TollgateViewScript::setResponse(std::shared_ptr<msg::ThroughDungeonGeneralListResponse> value) {
    if (!value) return;
    m_response = std::move(value);
    // A new list starts the run afresh: nothing of an earlier list's fight or auto run plays on it.
    cancelInvoke("AddTollgate");
    m_tollgateResponse.reset();
    m_updateTollgate = false;
    // Minus one means that no gate is waiting to become current.
    m_nextTollgateIndex = -1;
    m_fightList.reset();
    m_autoTollgateIndex = 0;
    m_current = {};
    if (platform::Node* track = grid.get()) {
        // A scroll still under way would go on moving the track after the reset, so its tween is
        // disabled before the position is restored. The background gets the same treatment below.
        if (auto* t = track->getComponentExact<platform::tween::TweenPosition>()) t->setEnabled(false);
        track->setLocalPosition(m_gridInit);
    }
    if (TollgateFightScript* runner = fight.get()) runner->node().setLocalPosition(m_startInit);
    m_lastTollgate = {static_cast<float>(TollGateValue), 0, 0};
    // The runner's first arrival raises this to 0, which is too low to start a fight. OnCeshi then
    // sets it to 1 with the first result.
    m_tollGateLevel = -1;
    m_maxTollGateNum = 3;
    m_backgroundMove = 0;
    if (platform::Node* back = objectTollgateBackground.get()) {
        if (auto* t = back->getComponentExact<platform::tween::TweenPosition>()) t->setEnabled(false);
        back->setLocalPosition({0, 0, 0});
    }
    layoutBackgrounds();
    for (auto& ref : m_tollList)
        if (TollgateItemScript* gate = ref.get()) {
            gate->node().setActive(false);
            gate->node().destroy();
        }
    m_tollList.clear();
    m_initToll = true;

    if (tollGateName) tollGateName->setText(m_response->CurrentDungeonMapName().value_or(""));
    if (tollGateInfo) tollGateInfo->setText(m_response->DropItem().value_or(""));
    if (auto* button = buttonAutoTollgate.get() ? buttonAutoTollgate->getComponent<manager::UIButtonEventScript>() : nullptr)
        button->setState(m_response->CanAatomatic());
    for (auto& tile : tollgateBackgrounds)
        if (tile) tile->texturePath = "Ui/" + std::to_string(m_response->Cg_image_id());

    const auto& generals = m_response->ThroughDungeonGeneralResponseList();
    if (generals && tollGateProgressRate) {
        for (auto it = generals->rbegin(); it != generals->rend(); ++it)
            if (*it && (*it)->CheckPointsNum() == m_response->NotPassCheckPointsNum()) {
                // The same "current gate" line the runner's later steps write.
                tollGateProgressRate->setText(format(kProgressText, (*it)->GeneralName().value_or("")));
                break;
            }
    }
    if (generals && !generals->empty() && generals->front()) {
        // If the first general is the current one, gates start at PlayerValue and the runner stops
        // at the track's own x. Otherwise they start at TollGateValue and the value 4 makes
        // AddTollgate send the runner PlayerValue further.
        if (m_response->CurrentCheckPointsNum() == generals->front()->CheckPointsNum()) {
            m_lastTollgate.x = static_cast<float>(PlayerValue);
            m_maxTollGateNum = 3;
        } else {
            m_maxTollGateNum = 4;
        }
    }
    invoke("AddTollgate", kAddEvery, [this] { AddTollgate(); });
}

// Creates a gate at the next free spot on the track and returns null, with that spot unused, if
// the track, general or prefab is lacking. Spots are local to the track, so scrolling does not
// disturb them.
TollgateItemScript* TollgateViewScript::AddTollgateByResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> general,
                                                              bool isCurrent) {
    platform::Node* track = grid.get();
    if (!track || !general) return nullptr;
    auto* gate = manager::Utils::getInst<TollgateItemScript>(manager::Utils::LoadResource(prefabTollgateItem), track);
    if (!gate) return nullptr;
    gate->node().setLocalPosition(m_lastTollgate);
    gate->node().setName("Gate" + std::to_string(general->General_id()));
    gate->setView(this);
    gate->setResponse(general);
    // Must follow setResponse: a general already beaten clears the current mark there, and this
    // call has the last word.
    gate->setIsCurrentTollgate(isCurrent);
    gate->DungeonMapID = m_response ? m_response->CurrentDungeonMapId() : 0;
    m_lastTollgate.x += static_cast<float>(TollGateValue);
    m_tollList.emplace_back(gate);
    return gate;
}

// Adds one gate per call and reschedules itself. With six generals it stops at four gates, with
// two generals at two, and then sends the runner in.
void TollgateViewScript::AddTollgate() {
    if (!m_response) return;
    const auto& generals = m_response->ThroughDungeonGeneralResponseList();
    if (!generals || generals->empty()) return;
    const std::size_t n = m_tollList.size();
    if (n < generals->size()) {
        const auto& general = (*generals)[n];
        AddTollgateByResponse(general, general && general->CheckPointsNum() == m_response->CurrentCheckPointsNum());
    }
    if (m_tollList.size() <= 3 && m_tollList.size() < generals->size()) {
        invoke("AddTollgate", kAddEvery, [this] { AddTollgate(); });
        return;
    }
    // The run-in happens once per list; setResponse arms it again.
    if (!m_initToll) return;
    m_initToll = false;
    TollgateFightScript* runner = fight.get();
    platform::Node* track = grid.get();
    if (!runner || !track) return;
    runner->setState(TollgateFightScript::kRun);
    const float x = track->localPosition().x + (m_maxTollGateNum == 4 ? static_cast<float>(PlayerValue) : 0.f);
    runner->Move({x, 0, 0});
}

// Stores a result for a gate on the track, matched by General_id, without playing it. A general
// with no gate is appended to the list and gets a gate instead, and m_updateTollgate stays as it
// was, which AutoTollgate relies on.
void TollgateViewScript::setTollgateResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> value) {
    if (!value || !m_response) return;
    for (std::size_t i = 0; i < m_tollList.size(); ++i) {
        TollgateItemScript* gate = m_tollList[i].get();
        if (gate && gate->Response() && gate->Response()->General_id() == value->General_id()) {
            m_tollgateResponse = std::move(value);
            m_current = gate;
            m_updateTollgate = true;
            // May equal the number of gates when the last one was fought;
            // EndToMoveByGridPlayerAction checks the range before using it.
            m_nextTollgateIndex = static_cast<int>(i) + 1;
            return;
        }
    }
    auto generals = m_response->ThroughDungeonGeneralResponseList();
    if (!generals) {
        generals = std::make_shared<std::vector<std::shared_ptr<msg::ThroughDungeonGeneralResponse>>>();
        m_response->setThroughDungeonGeneralResponseList(generals);
    }
    generals->push_back(value);
    AddTollgateByResponse(value, value->CheckPointsNum() == m_response->CurrentCheckPointsNum());
}

void TollgateViewScript::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    OnStartTollFight();
}

// Plays a stored result once: the flag drops first, so coming to the front again does not repeat
// the fight.
void TollgateViewScript::OnStartTollFight() {
    if (!m_updateTollgate) return;
    m_updateTollgate = false;
    // Has to come before the fight starts, because giving the gate its response puts its figure
    // back to idle and would undo the hit state.
    if (m_tollgateResponse && m_current) m_current->setResponse(m_tollgateResponse);
    OnCeshi();
}

// Moves background and track left by the same distance in the same time. The background's end may
// recycle a tile, while the track's end carries the run on through then.
void TollgateViewScript::scroll(int distance, void (TollgateViewScript::*then)()) {
    m_backgroundMove += distance;
    platform::ComponentRef<TollgateViewScript> self(this);
    if (platform::Node* back = objectTollgateBackground.get()) {
        platform::Vec3 to = back->localPosition();
        to.x -= static_cast<float>(distance);
        platform::tween::beginTween<platform::tween::TweenPosition>(*back, kScrollSeconds, to).onFinished =
            [self](platform::tween::Tweener&) {
                if (auto* v = self.get()) v->EndToMoveByBackground();
            };
    }
    platform::Node* track = grid.get();
    if (!track) return;
    platform::Vec3 to = track->localPosition();
    to.x -= static_cast<float>(distance);
    platform::tween::beginTween<platform::tween::TweenPosition>(*track, kScrollSeconds, to).onFinished =
        [self, then](platform::tween::Tweener&) {
            if (auto* v = self.get()) (v->*then)();
        };
}

// The first fight after a new list starts on the spot, since the run-in has already brought the
// runner up. Later fights run PlayerValue closer first.
void TollgateViewScript::OnCeshi() {
    if (m_tollGateLevel < 1) {
        m_tollGateLevel = 1;
        PlayerToFight();
        return;
    }
    if (TollgateFightScript* runner = fight.get()) runner->setState(TollgateFightScript::kRun);
    scroll(PlayerValue, &TollgateViewScript::PlayerToFight);
}

// Starts the attack and the gate's hit together. During an auto run it also turns the current
// result into reward tips.
void TollgateViewScript::PlayerToFight() {
    if (TollgateFightScript* runner = fight.get()) runner->setState(TollgateFightScript::kAttack);
    if (TollgateItemScript* gate = m_current.get(); gate && gate->fight) gate->fight->setState(TollgateFightScript::kHit);
    if (!m_fightList) return;
    const auto& results = m_fightList->ThroughFightResponseList();
    if (!results || m_autoTollgateIndex >= static_cast<int>(results->size())) {
        m_autoTollgateIndex = 0;
        m_fightList.reset();
        return;
    }
    const auto& result = (*results)[static_cast<std::size_t>(m_autoTollgateIndex)];
    if (!result) return;
    std::vector<std::string> tips;
    // Only amounts above zero make a tip: exploit 50, money 0, no item and 2 fragments give two
    // tips.
    if (result->Exploit() > 0) tips.push_back(format(kExploitText, std::to_string(result->Exploit())));
    if (result->ItemID() > 0) tips.push_back(format(kItemText, result->ItemName().value_or("")));
    if (result->Money() > 0) tips.push_back(format(kMoneyText, std::to_string(result->Money())));
    if (result->Fragment() > 0) tips.push_back(format(kFragmentText, std::to_string(result->Fragment())));
    if (TollgateItemScript* gate = m_current.get(); gate && !tips.empty()) gate->setTips(std::move(tips));
}

// Hears both of the runner's reports. A state below kAttack means a Move has arrived; otherwise
// the attack is over and the scene scrolls on.
void TollgateViewScript::EndAction(TollgateFightScript* player) {
    TollgateFightScript* runner = fight.get();
    if (!player || player != runner || player->PlayerType() != 0) return;
    if (runner->State() < TollgateFightScript::kAttack) {
        if (++m_tollGateLevel >= 1) PlayerToFight();
        return;
    }
    runner->setState(TollgateFightScript::kRun);
    scroll(PlayerMoveDistance, &TollgateViewScript::EndToMoveByGridPlayerAction);
}

// Closes a fight once the track has stopped: the runner idles, the next gate becomes current, and
// an auto run moves to its next result.
void TollgateViewScript::EndToMoveByGridPlayerAction() {
    if (TollgateFightScript* runner = fight.get()) runner->setState(TollgateFightScript::kIdle);
    if (m_nextTollgateIndex != -1 && m_nextTollgateIndex < static_cast<int>(m_tollList.size())) {
        if (TollgateItemScript* next = m_tollList[static_cast<std::size_t>(m_nextTollgateIndex)].get();
            next && next->Response()) {
            next->setIsCurrentTollgate(true);
            if (m_response) m_response->setCurrentCheckPointsNum(next->Response()->CheckPointsNum());
            if (tollGateProgressRate)
                tollGateProgressRate->setText(format(kProgressText, next->Response()->GeneralName().value_or("")));
        }
        m_nextTollgateIndex = -1;
    }
    // Done after the next gate's index has been used, because removing the front gate shifts the
    // others down by one: index 3 would then mean the old gate 4.
    if (m_tollList.size() > 5) {
        if (TollgateItemScript* first = m_tollList.front().get()) first->node().destroy();
        m_tollList.erase(m_tollList.begin());
    }
    if (m_fightList) {
        ++m_autoTollgateIndex;
        AutoTollgate();
    }
    // A result that is stored but not yet played keeps its response. Otherwise it is dropped,
    // which lets IsCanFight allow the next fight.
    if (!m_updateTollgate) m_tollgateResponse.reset();
}

// Once the background has moved kRecycleAt, the leftmost tile goes behind the third. With A, B, C
// at 0, 100, 200 and widths of 100, A moves to 300 and the order becomes B, C, A, so index 0 is
// again the leftmost.
void TollgateViewScript::EndToMoveByBackground() {
    if (m_backgroundMove < kRecycleAt || tollgateBackgrounds.size() < 3) return;
    auto& tiles = tollgateBackgrounds;
    if (!tiles[0] || !tiles[2]) return;
    platform::Node& last = tiles[2]->node();
    platform::Vec3 at = last.localPosition();
    at.x += last.localScale().x;
    tiles[0]->node().setLocalPosition(at);
    std::rotate(tiles.begin(), tiles.begin() + 1, tiles.begin() + 3);
    m_backgroundMove = 0;
}

void TollgateViewScript::setTollgateFightList(std::shared_ptr<msg::ThroughFightListResponse> value) {
    if (!value) return;
    m_fightList = std::move(value);
    m_autoTollgateIndex = 0;
    AutoTollgate();
}

// Walks the results until one has a gate to fight, starts that scene and returns.
// EndToMoveByGridPlayerAction raises the index and calls back in; running out of results ends the
// auto run.
void TollgateViewScript::AutoTollgate() {
    while (m_fightList) {
        const auto& results = m_fightList->ThroughFightResponseList();
        const int count = results ? static_cast<int>(results->size()) : 0;
        if (m_autoTollgateIndex >= count) {
            m_autoTollgateIndex = 0;
            m_fightList.reset();
            return;
        }
        const auto& result = (*results)[static_cast<std::size_t>(m_autoTollgateIndex)];
        if (result && result->ThroughDungeonGeneralResponse())
            setTollgateResponse(result->ThroughDungeonGeneralResponse());
        bool found = false;
        const TollgateItemScript* lastGate = m_tollList.empty() ? nullptr : m_tollList.back().get();
        if (lastGate && lastGate->Response()) {
            // Looks ahead so the track does not run out of gates: if the last gate has id 107, a
            // later result for 108 supplies the next one.
            const int wanted = lastGate->Response()->General_id() + 1;
            for (int k = m_autoTollgateIndex + 1; k < count && !found; ++k) {
                const auto& later = (*results)[static_cast<std::size_t>(k)];
                if (later && later->ThroughDungeonGeneralResponse() &&
                    later->ThroughDungeonGeneralResponse()->General_id() == wanted) {
                    setTollgateResponse(later->ThroughDungeonGeneralResponse());
                    found = true;
                }
            }
        }
        const auto& spares = m_fightList->ThroughDungeonGeneralResponseList();
        // Without such a result a spare general fills the track, up to six gates. It is taken off
        // the list so that it is not placed twice.
        if (!found && spares && !spares->empty() && m_tollList.size() <= 5) {
            AddTollgateByResponse(spares->front(), false);
            spares->erase(spares->begin());
        }
        if (m_updateTollgate) {
            OnStartTollFight();
            return;
        }
        // A result for no gate on the track has no scene to play: the run goes on with the next
        // result instead of waiting for a scene that never comes.
        ++m_autoTollgateIndex;
    }
}

void TollgateViewScript::OnBarrierOperating(int operatingType) {
    if (!m_response) return;
    switch (operatingType) {
        case 1: {
            const TollgateFightScript* runner = fight.get();
            // An auto run needs the server's permission, no other auto run, a finished run-in and
            // an idle runner.
            if (!m_response->CanAatomatic() || m_fightList || m_initToll || !runner ||
                runner->State() != TollgateFightScript::kIdle)
                return;
            io::RequestFactory::SendThroughDungeonRequest(4, m_response->CurrentDungeonMapId(),
                                                          m_response->CurrentDungeonMapId(), 0);
            return;
        }
        case 2:
            if (!m_fightList)
                io::RequestFactory::SendThroughDungeonRequest(3, m_response->CurrentDungeonMapId(),
                                                              m_response->CurrentDungeonMapId(), 0);
            return;
        case 3:
            // Pointed at the manuals before it opens, so that its start finds the pointer.
            GameCache::Save_Function_Id = kSecretManualFunction;
            if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kInvestitureViewSript);
            return;
        default:
            return;
    }
}

}  // namespace com::varn::pve
