#pragma once
// The country dungeon: the attack progress of its forts and of its centre in percent, kept
// fresh by asking the server every 5 s while the map is shown, and the attack orders: a tap
// on a fort attacks that fort, the attack button attacks without one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::country {

// The fort chosen last in the country dungeon; the boss-fight sender of this activity sends it.
struct CountryPostion {
    // The tens of the coordinate are the fort, the units its line.
    static void SetPostion(int coordinate);
    static void Reset();
    static std::int32_t Index();
    static void setIndex(std::int32_t value);
    static std::int32_t Line();
    static void setLine(std::int32_t value);
};

// Screen screens::kCountryDungeon.
class CountryDungeonView : public com::varn::manager::SceneViewer,
                           public com::varn::manager::targets::ICountryDungeonView {
    TK_MESSAGES(CountryDungeonView, com::varn::manager::SceneViewer) {
        t.on("OnClick", &CountryDungeonView::OnClick);
        t.on("OnStartFight", &CountryDungeonView::OnStartFight);
    }

    static constexpr std::uint8_t kActivity = 7;
    static constexpr double kFirstPoll = 1.58;
    static constexpr double kPollPeriod = 5;
    static constexpr float kCameraSize = 1.05f;

    // Template fields.
    std::vector<platform::NodeRef> tranCitys;
    std::vector<platform::ComponentRef<platform::ui::Label>> progressText;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> progress;
    float clickInterval = 1;

    const std::shared_ptr<messages::NationMapResponse>& mapResponse() const { return m_map; }
    void setMapResponse(std::shared_ptr<messages::NationMapResponse> value) override;
    // A fort button passes its coordinate: the tens are the fort, the units its line.
    void OnClick(int coordinate);
    void OnStartFight();
    void ClickFight(std::uint8_t type, std::uint8_t activityId, std::int32_t pos, std::int32_t line);
    void OnBack() override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;

private:
    void UpdateAttackProgress();
    void GetPercent(std::size_t index, std::int32_t percent);
    bool throttleAllows() const;
    void restartThrottle();
    void poll();

    std::shared_ptr<messages::NationMapResponse> m_map;
    // When the screen last sent an attack; below zero before the first one.
    double clickTime = -1;
};

}  // namespace com::varn::country
