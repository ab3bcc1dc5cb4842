/*
 * Registers the login, server, role list and character creation components under string names, so
 * that templates can refer to them and fill their fields. Each class gets one chain: add ties the
 * C++ type to its name, and the field calls after it tie a string to a member of that type. The
 * compiler checks the member pointers but not the strings. Templates go by the strings, so a
 * member renamed in C++ has to keep its old string unless the templates change with it.
 */
#include "login/account/AccountClasses.h"

#include "login/account/ActiveEMailViewer.h"
#include "login/account/CreatePlayerViewScript.h"
#include "login/account/LoginManagerScript.h"
#include "login/account/LoginViewScript.h"
#include "login/account/PlayerListView.h"
#include "login/account/ServerScript.h"
#include "login/account/ServerViewScript.h"

namespace com::varn::login {

// Fills the registry passed in and keeps no state of its own. The members are named from a free
// function, so they have to be accessible from outside their classes; making one private stops the
// build.
void registerAccountClasses(platform::res::ComponentClasses& classes) {
    // The spelling "privancy" is the key itself; correcting it here alone would part the member
    // from the templates that use it.
    classes.add<LoginViewScript>("LoginViewScript")
        .field("ComponentParents", &LoginViewScript::ComponentParents)
        .field("labelVersion", &LoginViewScript::labelVersion)
        .field("labelSoftwareVersion", &LoginViewScript::labelSoftwareVersion)
        .field("loginManagerParent", &LoginViewScript::loginManagerParent)
        .field("objHelp", &LoginViewScript::objHelp)
        .field("privancy", &LoginViewScript::privancy)
        .field("parentPopList", &LoginViewScript::parentPopList)
        .field("popList", &LoginViewScript::popList)
        .field("inputDelText", &LoginViewScript::inputDelText);
    // The same two keys appear again for RegristrationScript. They belong to the class whose chain
    // they are in, so the two pairs stay separate.
    classes.add<StartGameScript>("StartGameScript")
        .field("inputUserName", &StartGameScript::inputUserName)
        .field("inputPassWord", &StartGameScript::inputPassWord);
    // Registered without fields: a template can name the class but has no member to fill in.
    classes.add<FastGameScript>("FastGameScript");
    classes.add<RegristrationScript>("RegristrationScript")
        .field("inputUserName", &RegristrationScript::inputUserName)
        .field("inputPassWord", &RegristrationScript::inputPassWord);
    classes.add<ModifyPasswordScript>("ModifyPasswordScript")
        .field("inputPassWord1", &ModifyPasswordScript::inputPassWord1)
        .field("inputPassWord2", &ModifyPasswordScript::inputPassWord2);
    classes.add<ServerScript>("ServerScript")
        .field("serverName", &ServerScript::serverName)
        .field("btnBack", &ServerScript::btnBack);
    // Positions in tranEmails matter: the viewer shows entry 0 at the start, entry 3 for password
    // recovery, and after an answer the entry whose index equals its state. Reordering the list in
    // a template shows the wrong entry. isFindPassName is read in _OnStart, so it has to be set by
    // then.
    classes.add<ActiveEMailViewer>("ActiveEMailViewer")
        .field("tranEmails", &ActiveEMailViewer::tranEmails)
        .field("inputEmail", &ActiveEMailViewer::inputEmail)
        .field("labelTitle", &ActiveEMailViewer::labelTitle)
        .field("isFindPassName", &ActiveEMailViewer::isFindPassName);
    classes.add<ServerViewScript>("ServerViewScript")
        .field("table", &ServerViewScript::table)
        .field("panel", &ServerViewScript::panel)
        .field("labelTitle", &ServerViewScript::labelTitle)
        .field("labelEmptyTip", &ServerViewScript::labelEmptyTip)
        .field("prefabServerListItem", &ServerViewScript::prefabServerListItem)
        .field("tabs", &ServerViewScript::tabs);
    classes.add<ServerItemInfoScript>("ServerItemInfoScript")
        .field("labelServerName", &ServerItemInfoScript::labelServerName)
        .field("labelServerState", &ServerItemInfoScript::labelServerState)
        .field("spriteTuiJian", &ServerItemInfoScript::spriteTuiJian);
    classes.add<PlayerListView>("PlayerListView")
        .field("prefabPlayerListItem", &PlayerListView::prefabPlayerListItem)
        .field("grid", &PlayerListView::grid)
        .field("parentArrows", &PlayerListView::parentArrows);
    classes.add<PlayerListItem>("PlayerListItem")
        .field("labelName", &PlayerListItem::labelName)
        .field("labelLevel", &PlayerListItem::labelLevel)
        .field("textureLook", &PlayerListItem::textureLook);
    classes.add<CreatePlayerViewScript>("CreatePlayerViewScript")
        .field("alphaSelection", &CreatePlayerViewScript::alphaSelection)
        .field("otherLayerRoot", &CreatePlayerViewScript::otherLayerRoot)
        .field("spriteSz", &CreatePlayerViewScript::spriteSz)
        .field("buttonOj", &CreatePlayerViewScript::buttonOj)
        .field("parentUserCenter", &CreatePlayerViewScript::parentUserCenter)
        .field("labelName", &CreatePlayerViewScript::labelName)
        .field("inputName", &CreatePlayerViewScript::inputName)
        .field("diceSteps", &CreatePlayerViewScript::diceSteps)
        .field("diceStepSeconds", &CreatePlayerViewScript::diceStepSeconds);
    // "roleTextureIndexs" and "showMotionsIds" are keys as they stand, odd plurals included.
    classes.add<CreatePlayerSceneController>("CreatePlayerSceneController")
        .field("roleRoots", &CreatePlayerSceneController::roleRoots)
        .field("roleConfigIds", &CreatePlayerSceneController::roleConfigIds)
        .field("roleTextureIndexs", &CreatePlayerSceneController::roleTextureIndexs)
        .field("idleMotionIds", &CreatePlayerSceneController::idleMotionIds)
        .field("showMotionsIds", &CreatePlayerSceneController::showMotionsIds)
        .field("bufferIds", &CreatePlayerSceneController::bufferIds);
}

}  // namespace com::varn::login
