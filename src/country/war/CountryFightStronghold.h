#pragma once
// One stronghold of the war map: its name, building, the banner of the side holding it, the
// upgrade arrow, the numbers of attackers and defenders inside, the HP bar and fire of a main
// city and the battle effect; pressing it opens the stronghold menu beside it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ClanFightPointResponse;
class ClanFightPointPeopleResponse;
}  // namespace com::varn::messages

namespace com::varn::country::war {

class WarMapHost;

// Kinds of stronghold (functionTypte).
inline constexpr std::uint8_t kAttackOutpost = 1;
inline constexpr std::uint8_t kDefendOutpost = 2;
inline constexpr std::uint8_t kAttackCity = 3;
inline constexpr std::uint8_t kDefendCity = 4;
inline constexpr std::uint8_t kNoBanner = 5;

class CountryFightStronghold : public platform::Component {
    TK_MESSAGES(CountryFightStronghold, platform::Component) {
        t.on("OnPress", &CountryFightStronghold::OnPress);
        t.on("DelPointFightEffect", &CountryFightStronghold::DelPointFightEffect);
    }

    static constexpr float kBattleEffectTime = 4.5f;
    static constexpr int kSmallFire = 72043;
    static constexpr int kLargeFire = 72044;
    static constexpr const char* kWatchingTip = "现在是观战模式!";

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteBuild, spriteBanner, spriteUp;
    platform::ComponentRef<platform::ui::Label> labelPointName, labelPointPlayerNumA, labelPointPlayerNumD;
    platform::NodeRef tranVs, tranHead;
    platform::ComponentRef<platform::ui::Slider> sliderPointHp;
    platform::Vec3 vA{-60, -26, -9}, vD{60, -26, -9}, vT{0, -26, -9};

    int strongholdIndex = 0;
    WarMapHost* MParnt = nullptr;
    bool IsSelfPoint = false;
    platform::NodeRef PointFightEffect;

    const std::shared_ptr<messages::ClanFightPointResponse>& PointResponse() const { return pointResponse; }
    // Merges the set fields into the held record and draws it.
    void setPointResponse(const std::shared_ptr<messages::ClanFightPointResponse>& value);
    std::int16_t pointId() const;
    std::uint8_t functionType() const;
    bool isMainCity() const;

    // The banner of a country 1 to 3; any other country shows none.
    void setClanId(std::int32_t countryId);
    // The HP bar of a main city, a fraction of its full HP.
    void setPointHp(float value);
    float pointHp() const;
    int FireState() const { return fireState; }
    platform::Node* fire() const { return objFir.get(); }
    void SetPointPlayerNum(const messages::ClanFightPointPeopleResponse& response, const std::string& attackColor,
                           const std::string& defenceColor);
    void setIsFight(bool value);
    bool IsFight() const { return isFight; }
    void DelPointFightEffect();
    void OnPress(bool down);

protected:
    void awake() override;

private:
    void drawRecord();
    void makeFire(int templateId);
    void putOutFire();

    std::shared_ptr<messages::ClanFightPointResponse> pointResponse;
    platform::NodeRef objFir;
    int fireState = 0;
    bool isFight = false;
    // A main city falls once: later HP readings of 0 change nothing.
    bool m_fallen = false;
};

// The menu that a press opens beside a stronghold.
class CountryStrongholdMenu : public platform::Component {
    TK_MESSAGES(CountryStrongholdMenu, platform::Component) {
        t.on("OnInspire", &CountryStrongholdMenu::OnInspire);
        t.on("OnBack", &CountryStrongholdMenu::OnBack);
        t.on("UnLockView", &CountryStrongholdMenu::UnLockView);
    }

    // Template fields: at least three buttons (build, detail, function), the go button and the
    // backdrop.
    std::vector<platform::NodeRef> functionButtons;
    platform::NodeRef buttonGo;
    platform::ComponentRef<platform::ui::Sprite> spriteBack;

    WarMapHost* MParnt = nullptr;
    int CountryStrongholdIndex = 0;
    bool IsSelfPoint = false;
    bool IsInPoint = false;
    int BodyMaterialNum = 0;
    bool IsCurrentPoint = false;

    // true: the menu opens to the left (buttons at -|x|, backdrop unturned); false: to the right.
    void setMenuDir(bool value);
    const std::shared_ptr<messages::ClanFightPointResponse>& PointResponse() const { return pointResponse; }
    void setPointResponse(std::shared_ptr<messages::ClanFightPointResponse> value);
    bool isCanBuild() const { return m_isCanBuild; }
    bool lockView() const { return m_lockView; }

    void OnInspire(int keyEvent);
    void OnBack();
    void UnLockView() { m_lockView = true; }

protected:
    void start() override { m_lockView = true; }

private:
    platform::Node* button(std::size_t i) const;

    std::shared_ptr<messages::ClanFightPointResponse> pointResponse;
    bool m_isCanBuild = false;
    bool m_lockView = false;
};

}  // namespace com::varn::country::war
