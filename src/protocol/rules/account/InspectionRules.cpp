/*
 * Builds the requests about an inspected player and derives display values from the profile that
 * comes back. makeProfileFollowUp picks the way the player is addressed and hands the result to
 * makeQueryPlayerDetailRequest, which relies on -1 to mean that there is no long id.
 */
#include "protocol/rules/account/InspectionRules.h"

namespace protocol::rules::account {

std::shared_ptr<msg::QueryPlayerDetailRequest> makeQueryPlayerDetailRequest(uint8_t type, int32_t userId,
                                                                            int32_t generalId, int64_t userIdLong) {
    auto r = std::make_shared<msg::QueryPlayerDetailRequest>();
    r->setType(type);
    r->setUser_id(userId);
    r->setGeneralId(generalId);
    if (userIdLong != -1) r->setUser_id_long(userIdLong);
    return r;
}

std::shared_ptr<msg::QueryPlayerDetailRequest> makeProfileFollowUp(const msg::QueryPlayerDetailResponse& profile,
                                                                   uint8_t type, int32_t generalId) {
    const bool byUserId = profile.User_id() != 0;
    int32_t general = generalId;
    if (type == 4 && byUserId) general = 0;
    if (type == 5) general = 0;
    // Exactly one of the two ids is passed on as meaningful. With user_id 42, type 4 and general 7
    // the request carries user 42 and general 0, without a long id. With user_id 0 and long id
    // 9000 it carries user 0, general 7 and long id 9000.
    return makeQueryPlayerDetailRequest(type, byUserId ? profile.User_id() : 0, general,
                                        byUserId ? -1 : profile.User_id_long());
}

bool answerMatchesProfile(const msg::QueryPlayerGeneralDetailResponse& answer,
                          const msg::QueryPlayerDetailResponse& profile) {
    return answer.User_id() == profile.User_id();
}

uint8_t figureTextureVariant(const msg::QueryPlayerDetailResponse& profile) {
    const uint8_t index = profile.Chartlet_index();
    // Keeps the result within 1 to 8: 0 gives 1, 5 stays 5, 12 gives 8.
    if (index == 0) return 1;
    return index > 8 ? 8 : index;
}

int32_t figureRoleImage(const msg::QueryPlayerDetailResponse& profile) {
    const int32_t icon = profile.Icon();
    return icon == 10001 || icon == 10002 ? icon : 10001;
}

std::string countryLine(const msg::QueryPlayerDetailResponse& profile) {
    const std::string name = profile.Clan_name().value_or("");
    // A rank without a name is dropped, since the name is tested first. Name "A" with rank "B"
    // gives "A(B)", without a rank "A".
    if (name.empty()) return {};
    const std::string rank = profile.Clan_ranking_name().value_or("");
    return rank.empty() ? name : name + "(" + rank + ")";
}

std::shared_ptr<msg::ToShowOffRequest> makeToShowOffRequest(uint8_t type, int32_t id,
                                                            std::optional<std::string> showName) {
    auto r = std::make_shared<msg::ToShowOffRequest>();
    r->setShowOff_type(type);
    r->setShowOff_id(id);
    if (showName) r->setShow_name(std::move(showName));
    return r;
}

} // namespace protocol::rules::account
