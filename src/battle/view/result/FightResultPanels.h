/*
 * Declares components that keep a server response, show it through widget references and act on it
 * when a named message arrives. Data is matched to widgets by index, and either side may be the
 * shorter one. The list of winning fights passes its entries to row components, while the quiz
 * reaches its rows through the abstract IAnswerItem and so needs no concrete row class. On the
 * borrowed-general panel a general has to be chosen before the fight key has an effect.
 */
#pragma once
// The panels that the fight result screen builds inside itself: the borrowed-general panel
// (pick one of the offered generals, watch its guide step, fight the dungeon again with it),
// the list of other players' winning fights of this battle, and the post-fight quiz.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweens.h"
#include "protocol/pve/FightRecord.h"

namespace com::varn::manager {
// A declaration is enough, since SceneViewer is used here only through pointers.
class SceneViewer;
}

namespace com::oru::ai {

// The list and its entries can be null independently, so both need a check before use.
template <class T>
using ListPtr = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

class FightRequesGeneralHelpScript : public platform::Component {
    TK_MESSAGES(FightRequesGeneralHelpScript, platform::Component) {
        t.on("OnOperation", &FightRequesGeneralHelpScript::OnOperation);
        // OnOperation hands this name to the guide as a string, so renaming it here means changing
        // that call as well.
        t.on("OnShowResult", &FightRequesGeneralHelpScript::OnShowResult);
    }

public:
    // Keys 1 to 3 pick a general and become positions 0 to 2; key 4 starts the fight.
    static constexpr int kFightKey = 4;
    static constexpr const char* kBorrowedKey = "borrowGeneral";

    platform::NodeRef buttonFight;
    platform::ComponentRef<platform::ui::Label> labelGeneralTalk;
    platform::ComponentRef<platform::ui::Label> labelViewTip;
    std::vector<platform::ComponentRef<platform::ui::Texture>> spriteGeneralIcon;
    // Index into boorowGenerals, or -1 while nothing is chosen.
    int selectioGeneralIndex = -1;
    int GeneralId = 0;

    const ListPtr<com::varn::messages::BorrowGeneralResponse>& BoorowGenerals() const { return boorowGenerals; }
    void setBoorowGenerals(ListPtr<com::varn::messages::BorrowGeneralResponse> value);
    void OnOperation(int keyEvent);
    void OnShowResult();

private:
    // Requires a non-null list; a position at or past its end clears the choice.
    void select(int position);
    ListPtr<com::varn::messages::BorrowGeneralResponse> boorowGenerals;
};

class FightRaidersPlayerInfos : public platform::Component {
    TK_MESSAGES(FightRaidersPlayerInfos, platform::Component) {
        t.on("OnCheckPlayer", &FightRaidersPlayerInfos::OnCheckPlayer);
    }

public:
    static constexpr const char* kStarSprite = "10210";
    static constexpr int kStars = 5;

    platform::ComponentRef<platform::ui::Label> labelName;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteFightStar;

    const std::shared_ptr<com::varn::messages::FightStrategyResponse>& Response() const { return response; }
    // A null response is stored but leaves the widgets as they were, and OnCheckPlayer then does
    // nothing.
    void setResponse(std::shared_ptr<com::varn::messages::FightStrategyResponse> value);
    void setPlayerName(const std::string& name);
    void setFightLv(int starLevel);
    void OnCheckPlayer();

private:
    std::shared_ptr<com::varn::messages::FightStrategyResponse> response;
};

class FightRaiders : public platform::Component {
    TK_MESSAGES(FightRaiders, platform::Component) {
        t.on("OnCheckRaider", &FightRaiders::OnCheckRaider);
    }

public:
    platform::ComponentRef<platform::tween::Tweener> tweenArrow;
    platform::ComponentRef<platform::tween::Tweener> tweenMove;
    std::vector<platform::ComponentRef<FightRaidersPlayerInfos>> playerInfos;
    // The state both tweens are played with, flipped by each OnCheckRaider.
    bool isOpenPlayerInfos = false;

    void setListFightStrategy(const ListPtr<com::varn::messages::FightStrategyResponse>& list);
    void OnCheckRaider();
};

// One answer row of the quiz (the answer row of the quiz template).
class IAnswerItem {
public:
    virtual ~IAnswerItem() = default;
    virtual void setParentViewer(com::varn::manager::SceneViewer* viewer) = 0;
    virtual void setQuestionId(int questionId) = 0;
    // True for the row at the answer count minus 1, for example index 1 of two answers.
    virtual void setIsLast(bool isLast) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::Answer> answer) = 0;
};

class QuestionView : public platform::Component {
    TK_MESSAGES(QuestionView, platform::Component) {}

public:
    static constexpr std::size_t kMaxAnswers = 3;

    platform::ComponentRef<platform::ui::Label> labelQuestionDesc;
    platform::ComponentRef<platform::ui::Sprite> spriteGeneralIcon;
    platform::ComponentRef<platform::ui::Table> table;
    std::string prefabAnswer;  // the answer row's template
    // Handed to the rows as it stands; nothing sets it.
    com::varn::manager::SceneViewer* ParentViewer = nullptr;

    const std::shared_ptr<com::varn::messages::QuestionResponse>& Response() const { return response; }
    // Runs Init at once, so the widget references, the table and the template name must be in
    // place beforehand.
    void setResponse(std::shared_ptr<com::varn::messages::QuestionResponse> value);
    void Init();

private:
    std::shared_ptr<com::varn::messages::QuestionResponse> response;
};

}  // namespace com::oru::ai
