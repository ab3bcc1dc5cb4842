// The template classes of the daily activity degree, the dice game, the war drum, the quiz rows
// and the activity panel.

#include "commerce/ActivityInfoScript.h"
#include "commerce/AnswerItem.h"
#include "commerce/CommerceClasses.h"
#include "commerce/DialySceneView.h"
#include "commerce/FightDrumPanel.h"
#include "commerce/TouZiViewScript.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::commerce {

// Pairs a name string with a pointer to member for each class and field. The compiler checks the
// pointer but not the string, so renaming a member in C++ leaves its string as it was, and a
// typing slip in a string still builds. ComponentParents is not declared in DialySceneView itself
// but comes from a base class.
void registerEventClasses(platform::res::ComponentClasses& classes) {
    classes.add<DialySceneView>("DialySceneView")
        .field("ComponentParents", &DialySceneView::ComponentParents)
        .field("grid", &DialySceneView::grid)
        .field("prefabItem", &DialySceneView::prefabItem)
        .field("labelActivityData", &DialySceneView::labelActivityData)
        .field("labelNeedActivity", &DialySceneView::labelNeedActivity)
        .field("transBox", &DialySceneView::transBox)
        .field("spriteLingJiang", &DialySceneView::spriteLingJiang)
        .field("sliderActivity", &DialySceneView::sliderActivity);
    // The row's link to its scene view is not registered: m_parent is private and is set through
    // setParentView.
    classes.add<DialyViewItem>("DialyViewItem")
        .field("texture", &DialyViewItem::texture)
        .field("labelName", &DialyViewItem::labelName)
        .field("labelTime", &DialyViewItem::labelTime)
        .field("labelNumber", &DialyViewItem::labelNumber)
        .field("labelVitality", &DialyViewItem::labelVitality)
        .field("spriteComplete", &DialyViewItem::spriteComplete);
    // A box, unlike a task row, has its link to the scene view registered here, as MParnt.
    classes.add<DialyAward>("DialyAward")
        .field("labelType", &DialyAward::labelType)
        .field("spriteBox", &DialyAward::spriteBox)
        .field("MParnt", &DialyAward::MParnt);
    classes.add<DialyBoxDetailView>("DialyBoxDetailView").field("labelDetail", &DialyBoxDetailView::labelDetail);
    // labelJiangLi1 and labelJiangLi2 are two separate labels, not a list, so a further one needs
    // its own member and its own line here.
    classes.add<TouZiViewScript>("TouZiViewScript")
        .field("labelGaiCiShu", &TouZiViewScript::labelGaiCiShu)
        .field("labelJiangLi1", &TouZiViewScript::labelJiangLi1)
        .field("labelJiangLi2", &TouZiViewScript::labelJiangLi2)
        .field("labelTouCiShu", &TouZiViewScript::labelTouCiShu)
        .field("labelButtonGaiMing", &TouZiViewScript::labelButtonGaiMing)
        .field("buttonUpdate", &TouZiViewScript::buttonUpdate)
        .field("buttonGetAward", &TouZiViewScript::buttonGetAward)
        .field("transTouZi", &TouZiViewScript::transTouZi);
    classes.add<TouZiItwmScript>("TouZiItwmScript")
        .field("sprite", &TouZiItwmScript::sprite)
        .field("maxTime", &TouZiItwmScript::maxTime);
    // The lists are indexed in three ways by layoutDrums: Drums, ClickableObjs and DrumMaterials
    // by model (0 to 2), Points by anchor (0 to 5), DrumsTextures and DrumsCaptions by texture (0
    // to 2). Reordering one list breaks its match with the others of its group. TmpStars,
    // TmpAttrItems and CurrentGoldCost are left out because the panel fills them while it runs.
    classes.add<FightDrumPanel>("FightDrumPanel")
        .field("ActivePage", &FightDrumPanel::ActivePage)
        .field("NotActivePage", &FightDrumPanel::NotActivePage)
        .field("AttrItemsTable", &FightDrumPanel::AttrItemsTable)
        .field("StarTable", &FightDrumPanel::StarTable)
        .field("TimeLabel", &FightDrumPanel::TimeLabel)
        .field("PriceLabel", &FightDrumPanel::PriceLabel)
        .field("CostLabel", &FightDrumPanel::CostLabel)
        .field("LevelLabel", &FightDrumPanel::LevelLabel)
        .field("AttrItemsObj", &FightDrumPanel::AttrItemsObj)
        .field("StarObj", &FightDrumPanel::StarObj)
        .field("Points", &FightDrumPanel::Points)
        .field("Drums", &FightDrumPanel::Drums)
        .field("ClickableObjs", &FightDrumPanel::ClickableObjs)
        .field("DrumMaterials", &FightDrumPanel::DrumMaterials)
        .field("DrumsTextures", &FightDrumPanel::DrumsTextures)
        .field("DrumsCaptions", &FightDrumPanel::DrumsCaptions)
        .field("ScaleStar", &FightDrumPanel::ScaleStar)
        .field("PosOffset", &FightDrumPanel::PosOffset);
    classes.add<AnswerItem>("AnswerItem")
        .field("labelDesc", &AnswerItem::labelDesc)
        .field("labelAward", &AnswerItem::labelAward)
        .field("spriteIcon", &AnswerItem::spriteIcon)
        .field("spriteSplit", &AnswerItem::spriteSplit);
    // buttons and functionType occur in the next class too, but each registration points at its
    // own class's members, so a change to one must be repeated by hand in the other.
    classes.add<ActivityInfoScript>("ActivityInfoScript")
        .field("buttons", &ActivityInfoScript::buttons)
        .field("IsMainFunctionButton", &ActivityInfoScript::IsMainFunctionButton)
        .field("functionType", &ActivityInfoScript::functionType)
        .field("prefabAwards", &ActivityInfoScript::prefabAwards);
    classes.add<SpecialActivityInfoScript>("SpecialActivityInfoScript")
        .field("buttons", &SpecialActivityInfoScript::buttons)
        .field("functionType", &SpecialActivityInfoScript::functionType);
}

}  // namespace com::varn::commerce
