#pragma once
// The king election of the player's country: up to three candidates side by side with their
// votes, the contribution a vote for them brings, their week's contribution and declaration.
// The player votes once; a candidate writes his own declaration; every vote a candidate gains
// plays one small animation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ClanOfficerResponse;
}

namespace com::varn::country {

// One candidate (component 71015).
class CountryElectionPlayer : public platform::Component {
    TK_MESSAGES(CountryElectionPlayer, platform::Component) {
        t.on("OnVote", &CountryElectionPlayer::OnVote);
        t.on("OnSubmit", &CountryElectionPlayer::OnSubmit);
    }

    static constexpr int kVoteTipTemplate = 71016;
    static constexpr const char* kVoted = "已投票";
    static constexpr const char* kVote = "投票";

    // Template fields.
    platform::ComponentRef<com::varn::manager::LabelTickUpdater> labelPlayerVote;
    platform::ComponentRef<platform::ui::Label> labelPlayerName, labelAward, labelWeekResources, labelDeclaration, labelTip;
    platform::ComponentRef<platform::ui::Texture> texturePlayer;
    platform::ComponentRef<platform::ui::UIInput> inputEditor;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonVote;
    std::string str_award = "选我可获得&贡献";
    std::string str_contribute = "本周贡献&";
    std::string d_key = "&";
    float addTipTime = 0.2f;

    int tipNum = 0;

    const std::shared_ptr<messages::ClanOfficerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ClanOfficerResponse> value);
    bool IsVote() const { return isVote; }
    void setIsVote(bool value);
    void OnVote();
    void OnSubmit(std::string text);
    void AddOnVoteTip();

private:
    void Init();

    std::shared_ptr<messages::ClanOfficerResponse> response;
    bool isVote = false;
};

// Screen screens::kCountryElectionViewer.
class CountryElectionViewer : public com::varn::manager::SceneViewer,
                              public com::varn::manager::targets::ICountryElectionViewer {
    TK_MESSAGES(CountryElectionViewer, com::varn::manager::SceneViewer) {}

    static constexpr int kCandidateTemplate = 71015;
    static constexpr std::int32_t kElectionFunction = 60800005;
    static constexpr const char* kTitleSuffix = "王选举";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelTip;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    float vX = 370;
    platform::NodeRef grid;

    const std::vector<platform::ComponentRef<CountryElectionPlayer>>& players() const { return playerList; }
    void setResponse(std::shared_ptr<messages::ClanVoteListResponse> value) override;
    void OnBack() override;

protected:
    void _OnStart() override;

private:
    void showTitle();

    std::vector<platform::ComponentRef<CountryElectionPlayer>> playerList;
};

}  // namespace com::varn::country
