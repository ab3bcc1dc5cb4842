/*
 * Registers the conquest components with ComponentClasses, each under a class name and with a
 * table of field names that point to its public members. The caller passes the registry in, and
 * the chained field calls fill the entry that add has just opened. The tables hold what a template
 * supplies; values the screens set at run time, such as a row's map id, are left out.
 */
#include "conquest/ConquestClasses.h"

#include "conquest/MaterialCollection.h"
#include "conquest/NewConquerMapViewScript.h"
#include "conquest/SceneConquerView_New.h"
#include "conquest/WorldMapViewer.h"
#include "platform/res/ComponentClasses.h"
#include "platform/tween/Tweens.h"

namespace com::varn::map {

// The strings are the names templates use, so renaming a C++ member leaves its string as it is,
// while a changed string needs the same change in the templates.
void registerConquestClasses(platform::res::ComponentClasses& classes) {
    classes.add<NewConquerMapViewScript>("NewConquerMapViewScript")
        .field("labelTitle", &NewConquerMapViewScript::labelTitle)
        .field("labelPlayerName", &NewConquerMapViewScript::labelPlayerName)
        .field("spriteBossIcon", &NewConquerMapViewScript::spriteBossIcon)
        .field("grid", &NewConquerMapViewScript::grid)
        .field("prefabPoint", &NewConquerMapViewScript::prefabPoint)
        .field("objCityDetail", &NewConquerMapViewScript::objCityDetail)
        .field("labelCityName", &NewConquerMapViewScript::labelCityName)
        .field("labelCityDetail", &NewConquerMapViewScript::labelCityDetail);
    // ParentViewer, IsLast and the index are not bound, because
    // NewConquerMapViewScript::setResponse fills them for the points it creates.
    classes.add<DungeonMapItem5>("DungeonMapItem5")
        .field("textureBackground", &DungeonMapItem5::textureBackground)
        .field("labelName", &DungeonMapItem5::labelName)
        .field("fightingTag", &DungeonMapItem5::fightingTag)
        .field("captureTag", &DungeonMapItem5::captureTag)
        .field("offset", &DungeonMapItem5::offset);
    classes.add<WorldMapViewer>("WorldMapViewer")
        .field("draggablePanel", &WorldMapViewer::draggablePanel)
        .field("conquerMaps", &WorldMapViewer::conquerMaps)
        .field("fightingRoot", &WorldMapViewer::fightingRoot);
    // WorldMapViewer binds fields of the same names, but each entry points to its own class's
    // members, so a change to one does not reach the other.
    classes.add<SceneConquerView_New>("SceneConquerView_New")
        .field("draggablePanel", &SceneConquerView_New::draggablePanel)
        .field("conquerMaps", &SceneConquerView_New::conquerMaps)
        .field("positionCustom", &SceneConquerView_New::positionCustom);
    classes.add<ConquerMapItem_New>("ConquerMapItem_New")
        .field("labelName", &ConquerMapItem_New::labelName)
        .field("cityBackgroud", &ConquerMapItem_New::cityBackgroud)
        .field("button", &ConquerMapItem_New::button);
    classes.add<MaterialCollectionViewScript>("MaterialCollectionViewScript")
        .field("labelTitle", &MaterialCollectionViewScript::labelTitle)
        .field("labelCollectionInfo", &MaterialCollectionViewScript::labelCollectionInfo)
        .field("prefabRow", &MaterialCollectionViewScript::prefabRow)
        .field("table", &MaterialCollectionViewScript::table)
        .field("textCG", &MaterialCollectionViewScript::textCG);
    // mapId and MParnt are absent because the list screen sets them when it creates the row.
    classes.add<MaterialCollectionItemScript>("MaterialCollectionItemScript")
        .field("spriteIcon", &MaterialCollectionItemScript::spriteIcon)
        .field("labelName", &MaterialCollectionItemScript::labelName)
        .field("labelInfo", &MaterialCollectionItemScript::labelInfo)
        .field("hightLightRoot", &MaterialCollectionItemScript::hightLightRoot);
    // objArrow, spriteAnimation, labelTips and textures are indexed by stage, so the order of
    // their elements matters; aniItemInfo runs one behind, with element 0 shown in stage 1.
    classes.add<MaterialDetailViewScript>("MaterialDetailViewScript")
        .field("objArrow", &MaterialDetailViewScript::objArrow)
        .field("spriteAnimation", &MaterialDetailViewScript::spriteAnimation)
        .field("labelTips", &MaterialDetailViewScript::labelTips)
        .field("tEndTips", &MaterialDetailViewScript::tEndTips)
        .field("labelName", &MaterialDetailViewScript::labelName)
        .field("labelToken", &MaterialDetailViewScript::labelToken)
        .field("buttonMaterial", &MaterialDetailViewScript::buttonMaterial)
        .field("aniItemInfo", &MaterialDetailViewScript::aniItemInfo)
        .field("textures", &MaterialDetailViewScript::textures)
        .field("updateTime", &MaterialDetailViewScript::updateTime)
        .field("waitTime", &MaterialDetailViewScript::waitTime);
}

}  // namespace com::varn::map
