#pragma once
// The texts and small helpers the king-war screens share.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "startup/ComponentPrefabManager.h"
#include "platform/core/Component.h"
#include "platform/lang/Text.h"
#include "platform/ui/Label.h"

namespace com::varn::pvp::kingwar {

// The UI component of one fight-log row.
inline constexpr int kFightLogRow = com::varn::manager::Param::KINGWAR_PLAYER_FIGHTLOG;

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

// Opens the information screen with a kind on a tab.
void openInfo(std::uint8_t kind, int tab);
// Opens another player's profile; one's own id gives the tip when there is one.
void openProfile(std::int32_t userId, int ownTip);

}  // namespace com::varn::pvp::kingwar
