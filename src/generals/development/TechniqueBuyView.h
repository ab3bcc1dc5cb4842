#pragma once
// The amount picker (screens::kTechniqueBuyViewScript): a slider chooses an amount, a line shows
// what is spent and what is gained, and the buy button sends the purchase and closes the screen.
// Kind 3 buys knowledge points with gold, kind 4 with stamina (both at the ratios of the cached
// strategy list), kind 5 exchanges a store offer paid in recipes (at most 100 pieces).

#include <cstdint>
#include <string>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::generals {

// Replaces every "%" of the template by money, then every "&" by food, then every "@" by target.
std::string replaceTokens(std::string templete, const std::string& money, const std::string& food,
                          const std::string& target);

class TechniqueBuyViewScript : public com::varn::manager::SceneViewer,
                               public com::varn::manager::targets::ITechniqueBuyViewScript {
    TK_MESSAGES(TechniqueBuyViewScript, com::varn::manager::SceneViewer) {
        t.on("OnSliderChangeBuy", &TechniqueBuyViewScript::OnSliderChangeBuy);
        t.on("OnMax", &TechniqueBuyViewScript::OnMax);
        t.on("OnBuy", &TechniqueBuyViewScript::OnBuy);
    }

public:
    static constexpr std::uint8_t kGold = 3;
    static constexpr std::uint8_t kToken = 4;
    static constexpr std::uint8_t kStoreOffer = 5;
    static constexpr float kStoreOfferMax = 100;
    static constexpr std::uint8_t kStoreExchange = 2;
    static constexpr const char* MONEY = "%";
    static constexpr const char* FOOD = "&";
    static constexpr const char* TARGETN = "@";
    static constexpr const char* info = "花费[e2e2e2]%[-]体力，购买[71c800]&[-]@";
    static constexpr const char* infoGold = "花费[e2e2e2]%[-]元宝，购买[71c800]&[-]@";
    static constexpr const char* info2 = "花费[e2e2e2]%[-]丹方，兑换[71c800]&[-]@";
    static constexpr const char* kKnowledge = "知识";
    static constexpr const char* kExchangeSuffix = "兑换";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelInfo;
    platform::ComponentRef<platform::ui::Slider> slider;

    // ITechniqueBuyViewScript.
    void setButType(std::uint8_t value) override;
    void setInstanceID(std::int32_t value) override { InstanceID = value; }
    void setRatio(std::int32_t value) override;
    void setTarget(const std::string& value) override;

    void OnSliderChangeBuy(float mStepValue);
    void OnMax();
    // Sends the chosen amount and closes; an amount of 0, or a knowledge purchase before the
    // strategy list (and so its ratio) has arrived, sends nothing and leaves the screen open.
    void OnBuy();

    std::uint8_t ButType() const { return buyType; }
    std::int32_t techniqueNum = 0;
    float playerHB = 0;
    std::int32_t Ratio = 0;
    std::int32_t InstanceID = 0;
    const std::string& Target() const { return target; }

private:
    void drawLine();

    std::uint8_t buyType = 0;
    std::string target;
    bool m_ratioKnown = false;
};

}  // namespace com::varn::generals
