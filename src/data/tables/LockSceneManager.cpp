/*
 * Turns the "Lock" document into rows, finds the row for a request and decides whether a response
 * ends the wait. The table loads lazily from either lookup. GetLockSceneItem has to run before
 * isUnlock, because it sets the current row that isUnlock compares against. The current row is
 * held by its own shared pointer, so it outlives a replacement of the table.
 */
#include "data/tables/LockSceneManager.h"

#include "data/tables/JsonValues.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"

#include <algorithm>

namespace com::varn::data::cache::lockscene {

namespace json = com::oru::data::json;

namespace {

// Gives nullopt both for a missing text and for a piece that is not a byte, so parseRow needs one
// check for either case.
std::optional<std::vector<std::uint8_t>> idList(const platform::lang::Json& row, const char* key) {
    auto text = json::memberText(row, key);
    if (!text) return std::nullopt;
    return json::byteList(*text);
}

// Reads all eight values before checking any, then builds the item only when each is present. The
// request is limited to the 16-bit range here, which makes the later cast to int16 lossless.
std::optional<LockSceneItem> parseRow(const platform::lang::Json& row) {
    auto request = json::memberInt(row, Tag::REQUEST, -32768, 32767);
    auto requestType = json::memberByte(row, Tag::REQUEST_TYPE);
    auto style = json::memberByte(row, Tag::STYLE);
    auto text = json::memberText(row, Tag::TEXT);
    auto responses = idList(row, Tag::RESPONSE);
    auto responseTypes = idList(row, Tag::RESPONSE_TYPE);
    auto minTime = json::memberDouble(row, Tag::MIN);
    auto scene = json::memberI32(row, Tag::SCENE);
    if (!request || !requestType || !style || !text || !responses || !responseTypes || !minTime || !scene) {
        return std::nullopt;
    }
    // Responses and types are paired by position, so a row with unequal lists has no valid
    // reading. The warning loop in parse also relies on this when it indexes the responses with a
    // position from the types.
    if (responses->size() != responseTypes->size()) return std::nullopt;
    LockSceneItem item;
    item.setRequest(static_cast<std::int16_t>(*request));
    item.setRequestType(*requestType);
    item.setStyle(*style);
    item.setText(*text);
    item.setResponses(std::move(*responses));
    item.setResponseTypes(std::move(*responseTypes));
    item.setMinTime(static_cast<float>(*minTime));
    item.setSceneId(*scene);
    return item;
}

}  // namespace

LockSceneManager& LockSceneManager::instance() {
    static LockSceneManager manager;
    return manager;
}

// A document of the wrong shape gives an empty list, not a failure, so loadJson stores it and does
// not load again until reset.
std::vector<LockSceneManager::Row> LockSceneManager::parse(const platform::lang::Json& document) {
    std::vector<Row> rows;
    if (!document.is_object()) return rows;
    auto list = document.find(Tag::XML_ITEM);
    if (list == document.end() || !list->is_array()) return rows;
    std::size_t index = 0;
    for (const auto& element : *list) {
        if (auto item = parseRow(element)) {
            // The dispatcher checks every response with type 99: a response listed with another
            // type never takes the overlay down.
            const auto& types = item->ResponseTypes();
            for (std::size_t i = 0; i < types.size(); ++i)
                if (types[i] != 99)
                    platform::Log::warning("LockSceneManager:::loadJson:::row " + std::to_string(index) +
                                           " (request " + std::to_string(item->Request()) + "): response " +
                                           std::to_string(item->Responses()[i]) + " has type " +
                                           std::to_string(types[i]) + ", and only type 99 releases");
            // The item is moved from here, so the warnings that read it have to come first.
            rows.push_back(std::make_shared<LockSceneItem>(std::move(*item)));
        } else {
            platform::Log::error("LockSceneManager:::loadJson:::bad row " + std::to_string(index));
        }
        // Bad rows are counted too, so the logged number is the position in the document's array,
        // starting at 0.
        ++index;
    }
    return rows;
}

// An engaged m_items, even an empty one, marks the table as loaded. When no document is found it
// stays unset, and the next lookup tries again.
void LockSceneManager::loadJson() {
    if (m_items) return;
    auto document = com::oru::manager::loadVersionJson("Lock");
    if (!document) return;
    m_items = parse(*document);
}

LockSceneManager::Row LockSceneManager::GetLockSceneItem(std::int16_t requestId, std::uint8_t requestType) {
    loadJson();
    if (!m_items) return nullptr;
    for (const Row& row : *m_items) {
        if (row && row->Request() == requestId && row->RequestType() == requestType) {
            m_current = row;
            return row;
        }
    }
    return nullptr;
}

// Both values must match at one position. With responses 5,9 and types 99,3, the pair (9, 3)
// unlocks but (9, 99) does not. A match leaves the current row in place.
bool LockSceneManager::isUnlock(std::int16_t responseId, std::uint8_t responseType) {
    loadJson();
    if (!m_current) return true;
    const auto& ids = m_current->Responses();
    const auto& types = m_current->ResponseTypes();
    // Rows handed in through SetItems skip the length check in parseRow, so the shorter list
    // bounds the loop.
    const std::size_t count = std::min(ids.size(), types.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (ids[i] == responseId && types[i] == responseType) return true;
    }
    return false;
}

void LockSceneManager::reset() {
    m_items.reset();
    m_current.reset();
}

}  // namespace com::varn::data::cache::lockscene
