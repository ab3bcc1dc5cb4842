#pragma once
// Choosing a country: the countries that invite the player, one banner each, the recommended
// one chosen first; the chosen country's joining award types out letter by letter, and
// accepting joins it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::country {

// Screen screens::kCountryEntrance.
class CountryEntranceView : public com::varn::manager::SceneViewer,
                            public com::varn::manager::targets::ICountryEntranceView {
    TK_MESSAGES(CountryEntranceView, com::varn::manager::SceneViewer) {
        t.on("OnSelection", &CountryEntranceView::OnSelection);
        t.on("OnAccept", &CountryEntranceView::OnAccept);
        t.on("OnLeave", &CountryEntranceView::OnLeave);
    }

    static constexpr float kJoinDelay = 1.0f;

    // Template fields.
    float sC_r = 177.f / 255, sC_g = 177.f / 255, sC_b = 177.f / 255, sC_a = 123.f / 255;
    platform::NodeRef objCountryTip;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBanners;
    platform::ComponentRef<platform::ui::Label> labelCountryAward;
    platform::ComponentRef<platform::tween::TweenScale> tweenButton;
    float countFontTime = 0.1f;

    int countFont = 0;
    int coutryIndex = -1;

    void setResponse(std::shared_ptr<messages::ClanInviteListResponse> value) override;
    // The country list arrived: the screen closes; after a join it hands over to the country screen.
    void OnBack() override;
    // The player leaves without joining.
    void OnLeave();
    void OnSelection(int n);
    void OnAccept();
    void AddCountryAward();
    void SendCountry();

    // The banner sprite of a country, empty for an id outside 1..3.
    static std::string bannerSprite(std::int32_t countryId);

protected:
    void _OnStart() override;

private:
    std::string award() const;

    std::shared_ptr<messages::ClanInviteListResponse> response;
    bool m_joinSent = false;
};

}  // namespace com::varn::country
