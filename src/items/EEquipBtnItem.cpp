#include "items/EEquipBtnItem.h"

#include "framework/MyTool.h"
#include "platform/core/Node.h"

namespace com::varn::items {

void EEquipBtnItem::setSelected(bool value) {
    select = value;
    using manager::MyTool;
    if (value) {
        if (mLblName) {
            mLblName->node().setLocalScale({35, 35, 1});
            mLblName->setColor(MyTool::GetColor(255, 234, 0, 255));
        }
        if (mSprSelect) mSprSelect->node().setActive(true);
        if (mSprBg) mSprBg->node().setActive(false);
        return;
    }
    if (mLblName) {
        mLblName->setColor(MyTool::GetColor(182, 243, 255, 255));
        mLblName->node().setLocalScale({30, 30, 1});
    }
    // The marker keeps the size its template gives it, the tab's own: a fixed taller one would
    // stand out over the screen's title.
    if (mSprSelect) mSprSelect->node().setActive(false);
    if (mSprBg) mSprBg->node().setActive(true);
}

}  // namespace com::varn::items
