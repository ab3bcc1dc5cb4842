/*
 * Runs a duel as a chain of delayed messages between two fighters that hold each other as
 * killPlayer. Walking sets a velocity, update() moves the figure and detects the first overlap,
 * and OnCollisionEnter stops it and lets the fighter marked as first attacker wind up. PlayerFight
 * then makes the opponent take a blow in AddHP, which schedules the opponent's own PlayerFight, so
 * the blows alternate. SetPlayerHP, setKillPlayer and setIsFirstAttack therefore have to be called
 * before the two meet. A fighter whose final HP is zero or less ends the chain and has its
 * opponent settle through EndUpdataHp.
 */
#include "country/warfight/DuelFighter.h"

#include <algorithm>

#include "country/warfight/StrongholdBattle.h"
#include "country/warfight/WarFightShared.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "framework/targets/PveTargets.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country::warfight {

using manager::Utils;

namespace {

struct Rect {
    float minX, minY, maxX, maxY;
};

// Minimum and maximum are taken after the transform because a mirrored node swaps the corners, and
// the overlap test needs them in order.
Rect worldRect(const platform::ui::BoxCollider& box) {
    const platform::Vec3 half = box.size * 0.5f;
    const platform::Vec3 a = box.node().transformPoint(box.center - half);
    const platform::Vec3 b = box.node().transformPoint(box.center + half);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void CountryFightPointPlayer::setMParnt(CountryFightWarViewer* s) { screen = s; }
CountryFightWarViewer* CountryFightPointPlayer::MParnt() const { return screen.get(); }

void CountryFightPointPlayer::setIsEnemy(bool enemy) {
    isEnemy = enemy;
    moveDir = enemy ? 1 : 0;
}

// A null player is stored too, which makes uid() return 0, but the labels keep their text.
void CountryFightPointPlayer::setPlayerResponse(std::shared_ptr<msg::ClanFightPlayerResponse> player) {
    playerResponse = std::move(player);
    if (!playerResponse) return;
    setPlayerText(labelName, playerResponse->PlayerName().value_or(""));
    setText(labelKillNum, CountryFightWarViewer::GetKillNum(playerResponse->WinnerKillNum()));
}

void CountryFightPointPlayer::setKillPlayer(CountryFightPointPlayer* opponent) { killPlayer = opponent; }

// valueHp is the whole loss of the duel, from which AddHP sizes the early blows; startHp serves as
// the running HP from here on. The casts keep the fraction, so 300 of 400 fills the bar to 0.75,
// and a maximum of 0 gives an empty bar instead of a division by zero.
void CountryFightPointPlayer::SetPlayerHP(int start, int end, int max, int kills) {
    maxHp = max;
    startHp = start;
    endHp = end;
    valueHp = start - end;
    killNum = kills;
    fightCount = 0;
    if (auto* bar = sliderHp.get()) {
        bar->setValue(max > 0 ? static_cast<float>(start) / static_cast<float>(max) : 0.f);
        bar->node().setActive(true);
    }
    setActive(objName, true);
}

void CountryFightPointPlayer::setIsBigCityBoss(bool boss) {
    isBigCityBoss = boss;
    setActive(textBossHead, boss);
    setActive(labelKillNum, !boss);
}

void CountryFightPointPlayer::setBossPlayerId(std::int32_t id) {
    bossPlayerId = id;
    if (id == 0) return;
    if (auto* head = textBossHead.get()) {
        head->shader = manager::Param::ShaderNames[0];
        head->texturePath = Utils::LoadTextureAsResource(kBossHead) ? kBossHead : "";
    }
    setActive(labelKillNum, false);
}

// Type 1 facing left with "Run" gives "Che_Left_Run"; the sprite names in the atlas have to follow
// this pattern.
std::string CountryFightPointPlayer::prefix(const char* action) const {
    // A type the figure has no sprites for draws as foot.
    const char* kind = playerType < spriteAniName.size() ? spriteAniName[playerType] : spriteAniName[0];
    return std::string(kind) + spriteMoveDir[static_cast<std::size_t>(moveDir)] + action;
}

// The animation is stopped before the frame is set, so that it cannot replace the standing frame
// with its next one.
void CountryFightPointPlayer::InitShand() {
    auto* anim = spritePlayer.get();
    if (!anim) return;
    anim->Stop();
    if (auto* sprite = anim->node().getComponent<platform::ui::Sprite>()) sprite->setSpriteName(prefix(spriteAction[0]) + "_01");
}

void CountryFightPointPlayer::InitMoveAtcion() {
    auto* anim = spritePlayer.get();
    if (!anim) return;
    // The prefix must be set before RebuildSpriteList, which collects the frames by it.
    anim->namePrefix = prefix(spriteAction[1]);
    anim->framesPerSecond = FramesPerSecond;
    anim->loop = true;
    anim->callWhenFinished.clear();
    anim->RebuildSpriteList();
    anim->ResetToBeginning();
    anim->Play();
}

void CountryFightPointPlayer::setAttackState(std::uint8_t v) {
    // A fighter that has fought does not wait or walk again.
    if ((v == kWaiting || v == kWalking) && (attackState == kWindingUp || attackState == kDone)) return;
    attackState = v;
    switch (v) {
    case kWaiting:
        InitShand();
        break;
    case kWalking:
        if (!inFight) {
            InitMoveAtcion();
            MoveAA();
        }
        break;
    case kWindingUp:
        inFight = true;
        if (auto* anim = spritePlayer.get()) {
            anim->namePrefix = prefix(spriteAction[0]);
            anim->framesPerSecond = FramesPerSecond;
            anim->loop = true;
            anim->RebuildSpriteList();
            anim->ResetToBeginning();
            anim->Play();
        }
        break;
    case kDone:
        InitShand();
        break;
    default:
        break;
    }
}

// The push is added to the velocity, not assigned. OnCollisionEnter stops the figure by adding the
// exact opposite, so moveSpeed and moveDir must not change during the walk. A moveSpeed of 3 gives
// 300 units per second.
void CountryFightPointPlayer::MoveAA() { push(moveDir == 0 ? static_cast<float>(moveSpeed) : -static_cast<float>(moveSpeed)); }

// The comparisons are strict, so boxes that merely share an edge do not touch. A missing or
// disabled collider on either side rules out contact.
bool CountryFightPointPlayer::touches(const CountryFightPointPlayer& other) const {
    const auto* mine = body.get();
    const auto* theirs = other.body.get();
    if (!mine || !theirs || !mine->enabled() || !theirs->enabled()) return false;
    const Rect a = worldRect(*mine);
    const Rect b = worldRect(*theirs);
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

void CountryFightPointPlayer::update() {
    if (velocity != 0) {
        platform::Vec3 at = node().localPosition();
        at.x += velocity * kUnitsPerForce * static_cast<float>(clock().deltaTime());
        node().setLocalPosition(at);
    }
    CountryFightWarViewer* s = screen.get();
    if (!s) return;
    // Contacts that have ended are dropped first, so a later overlap counts as new. While a pair
    // stays in the list, OnCollisionEnter is not repeated on every frame of the same overlap.
    std::erase_if(touching, [&](const platform::ComponentRef<CountryFightPointPlayer>& ref) { return !ref || !touches(*ref); });
    for (CountryFightPointPlayer* other : s->figures()) {
        if (!other || other == this || other->collisionTag != collisionTag || !other->node().activeInHierarchy()) continue;
        const bool known = std::any_of(touching.begin(), touching.end(), [&](const auto& ref) { return ref.get() == other; });
        if (known || !touches(*other)) continue;
        touching.emplace_back(other);
        OnCollisionEnter(*other);
    }
}

// Each fighter handles the contact in its own update(). The walking flag is read before the state
// changes, and only a walker takes its push back, since a standing figure would otherwise start to
// slide backwards. The blows go to killPlayer, whichever fighter was touched.
void CountryFightPointPlayer::OnCollisionEnter(CountryFightPointPlayer&) {
    const bool walking = attackState == kWalking;
    if (walking) push(moveDir == 0 ? -static_cast<float>(moveSpeed) : static_cast<float>(moveSpeed));
    fightCount = 0;
    if (auto* opponent = killPlayer.get()) opponent->fightCount = 0;
    if (isFirstAttack) {
        isFirstAttack = false;
        setAttackState(kWindingUp);
        invoke("PlayerFight", fightSpeed);
    } else if (walking) {
        setAttackState(kDone);
    }
}

// The striker returns to its standing frame before the opponent reacts, so the two take turns at
// winding up.
void CountryFightPointPlayer::PlayerFight() {
    setAttackState(kDone);
    if (auto* opponent = killPlayer.get()) opponent->AddHP();
}

// Takes one blow and prepares the answer; AddHp, differing only in case, applies the HP change.
// fightCount counts the blows this fighter has taken. With HP going from 1000 to 400 and two
// blows, valueHp is 600 and v is 300, so the first blow is drawn between 150 and 450.
void CountryFightPointPlayer::AddHP() {
    setAttackState(kWindingUp);
    int change = 0;
    if (fightCount < maxFightCount - 1) {
        // A first blow takes a quarter to three quarters of the loss, never more than the loss.
        const int v = maxFightCount > 0 ? valueHp / maxFightCount : 0;
        // The upper bound is kept at 0 or more because std::clamp requires it not to lie below the
        // lower one.
        const int damage = std::clamp(Utils::GetRand(v / 2, 3 * v / 2), 0, std::max(0, valueHp));
        invoke("PlayerFight", fightSpeed);
        change = -damage;
    } else {
        // The last blow takes whatever is left: if the first took 200 of 1000 and the end is 400,
        // this one is 400 - 800 = -400.
        change = endHp - startHp;
        if (endHp <= 0) {
            startDeath();
            InitShand();
            if (auto* opponent = killPlayer.get()) opponent->EndUpdataHp();
        } else {
            invoke("PlayerFight", fightSpeed);
        }
    }
    AddHp(change);
    ++fightCount;
}

// Called by the dying opponent, after which no blow will come to bring this fighter to its final
// HP, so the remaining difference is applied at once. Below 1 it dies as well; otherwise its label
// shows the new kill count.
void CountryFightPointPlayer::EndUpdataHp() {
    if (startHp != endHp) AddHp(endHp - startHp);
    if (endHp < 1) startDeath();
    else setText(labelKillNum, CountryFightWarViewer::GetKillNum(killNum));
    setAttackState(kDone);
    isFirstAttack = false;
}

void CountryFightPointPlayer::AddHp(int change) {
    // The HP lands on what the server decided: a blow that takes nothing shows nothing.
    startHp += change;
    if (change != 0) {
        if (auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kHpNumberTemplate); tmpl && transHp) {
            if (platform::Node* number = Utils::getInst(tmpl, transHp.get()))
                if (auto* hp = number->getComponent<manager::targets::IPve3Hp>()) hp->startHpAnim(change, moveDir == 1, nullptr, "");
        }
    }
    // The bar follows hpSpeed seconds later and reads startHp only then, so it shows the sum of
    // the changes made by that time.
    invoke("UpdateHP", hpSpeed);
}

void CountryFightPointPlayer::UpdateHP() {
    if (auto* bar = sliderHp.get()) bar->setValue(maxHp > 0 ? static_cast<float>(startHp) / static_cast<float>(maxHp) : 0.f);
}

// Without an effect DelPlayer is scheduled directly. With one, this method only restarts it, and
// DelPlayer has to be sent when the effect ends.
void CountryFightPointPlayer::startDeath() {
    platform::Node* effect = delEffect.get();
    if (!effect) {
        invoke("DelPlayer", 0);
        return;
    }
    effect->setActive(true);
    if (auto* tween = effect->getComponent<platform::tween::Tweener>()) {
        tween->resetToBeginning();
        tween->play(true);
    }
}

void CountryFightPointPlayer::DelPlayer() {
    if (CountryFightWarViewer* s = screen.get()) s->DeadFightPlayer(*this);
}

}  // namespace com::varn::country::warfight
