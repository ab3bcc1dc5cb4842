/*
 * Animates dice throws around answers that arrive from the server through setResponse(). A throw
 * sets the dice bouncing and sends the request; the answer raises EndMove on each die, and a die
 * that has slowed enough flies to a landing slot and reports to GetTouZiValue(). A re-throw spins
 * dice in place and reports through the same method, which counts the reports and then calls
 * SetAwardInfo(). The busy flags stay set from the request until SetAwardInfo() clears them, and a
 * ten second timer runs giveUp() when no faces come.
 */
#include "commerce/TouZiViewScript.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Events.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/Turnplate.h"
#include "protocol/rules/items/EventRules.h"

namespace com::varn::commerce {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using manager::ConstData;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::oru::data::constText;

// Gives a shared empty list when there is no answer or no faces, so callers can test TIndex
// against size() without a null check. Otherwise the reference points into the answer and is good
// only while that answer is held.
const std::vector<std::int32_t>& points(const msg::RollDiceResponse* r) {
    static const std::vector<std::int32_t> none;
    return r && r->RollPoints() ? *r->RollPoints() : none;
}

const char* faceSprite(int value) {
    if (value < 0 || value >= static_cast<int>(ConstData::TouZiSpriteNames.size())) return nullptr;
    return ConstData::TouZiSpriteNames[static_cast<std::size_t>(value)];
}

// What a die's box says while no throw stands.
constexpr const char* kUnthrownCaption = "?";

// The pips a face shows, written on its box where the picture is missing: face value v has
// v + 1 pips.
std::string facePips(const std::string& sprite) {
    for (std::size_t i = 0; i < ConstData::TouZiSpriteNames.size(); ++i)
        if (sprite == ConstData::TouZiSpriteNames[i]) return std::to_string(i + 1);
    return {};
}

}  // namespace

// ---- one die

void TouZiItwmScript::setIsSpriteAnimation(bool on) {
    isSpriteAnimatio = on;
    m_faceClock = 0;
}

void TouZiItwmScript::setTouZiSpriteName(const std::string& name) {
    touZiSpriteName = name;
    setIsSpriteAnimation(false);
    if (sprite) {
        sprite->setSpriteName(name);
        sprite->setCaption(facePips(name));
    }
}

// Starts or ends a spin. Ending waits until maxTime has passed since the start: an answer after
// 0.5 s leaves 1.5 s to run, while one after 3 s calls EndSpriteAni() at once, inside this call.
void TouZiItwmScript::setIsUpdate(bool spinning) {
    isUpdate = spinning;
    if (spinning) {
        lastTime = clock().time();
        EndMove = false;
        setIsSpriteAnimation(true);
        return;
    }
    const double spun = clock().time() - lastTime;
    if (spun >= maxTime) EndSpriteAni();
    else invoke("EndSpriteAni", maxTime - spun, [this] { EndSpriteAni(); });
}

void TouZiItwmScript::update() {
    if (!isSpriteAnimatio || !sprite) return;
    m_faceClock += clock().deltaTime();
    if (m_faceClock < kFaceSeconds) return;
    m_faceClock = 0;
    m_face = (m_face + 1) % ConstData::TouZiSpriteNames.size();
    sprite->setSpriteName(ConstData::TouZiSpriteNames[m_face]);
    sprite->setCaption(std::to_string(m_face + 1));
}

void TouZiItwmScript::StartTouZiMove() {
    if (count != -1) return;
    count = 0;
    sped = kStartSpeed;
    m_speeds.clear();
    AddTweenMove(false, getUnlockTexturePosition(kBounceRadius, oldDirection));
    // The next direction is drawn from the other half circle, so successive bounce points lie on
    // opposite sides and the die crosses the table: after 40 degrees comes one from the 180 to 360
    // range.
    oldDirection = oldDirection < 180 ? Utils::GetRand(180, 360) : Utils::GetRand(0, 180);
}

platform::Vec3 TouZiItwmScript::getUnlockTexturePosition(float distance, int direction) const {
    const double rad = direction * std::numbers::pi / 180.0;
    return {static_cast<float>(distance * std::cos(rad)), static_cast<float>(distance * std::sin(rad)), kDepth};
}

// Flies one straight segment from where the die is now to target, at the current speed. Two points
// on the bounce circle are at most 320 apart, which takes about 0.23 s at speed 1400 and 0.53 s at
// 600. The z of target is replaced by kDepth.
void TouZiItwmScript::AddTweenMove(bool last, platform::Vec3 target) {
    target.z = kDepth;
    platform::Node& n = node();
    vP = n.localPosition();
    vP.z = kDepth;
    n.setLocalPosition(vP);
    const platform::Vec3 d = target - vP;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    m_speeds.push_back(sped);
    // Two bounce points can coincide; the segment still takes a moment, so that it ends.
    const float seconds = std::max(distance / static_cast<float>(std::max(sped, 1)), kMinSegmentSeconds);
    auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(n, seconds, target);
    tween.onFinished = [this, last](platform::tween::Tweener&) {
        if (last) EndRemoveLast();
        else EndRemove();
    };
}

void TouZiItwmScript::EndRemove() {
    // halt() sets count to -1, so a segment that still finishes after it starts no new one.
    if (count != 0) return;
    TouZiViewScript* screen = mParnt.get();
    // The speed is tested before it is lowered. Segments run at 1400, 1300 and so on down to 600,
    // so even an immediate answer lets nine bounces pass before the landing flight, itself at 600.
    if (EndMove && sped <= kLandingSpeed && screen) {
        AddTweenMove(true, screen->getEndLastMovePoint());
        return;
    }
    sped = std::max(sped - kSpeedStep, kMinSpeed);
    AddTweenMove(false, getUnlockTexturePosition(kBounceRadius, oldDirection));
    oldDirection = oldDirection < 180 ? Utils::GetRand(180, 360) : Utils::GetRand(0, 180);
}

void TouZiItwmScript::EndRemoveLast() {
    count = -1;
    if (TouZiViewScript* screen = mParnt.get()) screen->GetTouZiValue(*this);
}

void TouZiItwmScript::EndSpriteAni() {
    if (TouZiViewScript* screen = mParnt.get()) screen->GetTouZiValue(*this);
}

void TouZiItwmScript::halt() {
    if (auto* tween = node().getComponentExact<platform::tween::TweenPosition>()) {
        tween->setEnabled(false);
        tween->destroy();
    }
    cancelInvoke("EndSpriteAni");
    count = -1;
    isUpdate = false;
    EndMove = false;
    setIsSpriteAnimation(false);
}

// ---- the screen

void TouZiViewScript::_OnStart() {
    SceneViewer::_OnStart();
    for (Property p : {Property::roll_num, Property::roll_refresh_num}) PlayerManager::instance().Regist(p, this, true);
    m_registered = true;
    if (platform::Node* area = transTouZi.get()) {
        platform::ui::EventListener::get(*area).onPress = [this](bool down) { OnPressArea(down); };
        std::uint8_t index = 0;
        // TIndex numbers the dice in child order and selects each die's entry in RollPoints().
        // sirpteTz and tZPoints grow together, so index i means the same die in both; takeAward()
        // and giveUp() rely on this to put dice back.
        for (platform::Node* child : area->children()) {
            auto* die = child->getComponent<TouZiItwmScript>();
            if (!die) continue;
            die->TIndex = index++;
            die->mParnt = this;
            sirpteTz.emplace_back(die);
            tZPoints.push_back(child->localPosition());
        }
    }
    // The first answer to arrive is what setResponse() takes as the opening state: its faces and
    // awards are drawn without a throw animation.
    com::varn::io::RequestFactory::SendRollDiceRequest(0);
}

void TouZiViewScript::_OnDestroy() {
    if (m_registered)
        for (Property p : {Property::roll_num, Property::roll_refresh_num}) PlayerManager::instance().Unregist(p, this);
    m_registered = false;
    SceneViewer::_OnDestroy();
}

std::int64_t TouZiViewScript::property(Property p) const {
    return com::varn::data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p));
}

void TouZiViewScript::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    const std::int64_t v = com::varn::data::cache::PropertyAsInt64(&value);
    if (p == Property::roll_num && labelTouCiShu) labelTouCiShu->setText(std::to_string(v));
    if (p == Property::roll_refresh_num) {
        if (labelGaiCiShu) labelGaiCiShu->setText(std::to_string(v));
        if (v == 0 && labelButtonGaiMing) labelButtonGaiMing->setText(constText(kNoFreeRethrowText));
    }
}

bool TouZiViewScript::hasPendingFaces() const { return response && protocol::rules::items::diceHeld(*response); }

bool TouZiViewScript::canThrow() const {
    return property(Property::roll_num) >= 1 && !isStartTouZi && !hasPendingFaces();
}

bool TouZiViewScript::canRethrow() const {
    return response && !isUpdateTouZi && protocol::rules::items::diceCanReroll(*response);
}

void TouZiViewScript::OnPressArea(bool down) {
    if (!canThrow()) return;
    if (down) {
        for (auto& ref : sirpteTz)
            if (TouZiItwmScript* die = ref.get()) die->node().setActive(false);
        return;
    }
    throwDice();
}

void TouZiViewScript::OnPressTouZi(int keyEvent) {
    switch (keyEvent) {
    case 1:
        if (!isStartTouZi && !isUpdateTouZi) takeAward();
        break;
    case 2:
        if (!canRethrow()) return;
        if (property(Property::roll_refresh_num) > 0) {
            StartUpdateTouZi();
            com::varn::io::RequestFactory::SendRollDiceRequest(3);
            isUpdateTouZi = true;
        } else {
            // With no free re-throw left, the price from the held answer is put to the player
            // first. The dialog gets the message name under which this screen registers
            // SendUpdateShiLian().
            manager::dialog::DialogManager::instance().OpenDialog(
                Utils::replace(constText(kPaidRethrowText), "{0}", std::to_string(response->Consume_gold())), &node(),
                "SendUpdateShiLian", "");
        }
        break;
    case 3:
        if (canThrow()) throwDice();
        break;
    default:
        break;
    }
}

void TouZiViewScript::SendUpdateShiLian() {
    // The state may have moved on while the dialog was open, so the condition is tested again; it
    // also guarantees that response is set for the price below.
    if (!canRethrow()) return;
    if (property(Property::gold) < response->Consume_gold()) {
        if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(constText(kNoGoldText));
        return;
    }
    isUpdateTouZi = true;
    StartUpdateTouZi();
    com::varn::io::RequestFactory::SendRollDiceRequest(3);
}

void TouZiViewScript::throwDice() {
    isStartTouZi = true;
    StartTouZiAni();
    com::varn::io::RequestFactory::SendRollDiceRequest(1);
}

void TouZiViewScript::StartTouZiAni() {
    // One layout is chosen for the whole throw, so the slots the dice later draw from MPs all
    // refer to the same set of places.
    touPointIndex = Utils::GetRand(0, static_cast<int>(tPoints.size()) - 1);
    maxTm = 0;
    for (auto& ref : sirpteTz) {
        TouZiItwmScript* die = ref.get();
        if (!die) continue;
        die->node().setActive(true);
        die->EndMove = false;
        die->setIsSpriteAnimation(true);
        die->StartTouZiMove();
        ++maxTm;
    }
    invoke("giveUp", kAnswerTimeout, [this] { giveUp(); });
}

void TouZiViewScript::StartUpdateTouZi() {
    maxTU = 0;
    // Dice on the top face stay put. With faces 5, 5, 2, 1, 5, 0 three dice spin, and
    // StopTouZiAni() counts those three into maxTU.
    for (auto& ref : sirpteTz)
        if (TouZiItwmScript* die = ref.get(); die && die->roll != kTopFace) die->setIsUpdate(true);
    invoke("giveUp", kAnswerTimeout, [this] { giveUp(); });
}

void TouZiViewScript::StopTouZiAni() {
    cancelInvoke("giveUp");
    for (auto& ref : sirpteTz) {
        TouZiItwmScript* die = ref.get();
        if (!die) continue;
        die->EndMove = true;
        if (die->IsUpdate()) {
            // Counted before the spin is ended: a die that has spun its full time reports from
            // inside setIsUpdate(), and GetTouZiValue() does not count spin reports while maxTU is
            // 0.
            ++maxTU;
            die->setIsUpdate(false);
        }
    }
}

platform::Vec3 TouZiViewScript::getEndLastMovePoint() {
    const auto& layout = tPoints[static_cast<std::size_t>(touPointIndex) % tPoints.size()];
    // Every die takes its own slot; with none left (never with six dice) the centre.
    if (MPs.empty()) return {0, 0, 0};
    const int pick = Utils::GetRand(0, static_cast<int>(MPs.size()) - 1);
    const int slot = MPs[static_cast<std::size_t>(pick)];
    MPs.erase(MPs.begin() + pick);
    // Each slot is an x, y pair: slot 3 of the first layout reads entries 6 and 7, giving (149,
    // -36).
    const std::size_t s = static_cast<std::size_t>(slot) * 2;
    return {static_cast<float>(layout[s]), static_cast<float>(layout[s + 1]), 0};
}

// Keeps the raw value in roll, which decides whether a re-throw spins this die. A value outside
// the face table just stops the animation and leaves the current picture.
void TouZiViewScript::showFace(TouZiItwmScript& die, int value) {
    die.roll = value;
    if (const char* face = faceSprite(value)) die.setTouZiSpriteName(face);
    else die.setIsSpriteAnimation(false);
}

// Called by a die when it lands or ends its spin. The face is shown first, then the report is
// counted against the throw if one is running, else against the re-throw. With six dice thrown,
// the sixth report resets the counters and settles the screen.
void TouZiViewScript::GetTouZiValue(TouZiItwmScript& die) {
    const auto& faces = points(response.get());
    if (response && response->RollPoints() && die.TIndex < faces.size()) showFace(die, faces[die.TIndex]);
    if (maxTm > 0) {
        if (++tM >= maxTm) {
            tM = maxTm = tU = maxTU = 0;
            SetAwardInfo();
        }
    } else if (maxTU > 0) {
        if (++tU >= maxTU) {
            tM = maxTm = tU = maxTU = 0;
            SetAwardInfo();
        }
    }
}

void TouZiViewScript::setResponse(std::shared_ptr<msg::RollDiceResponse> answer) {
    if (!answer) return;
    // Read before the new answer is stored: holding none yet marks the opening state.
    isInit = !response;
    response = std::move(answer);
    if (isInit) {
        SetAwardInfo();
        const auto& faces = points(response.get());
        for (auto& ref : sirpteTz)
            if (TouZiItwmScript* die = ref.get(); die && die->TIndex < faces.size()) showFace(*die, faces[die->TIndex]);
        return;
    }
    // If dice are moving, an answer without faces leaves them moving and the timer running, so
    // giveUp() ends the throw.
    if (response->RollPoints()) StopTouZiAni();
}

std::string TouZiViewScript::awardLine(const msg::ResourceResponse& award) {
    const int type = award.Type();
    const std::string amount = std::to_string(award.Num());
    // Types count from 1 while the table counts from 0: type 3 reads entry 2. Type 0 or one past
    // the table takes the item form.
    if (type >= 1 && type <= static_cast<int>(manager::Param::SOURCE_NAME.size()))
        return manager::Param::SOURCE_NAME[static_cast<std::size_t>(type - 1)] + amount;
    // An item is named by the award itself.
    return award.Resource().value_or("") + "+" + amount;
}

void TouZiViewScript::setButton(manager::UIButtonEventScript* button, bool on) {
    if (!button) return;
    // A button pressed just now unlocks itself after its lock; a disabled one must stay so.
    if (!on) button->cancelInvoke("unlock");
    button->setEnable(on);
    button->setState(on);
}

void TouZiViewScript::SetAwardInfo() {
    // Cleared first, since canRethrow() below reads isUpdateTouZi and would otherwise keep the
    // button off. They are cleared without an answer too, so a timed-out throw does not lock the
    // screen.
    isStartTouZi = false;
    isUpdateTouZi = false;
    if (!response) return;
    if (const auto& awards = response->Award()) {
        std::array<platform::ui::Label*, 2> lines{labelJiangLi1.get(), labelJiangLi2.get()};
        for (auto* line : lines) Utils::SetActive(line ? &line->node() : nullptr, false);
        for (std::size_t i = 0; i < lines.size() && i < awards->size(); ++i) {
            if (!lines[i] || !(*awards)[i]) continue;
            lines[i]->setText(awardLine(*(*awards)[i]));
            Utils::SetActive(&lines[i]->node(), true);
        }
    }
    setButton(buttonGetAward.get(), hasPendingFaces());
    setButton(buttonUpdate.get(), canRethrow());
}

void TouZiViewScript::takeAward() {
    for (std::size_t i = 0; i < sirpteTz.size(); ++i) {
        TouZiItwmScript* die = sirpteTz[i].get();
        if (!die) continue;
        die->halt();
        die->node().setLocalPosition(tZPoints[i]);
        die->node().setActive(true);
        die->roll = kTopFace;
        die->setTouZiSpriteName(ConstData::TouZiSpriteNames[kTopFace]);
        // Back on the table no throw stands: its box does not read as a top roll.
        if (die->sprite) die->sprite->setCaption(kUnthrownCaption);
    }
    // Landings use the slots up, and six dice empty the list, so it is refilled before another
    // throw.
    MPs = {0, 1, 2, 3, 4, 5};
    Utils::SetActive(labelJiangLi1 ? &labelJiangLi1->node() : nullptr, false);
    Utils::SetActive(labelJiangLi2 ? &labelJiangLi2->node() : nullptr, false);
    setButton(buttonGetAward.get(), false);
    setButton(buttonUpdate.get(), false);
    com::varn::io::RequestFactory::SendRollDiceRequest(2);
}

void TouZiViewScript::giveUp() {
    // The server refused the throw (or never answered): the dice go back to where they stood
    // with the faces the held answer gives, and the screen can be used again.
    const auto& faces = points(response.get());
    for (std::size_t i = 0; i < sirpteTz.size(); ++i) {
        TouZiItwmScript* die = sirpteTz[i].get();
        if (!die) continue;
        // Read before halt() clears it. A die spinning for a re-throw has not left its slot and
        // keeps its place; a thrown one returns to its start.
        const bool spun = die->IsUpdate();
        die->halt();
        die->node().setActive(true);
        if (!spun) die->node().setLocalPosition(tZPoints[i]);
        if (die->TIndex < faces.size()) showFace(*die, faces[die->TIndex]);
        else showFace(*die, kTopFace);
    }
    MPs = {0, 1, 2, 3, 4, 5};
    tM = maxTm = tU = maxTU = 0;
    SetAwardInfo();
}

}  // namespace com::varn::commerce
