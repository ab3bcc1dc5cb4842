/*
 * Turns a request id into an empty request struct: the id picks a table row, the row's class name
 * must end in the request suffix, and the protocol registry then builds the struct by that name.
 */
#include "net/RequestProtocolManager.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Log.h"
#include "protocol/Registry.h"

#include <string>
#include <string_view>

namespace com::oru::data {

namespace {
constexpr std::string_view kRequestSuffix = "Request";

// The strict size test refuses a bare "Request" and keeps the subtraction from wrapping below
// zero. "LoginRequest" has 12 characters, so the tail from position 5 is compared and matches.
bool namesARequest(std::string_view name) {
    return name.size() > kRequestSuffix.size() && name.substr(name.size() - kRequestSuffix.size()) == kRequestSuffix;
}
}  // namespace

RequestProtocolManager& RequestProtocolManager::Instance() {
    static RequestProtocolManager manager;
    return manager;
}

std::shared_ptr<protocol::TBase> RequestProtocolManager::InstanceProtocol(std::int32_t Id) {
    const auto row = GetItem(Id);
    const std::string name = row ? row->ClsName().value_or("") : std::string();
    // Only the client's own request structs: a table cannot make the client build anything else.
    std::shared_ptr<protocol::TBase> made = row && namesARequest(name) ? protocol::createStruct(name) : nullptr;
    if (!made)
        platform::Log::error("RequestProtocolManager:::InstanceProtocol:::error=" +
                             std::string(row ? "no request struct " + platform::cutForMessage(name) : "no row") +
                             "/id=" + std::to_string(Id));
    return made;
}

void RequestProtocolManager::reset() {
    m_data.reset();
    m_list.reset();
    m_lastError.clear();
}

}  // namespace com::oru::data
