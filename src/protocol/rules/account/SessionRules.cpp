/*
 * Builds the requests that lead a player through login, server choice, entering and leaving the
 * game, and reads the server list and enter-game answers. The quick-start, stored-account and
 * email logins go through the full makeLoginRequest, which also adds the client information; the
 * two-argument form sets just name and password. makeStoredAccountLogin and makeEmailRequest
 * return null for unusable input, so callers must test the pointer before using it. The functions
 * keep no state between calls.
 */
#include "protocol/rules/account/SessionRules.h"

#include <algorithm>
#include <unordered_set>

namespace protocol::rules::account {

std::shared_ptr<msg::LoginRequest> makeLoginRequest(uint8_t type, std::optional<std::string> userName,
                                                    std::optional<std::string> password,
                                                    std::optional<std::string> newPassword, int32_t reqType,
                                                    std::optional<std::string> email,
                                                    const LoginClientInfo& client) {
    auto r = std::make_shared<msg::LoginRequest>();
    r->setType(type);
    r->setUserName(std::move(userName));
    r->setPassword(std::move(password));
    r->setNewPassword(std::move(newPassword));
    r->setReqType(reqType);
    r->setEmail(std::move(email));
    r->setPublisher(client.publisher);
    r->setClient_type(client.clientType);
    r->setClient_version(client.clientVersion);
    return r;
}

// Leaves type, reqType and the client fields untouched, unlike the full form, which sets them all.
std::shared_ptr<msg::LoginRequest> makeLoginRequest(std::string userName, std::string password) {
    auto r = std::make_shared<msg::LoginRequest>();
    r->setUserName(std::move(userName));
    r->setPassword(std::move(password));
    return r;
}

std::shared_ptr<msg::LoginRequest> makeQuickStartLogin(const LoginClientInfo& client) {
    // Name, password and new password are each the text "0", not absent; only the email is.
    return makeLoginRequest(3, std::string("0"), std::string("0"), std::string("0"), 0, std::nullopt, client);
}

std::shared_ptr<msg::LoginRequest> makeStoredAccountLogin(const std::string& storedName,
                                                          const std::string& storedPassword,
                                                          const LoginClientInfo& client) {
    // Both parts are needed; null tells the caller that there is no complete stored account to log
    // in with.
    if (storedName.empty() || storedPassword.empty()) return nullptr;
    return makeLoginRequest(0, storedName, storedPassword, std::string("0"), 0, std::nullopt, client);
}

std::shared_ptr<msg::LoginRequest> makeEmailRequest(int32_t reqType, const std::string& storedName,
                                                    const std::string& storedPassword,
                                                    std::optional<std::string> address,
                                                    const LoginClientInfo& client) {
    // The query is settled before the address test because it needs none: an address passed along
    // is ignored, and reqType 1 goes out.
    if (reqType == kEmailQuery) return makeLoginRequest(254, storedName, storedPassword, std::nullopt, 1, std::nullopt, client);
    // Every other reqType needs an address with an '@' somewhere in it. This is a coarse check:
    // "a@" passes, "a.b" gives null.
    if (!address || address->empty() || address->find('@') == std::string::npos) return nullptr;
    return makeLoginRequest(254, storedName, storedPassword, std::nullopt, reqType, std::move(address), client);
}

// Even portrait indexes give 1 and odd ones 0: index 4 gives 1, index 5 gives 0.
uint8_t characterSex(uint8_t portraitIndex) { return static_cast<uint8_t>(1 - portraitIndex % 2); }

std::shared_ptr<msg::ServerRequest> makeServerRequest(uint8_t type, int32_t serverId,
                                                      std::optional<std::string> nickName, uint8_t sax,
                                                      uint8_t headIcon, std::optional<int32_t> userId) {
    auto r = std::make_shared<msg::ServerRequest>();
    r->setType(type);
    r->setServer_id(serverId);
    r->setNickName(std::move(nickName));
    r->setSax(sax);
    r->setHeadIcon(headIcon);
    // A user id given with any other type is left out without notice.
    if (userId && type == 4) r->setUser_id(*userId);
    return r;
}

std::shared_ptr<msg::EnterGameRequest> makeEnterGameRequest(uint8_t clientType, int16_t generalVersion, uint8_t type,
                                                            std::string clientVersion) {
    auto r = std::make_shared<msg::EnterGameRequest>();
    r->setClientType(clientType);
    r->setGeneralVersion(generalVersion);
    r->setType(type);
    r->setClient_version(std::move(clientVersion));
    return r;
}

std::shared_ptr<msg::EnterGameRequest> makeEnterGameRequest(uint8_t type, uint8_t sdkClientType,
                                                            std::string clientVersion) {
    // Type 0 sends the given client type with general version 2. Any other type sends 0 for both,
    // whatever sdkClientType holds.
    const bool afterLogin = type == 0;
    return makeEnterGameRequest(afterLogin ? sdkClientType : uint8_t{0}, afterLogin ? int16_t{2} : int16_t{0}, type,
                                std::move(clientVersion));
}

std::shared_ptr<msg::ExitGameRequest> makeExitGameRequest(std::optional<std::vector<int32_t>> awardIds,
                                                          bool isRealExit) {
    auto r = std::make_shared<msg::ExitGameRequest>();
    // An absent list leaves the field unset, while a given but empty one is sent on as an empty
    // list.
    if (awardIds) r->setAwardList(std::make_shared<std::vector<int32_t>>(std::move(*awardIds)));
    // The code runs opposite to the flag: a real exit is 0, any other 1.
    r->setReq_type(isRealExit ? 0 : 1);
    return r;
}

ServerListRoute serverListRoute(const msg::ServerListResponse& response) {
    switch (response.ResType()) {
    case 0: return ServerListRoute::ServerList;
    case 1: return ServerListRoute::RoleList;
    // Result types other than 0 and 1 are ignored, so a new one needs its own case here.
    default: return ServerListRoute::Ignore;
    }
}

// Merges both lists into one without repeating servers the first already holds, highest id first.
// New servers 5 and 7 with logged-in servers 7 and 3 give 7, 5, 3, where 7 is the entry from the
// new list. The result shares its entries with the response.
std::vector<std::shared_ptr<msg::ServerResponse>> joinedServerList(const msg::ServerListResponse& response) {
    std::vector<std::shared_ptr<msg::ServerResponse>> joined;
    std::unordered_set<int32_t> ids;
    auto add = [&](const auto& list, bool dropKnown) {
        if (!list) return;
        for (const auto& server : *list) {
            // Null entries must not get into joined, because the sort below dereferences each
            // element.
            if (!server) continue;
            // Ids are recorded as entries are added, so the second list is also checked against
            // its own earlier entries. The first list is taken whole, repeats included.
            if (dropKnown && ids.count(server->Server_id())) continue;
            ids.insert(server->Server_id());
            joined.push_back(server);
        }
    };
    // The order of these two calls decides which entry survives when a server is in both lists.
    add(response.NewServerResponseList(), false);
    add(response.HasLoginServerResponseList(), true);
    // The stable sort keeps entries with equal ids in the order they were added.
    std::stable_sort(joined.begin(), joined.end(),
                     [](const auto& a, const auto& b) { return a->Server_id() > b->Server_id(); });
    return joined;
}

// Null entries are passed over, and an empty list gives false.
bool anyServerHasRole(const std::vector<std::shared_ptr<msg::ServerResponse>>& servers) {
    return std::any_of(servers.begin(), servers.end(), [](const auto& s) { return s && s->IsHasRole(); });
}

bool isFirstRole(const msg::EnterGameResponse& response) { return response.Opration_id() == kFirstRoleGuideId; }

} // namespace protocol::rules::account
