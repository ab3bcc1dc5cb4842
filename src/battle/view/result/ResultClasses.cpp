/*
 * Tells the component registry which result screen classes a template may name, and ties each
 * field name to a pointer to member, so that code holding only strings can reach the right member.
 * Each class takes one chained statement: add gives the class its name, and the field calls after
 * it belong to that class. No component is created here, so registration has to come before the
 * first template that needs one of these names.
 */
#include "battle/view/result/ResultClasses.h"

#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/result/FightResultPanels.h"
#include "platform/res/ComponentClasses.h"

namespace com::oru::ai {

void registerResultClasses(platform::res::ComponentClasses& classes) {
    // Registered by name alone, so this table gives a template no field of it to fill.
    classes.add<CameraExcept>("CameraExcept");
    // The string is the key, not the C++ identifier. Renaming a member leaves the string as it
    // was, while changing the string cuts off templates that use it.
    classes.add<FightResultRewardItem>("FightResultRewardItem")
        .field("spriteIcon", &FightResultRewardItem::spriteIcon)
        .field("labelName", &FightResultRewardItem::labelName)
        .field("labelNum", &FightResultRewardItem::labelNum)
        .field("spriteBackground", &FightResultRewardItem::spriteBackground);
    // The lost, kill and title labels appear again under the failure component because each class
    // needs member pointers of its own. A label added to both screens needs a line in both chains.
    classes.add<FightResultVictoryComponent>("FightResultVictoryComponent")
        .field("rewards", &FightResultVictoryComponent::rewards)
        .field("stars", &FightResultVictoryComponent::stars)
        .field("labelLostNum", &FightResultVictoryComponent::labelLostNum)
        .field("labelKillNum", &FightResultVictoryComponent::labelKillNum)
        .field("labelTitle", &FightResultVictoryComponent::labelTitle)
        .field("labelLostCaption", &FightResultVictoryComponent::labelLostCaption)
        .field("labelKillCaption", &FightResultVictoryComponent::labelKillCaption)
        .field("itws", &FightResultVictoryComponent::itws)
        .field("roleRoot", &FightResultVictoryComponent::roleRoot)
        .field("btnShare", &FightResultVictoryComponent::btnShare)
        .field("btnBack", &FightResultVictoryComponent::btnBack)
        .field("btnReplay", &FightResultVictoryComponent::btnReplay);
    // The string "hightLight" has the same spelling as the member; a tidied string would no longer
    // match a template that carries this one.
    classes.add<FightResultFailureSuggestItem>("FightResultFailureSuggestItem")
        .field("spriteIcon", &FightResultFailureSuggestItem::spriteIcon)
        .field("hightLight", &FightResultFailureSuggestItem::hightLight)
        .field("objTip", &FightResultFailureSuggestItem::objTip);
    classes.add<FightResultFailureComponent>("FightResultFailureComponent")
        .field("labelLostNum", &FightResultFailureComponent::labelLostNum)
        .field("labelKillNum", &FightResultFailureComponent::labelKillNum)
        .field("labelTitle", &FightResultFailureComponent::labelTitle)
        .field("labelLostCaption", &FightResultFailureComponent::labelLostCaption)
        .field("labelKillCaption", &FightResultFailureComponent::labelKillCaption)
        .field("suggests", &FightResultFailureComponent::suggests)
        .field("raiderRoot", &FightResultFailureComponent::raiderRoot)
        .field("roleRoot", &FightResultFailureComponent::roleRoot);
    // FightView::openResult casts the scene it loads to this class, and goes no further when the
    // cast fails.
    classes.add<FightResultOperationScript2>("FightResultOperationScript2")
        .field("victoryComp", &FightResultOperationScript2::victoryComp)
        .field("failureComp", &FightResultOperationScript2::failureComp)
        .field("ComponentParents", &FightResultOperationScript2::ComponentParents);
    classes.add<FightRequesGeneralHelpScript>("FightRequesGeneralHelpScript")
        .field("buttonFight", &FightRequesGeneralHelpScript::buttonFight)
        .field("labelGeneralTalk", &FightRequesGeneralHelpScript::labelGeneralTalk)
        .field("labelViewTip", &FightRequesGeneralHelpScript::labelViewTip)
        .field("spriteGeneralIcon", &FightRequesGeneralHelpScript::spriteGeneralIcon);
    classes.add<FightRaidersPlayerInfos>("FightRaidersPlayerInfos")
        .field("labelName", &FightRaidersPlayerInfos::labelName)
        .field("spriteFightStar", &FightRaidersPlayerInfos::spriteFightStar);
    classes.add<FightRaiders>("FightRaiders")
        .field("tweenArrow", &FightRaiders::tweenArrow)
        .field("tweenMove", &FightRaiders::tweenMove)
        .field("playerInfos", &FightRaiders::playerInfos);
    // A member left out of its chain still compiles but stays out of a template's reach, so a new
    // template field needs its own line here.
    classes.add<QuestionView>("QuestionView")
        .field("labelQuestionDesc", &QuestionView::labelQuestionDesc)
        .field("spriteGeneralIcon", &QuestionView::spriteGeneralIcon)
        .field("table", &QuestionView::table)
        .field("prefabAnswer", &QuestionView::prefabAnswer);
}

}  // namespace com::oru::ai
