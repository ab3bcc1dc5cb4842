/*
 * Registers the tutorial's component classes under the names templates use, and ties each field
 * name to the member it fills. registerTutorialClasses hands one registry to four helpers in turn,
 * each adding its own group of classes. The helpers keep no state and do not use each other's
 * results.
 */
#include "tutorial/TutorialClasses.h"

#include "platform/res/ComponentClasses.h"
#include "tutorial/GuideAnimationViews.h"
#include "tutorial/GuideClickView.h"
#include "tutorial/GuideSceneViewScript.h"
#include "tutorial/GuideViewScript.h"
#include "tutorial/SixSecView.h"

namespace com::varn::tutorial {

namespace {

// Both strings in an entry are lookup names, not labels for people: the class name and the field
// names must stay as the templates write them. Renaming a member changes only the pointer beside
// it, while changing a string breaks the link to existing templates.
void registerGuideScene(platform::res::ComponentClasses& classes) {
    classes.add<GuideSceneViewScript>("GuideSceneViewScript")
        .field("ComponentParents", &GuideSceneViewScript::ComponentParents)
        .field("GameCam", &GuideSceneViewScript::GameCam)
        .field("btn", &GuideSceneViewScript::btn)
        .field("extraGameObject", &GuideSceneViewScript::extraGameObject);
    // The field strings repeat the member names letter for letter, BottomPositionForm included.
    classes.add<GuideDialogView>("GuideDialogView")
        .field("label", &GuideDialogView::label)
        .field("sprite", &GuideDialogView::sprite)
        .field("texture", &GuideDialogView::texture)
        .field("bottomTransform", &GuideDialogView::bottomTransform)
        .field("topTransform", &GuideDialogView::topTransform)
        .field("infomationTransform", &GuideDialogView::infomationTransform)
        .field("buttonNext", &GuideDialogView::buttonNext)
        .field("BottomPositionForm", &GuideDialogView::BottomPositionForm)
        .field("BottomPositionTo", &GuideDialogView::BottomPositionTo)
        .field("TopPositionFrom", &GuideDialogView::TopPositionFrom)
        .field("TopPositionTo", &GuideDialogView::TopPositionTo)
        .field("PositionDuration", &GuideDialogView::PositionDuration);
    classes.add<GuideStoryView>("GuideStoryView")
        .field("anchorText", &GuideStoryView::anchorText)
        .field("anchorImage", &GuideStoryView::anchorImage)
        .field("label", &GuideStoryView::label)
        .field("labelTemp", &GuideStoryView::labelTemp)
        .field("offset", &GuideStoryView::offset)
        .field("duration", &GuideStoryView::duration)
        .field("isStepBy", &GuideStoryView::isStepBy)
        .field("texture", &GuideStoryView::texture);
}

// The direction is bound as a plain int and turned into the enum only when setGuideItem runs: 0 is
// Left, 1 Right, 2 Up, 3 Down. A template that leaves it out keeps the member's default, Left. The
// target node is bound too, but setGuideTarget can replace it at run time.
void registerBalloon(platform::res::ComponentClasses& classes) {
    classes.add<GuideViewScript>("GuideViewScript")
        .field("direction", &GuideViewScript::direction)
        .field("labelMsg", &GuideViewScript::labelMsg)
        .field("guideTarget", &GuideViewScript::guideTarget)
        .field("spriteBackgroundLeft", &GuideViewScript::spriteBackgroundLeft)
        .field("spriteBackgroundRight", &GuideViewScript::spriteBackgroundRight);
}

// ComponentParents and GameCam are named here as well as for GuideSceneViewScript, since each
// chain binds fields for its own class only.
void registerClickPointer(platform::res::ComponentClasses& classes) {
    classes.add<GuideClickView>("GuideClickView")
        .field("ComponentParents", &GuideClickView::ComponentParents)
        .field("GameCam", &GuideClickView::GameCam)
        .field("offset", &GuideClickView::offset)
        .field("tScale", &GuideClickView::tScale)
        .field("col", &GuideClickView::col)
        .field("ring", &GuideClickView::ring)
        .field("finger", &GuideClickView::finger);
}

// Registers a view that needs just the three fields of GuideGroupView. The member pointers belong
// to that class, so View has to derive from it. Nothing is returned, so a view with further fields
// of its own needs a full chain like the ones below.
template <class View>
void addGroupView(platform::res::ComponentClasses& classes, const char* name) {
    classes.add<View>(name)
        .field("spriteShadow", &GuideGroupView::spriteShadow)
        .field("itgAnimation", &GuideGroupView::itgAnimation)
        .field("parentButton", &GuideGroupView::parentButton);
}

void registerAnimationViews(platform::res::ComponentClasses& classes) {
    // The type and the string are given separately and nothing checks that they agree, so change
    // both together.
    addGroupView<GuideBoxView>(classes, "GuideBoxView");
    addGroupView<GuideCityView>(classes, "GuideCityView");
    classes.add<GuideIconView>("GuideIconView")
        .field("spriteIcon", &GuideIconView::spriteIcon)
        .field("labelDesc", &GuideIconView::labelDesc)
        .field("goBackground", &GuideIconView::goBackground)
        .field("rootIcon", &GuideIconView::rootIcon)
        .field("animationControllerInit", &GuideIconView::animationControllerInit)
        .field("animationControllerPress", &GuideIconView::animationControllerPress)
        .field("animationControllerResult", &GuideIconView::animationControllerResult);
    // Shares three field names with the group views but binds them through its own class, together
    // with the amounts, delays and durations that addGroupView does not cover.
    classes.add<GuideMoneyView>("GuideMoneyView")
        .field("spriteShadow", &GuideMoneyView::spriteShadow)
        .field("spriteShine", &GuideMoneyView::spriteShine)
        .field("itgAnimation", &GuideMoneyView::itgAnimation)
        .field("parentButton", &GuideMoneyView::parentButton)
        .field("spriteGold", &GuideMoneyView::spriteGold)
        .field("labelAmount", &GuideMoneyView::labelAmount)
        .field("goldCount", &GuideMoneyView::goldCount)
        .field("maxDistance", &GuideMoneyView::maxDistance)
        .field("maxScale", &GuideMoneyView::maxScale)
        .field("to", &GuideMoneyView::to)
        .field("delay1", &GuideMoneyView::delay1)
        .field("delay2", &GuideMoneyView::delay2)
        .field("waitDuration", &GuideMoneyView::waitDuration)
        .field("durationDiffuse", &GuideMoneyView::durationDiffuse)
        .field("durationMove", &GuideMoneyView::durationMove)
        .field("movePositionMethod", &GuideMoneyView::movePositionMethod);
    classes.add<GuideMovieView>("GuideMovieView")
        .field("sequences", &GuideMovieView::sequences)
        .field("seqIndex", &GuideMovieView::seqIndex);
    // Only the slot's visible parts come from the template. Its parent, guide step and general are
    // handed over by SixSecView::_OnStart, and the figure is loaded under roleRoot.
    classes.add<SixSecGeneralItem>("SixSecGeneralItem")
        .field("labelName", &SixSecGeneralItem::labelName)
        .field("spriteSpecial", &SixSecGeneralItem::spriteSpecial)
        .field("roleRoot", &SixSecGeneralItem::roleRoot);
    // The order of this list decides which candidate stands where, as entry k takes general k.
    // Entries past the third get no general: with four in the template, the last stays unfilled.
    // GameCam is inherited, not declared in SixSecView itself.
    classes.add<SixSecView>("SixSecView")
        .field("generals", &SixSecView::generals)
        .field("GameCam", &SixSecView::GameCam);
    // The confirm and back handlers are not bound here; the class names them in its own message
    // table. A label left out of the template merely shows no text.
    classes.add<SixSecGeneralInfomation>("SixSecGeneralInfomation")
        .field("roleRoot", &SixSecGeneralInfomation::roleRoot)
        .field("labelName", &SixSecGeneralInfomation::labelName)
        .field("labelTalk", &SixSecGeneralInfomation::labelTalk)
        .field("labelType", &SixSecGeneralInfomation::labelType)
        .field("GameCam", &SixSecGeneralInfomation::GameCam);
}

}  // namespace

// One line per group of classes, so that the tutorial's parts are added side by side.
void registerTutorialClasses(platform::res::ComponentClasses& classes) {
    // A new helper has to be called from here, or its classes stay unknown to the registry.
    registerGuideScene(classes);
    registerBalloon(classes);
    registerClickPointer(classes);
    registerAnimationViews(classes);
}

}  // namespace com::varn::tutorial
