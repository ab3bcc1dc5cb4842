/*
 * Builds the table that ties class and field names, given as text, to the C++ classes and members
 * of the help, tip, guide and function views. One call to registerHelpClasses enters the classes
 * one after another, and the field calls chained to an add describe the class just added. No view
 * is created here; the caller passes the table in by reference and keeps it.
 */
#include "help/HelpClasses.h"

#include "help/GuideViews.h"
#include "help/HelpViews.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::help {

// The quoted names are plain strings that the compiler cannot compare with the members, so
// renaming a member leaves its registered name unchanged until the string is edited too.
void registerHelpClasses(platform::res::ComponentClasses& classes) {
    classes.add<HelpViewer>("HelpViewer")
        .field("labelHelp", &HelpViewer::labelHelp)
        .field("labelTitle", &HelpViewer::labelTitle)
        .field("objAsk", &HelpViewer::objAsk);
    // The order inside kindMarks matters: OnIndex shows entry 0 for problem type 1, entry 1 for
    // type 2.
    classes.add<CustomerServiceViewScript>("CustomerServiceViewScript")
        .field("inputInfo", &CustomerServiceViewScript::inputInfo)
        .field("labelInfo", &CustomerServiceViewScript::labelInfo)
        .field("kindMarks", &CustomerServiceViewScript::kindMarks);
    // labelTips is read by position: entry 0 carries the text and moves, entry 1 only lends its
    // resting place.
    classes.add<HelpMMScript>("HelpMMScript")
        .field("objTips", &HelpMMScript::objTips)
        .field("labelTips", &HelpMMScript::labelTips);
    classes.add<TellInAdvanceScript>("TellInAdvanceScript")
        .field("offset", &TellInAdvanceScript::offset)
        .field("nameLabel", &TellInAdvanceScript::nameLabel)
        .field("requirementLabel", &TellInAdvanceScript::requirementLabel)
        .field("simpelIcon", &TellInAdvanceScript::simpelIcon)
        .field("textureIcon", &TellInAdvanceScript::textureIcon);
    classes.add<TellInAdvanceDialog>("TellInAdvanceDialog")
        .field("nameLabel", &TellInAdvanceDialog::nameLabel)
        .field("shortDescLabel", &TellInAdvanceDialog::shortDescLabel)
        .field("nextDescLabel", &TellInAdvanceDialog::nextDescLabel)
        .field("simpelIcon", &TellInAdvanceDialog::simpelIcon)
        .field("textureIcon", &TellInAdvanceDialog::textureIcon);
    // isOrder is a plain bool among references. The members order, mInited and response are
    // run-time state and are not registered.
    classes.add<DialogEventViewScript>("DialogEventViewScript")
        .field("labelTitle", &DialogEventViewScript::labelTitle)
        .field("labelMessage", &DialogEventViewScript::labelMessage)
        .field("labelGeneralName", &DialogEventViewScript::labelGeneralName)
        .field("labelButton", &DialogEventViewScript::labelButton)
        .field("objGeneral", &DialogEventViewScript::objGeneral)
        .field("textureGeneralIcon", &DialogEventViewScript::textureGeneralIcon)
        .field("textureGeneralLook", &DialogEventViewScript::textureGeneralLook)
        .field("isOrder", &DialogEventViewScript::isOrder)
        .field("roleRoot", &DialogEventViewScript::roleRoot);
    // item holds a layout as text, not a reference to a node.
    classes.add<FunctionListViewScript2>("FunctionListViewScript2")
        .field("panel", &FunctionListViewScript2::panel)
        .field("table", &FunctionListViewScript2::table)
        .field("spriteBackground", &FunctionListViewScript2::spriteBackground)
        .field("item", &FunctionListViewScript2::item)
        .field("tween", &FunctionListViewScript2::tween);
    classes.add<FunctionViewScript>("FunctionViewScript")
        .field("bottomFuncs", &FunctionViewScript::bottomFuncs)
        .field("bottomViews", &FunctionViewScript::bottomViews)
        .field("rightButtonSprites", &FunctionViewScript::rightButtonSprites);
    classes.add<FunctionButtonViewScript>("FunctionButtonViewScript")
        .field("spriteIcon", &FunctionButtonViewScript::spriteIcon)
        .field("anim", &FunctionButtonViewScript::anim);
    classes.add<FunctionListViewScript>("FunctionListViewScript");
}

}  // namespace com::varn::help
