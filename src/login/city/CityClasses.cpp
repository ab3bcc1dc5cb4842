/*
 * Ties the class and field names used by templates to the home city's C++ components and their
 * members. Each string is a key and each member pointer tells where the value goes, so a member
 * can be renamed freely, while a changed string no longer matches templates that use the old one.
 */
#include "login/city/CityClasses.h"

#include "login/city/BuildingViews.h"
#include "login/city/CityScreens.h"

namespace com::varn::login::city {

void registerCityClasses(platform::res::ComponentClasses& classes) {
    classes.add<BuildingsViewScript>("BuildingsViewScript").field("buildings", &BuildingsViewScript::buildings);
    // buildingTypes has no field here, so it keeps its default order 1, 7, 9, 6, 5. The template's
    // points must follow that order: points[1] is the place for type 7.
    classes.add<BuildInfoViewScript>("BuildInfoViewScript")
        .field("ComponentParents", &BuildInfoViewScript::ComponentParents)
        .field("labels", &BuildInfoViewScript::labels)
        .field("ltuLevel", &BuildInfoViewScript::ltuLevel)
        .field("btnUpgrade", &BuildInfoViewScript::btnUpgrade)
        .field("btnUpgradeOneKey", &BuildInfoViewScript::btnUpgradeOneKey)
        .field("functions", &BuildInfoViewScript::functions)
        .field("functionsName", &BuildInfoViewScript::functionsName)
        .field("texture", &BuildInfoViewScript::texture)
        .field("spritePicture", &BuildInfoViewScript::spritePicture)
        .field("cdList", &BuildInfoViewScript::cdList)
        .field("labelUpgradeName", &BuildInfoViewScript::labelUpgradeName)
        .field("labelLimit", &BuildInfoViewScript::labelLimit)
        .field("guideView", &BuildInfoViewScript::guideView)
        .field("points", &BuildInfoViewScript::points);
    classes.add<CityInfoItemViewScript>("CityInfoItemViewScript")
        .field("label", &CityInfoItemViewScript::label)
        .field("icon", &CityInfoItemViewScript::icon);
    // CityInfoViewScript clones prefabListItem into grid once per summary row, so it needs both to
    // show anything.
    classes.add<CityInfoViewScript>("CityInfoViewScript")
        .field("ComponentParents", &CityInfoViewScript::ComponentParents)
        .field("prefabListItem", &CityInfoViewScript::prefabListItem)
        .field("dragPanel", &CityInfoViewScript::dragPanel)
        .field("grid", &CityInfoViewScript::grid);
    // The levy screen picks entries of viewInfo by its COLLECT_ slots, so the order of the
    // template's list must agree with those constants.
    classes.add<CollectionViewScript>("CollectionViewScript")
        .field("ComponentParents", &CollectionViewScript::ComponentParents)
        .field("viewInfo", &CollectionViewScript::viewInfo)
        .field("cdItemViewer", &CollectionViewScript::cdItemViewer)
        .field("btnCollect", &CollectionViewScript::btnCollect);
    classes.add<CollectSoliderViewScript>("CollectSoliderViewScript")
        .field("ComponentParents", &CollectSoliderViewScript::ComponentParents)
        .field("labelDesc", &CollectSoliderViewScript::labelDesc)
        .field("labelForce", &CollectSoliderViewScript::labelForce)
        .field("btnCollect", &CollectSoliderViewScript::btnCollect);
    classes.add<CampsiteDetailItem>("CampsiteDetailItem")
        .field("labelItem", &CampsiteDetailItem::labelItem)
        .field("spriteIcon", &CampsiteDetailItem::spriteIcon);
    classes.add<CampsiteDetailViewer>("CampsiteDetailViewer")
        .field("ComponentParents", &CampsiteDetailViewer::ComponentParents)
        .field("grid", &CampsiteDetailViewer::grid);
}

}  // namespace com::varn::login::city
