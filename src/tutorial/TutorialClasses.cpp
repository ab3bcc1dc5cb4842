#include "tutorial/TutorialClasses.h"

#include "platform/res/ComponentClasses.h"
#include "tutorial/GuideAnimationViews.h"
#include "tutorial/SixSecView.h"

namespace com::varn::tutorial {

namespace {

template <class View>
void addGroupView(platform::res::ComponentClasses& classes, const char* name) {
    classes.add<View>(name)
        .field("spriteShadow", &GuideGroupView::spriteShadow)
        .field("itgAnimation", &GuideGroupView::itgAnimation)
        .field("parentButton", &GuideGroupView::parentButton);
}

}  // namespace

void registerTutorialClasses(platform::res::ComponentClasses& classes) {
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
    classes.add<GuideMoneyView>("GuideMoneyView")
        .field("spriteShadow", &GuideMoneyView::spriteShadow)
        .field("spriteShine", &GuideMoneyView::spriteShine)
        .field("itgAnimation", &GuideMoneyView::itgAnimation)
        .field("parentButton", &GuideMoneyView::parentButton)
        .field("spriteGold", &GuideMoneyView::spriteGold)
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
    classes.add<SixSecGeneralItem>("SixSecGeneralItem")
        .field("labelName", &SixSecGeneralItem::labelName)
        .field("spriteSpecial", &SixSecGeneralItem::spriteSpecial)
        .field("roleRoot", &SixSecGeneralItem::roleRoot);
    classes.add<SixSecView>("SixSecView")
        .field("generals", &SixSecView::generals)
        .field("GameCam", &SixSecView::GameCam);
    classes.add<SixSecGeneralInfomation>("SixSecGeneralInfomation")
        .field("roleRoot", &SixSecGeneralInfomation::roleRoot)
        .field("labelName", &SixSecGeneralInfomation::labelName)
        .field("labelTalk", &SixSecGeneralInfomation::labelTalk)
        .field("labelType", &SixSecGeneralInfomation::labelType)
        .field("GameCam", &SixSecGeneralInfomation::GameCam);
}

}  // namespace com::varn::tutorial
