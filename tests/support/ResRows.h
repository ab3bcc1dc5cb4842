#pragma once
// The resource rows a test gives its ids: installed as the resource manager's source of rows
// while it lives.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "startup/ResMgr.h"
#include "support/ScopedInstall.h"

namespace tk::test {

class ResRows final : public com::oru::manager::IResItemSource {
public:
    using Lookup = std::function<std::optional<com::oru::manager::ResItem>(std::int64_t)>;

    explicit ResRows(Lookup lookup) : m_lookup(std::move(lookup)) {}
    std::optional<com::oru::manager::ResItem> GetItem(std::int64_t id) override { return m_lookup(id); }

private:
    Lookup m_lookup;
    ScopedInstall<com::oru::manager::IResItemSource> m_installed{com::oru::manager::ResMgr::items, *this};
};

}  // namespace tk::test
