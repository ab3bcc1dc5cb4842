#include "protocol/FieldCodec.h"

#include <charconv>

#include <thrift/protocol/TProtocolException.h>

namespace protocol::wire {

namespace {
thread_local DecodeBudget* t_budget = nullptr;
}  // namespace

DecodeBudget* currentBudget() { return t_budget; }

BudgetScope::BudgetScope(DecodeBudget& budget) : m_previous(t_budget) { t_budget = &budget; }
BudgetScope::~BudgetScope() { t_budget = m_previous; }

void charge(uint64_t count, uint64_t each) {
    DecodeBudget* budget = t_budget;
    if (!budget) return;
    // count is at most 2^31 and each a few kilobytes: the product cannot overflow.
    const uint64_t bytes = count * each;
    if (bytes > budget->remaining)
        throw apache::thrift::protocol::TProtocolException(
            apache::thrift::protocol::TProtocolException::SIZE_LIMIT, "decode memory budget exceeded");
    budget->remaining -= static_cast<std::size_t>(bytes);
}

void refund(uint64_t bytes) {
    if (DecodeBudget* budget = t_budget) budget->remaining += static_cast<std::size_t>(bytes);
}

uint32_t containerCount(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw apache::thrift::protocol::TProtocolException(
            apache::thrift::protocol::TProtocolException::SIZE_LIMIT, "container too large to write");
    return static_cast<uint32_t>(size);
}

} // namespace protocol::wire

namespace protocol::text {

void append(std::string& out, double v, int) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

} // namespace protocol::text

namespace protocol::json {

namespace {

std::string kindOf(const Json& j) {
    return j.type_name();
}

template <class I>
void getInteger(const Json& j, I& v, const char* what) {
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<I>::max())) {
            v = static_cast<I>(u);
            return;
        }
    } else if (j.is_number_integer()) {
        auto s = j.get<int64_t>();
        if (s >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
            s <= static_cast<int64_t>(std::numeric_limits<I>::max())) {
            v = static_cast<I>(s);
            return;
        }
    } else {
        throw JsonError(std::string("expected ") + what + ", got " + kindOf(j));
    }
    throw JsonError(std::string("value out of range for ") + what + ": " + j.dump());
}

} // namespace

void checkDepth(int depth) {
    if (depth > kMaxNesting) throw JsonError("structs nested too deep");
}

void checkObject(const Json& j, int depth) {
    checkDepth(depth);
    if (!j.is_object()) throw JsonError("expected an object, got " + kindOf(j));
}

void checkArray(const Json& j) {
    if (!j.is_array()) throw JsonError("expected an array, got " + kindOf(j));
}

void checkPair(const Json& j) {
    if (!j.is_array() || j.size() != 2) throw JsonError("expected a [key, value] pair, got " + (j.is_array() ? "an array of " + std::to_string(j.size()) : kindOf(j)));
}

void get(const Json& j, bool& v, int) {
    if (!j.is_boolean()) throw JsonError("expected a boolean, got " + kindOf(j));
    v = j.get<bool>();
}
void get(const Json& j, uint8_t& v, int) { getInteger(j, v, "byte"); }
void get(const Json& j, int16_t& v, int) { getInteger(j, v, "i16"); }
void get(const Json& j, int32_t& v, int) { getInteger(j, v, "i32"); }
void get(const Json& j, int64_t& v, int) { getInteger(j, v, "i64"); }
void get(const Json& j, double& v, int) {
    if (!j.is_number()) throw JsonError("expected a number, got " + kindOf(j));
    v = j.get<double>();
}
void get(const Json& j, std::string& v, int) {
    if (!j.is_string()) throw JsonError("expected a string, got " + kindOf(j));
    v = j.get<std::string>();
}
void get(const Json& j, std::optional<std::string>& v, int depth) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    std::string s;
    get(j, s, depth);
    v = std::move(s);
}

} // namespace protocol::json
