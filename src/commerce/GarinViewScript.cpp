/*
 * Runs the food trade view, whose buy, sell and quick buy rows each have a slider, a text line and
 * a pair of buttons. Player property updates fill the cached food, capacity and money display,
 * while initInfo brings the price and trade volumes and redraws the rows. Slider handlers turn a
 * position into an amount in goodNum and a line with its cost, and OnPressGarin sends that amount.
 * Handlers also move their own sliders, which is why pinSlider detaches the handler for the move.
 */
#include "commerce/GarinViewScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/ui/Sprite.h"

namespace com::varn::commerce {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::data::cache::PropertyAsInt64;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::oru::data::constText;

std::string format2(const std::string& templete, const std::string& a, const std::string& b) {
    return Utils::replace(templete, std::vector<std::string>{"{0}", "{1}"}, std::vector<std::string>{a, b});
}

}  // namespace

void GarinViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (auto* slider = at(GrainNum, Buy)) slider->onChange = [this](float p) { OnSliderChangeBuy(p); };
    if (auto* slider = at(GrainNum, Sell)) slider->onChange = [this](float p) { OnSliderChangeSell(p); };
    if (auto* slider = at(GrainNum, QuickBuy)) slider->onChange = [this](float p) { OnSliderChangeHSell(p); };
    // The texts are loaded before registering for properties, because UpdatePlayerProperty can
    // write FoodTip2 into the sell line.
    FoodTip1 = constText(10153);
    FoodTip2 = constText(10154);
    FoodTip3 = constText(10155);
    auto& players = PlayerManager::instance();
    players.Regist(Property::food, this, true);
    players.Regist(Property::maxFood, this, true);
    players.Regist(Property::money, this, true);
    // The flag limits the opening query to one for as long as it stays set.
    if (!isLoad) {
        isLoad = true;
        com::varn::io::RequestFactory::GetFoodRequest(kQuery, 0);
    }
}

void GarinViewScript::_OnDestroy() {
    // Mirrors the three registrations in _OnStart; the manager was given this object's pointer, so
    // a property added there needs its counterpart here.
    auto& players = PlayerManager::instance();
    players.Unregist(Property::food, this);
    players.Unregist(Property::maxFood, this);
    players.Unregist(Property::money, this);
    SceneViewer::_OnDestroy();
}

// multiple is the price of 100 units, and the fraction is cut off. With multiple 125, 3 units at
// factor 1 come to 3.75 and cost 3. Quick buy passes factor 2 and so costs double.
std::int64_t GarinViewScript::cost(std::int64_t amount, int factor) const {
    return static_cast<std::int64_t>(std::trunc(static_cast<double>(amount) * multiple * factor / 100.0));
}

std::string GarinViewScript::tradeLine(int textId, std::int64_t amount, int factor) const {
    return format2(constText(textId), std::to_string(amount), std::to_string(cost(amount, factor)));
}

void GarinViewScript::setLine(Row row, const std::string& line) {
    if (auto* label = at(GrainOpertionInfo, row)) label->setText(line);
}

void GarinViewScript::setRow(Row row, bool on, const std::string& line) {
    if (platform::ui::Slider* slider = at(GrainNum, row))
        for (platform::ui::Sprite* sprite : slider->node().getComponentsInChildren<platform::ui::Sprite>(false))
            Utils::ChangeSpriteGrayAtlas(*sprite, !on);
    // Buttons lie in pairs by row: row r owns entries 2r and 2r + 1.
    for (int i = 0; i < 2; ++i)
        if (manager::UIButtonEventScript* button = at(btns, static_cast<std::size_t>(row * 2 + i))) {
            button->setState(on);
            button->setEnable(on);
        }
    setLine(row, line);
}

void GarinViewScript::initInfo(float m, std::int32_t tv, std::int32_t mtv, std::int32_t ap, std::uint8_t mk) {
    // The fields are stored before anything is drawn, since cost() and the slider handlers called
    // below work from them.
    multiple = m;
    tradeVolume = tv;
    maxTradeVolume = mtv;
    applanet = ap;
    market = mk;
    std::string marketName;
    // A market number beyond the list leaves the name empty instead of reading past the end.
    if (auto names = com::oru::data::ConstDict::Instance().GetArray(kMarketNames); names && market < names->size())
        marketName = (*names)[market];
    if (auto* label = at(viewInfo, 0)) label->setText(format2(constText(kPriceText), platform::lang::shortestText(multiple / 100.0f), marketName));
    if (auto* label = at(viewInfo, 1)) label->setText(format2(constText(kCountText), std::to_string(tradeVolume), std::to_string(maxTradeVolume)));

    const std::string hundred = std::to_string(kDefaultAmount);
    if (cacheFood == cacheMaxFood)
        setRow(QuickBuy, false, FoodTip3);
    else
        setRow(QuickBuy, true, format2(constText(kTradeText), hundred, std::to_string(cost(kDefaultAmount, 2))));
    if (tradeVolume == maxTradeVolume) {
        setRow(Buy, false, FoodTip1);
        setLine(Sell, FoodTip1);
    } else {
        setRow(Buy, true, format2(constText(kTradeText), hundred, std::to_string(cost(kDefaultAmount, 1))));
        if (cacheFood < 1)
            setRow(Sell, false, FoodTip2);
        else
            setRow(Sell, true, format2(constText(kTradeText), hundred, std::to_string(cost(kDefaultAmount, 1))));
    }

    goodNum = {kDefaultAmount, kDefaultAmount, kDefaultAmount};
    if (left() < kDefaultAmount) {
        goodNum[Buy] = left();
        goodNum[Sell] = std::min(left(), cacheFood);
    }
    // Every slider ends at its maximum; its handler takes the amount and the line from there.
    moveSlider(Buy, 1);
    moveSlider(Sell, 1);
    moveSlider(QuickBuy, 1);
}

// Takes the handler out while the value is set and then puts it back. The slider handlers call
// this on their own slider, and would otherwise be entered again from within themselves.
void GarinViewScript::pinSlider(Row row, float p) {
    if (platform::ui::Slider* slider = at(GrainNum, row)) {
        auto handler = std::move(slider->onChange);
        slider->setValue(p);
        slider->onChange = std::move(handler);
    }
}

// Sets the position silently, then calls the row's handler directly, so amount and line are worked
// out once per move.
void GarinViewScript::moveSlider(Row row, float p) {
    pinSlider(row, p);
    switch (row) {
    case Buy: OnSliderChangeBuy(p); break;
    case Sell: OnSliderChangeSell(p); break;
    case QuickBuy: OnSliderChangeHSell(p); break;
    }
}

namespace {

// The amount a slider position gives under a bound: its whole part, or 100 when that is 0.
std::int32_t amountAt(std::int32_t bound, float p) {
    // For a bound of 850, position 0.5 gives 425, 0.05 gives 42 and 0 gives 100.
    const auto amount = static_cast<std::int32_t>(std::trunc(static_cast<double>(bound) * p));
    return amount == 0 ? 100 : amount;
}

}  // namespace

void GarinViewScript::OnSliderChangeBuy(float p) {
    // Buying is limited by both the free room in the store and left(), whichever is smaller.
    const std::int32_t bound = std::min(cacheMaxFood - cacheFood, left());
    if (bound < kDefaultAmount) {
        // Below the default amount there is nothing to choose: the slider is held at its end and
        // the whole bound is taken, so a bound of 60 trades 60.
        pinSlider(Buy, 1);
        goodNum[Buy] = std::max(bound, 0);
        if (bound <= 0) {
            // No room or no volume: buying stays off.
            setRow(Buy, false, FoodTip1);
            return;
        }
    } else {
        goodNum[Buy] = amountAt(bound, p);
    }
    // An applanet of 0 closes the row even when the bound allows an amount.
    if (applanet == 0)
        setRow(Buy, false, FoodTip3);
    else
        setRow(Buy, true, tradeLine(kTradeText, goodNum[Buy], 1));
}

// Works like the buy handler, but the bound comes from the food in store instead of the free room.
void GarinViewScript::OnSliderChangeSell(float p) {
    const std::int32_t bound = std::min(cacheFood, left());
    if (bound < kDefaultAmount) {
        pinSlider(Sell, 1);
        goodNum[Sell] = std::max(bound, 0);
        if (bound <= 0) {
            // left() is tested first, so when both it and the food have run out, the line shows
            // FoodTip1.
            if (left() <= 0)
                setRow(Sell, false, FoodTip1);
            else
                setRow(Sell, false, FoodTip2);
            return;
        }
    } else {
        goodNum[Sell] = amountAt(bound, p);
    }
    setRow(Sell, true, tradeLine(kSellText, goodNum[Sell], 1));
}

// How many units the money pays for at the quick buy price, which is the factor 2 of cost(). With
// multiple 150 a unit costs 3, so money of 1000 gives 333.
std::int32_t GarinViewScript::affordable() const {
    const double unit = static_cast<double>(multiple) * 2 / 100.0;
    // Without a positive price, as before initInfo has run, money sets no limit; this also keeps
    // the division below away from zero.
    if (unit <= 0) return std::numeric_limits<std::int32_t>::max();
    const double money = static_cast<double>(PropertyAsInt64(PlayerManager::instance().GetProperty(Property::money)));
    // Clamped before the cast, because converting a double outside the int32 range is undefined
    // behaviour.
    return static_cast<std::int32_t>(std::clamp(std::floor(money / unit), 0.0, 2147483647.0));
}

void GarinViewScript::OnSliderChangeHSell(float p) {
    const std::int32_t room = cacheMaxFood - cacheFood;
    // The slider offers no more food than the money pays for.
    const std::int32_t bound = std::min(room, affordable());
    // There is room but not enough money for one unit, so the row closes with the money text. A
    // full store is handled further down with FoodTip3.
    if (room > 0 && bound <= 0) {
        pinSlider(QuickBuy, 1);
        goodNum[QuickBuy] = 0;
        setRow(QuickBuy, false, constText(kNoMoneyText));
        return;
    }
    if (bound > 99) {
        goodNum[QuickBuy] = amountAt(bound, p);
    } else {
        pinSlider(QuickBuy, 1);
        goodNum[QuickBuy] = std::max(bound, 0);
    }
    if (room > 0)
        setRow(QuickBuy, true, tradeLine(kTradeText, goodNum[QuickBuy], 2));
    else
        setLine(QuickBuy, FoodTip3);
}

// Types 1 to 3 trade on the buy, sell and quick buy rows. The two-digit types move a slider: the
// first digit names the row, and the last is 0 for the low end or 1 for the high end.
void GarinViewScript::OnPressGarin(int type) {
    switch (type) {
    case 1:
    case 2: {
        if (left() < 1) return;
        const Row row = type == 1 ? Buy : Sell;
        // The request must go out before moveSlider, whose handler overwrites goodNum[row] with
        // the amount for position 0.
        com::varn::io::RequestFactory::GetFoodRequest(static_cast<std::uint8_t>(type), goodNum[row]);
        moveSlider(row, 0);
        return;
    }
    case 3: {
        // An amount of 0 is priced as 1 unit, in step with the request below, which sends 1 in
        // that case.
        const std::int64_t price = cost(std::max(goodNum[QuickBuy], 1), 2);
        if (PropertyAsInt64(PlayerManager::instance().GetProperty(Property::money)) < price) {
            if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(constText(kNoMoneyText));
            return;
        }
        com::varn::io::RequestFactory::GetFoodRequest(3, goodNum[QuickBuy] == 0 ? 1 : goodNum[QuickBuy]);
        moveSlider(QuickBuy, 0);
        return;
    }
    case 10:
    case 11:
        moveSlider(Buy, type == 11 ? 1.0f : 0.0f);
        // Follows moveSlider because the handler writes goodNum[Buy] too, and this value must be
        // the last. With left() at 500 and room for 300, type 11 sets 300.
        goodNum[Buy] = std::min(type == 11 || left() < kDefaultAmount ? left() : kDefaultAmount, cacheMaxFood - cacheFood);
        return;
    case 20:
    case 21:
        moveSlider(Sell, type == 21 ? 1.0f : 0.0f);
        // Same order as for buying, with the food in store as the upper limit: left() at 500 and
        // food of 200 give 200 for type 21.
        goodNum[Sell] = std::min(left() < kDefaultAmount || type == 21 ? left() : kDefaultAmount, cacheFood);
        return;
    case 30:
    case 31:
        moveSlider(QuickBuy, type == 31 ? 1.0f : 0.0f);
        goodNum[QuickBuy] = type == 31 || applanet < kDefaultAmount ? applanet : kDefaultAmount;
        return;
    default:
        return;
    }
}

// Each call brings one property, so the food and capacity caches are updated separately and
// drawStore shows the latest of both. Money returns early because it has no part in the store
// line.
void GarinViewScript::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    if (p == Property::maxFood) {
        cacheMaxFood = PropertyAsInt32(&value);
    } else if (p == Property::food) {
        cacheFood = PropertyAsInt32(&value);
        if (cacheFood == 0 && left() > 0) setLine(Sell, FoodTip2);
    } else if (p == Property::money) {
        if (labelMoney) labelMoney->setText(std::to_string(PropertyAsInt64(&value)));
        // What the money pays for bounds the quick buy: its row follows the money.
        if (multiple > 0 && cacheFood != cacheMaxFood)
            if (platform::ui::Slider* slider = at(GrainNum, QuickBuy)) OnSliderChangeHSell(slider->value());
        return;
    } else {
        return;
    }
    drawStore();
}

// Reads only the caches, so it can follow a change of either value. It writes slot 2 of viewInfo;
// slots 0 and 1 are written by initInfo.
void GarinViewScript::drawStore() {
    if (auto* label = at(viewInfo, 2))
        label->setText(format2(constText(kCountText), std::to_string(cacheFood), std::to_string(cacheMaxFood)));
}

}  // namespace com::varn::commerce
