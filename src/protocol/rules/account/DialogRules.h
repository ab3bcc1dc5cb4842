#pragma once
// Confirmation dialogs, warnings and remote commands from the server: what each response
// asks the client to do, the answers the client sends, and the lost-connection notice.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "protocol/account/Confirmation.h"
#include "protocol/rules/ScreenIds.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

inline constexpr uint16_t kConfirmmationResponseId = 35;

// The answer to a confirmation: type and check box, plus targetID when one is given.
std::shared_ptr<msg::ConfirmmationRequest> makeConfirmmationRequest(uint8_t type, bool ischecked,
                                                                    std::optional<int32_t> targetID = std::nullopt);

// What the confirm button of a confirmation dialog does.
enum class ConfirmButton { Answer, OpenScreen, FightReplay, AnswerWithTarget, ReLogin, RealName, Quit, OpenWeb, Nothing };
ConfirmButton confirmButton(const msg::ConfirmmationResponse& confirmation);

// The web address of a type-254 confirmation: content from its first "http://" or
// "https://"; nothing when it holds neither.
std::optional<std::string> confirmWebAddress(std::string_view content);

// The confirmation the client makes for itself when the connection is given up, showing
// message: its confirm button returns the player to the login screen.
std::shared_ptr<msg::ConfirmmationResponse> makeLostConnectionNotice(std::string_view message);

// A server command carried by a warning: a scene object, a handler on it and the argument.
struct WarningCommand {
    // No argument; an argument that names a class, an object, or a component of an object.
    struct NoArgument {};
    struct FirstOfClass { std::string className; };
    struct NamedObject { std::string objectName; };
    struct Component { std::string objectName; std::string componentName; };
    using Argument = std::variant<NoArgument, std::string, int16_t, int32_t, bool, FirstOfClass, NamedObject, Component>;

    std::string objectName;
    std::string handlerName;
    Argument argument;
};

// What a warning makes the client do.
enum class WarningAction { HelpTip, RewardPopup, Notice, Trumpet, TrumpetCountry, Dialog, Message, Command, OpenWeb };
WarningAction warningAction(const msg::WarningResponse& warning);

// The command of a warning whose action is Command; nothing when its text has too few parts
// or its argument does not convert.
std::optional<WarningCommand> warningCommand(const msg::WarningResponse& warning);

// A message closes itself unless self_closing is present and false.
bool warningSelfClosing(const msg::WarningResponse& warning);

} // namespace protocol::rules::account
