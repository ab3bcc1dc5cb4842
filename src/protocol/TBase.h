#pragma once
// Common base of every generated Thrift struct class.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace apache::thrift::protocol {
class TProtocol;
}

namespace protocol::wire {
class Reader;
class Writer;
}

namespace protocol {

using apache::thrift::protocol::TProtocol;

// Thrown by fromJson for input that does not fit the struct's fields.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nesting depth beyond which text, JSON and wire operations stop. A struct graph deeper
// than this (or one that refers back to itself) is not a valid message.
inline constexpr int kMaxNesting = 64;

class TBase {
public:
    virtual ~TBase() = default;

    // "Name(Field: value,...)" in declaration order; secrets print a fixed mask.
    virtual std::string ToString() const;
    // Fills the struct from the protocol; unknown ids and mismatched types are skipped.
    // Throws the transport or protocol error when the input ends or breaks a limit.
    virtual void Read(TProtocol& iprot) = 0;
    // The same from bytes in memory, without the virtual protocol (see protocol/WireReader.h).
    virtual void readFrom(wire::Reader& reader) = 0;
    // Writes the flagged, non-null fields in ascending id order, then the stop byte.
    virtual void Write(TProtocol& oprot) const = 0;
    // The same into bytes in memory, without the virtual protocol (see protocol/WireWriter.h).
    virtual void writeTo(wire::Writer& writer) const = 0;

    // "com.varn.messages.LoginResponse"
    virtual std::string_view className() const = 0;
    // "LoginResponse"
    virtual std::string_view structName() const = 0;

    // The set fields as a JSON object keyed by Thrift field name.
    nlohmann::json toJson() const;
    // Sets the fields named in a JSON object; throws JsonError for unknown names or wrong kinds.
    void fromJson(const nlohmann::json& value);

    // The value of the byte property `Type` for classes that have one (set or not), else nothing.
    virtual std::optional<uint8_t> requestTypeByte() const { return std::nullopt; }

    // Depth-aware forms used between nested structs.
    virtual void appendText(std::string& out, int depth) const = 0;
    virtual nlohmann::json toJsonAt(int depth) const = 0;
    virtual void fromJsonAt(const nlohmann::json& value, int depth) = 0;
};

// The text form of a struct (as ToString writes it), "null" for none: for log lines.
inline std::string textOf(const TBase* s) {
    if (!s) return "null";
    std::string out;
    s->appendText(out, 0);
    return out;
}

} // namespace protocol
