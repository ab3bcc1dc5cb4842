#pragma once
// A general's attribute from the generals cache read as a number: 0 when the general lacks it,
// and a text that is no number reads as 0.

#include <cstdint>
#include <string>
#include <variant>

#include "data/cache/GeneralManager.h"
#include "platform/lang/Text.h"

namespace com::varn::generals {

inline std::int64_t generalAttributeNumber(const messages::GeneralResponse& general,
                                           data::cache::general::GeneralAttributeType type) {
    const auto value = data::cache::general::GeneralManager::instance().GetGeneralAttributeByAttributeId(general, type);
    if (!value) return 0;
    if (auto* i = std::get_if<std::int32_t>(&*value)) return *i;
    if (auto* l = std::get_if<std::int64_t>(&*value)) return *l;
    if (auto* s = std::get_if<std::string>(&*value)) return platform::lang::tryParseInt64(*s).value_or(0);
    return 0;
}

}  // namespace com::varn::generals
