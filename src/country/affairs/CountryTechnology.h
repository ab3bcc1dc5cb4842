#pragma once
// The technology tab of the country's affairs: the country's technologies, each with its
// icon, name, effect, level stars and one button by its state (invest in the next level,
// research a higher cap, or speed a running research up). A running research counts down
// each second on the client; the server decides every cost and outcome and its answers
// redraw the rows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SecondUpdater.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/country/ClanKnowledge.h"
#include "protocol/pvp/CountryDungeon.h"

namespace com::varn::manager {
class UIButtonEventScript;
}
namespace com::varn::generals {
class GeneralStar;
}

namespace com::varn::country {

namespace msg = com::varn::messages;

// A row's state; its number is the request type of its action.
enum class TechnologyState : std::uint8_t { Lock = 0, Investment = 1, Development = 2, SpeedUp = 3, Completion = 4 };

class CountryTechnology;

// One technology.
class CountryTechnologyItem : public platform::Component {
    TK_MESSAGES(CountryTechnologyItem, platform::Component) {
        t.on("OnUpgrade", &CountryTechnologyItem::OnUpgrade);
        t.on("OnSure", &CountryTechnologyItem::OnSure);
        t.on("OnCanel", &CountryTechnologyItem::OnCanel);
        t.on("OnInfomation", &CountryTechnologyItem::OnInfomation);
    }

public:
    // Template fields.
    platform::ComponentRef<generals::GeneralStar> technologyStar;
    platform::ComponentRef<platform::ui::Slider> technologySlider;
    platform::ComponentRef<platform::ui::Label> labelTechnologyTime;
    platform::ComponentRef<platform::ui::Label> labelTechnologyName;
    platform::ComponentRef<platform::ui::Label> labelTechnologyDesc;
    platform::ComponentRef<platform::ui::Sprite> spriteTechnologyIcon;
    platform::ComponentRef<manager::UIButtonEventScript> buttonPress;
    platform::ComponentRef<platform::ui::Sprite> spriteBtnBG;
    platform::ComponentRef<platform::ui::Label> labelBtnBG;
    platform::ComponentRef<platform::ui::Sprite> spriteFinished;
    platform::ComponentRef<platform::ui::Label> labelOpenNext;
    // The level beside the stars, in words: the stars drawn without their art look alike.
    platform::ComponentRef<platform::ui::Label> labelTechnologyLevel;

    TechnologyState technologyState = TechnologyState::Investment;
    std::int32_t updateTimer = 0;
    std::int32_t updateNeedTimer = 0;
    bool needStarsPlayAni = false;
    platform::ComponentRef<CountryTechnology> Panel_Country;

    const std::shared_ptr<msg::ClanKnowledgeResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ClanKnowledgeResponse> value);
    bool isOpenTimer() const { return technologyState == TechnologyState::SpeedUp; }
    bool isCompletion() const { return technologyState == TechnologyState::Completion; }
    // One second of a running research.
    void UpdateTimer();
    void OnUpgrade();
    void OnSure();
    void OnCanel() {}
    void OnInfomation() {}
    // The text of the confirmation the action button asks.
    std::string ConfirmText() const;

private:
    void Init();
    void SetInfo();
    void showLevel(int level, int top);
    void showStars(int lit, int total);
    void showFinished();
    void showButton(const char* caption, const char* picture);
    void showProgress();

    std::shared_ptr<msg::ClanKnowledgeResponse> response;
};

// The technology panel (component 71008), made by the affairs screen under itself.
class CountryTechnology : public platform::Component,
                          public manager::targets::ICountryAffairsViewerCountryTechnology,
                          public com::oru::core::ISecondUpdate {
    TK_MESSAGES(CountryTechnology, platform::Component) {}

public:
    static constexpr float kSlideFromX = 900;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;

    // Template fields.
    std::string rowTemplate;
    platform::ComponentRef<platform::ui::Grid> grid;

    platform::NodeRef PanelView;

    void setResponse(std::shared_ptr<msg::PlayerClanKnowledgeResponse> value) override;
    void setUpgradeResponse(std::shared_ptr<msg::ClanKnowledgeUpgradeResponse> value) override;
    void setRDResponse(std::shared_ptr<msg::ClanKnowledgeRDResponse> value) override;
    void setSpeedResponse(std::shared_ptr<msg::ClanKnowledgeSpeedResponse> value) override;
    void OnUpdate() override;
    // Seconds of speed-up the country can still use; 0 before a list.
    std::int32_t SpeedUseTime() const;
    const std::vector<platform::ComponentRef<CountryTechnologyItem>>& Items() const { return itemList; }

protected:
    void start() override;

private:
    void rebuild(const std::vector<std::shared_ptr<msg::ClanKnowledgeResponse>>& entries);

    std::vector<platform::ComponentRef<CountryTechnologyItem>> itemList;
    std::shared_ptr<msg::PlayerClanKnowledgeResponse> response;
};

}  // namespace com::varn::country
