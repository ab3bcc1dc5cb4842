#pragma once
// Customer service: its request and the log text of the player's questions; the client's
// error report.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/account/ClientReport.h"
#include "protocol/account/CustomerService.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// All three fields are set; a question text that is not given stays off the wire.
std::shared_ptr<msg::ServiceProblemRequest> makeServiceProblemRequest(uint8_t type, uint8_t category,
                                                                      std::optional<std::string> question);

// Filing the typed question (type 0) under the current category; null for an empty input.
std::shared_ptr<msg::ServiceProblemRequest> makeQuestionSubmission(uint8_t category, std::string_view input);

// The client's error report with its text.
std::shared_ptr<msg::ExceptionCollectionRequest> makeExceptionCollectionRequest(std::string content);

// The texts the log is made of.
struct ServiceLogTexts {
    std::string entryFormat;  // {0} name, {1} question, {2} reply label, {3} reply
    std::string replyLabel;
    std::string noReply;      // stands for a missing or empty reply
};

// The whole log: one entry per question, in list order; each entry is the entry format with
// {0} to {3} filled ("{{" and "}}" give single braces).
std::string serviceLog(const msg::ServiceProblemListResponse& list, const ServiceLogTexts& texts);

} // namespace protocol::rules::account
