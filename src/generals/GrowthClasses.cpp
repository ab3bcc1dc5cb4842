#include "generals/GrowthClasses.h"

#include "generals/KnowledgeView.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::generals {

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
}

}  // namespace com::varn::generals
