#pragma once
// The country's affairs (screens::kCountryAffairs): the announcement, the treasury, the
// player's contribution, two action buttons and five tabs whose panels come and go with them
// (announcement, store, technology, two contribution rankings); and the donation screen
// (screens::kCountryDonationViewer), whose amounts come from the "Donation" table by the
// player's level. The server keeps the treasury, the contributions and every right; the
// screens draw its records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "country/affairs/CountryStore.h"
#include "country/affairs/CountryTechnology.h"
#include "country/affairs/Standings.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/lang/Json.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/country/Clan.h"
#include "protocol/pvp/Standings.h"

namespace com::varn::manager {
class LabelTickUpdater;
class NavipaneItem;
class UIButtonEventScript;
}  // namespace com::varn::manager

namespace com::varn::country {

namespace msg = com::varn::messages;


// One tier of the "Donation" table: its amounts and second texts, one per button, for players
// below its level.
struct DonationItem {
    std::vector<std::int64_t> Money_Num;
    std::vector<std::string> Money_Info;
    std::int64_t Money_Level = 0;
};

struct DonationTable {
    std::vector<DonationItem> Money;
    std::vector<DonationItem> Gold;
};

// The table from its text: tiers that are not objects, or whose amounts are not whole
// numbers, are left out; nothing for a text that is not an object.
std::optional<DonationTable> parseDonationTable(const std::string& text);
// The tier for a player of that level: the first whose level is above it, else the last.
const DonationItem* donationTier(const std::vector<DonationItem>& tiers, std::int64_t playerLevel);

// The announcement tab's panel.
class CountryAnnouncement : public platform::Component {
    TK_MESSAGES(CountryAnnouncement, platform::Component) {
        t.on("OnSubmit", &CountryAnnouncement::OnSubmit);
        t.on("TestDemo", &CountryAnnouncement::TestDemo);
    }

public:
    static constexpr std::uint8_t kNoticeType = 3;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelAnnouncement;
    platform::NodeRef buttonEditor;

    std::int32_t Clan_id = 0;

    // Sends the edited text; the label shows the notice the server keeps, with its next record.
    void OnSubmit(std::string text);
    void TestDemo();
};

// A contribution ranking panel: one row every 0.15 s, sliding in, the first three coloured.
class CountryContribution : public platform::Component {
    TK_MESSAGES(CountryContribution, platform::Component) {}

public:
    static constexpr std::int32_t kRowTemplate = 71011;
    static constexpr float kRowHeight = 73;
    static constexpr float kStartX = 550;
    static constexpr float kRowInterval = 0.15f;
    static constexpr float kSlideSeconds = 0.3f;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Panel> panelView;
    // The head of the figures' column: what the board shown counts.
    platform::ComponentRef<platform::ui::Label> labelValueHead;

    std::uint8_t contributionType = 0;

    void setContributionType(int v);
    void setTopLise(std::shared_ptr<msg::TopTypeResponse> top);
    const std::vector<platform::ComponentRef<StandingRankDetailItem>>& Rows() const { return rankItems; }

protected:
    void awake() override;

private:
    void clear();
    void addRow();

    std::shared_ptr<msg::TopTypeResponse> topLise;
    std::vector<platform::ComponentRef<StandingRankDetailItem>> rankItems;
    platform::Vec3 v3Init;
    platform::Vec3 panelStart;
    platform::Vec3 clipCenterStart;
    platform::Vec3 clipSizeStart;
    std::uint64_t generation = 0;
};

// Screen screens::kCountryAffairs.
class CountryAffairsViewer : public manager::SceneViewer,
                             public manager::targets::ICountryAffairsViewer,
                             public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(CountryAffairsViewer, manager::SceneViewer) {
        t.on("OnCountryFunction", &CountryAffairsViewer::OnCountryFunction);
        t.on("OnFunction", &CountryAffairsViewer::OnFunction);
    }

public:
    static constexpr int kTabCount = 5;
    static constexpr std::int32_t kAnnouncementPanel = 71007;
    static constexpr std::int32_t kTechnologyPanel = 71008;
    static constexpr std::int32_t kContributionPanel = 71010;
    static constexpr std::int32_t kStorePanel = 71012;
    static constexpr std::int32_t kInputPanel = 71004;
    static constexpr const char* kNotKingTip = "国王才能进行此操作!";

    // Template fields.
    std::vector<platform::ComponentRef<manager::NavipaneItem>> navipaneItems;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> countryButtons;
    platform::ComponentRef<manager::LabelTickUpdater> labelCountryResourse;
    platform::ComponentRef<manager::LabelTickUpdater> labelPlayerResourse;
    platform::NodeRef playerResourseFrame;
    platform::ComponentRef<platform::ui::Sprite> spriteBanner;

    int functionIndex = -1;

    void UpdateCountryResponse(std::shared_ptr<msg::ClanResponse> value) override;
    void setTopResponse(std::shared_ptr<msg::TopTypeResponse> value) override;
    manager::targets::ICountryAffairsViewerCountryStore* countryStore() override;
    manager::targets::ICountryAffairsViewerCountryTechnology* countryTechnology() override;
    void OnCountryFunction(int index);
    void OnFunction(int keyEvent);
    bool IsBigBoss() const;
    void ShowHighLightBtn();
    void OnBack() override;
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    const std::shared_ptr<msg::ClanResponse>& Response() const { return response; }
    CountryAnnouncement* Announcement() const { return countryAnnouncement.get(); }
    CountryContribution* Contribution() const { return countryContribution.get(); }
    CountryStore* Store() const { return m_store.get(); }
    CountryTechnology* Technology() const { return m_technology.get(); }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    template <class T>
    T* makePanel(std::int32_t templateId, const char* name);
    void destroyPanels();
    void showAnnouncement();
    void setDonationButtons();

    platform::ComponentRef<CountryAnnouncement> countryAnnouncement;
    platform::ComponentRef<CountryStore> m_store;
    platform::ComponentRef<CountryTechnology> m_technology;
    platform::ComponentRef<CountryContribution> countryContribution;
    std::shared_ptr<msg::ClanResponse> response;
    bool registered = false;
};

// Screen screens::kCountryDonationViewer.
class CountryDonationViewer : public manager::SceneViewer, public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(CountryDonationViewer, manager::SceneViewer) {
        t.on("OnChallenge", &CountryDonationViewer::OnChallenge);
    }

public:
    static constexpr std::uint8_t kDonateType = 6;
    static constexpr int kShortenFrom = 9999;
    static constexpr const char* kTableName = "Donation";

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelButtonMoneys;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelPrices;
    platform::ComponentRef<platform::ui::Label> labelMoney;
    platform::ComponentRef<platform::ui::Sprite> spriteMoneyIcon;

    std::int32_t Clan_Id = 0;
    std::uint8_t Donate_type = 0;

    // 0 copper, 1 gold: chooses the tier and labels the buttons.
    void setDonationType(int type);
    // Donation button keyEvent (1, 2, ...).
    void OnChallenge(int keyEvent);
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    const std::optional<DonationItem>& Dim() const { return dim; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void showMoney();

    std::uint8_t donationType = 0;
    std::string money_name;
    std::optional<DonationItem> dim;
    bool registered = false;
};

}  // namespace com::varn::country
