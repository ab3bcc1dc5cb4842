/*
 * Binds the script classes of these screens to the names under which templates refer to them. Each
 * add call pairs a class with a string and returns a builder, and the chained field calls pair
 * further strings with pointers to public members. No component is created here; the function just
 * fills the registry it is given. The two skill group screens share a base class, so their common
 * fields are listed once in a lambda that both registrations pass through.
 */
#include "generals/GrowthClasses.h"

#include "generals/HouGongView.h"
#include "generals/KnowledgeView.h"
#include "generals/UniqueSkillViews.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::generals {

// The compiler checks the member pointers but not the strings. A string altered by mistake still
// builds, so keep odd spellings such as lableName as they stand when renaming members.
void registerGrowthClasses(platform::res::ComponentClasses& classes) {
    classes.add<KnowledgeItemScript>("KnowledgeItemScript")
        .field("lableName", &KnowledgeItemScript::lableName)
        .field("labelLevel", &KnowledgeItemScript::labelLevel)
        .field("spriteIcon", &KnowledgeItemScript::spriteIcon)
        .field("notify", &KnowledgeItemScript::notify)
        .field("labelLevelUp", &KnowledgeItemScript::labelLevelUp)
        .field("btn", &KnowledgeItemScript::btn);
    classes.add<KnowledgeViewScript>("KnowledgeViewScript")
        .field("itemPrefab", &KnowledgeViewScript::itemPrefab)
        .field("draggablePanel", &KnowledgeViewScript::draggablePanel)
        .field("table", &KnowledgeViewScript::table);
    classes.add<KnowledgeInfoViewScript>("KnowledgeInfoViewScript")
        .field("labels", &KnowledgeInfoViewScript::labels)
        .field("spriteIcon", &KnowledgeInfoViewScript::spriteIcon);
    classes.add<UniqueSkillPoint>("UniqueSkillPoint")
        .field("checkParent", &UniqueSkillPoint::checkParent)
        .field("arrowParent", &UniqueSkillPoint::arrowParent)
        .field("info1Parent", &UniqueSkillPoint::info1Parent)
        .field("info2Parent", &UniqueSkillPoint::info2Parent)
        .field("iconParent", &UniqueSkillPoint::iconParent)
        .field("shadowParent", &UniqueSkillPoint::shadowParent)
        .field("labelInfo1", &UniqueSkillPoint::labelInfo1)
        .field("labelInfo2", &UniqueSkillPoint::labelInfo2)
        .field("labelNeed", &UniqueSkillPoint::labelNeed)
        .field("labelGain", &UniqueSkillPoint::labelGain)
        .field("spriteInfo", &UniqueSkillPoint::spriteInfo)
        .field("spriteSketchIcon", &UniqueSkillPoint::spriteSketchIcon)
        .field("isLast", &UniqueSkillPoint::isLast);
    // These strings start with a capital, as the members of this class do, unlike those of
    // UniqueSkillPoint above.
    classes.add<UniqueSkillPointNew>("UniqueSkillPointNew")
        .field("LabelInfo", &UniqueSkillPointNew::LabelInfo)
        .field("LabelRequest", &UniqueSkillPointNew::LabelRequest)
        .field("SpriteInfo", &UniqueSkillPointNew::SpriteInfo)
        .field("SpriteIcon", &UniqueSkillPointNew::SpriteIcon)
        .field("IsLast", &UniqueSkillPointNew::IsLast);
    classes.add<UniqueSkillPage>("UniqueSkillPage")
        .field("labelTitle", &UniqueSkillPage::labelTitle)
        .field("points", &UniqueSkillPage::points)
        .field("lines", &UniqueSkillPage::lines);
    classes.add<UniqueSkillPageNew>("UniqueSkillPageNew").field("pos", &UniqueSkillPageNew::pos);
    // The parameter is generic so that one body serves both builders. decltype(auto) hands back
    // just what field returns, reference included, so the caller can go on chaining on the same
    // builder.
    auto skillScreen = [](auto& c) -> decltype(auto) {
        return c.field("labelViewTips", &UniqueSkillGroupBase::labelViewTips)
            .field("spritePageIndexes", &UniqueSkillGroupBase::spritePageIndexes)
            .field("panel", &UniqueSkillGroupBase::panel)
            .field("grid", &UniqueSkillGroupBase::grid)
            .field("tsAdamwar", &UniqueSkillGroupBase::tsAdamwar);
    };
    skillScreen(classes.add<UniqueSkillGroupViewScript>("UniqueSkillGroupViewScript"));
    // Continues the chain returned by the lambda, because pointPrefab belongs to this class and
    // not to the shared base.
    skillScreen(classes.add<UniqueSkillGroupViewNew>("UniqueSkillGroupViewNew"))
        .field("pointPrefab", &UniqueSkillGroupViewNew::pointPrefab);
    // Covers the slot's template references alone. Its running state, such as isNextCrit and
    // talkMessages, is set by code and stays out of the list.
    classes.add<HouGongGirl>("HouGongGirl")
        .field("labelName", &HouGongGirl::labelName)
        .field("labelGold", &HouGongGirl::labelGold)
        .field("labelProgress", &HouGongGirl::labelProgress)
        .field("labelTickSum", &HouGongGirl::labelTickSum)
        .field("labelTip", &HouGongGirl::labelTip)
        .field("labelAward", &HouGongGirl::labelAward)
        .field("labelTalk", &HouGongGirl::labelTalk)
        .field("slider", &HouGongGirl::slider)
        .field("spriteGirl", &HouGongGirl::spriteGirl)
        .field("spriteHeart", &HouGongGirl::spriteHeart)
        .field("heartParent", &HouGongGirl::heartParent);
    // The order of girls matters: the screen puts the n-th girl of the server's list into the n-th
    // slot.
    classes.add<HouGongViewScript>("HouGongViewScript")
        .field("girls", &HouGongViewScript::girls)
        .field("labelGolds", &HouGongViewScript::labelGolds);
}

}  // namespace com::varn::generals
