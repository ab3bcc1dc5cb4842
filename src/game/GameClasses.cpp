/*
 * Builds the lookup table that ties component class names to C++ types and, for each class, field
 * names to data members. registerGameClasses runs straight through on a registry the caller owns,
 * with one add per class and one chained field call per member, and keeps no state of its own. The
 * fields that the general cards inherit from GeneralCore are added by the core helper, so they are
 * listed once for three classes. The strings are the lookup keys and the member pointers are
 * checked by the compiler. Renaming a member in C++ therefore leaves its key as it was, and a key
 * changed here no longer matches a template that holds the old one.
 */
#include "game/GameClasses.h"

#include "game/ConquerMapItem.h"
#include "game/ExitView.h"
#include "game/FriendItem.h"
#include "game/FunctionNotify.h"
#include "game/GeneralCore.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralSoliderView.h"
#include "game/GeneralWidgets.h"
#include "game/GeneralsListScript.h"
#include "game/TacticsWidgets.h"
#include "game/PackageCells.h"
#include "game/StrategyListScript.h"
#include "game/WeiPaiCells.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::game {

namespace {

using namespace com::varn::generals;
using com::varn::items::PackageItemCellViewScript;
using com::varn::items::PackageItemDataViewScript;
using com::varn::items::PackageItemViewScript;
using com::varn::social::FriendItem;

// Adds the seven fields declared in GeneralCore to the builder of T, which must be GeneralCore or
// derive from it. For a derived T, an expression such as &T::labelName still has the type of a
// pointer to a GeneralCore member, so field has to accept members of a base class. The parameter
// is a non-const lvalue reference, so add must return a reference to a builder that lives on, not
// a temporary.
template <class T>
platform::res::ClassBuilder<T>& core(platform::res::ClassBuilder<T>& c) {
    // The same builder comes back out, which lets a caller chain its own fields after the shared
    // ones. Of the three public flags in GeneralCore only IsFlopCard is bound; isInit and
    // IsUpdateName stay under the control of code.
    return c.field("labelName", &T::labelName)
        .field("labelLv", &T::labelLv)
        .field("spriteFlag", &T::spriteFlag)
        .field("spriteIcon", &T::spriteIcon)
        .field("labelSpecialty", &T::labelSpecialty)
        .field("tweenGeneralIcon", &T::tweenGeneralIcon)
        .field("IsFlopCard", &T::IsFlopCard);
}

}  // namespace

// Each class is added once, under a string equal to its C++ name, and each field key equals its
// member's name. A new template field needs a line here as well as its declaration in the class;
// declaring it alone does not make it known to this table.
void registerGameClasses(platform::res::ComponentClasses& classes) {
    // The strategy panel of the PvE screens.
    classes.add<StrategyListScript>("StrategyListScript")
        .field("labelFightCapacity", &StrategyListScript::labelFightCapacity)
        .field("notifStragegyLight", &StrategyListScript::notifStragegyLight)
        .field("isAddNewJ", &StrategyListScript::isAddNewJ);
    // Registered by name alone: the class can be looked up, but this entry offers no field to
    // fill.
    classes.add<StrategyItemScript>("StrategyItemScript");
    // A city of the conquest and expedition maps.
    using com::varn::map::ConquerMapItem;
    // The using line above sits inside the function, so the short name ConquerMapItem is visible
    // only from there to the closing brace. The classes of the generals namespace come in through
    // the using directive at the top of the file.
    classes.add<ConquerMapItem>("ConquerMapItem")
        .field("labelName", &ConquerMapItem::labelName)
        .field("spriteNameBackground", &ConquerMapItem::spriteNameBackground)
        .field("spriteBackground", &ConquerMapItem::spriteBackground)
        .field("spriteCollectionFlag", &ConquerMapItem::spriteCollectionFlag)
        .field("spriteBuilding", &ConquerMapItem::spriteBuilding)
        .field("textureBackground", &ConquerMapItem::textureBackground)
        .field("textureCaptureBackground", &ConquerMapItem::textureCaptureBackground)
        .field("spriteBannerIcon", &ConquerMapItem::spriteBannerIcon)
        .field("labelBannerName", &ConquerMapItem::labelBannerName)
        .field("m_mainTexture", &ConquerMapItem::m_mainTexture)
        .field("m_mainTextureBg", &ConquerMapItem::m_mainTextureBg)
        .field("button", &ConquerMapItem::button)
        .field("vS_max", &ConquerMapItem::vS_max)
        .field("vS_min", &ConquerMapItem::vS_min);
    using com::varn::manager::guide::FunctionNotify;
    // These are the seven members that the class lists as template fields; its state, registration
    // flag and guide item are left out because they change at run time. The binding for functionId
    // points at the member itself, so filling it does not go through setFunctionId and has none of
    // that setter's effects. linkObj and receiver are node references, the others plain values.
    classes.add<FunctionNotify>("FunctionNotify")
        .field("functionId", &FunctionNotify::functionId)
        .field("keepCenter", &FunctionNotify::keepCenter)
        .field("hightLightType", &FunctionNotify::hightLightType)
        .field("hightLightBoundsType", &FunctionNotify::hightLightBoundsType)
        .field("isClientControl", &FunctionNotify::isClientControl)
        .field("linkObj", &FunctionNotify::linkObj)
        .field("receiver", &FunctionNotify::receiver);
    // The cards reach into this class at run time: they put themselves back under grid after a
    // drag and call its reposition. The sceneId that a card tests when a drag begins is not bound
    // here, so it has to be set from code.
    classes.add<GeneralsListScript>("GeneralsListScript")
        .field("dragPanel", &GeneralsListScript::dragPanel)
        .field("grid", &GeneralsListScript::grid)
        .field("spriteHightLight", &GeneralsListScript::spriteHightLight)
        .field("talkRoot", &GeneralsListScript::talkRoot)
        .field("labelTalk", &GeneralsListScript::labelTalk);
    // isOrder decides which half of the card is used: false draws the face with its labels and
    // sprites, true loads a figure under transGeneral. offsetUI is the node a card hides while a
    // figure stands in for the face during a drag. spriteGeneralStar is a list, unlike the single
    // references around it, and its length limits how many stars can be lit. A value given for
    // isPressScale lasts until the card first loads a figure, which sets it to true.
    classes.add<GeneralListItemViewScript>("GeneralListItemViewScript")
        .field("distance", &GeneralListItemViewScript::distance)
        .field("isPressScale", &GeneralListItemViewScript::isPressScale)
        .field("isOrder", &GeneralListItemViewScript::isOrder)
        .field("labelName", &GeneralListItemViewScript::labelName)
        .field("labelLv", &GeneralListItemViewScript::labelLv)
        .field("spriteIcon", &GeneralListItemViewScript::spriteIcon)
        .field("spriteFlag", &GeneralListItemViewScript::spriteFlag)
        .field("spriteGeneralStar", &GeneralListItemViewScript::spriteGeneralStar)
        .field("spriteBackground", &GeneralListItemViewScript::spriteBackground)
        .field("spriteNameBackground", &GeneralListItemViewScript::spriteNameBackground)
        .field("labelSpecialty", &GeneralListItemViewScript::labelSpecialty)
        .field("offsetUI", &GeneralListItemViewScript::offsetUI)
        .field("transGeneral", &GeneralListItemViewScript::transGeneral);
    // The general card also searches for a child node called "GeneralStar". That is a node name
    // and this is a class name, so changing one does not change the other.
    classes.add<GeneralStar>("GeneralStar")
        .field("stars", &GeneralStar::stars)
        .field("effect", &GeneralStar::effect)
        .field("star", &GeneralStar::star);
    classes.add<TacticsViewer>("TacticsViewer")
        .field("tacticsName", &TacticsViewer::tacticsName)
        .field("tacticsInfo", &TacticsViewer::tacticsInfo)
        .field("spriteTacticsIcon", &TacticsViewer::spriteTacticsIcon);
    // The one field is a group of sprites under a single key, so the template supplies them
    // together.
    classes.add<TacticsItemViewer>("TacticsItemViewer").field("sprites", &TacticsItemViewer::sprites);
    classes.add<TechnologyItem>("TechnologyItem")
        .field("technologyStar", &TechnologyItem::technologyStar)
        .field("technologySlider", &TechnologyItem::technologySlider)
        .field("labelTechnologyTime", &TechnologyItem::labelTechnologyTime)
        .field("labelTechnologyName", &TechnologyItem::labelTechnologyName)
        .field("labelTechnologyDesc", &TechnologyItem::labelTechnologyDesc)
        .field("spriteTechnologyIcon", &TechnologyItem::spriteTechnologyIcon);
    // Both general cards instantiate a template, ask for its GeneralTalk and show no speech bubble
    // when they get none, so the bubble depends on this class being found on the template.
    classes.add<GeneralTalk>("GeneralTalk").field("labelTalk", &GeneralTalk::labelTalk);
    classes.add<GeneralTouchDrag>("GeneralTouchDrag").field("generalTRANS", &GeneralTouchDrag::generalTRANS);
    classes.add<GeneralsAttributeScript>("GeneralsAttributeScript")
        .field("generalsAttributeL1", &GeneralsAttributeScript::generalsAttributeL1)
        .field("generalsAttributeL2", &GeneralsAttributeScript::generalsAttributeL2)
        .field("generalsExplain", &GeneralsAttributeScript::generalsExplain)
        .field("spriteZhanFa", &GeneralsAttributeScript::spriteZhanFa)
        .field("opertionName", &GeneralsAttributeScript::opertionName);
    classes.add<GeneralsOperationScript>("GeneralsOperationScript").field("objl", &GeneralsOperationScript::objl);
    // Registered in its own right, so the plain card can be used without either derived class.
    // There is nothing to add to the shared fields, and the returned builder is dropped.
    core(classes.add<GeneralCore>("GeneralCore"));
    // Seven shared fields plus the selection box. The parent node, the message name and the
    // selectable flag are private members with setters, so code has to supply them after the row
    // is made.
    core(classes.add<NewGeneralListItem>("NewGeneralListItem")).field("boxSelectoion", &NewGeneralListItem::boxSelectoion);
    // Seven shared fields plus ten of its own, 17 in all. The block's Init tests each reference
    // before it uses it, so a template may leave out those it has no widget for.
    core(classes.add<NewGeneralAttribute>("NewGeneralAttribute"))
        .field("labelBZ", &NewGeneralAttribute::labelBZ)
        .field("labelBL", &NewGeneralAttribute::labelBL)
        .field("labelSkill", &NewGeneralAttribute::labelSkill)
        .field("labelWL", &NewGeneralAttribute::labelWL)
        .field("labelJJ", &NewGeneralAttribute::labelJJ)
        .field("labelZM", &NewGeneralAttribute::labelZM)
        .field("spriteAttributeYou", &NewGeneralAttribute::spriteAttributeYou)
        .field("sliderExp", &NewGeneralAttribute::sliderExp)
        .field("transGeneral", &NewGeneralAttribute::transGeneral)
        .field("mBtnZhuanShu", &NewGeneralAttribute::mBtnZhuanShu);
    // MParnt is bound here as a field, while in NewGeneralListItem the same name is a getter over
    // a private reference and cannot be filled from a template.
    classes.add<ExitAwardItem>("ExitAwardItem")
        .field("labelName", &ExitAwardItem::labelName)
        .field("labelNum", &ExitAwardItem::labelNum)
        .field("spriteIcon", &ExitAwardItem::spriteIcon)
        .field("checkbox", &ExitAwardItem::checkbox)
        .field("mViewer", &ExitAwardItem::mViewer)
        .field("tweenSelection", &ExitAwardItem::tweenSelection)
        .field("tweenSelectionS", &ExitAwardItem::tweenSelectionS)
        .field("MParnt", &ExitAwardItem::MParnt);
    // The first five fields are the same as those of ExitView3 and are written out for both,
    // because no helper like core serves this pair. A shared field that is renamed or added must
    // be changed in both chains.
    classes.add<ExitViewScript>("ExitViewScript")
        .field("ComponentParents", &ExitViewScript::ComponentParents)
        .field("GameCam", &ExitViewScript::GameCam)
        .field("textureAdviser", &ExitViewScript::textureAdviser)
        .field("labelAdviserName", &ExitViewScript::labelAdviserName)
        .field("labelDesc", &ExitViewScript::labelDesc)
        .field("labelViewInfo", &ExitViewScript::labelViewInfo)
        .field("objQianDao", &ExitViewScript::objQianDao)
        .field("objForce", &ExitViewScript::objForce)
        .field("spriteExitButtonBackground", &ExitViewScript::spriteExitButtonBackground)
        .field("Awards", &ExitViewScript::Awards);
    // Half of the ten fields of ExitViewScript: the sign-in, force and award members are not bound
    // for this class, so a template that uses it has no key for them.
    classes.add<ExitView3>("ExitView3")
        .field("ComponentParents", &ExitView3::ComponentParents)
        .field("GameCam", &ExitView3::GameCam)
        .field("textureAdviser", &ExitView3::textureAdviser)
        .field("labelAdviserName", &ExitView3::labelAdviserName)
        .field("labelDesc", &ExitView3::labelDesc);
    // The spelling "Solider" is part of the class key and of the labelSoliderKind key. Correcting
    // it in C++ alone leaves these strings unchanged, and correcting the strings means changing
    // the templates too.
    classes.add<GeneralSoliderViewScript>("GeneralSoliderViewScript")
        .field("textures", &GeneralSoliderViewScript::textures)
        .field("transGeneral", &GeneralSoliderViewScript::transGeneral)
        .field("transEffect", &GeneralSoliderViewScript::transEffect)
        .field("labelSoliderKind", &GeneralSoliderViewScript::labelSoliderKind)
        .field("isOrder", &GeneralSoliderViewScript::isOrder)
        .field("transOrder", &GeneralSoliderViewScript::transOrder)
        .field("IsEnemy", &GeneralSoliderViewScript::IsEnemy)
        .field("spriteIconBackground", &GeneralSoliderViewScript::spriteIconBackground)
        .field("spriteFire", &GeneralSoliderViewScript::spriteFire)
        .field("spriteIcon", &GeneralSoliderViewScript::spriteIcon)
        .field("frameWaitTime", &GeneralSoliderViewScript::frameWaitTime);
    // The ordnance cells and piece views.
    classes.add<com::varn::items::WeiPaiItemCellScript>("WeiPaiItemCellScript")
        .field("containerType", &com::varn::items::WeiPaiItemCellScript::containerType)
        .field("index_", &com::varn::items::WeiPaiItemCellScript::index_)
        .field("spriteBack", &com::varn::items::WeiPaiItemCellScript::spriteBack)
        .field("labelTip", &com::varn::items::WeiPaiItemCellScript::labelTip)
        .field("IsExclusive", &com::varn::items::WeiPaiItemCellScript::IsExclusive);
    // The distance key also appears on PackageItemDataViewScript and the general card. Keys belong
    // to their class, so each binding fills only the member of its own type.
    classes.add<com::varn::items::WeiPaiItemInfoScript>("WeiPaiItemInfoScript")
        .field("distance", &com::varn::items::WeiPaiItemInfoScript::distance)
        .field("spriteIcon", &com::varn::items::WeiPaiItemInfoScript::spriteIcon)
        .field("labelName", &com::varn::items::WeiPaiItemInfoScript::labelName)
        .field("labelLv", &com::varn::items::WeiPaiItemInfoScript::labelLv);
    // containerType is the only setting of the box; the cell class above binds a field of the same
    // name separately, so the two values can differ.
    classes.add<com::varn::items::WeiPaiBodyBoxScript>("WeiPaiBodyBoxScript")
        .field("containerType", &com::varn::items::WeiPaiBodyBoxScript::containerType);
    // functionName is bound separately for the three package classes, so a value set on one has no
    // effect on the others.
    classes.add<PackageItemCellViewScript>("PackageItemCellViewScript")
        .field("sprite", &PackageItemCellViewScript::sprite)
        .field("spriteSelectionItem", &PackageItemCellViewScript::spriteSelectionItem)
        .field("checkBox", &PackageItemCellViewScript::checkBox)
        .field("spriteAdd", &PackageItemCellViewScript::spriteAdd)
        .field("functionName", &PackageItemCellViewScript::functionName);
    // Two key styles meet here: icon_frame has an underscore while packTween and checkBox use
    // capitals. Each key follows its member exactly, so a template has to use the same form.
    classes.add<PackageItemDataViewScript>("PackageItemDataViewScript")
        .field("distance", &PackageItemDataViewScript::distance)
        .field("icon", &PackageItemDataViewScript::icon)
        .field("upgrade", &PackageItemDataViewScript::upgrade)
        .field("icon_frame", &PackageItemDataViewScript::icon_frame)
        .field("num", &PackageItemDataViewScript::num)
        .field("checkBox", &PackageItemDataViewScript::checkBox)
        .field("packTween", &PackageItemDataViewScript::packTween)
        .field("packScal", &PackageItemDataViewScript::packScal)
        .field("functionName", &PackageItemDataViewScript::functionName);
    // icon and num repeat keys of PackageItemDataViewScript, but objectUp has no counterpart there
    // and upgrade none here, so the two classes cannot stand in for each other in a template.
    classes.add<PackageItemViewScript>("PackageItemViewScript")
        .field("icon", &PackageItemViewScript::icon)
        .field("num", &PackageItemViewScript::num)
        .field("objectUp", &PackageItemViewScript::objectUp)
        .field("functionName", &PackageItemViewScript::functionName);
    // The short name comes from the using declaration at the top, since this class lives in the
    // social namespace.
    classes.add<FriendItem>("FriendItem")
        .field("spriteBackground", &FriendItem::spriteBackground)
        .field("spriteGender", &FriendItem::spriteGender)
        .field("spriteChat", &FriendItem::spriteChat)
        .field("labelName", &FriendItem::labelName)
        .field("labelLevel", &FriendItem::labelLevel)
        .field("labelState", &FriendItem::labelState)
        .field("selectionCheckbox", &FriendItem::selectionCheckbox)
        .field("levelTextId", &FriendItem::levelTextId);
}

}  // namespace com::varn::game
