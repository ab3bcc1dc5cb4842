/*
 * Runs each battlefield figure as a small state machine driven by named timers and tween-finished
 * messages. In the base class BeFight and BeAttacked start only from FightState 0, and BeWait or
 * ToBeFightActive leads back to 0. A fighter steps through its attack frames, reports through
 * OnEndAction, waits and fights again until its rounds are used up, while an enemy repeats
 * StartBossFight on a timer of its own. Both leave through EndFrame, whose fade sends DelPlayer.
 * Sprites are collected in awake, before frames or losses can be shown.
 */
#include "pve/boss/BossFigures.h"

#include <algorithm>

#include "framework/widgets/UIEffects.h"
#include "platform/core/Node.h"
#include "protocol/pve/BossFight.h"
#include "pve/boss/BossFightViewScript.h"

namespace com::varn::pve::boss {

using platform::tween::TweenAlpha;
using platform::tween::TweenPosition;

// Expects the name with its last digit already removed: Boss_DaoBing_03 is looked up as
// Boss_DaoBing_0 and gives 1. Names outside the table fall back to 0, the same value as the first
// entry.
int skillTypeOf(const std::string& spriteName) {
    static const std::pair<const char*, int> kTable[] = {
        {"Boss_QiangBing_0", 0}, {"Boss_DaoBing_0", 1},  {"Boss_QiBing_0", 2}, {"Boss_ZhuangHan_0", 3},
        {"Boss_MuNiu", 4},       {"Boss_TouShiJi_0", 5}, {"chuan_04_0", 6},    {"chuan_01_0", 7},
        {"shui", 7},
    };
    for (const auto& [name, type] : kTable)
        if (spriteName == name) return type;
    return 0;
}

namespace {
std::string withoutLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }
}  // namespace

void BossObjectUpdateScript::collectSprites() {
    platform::Node* root = objSprites ? objSprites.get() : &node();
    std::vector<platform::ui::Sprite*> sprites = root->getComponentsInChildren<platform::ui::Sprite>(true);
    // Name order decides which sprite supplies spriteName and in what order SetSpriteNum hides
    // them.
    std::stable_sort(sprites.begin(), sprites.end(), [](platform::ui::Sprite* a, platform::ui::Sprite* b) {
        return platform::Node::nameLess(a->node().name(), b->node().name());
    });
    spriteLists.clear();
    for (auto* s : sprites) spriteLists.emplace_back(s);
    spriteName = spriteLists.empty() ? std::string{} : withoutLast(spriteLists.front()->spriteName);
    SkillType = skillTypeOf(spriteName);
}

void BossObjectUpdateScript::awake() { collectSprites(); }

void BossObjectUpdateScript::SetFps(int f) {
    fps = f;
    // Fight frames are numbered first, idle frames after them: with maxFps 4 and f 2, a fighting
    // figure shows frame 3 and an idle one frame 7. One character is replaced per call, so the
    // number must stay a single digit.
    const int n = IsFight ? f + 1 : f + maxFps + 1;
    for (auto& s : spriteLists)
        if (s) s->setSpriteName(withoutLast(s->spriteName) + std::to_string(n));
}

void BossObjectUpdateScript::StartFrames() {
    invokeRepeating("UpdatePlayerFrames", kFrameFirst, kFramePeriod, [this] { UpdatePlayerFrames(); });
}

void BossObjectUpdateScript::StopFrame() {
    cancelInvoke("UpdatePlayerFrames");
    cancelInvoke("StartFight");
}

void BossObjectUpdateScript::UpdatePlayerFrames() {
    fps = maxFps > 0 ? (fps + 1) % maxFps : 0;
    SetFps(fps);
    if (fps == 0 && IsFight) {
        OnEndAction();
        BeWait();
    }
}

void BossObjectUpdateScript::OnEndAction() {
    if (MParntBossView) MParntBossView->FightEnd(*this);
}

void BossObjectUpdateScript::BeFight() {
    if (FightState != 0) return;
    // Drops a round still queued by BeWait, so an early start isn't followed by a second one.
    cancelInvoke("BeFight");
    FightState = 1;
    IsFight = true;
    SetFps(0);
    StartFrames();
}

void BossObjectUpdateScript::StartFight() {
    cancelInvoke("StartFight");
    BeFight();
}

void BossObjectUpdateScript::BeWait() {
    FightState = 0;
    fps = 0;
    StopFrame();
    if (IsPlayer) invoke("BeFight", kWaitBetweenRounds, [this] { BeFight(); });
}

void BossObjectUpdateScript::BeAttacked() {
    // A figure in mid-attack or already shaking ignores the hit; a second shake would save the
    // shifted position as the one to return to.
    if (FightState != 0) return;
    FightState = 2;
    IsFight = false;
    StopFrame();
    beFightOldPoint = node().localPosition();
    const float d = IsPlayer ? -20.0f : 20.0f;
    auto& t = platform::tween::beginTween<TweenPosition>(node(), kShake, beFightOldPoint + platform::Vec3{d, d, 0});
    t.from = beFightOldPoint;
    t.eventReceiver = &node();
    t.callWhenFinished = "ToBeFightActive";
}

void BossObjectUpdateScript::ToBeFightActive() {
    // Cleared first, because BeFight refuses to start from state 2. The figure strikes back as
    // soon as its shake ends.
    FightState = 0;
    if (auto* t = node().getComponentExact<TweenPosition>()) {
        t->setEnabled(false);
        t->destroy();
    }
    node().setLocalPosition(beFightOldPoint);
    BeFight();
}

void BossObjectUpdateScript::EndFrame() {
    if (IsDead) return;
    auto& t = platform::tween::beginTween<TweenAlpha>(node(), kFade, 0.0f);
    t.from = 1;
    t.eventReceiver = &node();
    t.callWhenFinished = "DelPlayer";
    IsDead = true;
    StopFrame();
}

void BossObjectUpdateScript::DelPlayer() {
    if (MParntBossView) MParntBossView->OnDelPlayer(*this);
    node().setActive(false);
    node().destroy();
}

void BossObjectUpdateScript::AddHurtNum(const TemplatePtr& mPrfabs, int hurm) {
    platform::Node* tip = manager::Utils::getInst(mPrfabs, &node());
    if (!tip) return;
    tip->setActive(true);
    if (auto* label = tip->getComponentInChildren<platform::ui::Label>(true)) {
        std::string text = "-";
        text += std::to_string(hurm);
        label->setText(text);
        label->color = IsPlayer ? platform::Color{1, 1, 0, 1} : platform::Color{1, 0, 0, 1};
    }
}

void BossObjectUpdateScript::AddHurtNumByBossSkill(const TemplatePtr& mPrfabs, int hurm) {
    AddHurtNum(mPrfabs, hurm);
    isCanBossHurm = false;
    invoke("InitCanBossHurm", kSkillImmunity, [this] { InitCanBossHurm(); });
}

// ---- Enemies ----

void BossEnemyInfoScript::awake() {
    BossObjectUpdateScript::awake();
    maxFps = isBoss ? 7 : 4;
    maxEnemyNum = static_cast<int>(spriteLists.size());
}

void BossEnemyInfoScript::UpdatePlayerFrames() {
    // Plays one pass per attack and doesn't go through BeWait. Four frames at 0.2 s wrap after 0.8
    // s and report at 1.0 s; a boss's seven report at 1.6 s, both inside the 4 s attack period.
    if (FightState != 1) return;
    fps = maxFps > 0 ? (fps + 1) % maxFps : 0;
    SetFps(fps);
    if (fps == 0) {
        cancelInvoke("UpdatePlayerFrames");
        invoke("OnEndAction", 0.2, [this] { OnEndAction(); });
    }
}

void BossEnemyInfoScript::AddHurtNum(const TemplatePtr& mPrfabs, int hurm) {
    if (hurm < 1) return;
    BossObjectUpdateScript::AddHurtNum(mPrfabs, hurm);
    // HP holds damage taken, not health left: with maxHp 100, a hit of 15 on top of 90 makes 105
    // and kills. At maxHp -1 the number is shown but nothing is added up.
    if (maxHp == -1) return;
    HP += hurm;
    if (HP >= maxHp) {
        // EndFrame leaves the attack timer running, so it is cancelled here or a fading enemy
        // could begin another attack.
        CloseBossAttack();
        EndFrame();
        return;
    }
    SetSpriteNum(HP);
}

void BossEnemyInfoScript::SetSpriteNum(int hp) {
    if (spriteLists.size() <= 1 || maxHp <= 0) return;
    // Multiplied in 64 bits so large damage can't overflow. With 5 sprites, maxHp 1000 and 450
    // damage, 2250 / 1000 hides 2 sprites; the loop bound keeps the last one standing.
    const int k = static_cast<int>(static_cast<long long>(hp) * maxEnemyNum / maxHp);
    for (int i = 0; i < k && i + 1 < static_cast<int>(spriteLists.size()); ++i)
        if (spriteLists[static_cast<std::size_t>(i)]) spriteLists[static_cast<std::size_t>(i)]->node().setActive(false);
}

void BossEnemyInfoScript::AddBossAttack() {
    const double first = 2.0 + manager::Utils::GetRand(3, 10) / 10.0;
    invokeRepeating("StartBossFight", first, kAttackPeriod, [this] { StartBossFight(); });
}

void BossEnemyInfoScript::CloseBossAttack() { cancelInvoke("StartBossFight"); }

void BossEnemyInfoScript::StartBossFight() {
    cancelInvoke("UpdatePlayerFrames");
    invokeRepeating("UpdatePlayerFrames", kAttackFramePeriod, kAttackFramePeriod, [this] { UpdatePlayerFrames(); });
    IsFight = true;
    FightState = 1;
}

// ---- Fighters and reserve soldiers ----

void BossPlayerInfoScript::awake() {
    BossObjectUpdateScript::awake();
    StartFrames();
    MaxBeFightNum = 3;
}

void BossPlayerInfoScript::setRespone(std::shared_ptr<msg::PlayerBossFightResponse> value) {
    response = std::move(value);
    if (labelSignals && response) {
        labelSignals->markup = false;  // a player's own name
        labelSignals->setText(response->Signals().value_or(""));
    }
}

void BossPlayerInfoScript::BeAttacked() { BossObjectUpdateScript::BeAttacked(); }

void BossPlayerInfoScript::BeFight() {
    // Counts calls, including those from the BeWait timer: the first three may fight, the fourth
    // fades the figure out. A harm of -1 lifts the limit.
    const int before = fightData++;
    if (before < MaxBeFightNum || harm == -1)
        BossObjectUpdateScript::BeFight();
    else
        EndFrame();
}

void BossPlayerInfoScript::StartFight() {
    if (fightData < MaxBeFightNum || harm == -1)
        BeFight();
    else
        EndFrame();
}

void BossPlayerInfoScript::OnToTarget(platform::Component* tween) {
    // Detached so this tween can't report the arrival again and enter the figure into the fight
    // twice.
    if (auto* t = dynamic_cast<platform::tween::Tweener*>(tween)) t->eventReceiver = nullptr;
    if (MParntBossView) MParntBossView->InputFight(*this);
}

void BossPlayerInfoScript::SetIcon(int icon) {
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(icon));
    if (parentIcon) parentIcon->setActive(true);
}

void BossPlayerInfoScript::CloseIcon() {
    if (parentIcon) parentIcon->setActive(false);
}

void BossTalkScript::start() {
    invoke("EnableTween", kTweenAfter, [this] {
        if (tween) tween->playForward();
    });
}

}  // namespace com::varn::pve::boss
