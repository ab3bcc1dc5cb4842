/*
 * Builds the customer service and error report requests and renders the question list as one log
 * text. serviceLog walks the list and has formatServiceEntry fill the entry format for each
 * question, appending the results. makeQuestionSubmission goes through makeServiceProblemRequest
 * once it has ruled out an empty input.
 */
#include "protocol/rules/account/ServiceRules.h"

#include <array>

namespace protocol::rules::account {

namespace {

std::string formatServiceEntry(std::string_view format, std::string_view name, std::string_view question,
                               std::string_view replyLabel, std::string_view reply) {
    const std::array<std::string_view, 4> args{name, question, replyLabel, reply};
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and is not
        // filled.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // Anything that is not {0} to {3}, such as "{4}" or a single brace, is copied as it
        // stands. Inserted arguments are not scanned, so a player's question containing "{3}"
        // appears literally.
        if (c == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' && format[i + 1] <= '3') {
            out += args[static_cast<size_t>(format[i + 1] - '0')];
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

std::shared_ptr<msg::ServiceProblemRequest> makeServiceProblemRequest(uint8_t type, uint8_t category,
                                                                      std::optional<std::string> question) {
    auto r = std::make_shared<msg::ServiceProblemRequest>();
    r->setType(type);
    r->setProplemType(category);
    r->setProblem_desc(std::move(question));
    return r;
}

std::shared_ptr<msg::ServiceProblemRequest> makeQuestionSubmission(uint8_t category, std::string_view input) {
    if (input.empty()) return nullptr;
    return makeServiceProblemRequest(0, category, std::string(input));
}

std::shared_ptr<msg::ExceptionCollectionRequest> makeExceptionCollectionRequest(std::string content) {
    auto r = std::make_shared<msg::ExceptionCollectionRequest>();
    r->setException_content(std::move(content));
    return r;
}

std::string serviceLog(const msg::ServiceProblemListResponse& list, const ServiceLogTexts& texts) {
    std::string log;
    if (!list.ServiceProblemList()) return log;
    for (const auto& entry : *list.ServiceProblemList()) {
        if (!entry) continue;
        // Folding a missing reply into an empty one lets a single test below choose the noReply
        // text for both.
        const std::string reply = entry->Problem_reply().value_or("");
        // Nothing is put between entries, so a line break has to be part of entryFormat. The views
        // passed here point at temporaries that live until this statement ends, and the returned
        // string owns its characters.
        log += formatServiceEntry(texts.entryFormat, entry->NickName().value_or(""), entry->Problem_desc().value_or(""),
                                  texts.replyLabel, reply.empty() ? texts.noReply : reply);
    }
    return log;
}

} // namespace protocol::rules::account
