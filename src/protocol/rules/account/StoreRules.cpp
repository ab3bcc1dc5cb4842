/*
 * Fills shop requests and reads offers without changing them. Whether a sale price applies is
 * decided by the presence of sale_consume, not by its value.
 */
#include "protocol/rules/account/StoreRules.h"

namespace protocol::rules::account {

std::shared_ptr<msg::StoreRequest> makeStoreRequest(uint8_t type, int32_t instanceID, uint8_t num) {
    auto r = std::make_shared<msg::StoreRequest>();
    r->setType(type);
    r->setInstanceID(instanceID);
    r->setNum(num);
    return r;
}

std::shared_ptr<msg::SyceeStoreRequest> makeSyceeStoreRequest(uint8_t type, int32_t pos) {
    auto r = std::make_shared<msg::SyceeStoreRequest>();
    r->setType(type);
    r->setPos(pos);
    return r;
}

// A sale price that is present and 0 is returned as 0; it does not fall back to consume.
int32_t offerPrice(const msg::StoreResponse& offer) {
    return offer.__isset.sale_consume ? offer.Sale_consume() : offer.Consume();
}

bool offerShowsStruckPrice(const msg::StoreResponse& offer) { return offer.__isset.sale_consume; }

OfferMarkers offerMarkers(const msg::StoreResponse& offer) {
    if (offer.Down()) return {true, false, false};
    return {false, offer.Sale(), offer.Limit()};
}

std::optional<int32_t> bagShopBuyRefusal(const msg::StoreResponse& offer, const PlayerPurse& purse) {
    switch (offer.Consume_type()) {
    // A purse holding exactly the price passes: 100 against 100 gives no refusal. The tip is
    // wrapped in an optional because nullopt and a plain int have no common type for the
    // conditional.
    case 0: return purse.money >= offer.Consume() ? std::nullopt : std::optional<int32_t>(50004);
    case 1: return purse.gold >= offer.Consume() ? std::nullopt : std::optional<int32_t>(50005);
    default: return std::nullopt;
    }
}

std::string_view privateOfferCurrency(const msg::PrivateStoreResponse& offer) {
    return offer.Exchangetype() == 2 ? "龙币" : "元宝";
}

} // namespace protocol::rules::account
