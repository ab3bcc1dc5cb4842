/*
 * Builds the country action request and turns a country id into a list place and a king's sex into
 * a role model. Nothing is stored between calls.
 */
#include "protocol/rules/country/ClanRules.h"

namespace protocol::rules::country {

using namespace com::varn::messages;

std::shared_ptr<ClanRequest> makeClanRequest(uint8_t reqType, int32_t clanId, std::optional<std::string> userName,
                                             std::optional<std::string> notice, int32_t donateMoney,
                                             int32_t donateGold, uint8_t donateType) {
    auto r = std::make_shared<ClanRequest>();
    r->setReqType(reqType);
    r->setClan_id(clanId);
    r->setUser_name(std::move(userName));
    r->setNotice(std::move(notice));
    r->setDonate_money(donateMoney);
    r->setDonate_gold(donateGold);
    r->setDonate_type(donateType);
    return r;
}

std::optional<std::size_t> countryListIndex(int32_t clanId, std::size_t listSize) {
    // Ids below 1 are refused first, because a negative id cast to size_t would become huge. With
    // three countries, ids 1 to 3 give places 0 to 2, while 0 and 4 give nothing.
    if (clanId < 1 || static_cast<std::size_t>(clanId) > listSize) return std::nullopt;
    return static_cast<std::size_t>(clanId - 1);
}

int32_t kingRoleModel(const ClanNoticeListResponse& king) { return king.Sex() == 1 ? 10001 : 10002; }

} // namespace protocol::rules::country
