#include "protocol/rules/account/DialogRules.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace protocol::rules::account {

namespace {

std::vector<std::string> splitParts(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t hash = text.find('#', start);
        if (hash == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, hash - start));
        start = hash + 1;
    }
}

template <class Int>
std::optional<Int> parseInt(std::string_view text) {
    Int value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<bool> parseBool(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

bool isCommandType(int16_t functionType) { return functionType >= 9990 && functionType <= 9998; }

} // namespace

std::shared_ptr<msg::ConfirmmationRequest> makeConfirmmationRequest(uint8_t type, bool ischecked,
                                                                    std::optional<int32_t> targetID) {
    auto r = std::make_shared<msg::ConfirmmationRequest>();
    r->setType(type);
    r->setIschecked(ischecked);
    if (targetID) r->setTargetID(*targetID);
    return r;
}

ConfirmButton confirmButton(const msg::ConfirmmationResponse& confirmation) {
    switch (confirmation.RequestType()) {
    case 1:
    case 2: return ConfirmButton::Answer;
    case 3: return ConfirmButton::OpenScreen;
    case 4: return ConfirmButton::FightReplay;
    case 5: return ConfirmButton::AnswerWithTarget;
    case 11:
    case 253: return ConfirmButton::ReLogin;
    case 250: return ConfirmButton::RealName;
    case 252: return ConfirmButton::Quit;
    case 254: return ConfirmButton::OpenWeb;
    default: return ConfirmButton::Nothing;
    }
}

std::optional<std::string> confirmWebAddress(std::string_view content) {
    const size_t http = content.find("http://");
    const size_t https = content.find("https://");
    const size_t start = std::min(http, https);
    if (start == std::string_view::npos) return std::nullopt;
    return std::string(content.substr(start));
}

std::shared_ptr<msg::ConfirmmationResponse> makeLostConnectionNotice(std::string_view message) {
    auto r = std::make_shared<msg::ConfirmmationResponse>();
    r->setRequestType(253);
    r->setType(0);
    r->setContent(std::string(message));
    r->setIschecked(false);
    r->setUiID(screens::kLogin);
    return r;
}

WarningAction warningAction(const msg::WarningResponse& warning) {
    const uint8_t type = warning.Type();
    if (type == 6) return WarningAction::HelpTip;
    if (type == 99) return WarningAction::RewardPopup;
    if (warning.__isset.function_type) {
        if (isCommandType(warning.Function_type())) return WarningAction::Command;
        if (warning.Function_type() == 10001) return WarningAction::OpenWeb;
    }
    switch (type) {
    case 2: return WarningAction::Notice;
    case 7: return WarningAction::Trumpet;
    case 69: return WarningAction::TrumpetCountry;
    case 253:
    case 254: return WarningAction::Dialog;
    default: return WarningAction::Message;
    }
}

std::optional<WarningCommand> warningCommand(const msg::WarningResponse& warning) {
    if (warningAction(warning) != WarningAction::Command || !warning.WarningContent()) return std::nullopt;
    const int16_t functionType = warning.Function_type();
    const std::vector<std::string> parts = splitParts(*warning.WarningContent());
    const size_t needed = functionType == 9990 ? 2 : functionType >= 9997 ? 4 : 3;
    if (parts.size() < needed) return std::nullopt;

    WarningCommand command{parts[0], parts[1], WarningCommand::NoArgument{}};
    switch (functionType) {
    case 9990: break;
    case 9991: command.argument = parts[2]; break;
    case 9992: {
        const auto v = parseInt<int16_t>(parts[2]);
        if (!v) return std::nullopt;
        command.argument = *v;
        break;
    }
    case 9993: {
        const auto v = parseInt<int32_t>(parts[2]);
        if (!v) return std::nullopt;
        command.argument = *v;
        break;
    }
    case 9994: {
        const auto v = parseBool(parts[2]);
        if (!v) return std::nullopt;
        command.argument = *v;
        break;
    }
    case 9995: command.argument = WarningCommand::FirstOfClass{parts[2]}; break;
    case 9996: command.argument = WarningCommand::NamedObject{parts[2]}; break;
    default: command.argument = WarningCommand::Component{parts[2], parts[3]}; break;
    }
    return command;
}

bool warningSelfClosing(const msg::WarningResponse& warning) {
    return !warning.__isset.self_closing || warning.Self_closing();
}

} // namespace protocol::rules::account
