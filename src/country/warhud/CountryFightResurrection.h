/*
 * Declares two viewers that other code drives through target interfaces: an overriding setter
 * hands each one a shared record, and the controls are component references filled from a
 * template. Button messages reach them by name through the message tables. The first also keeps
 * countdown state, while the second lets its record be read back.
 */
#pragma once
// Two small war screens: the resurrection after the player was killed (the killer, his HP, the
// waiting bar over the revive countdown, a revival for ingots) and the detail of one stronghold
// (level, experience, score rate, its buffs, the build button).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
// A forward declaration is enough, as shared_ptr can hold an incomplete type; code that reads the
// records needs their protocol headers.
class ClanFightPlayerSelfResponse;
class ClanFightPointResponse;
}  // namespace com::varn::messages

namespace com::varn::country::warhud {

// Screen screens::kCountryFightScreen60905.
class CountryFightResurrection : public com::varn::manager::SceneViewer,
                                 public com::varn::manager::targets::ICountryFightResurrection {
    TK_MESSAGES(CountryFightResurrection, com::varn::manager::SceneViewer) {
        // Handlers are found by these strings, so renaming a method leaves the message name as it
        // was, and senders depend on that name.
        t.on("OnResurrection", &CountryFightResurrection::OnResurrection);
        t.on("CheckFight", &CountryFightResurrection::CheckFight);
    }

    static constexpr std::int16_t kShortestCountdown = 5;
    static constexpr double kWaitBeforeBar = 1.5;
    static constexpr double kBarStep = 0.01;

    // Template fields.
    platform::ComponentRef<platform::ui::Slider> sliderResurrection;
    platform::ComponentRef<platform::ui::Slider> sliderHp;
    platform::ComponentRef<platform::ui::Label> labelResurrectionPrice;
    platform::ComponentRef<platform::ui::Label> labelKillTip;
    platform::ComponentRef<platform::ui::Label> labelKillHp;
    platform::ComponentRef<platform::ui::Label> labelBuff;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    std::string dValue2 = "(&元宝)";
    // The same mark stands in the default dValue2. A template can replace either text, so the two
    // have to be changed together to keep matching.
    std::string sKey = "&";

    void setSelfResponse(std::shared_ptr<messages::ClanFightPlayerSelfResponse> value) override;
    void setResurrectionPrice(std::int32_t value) override;
    float ResurrectionTime() const { return resurrectionTime; }
    void OnResurrection();
    void CheckFight();
    void OnBack() override;

protected:
    void _OnStart() override;

private:
    // Private and absent from the message table, so it can't be triggered by name, unlike
    // OnResurrection and CheckFight.
    void waitTick();

    std::shared_ptr<messages::ClanFightPlayerSelfResponse> selfResponse;
    float resurrectionTime = 0;
    float maxTime = 0;
    std::int32_t resurrectionPrice = 0;
};

// Screen screens::kCountryFightScreen60906.
class CountryPointDetailViewer : public com::varn::manager::SceneViewer,
                                 public com::varn::manager::targets::ICountryPointDetailViewer {
    TK_MESSAGES(CountryPointDetailViewer, com::varn::manager::SceneViewer) {
        // keyEvent tells the actions apart, so one message name serves several of them.
        t.on("OnFunction", &CountryPointDetailViewer::OnFunction);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Label> labelExp;
    platform::ComponentRef<platform::ui::Label> labelOther;
    platform::ComponentRef<platform::ui::Label> labelSkillAttribute;
    // The template sets how many icons there are, so an index needs checking against size() before
    // use.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteSkillIcons;
    platform::ComponentRef<platform::ui::Slider> sliderExp;
    platform::NodeRef buttonBuild;
    platform::ComponentRef<platform::ui::Sprite> spriteBack;

    void setIsCanBuild(bool value) override;
    // Returned by value, so the caller shares ownership and keeps the record alive after a
    // replacement. The pointer starts out null.
    std::shared_ptr<messages::ClanFightPointResponse> PointResponse() override { return pointResponse; }
    void setPointResponse(std::shared_ptr<messages::ClanFightPointResponse> value) override;
    // 1 builds the stronghold up; 2 and 3 show the text of its first and second buff.
    void OnFunction(int keyEvent);

private:
    void showBuffText(std::size_t index);

    std::shared_ptr<messages::ClanFightPointResponse> pointResponse;
};

}  // namespace com::varn::country::warhud
