#pragma once
// The fight result screen: after a replay it shows the victory panel (losses, stars,
// rewards, the lord's win pose, then the share, back and replay buttons after a chain of
// animations), the failure panel (losses, the lord's defeat pose, the server's suggestions
// with the weakest highlighted, other players' winning fights), or, after a lost fight with
// generals to borrow, the borrowed-general panel. Back leaves for the screen that asked for
// the fight; replay plays the fight again.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/guide/AbstractHightLight.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/pve/FightRecord.h"

namespace com::oru::ai {

class AIOrder;

using FightBackToDo = std::function<void()>;

// A camera that keeps its own orthographic size when a result screen starts.
class CameraExcept : public platform::Component {
    TK_MESSAGES(CameraExcept, platform::Component) {}
};

class FightResultRewardItem : public platform::Component {
    TK_MESSAGES(FightResultRewardItem, platform::Component) {}

public:
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelNum;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;

    void SetData(const std::string& iconName, const std::string& itemName, int itemNum,
                 const std::string& backgroundName);
};

// The template's title and loss captions of a result panel, kept the first time a fight is shown,
// so that the panel can go back to them after naming the sides of someone else's fight.
struct ResultSideWords {
    bool kept = false;
    std::string title, lost, kill;
};

class FightResultVictoryComponent : public platform::Component {
    TK_MESSAGES(FightResultVictoryComponent, platform::Component) {
        t.on("EndAnim0", &FightResultVictoryComponent::EndAnim0);
        t.on("EndAnimStar0", &FightResultVictoryComponent::EndAnimStar0);
        t.on("EndAnimStar1", &FightResultVictoryComponent::EndAnimStar1);
        t.on("EndAnimStar2", &FightResultVictoryComponent::EndAnimStar2);
        t.on("EndAnim4", &FightResultVictoryComponent::EndAnim4);
    }

public:
    static constexpr std::size_t kMaxRewards = 5;

    std::vector<platform::ComponentRef<FightResultRewardItem>> rewards;
    std::vector<platform::NodeRef> stars;
    platform::ComponentRef<platform::ui::Label> labelLostNum, labelKillNum;
    // The title and the two loss captions: the player's own fight keeps the template's words, a
    // fight of someone else (a replayed log line) names its sides.
    platform::ComponentRef<platform::ui::Label> labelTitle, labelLostCaption, labelKillCaption;
    std::vector<platform::ComponentRef<com::varn::manager::iTweenGroup>> itws;
    platform::NodeRef roleRoot;
    platform::NodeRef btnShare, btnBack, btnReplay;
    bool getAward = false;

    const std::shared_ptr<com::varn::messages::PlayerFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> value);
    void Init();
    void EndAnim0();
    void EndAnimStar0();
    void EndAnimStar1();
    void EndAnimStar2();
    void EndAnim4();
    void OnLoadRole(AIOrder* role);

    // Stars for a result type: 0 gives 3; 1 and 2 give 2; 3 to 5 give 1; others none.
    static int StarCount(int resultType);

private:
    void playGroup(std::size_t index, const char* next);
    void playClosing();
    bool starShown(std::size_t index) const;
    void fillRewards();
    bool addReward(std::size_t& filled, const std::string& icon, const std::string& name, int num,
                   const std::string& background = {});

    std::shared_ptr<com::varn::messages::PlayerFightResponse> response;
    ResultSideWords ownWords;
};

class FightResultFailureSuggestItem : public platform::Component {
    TK_MESSAGES(FightResultFailureSuggestItem, platform::Component) {}

public:
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<com::varn::manager::guide::GuideHightLightCircle> hightLight;
    platform::NodeRef objTip;
    bool mSuggest = false;

    const std::shared_ptr<com::varn::messages::PlayerFightScoreResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::PlayerFightScoreResponse> value);
    bool IsSuggest() const { return mSuggest; }
    void setIsSuggest(bool value);
    void Init();

private:
    std::shared_ptr<com::varn::messages::PlayerFightScoreResponse> response;
};

class FightResultFailureComponent : public platform::Component {
    TK_MESSAGES(FightResultFailureComponent, platform::Component) {}

public:
    platform::ComponentRef<platform::ui::Label> labelLostNum, labelKillNum;
    // As on the victory panel.
    platform::ComponentRef<platform::ui::Label> labelTitle, labelLostCaption, labelKillCaption;
    std::vector<platform::ComponentRef<FightResultFailureSuggestItem>> suggests;
    platform::NodeRef raiderRoot;
    platform::NodeRef roleRoot;

    const std::shared_ptr<com::varn::messages::PlayerFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> value);
    void Init();
    void OnLoadRole(AIOrder* role);

    // Higher score first; equal scores by lower index first.
    static int sortByScore(const com::varn::messages::PlayerFightScoreResponse& a,
                           const com::varn::messages::PlayerFightScoreResponse& b);

private:
    std::shared_ptr<com::varn::messages::PlayerFightResponse> response;
    ResultSideWords ownWords;
};

class FightResultOperationScript2 : public com::varn::manager::SceneViewer {
    TK_MESSAGES(FightResultOperationScript2, com::varn::manager::SceneViewer) {
        t.on("_OnBack", &FightResultOperationScript2::_OnBack);
        t.on("OnPlayBack", &FightResultOperationScript2::OnPlayBack);
        t.on("OnShare", &FightResultOperationScript2::OnShare);
        t.on("OnFightFail", &FightResultOperationScript2::OnFightFail);
        t.on("OnCloseView", &FightResultOperationScript2::OnCloseView);
    }

public:
    static constexpr std::uint8_t kShareFightType = 3;
    // The lock style that covers the return to the screen that asked for the fight.
    static constexpr std::uint8_t kBackLockStyle = 8;
    static constexpr std::size_t kResourceTypes = 20;
    static const std::array<const char*, kResourceTypes> objIcon;
    static const std::array<const char*, kResourceTypes> objName;

    platform::ComponentRef<FightResultVictoryComponent> victoryComp;
    platform::ComponentRef<FightResultFailureComponent> failureComp;

    const std::shared_ptr<com::varn::messages::PlayerFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> value);
    void Init();
    void InitVictory();
    void InitFailure();
    void _OnBack();
    void OnBack() override;
    void OnPlayBack();
    void OnShare();
    void OnFightFail(int index);
    void OnCloseView();

    // The callbacks run once on the next OnBack; a suggestion drops them unrun.
    static void Regist(FightBackToDo callback, const void* owner);
    static void UnRegist(const void* owner);
    static bool HasBackToDo() { return !FightBackToDoEvent().empty(); }

    // The icon and the name of a reward type; empty outside the tables.
    static std::string IconOf(int type);
    static std::string NameOf(int type);

protected:
    void _OnStart() override;

private:
    static std::vector<std::pair<const void*, FightBackToDo>>& FightBackToDoEvent();
    platform::Node* createPanel(int componentId);

    std::shared_ptr<com::varn::messages::PlayerFightResponse> response;
};

// Builds the lord of the player's side under `root` in the given pose; the loader calls
// `onLoaded` with the role.
void LoadResultLord(platform::Node* root, std::function<void(AIOrder*)> onLoaded);

}  // namespace com::oru::ai
