#pragma once
// The binary protocol's writing side into one byte buffer, without the virtual protocol and
// transport: the bytes of the strict binary write, its nesting limit and its size checks, the
// same exceptions. Generated structs write through it when encoding to bytes.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <thrift/TConfiguration.h>
#include <thrift/protocol/TProtocol.h>
#include <thrift/protocol/TProtocolException.h>

#define TK_WIRE_WRITE_INLINE inline __attribute__((always_inline))

namespace protocol::wire {

class Writer {
public:
    // Appends to `out`; what is written stands in `out` once the writer is finished or gone.
    explicit Writer(std::vector<uint8_t>& out) : m_out(out), m_used(out.size()) { grow(256); }
    ~Writer() { finish(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Cuts the buffer to what was written.
    void finish() { m_out.resize(m_used); }

    // One struct level: the checked protocol's output recursion limit.
    void enter() {
        if (++m_depth > kRecursionLimit)
            throw apache::thrift::protocol::TProtocolException(apache::thrift::protocol::TProtocolException::DEPTH_LIMIT);
    }
    void leave() { --m_depth; }

    TK_WIRE_WRITE_INLINE void writeStructBegin(const char*) {}
    TK_WIRE_WRITE_INLINE void writeStructEnd() {}
    TK_WIRE_WRITE_INLINE void writeFieldBegin(const char*, apache::thrift::protocol::TType type, int16_t id) {
        uint8_t* p = reserve(3);
        p[0] = static_cast<uint8_t>(type);
        p[1] = static_cast<uint8_t>(static_cast<uint16_t>(id) >> 8);
        p[2] = static_cast<uint8_t>(id);
        m_used += 3;
    }
    TK_WIRE_WRITE_INLINE void writeFieldEnd() {}
    TK_WIRE_WRITE_INLINE void writeFieldStop() { writeByte(static_cast<int8_t>(apache::thrift::protocol::T_STOP)); }

    TK_WIRE_WRITE_INLINE void writeBool(bool v) { writeByte(v ? 1 : 0); }
    TK_WIRE_WRITE_INLINE void writeByte(int8_t v) {
        *reserve(1) = static_cast<uint8_t>(v);
        m_used += 1;
    }
    TK_WIRE_WRITE_INLINE void writeI16(int16_t v) { bigEndian(static_cast<uint16_t>(v)); }
    TK_WIRE_WRITE_INLINE void writeI32(int32_t v) { bigEndian(static_cast<uint32_t>(v)); }
    TK_WIRE_WRITE_INLINE void writeI64(int64_t v) { bigEndian(static_cast<uint64_t>(v)); }
    TK_WIRE_WRITE_INLINE void writeDouble(double v) { bigEndian(std::bit_cast<uint64_t>(v)); }
    void writeString(const std::string& s) {
        if (s.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
            throw apache::thrift::protocol::TProtocolException(apache::thrift::protocol::TProtocolException::SIZE_LIMIT);
        writeI32(static_cast<int32_t>(s.size()));
        if (s.empty()) return;
        std::memcpy(reserve(s.size()), s.data(), s.size());
        m_used += s.size();
    }

    TK_WIRE_WRITE_INLINE void writeListBegin(apache::thrift::protocol::TType element, uint32_t size) {
        writeByte(static_cast<int8_t>(element));
        writeI32(static_cast<int32_t>(size));
    }
    TK_WIRE_WRITE_INLINE void writeListEnd() {}
    TK_WIRE_WRITE_INLINE void writeSetBegin(apache::thrift::protocol::TType element, uint32_t size) {
        writeListBegin(element, size);
    }
    TK_WIRE_WRITE_INLINE void writeSetEnd() {}
    TK_WIRE_WRITE_INLINE void writeMapBegin(apache::thrift::protocol::TType key, apache::thrift::protocol::TType value,
                                            uint32_t size) {
        writeByte(static_cast<int8_t>(key));
        writeByte(static_cast<int8_t>(value));
        writeI32(static_cast<int32_t>(size));
    }
    TK_WIRE_WRITE_INLINE void writeMapEnd() {}

private:
    static constexpr int kRecursionLimit = apache::thrift::TConfiguration::DEFAULT_RECURSION_DEPTH;

    template <class U>
    TK_WIRE_WRITE_INLINE void bigEndian(U v) {
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof v == 2) v = __builtin_bswap16(v);
            else if constexpr (sizeof v == 4) v = __builtin_bswap32(v);
            else v = __builtin_bswap64(v);
        }
        std::memcpy(reserve(sizeof v), &v, sizeof v);
        m_used += sizeof v;
    }
    // Room for n more bytes after what is written; the buffer's size is its capacity in use.
    TK_WIRE_WRITE_INLINE uint8_t* reserve(std::size_t n) {
        if (m_out.size() - m_used < n) [[unlikely]]
            grow(n);
        return m_out.data() + m_used;
    }
    void grow(std::size_t n) { m_out.resize(std::max(m_used + n, m_out.size() * 2)); }

    std::vector<uint8_t>& m_out;
    std::size_t m_used;
    int m_depth = 0;
};

// One struct being written: its nesting level, counted as the protocol in use counts it.
template <class P>
class WriteNesting;
template <>
class WriteNesting<apache::thrift::protocol::TProtocol> {
public:
    explicit WriteNesting(apache::thrift::protocol::TProtocol& p) : m_tracker(p) {}

private:
    apache::thrift::protocol::TOutputRecursionTracker m_tracker;
};
template <>
class WriteNesting<Writer> {
public:
    explicit WriteNesting(Writer& w) : m_w(w) { m_w.enter(); }
    ~WriteNesting() { m_w.leave(); }
    WriteNesting(const WriteNesting&) = delete;
    WriteNesting& operator=(const WriteNesting&) = delete;

private:
    Writer& m_w;
};

}  // namespace protocol::wire
