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

StoreOfferRoute storeOfferRoute(const msg::StoreResponse& offer) {
    switch (offer.Consume_type()) {
    case 3: return StoreOfferRoute::CountryStore;
    case 127: return StoreOfferRoute::NewOfferNotice;
    default: return StoreOfferRoute::GeneralStore;
    }
}

StoreListRoute storeListRoute(const msg::StoreListResponse& list) {
    switch (list.List_type()) {
    case 1: return StoreListRoute::BagShop;
    case 4: return StoreListRoute::SecretManualShop;
    case 9: return StoreListRoute::CountryStore;
    default: return StoreListRoute::GeneralStore;
    }
}

int32_t bagShopList(uint8_t type) { return type == 0 ? 0 : 1; }

int32_t offerPrice(const msg::StoreResponse& offer) {
    return offer.__isset.sale_consume ? offer.Sale_consume() : offer.Consume();
}

bool offerShowsStruckPrice(const msg::StoreResponse& offer) { return offer.__isset.sale_consume; }

OfferMarkers offerMarkers(const msg::StoreResponse& offer) {
    if (offer.Down()) return {true, false, false};
    return {false, offer.Sale(), offer.Limit()};
}

std::optional<std::string_view> currencySprite(uint8_t consumeType) {
    switch (consumeType) {
    case 0: return "10084";
    case 1: return "10083";
    case 2: return "10085";
    case 3: return "20854";
    default: return std::nullopt;
    }
}

std::optional<std::array<int64_t, 3>> quantityTotals(const msg::StoreResponse& offer) {
    const int64_t price = offerPrice(offer);
    if (price < 1) return std::nullopt;
    return std::array<int64_t, 3>{price * kQuantityChoices[0], price * kQuantityChoices[1],
                                  price * kQuantityChoices[2]};
}

std::optional<int32_t> bagShopBuyRefusal(const msg::StoreResponse& offer, const PlayerPurse& purse) {
    switch (offer.Consume_type()) {
    case 0: return purse.money >= offer.Consume() ? std::nullopt : std::optional<int32_t>(50004);
    case 1: return purse.gold >= offer.Consume() ? std::nullopt : std::optional<int32_t>(50005);
    default: return std::nullopt;
    }
}

std::optional<int32_t> secretManualShopBuyRefusal(const msg::StoreResponse& offer, const PlayerPurse& purse) {
    switch (offer.Consume_type()) {
    case 1: return purse.gold >= offer.Consume() ? std::nullopt : std::optional<int32_t>(50005);
    case 2: return purse.fragment >= offer.Consume() ? std::nullopt : std::optional<int32_t>(50020);
    default: return std::nullopt;
    }
}

PrivateStoreUpdate privateStoreUpdate(const msg::PrivateListStoreResponse& list) {
    const auto& offers = list.PrivateStorelist();
    if (!offers || offers->empty()) return PrivateStoreUpdate::Ignore;
    return offers->size() == 1 ? PrivateStoreUpdate::ReplaceOne : PrivateStoreUpdate::Rebuild;
}

std::string_view privateOfferCurrency(const msg::PrivateStoreResponse& offer) {
    return offer.Exchangetype() == 2 ? "龙币" : "元宝";
}

} // namespace protocol::rules::account
