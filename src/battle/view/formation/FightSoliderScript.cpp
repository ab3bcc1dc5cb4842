/*
 * Animates one unit and keeps its figures, bars and effects in step with the hit points it has
 * left. Information picks the atlases and fills the plate, SetFightAction starts an action, and
 * update moves it on through step, which reports frames to the owning screen. Harm feeds a hit
 * through DamageHp, BufferIdList, AngerValue and AttackEffect; the loss starts the hit animation,
 * and its end thins the soldiers. A hit counts as over once the animation, the damage number and
 * any skill effect have each set their flag, and these can finish in any order. The owner must set
 * the side, the leader and adviser flags and the home cell before using the unit.
 */
#include "battle/view/formation/FightSoliderScript.h"

#include <algorithm>
#include <cmath>

#include "data/tables/VipManager.h"
#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Atlas.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Animation.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ComponentPrefabManager.h"

namespace com::oru::ai {

namespace {

using com::varn::manager::solider::SoliderManager;
using platform::tween::TweenAlpha;
using platform::tween::TweenPosition;

platform::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Switching the node off first hides it at once, whatever moment destroy takes effect. The
// reference is cleared through the parameter, so a second call on the same slot does nothing.
void destroyNode(platform::NodeRef& ref) {
    if (platform::Node* n = ref.get()) {
        n->setActive(false);
        n->destroy();
    }
    ref = nullptr;
}

// A figure counts as shown while active and not fading out.
bool shown(const platform::ui::Sprite& s) {
    if (!s.node().activeSelf()) return false;
    // A fading figure stays active for half a second. Without this test a second hit in that time
    // could pick it again, and too few of the others would go.
    const TweenAlpha* fade = s.node().getComponentExact<TweenAlpha>();
    return !(fade && fade->enabled() && fade->to <= 0);
}

}  // namespace

platform::Node* FightSoliderScript::instantiateComponent(int id, platform::Node* parent) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
    if (!tmpl) return nullptr;
    return com::varn::manager::Utils::getInst(tmpl, parent);
}

void FightSoliderScript::logMissingRows(const std::vector<int>& ids,
                                        const com::varn::messages::FightFriendDataResponse& f) {
    if (ids.empty()) return;
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
    platform::Log::warning("FightSoliderScript: no soldier row " + list + " for " + f.Role_name().value_or("") +
                           "; the unit keeps its template figure");
}

void FightSoliderScript::setPlate(const com::varn::messages::FightFriendDataResponse& f, bool showFlag,
                                  bool reloadIcon) {
    if (!showFlag) {
        if (parentFlag) parentFlag->setActive(false);
        // Unless a reload is asked for, the portrait is set just when the texture has neither a
        // path nor an image, so one that the template or an earlier call supplied stays.
        if (spriteIcon && (reloadIcon || (spriteIcon->texturePath.empty() && !spriteIcon->texture()))) {
            spriteIcon->shader = kIconShader;
            spriteIcon->texturePath = "Look/" + std::to_string(f.Icon());
        }
        if (parentIcon) parentIcon->setActive(true);
    } else {
        if (parentIcon) parentIcon->setActive(false);
        if (parentFlag) parentFlag->setActive(true);
    }
    if (labelName) labelName->setText(f.Role_name().value_or(""));
    // Type 0 leaves the template's tint as it is, and on the next line it likewise leaves the
    // ordnance effect alone.
    if (f.Category_type() != 0 && spriteIconBackground) spriteIconBackground->setColor(categoryColor(f.Category_type()));
    if (f.Ordnance_type() != 0) GeneralEffectType(f.Ordnance_type());
}

void FightSoliderScript::setVitals(const com::varn::messages::FightFriendDataResponse& f, int hp) {
    m_hp = hp;
    // With no maximum the bar starts full instead of dividing by zero. DamageHp makes the opposite
    // choice and shows an empty bar in that case.
    if (spriteBarHp) spriteBarHp->setValue(f.MaxHp() > 0 ? std::min(static_cast<float>(m_hp) / f.MaxHp(), 1.0f) : 1.0f);
    AngerValue(f.Dander());
}

platform::Color FightSoliderScript::categoryColor(std::uint8_t type) {
    switch (type) {
        case 1: return rgb(124, 255, 114);
        case 2: return rgb(0, 198, 255);
        case 3: return rgb(255, 69, 69);
        case 4: return rgb(216, 114, 255);
        case 5: return rgb(255, 222, 0);
        default: return {1, 1, 1, 1};
    }
}

// ---- set-up

void FightSoliderScript::Information(std::shared_ptr<const com::varn::messages::FightFriendDataResponse> info) {
    // isAdviser, IsLeader and the side must be set before this call, because they choose the
    // branch, the plate and the atlas folder. A null record is stored and nothing else changes.
    m_info = std::move(info);
    if (!m_info) return;
    const auto& f = *m_info;
    auto& rows = SoliderManager::instance();
    std::vector<int> missing;
    auto row = [&](int id) {
        // The table is keyed by 16-bit ids, so a larger id would be cut here; the adviser range
        // ends at 30019, below the limit of 32767.
        SoliderRow r = rows.getSoliderItem(static_cast<std::int16_t>(id));
        if (!r) missing.push_back(id);
        return r;
    };
    auto atlasOf = [this](const SoliderRow& r) {
        if (!r) return std::string();
        return m_isEnemy ? defenderAtlas(r->Name) : attackerAtlas(r->Name);
    };
    if (isAdviser) {
        // An image outside the adviser range falls back to the first adviser, so 30020 is looked
        // up as 30001.
        const int id = f.Image() >= kAdviserFirst && f.Image() <= kAdviserLast ? f.Image() : kAdviserFirst;
        generalConfig = row(id);
        atlasGeneral = atlasOf(generalConfig);
        // An adviser takes the place where it stands now as home. Other units get theirs from
        // CachePosition, and an adviser gets no plate, hit points or anger here.
        mCachePosition = node().localPosition();
    } else {
        soliderConfig = row(f.Category());
        generalConfig = row(f.Image());
        atlasSolider = atlasOf(soliderConfig);
        atlasGeneral = atlasOf(generalConfig);
        // The flag replaces the portrait just for a non-leader with icon 0; a leader shows a
        // portrait even then.
        setPlate(f, !(f.Icon() >= 1 || IsLeader), false);
        // Has to come before setVitals, which draws the anger bar as a share of this maximum.
        maxAngerValue = f.Release_skill_dander();
        // Every unit starts full, whatever hit points the fighter was sent with.
        setVitals(f, f.MaxHp());
    }
    logMissingRows(missing, f);
    setSprite(0, false);
}

// ---- frames

void FightSoliderScript::setSprite(int frame, bool random) {
    auto* general = gameObjectGeneral.get();
    // Frame names are read while the list is still empty and then kept, so the atlas path must be
    // in place before the first frame is drawn. The scale is saved and put back so that assigning
    // the atlas cannot change it.
    if (general && m_namesGeneral.empty() && !atlasGeneral.empty()) {
        const platform::Vec3 scale = general->node().localScale();
        general->atlas = atlasGeneral;
        if (auto a = general->atlasObject()) m_namesGeneral = a->spriteNames();
        general->node().setLocalScale(scale);
    }
    auto* first = gameObjectSolider.empty() ? nullptr : gameObjectSolider.front().get();
    if (first && m_namesSolider.empty() && !atlasSolider.empty()) {
        const platform::Vec3 scale = first->node().localScale();
        for (std::size_t i = 0; i < gameObjectSolider.size(); ++i) {
            auto* s = gameObjectSolider[i].get();
            if (!s) continue;
            s->atlas = atlasSolider;
            s->node().setLocalScale(scale);
            if (i < tranSoliders.size() && tranSoliders[i]) {
                const platform::Vec3 p = tranSoliders[i]->localPosition();
                s->node().setLocalPosition({p.x - offsetSolider.x, p.y - offsetSolider.y, p.z});
            }
        }
        if (auto a = first->atlasObject()) m_namesSolider = a->spriteNames();
    }
    auto size = [](platform::ui::Sprite& s) {
        // The scale has to be reset before it is multiplied, because this runs on each frame
        // drawn: a scale of 64 becomes 110, and without the reset the next frame would enlarge
        // that 110 again.
        s.makePixelPerfect();
        const platform::Vec3 sc = s.node().localScale();
        s.node().setLocalScale({sc.x * kSpriteScale, sc.y * kSpriteScale, sc.z});
    };
    // General and soldiers have separate name lists and bounds. If an atlas has fewer frames than
    // the action asks for, its figures keep the last sprite they had.
    if (general && frame >= 0 && static_cast<std::size_t>(frame) < m_namesGeneral.size()) {
        general->setSpriteName(m_namesGeneral[static_cast<std::size_t>(frame)]);
        if (!isAdviser) {
            size(*general);
            if (tranGeneral) {
                const platform::Vec3 p = tranGeneral->localPosition();
                general->node().setLocalPosition(
                    {p.x - offsetGeneral.x, p.y - offsetGeneral.y, m_isEnemy ? kEnemyGeneralZ : p.z});
            }
        }
    }
    if (frame < 0 || static_cast<std::size_t>(frame) >= m_namesSolider.size()) return;
    for (std::size_t i = 0; i < gameObjectSolider.size(); ++i) {
        auto* s = gameObjectSolider[i].get();
        if (!s) continue;
        // The draw is 0 to 9 and the figure changes if it is below m_frameRandom, so the default 6
        // moves about six soldiers in ten and the rest lag a frame. The return to Stand is not
        // random and brings the ranks back together.
        if (random && std::abs(static_cast<int>(m_rand() % 10)) >= m_frameRandom) continue;
        s->setSpriteName(m_namesSolider[static_cast<std::size_t>(frame)]);
        size(*s);
        if (i < tranSoliders.size() && tranSoliders[i]) {
            const platform::Vec3 p = tranSoliders[i]->localPosition();
            // Placed from the anchor each time and not from the current position, so repeated
            // frames do not make the figure drift.
            s->node().setLocalPosition({p.x - offsetSolider.x, p.y - offsetSolider.y, p.z});
        }
    }
}

void FightSoliderScript::SetFightAction(FightAction action) {
    m_action = action;
    switch (action) {
        case FightAction::Stand:
            m_frame = 0;
            setSprite(0, false);
            break;
        case FightAction::Fight:
            IsFightActionOver = false;
            m_frame = 0;
            setSprite(0, false);
            if (IsNeedMove) moveToAttack(true);
            break;
        case FightAction::BeAttack:
            isHarmActionOver = false;
            // One strip of sprites serves all actions: 0 to 7 are the attack and 8 to 11 the hit,
            // so the hit starts at 8 and step ends it at 12.
            m_frame = 8;
            setSprite(8, false);
            break;
        case FightAction::Dodge:
            m_frame = 1;
            m_dodgeOffset = 0;
            isHarmActionOver = false;
            setSprite(1, false);
            break;
        case FightAction::Move:
            m_frame = 1;
            setSprite(1, false);
            moveToAttack(false);
            break;
        default: break;
    }
}

void FightSoliderScript::update() {
    if (!FightQueue) return;
    const double now = clock().time();
    // At most one step is taken per update and the clock restarts from now, so after a slow frame
    // the animation runs late instead of skipping frames, and the screen misses no callback.
    if (!(now > m_last + static_cast<double>(m_duration) * FightQueue->speedRate())) return;
    m_last = now;
    step();
}

void FightSoliderScript::step() {
    IFightQueue* queue = FightQueue;
    switch (m_action) {
        case FightAction::Fight: {
            ++m_frame;
            if (m_frame < (isAdviser ? 3 : 8)) {
                queue->CallbackActionFrame(FightAction::Fight, m_frame, true);
                setSprite(m_frame, true);
                break;
            }
            // With a skill the attack is not over when its frames are; the flag then waits for
            // OnEndAttackSkill, which beginAttackerSkill schedules.
            if (!UseSkill) IsFightActionOver = true;
            if (!SkillName.empty() && labelSkill) {
                labelSkill->node().setActive(true);
                labelSkill->setText(SkillName);
                if (auto* anim = labelSkill->node().getComponent<platform::world::Animation>()) anim->Play("ShowSkill");
                // The name is cleared after it has been shown, so the next attack shows none
                // unless a new one is set.
                SkillName.clear();
            }
            queue->CallbackActionFrame(FightAction::Fight_End, m_frame, true);
            SetFightAction(FightAction::Stand);
            break;
        }
        case FightAction::BeAttack:
            ++m_frame;
            if (m_frame < 12) {
                queue->CallbackActionFrame(FightAction::BeAttack, m_frame, false);
                setSprite(m_frame, false);
                break;
            }
            queue->CallbackActionFrame(FightAction::BeAttack_End, m_frame, false);
            // Soldiers fall at the end of the hit, not when the number appears. A heal restores
            // them in DamageHp and does not come this way.
            if (m_damageHp < 0) thinSoliders();
            isHarmActionOver = true;
            SetFightAction(FightAction::Stand);
            break;
        case FightAction::Dodge:
            ++m_dodgeOffset;
            if (m_dodgeOffset < m_dodgeOffsetMax) {
                if (m_dodgeBackFrame < m_dodgeBackFrameMax) {
                    ++m_dodgeBackFrame;
                } else {
                    m_dodgeBackFrame = 0;
                    const float sign = m_isEnemy ? 1.0f : -1.0f;
                    const platform::Vec3 p = node().localPosition();
                    node().setLocalPosition({p.x + sign * m_dodgeXOffset, p.y + sign * m_dodgeYOffset, p.z});
                }
                break;
            }
            // Puts the unit back in its cell whatever the dodge did to its position. The end is
            // reported as BeAttack_End, so the screen can wait for a dodge as it does for a hit.
            node().setLocalPosition(mCachePosition);
            queue->CallbackActionFrame(FightAction::BeAttack_End, m_frame, false);
            isHarmActionOver = true;
            SetFightAction(FightAction::Stand);
            break;
        default: break;
    }
}

// ---- walking

void FightSoliderScript::moveToAttack(bool) {
    IsMoved = true;
    // Starting from the home cell stops a walk that was cut short from shifting the next one. The
    // finished tween removes itself, so it no longer holds the node when back2 moves it.
    node().setLocalPosition(mCachePosition);
    auto& tween = platform::tween::beginTween<TweenPosition>(node(), kMoveTime, MoveTargetPosition);
    tween.from = mCachePosition;
    tween.method = static_cast<int>(platform::tween::Method::EaseOut);
    tween.onFinished = [](platform::tween::Tweener& t) {
        t.setEnabled(false);
        t.destroy();
    };
}

// The delay of 0.15 s is longer than the 0.1 s walk, so even when called as the walk starts, the
// return comes after the tween has ended and is not overwritten by it.
void FightSoliderScript::backToPosition() { invoke("back2", kBackDelay); }

void FightSoliderScript::back2() {
    IsMoved = false;
    node().setLocalPosition(mCachePosition);
}

void FightSoliderScript::NextMoveStep(platform::tween::Tweener* tween) {
    auto* t = dynamic_cast<TweenPosition*>(tween);
    if (!t) return;
    t->from = node().localPosition();
    t->to = moveEndPosition ? moveEndPosition->localPosition() : t->from;
    t->duration = (FightQueue ? FightQueue->moveDuration() : 0.5f) * 0.5f;
    t->delay = 0;
    // Both finish hooks are cleared before the restart, or the end of this half would call
    // NextMoveStep again and the march would not stop. With no end position the tween runs in
    // place.
    t->callWhenFinished.clear();
    t->onFinished = nullptr;
    t->resetToBeginning();
    t->playForward();
}

// A unit without a soldier row does not walk and strikes from its cell.
bool FightSoliderScript::isMoveToAttack() const { return soliderConfig && !soliderConfig->IsHold; }

// ---- hits

void FightSoliderScript::Harm(std::shared_ptr<const com::varn::messages::HarmTargetResponse> h) {
    m_harm = std::move(h);
    if (!m_harm) return;
    const auto& harm = *m_harm;
    DamageHp(harm.DamageHp());
    // A hit without a buffer list leaves the current buffers alone, while a list that is present
    // but empty removes them all.
    if (harm.__isset.bufferList) BufferIdList(harm.BufferList());
    const int id = m_info ? m_info->Role_instance_id() : 0;
    if (!FightQueue || !FightQueue->isAttacker(id)) AngerValue(harm.TargetDander());
    // Must follow DamageHp: a loss starts BeAttack there, and damage type 1 then replaces it with
    // Dodge. In the other order the dodge would be overwritten.
    AttackEffect(harm.DamageType());
}

void FightSoliderScript::DamageHp(int v) {
    m_damageHp = v;
    // Zero leaves the number's flag untouched, so a hit without damage does not make the replay
    // wait for a number that is not shown.
    if (v == 0) return;
    isBloodAnimPlayOver = false;
    // The sum is not limited, only the bar is: with 1000 of 1000, a loss of 300 gives 700 and a
    // bar of 0.7, while a heal of 200 gives 1200 and a bar of 1.
    m_hp += v;
    const int maxHp = m_info ? m_info->MaxHp() : 0;
    if (spriteBarHp) spriteBarHp->setValue(maxHp > 0 ? std::clamp(static_cast<float>(m_hp) / maxHp, 0.0f, 1.0f) : 0.0f);
    if (labelDamageHp) {
        labelDamageHp->node().setActive(true);
        labelDamageHp->setText(std::to_string(v));
        labelDamageHp->setColor(v > 0 ? rgb(49, 255, 49) : rgb(255, 49, 49));
    }
    // The template ends the number when its animation ends; a template that never does must
    // not hold the replay.
    cancelInvoke("OnDisableHp");
    invoke("OnDisableHp", kDamageNumberTime * (FightQueue ? FightQueue->speedRate() : 1.0f));
    if (v < 0)
        SetFightAction(FightAction::BeAttack);
    else
        restoreSoliders();
}

void FightSoliderScript::OnDisableHp() {
    cancelInvoke("OnDisableHp");
    isBloodAnimPlayOver = true;
}

void FightSoliderScript::AttackEffect(std::uint8_t v) {
    m_attackEffect = v;
    if (v == 0) return;
    if (v == 1) SetFightAction(FightAction::Dodge);
    // Types 1 to 4 index the name table from 0, so 4 takes sns[3]; higher types set no sprite.
    if (v <= 4 && spriteDamageType) {
        spriteDamageType->setSpriteName(sns[v - 1]);
        spriteDamageType->node().setActive(true);
    }
}

float FightSoliderScript::angerShare(int v) const {
    return static_cast<float>(v) / (maxAngerValue != 0 ? maxAngerValue : 100);
}

void FightSoliderScript::AngerValue(int v) {
    m_anger = v;
    const float x = angerShare(v);
    if (spriteBarAnger) spriteBarAnger->setValue(std::clamp(x, 0.0f, 1.0f));
    // Tests the share before it is limited for the bar, so the fire lights at exactly the maximum
    // and stays lit above it.
    if (objFire) objFire->setActive(x >= 1);
}

void FightSoliderScript::beginAttackerSkill(float t) { invoke("OnEndAttackSkill", t); }

void FightSoliderScript::beginTargetSkill(float t) {
    // Clears the flag that IsHarmActionOver waits for. The attacker's version has no such line
    // because starting Fight has already cleared its flag.
    isSkillHarmPlayOver = false;
    invoke("OnEndTargetSkill", t);
}

// ---- soldier count

float FightSoliderScript::thinningCount() const {
    const int maxHp = m_info ? m_info->MaxHp() : 0;
    if (maxHp <= 0) return m_hp > 0 ? 9.0f : 0.0f;
    // Hit points on a scale of nine figures, the general included: 700 of 1000 gives 6.3. With no
    // maximum the unit counts as either whole or gone.
    return static_cast<float>(m_hp) * 9.0f / static_cast<float>(maxHp);
}

bool FightSoliderScript::showsGeneral() const { return gameObjectGeneral && shown(*gameObjectGeneral); }

void FightSoliderScript::restoreSoliders() {
    auto show = [](platform::ui::Sprite& s) {
        if (auto* fade = s.node().getComponentExact<TweenAlpha>()) {
            // The running fade has to go first, or it would keep pulling the alpha to zero and
            // hide the figure again when it ends.
            fade->setEnabled(false);
            fade->destroy();
        }
        s.setAlpha(1);
        s.node().setActive(true);
    };
    const float x = thinningCount();
    if (x >= 9) {
        if (gameObjectGeneral) show(*gameObjectGeneral);
        for (auto& s : gameObjectSolider)
            if (s) show(*s);
        return;
    }
    std::vector<platform::ui::Sprite*> hidden;
    int n = showsGeneral() ? 1 : 0;
    for (auto& s : gameObjectSolider) {
        if (!s) continue;
        if (shown(*s))
            ++n;
        else
            hidden.push_back(s.get());
    }
    // Rounds down, so healing does not show more than the scale allows: at 6.3 with four figures
    // shown, two return. A negative result restores none. Below nine, a hidden general stays
    // hidden, as only soldiers are picked.
    const int wanted = static_cast<int>(std::floor(x - static_cast<float>(n)));
    for (int restored = 0; restored < wanted && !hidden.empty(); ++restored) {
        const std::size_t pick = m_rand() % hidden.size();
        show(*hidden[pick]);
        hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void FightSoliderScript::fadeOut(platform::ui::Sprite& figure, bool general) {
    auto& fade = platform::tween::beginTween<TweenAlpha>(figure.node(), kFadeTime, 0.0f);
    // The callback holds a checked reference and not this, since the unit may be destroyed before
    // the half second is over.
    platform::ComponentRef<FightSoliderScript> self = this;
    fade.onFinished = [self, general](platform::tween::Tweener& t) {
        if (general) {
            if (auto* unit = self.get()) unit->OnDisableGeneral();
            return;
        }
        // The template hides a soldier on "Deactivate"; one that has no handler is hidden here.
        if (t.node().sendMessage("Deactivate") == 0) t.node().setActive(false);
    };
}

void FightSoliderScript::thinSoliders() {
    const float x = thinningCount();
    std::vector<platform::ui::Sprite*> candidates;
    for (auto& s : gameObjectSolider)
        if (s && shown(*s)) candidates.push_back(s.get());
    if (x <= 0) {
        for (auto* s : candidates) fadeOut(*s, false);
        if (showsGeneral()) fadeOut(*gameObjectGeneral, true);
        return;
    }
    // The last ninth belongs to the general, who stands alone: 100 of 1000 gives 0.9, so the
    // soldiers go and he stays until the hit points reach zero.
    if (x <= 1) {
        for (auto* s : candidates) fadeOut(*s, false);
        return;
    }
    const int n = static_cast<int>(candidates.size());
    // The added 1 stands for the general: with eight soldiers at 6.3, two fade, which leaves six
    // and the general. When fewer are standing than the scale asks for, the count is zero or
    // negative and nobody fades.
    const int count = static_cast<int>(std::floor(static_cast<float>(n) + 1 - x));
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const std::size_t pick = m_rand() % candidates.size();
        fadeOut(*candidates[pick], false);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void FightSoliderScript::OnDisableGeneral() {
    // The general's fade is the end of the whole unit, and a leader tells the screen before its
    // own node goes off.
    if (IsLeader && FightQueue) FightQueue->KillAllDefenders();
    node().setActive(false);
}

void FightSoliderScript::killSelf() {
    SetFightAction(FightAction::BeAttack);
    m_hp = 0;
    // Thins at once instead of waiting for the hit to end. While the fades run, shown rejects
    // these figures, so a thinning at the end of the hit does not start them again.
    thinSoliders();
}

// ---- buffers and ordnance

void FightSoliderScript::removeBuffers() {
    // The flag decides and not an empty map, because icons can be lit for buffers whose template
    // was not found and which have no effect node.
    if (!m_hasBufferMap) return;
    for (auto& [id, effect] : m_buffers) destroyNode(effect);
    m_buffers.clear();
    m_hasBufferMap = false;
    for (auto& icon : spriteBufferIcon)
        if (icon) icon->node().setActive(false);
}

void FightSoliderScript::releaseBuffer() { removeBuffers(); }

void FightSoliderScript::BufferIdList(const std::shared_ptr<std::vector<std::int32_t>>& ids) {
    if (!ids || ids->empty()) {
        removeBuffers();
        return;
    }
    m_hasBufferMap = true;
    // Ids to remove are collected first, since erasing from the map inside the loop over it would
    // break the iteration. Effects that remain in the list are left running and not restarted.
    std::vector<int> gone;
    for (const auto& [id, effect] : m_buffers)
        if (std::find(ids->begin(), ids->end(), id) == ids->end()) gone.push_back(id);
    for (int id : gone) {
        destroyNode(m_buffers[id]);
        m_buffers.erase(id);
    }
    for (std::int32_t id : *ids) {
        if (m_buffers.count(id)) continue;
        platform::Node* effect = instantiateComponent(id + kBufferTemplateBase, &node());
        // A missing template is not stored, so the next list tries it again; its icon is still
        // shown below.
        if (!effect) continue;
        effect->setLocalPosition({});
        effect->setLocalRotation(platform::Quat::identity());
        effect->setLocalScale({1, 1, 1});
        m_buffers[id] = effect;
    }
    for (std::size_t k = 0; k < spriteBufferIcon.size() && k < 3; ++k) {
        auto* icon = spriteBufferIcon[k].get();
        if (!icon) continue;
        if (k < ids->size()) {
            icon->setSpriteName(std::to_string((*ids)[k]));
            icon->node().setActive(true);
        } else {
            icon->node().setActive(false);
        }
    }
}

void FightSoliderScript::GeneralEffectType(std::uint8_t v) {
    // Repeating the type keeps the running effect. The field starts at kNoOrdnance, so a first
    // real type gets through; type 1 loads template 40107 and type 3 loads 40109.
    if (v == m_effectType) return;
    m_effectType = v;
    destroyNode(m_effect);
    m_effect = placeOrdnance(kOrdnanceTemplateBase + v - 1);
}

platform::Node* FightSoliderScript::placeOrdnance(int templateId) {
    if (!tranShadow) return nullptr;
    // Hung beside the shadow under the same parent, which is why the shadow's local position can
    // be copied as it is.
    platform::Node* effect = instantiateComponent(templateId, tranShadow->parent());
    if (!effect) return nullptr;
    effect->setLocalPosition(tranShadow->localPosition());
    effect->setLocalScale({1, 1, 1});
    return effect;
}

}  // namespace com::oru::ai
