#pragma once
// Shop requests, where the store responses go, and the readings of an offer that need no
// screen: its price, markers, currency, quantity totals and the bag shops' price checks.

#include <array>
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

// Receiver of a single offer (response 112), by its currency.
enum class StoreOfferRoute { CountryStore, NewOfferNotice, GeneralStore };
StoreOfferRoute storeOfferRoute(const msg::StoreResponse& offer);

// Receiver of an offer list (response 113), by its list type.
enum class StoreListRoute { BagShop, SecretManualShop, CountryStore, GeneralStore };
StoreListRoute storeListRoute(const msg::StoreListResponse& list);

// The bag shop's list (0 or 1) that a list type or a removal's type stands for.
int32_t bagShopList(uint8_t type);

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

// The currency sprite of the general and country stores; nothing for other currencies.
std::optional<std::string_view> currencySprite(uint8_t consumeType);

// The quantity dialog's pieces and their totals; the totals are hidden for a price below 1.
inline constexpr std::array<uint8_t, 3> kQuantityChoices{1, 10, 99};
std::optional<std::array<int64_t, 3>> quantityTotals(const msg::StoreResponse& offer);

// The player's currencies the bag shops check prices against.
struct PlayerPurse {
    int64_t money = 0;
    int32_t gold = 0;
    int32_t fragment = 0;
};

// The tip a bag-shop buy is refused with (50004 money, 50005 gold); nothing when it may be
// sent. Currencies other than money and gold are not checked.
std::optional<int32_t> bagShopBuyRefusal(const msg::StoreResponse& offer, const PlayerPurse& purse);

// The same check of the secret-manual shop: fragments (50020) and gold (50005).
std::optional<int32_t> secretManualShopBuyRefusal(const msg::StoreResponse& offer, const PlayerPurse& purse);

// What the silver-ingot shop does with a list response.
enum class PrivateStoreUpdate { Ignore, Rebuild, ReplaceOne };
PrivateStoreUpdate privateStoreUpdate(const msg::PrivateListStoreResponse& list);

// The price label of a silver-ingot offer: "龙币" for exchange type 2, else "元宝".
std::string_view privateOfferCurrency(const msg::PrivateStoreResponse& offer);

} // namespace protocol::rules::account
