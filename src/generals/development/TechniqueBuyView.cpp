/*
 * Turns a slider position into an amount to buy, shows cost and gain in one line and sends the
 * purchase. setButType picks the kind and the ceiling playerHB, and the slider handler scales that
 * ceiling into techniqueNum. Both end in drawLine, as do setRatio and setTarget, so the line
 * follows the current state.
 */
#include "generals/development/TechniqueBuyView.h"

#include <algorithm>
#include <cmath>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "net/RequestFactory.h"
#include "protocol/generals/Strategy.h"

namespace com::varn::generals {

namespace cache = com::varn::data::cache;
using cache::GameCache;
using cache::PlayerManager;
using cache::Property;

std::string replaceTokens(std::string templete, const std::string& money, const std::string& food,
                          const std::string& target) {
    auto all = [&](const std::string& token, const std::string& with) {
        // The search resumes behind the inserted text, so a value that contains the token itself
        // cannot loop forever.
        for (std::size_t at = templete.find(token); at != std::string::npos; at = templete.find(token, at + with.size()))
            templete.replace(at, token.size(), with);
    };
    all(TechniqueBuyViewScript::MONEY, money);
    all(TechniqueBuyViewScript::FOOD, food);
    all(TechniqueBuyViewScript::TARGETN, target);
    return templete;
}

void TechniqueBuyViewScript::setButType(std::uint8_t value) {
    buyType = value;
    if (value == kStoreOffer) {
        playerHB = kStoreOfferMax;
    } else if (value == kGold || value == kToken) {
        const Property p = value == kToken ? Property::token : Property::gold;
        playerHB = static_cast<float>(cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)));
        const auto& list = GameCache::playerStrategy;
        // Without a cached list Ratio is 0 and m_ratioKnown false, which makes OnBuy return early
        // for gold and stamina.
        m_ratioKnown = list != nullptr;
        Ratio = !list ? 0 : value == kToken ? list->Token_ratio() : list->Gold_ratio();
        target = kKnowledge;
    }
    drawLine();
}

void TechniqueBuyViewScript::setRatio(std::int32_t value) {
    Ratio = value;
    m_ratioKnown = true;
    drawLine();
}

void TechniqueBuyViewScript::setTarget(const std::string& value) {
    target = value;
    // The title depends on buyType, so for a store offer setButType has to run before this.
    if (buyType == kStoreOffer && labelTitle) labelTitle->setText(value + kExchangeSuffix);
    drawLine();
}

void TechniqueBuyViewScript::OnSliderChangeBuy(float mStepValue) {
    const double n = std::trunc(static_cast<double>(playerHB) * static_cast<double>(mStepValue));
    // The cap precedes the cast because converting a double beyond the int32 range is undefined.
    // With playerHB 250, a step of 0.25 gives 62.5 and so 62.
    techniqueNum = std::isfinite(n) && n > 0 ? static_cast<std::int32_t>(std::min(n, 2147483647.0)) : 0;
    drawLine();
}

void TechniqueBuyViewScript::drawLine() {
    if (!labelInfo) return;
    const std::string n = std::to_string(techniqueNum);
    const std::string product = std::to_string(static_cast<std::int64_t>(techniqueNum) * Ratio);
    if (buyType == kGold || buyType == kToken) {
        labelInfo->setText(replaceTokens(buyType == kToken ? info : infoGold, n, product, target));
    } else if (buyType == kStoreOffer) {
        // The roles swap here: Ratio is the price of one piece, so 3 pieces at Ratio 20 show 60
        // spent and 3 gained.
        labelInfo->setText(replaceTokens(info2, product, n, target));
    }
}

void TechniqueBuyViewScript::OnMax() {
    if (slider) slider->setValue(1);
}

void TechniqueBuyViewScript::OnBuy() {
    if (buyType == kGold || buyType == kToken) {
        if (!m_ratioKnown) return;
        com::varn::io::RequestFactory::SendPlayerStrategyRequest(buyType, 0, techniqueNum);
    } else if (buyType == kStoreOffer) {
        com::varn::io::RequestFactory::SendStoreRequest(kStoreExchange, InstanceID,
                                                        static_cast<std::uint8_t>(std::clamp(techniqueNum, 0, 100)));
    }
    OnBack();
}

}  // namespace com::varn::generals
