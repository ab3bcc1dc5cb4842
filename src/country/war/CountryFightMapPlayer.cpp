/*
 * Walks one player's marker along a path of the war map and plays the fights it meets.
 * InitAnimation maps travel time onto the path's clip, lateUpdate turns clip time into a position,
 * and the clip's MoveStart or MoveEnd event ends the walk through arrive. OnContactEnter pauses a
 * walk for a duel the server has decided, and FightStatistical then resumes or ends it. Removal
 * takes two steps: DelPlayer may first play an attack on a base, and DelPlayer2 does the clean-up
 * and hands a held own state to the map.
 */
#include "country/war/CountryFightMapPlayer.h"

#include <algorithm>
#include <cmath>

#include "country/war/CountryFightPath.h"
#include "country/war/CountryFightStronghold.h"
#include "country/war/WarMapHost.h"
#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "framework/targets/PveTargets.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/rules/country/ClanFightRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country::war {

namespace msg = com::varn::messages;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::manager::Utils;

namespace {

platform::Node* place(int templateId, platform::Node* parent) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    return tmpl && parent ? Utils::getInst(tmpl, parent) : nullptr;
}

}  // namespace

// ---- head tag

void CountryFightMapPlayerOffice::setResponse(std::shared_ptr<msg::ClanFightPlayerResponse> value) {
    response = std::move(value);
    if (!response) return;
    if (auto* l = labelName.get()) {
        // A name players chose: shown as typed, never read as mark-up.
        l->markup = false;
        l->setText(response->PlayerName().value_or(""));
    }
    IsBigBoss = ::protocol::rules::country::hasSpecialHead(*response);
    PlayerId = response->Uid();
    if (auto* icon = spriteIcon.get()) icon->setSpriteName(std::to_string(response->Icon()));
}

void CountryFightMapPlayerOffice::setKillNum(int value) {
    // killNum starts at -1, so a first value of 0 still gets through and hides the badge.
    // IsBigBoss must be set beforehand, because a plain head ignores the number.
    if (!IsBigBoss || value == killNum || !tG) return;
    killNum = value;
    tG->node().setActive(value != 0);
    if (value == 0) return;
    if (auto* l = labelKill.get()) l->setText(std::to_string(value));
    tG->setEnabled(true);
    tG->OnStart();
}

void CountryFightMapPlayerOffice::setBackColor(platform::Color color) {
    if (auto* s = spriteBack.get()) s->color = color;
    if (auto* l = labelName.get()) l->color = color;
}

// ---- marker

std::int32_t CountryFightMapPlayer::uid() const { return response ? response->Uid() : 0; }
std::uint8_t CountryFightMapPlayer::group() const { return response ? response->Group() : 0; }

void CountryFightMapPlayer::setIsKill(bool value) {
    isKill = value;
    if (value) isMove = false;
}

// IsSelf and MoveDir must be set before the first call: the head tag is picked once from IsSelf
// and kept for later responses, and the dust cloud is placed from MoveDir.
void CountryFightMapPlayer::setResponse(std::shared_ptr<msg::ClanFightPlayerResponse> value) {
    response = std::move(value);
    if (!response) return;
    PlayerType = response->PlayerType();
    if (!m_protect && PlayerType == 1 && response->GodTimes() > 0) {
        if (platform::Node* effect = place(kProtectEffect, &node())) {
            m_protect = effect->ref();
            invoke("CloseEffect", response->GodTimes());
        }
    }
    if (!m_office) {
        int head = IsSelf ? kOwnHead : kOtherHead;
        if (::protocol::rules::country::hasSpecialHead(*response)) {
            const std::int32_t own = PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id));
            head = own == response->Uid() ? kOwnLeaderHead : kLeaderHead;
        }
        platform::Node* parent = headParent ? headParent.get() : &node();
        if (platform::Node* tag = place(head, parent))
            if (auto* office = tag->getComponent<CountryFightMapPlayerOffice>()) m_office = platform::ComponentRef<CountryFightMapPlayerOffice>(office);
    }
    if (auto* office = m_office.get()) {
        // The tag takes the response first, since that sets IsBigBoss, which setKillNum checks.
        office->setResponse(response);
        office->setKillNum(response->WinnerKillNum());
    }
    // Each direction owns two floats in moveEffectPoint and three in moveEffectQ. Direction 3
    // reads items 6 and 7 for the point (-19, 2) and items 9 to 11 for a turn of 180 about z.
    const int dir = std::clamp(MoveDir, 0, 3);
    if (auto* cloud = spriteYun.get()) {
        platform::Node& n = cloud->node();
        const platform::Vec3 p = n.localPosition();
        n.setLocalPosition({moveEffectPoint[2 * dir], moveEffectPoint[2 * dir + 1], p.z});
        n.setLocalEulerAngles({moveEffectQ[3 * dir], moveEffectQ[3 * dir + 1], moveEffectQ[3 * dir + 2]});
    }
    if (auto* figure = spritePlayer.get()) {
        if (platform::Node* body = figure->node().parent())
            body->setLocalScale(PlayerType == 1 ? platform::Vec3{1.5f, 1.5f, 1} : platform::Vec3{1, 1, 1});
    }
}

std::string CountryFightMapPlayer::figureFrames() const { return spritePlayer ? spritePlayer->namePrefix : std::string(); }

// A figure kind or facing outside the tables draws as the first kind, facing down.
void CountryFightMapPlayer::setFigure(const char* action, bool loop) {
    auto* figure = spritePlayer.get();
    if (!figure) return;
    const std::size_t kind = PlayerType < spriteAniName.size() ? PlayerType : 0;
    const std::size_t dir = MoveDir >= 0 && MoveDir < 4 ? static_cast<std::size_t>(MoveDir) : 1;
    // The three parts form the frame prefix: kind 1, facing 3 and Attack give Che_Right_Attack. It
    // must be set before the sprite list is rebuilt.
    figure->namePrefix = std::string(spriteAniName[kind]) + spriteMoveDir[dir] + action;
    figure->loop = loop;
    figure->framesPerSecond = 8;
    figure->RebuildSpriteList();
    figure->ResetToBeginning();
    // Without frames of its own the figure shows its frame name on a placeholder.
    if (figure->frames().empty())
        if (auto* sprite = figure->node().getComponent<platform::ui::Sprite>()) sprite->setSpriteName(figure->namePrefix);
}

void CountryFightMapPlayer::setAttackState(std::uint8_t value) {
    if (value == 1) {
        setFigure(spriteAction[0], true);
        // A result timer left from an earlier duel would end this one too soon.
        cancelInvoke("FightStatistical");
        // An attack on a base has its own timers in DelPlayer, so it gets no duel result and no
        // number. In a duel the number is the change, so 500 down to 320 passes -180.
        if (!CityInFight) {
            invoke("FightStatistical", 1.0);
            AddHp(EndHP - StartHP);
        }
    } else if (value == 0) {
        InitMoveAtcion();
    }
}

void CountryFightMapPlayer::InitMoveAtcion() { setFigure(spriteAction[1], true); }

void CountryFightMapPlayer::setCountryColor(platform::Color color) {
    if (auto* figure = spritePlayer.get())
        if (auto* sprite = figure->node().getComponent<platform::ui::Sprite>()) sprite->color = color;
    if (auto* office = m_office.get()) office->setBackColor(color);
}

// An EndHP of 0 sends the marker to DelPlayer; any other value lets the walk go on.
void CountryFightMapPlayer::FightStatistical() {
    if (EndHP != 0)
        ContinueMove();
    else
        DelPlayer();
}

void CountryFightMapPlayer::AddHp(int hp) {
    platform::Node* number = place(kHpNumberTemplate, &node());
    if (!number) return;
    for (platform::Component* c : number->components())
        if (auto* n = dynamic_cast<com::varn::manager::targets::IPve3Hp*>(c)) {
            n->startHpAnim(hp, MoveDir == 1, &node(), "EndHpAnim");
            return;
        }
}

platform::world::AnimationState* CountryFightMapPlayer::clipState() const {
    auto* am = AM.get();
    return am && !m_clip.empty() ? am->state(m_clip) : nullptr;
}

// Exact comparison of times works here because the events are added at precisely 0 and length().
// Both ends are needed, since a clip played backwards arrives at its start.
void CountryFightMapPlayer::AddAniEvent(platform::world::AnimationClip& amc) {
    bool hasEnd = false, hasStart = false;
    for (const auto& e : amc.events()) {
        hasEnd = hasEnd || (e.functionName == "MoveEnd" && e.time == amc.length());
        hasStart = hasStart || (e.functionName == "MoveStart" && e.time == 0);
    }
    if (!hasEnd) amc.AddEvent({amc.length(), "MoveEnd", {}});
    if (!hasStart) amc.AddEvent({0, "MoveStart", {}});
}

void CountryFightMapPlayer::InitAnimation(float time, float maxTime_, int moveDir, int pathId, bool isAddEvent) {
    auto* am = AM.get();
    if (am && !m_clip.empty()) am->Stop();
    if (am) am->Resume();
    // A new walk starts clear of an earlier attack on a base and of a paused duel.
    CityInFight = false;
    isWaitMove = false;
    IsFight = false;
    PathDir = moveDir;
    isMove = true;
    // Replaces a zero or negative time, because the steps below divide by maxTime.
    maxTime = maxTime_ > 0 ? maxTime_ : kShortestWalk;
    m_pathId = pathId;
    m_clip = "p" + std::to_string(pathId);
    if (!am) return;
    auto clip = am->GetClip(m_clip);
    if (!clip) {
        // With the name cleared, clipState gives null and lateUpdate leaves the marker where it
        // is.
        m_clip.clear();
        return;
    }
    if (isAddEvent) AddAniEvent(*clip);
    am->Play(m_clip);
    auto* s = am->state(m_clip);
    const float travelled = std::clamp(time, 0.0f, maxTime);
    const float len = clip->length();
    // A forward walk starts at the share already travelled and a backward one at the share left,
    // with negative speed. With a clip of 2, maxTime 10 and time 4, they start at 0.8 with speed
    // 0.2 and at 1.2 with speed -0.2.
    s->time = (moveDir == 1 ? travelled : maxTime - travelled) / maxTime * len;
    s->speed = (moveDir == 1 ? 1.0f : -1.0f) * len / maxTime;
    waitTime = time;
    speed = s->speed;
    lateUpdate();
}

// The position comes from the map's path ends and the clip's progress, so backward walks need no
// case of their own. z is kept as it was.
void CountryFightMapPlayer::lateUpdate() {
    if (!MapView || m_pathId == 0) return;
    auto* s = clipState();
    if (!s || !s->enabled || s->length() <= 0) return;
    const float fraction = std::clamp(s->time / s->length(), 0.0f, 1.0f);
    const platform::Vec3 at = MapView->pathPoint(m_pathId, fraction);
    node().setLocalPosition({at.x, at.y, node().localPosition().z});
}

// The clip's end is an arrival for forward walks alone; a backward walk begins there. MoveStart is
// the mirror of this.
void CountryFightMapPlayer::MoveEnd() {
    if (PathDir == 1) arrive();
}

void CountryFightMapPlayer::MoveStart() {
    if (PathDir == 0) arrive();
}

// Reports to the map before DelPlayer, which may hide the marker. A killed marker or another
// player's reports nothing.
void CountryFightMapPlayer::arrive() {
    isMove = false;
    if (MapView && m_pathId != 0) {
        const platform::Vec3 at = MapView->pathPoint(m_pathId, PathDir == 1 ? 1.0f : 0.0f);
        node().setLocalPosition({at.x, at.y, node().localPosition().z});
    }
    if (IsSelf && !isKill && MapView) MapView->StartMove(TargetPointIndex);
    DelPlayer();
}

// A type 1 marker that reaches the other side's base attacks it before it goes. CityInFight is set
// before setAttackState so that no duel result is scheduled, and it sends a second call straight
// to DelPlayer2.
void CountryFightMapPlayer::DelPlayer() {
    if (PlayerType == 1 && !CityInFight && MapView) {
        CountryFightStronghold* target = MapView->GetStronghold(TargetPointIndex);
        const auto type = target ? target->functionType() : 0;
        if (target && ((group() == 1 && type == kDefendCity) || (group() == 2 && type == kAttackCity))) {
            CityInFight = true;
            invoke("DelPlayer2", 2.0);
            setAttackState(1);
            transFightEffect = target->node().ref();
            invoke("AddFightEffect", 1.0);
            return;
        }
    }
    DelPlayer2();
}

void CountryFightMapPlayer::AddFightEffect() {
    if (platform::Node* target = transFightEffect.get()) place(kCityAttackEffect, target);
}

void CountryFightMapPlayer::CloseEffect() {
    if (platform::Node* effect = m_protect.get()) {
        effect->setActive(false);
        effect->destroy();
    }
    m_protect = {};
}

// Hides the marker when it is killed or IsInPoint is set; otherwise it stays visible at the end of
// the way.
void CountryFightMapPlayer::DelPlayer2() {
    cancelInvoke("AddFightEffect");
    if (auto* am = AM.get(); am && !m_clip.empty()) am->Stop();
    if (IsInPoint || isKill) {
        if (MParnt) MParnt->DelPlayer(this, node().name());
        node().setActive(false);
    }
    if (SelfResponse) {
        // Taken off the marker before it is passed on, because setPlayerSelfResponse can come back
        // here through DelPlayer and would otherwise pass the same state again.
        auto held = std::move(SelfResponse);
        SelfResponse = nullptr;
        if (MParnt && MParnt->MParnt) MParnt->MParnt->setPlayerSelfResponse(held);
    }
    WaitState = true;
    if (FightDtas) FightDtas->clear();
    FightDtas = nullptr;
}

void CountryFightMapPlayer::TempStop() {
    isWaitMove = true;
    if (auto* s = clipState()) {
        waitTime = s->time;
        speed = s->speed;
    }
    if (auto* am = AM.get()) am->Pause();
    IsFight = true;
}

// The run figure comes back in any case, but time and speed are restored only after a TempStop.
void CountryFightMapPlayer::ContinueMove() {
    IsHasCollider = false;
    setAttackState(0);
    if (!isWaitMove) return;
    isWaitMove = false;
    if (auto* am = AM.get()) {
        if (auto* s = clipState()) {
            s->time = waitTime;
            s->speed = speed;
        }
        am->Resume();
    }
    IsFight = false;
}

// A duel starts when both markers are on the same way id, belong to different groups and this
// marker still holds a duel naming the other. The list is this marker's own, so matching the
// enemy's uid on either side is enough.
void CountryFightMapPlayer::OnContactEnter(platform::Node* other) {
    if (CityInFight || !other) return;
    auto* enemy = other->getComponent<CountryFightMapPlayer>();
    if (!enemy || !enemy->response || !response || enemy->group() == group() || !clipState()) return;
    if (!MParnt || !enemy->MParnt || !MParnt->WaytResponse() || !enemy->MParnt->WaytResponse() ||
        MParnt->WaytResponse()->Id() != enemy->MParnt->WaytResponse()->Id())
        return;
    if (!FightDtas || FightDtas->empty()) return;
    auto it = std::find_if(FightDtas->begin(), FightDtas->end(), [&](const auto& d) {
        return d && (d->AttackerId() == enemy->uid() || d->DefendId() == enemy->uid());
    });
    if (it == FightDtas->end()) return;
    const auto duel = *it;
    CountryFightMapPlayer* attacker = duel->AttackerId() == enemy->uid() ? enemy : this;
    CountryFightMapPlayer* defender = attacker == this ? enemy : this;
    attacker->StartHP = duel->AttackerStartHp();
    attacker->EndHP = duel->AttackerEndHp();
    defender->StartHP = duel->DefendStartHp();
    defender->EndHP = duel->DefendEndHp();
    (duel->Winner() == 1 ? attacker : defender)->EndHP = 0;
    // Used up here so that a second contact with the same enemy doesn't replay it.
    FightDtas->erase(it);
    TempStop();
    if (!MParnt->PathFightEffect.get() && MapView) {
        if (platform::Node* tmpl = MapView->pathFightEffectTemplate()) {
            platform::App* app = node().scene().app();
            platform::Node* parent = node().parent();
            const platform::Vec3 at = node().localPosition();
            if (platform::Node* effect =
                    app && parent ? app->templates().clone(*tmpl, parent, platform::res::Placement::at({at.x - 95, at.y + 8, at.z}))
                                  : nullptr) {
                effect->setActive(true);
                effect->setName("effect - " + std::to_string(MParnt->WaytResponse()->Id()));
                MParnt->PathFightEffect = effect->ref();
            }
        }
    }
    // StartHP and EndHP must already be filled in for both, because this call uses their
    // difference at once.
    setAttackState(1);
    enemy->setAttackState(1);
    IsHasCollider = true;
    enemy->IsHasCollider = true;
    MParnt->setIsFight(true);
}

}  // namespace com::varn::country::war
