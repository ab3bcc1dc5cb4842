#include "protocol/rules/account/BagRules.h"

#include <charconv>
#include <string_view>

namespace protocol::rules::account {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

} // namespace

std::shared_ptr<msg::PlayerBagRequest> makePlayerBagRequest(uint8_t type, int32_t generalId, int32_t instanceId,
                                                            int16_t index, int16_t num) {
    auto r = std::make_shared<msg::PlayerBagRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    r->setInstance_id(instanceId);
    r->setIndex(index);
    if (num != -1) r->setNum(num);
    return r;
}

bool vocationAllows(const msg::ItemDetailResponse& item, uint8_t soldiersType) {
    const auto& vocations = item.RequiedVocation();
    if (!item.__isset.requiedVocation || !vocations || vocations->empty()) return true;
    std::string_view rest(*vocations);
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view token = trimmed(rest.substr(0, comma));
        int value = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec == std::errc{} && end == token.data() + token.size() && !token.empty() && value == soldiersType)
            return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

std::string itemDescriptionText(const msg::ItemDetailResponse& item) {
    std::string text;
    for (const char c : item.Description().value_or(""))
        if (c != '#') text += c;
    return text;
}

IntensifyCosts intensifyCosts(const msg::ItemDetailResponse& item) {
    IntensifyCosts costs;
    const auto& attributes = item.AttributeMap();
    if (!attributes) return costs;
    if (const int32_t* copper = attributes->find(kIntensifyCopperKey)) costs.copper = *copper;
    if (const int32_t* gold = attributes->find(kIntensifyGoldKey); gold && *gold != 0) costs.gold = *gold;
    return costs;
}

} // namespace protocol::rules::account
