#pragma once
// The small helpers the cross-server screens share.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ConstDict.h"
#include "platform/core/Component.h"
#include "platform/lang/Text.h"
#include "platform/ui/Label.h"

namespace com::varn::pvp::cross {

inline const std::string& text(int id) { return com::oru::data::ConstDict::Instance().Get(id); }

inline std::string format(int id, const std::vector<std::string>& args) {
    return platform::lang::formatComposite(text(id), args);
}

inline void setLabel(const platform::ComponentRef<platform::ui::Label>& label, const std::string& value) {
    if (platform::ui::Label* l = label.get()) {
        l->markup = false;
        l->setText(value);
    }
}

inline constexpr platform::Color kRed{1, 0, 0, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};

}  // namespace com::varn::pvp::cross
