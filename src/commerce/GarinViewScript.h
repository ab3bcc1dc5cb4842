#pragma once
// The granary market (screens::kGarin): food traded for money at the server's price. Three rows,
// buy, sell and a quick buy at double price, each with an amount slider bounded by the trade
// volume left and the granary's room or store. The server answers each trade with the new
// market values and the player's changed food and money.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::commerce {

class GarinViewScript : public manager::SceneViewer,
                        public manager::targets::IGarinView,
                        public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(GarinViewScript, manager::SceneViewer) { t.on("OnPressGarin", &GarinViewScript::OnPressGarin); }

    enum Row { Buy = 0, Sell = 1, QuickBuy = 2 };
    static constexpr std::uint8_t kQuery = 0;
    static constexpr int kDefaultAmount = 100;
    static constexpr int kTradeText = 10151;
    static constexpr int kSellText = 10152;
    static constexpr int kPriceText = 10157;
    static constexpr int kMarketNames = 10156;
    static constexpr int kCountText = 1005;
    static constexpr int kNoMoneyText = 50004;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> GrainOpertionInfo;  // buy, sell, quick-buy lines
    std::vector<platform::ComponentRef<platform::ui::Slider>> GrainNum;          // their amount sliders
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> btns;     // two per row
    std::vector<platform::ComponentRef<platform::ui::Label>> viewInfo;          // price, volume, store
    platform::ComponentRef<platform::ui::Label> labelMoney;                      // the player's money

    std::array<std::int32_t, 3> goodNum = {kDefaultAmount, kDefaultAmount, kDefaultAmount};
    float multiple = 0;
    std::int32_t tradeVolume = 0;
    std::int32_t maxTradeVolume = 0;
    std::int32_t applanet = 0;
    std::uint8_t market = 0;
    bool isLoad = false;
    std::string FoodTip1, FoodTip2, FoodTip3;
    std::int32_t cacheFood = 0;
    std::int32_t cacheMaxFood = 0;

    void initInfo(float multiple, std::int32_t tradeVolume, std::int32_t maxTradeVolume, std::int32_t applanet,
                  std::uint8_t market) override;
    void OnPressGarin(int type);
    void OnSliderChangeBuy(float p);
    void OnSliderChangeSell(float p);
    void OnSliderChangeHSell(float p);
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    // The template's widget at i; null when the template has fewer.
    template <class T>
    static T* at(const std::vector<platform::ComponentRef<T>>& list, std::size_t i) {
        return i < list.size() ? list[i].get() : nullptr;
    }
    std::int32_t left() const { return maxTradeVolume - tradeVolume; }
    // Money for an amount at the market price, times factor, in whole coins.
    std::int64_t cost(std::int64_t amount, int factor) const;
    // The food the player's money pays for at the quick-buy price; no bound before a price is known.
    std::int32_t affordable() const;
    void setRow(Row row, bool on, const std::string& line);
    void setLine(Row row, const std::string& line);
    std::string tradeLine(int textId, std::int64_t amount, int factor) const;
    void drawStore();
    // Sets a slider without its handler; moveSlider runs the handler for the new position.
    void pinSlider(Row row, float p);
    void moveSlider(Row row, float p);
};

}  // namespace com::varn::commerce
