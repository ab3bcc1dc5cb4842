#pragma once
// One answer row of the quiz that the fight result screen asks after some fights: the answer's
// text and picture; choosing it sends the answer and closes the fight result screen.

#include <cstdint>
#include <memory>

#include "battle/view/result/FightResultPanels.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::commerce {

class AnswerItem : public platform::Component, public com::oru::ai::IAnswerItem {
    TK_MESSAGES(AnswerItem, platform::Component) { t.on("OnSelection", &AnswerItem::OnSelection); }

    // The quiz answers go back with this question type.
    static constexpr std::uint8_t kAnswerType = 1;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelAward;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::NodeRef spriteSplit;  // optional divider under the last row

    bool IsLast() const { return isLast; }
    void setIsLast(bool last) override { isLast = last; }
    int QuestionId() const { return m_questionId; }
    void setQuestionId(int questionId) override { m_questionId = questionId; }
    com::varn::manager::SceneViewer* ParentViewer() const { return m_parent; }
    void setParentViewer(com::varn::manager::SceneViewer* viewer) override { m_parent = viewer; }
    const std::shared_ptr<com::varn::messages::Answer>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::Answer> answer) override;
    void OnSelection();

protected:
    void awake() override;

private:
    bool isLast = false;
    int m_questionId = 0;
    com::varn::manager::SceneViewer* m_parent = nullptr;
    std::shared_ptr<com::varn::messages::Answer> response;
};

}  // namespace com::varn::commerce
