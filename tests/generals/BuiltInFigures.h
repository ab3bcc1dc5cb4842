#pragma once
// Where the figure tests find the built-in lord roles (10001, 10002) and the soldier models
// 1201 and 1202 among the bundled resources.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/model/ModelManager.h"
#include "startup/ResourceDef.h"
#include "support/ResRows.h"

namespace tk::test {

inline std::optional<com::oru::manager::ResItem> builtInFigureItem(std::int64_t id) {
    using com::oru::manager::ModelManager;
    using com::oru::manager::ResItem;
    const auto place = com::oru::manager::ResourcePositionType::Resources;
    for (int role : {10001, 10002})
        if (id == 1100000000000000000LL + role) return ResItem{id, place, "Configure/thrift/Role/" + std::to_string(role)};
    for (int model : {1201, 1202})
        if (id == ModelManager::modelResId(model)) return ResItem{id, place, "Role/Models/" + std::to_string(model)};
    return std::nullopt;
}

}  // namespace tk::test
