#pragma once
// Session requests from login to leaving the game, and the readings of the session
// responses that need no screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/account/Session.h"
#include "protocol/rules/RequestIds.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// The SDK configuration values every login carries, as decimal texts and the version name.
struct LoginClientInfo {
    std::string publisher;
    std::string clientType;
    std::string clientVersion;
};

// Every login, registration, password and e-mail request. All nine fields are set; a text
// that is not given stays off the wire.
std::shared_ptr<msg::LoginRequest> makeLoginRequest(uint8_t type, std::optional<std::string> userName,
                                                    std::optional<std::string> password,
                                                    std::optional<std::string> newPassword, int32_t reqType,
                                                    std::optional<std::string> email,
                                                    const LoginClientInfo& client);

// The bare login with a name and a password, the only two fields set.
std::shared_ptr<msg::LoginRequest> makeLoginRequest(std::string userName, std::string password);

// The quick start with a direct account: type 3 with "0" as name, password and new password.
std::shared_ptr<msg::LoginRequest> makeQuickStartLogin(const LoginClientInfo& client);

// The login with the stored account (type 0, new password "0"); null when the stored name or
// password is empty (the screen shows tip 50012 instead).
inline constexpr int32_t kEmptyStoredAccountTip = 50012;
std::shared_ptr<msg::LoginRequest> makeStoredAccountLogin(const std::string& storedName,
                                                          const std::string& storedPassword,
                                                          const LoginClientInfo& client);

// The e-mail screen's request (type 254) with the stored account: reqType 1 asks for the
// e-mail state and carries no address; 2 (find the password) and 3 (bind the address) carry
// the typed address, and are null when it is empty or has no at sign (the screen shows tip
// 10142 instead).
inline constexpr int32_t kBadEmailTip = 10142;
inline constexpr int32_t kEmailQuery = 1;
inline constexpr int32_t kEmailFindPassword = 2;
inline constexpr int32_t kEmailBind = 3;
std::shared_ptr<msg::LoginRequest> makeEmailRequest(int32_t reqType, const std::string& storedName,
                                                    const std::string& storedPassword,
                                                    std::optional<std::string> address,
                                                    const LoginClientInfo& client);

// Sex of a new character from its portrait index: 1 for an even index, 0 for an odd one.
uint8_t characterSex(uint8_t portraitIndex);

// Server list, enter, create and close requests. Fields 1 to 5 are always set; user_id only
// when a user id is given and the type is 4 (enter with a chosen role).
std::shared_ptr<msg::ServerRequest> makeServerRequest(uint8_t type, int32_t serverId,
                                                      std::optional<std::string> nickName, uint8_t sax,
                                                      uint8_t headIcon, std::optional<int32_t> userId = std::nullopt);

// Entering the game server with the given values; all four fields are set.
std::shared_ptr<msg::EnterGameRequest> makeEnterGameRequest(uint8_t clientType, int16_t generalVersion, uint8_t type,
                                                            std::string clientVersion);

// Entering the game server. Type 0 (after login) carries the SDK client type and general
// version 2; types 1 and 2 (entering again) carry 0 for both. All four fields are set.
std::shared_ptr<msg::EnterGameRequest> makeEnterGameRequest(uint8_t type, uint8_t sdkClientType,
                                                            std::string clientVersion);

// Leaving the game (isRealExit) or only changing the choice of next-day awards. The award
// list is written only when one is given.
std::shared_ptr<msg::ExitGameRequest> makeExitGameRequest(std::optional<std::vector<int32_t>> awardIds,
                                                          bool isRealExit);

// Where a server list response goes.
enum class ServerListRoute { ServerList, RoleList, Ignore };
ServerListRoute serverListRoute(const msg::ServerListResponse& response);

// The server list screen's one list: the new servers, then the played servers whose id is
// not yet in it, ordered by server id from high to low (equal ids keep that order).
std::vector<std::shared_ptr<msg::ServerResponse>> joinedServerList(const msg::ServerListResponse& response);

// Whether any server of the joined list has a role of the account (the list then opens on
// that tab). Only the entries kept count: a played duplicate of a new server does not.
bool anyServerHasRole(const std::vector<std::shared_ptr<msg::ServerResponse>>& servers);

// The tutorial progress that marks a role starting the game for the first time.
inline constexpr int32_t kFirstRoleGuideId = 200;
bool isFirstRole(const msg::EnterGameResponse& response);

} // namespace protocol::rules::account
