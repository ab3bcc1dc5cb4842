/*
 * Reads two help documents of one shape and keeps each as a list of shared rows. Both managers go
 * through loadHelp, which fetches the text, parses it as JSON, has parseHelpDocument check it and
 * then moves the rows into the manager's own row type. A document is taken whole or not at all,
 * and only a successful result is cached.
 */
#include "data/tables/HelpTables.h"

#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"

namespace com::varn::data::help {

using platform::lang::Json;

std::optional<std::vector<HelpRow>> parseHelpDocument(const Json& document, std::string* error) {
    auto failWith = [&](std::string reason) -> std::optional<std::vector<HelpRow>> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (!document.is_object()) return failWith("not an object");
    for (const auto& [key, value] : document.items()) {
        // Reads as a table of rules: "version" must be text, "items" must be an array, and another
        // key fails outright. Neither key is required, so an empty object passes and gives zero
        // rows.
        if (key == "version" ? !value.is_string() : key == "items" ? !value.is_array() : true) {
            return failWith("unexpected member '" + key + "'");
        }
    }
    std::vector<HelpRow> rows;
    auto items = document.find("items");
    if (items == document.end()) return rows;
    for (const Json& object : *items) {
        if (!object.is_object()) return failWith("row is not an object");
        HelpRow row;
        // The count and the loop below work together. Keys in an object are unique, so three
        // members that each match a known key must be id, title and content; a row with id, title
        // and note passes the count but fails at note.
        if (object.size() != 3) return failWith("row needs exactly id, title and content");
        for (const auto& [key, value] : object.items()) {
            if (key == "id" && value.is_number_integer()) {
                // Read as 64 bits first so that the range can be tested before narrowing:
                // 3000000000 is refused instead of wrapping to a negative id.
                const auto v = value.get<std::int64_t>();
                if (v < INT32_MIN || v > INT32_MAX) return failWith("id out of range");
                row.id = static_cast<std::int32_t>(v);
            } else if (key == "title" && value.is_string()) {
                row.title = value.get<std::string>();
            } else if (key == "content" && value.is_string()) {
                row.content = value.get<std::string>();
            } else {
                return failWith("bad member '" + key + "'");
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool writeSampleDocument(std::string_view relativePath) {
    const platform::res::DataFiles* files = com::oru::manager::DataSources::filesSeam;
    if (!files) return false;
    files->remove(relativePath);
    const Json row = {{"id", 10000}, {"title", "title"}, {"content", "content"}};
    const Json document = {{"version", "0.0.0"}, {"items", Json::array({row})}};
    return files->writeText(relativePath, platform::lang::writeJson(document));
}

namespace {

// Loads the document of a version name into rows of type Row; none while there is no text.
template <class Doc, class Row>
std::optional<Doc> loadHelp(const char* versionName, const char* owner) {
    auto text = com::oru::manager::loadVersionText(versionName);
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    auto document = platform::lang::parseJson(*text, nullptr, &error);
    std::optional<std::vector<HelpRow>> rows;
    // Runs only on parsed JSON. Either step leaves its reason in error, so the single log line
    // below serves both failures.
    if (document) rows = parseHelpDocument(*document, &error);
    if (!rows) {
        platform::Log::error(std::string(owner) + ":::Items:::" + error);
        return std::nullopt;
    }
    Doc doc;
    doc.version = document->value("version", std::string());
    doc.items = std::make_shared<std::vector<std::shared_ptr<Row>>>();
    for (auto& row : *rows) {
        auto item = std::make_shared<Row>();
        // Fills the base part of the new object. Row has to derive from HelpRow for this cast, and
        // a field it added would keep its default.
        static_cast<HelpRow&>(*item) = std::move(row);
        doc.items->push_back(std::move(item));
    }
    return doc;
}

}  // namespace

}  // namespace com::varn::data::help

namespace com::varn::data::MixedRule {

MixedRuleManager& MixedRuleManager::instance() {
    static MixedRuleManager manager;
    return manager;
}

MixedRuleManager::Rows MixedRuleManager::Items() {
    if (!m_doc) m_doc = help::loadHelp<MixedItems, MixedItem>("MixRule", "MixedRuleManager");
    return m_doc ? m_doc->items : nullptr;
}

bool MixedRuleManager::writeSample() { return help::writeSampleDocument(kSamplePath); }

std::optional<std::string> MixedRuleManager::GetContentById(std::int32_t id) {
    Rows rows = Items();
    if (!rows) return std::nullopt;
    // Searches in document order, so the first row wins when an id occurs twice; duplicates are
    // not refused at load.
    for (const auto& row : *rows) {
        if (row->id == id) return row->content;
    }
    return std::nullopt;
}

}  // namespace com::varn::data::MixedRule

namespace com::varn::data::strategy {

StrategyManager& StrategyManager::instance() {
    static StrategyManager manager;
    return manager;
}

bool StrategyManager::writeSample() { return help::writeSampleDocument(kSamplePath); }

StrategyManager::Rows StrategyManager::Items() {
    if (!m_doc) m_doc = help::loadHelp<StrategyItems, StrategyItem>("Strategy", "StrategyManager");
    return m_doc ? m_doc->items : nullptr;
}

}  // namespace com::varn::data::strategy
