#pragma once
// The help texts by id (JSON text "MixRule") and the rows of the strategy help screen
// ("Strategy"). Both documents: {"version": text, "items": [{"id": integer, "title": text,
// "content": text}, ...]}; a document of any other shape does not load.

#include "platform/lang/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::varn::data::help {

struct HelpRow {
    std::int32_t id = 0;
    std::string title;
    std::string content;
};

// Reads a help document; none, with the reason, when it does not fit the layout.
std::optional<std::vector<HelpRow>> parseHelpDocument(const platform::lang::Json& document, std::string* error);

// A development aid: writes a sample document (version "0.0.0", one row with id 10000, title
// "title" and content "content") at a path under the data folder, deleting a file already
// there first. False when there is no data folder or the write fails.
bool writeSampleDocument(std::string_view relativePath);

}  // namespace com::varn::data::help

namespace com::varn::data::MixedRule {

struct MixedItem : com::varn::data::help::HelpRow {};

struct MixedItems {
    std::string version;
    std::shared_ptr<std::vector<std::shared_ptr<MixedItem>>> items;
};

class MixedRuleManager {
public:
    using Rows = std::shared_ptr<std::vector<std::shared_ptr<MixedItem>>>;
    static MixedRuleManager& instance();

    // The rows once a text loaded; null while there is none (the next read asks again) or
    // when the text does not fit the layout (logged; the next read asks again).
    Rows Items();
    std::optional<std::string> GetContentById(std::int32_t id);
    // Writes the sample document to kSamplePath.
    static bool writeSample();
    static constexpr std::string_view kSamplePath = "Resources/json/mixedRule.txt";
    void reset() { m_doc.reset(); }

private:
    std::optional<MixedItems> m_doc;
};

}  // namespace com::varn::data::MixedRule

namespace com::varn::data::strategy {

struct StrategyItem : com::varn::data::help::HelpRow {};

struct StrategyItems {
    std::string version;
    std::shared_ptr<std::vector<std::shared_ptr<StrategyItem>>> items;
};

class StrategyManager {
public:
    using Rows = std::shared_ptr<std::vector<std::shared_ptr<StrategyItem>>>;
    static StrategyManager& instance();

    Rows Items();
    // Writes the sample document to kSamplePath.
    static bool writeSample();
    static constexpr std::string_view kSamplePath = "Resources/json/strategy.txt";
    void reset() { m_doc.reset(); }

private:
    std::optional<StrategyItems> m_doc;
};

}  // namespace com::varn::data::strategy
