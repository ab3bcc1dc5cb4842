/*
 * Binds the lane battle's component classes, and the fields their templates fill, to string names
 * in the given registry. Each add opens one class and the chained field calls tie a name to a
 * member pointer, so a renamed member still keeps its template name as long as the string stays
 * the same. State that changes during play, such as hit points and remaining cool-down, is left
 * out.
 */
#include "pvp/gvg/GvgClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pvp/gvg/GvgScene.h"

namespace com::varn::pvp::gvg {

void registerGvgClasses(platform::res::ComponentClasses& classes) {
    classes.add<GvgCellItem>("GvgCellItem")
        .field("cellIndex", &GvgCellItem::cellIndex)
        .field("cellX", &GvgCellItem::cellX)
        .field("cellY", &GvgCellItem::cellY)
        .field("spriteShadow", &GvgCellItem::spriteShadow);
    // hp and maxHp are not bound because Init takes them from the server record.
    classes.add<GvgPlayer>("GvgPlayer")
        .field("sprites", &GvgPlayer::sprites)
        .field("sliderHp", &GvgPlayer::sliderHp)
        .field("labelName", &GvgPlayer::labelName)
        .field("labelDamageHp", &GvgPlayer::labelDamageHp)
        .field("mActionDuration", &GvgPlayer::mActionDuration);
    // CdDuration is the full length; the running cd is not bound and starts at 0, which means
    // ready.
    classes.add<GvgSoilder>("GvgSoilder")
        .field("spriteIcon", &GvgSoilder::spriteIcon)
        .field("spriteShadow", &GvgSoilder::spriteShadow)
        .field("iconId", &GvgSoilder::iconId)
        .field("CdDuration", &GvgSoilder::CdDuration);
    classes.add<GvgSoliderItem>("GvgSoliderItem")
        .field("spriteIcon", &GvgSoliderItem::spriteIcon)
        .field("iconId", &GvgSoliderItem::iconId)
        .field("soliderType", &GvgSoliderItem::soliderType);
    classes.add<GvgSkillItem>("GvgSkillItem")
        .field("spriteIcon", &GvgSkillItem::spriteIcon)
        .field("spriteShadow", &GvgSkillItem::spriteShadow)
        .field("labelCost", &GvgSkillItem::labelCost)
        .field("skillId", &GvgSkillItem::skillId)
        .field("skillCdDuration", &GvgSkillItem::skillCdDuration);
    // The order of cells matters: the view uses grid indexes directly, so entry 57 has to be
    // column 7 of the second 50-cell lane. In both prefab lists entry 0 serves soldier type 0 and
    // entry 1 serves all other types.
    classes.add<GvgSceneView>("GvgSceneView")
        .field("skills", &GvgSceneView::skills)
        .field("currentSolider", &GvgSceneView::currentSolider)
        .field("spriteSoliderIcon", &GvgSceneView::spriteSoliderIcon)
        .field("parentSoliderList", &GvgSceneView::parentSoliderList)
        .field("cells", &GvgSceneView::cells)
        .field("labelAttackGroupName", &GvgSceneView::labelAttackGroupName)
        .field("labelDefendGroupName", &GvgSceneView::labelDefendGroupName)
        .field("sliderAttackerScore", &GvgSceneView::sliderAttackerScore)
        .field("sliderDefenderScore", &GvgSceneView::sliderDefenderScore)
        .field("labelAttackerScore", &GvgSceneView::labelAttackerScore)
        .field("labelDefenderScore", &GvgSceneView::labelDefenderScore)
        .field("prefabAttacker", &GvgSceneView::prefabAttacker)
        .field("prefabDefender", &GvgSceneView::prefabDefender);
}

}  // namespace com::varn::pvp::gvg
