/*
 * Builds the requests of plunder, treasury and the conquest map, and reads amounts and banner
 * changes out of server records. The request makers differ in which fields they leave unset, since
 * some depend on the operation code. The two banner readings take the held banner first and the
 * new one second; swapping them reverses the sign of every difference.
 */
#include "protocol/rules/pvp/PlunderRules.h"

namespace protocol::rules::pvp {

using namespace com::varn::messages;

std::shared_ptr<NewPlunderRequest> makeNewPlunderRequest(uint8_t type, int32_t userId, int32_t mapId,
                                                         std::optional<std::string> slogan) {
    auto r = std::make_shared<NewPlunderRequest>();
    r->setType(type);
    r->setUser_id(userId);
    r->setMapId(mapId);
    // An empty string still counts as a given slogan; only an absent optional leaves the field
    // unset.
    if (slogan) r->setSlogan(std::move(slogan));
    return r;
}

std::shared_ptr<PlayerTreasuryRequest> makePlayerTreasuryRequest(uint8_t type, uint8_t resourceType, int32_t userId) {
    auto r = std::make_shared<PlayerTreasuryRequest>();
    r->setType(type);
    r->setResource_type(resourceType);
    if (type == 3) r->setUser_id(userId);
    return r;
}

namespace {

// Drops zero and negative amounts. Entries are appended, so the order of the calls below is the
// order of the result.
void addAboveZero(std::vector<ResourceAmount>& out, uint8_t code, int32_t amount) {
    if (amount > 0) out.push_back({code, amount});
}

} // namespace

std::vector<ResourceAmount> plunderEntranceAmounts(const NewPlunderResponse& e) {
    std::vector<ResourceAmount> out;
    addAboveZero(out, resource::kGeneralSoul, e.General_soul());
    addAboveZero(out, resource::kMoney, e.Money());
    addAboveZero(out, resource::kExploit, e.Exploit());
    addAboveZero(out, resource::kForces, e.Forces());
    addAboveZero(out, resource::kFood, e.Food());
    addAboveZero(out, resource::kTechnique, e.Technique());
    addAboveZero(out, resource::kPrestige, e.Prestige());
    return out;
}

// A score that falls to 0 counts as an upgrade, but another fall does not: with equal icons, 80 to
// 0 gives true and 80 to 40 gives false.
bool isBannerUpgrade(const BannerResponse& held, const BannerResponse& next) {
    return next.Banner_icon() > held.Banner_icon() || next.Upgrade_score() > held.Upgrade_score() ||
           (next.Upgrade_score() == 0 && held.Upgrade_score() != 0);
}

// Held {1: 100, 2: 50} against new {1: 130, 3: 20} gives (1, 30) and (2, -50). A key found only in
// the new banner is not reported, while an unchanged one appears with 0.
std::vector<std::pair<uint8_t, int64_t>> bannerBonusChanges(const BannerResponse& held, const BannerResponse& next) {
    std::vector<std::pair<uint8_t, int64_t>> out;
    if (!held.AttributeMap()) return out;
    const auto& nextMap = next.AttributeMap();
    for (const auto& [key, value] : *held.AttributeMap()) {
        const int32_t* newValue = nextMap ? nextMap->find(key) : nullptr;
        // Widened before subtracting, because 2000000000 less -2000000000 does not fit in 32 bits.
        const int64_t diff = static_cast<int64_t>(newValue ? *newValue : 0) - value;
        out.emplace_back(key, diff);
    }
    return out;
}

std::shared_ptr<WorldCollectRequest> makeWorldCollectRequest(uint8_t collectType, int32_t mapId) {
    auto r = std::make_shared<WorldCollectRequest>();
    r->setCollectType(collectType);
    if (collectType == 0 || collectType == 2) r->setMapID(mapId);
    return r;
}

std::shared_ptr<WordMapRequest> makeWordMapRequest(uint8_t type, int32_t mapId, int32_t itemId) {
    auto r = std::make_shared<WordMapRequest>();
    r->setType(type);
    r->setMap_id(mapId);
    r->setItemID(itemId);
    return r;
}

std::shared_ptr<MapAreaRequest> makeMapAreaRequest(int32_t type, int32_t cityId, int32_t areaType, int32_t areaId,
                                                   uint8_t index) {
    auto r = std::make_shared<MapAreaRequest>();
    r->setType(type);
    r->setCity_id(cityId);
    r->setArea_type(areaType);
    r->setArea_id(areaId);
    r->setIndex(index);
    return r;
}

} // namespace protocol::rules::pvp
