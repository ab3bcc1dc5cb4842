#pragma once
// The adviser altar: its name, its image at the current level with the level's effect, the skill
// bonus it gives, and the upgrade panel with the cost in one resource and in material, the luck
// bar and the upgrade button. The server answers every attempt with the altar's new state, whose
// result shows as a floating message and an effect on the image. A button leads to the mines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ArmyUnitsResponse;
}

namespace com::varn::generals {

using UpdateAltarDelegate = std::function<void(std::shared_ptr<messages::ArmyUnitsResponse>)>;

// The altar's image, name, bonus and level effect.
class AltarImage : public platform::Component {
    TK_MESSAGES(AltarImage, platform::Component) { t.on("Init", &AltarImage::Init); }

public:
    static constexpr std::int32_t kResultEffectBase = 70039;  // + 1 for a failure
    static constexpr std::int32_t kSuccessEffect = 70041;
    static constexpr double kResultWait = 0.5;

    // Template fields: the image (its parent holds the level and success effects), the name,
    // the bonus text, and the parent of the result effects.
    platform::ComponentRef<platform::ui::Sprite> spriteImage;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelAttribute;
    platform::NodeRef tranUpgradeEffect;

    UpdateAltarDelegate altarDelegate;
    platform::NodeRef objEffect;
    bool isInit = false;
    std::string sAttribyte = "技能能力提升&%";
    std::string effectPath = "skill/";

    const std::shared_ptr<messages::ArmyUnitsResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ArmyUnitsResponse> value);
    void Init();
    std::int32_t lastEfficiency() const { return lastEfficiency_id; }

private:
    void showResultEffects();
    platform::Routine routine();

    std::shared_ptr<messages::ArmyUnitsResponse> response;
    std::int32_t lastEfficiency_id = 0;
};

// The cost of an upgrade, the luck bar and the upgrade button.
class AltarUpgrade : public platform::Component {
    TK_MESSAGES(AltarUpgrade, platform::Component) { t.on("OnUpgrade", &AltarUpgrade::OnUpgrade); }

public:
    // Template fields: labels 0 resource name, 1 resource amount, 2 left as it is, 3 material.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelResource;
    platform::ComponentRef<platform::ui::Slider> sliderExp;
    platform::ComponentRef<platform::ui::Label> labelLucky;
    platform::ComponentRef<manager::UIButtonEventScript> buttonUpgrade;

    const std::shared_ptr<messages::ArmyUnitsResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ArmyUnitsResponse> value);
    void Init(const messages::ArmyUnitsResponse& altar);
    void SetResourceText(platform::ui::Label& label, const std::string& text, const std::string& key);
    void CheckMoneyIsEnouch(std::int64_t money);
    void OnUpgrade();

private:
    std::shared_ptr<messages::ArmyUnitsResponse> response;
};

// Screen screens::kAdviserAltarViewer.
class AdviserAltarViewer : public manager::SceneViewer, public manager::targets::IAdviserAltarViewer {
    TK_MESSAGES(AdviserAltarViewer, manager::SceneViewer) { t.on("OnResource", &AdviserAltarViewer::OnResource); }

public:
    static constexpr const char* kSucceeded = "升级成功";
    static constexpr const char* kFailed = "升级失败";

    // Template fields.
    platform::ComponentRef<AltarImage> altarImage;
    platform::ComponentRef<AltarUpgrade> altarUpgrade;
    std::string prefabBoxTips;

    void setResponse(std::shared_ptr<messages::ArmyUnitsResponse> value) override;
    void UpdateAltarData(std::shared_ptr<messages::ArmyUnitsResponse> altar);
    void OnResource();

protected:
    void _OnAwake() override;
    void _OnStart() override;
};

}  // namespace com::varn::generals
