#pragma once
// Shop requests and the readings of an offer that need no screen: its price, its markers, the
// bag shop's purse check and the silver-ingot offer's currency.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "protocol/account/Store.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// All three fields are always set.
std::shared_ptr<msg::StoreRequest> makeStoreRequest(uint8_t type, int32_t instanceID, uint8_t num);

// Both fields are always set.
std::shared_ptr<msg::SyceeStoreRequest> makeSyceeStoreRequest(uint8_t type, int32_t pos);

// The price of one piece: sale_consume when set, else consume.
int32_t offerPrice(const msg::StoreResponse& offer);

// Whether the shops show consume struck through beside the sale price.
bool offerShowsStruckPrice(const msg::StoreResponse& offer);

// The markers of an offer row. A taken-off offer shows only its taken-off marker.
struct OfferMarkers {
    bool takenOff = false;
    bool sale = false;
    bool limited = false;
};
OfferMarkers offerMarkers(const msg::StoreResponse& offer);

// The player's currencies the bag shop checks a price against.
struct PlayerPurse {
    int64_t money = 0;
    int64_t gold = 0;
};

// The tip a bag-shop buy is refused with (50004 money, 50005 gold) when the purse holds less
// than the price of one piece (`consume`); nothing when it may be sent. Other currencies are
// not checked.
std::optional<int32_t> bagShopBuyRefusal(const msg::StoreResponse& offer, const PlayerPurse& purse);

// The price label of a silver-ingot offer: "龙币" for exchange type 2, else "元宝".
std::string_view privateOfferCurrency(const msg::PrivateStoreResponse& offer);

} // namespace protocol::rules::account
