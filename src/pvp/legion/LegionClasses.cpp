/*
 * Ties the component classes of the legion fight and its result, and the members wired or tuned in
 * their templates, to the names the templates use. The strings are what the templates know:
 * renaming a member must leave its string alone, and odd spellings such as "soliders" have to
 * stay.
 */
#include "pvp/legion/LegionClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pvp/legion/LegionFight.h"
#include "pvp/legion/LegionResult.h"

namespace com::varn::pvp::legion {

void registerLegionClasses(platform::res::ComponentClasses& classes) {
    // The last three fields set the pace: duration is the least time between two animation steps
    // and the frame counts are numbers of such steps. With a duration of 0.05 and MOVE_FRAMES at
    // 10, a walk takes a little over 0.5.
    classes.add<LegionPlayerScript>("LegionPlayerScript")
        .field("labelName", &LegionPlayerScript::labelName)
        .field("labelKill", &LegionPlayerScript::labelKill)
        .field("soliders", &LegionPlayerScript::soliders)
        .field("hps", &LegionPlayerScript::hps)
        .field("duration", &LegionPlayerScript::duration)
        .field("MOVE_FRAMES", &LegionPlayerScript::MOVE_FRAMES)
        .field("JUST_MOVE_FRAMES", &LegionPlayerScript::JUST_MOVE_FRAMES);
    // A lane has no fields, because the fight screen gives it its screen, index and actions while
    // running.
    classes.add<LegionPoolScript>("LegionPoolScript");
    // The fightLine, fightReady and fightReserve parents are read for their children, which serve
    // as position markers in name order. A waitForResultTime of zero or less opens the result
    // without a pause.
    classes.add<LegionFightScript>("LegionFightScript")
        .field("ComponentParents", &LegionFightScript::ComponentParents)
        .field("prefabAttacker", &LegionFightScript::prefabAttacker)
        .field("prefabDefender", &LegionFightScript::prefabDefender)
        .field("attackerParent", &LegionFightScript::attackerParent)
        .field("defenderParent", &LegionFightScript::defenderParent)
        .field("fightLineAttackerParent", &LegionFightScript::fightLineAttackerParent)
        .field("fightLineDefenderParent", &LegionFightScript::fightLineDefenderParent)
        .field("fightReadyAttackParent", &LegionFightScript::fightReadyAttackParent)
        .field("fightReadyDefenderParent", &LegionFightScript::fightReadyDefenderParent)
        .field("fightReserveAttackerParent", &LegionFightScript::fightReserveAttackerParent)
        .field("fightReserveDefenderParent", &LegionFightScript::fightReserveDefenderParent)
        .field("poolParent", &LegionFightScript::poolParent)
        .field("moveOffset", &LegionFightScript::moveOffset)
        .field("moveOffset2", &LegionFightScript::moveOffset2)
        .field("maxMoveDistance", &LegionFightScript::maxMoveDistance)
        .field("waitForResultTime", &LegionFightScript::waitForResultTime)
        .field("alphaSoliderStartFrame", &LegionFightScript::alphaSoliderStartFrame);
    classes.add<LegionResultTableItemViewScript>("LegionResultTableItemViewScript")
        .field("labelPlayerName", &LegionResultTableItemViewScript::labelPlayerName)
        .field("labelLevel", &LegionResultTableItemViewScript::labelLevel)
        .field("labelWin", &LegionResultTableItemViewScript::labelWin)
        .field("labelValue", &LegionResultTableItemViewScript::labelValue);
    // EndFight loads this screen and passes it the fight and the response in code, so neither is a
    // field here.
    classes.add<LegionResultViewScript>("LegionResultViewScript")
        .field("spriteTitle", &LegionResultViewScript::spriteTitle)
        .field("btnTransmit", &LegionResultViewScript::btnTransmit)
        .field("btnPlayback", &LegionResultViewScript::btnPlayback)
        .field("btnExit", &LegionResultViewScript::btnExit)
        .field("labelTotal", &LegionResultViewScript::labelTotal)
        .field("labelAttack", &LegionResultViewScript::labelAttack)
        .field("labelDefence", &LegionResultViewScript::labelDefence)
        .field("labelCombatReward", &LegionResultViewScript::labelCombatReward)
        .field("dragPanel", &LegionResultViewScript::dragPanel)
        .field("grid", &LegionResultViewScript::grid)
        .field("prefabTableItem", &LegionResultViewScript::prefabTableItem);
}

}  // namespace com::varn::pvp::legion
