#pragma once
// The war's notice (screens::kCountryFightNoticeViewer): what is fought over and between
// whom, the schedule of the war's battles with their winners and the current battle marked,
// and the button that enters the war map.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/country/ClanFight.h"

namespace com::varn::country::warfight {

namespace msg = com::varn::messages;

// One battle of the schedule: its time, its result word and winner's banner, the current mark.
class CountryFightNoticeInfo : public platform::Component {
    TK_MESSAGES(CountryFightNoticeInfo, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelInfo;
    platform::ComponentRef<platform::ui::Label> labelInfo2;
    platform::ComponentRef<platform::ui::Sprite> spriteCountryBanner;
    platform::NodeRef objCurrentTip;

    // The time text, the winner's banner (none or empty: no banner) and the state: 0 not
    // fought yet, 3 drawn, any other won.
    void SetFightInfo(const std::string& fightInfo, const std::string& victoryBanner, std::uint8_t state);
    void setIsCurrent(bool current);

protected:
    void awake() override;
};

class CountryFightNoticeViewer : public manager::SceneViewer, public manager::targets::ICountryFightNoticeViewer {
    TK_MESSAGES(CountryFightNoticeViewer, manager::SceneViewer) { t.on("OnInputFight", &CountryFightNoticeViewer::OnInputFight); }

public:
    static constexpr std::uint8_t kWarActivity = 6;
    static constexpr std::uint8_t kEnterWar = 0;

    // Template fields.
    std::vector<platform::ComponentRef<CountryFightNoticeInfo>> fightInfos;
    platform::ComponentRef<platform::ui::Label> labelFightNotice;
    platform::ComponentRef<platform::ui::Label> labelButton;
    platform::ComponentRef<platform::ui::Label> fightmapName;
    platform::NodeRef transBannerAttack;
    platform::NodeRef transBannerDefens;
    platform::NodeRef spriteFight;

    void setResponse(std::shared_ptr<msg::ClanFightEnterInterfaceResponse> value) override;
    const std::shared_ptr<msg::ClanFightEnterInterfaceResponse>& Response() const { return response; }
    // The enter button: asks for the war map and closes the notice.
    void OnInputFight();

protected:
    void _OnAwake() override;

private:
    // The banner of a country (1 to 3) under its place; none for any other id.
    static platform::NodeRef makeBanner(std::int32_t clan, const platform::NodeRef& place);

    platform::NodeRef bannerAttack;
    platform::NodeRef bannerDefender;
    std::shared_ptr<msg::ClanFightEnterInterfaceResponse> response;
};

}  // namespace com::varn::country::warfight
