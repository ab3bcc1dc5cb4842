/*
 * Stores a transfer's outcome, copying the bytes into the text before moving them away, and sets
 * done last.
 */
#include "platform/http/HttpRequest.h"

namespace platform::http {

void HttpRequest::complete(long status, std::string error, std::vector<std::uint8_t> bytes) {
    m_status = status;
    m_error = std::move(error);
    m_text.assign(bytes.begin(), bytes.end());
    m_bytes = std::move(bytes);
    m_progress = 1.0f;
    m_done = true;
}

}  // namespace platform::http
