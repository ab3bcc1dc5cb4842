/*
 * Shows one quiz answer and, when it is chosen, sends its id together with the question's id and
 * then removes the fight result scene.
 */
#include "commerce/AnswerItem.h"

#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

using manager::Utils;

void AnswerItem::awake() { node().setActive(true); }

void AnswerItem::setResponse(std::shared_ptr<com::varn::messages::Answer> answer) {
    response = std::move(answer);
    if (!response) return;
    if (labelDesc) labelDesc->setText(response->Answer_content().value_or(""));
    if (labelAward) Utils::SetActive(&labelAward->node(), false);
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(response->Answer_icon()));
    // The flag is read here and not in setIsLast(), so setIsLast() has to be called before
    // setResponse() for the divider to show.
    if (isLast) Utils::SetActive(spriteSplit.get(), true);
}

void AnswerItem::OnSelection() {
    if (!response) return;
    com::varn::io::RequestFactory::sendQuestionRequest(kAnswerType, m_questionId, response->Answer_id());
    if (auto* sm = manager::SceneManager::Instance())
        sm->RemoveScene(screens::inMode(screens::kFightResult, com::varn::data::cache::GameCache::IsIOSChkMode));
}

}  // namespace com::varn::commerce
