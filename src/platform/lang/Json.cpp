/*
 * Parses JSON text into an ordered value, writes it back and reads typed fields from it. parseJson
 * first bounds the nesting, then lets the library's SAX parser drive DomBuilder, which places each
 * value directly in the tree it is building. The jsonTo... conversions answer with an empty
 * optional when a value does not fit. The field readers share readField, which turns that answer
 * into the fallback and an issue.
 */
#include "platform/lang/Json.h"

#include "platform/lang/Text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::lang {


namespace {

// Builds the value from the reader's events in one pass. Each open object keeps an index of its
// keys, so a repeated key is found at once: it keeps its first place, takes the later value and
// is reported. Entries are appended to an object directly, without the search of its own insert.
class DomBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DomBuilder(JsonIssues* issues) : m_issues(issues) {}

    // Complete once sax_parse has returned true; after a failure it holds whatever was built up to
    // the error.
    Json& result() { return m_root; }
    const std::string& error() const { return m_error; }

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t& value) override { return put(Json::binary(std::move(value))); }

    // The new object is placed in its parent before it is filled. m_open and m_keys grow together
    // here and shrink together in end_object, so m_keys.back() belongs to the innermost open
    // object.
    bool start_object(std::size_t) override {
        m_open.push_back(slot(Json::value_t::object));
        m_keys.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        // The cast reaches the vector beneath the ordered map, whose emplace_back does not look
        // for an equal key.
        auto& entries = static_cast<Json::object_t::Container&>(m_open.back()->get_ref<Json::object_t&>());
        // The index takes a copy of name, which leaves name free to be moved into the entry. The
        // stored number is the place the new entry is about to take.
        const auto [at, fresh] = m_keys.back().try_emplace(name, entries.size());
        if (fresh) {
            // The member is null until its value arrives through slot(). The pointer holds because
            // this object gets no further entry before the next key event.
            entries.emplace_back(std::move(name), nullptr);
            m_member = &entries.back().second;
        } else {
            if (m_issues) m_issues->push_back("duplicate key \"" + name + "\"");
            // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2} with one issue.
            m_member = &entries[at->second].second;
        }
        return true;
    }
    bool end_object() override {
        m_open.pop_back();
        m_keys.pop_back();
        return true;
    }
    // Arrays have no entry in m_keys, so end_array pops m_open alone.
    bool start_array(std::size_t) override {
        m_open.push_back(slot(Json::value_t::array));
        return true;
    }
    bool end_array() override {
        m_open.pop_back();
        return true;
    }
    // Returning false stops the parser, and sax_parse then returns false too.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        m_error = e.what();
        return false;
    }

private:
    // Where the next value goes: the top level, the end of the open array or the member of the
    // last key. A container's place stays put while it is open: its parent grows only after it.
    template <typename V>
    Json* slot(V&& value) {
        if (m_open.empty()) {
            m_root = Json(std::forward<V>(value));
            return &m_root;
        }
        Json& top = *m_open.back();
        if (top.is_array()) {
            auto& items = top.get_ref<Json::array_t&>();
            items.emplace_back(std::forward<V>(value));
            return &items.back();
        }
        *m_member = Json(std::forward<V>(value));
        return m_member;
    }
    template <typename V>
    bool put(V&& value) {
        slot(std::forward<V>(value));
        return true;
    }

    JsonIssues* m_issues;
    Json m_root;
    // Open containers, innermost last, as pointers into the tree under m_root.
    std::vector<Json*> m_open;
    // One map per open object, from key to its position in the object's entries.
    std::vector<std::unordered_map<std::string, std::size_t>> m_keys;
    // Target of the latest key. A nested object overwrites it, which does no harm: the outer
    // member was already filled when that object opened.
    Json* m_member = nullptr;
    std::string m_error;
};

}  // namespace

std::optional<Json> parseJson(std::string_view text, JsonIssues* issues, std::string* error) {
    // Comes before the parser runs, so text that is too deep builds no value; 65 nested brackets
    // are refused, 64 pass.
    if (!jsonDepthWithin(text)) {
        if (error) *error = "nesting too deep";
        return std::nullopt;
    }
    DomBuilder builder(issues);
    // The last two arguments are strict, which refuses text after the value, and ignore_comments,
    // which is off, so comments are syntax errors.
    if (!Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true, false)) {
        if (error) *error = builder.error();
        return std::nullopt;
    }
    return std::move(builder.result());
}

std::string writeJson(const Json& value) {
    // Indent -1 keeps everything on one line and false leaves non-ASCII characters unescaped. The
    // library's default error handler would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> jsonToInt(const Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values count as integers too. One above INT64_MAX, such as 9223372036854775808,
        // would turn negative in the conversion below, so it gives no value.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Must precede the cast, which is undefined for NaN, infinity and values outside int64.
        // The limit 9.2e18 sits a little below 2^63, about 9.22e18. So 7.0 passes, while 7.5 and
        // 1e19 do not.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2e18 || d > 9.2e18)
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value.is_string()) return tryParseInt64(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> jsonToDouble(const Json& value) {
    // Takes integers as well; beyond 2^53 a double may not hold them exactly.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return tryParseDouble(value.get_ref<const std::string&>());
    return std::nullopt;
}

// Numbers are not booleans here: 0 and 1 give no value.
std::optional<bool> jsonToBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return tryParseBool(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> jsonToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

namespace {
// T is both the fallback's type and the result's, and convert returns an optional. A key present
// with null counts as a wrong type, since none of the four converters accepts null.
template <typename T, typename Convert>
T readField(const Json& object, std::string_view key, T fallback, JsonIssues* issues,
            Convert convert, const char* expected) {
    if (!object.is_object()) return fallback;
    auto it = object.find(std::string(key));
    if (it == object.end()) return fallback;
    auto converted = convert(*it);
    if (!converted) {
        if (issues) issues->push_back("\"" + std::string(key) + "\" is not " + expected);
        return fallback;
    }
    return *converted;
}
}  // namespace

std::int64_t jsonInt(const Json& object, std::string_view key, std::int64_t fallback,
                     JsonIssues* issues) {
    // {"n":7.5} read for "n" gives the fallback and the issue "n" is not an integer.
    return readField(object, key, fallback, issues, jsonToInt, "an integer");
}

double jsonDouble(const Json& object, std::string_view key, double fallback, JsonIssues* issues) {
    return readField(object, key, fallback, issues, jsonToDouble, "a number");
}

bool jsonBool(const Json& object, std::string_view key, bool fallback, JsonIssues* issues) {
    return readField(object, key, fallback, issues, jsonToBool, "a boolean");
}

std::string jsonText(const Json& object, std::string_view key, std::string fallback,
                     JsonIssues* issues) {
    return readField(object, key, std::move(fallback), issues, jsonToText, "a text");
}

}  // namespace platform::lang
