/*
 * Each fetch() goes straight to the callable the test gave, which sees the class and version names
 * unaltered; its result, empty or a config, is handed back as it is.
 */
#pragma once
// The configs a test hands the registry of single-struct configs: installed as its source
// while it lives.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "data/tables/KWConfigures.h"
#include "support/ScopedInstall.h"

namespace tk::test {

class ConfigFetches final : public com::oru::manager::IConfigSource {
public:
    using Fetch = std::function<std::optional<std::shared_ptr<protocol::TBase>>(std::string_view className,
                                                                                std::string_view versionName)>;

    explicit ConfigFetches(Fetch fetch) : m_fetch(std::move(fetch)) {}
    std::optional<std::shared_ptr<protocol::TBase>> fetch(std::string_view className,
                                                          std::string_view versionName) override {
        return m_fetch(className, versionName);
    }

private:
    Fetch m_fetch;
    // Declared after m_fetch on purpose: it is built last and destroyed first, so the seam points
    // at this object only while the callable exists.
    ScopedInstall<com::oru::manager::IConfigSource> m_installed{com::oru::manager::KWConfigures::source, *this};
};

}  // namespace tk::test
