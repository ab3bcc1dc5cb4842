#pragma once
// The end of a war: the census (screens::kCountryCensusViewer) with the winner, the best
// killer, the player's own kills and streak, the flag of victory, draw or defeat and the
// awards; and the ranking (screens::kCountryFightRewardViewer) of the two countries, one tab
// each: the best three slide in, the rest fold out as a list, and a row opens that player's
// profile. A country's ranking is asked for once and kept while the screen lives.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/country/ClanFight.h"

namespace com::varn::country::warfight {

namespace msg = com::varn::messages;

// One award of the census.
class CountryCensusItem : public platform::Component {
    TK_MESSAGES(CountryCensusItem, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelNum;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    void setResponse(const std::shared_ptr<msg::ResourceResponse>& value);
};

class CountryCensusViewer : public manager::SceneViewer, public manager::targets::ICountryCensusViewer {
    TK_MESSAGES(CountryCensusViewer, manager::SceneViewer) {
        t.on("OnOperacion", &CountryCensusViewer::OnOperacion);
        t.on("ShowSecondPage", &CountryCensusViewer::ShowSecondPage);
    }

public:
    static constexpr float kFirstPageSeconds = 3;
    static constexpr const char* kDrawFlag = "fight/10119";
    static constexpr const char* kVictoryFlag = "fight/10117";
    static constexpr const char* kDefeatFlag = "fight/10122";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelFightTip;
    platform::ComponentRef<platform::ui::Label> labelKillName;
    platform::ComponentRef<platform::ui::Label> labelKillNum;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelSelfLianSha;
    platform::ComponentRef<platform::ui::Label> labelSelfKillNum;
    platform::ComponentRef<platform::ui::Sprite> spriteBanner;
    std::vector<platform::ComponentRef<CountryCensusItem>> censusItems;
    platform::NodeRef jieGuo1;
    platform::NodeRef jieGuo2;
    std::vector<platform::NodeRef> jieGuo1s;
    platform::ComponentRef<platform::ui::Texture> textureFlag;

    void setResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> value) override;
    const std::shared_ptr<msg::ClanFightEndAwardResponse>& Response() const { return response; }
    // On to the ranking of the war.
    void OnOperacion();
    void ShowSecondPage();

private:
    void showFlag(const char* path);

    std::shared_ptr<msg::ClanFightEndAwardResponse> response;
};

class CountryFightRewardViewer;

// One ranked player: the best three on their slides, the rest in the folded-out list.
class CountryFightPlayer : public platform::Component {
    TK_MESSAGES(CountryFightPlayer, platform::Component) {
        t.on("OnSelection", &CountryFightPlayer::OnSelection);
        t.on("MoveEnd", &CountryFightPlayer::MoveEnd);
    }

public:
    // Template fields; the head and the rank are optional.
    platform::ComponentRef<platform::ui::Texture> spritePlayerIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelContribution;
    platform::ComponentRef<platform::ui::Label> labelKill;
    platform::ComponentRef<platform::ui::Label> labelRank;

    void setResponse(std::shared_ptr<msg::ClanFightRankingResponse> value);
    const std::shared_ptr<msg::ClanFightRankingResponse>& Response() const { return response; }
    // Opens the player's profile.
    void OnSelection();
    // The end of the slide-in: the slide goes.
    void MoveEnd();

private:
    std::shared_ptr<msg::ClanFightRankingResponse> response;
};

class CountryFightRewardViewer : public manager::SceneViewer, public manager::targets::ICountryFightRewardViewer {
    TK_MESSAGES(CountryFightRewardViewer, manager::SceneViewer) {
        t.on("OnFightTabe", &CountryFightRewardViewer::OnFightTabe);
        t.on("OpenList", &CountryFightRewardViewer::OpenList);
        t.on("InitList2", &CountryFightRewardViewer::InitList2);
    }

public:
    static constexpr std::uint8_t kRankingRequest = 6;
    static constexpr float kArrowX = 145;
    static constexpr float kArrowZ = -0.03f;
    static constexpr std::array<float, 2> kArrowY{110, -40};
    static constexpr const char* kOpenListText = "关闭列表";
    static constexpr const char* kClosedListText = "其他主角";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBanner;
    platform::NodeRef spriteArrow;
    std::vector<platform::ComponentRef<CountryFightPlayer>> rankPlayers;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prfabsItem;  // the row template of the further list
    platform::ComponentRef<platform::tween::TweenPosition> tweenList;
    platform::ComponentRef<platform::ui::Label> labelTip;

    // Slide-in of the best three, by rank.
    platform::Vec3 vF{1280, 0, 0};
    std::array<platform::Vec3, 3> vTs{platform::Vec3{12, 0, 0}, platform::Vec3{-302, 0, 0}, platform::Vec3{325, 0, 0}};
    std::array<float, 3> delays{0.4f, 0, 0.6f};
    std::array<float, 3> durations{0.3f, 0.6f, 0.3f};

    void setCountryFight(std::int32_t attackClan, std::int32_t defendClan) override;
    void setListResponse(std::shared_ptr<msg::ClanFightRankingListResponse> value) override;
    // The tab buttons 1 (attacker) and 2 (defender).
    void OnFightTabe(int index);
    // Folds the further list out or in.
    void OpenList();
    void InitList2();
    // Closes the ranking, then the war map takes its own back step.
    void OnBack() override;

    int countryIndex() const { return m_countryIndex; }
    bool listOpen() const { return ppenList; }
    const std::vector<platform::ComponentRef<CountryFightPlayer>>& furtherRows() const { return rankPlayers2; }

private:
    std::int32_t chosenCountry() const;
    void refresh();
    void fillTop();

    std::array<std::int32_t, 2> countryFight{0, 0};
    int m_countryIndex = -1;
    std::map<std::int32_t, std::shared_ptr<std::vector<std::shared_ptr<msg::ClanFightRankingResponse>>>> rankLists;
    std::set<std::int32_t> asked;
    std::vector<platform::ComponentRef<CountryFightPlayer>> rankPlayers2;
    bool ppenList = false;
};

}  // namespace com::varn::country::warfight
