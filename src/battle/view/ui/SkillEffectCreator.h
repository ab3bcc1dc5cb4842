#pragma once
// The visual pieces of a formation replay's skill: the gathering effect on the attacking
// group, the skill's effect over its target (whose timing paces the attacker's and the
// targets' skill animations), and the adviser's skill declaration banner.

#include <memory>
#include <vector>

#include "battle/view/ui/FightCoreUI.h"
#include "battle/view/ui/IFightSoliderScript.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class FightActionResponse;
}

namespace com::oru::ai {

class SkillEffectCreator : public platform::Component {
    TK_MESSAGES(SkillEffectCreator, platform::Component) {}

    static constexpr int kGatherPlayer = 90001;
    static constexpr int kGatherEnemy = 90002;
    // Effects aimed at the player's side are this much above the skill id.
    static constexpr int kOwnSideOffset = 10000;
    static constexpr float kDefaultSkillTime = 0.5f;

    IFightPace* FightQueue() const { return m_queue; }
    void FightQueue(IFightPace* queue) { m_queue = queue; }

    // The gathering effect, attached to the attacker; null without its template.
    platform::Node* createXiQiS(IFightSoliderScript* attacker);
    // The skill's effect at the target; starts the attacker's and the targets' skill
    // animations, also when the effect has no template (at the default time). The two
    // marker arrays are not used.
    platform::Node* CreateSK(const com::varn::messages::FightActionResponse& action, IFightSoliderScript* attacker,
                             IFightSoliderScript* target, const std::vector<IFightSoliderScript*>* harmTargets,
                             const std::vector<platform::Node*>* mTransEnemy, const std::vector<platform::Node*>* mTransMe);
    // Scales an effect's timings: its timed destruction, tweens and particle lifetimes.
    static void setSpeedRate(platform::Node& o, float speedRate);

private:
    float rate() const { return m_queue ? m_queue->speedRate() : 1.0f; }
    IFightPace* m_queue = nullptr;
};

// The battle screen's twin of the effect creator: only its link to the screen.
class FightSkillCreator : public platform::Component {
    TK_MESSAGES(FightSkillCreator, platform::Component) {}

    FightCoreUI* FightQueue() const { return m_view.get(); }
    void FightQueue(FightCoreUI* view) { m_view = view; }

private:
    platform::ComponentRef<FightCoreUI> m_view;
};

class SkillDeclaration : public platform::Component {
    TK_MESSAGES(SkillDeclaration, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Texture> textureRole;
    platform::ComponentRef<platform::ui::Sprite> spriteSkillName;
    platform::ComponentRef<com::varn::manager::iTweenGroup> itgAnimation;
    float fasterRate = 1.0f;

    void OnStart(int roleId, int skillNameId);
};

}  // namespace com::oru::ai
