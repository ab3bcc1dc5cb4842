#include "tutorial/TutorialClasses.h"

#include "platform/res/ComponentClasses.h"
#include "tutorial/GuideClickView.h"
#include "tutorial/GuideSceneViewScript.h"
#include "tutorial/GuideViewScript.h"

namespace com::varn::tutorial {

namespace {

void registerGuideScene(platform::res::ComponentClasses& classes) {
    classes.add<GuideSceneViewScript>("GuideSceneViewScript")
        .field("ComponentParents", &GuideSceneViewScript::ComponentParents)
        .field("GameCam", &GuideSceneViewScript::GameCam)
        .field("btn", &GuideSceneViewScript::btn)
        .field("extraGameObject", &GuideSceneViewScript::extraGameObject);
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

void registerBalloon(platform::res::ComponentClasses& classes) {
    classes.add<GuideViewScript>("GuideViewScript")
        .field("direction", &GuideViewScript::direction)
        .field("labelMsg", &GuideViewScript::labelMsg)
        .field("guideTarget", &GuideViewScript::guideTarget)
        .field("spriteBackgroundLeft", &GuideViewScript::spriteBackgroundLeft)
        .field("spriteBackgroundRight", &GuideViewScript::spriteBackgroundRight);
}

void registerClickPointer(platform::res::ComponentClasses& classes) {
    classes.add<GuideClickView>("GuideClickView")
        .field("ComponentParents", &GuideClickView::ComponentParents)
        .field("GameCam", &GuideClickView::GameCam)
        .field("offset", &GuideClickView::offset)
        .field("tScale", &GuideClickView::tScale)
        .field("col", &GuideClickView::col);
}

}  // namespace

// One line per group of classes, so that the tutorial's parts are added side by side.
void registerTutorialClasses(platform::res::ComponentClasses& classes) {
    registerGuideScene(classes);
    registerBalloon(classes);
    registerClickPointer(classes);
}

}  // namespace com::varn::tutorial
