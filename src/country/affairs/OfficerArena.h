#pragma once
// The officer arena: one country's official posts as seat rows (screens::kOfficerArenaViewer),
// sorted by seat id from the highest, with the country's banner, a marker on the seat the
// player holds and the server's text about the player's own post; and the holder card of one
// seat (screens::kOfficerArenaPlayerViewer) with its take button. The server decides who holds
// a seat and whether a take succeeds; the screens ask and draw the answers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/country/ClanRanking.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::country {

namespace msg = com::varn::messages;

// The seats of a list in the order the arena shows them: by seat id, highest first; empty
// entries are left out.
std::vector<std::shared_ptr<msg::ClanRankingResponse>> sortedSeats(const msg::ClanRankingListResponse& list);

// One official post: its name, icon and holder, and the buttons that take it or ask for it.
class CountryOfficeAreanItem : public platform::Component {
    TK_MESSAGES(CountryOfficeAreanItem, platform::Component) { t.on("OnFunction", &CountryOfficeAreanItem::OnFunction); }

public:
    static constexpr int kTakeKey = 1;
    static constexpr int kDetailKey = 2;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelOffice;
    // Shown in the holder's place while the seat has none.
    platform::NodeRef objVacant;
    // The take button: not offered on the seat the player holds himself.
    platform::NodeRef objTake;

    std::int32_t ClanId = 0;
    std::int32_t clanRankId = 0;

    const std::shared_ptr<msg::ClanRankingResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ClanRankingResponse> value);
    // Key 1 takes the seat (a challenge, or occupying an empty one), key 2 asks for its holder.
    void OnFunction(int keyEvent);
    // Whether the seat is the player's own: his own seat offers no take.
    void setOwnSeat(bool own);
    bool ownSeat() const { return m_own; }

private:
    std::shared_ptr<msg::ClanRankingResponse> response;
    bool m_own = false;
};

// Screen screens::kOfficerArenaViewer.
class OfficerArenaViewer : public manager::SceneViewer,
                           public manager::targets::IOfficerArenaViewer,
                           public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(OfficerArenaViewer, manager::SceneViewer) {
        t.on("OnSelectionOfficer", &OfficerArenaViewer::OnSelectionOfficer);
    }

public:
    static constexpr std::uint8_t kListType = 0;
    static constexpr std::uint8_t kHolderType = 2;
    static constexpr float kContentWidth = 1666;
    static constexpr float kContentHeight = 1122;
    static constexpr std::int32_t kMarkerTemplate = 71005;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelSelfOfficeerInfo;
    platform::ComponentRef<platform::ui::Sprite> spriteCountryBanner;
    platform::ComponentRef<platform::ui::ScrollView> draggablePanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef boxMask;
    std::string prefabItem;

    void setResponse(std::shared_ptr<msg::ClanRankingListResponse> value) override;
    const std::shared_ptr<msg::ClanRankingListResponse>& Response() const { return response; }
    // The k-th seat of the sorted list, counted from 1: asks the server for its holder.
    void OnSelectionOfficer(int k);
    void OnBack() override;
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    const std::vector<platform::ComponentRef<CountryOfficeAreanItem>>& Items() const { return items; }
    int SelfOfficerIndex() const { return selfOfficerIndex; }
    platform::Node* SelfOfficerTip() const { return selfOfficerTip.get(); }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void updateSelfOfficerIndex(std::int32_t seatId);
    void placeMarker();

    platform::NodeRef selfOfficerTip;
    int selfOfficerIndex = -1;
    std::vector<platform::ComponentRef<CountryOfficeAreanItem>> items;
    std::vector<std::shared_ptr<msg::ClanRankingResponse>> seats;
    std::shared_ptr<msg::ClanRankingListResponse> response;
    bool registered = false;
};

// Screen screens::kOfficerArenaPlayerViewer: one seat's holder, rank, post and pay.
class OfficerArenaPlayerViewer : public manager::SceneViewer, public manager::targets::IOfficerArenaPlayerViewer {
    TK_MESSAGES(OfficerArenaPlayerViewer, manager::SceneViewer) {
        t.on("OnChallenge", &OfficerArenaPlayerViewer::OnChallenge);
    }

public:
    static constexpr std::uint8_t kTakeType = 1;
    static constexpr const char* kPlaceholder = "&";
    static constexpr const char* kChallengeText = "挑战";
    static constexpr const char* kOccupyText = "入驻";

    // Template fields; the three texts hold the placeholder "&".
    platform::ComponentRef<platform::ui::Sprite> spritePlayerIcon;
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Label> labelRanking;
    platform::ComponentRef<platform::ui::Label> labelOfficerName;
    platform::ComponentRef<platform::ui::Label> labelOfficerPrice;
    platform::ComponentRef<manager::UIButtonEventScript> buttonChallenge;

    void setResponse(std::shared_ptr<msg::ClanRankingDetailResponse> value) override;
    const std::shared_ptr<msg::ClanRankingDetailResponse>& Response() const { return response; }
    void OnChallenge();

private:
    std::shared_ptr<msg::ClanRankingDetailResponse> response;
    // The template texts, kept so that every card is written from them.
    std::optional<std::vector<std::string>> texts;
};

}  // namespace com::varn::country
