#pragma once
// What the response dispatcher asks of subsystems that sit beside it: the tutorial engine, the
// general talk lines, the help assistant's pending texts, the chat store, the activity cache,
// the device report and the review-mode endpoint record. The application installs one
// implementation; until then each call does nothing and each query gives no answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace com::varn::messages {
class ChatResponse;
class SkipHintResponse;
}  // namespace com::varn::messages

namespace com::varn::io {

class ResponseWrapper;

class IDispatchHooks {
public:
    virtual ~IDispatchHooks() = default;

    // The general talk-line hook; sees every response before its handler.
    virtual void OperationByResponseWrapper(const ResponseWrapper& wrapper) = 0;

    // The tutorial engine at game entry, with the saved guide id.
    virtual void guideInit() = 0;
    virtual void guideInitFunctionState(std::int32_t guideId) = 0;
    virtual void guideLoginSetPreId(std::int32_t guideId) = 0;

    // Appends a text to the help assistant's pending tips.
    virtual void addPendingHelpTip(const std::string& text) = 0;

    // Collects the device description and sends it (at most once per run; the report decides).
    virtual void GetDeviceInfo() = 0;

    // The tutorial engine's state of one feature, as the server reports it (responses 135, 136).
    virtual void setFunctionStateByOnline(std::uint8_t state, std::int32_t functionId) = 0;

    // The chat store takes one chat line (response 130).
    virtual void chatResponse(const std::shared_ptr<com::varn::messages::ChatResponse>& response) = 0;

    // The activity cache takes one activity hint (response 177 of any type but 10).
    virtual void activityResponse(const std::shared_ptr<com::varn::messages::SkipHintResponse>& response) = 0;

    // The review-mode endpoint record's game address ("host:port"); none when there is none.
    virtual std::optional<std::string> reviewGameUrl() = 0;
};

}  // namespace com::varn::io
