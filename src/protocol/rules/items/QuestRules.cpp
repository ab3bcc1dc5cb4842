/*
 * Builds the quest request and derives what a quest row shows from its fields: tab type, title
 * trait, reward lines and go button. All of it is stateless, but normaliseQuestTrait writes to the
 * quest it is given while the other readings leave theirs untouched.
 */
#include "protocol/rules/items/QuestRules.h"

#include <string>

namespace protocol::rules::items {

using namespace com::varn::messages;

std::shared_ptr<QuestRequest> makeQuestRequest(uint8_t type, uint8_t questType, int32_t questId) {
    auto r = std::make_shared<QuestRequest>();
    r->setType(type);
    r->setQuestType(questType);
    r->setQuestID(questId);
    return r;
}

uint8_t questTypeForTab(int32_t tab) { return tab == 1 ? 0 : 2; }

uint8_t normaliseQuestTrait(QuestResponse& quest) {
    if (quest.QuestTrait() == 0 || quest.QuestTrait() >= 6) quest.setQuestTrait(1);
    return quest.QuestTrait();
}

std::vector<QuestRewardText> questRewardTexts(const QuestResponse& quest) {
    const QuestRewardText all[] = {
        {2203, quest.Exploit()}, {2201, quest.Money()},      {2204, quest.Prestige()}, {2218, quest.Exp()},
        {2219, quest.General_exp()}, {2202, quest.Gold()}, {2205, quest.Token()},
    };
    // Filtering keeps the table's order, so money 500 and gold 20 alone give {2201, 500}, {2202,
    // 20}.
    std::vector<QuestRewardText> shown;
    for (const auto& reward : all) {
        if (reward.amount > 0) shown.push_back(reward);
    }
    return shown;
}

bool questHasGoButton(const QuestResponse& quest) {
    if (quest.QuestState() == kQuestCompleted) return false;
    std::string target = quest.QuestTarget().value_or("");
    // Without a "#", find returns npos and substr keeps the whole text; "0#5" yields "0" and hides
    // the button.
    return target.substr(0, target.find('#')) != "0";
}

} // namespace protocol::rules::items
