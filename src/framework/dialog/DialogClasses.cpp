/*
 * Fills a component registry with the dialog, notice, reward and tip classes, so that templates
 * can name them and their fields. Each class is added under a string name, and its fields are
 * chained on as pairs of a string and a member pointer. The compiler checks the pointers but not
 * the strings, so a misspelt string still builds. The framework's widget classes go into the same
 * registry first.
 */
#include "framework/dialog/DialogClasses.h"

#include "framework/dialog/DialogViews.h"
#include "framework/dialog/NoticeViews.h"
#include "framework/dialog/ProvinceBoxViewScript.h"
#include "framework/dialog/Tip.h"
#include "framework/dialog/TipScript.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::manager::dialog {

void registerDialogClasses(platform::res::ComponentClasses& classes) {
    // The dialog templates animate with the framework's tween groups.
    framework::registerWidgetClasses(classes);
    // DialogManager casts the scene viewer it loads for the dialog host to this type; a viewer of
    // another type is logged as an error and shows nothing.
    classes.add<DialogManageView>("DialogManageView")
        .field("ComponentParents", &DialogManageView::ComponentParents)
        .field("GameCam", &DialogManageView::GameCam)
        .field("root", &DialogManageView::root);
    // The class name has a second reader: DialogManager finds a remote command's receiver by
    // comparing registered names, so renaming a class here also affects the allowed targets that
    // name it.
    classes.add<DialogViewScript>("DialogViewScript")
        .field("labelDesc", &DialogViewScript::labelDesc)
        .field("labelApply", &DialogViewScript::labelApply)
        .field("labelCancel", &DialogViewScript::labelCancel)
        .field("checkbox", &DialogViewScript::checkbox);
    classes.add<MessageViewScript>("MessageViewScript")
        .field("labelDesc", &MessageViewScript::labelDesc)
        .field("spriteIcon", &MessageViewScript::spriteIcon);
    classes.add<LevelUpView>("LevelUpView")
        .field("labelLevel", &LevelUpView::labelLevel)
        .field("effectRoot", &LevelUpView::effectRoot)
        .field("mCamera", &LevelUpView::mCamera);
    classes.add<TrumpetView>("TrumpetView")
        .field("labelDesc", &TrumpetView::labelDesc)
        .field("openAnimation", &TrumpetView::openAnimation)
        .field("closeAnimation", &TrumpetView::closeAnimation)
        .field("parentParticle", &TrumpetView::parentParticle);
    classes.add<RewardRow>("RewardRow").field("label", &RewardRow::label).field("icon", &RewardRow::icon);
    // "prfabs" is spelt alike in the string and the member. A template that uses this name no
    // longer matches if the string alone is changed.
    classes.add<ProvinceBoxViewScript>("ProvinceBoxViewScript")
        .field("prfabs", &ProvinceBoxViewScript::prfabs)
        .field("spriteRewardBack", &ProvinceBoxViewScript::spriteRewardBack)
        .field("grid", &ProvinceBoxViewScript::grid)
        .field("mCamera", &ProvinceBoxViewScript::mCamera)
        .field("rNow", &ProvinceBoxViewScript::rNow);
    classes.add<TipScript>("TipScript")
        .field("label", &TipScript::label)
        .field("sprite", &TipScript::sprite)
        .field("background", &TipScript::background);
    // The strings copy the members' mixed spelling exactly, underscores included.
    classes.add<TipItemPosition>("TipItemPosition")
        .field("index", &TipItemPosition::index)
        .field("viewer", &TipItemPosition::viewer)
        .field("animationType", &TipItemPosition::animationType)
        .field("delay", &TipItemPosition::delay)
        .field("distance_position", &TipItemPosition::distance_position)
        .field("duration_position", &TipItemPosition::duration_position)
        .field("duration_shine", &TipItemPosition::duration_shine)
        .field("shineMaxCount", &TipItemPosition::shineMaxCount);
    // No fields are chained, so a template can name this class but has no value to set on it.
    classes.add<TipQueue>("TipQueue");
    classes.add<Tip>("Tip")
        .field("ComponentParents", &Tip::ComponentParents)
        .field("GameCam", &Tip::GameCam)
        .field("m_LblTitle", &Tip::m_LblTitle)
        .field("m_LblDesc", &Tip::m_LblDesc)
        .field("m_TexIcon", &Tip::m_TexIcon);
    classes.add<TipAlphaScript>("TipAlphaScript")
        .field("alphaValue", &TipAlphaScript::alphaValue)
        .field("widgets", &TipAlphaScript::widgets);
    classes.add<TipViewScript>("TipViewScript")
        .field("labelDesc", &TipViewScript::labelDesc)
        .field("spriteIcon", &TipViewScript::spriteIcon)
        .field("duration", &TipViewScript::duration);
}

}  // namespace com::varn::manager::dialog
