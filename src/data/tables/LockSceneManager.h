#pragma once
// The loading-lock table (JSON text "Lock"): which (request id, request type) starts a
// loading overlay, and which responses end the wait.

#include "platform/lang/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::data::cache::lockscene {

struct Tag {
    static constexpr const char* XML_ITEM = "locks";
    static constexpr const char* REQUEST = "request";
    static constexpr const char* REQUEST_TYPE = "reqType";
    static constexpr const char* STYLE = "style";
    static constexpr const char* TEXT = "text";
    static constexpr const char* RESPONSE = "response";
    static constexpr const char* RESPONSE_TYPE = "respType";
    static constexpr const char* MIN = "min";
    static constexpr const char* SCENE = "scene";
};

class LockSceneItem {
public:
    std::int16_t Request() const { return m_request; }
    void setRequest(std::int16_t v) { m_request = v; }
    std::uint8_t RequestType() const { return m_requestType; }
    void setRequestType(std::uint8_t v) { m_requestType = v; }
    std::uint8_t Style() const { return m_style; }
    void setStyle(std::uint8_t v) { m_style = v; }
    const std::vector<std::uint8_t>& Responses() const { return m_responses; }
    void setResponses(std::vector<std::uint8_t> v) { m_responses = std::move(v); }
    const std::vector<std::uint8_t>& ResponseTypes() const { return m_responseTypes; }
    void setResponseTypes(std::vector<std::uint8_t> v) { m_responseTypes = std::move(v); }
    const std::string& Text() const { return m_text; }
    void setText(std::string v) { m_text = std::move(v); }
    float MinTime() const { return m_minTime; }
    void setMinTime(float v) { m_minTime = v; }
    std::int32_t SceneId() const { return m_sceneId; }
    void setSceneId(std::int32_t v) { m_sceneId = v; }

private:
    std::int16_t m_request = 0;
    std::uint8_t m_requestType = 0;
    std::uint8_t m_style = 0;
    std::vector<std::uint8_t> m_responses;
    std::vector<std::uint8_t> m_responseTypes;
    std::string m_text;
    float m_minTime = 0;
    std::int32_t m_sceneId = 0;
};

class LockSceneManager {
public:
    using Row = std::shared_ptr<LockSceneItem>;
    static constexpr char REGEX = ',';

    static LockSceneManager& instance();

    // The first row of that request id and type, which becomes the current row; null (current
    // unchanged) when none matches.
    Row GetLockSceneItem(std::int16_t requestId, std::uint8_t requestType);
    // True with no current row, or when the current row lists this response id with this type
    // at the same position.
    bool isUnlock(std::int16_t responseId, std::uint8_t responseType);
    void SetItems(std::vector<Row> its) { m_items = std::move(its); }

    // Reads the rows of a "Lock" document. A row with a missing or bad value, or with response
    // and type lists of different lengths, is skipped with an error line.
    static std::vector<Row> parse(const platform::lang::Json& document);

    const std::optional<std::vector<Row>>& items() const { return m_items; }
    const Row& current() const { return m_current; }
    void reset();

private:
    void loadJson();

    std::optional<std::vector<Row>> m_items;
    Row m_current;
};

}  // namespace com::varn::data::cache::lockscene
