/*
 * Puts skill effects into the scene and starts the role animations that go with them. An effect is
 * instantiated from a component id, scaled by the rate of the linked queue and then placed; a
 * timed-destruction component in it supplies the times for the attacker and the harmed roles.
 * Without a queue the rate is 1 and nothing is scaled. The declaration banner stands apart from
 * this and fills and starts its own widgets.
 */
#include "battle/view/ui/SkillEffectCreator.h"

#include <climits>
#include <string>

#include "framework/Utils.h"
#include "framework/widgets/SceneEffects.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Particles.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ComponentPrefabManager.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::Utils;

platform::Node* instantiate(int componentId, platform::Node* parent) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(componentId);
    if (!tmpl) {
        platform::Log::warning("SkillEffectCreator: no effect template " + std::to_string(componentId));
        return nullptr;
    }
    return Utils::getInst(tmpl, parent);
}

void place(platform::Node& o, const platform::Node& at) {
    o.setLocalPosition(at.localPosition());
    o.setLocalRotation(platform::Quat::identity());
    o.setLocalScale({1, 1, 1});
}

}  // namespace

platform::Node* SkillEffectCreator::createXiQiS(IFightSoliderScript* attacker) {
    if (!attacker) return nullptr;
    platform::Node* o = instantiate(attacker->isEnemy() ? kGatherEnemy : kGatherPlayer, &attacker->transform());
    if (!o) return nullptr;
    if (rate() != 1.0f) setSpeedRate(*o, rate());
    o->setLocalPosition({0, 0, 0});
    o->setLocalRotation(platform::Quat::identity());
    o->setLocalScale({1, 1, 1});
    return o;
}

// A null target means no effect, yet the attacker and the harm targets still begin their
// animations. Null entries in harmTargets are skipped.
platform::Node* SkillEffectCreator::CreateSK(const com::varn::messages::FightActionResponse& action,
                                             IFightSoliderScript* attacker, IFightSoliderScript* target,
                                             const std::vector<IFightSoliderScript*>* harmTargets,
                                             const std::vector<platform::Node*>*, const std::vector<platform::Node*>*) {
    float attackerTime = kDefaultSkillTime;
    float targetTime = kDefaultSkillTime;
    platform::Node* o = nullptr;
    if (target) {
        // The skill id is the server's: an id whose own-side effect would pass the integer
        // range has no effect.
        const long long id = target->isEnemy() ? action.SkillID() : action.SkillID() + 0LL + kOwnSideOffset;
        // The 0LL widens the sum, so it can't overflow before this test: id 2147480000 on the
        // player's side becomes 2147490000, above INT_MAX (2147483647), and is dropped, while 500
        // becomes 10500.
        if (id <= INT_MAX) o = instantiate(static_cast<int>(id), target->transform().parent());
    }
    if (o) {
        // Scaling has to come before the times are read below, so that the role animations keep
        // step with the effect: a skillTime of 0.8 at rate 0.5 is read as 0.4.
        if (rate() != 1.0f) setSpeedRate(*o, rate());
        // The effect was created under the target's own parent, so the target's local position can
        // be copied unchanged.
        place(*o, target->transform());
        if (auto* timed = o->getComponentInChildren<com::varn::manager::SM_destroyThisTimedC>(true)) {
            attackerTime = timed->skillTime;
            targetTime = timed->destroyTime;
        }
    }
    if (attacker) attacker->beginAttackerSkill(attackerTime);
    if (harmTargets)
        for (IFightSoliderScript* h : *harmTargets)
            if (h) h->beginTargetSkill(targetTime);
    return o;
}

// The rate multiplies times, so 0.5 halves them and 2 doubles them. Components are changed in
// place, so calls on the same object compound: 0.5 twice leaves a quarter of the time.
void SkillEffectCreator::setSpeedRate(platform::Node& o, float speedRate) {
    if (auto* timed = o.getComponentInChildren<com::varn::manager::SM_destroyThisTimedC>(true)) {
        timed->destroyTime *= speedRate;
        timed->skillTime *= speedRate;
    }
    for (auto* tween : o.getComponentsInChildren<platform::tween::Tweener>(true)) {
        tween->delay *= speedRate;
        tween->duration *= speedRate;
    }
    for (auto* ps : o.getComponentsInChildren<platform::world::ParticleSystem>(true)) ps->startLifetime *= speedRate;
}

void SkillDeclaration::OnStart(int roleId, int skillNameId) {
    if (platform::ui::Texture* tex = textureRole.get()) {
        auto material = Utils::GetMaterial("guide/" + std::to_string(roleId));
        tex->shader = "Unlit/Transparent Colored";
        tex->setTexture(material->mainTexture());
    }
    if (spriteSkillName) spriteSkillName->setSpriteName(std::to_string(skillNameId));
    if (com::varn::manager::iTweenGroup* g = itgAnimation.get()) {
        // The group gets its rate before it is started.
        g->Faster(fasterRate);
        g->OnStart(true);
    }
}

}  // namespace com::oru::ai
