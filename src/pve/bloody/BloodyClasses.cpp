/*
 * Binds component class names and field names, given as strings, to the C++ types and member
 * pointers of the battle's menu and fight screen. One function does the work: it takes the
 * registry by reference, adds a class and chains the fields onto what add returns. No state is
 * kept here; the result lives in the registry. The compiler checks the member pointers but not the
 * strings beside them, so renaming a member leaves its registered name as it was.
 */
#include "pve/bloody/BloodyClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pve/bloody/Pve3Cells.h"
#include "pve/bloody/Pve3FightView.h"
#include "pve/bloody/Pve3MenuView.h"

namespace com::varn::pve::bloody {

// The chains name the members that the headers list as template fields. State that the code sets
// while running, such as a figure's hp or a cell's Group, stays out of them.
void registerBloodyClasses(platform::res::ComponentClasses& classes) {
    classes.add<Pve3MenuView>("Pve3MenuView")
        .field("grid", &Pve3MenuView::grid)
        .field("prefabItem", &Pve3MenuView::prefabItem)
        .field("parentGetAll", &Pve3MenuView::parentGetAll);
    classes.add<Pve3MenuItem>("Pve3MenuItem")
        .field("labelName", &Pve3MenuItem::labelName)
        .field("labelProgress", &Pve3MenuItem::labelProgress)
        .field("labelLockDesc", &Pve3MenuItem::labelLockDesc)
        .field("textureBackground", &Pve3MenuItem::textureBackground)
        .field("spriteStars", &Pve3MenuItem::spriteStars)
        .field("parentBox", &Pve3MenuItem::parentBox)
        .field("spriteAwardBox", &Pve3MenuItem::spriteAwardBox);
    classes.add<Pve3FightView>("Pve3FightView")
        .field("labelDungeonName", &Pve3FightView::labelDungeonName)
        .field("labelFood", &Pve3FightView::labelFood)
        .field("labelGold", &Pve3FightView::labelGold)
        .field("labelCDTime", &Pve3FightView::labelCDTime)
        .field("attackerCells", &Pve3FightView::attackerCells)
        .field("enemyCells", &Pve3FightView::enemyCells)
        .field("generalList", &Pve3FightView::generalList)
        .field("transformMatrix", &Pve3FightView::transformMatrix)
        .field("gridEnemy", &Pve3FightView::gridEnemy)
        .field("skillRoot", &Pve3FightView::skillRoot)
        .field("buttons", &Pve3FightView::buttons)
        .field("offsetAllTransform", &Pve3FightView::offsetAllTransform)
        .field("generalListButtonTransform", &Pve3FightView::generalListButtonTransform)
        .field("parentLog", &Pve3FightView::parentLog)
        .field("parentHideLog", &Pve3FightView::parentHideLog)
        .field("logs", &Pve3FightView::logs)
        .field("firstInSceneAnimationControl", &Pve3FightView::firstInSceneAnimationControl)
        .field("showFightButtonAnimationControl", &Pve3FightView::showFightButtonAnimationControl)
        .field("hideFightButtonAnimationControl", &Pve3FightView::hideFightButtonAnimationControl)
        .field("readyFightAnimationControl", &Pve3FightView::readyFightAnimationControl)
        .field("endFightAnimationControl", &Pve3FightView::endFightAnimationControl)
        .field("bossTipAimationControl", &Pve3FightView::bossTipAimationControl)
        .field("hidePointNameAnimationControl", &Pve3FightView::hidePointNameAnimationControl)
        .field("changePointNameAnimationControl", &Pve3FightView::changePointNameAnimationControl)
        .field("showFightLogPanelAnimationControl", &Pve3FightView::showFightLogPanelAnimationControl)
        .field("hideFightLogPanelAnimationControl", &Pve3FightView::hideFightLogPanelAnimationControl)
        .field("dragSceneContents", &Pve3FightView::dragSceneContents);
    // The order of two lists matters. A cell's place in cells becomes its index, which is matched
    // with a unit's site id, and startFight picks its clash from fightColliderAnimationControls by
    // position. IsEnemy selects the soldier sprites and decides whether figures can be touched.
    classes.add<Pve3FightGeneralCellGroup>("Pve3FightGeneralCellGroup")
        .field("cells", &Pve3FightGeneralCellGroup::cells)
        .field("spriteBackground", &Pve3FightGeneralCellGroup::spriteBackground)
        .field("spriteSolider", &Pve3FightGeneralCellGroup::spriteSolider)
        .field("offset", &Pve3FightGeneralCellGroup::offset)
        .field("fightColliderAnimationControls", &Pve3FightGeneralCellGroup::fightColliderAnimationControls)
        .field("labelName", &Pve3FightGeneralCellGroup::labelName)
        .field("labelTalk", &Pve3FightGeneralCellGroup::labelTalk)
        .field("parentTalk", &Pve3FightGeneralCellGroup::parentTalk)
        .field("IsEnemy", &Pve3FightGeneralCellGroup::IsEnemy);
    // Registered without fields: the group's cacheCells fills in Group and index, and the figure
    // and marks are made while the screen runs.
    classes.add<Pve3FightGeneralCellItem>("Pve3FightGeneralCellItem");
    // Just the widgets are bound. hp, hpMax, generalId and iconName are copied from the unit in
    // Init, and the cell comes from createGeneralItem.
    classes.add<Pve3FightGeneralItem>("Pve3FightGeneralItem")
        .field("labelName", &Pve3FightGeneralItem::labelName)
        .field("spriteIcon", &Pve3FightGeneralItem::spriteIcon)
        .field("spriteBackground", &Pve3FightGeneralItem::spriteBackground)
        .field("sliderHp", &Pve3FightGeneralItem::sliderHp);
    // waitTime has a default of 0.2 in the class, and binding it lets a template set another pause
    // before the fade.
    classes.add<Pve3Hp>("Pve3Hp")
        .field("tweenAlpha", &Pve3Hp::tweenAlpha)
        .field("tweenScale", &Pve3Hp::tweenScale)
        .field("tweenPosition", &Pve3Hp::tweenPosition)
        .field("labelHp", &Pve3Hp::labelHp)
        .field("waitTime", &Pve3Hp::waitTime);
    // The row's fight id is not a template value; it arrives with the text through init.
    classes.add<Pve3FightLogItem>("Pve3FightLogItem").field("labelLog", &Pve3FightLogItem::labelLog);
}

}  // namespace com::varn::pve::bloody
