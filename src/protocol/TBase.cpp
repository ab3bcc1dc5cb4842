/*
 * Starts the virtual depth-aware text and JSON forms at nesting depth 0.
 */
#include "protocol/TBase.h"

#include <nlohmann/json.hpp>

namespace protocol {

std::string TBase::ToString() const {
    // Must start empty, since appendText adds to what is there.
    std::string out;
    appendText(out, 0);
    return out;
}

nlohmann::json TBase::toJson() const {
    return toJsonAt(0);
}

void TBase::fromJson(const nlohmann::json& value) {
    fromJsonAt(value, 0);
}

} // namespace protocol
