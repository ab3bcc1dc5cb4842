// The ordnance screens' classes as the templates name them.
#include "items/ItemsClasses.h"
#include "game/FunctionNotify.h"
#include "protocol/generals/GeneralRecord.h"
#include "items/KaiGuangChengGongViewer.h"
#include "items/RecycleScript.h"
#include "items/WeiPaiAutoViews.h"
#include "items/WeiPaiExchangeView.h"
#include "items/WeiPaiPackageViewScript.h"
#include "items/WeiPaiViewScript.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::items {

// Ties each class name and field name to a C++ type and member pointer. Every string here repeats
// the C++ name exactly, so renaming a member means deciding about its string separately: the
// compiler checks the pointer but not the text. A new template field of these classes needs its
// own line in the matching chain.
void registerOrdnanceClasses(platform::res::ComponentClasses& classes) {
    // Each add opens a chain for one class, and the field calls after it belong to that class
    // until the semicolon.
    classes.add<WeiPaiShangRenInfoScript>("WeiPaiShangRenInfoScript")
        .field("labelName", &WeiPaiShangRenInfoScript::labelName)
        .field("labelMoney", &WeiPaiShangRenInfoScript::labelMoney)
        .field("scriptIcon", &WeiPaiShangRenInfoScript::scriptIcon);
    // labelName, labelLv and spriteIcon come back in other chains below; the member pointer ties
    // each one to its own class, so equal names do not clash.
    classes.add<WeiPaiItemInfo_G_Script>("WeiPaiItemInfo_G_Script")
        .field("labelName", &WeiPaiItemInfo_G_Script::labelName)
        .field("labelLv", &WeiPaiItemInfo_G_Script::labelLv)
        .field("spriteIcon", &WeiPaiItemInfo_G_Script::spriteIcon);
    classes.add<WeiPaiTipsScript>("WeiPaiTipsScript")
        .field("labelText", &WeiPaiTipsScript::labelText)
        .field("buttonLeft", &WeiPaiTipsScript::buttonLeft)
        .field("buttonRight", &WeiPaiTipsScript::buttonRight);
    // This name differs from WeiPaiViewScript1 below only by the final digit, and the two have no
    // field in common.
    classes.add<WeiPaiViewScript>("WeiPaiViewScript")
        .field("weipaiShangren", &WeiPaiViewScript::weipaiShangren)
        .field("table", &WeiPaiViewScript::table)
        .field("tableTxt", &WeiPaiViewScript::tableTxt)
        .field("autoWeiPai", &WeiPaiViewScript::autoWeiPai)
        .field("objectJunXieKu", &WeiPaiViewScript::objectJunXieKu)
        .field("notifsButton", &WeiPaiViewScript::notifsButton)
        .field("objButtonZhangDaoLin", &WeiPaiViewScript::objButtonZhangDaoLin)
        .field("labelGold", &WeiPaiViewScript::labelGold)
        .field("labelMoney", &WeiPaiViewScript::labelMoney);
    // destoryTime is spelled this way in both the string and the member; correcting only the
    // string would break the match with templates that use it.
    classes.add<KaiGuangChengGongViewer>("KaiGuangChengGongViewer")
        .field("destoryTime", &KaiGuangChengGongViewer::destoryTime)
        .field("labelText", &KaiGuangChengGongViewer::labelText)
        .field("labelText2", &KaiGuangChengGongViewer::labelText2)
        .field("labelTextMove", &KaiGuangChengGongViewer::labelTextMove)
        .field("prefabEffect", &KaiGuangChengGongViewer::prefabEffect);
    // The field names mix capital and small first letters, and the strings keep that mix as the
    // members have it.
    classes.add<RecycleScript>("RecycleScript")
        .field("RecycleType", &RecycleScript::RecycleType)
        .field("IsAutoDelItem", &RecycleScript::IsAutoDelItem)
        .field("functionName", &RecycleScript::functionName)
        .field("EventReceiver", &RecycleScript::EventReceiver);
    classes.add<WeiPaiDuiHuanScript>("WeiPaiDuiHuanScript")
        .field("labelName", &WeiPaiDuiHuanScript::labelName)
        .field("labelInfo", &WeiPaiDuiHuanScript::labelInfo);
    // A type of its own with a single field, not a second registration of WeiPaiViewScript.
    classes.add<WeiPaiViewScript1>("WeiPaiViewScript1")
        .field("grid", &WeiPaiViewScript1::grid);
    classes.add<WeiPaiWaitScript>("WeiPaiWaitScript")
        .field("label1", &WeiPaiWaitScript::label1)
        .field("label2", &WeiPaiWaitScript::label2)
        .field("labelTip", &WeiPaiWaitScript::labelTip);
    // The class name begins with WaiPai where its neighbours have WeiPai. Type and string agree on
    // it, so a search for the other spelling misses this chain.
    classes.add<WaiPaiItemListScript>("WaiPaiItemListScript")
        .field("grid", &WaiPaiItemListScript::grid)
        .field("labelInfos", &WaiPaiItemListScript::labelInfos)
        .field("prefabObj", &WaiPaiItemListScript::prefabObj);
    // ComponentParents alone starts with a capital in this chain; the string follows the member.
    classes.add<WeiPaiPackageViewScript>("WeiPaiPackageViewScript")
        .field("tranBody", &WeiPaiPackageViewScript::tranBody)
        .field("tranPackage", &WeiPaiPackageViewScript::tranPackage)
        .field("sliderGeneralExp", &WeiPaiPackageViewScript::sliderGeneralExp)
        .field("labelName", &WeiPaiPackageViewScript::labelName)
        .field("labelLv", &WeiPaiPackageViewScript::labelLv)
        .field("labelOrdnanceFragments", &WeiPaiPackageViewScript::labelOrdnanceFragments)
        .field("spriteZhuanShuEff", &WeiPaiPackageViewScript::spriteZhuanShuEff)
        .field("ComponentParents", &WeiPaiPackageViewScript::ComponentParents);
    // The text fields are separate members, so each needs its own entry; adding a label to the
    // class does not register it here.
    classes.add<WeiPaiItemDetailScript>("WeiPaiItemDetailScript")
        .field("labelName", &WeiPaiItemDetailScript::labelName)
        .field("labelLv", &WeiPaiItemDetailScript::labelLv)
        .field("labelDetail", &WeiPaiItemDetailScript::labelDetail)
        .field("labelA1", &WeiPaiItemDetailScript::labelA1)
        .field("labelExp", &WeiPaiItemDetailScript::labelExp)
        .field("spriteIcon", &WeiPaiItemDetailScript::spriteIcon)
        .field("slider", &WeiPaiItemDetailScript::slider);
}

}  // namespace com::varn::items
