#pragma once
// The table of texts and tunable values by text id ("ConstStringDict" in the version store).
// Lookups never fail: an unknown id gives "", none, 0 or false.

#include "platform/lang/Text.h"
#include "protocol/data/ConfigTables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace com::oru::data {

class ConstDict {
public:
    using TextList = std::shared_ptr<std::vector<std::string>>;
    using TextMap = std::shared_ptr<protocol::OrderedMap<std::int32_t, std::string>>;
    using NumberList = std::shared_ptr<std::vector<std::int32_t>>;
    using NumberMap = std::shared_ptr<protocol::OrderedMap<std::int32_t, std::int32_t>>;

    static ConstDict& Instance();

    // Loads the downloaded copy (unless onlyUseInnerData) and, while there is still no table,
    // the built-in one. A downloaded copy that does not read is logged and skipped. False
    // when no table could be loaded.
    bool LoadData(bool onlyUseInnerData);

    const std::string& Get(std::int32_t id);
    TextList GetArray(std::int32_t id);
    TextMap GetDict(std::int32_t id);
    NumberList GetI32Array(std::int32_t id);
    NumberMap GetI32Dict(std::int32_t id);
    std::int32_t GetI32(std::int32_t id);
    std::int32_t GetI16(std::int32_t id);
    std::int32_t GetI8(std::int32_t id);
    bool GetBool(std::int32_t id);

    const std::shared_ptr<ConstStringDict>& data() const { return m_data; }
    void reset() { m_data.reset(); }

private:
    void ensureLoaded();

    std::shared_ptr<ConstStringDict> m_data;
};

// The text of an id in the table of texts ("" for an unknown id).
inline const std::string& constText(std::int32_t id) { return ConstDict::Instance().Get(id); }
// That text with its {0}, {1}, ... filled in from args.
inline std::string constFormat(std::int32_t id, const std::vector<std::string>& args = {}) {
    return platform::lang::formatComposite(constText(id), args);
}

}  // namespace com::oru::data
