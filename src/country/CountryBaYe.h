#pragma once
// Two information screens of the world map: the hegemony (the cities each country holds and
// the three kings as figures, ordered by cities held; the king of 17 cities is the hegemon)
// and the introduction of one county (its name, influence, description, pictures, rewards).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::oru::ai {
class AIOrder;
}
namespace com::varn::messages {
class ClanNoticeListResponse;
}

namespace com::varn::country {

// One king place of the hegemony screen.
class CountryBaYePlayer : public platform::Component {
    TK_MESSAGES(CountryBaYePlayer, platform::Component) {}

    static constexpr int kCountryNamesTextId = 10292;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName, labelCountry;
    platform::ComponentRef<platform::ui::Sprite> spriteEmpty;
    platform::NodeRef objParticle;
    platform::NodeRef roleRoot;
    std::string S_Templete1 = "霸主·{0}";
    std::string S_Templete2 = "{0}王";

    bool IsBaZhu = false;
    std::uint8_t ClanId = 0;

    const std::shared_ptr<messages::ClanNoticeListResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ClanNoticeListResponse> value);
    com::oru::ai::AIOrder* figure() const;
    void Init();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

private:
    void dropFigure();

    std::shared_ptr<messages::ClanNoticeListResponse> response;
    platform::ComponentHandle order;
    std::int32_t m_figureSex = 0;
};

// Screen screens::kCountryBaYeViewer.
class CountryBaYeViewer : public com::varn::manager::SceneViewer, public com::varn::manager::targets::ICountryBaYeViewer {
    TK_MESSAGES(CountryBaYeViewer, com::varn::manager::SceneViewer) {}

    static constexpr int kHegemonCities = 17;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelInfo;
    std::vector<platform::ComponentRef<CountryBaYePlayer>> players;
    std::string S_Templete1 = "魏:{0}城 蜀:{1}城 吴:{2}城";

    const std::shared_ptr<messages::OpenWorldMapResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::OpenWorldMapResponse> value) override;
    void OnBack() override;

    // The countries 1..3 from most cities held to fewest, ties to the lower id.
    static std::vector<std::uint8_t> slotOrder(int wei, int shu, int wu);

protected:
    void _OnStart() override;

private:
    void Init();

    std::shared_ptr<messages::OpenWorldMapResponse> response;
};

// Screen screens::kCountyIntroduceViewScript.
class CountyIntroduceViewScript : public com::varn::manager::SceneViewer,
                                  public com::varn::manager::targets::ICountyIntroduceViewScript {
    TK_MESSAGES(CountyIntroduceViewScript, com::varn::manager::SceneViewer) {}

    static constexpr std::int64_t kRewardShortLimit = 9999;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelBossName, labelName, labelTitleName, labelDesc;
    platform::ComponentRef<platform::ui::Texture> textureBossIcon, textureMapIcon;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelReward;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteReward;

    void setResponse(std::shared_ptr<messages::WorldMapInfluenceResponse> value) override;
    void OnBack() override;
};

}  // namespace com::varn::country
