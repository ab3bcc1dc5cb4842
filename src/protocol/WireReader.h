#pragma once
// The binary protocol's reading side over one byte span, without the virtual protocol and
// transport: non-strict read, the same caps as the checked protocol (type codes, string and
// container limits, nesting depth, counts that cannot fit in the bytes left), the same
// exceptions. Generated structs read through it when decoding from bytes.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include <thrift/protocol/TProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include "protocol/Codec.h"
#include "protocol/StructArena.h"

// Hot reads stay inline inside the protocol's shared library too.
#define TK_WIRE_INLINE inline __attribute__((always_inline))

namespace protocol::wire {

using apache::thrift::protocol::TType;

class Reader {
public:
    // Reads `bytes` under the limits' caps, charging what it builds to `budget`.
    Reader(std::span<const uint8_t> bytes, const DecodeLimits& limits, DecodeBudget& budget)
        : m_pos(bytes.data()),
          m_end(bytes.data() + bytes.size()),
          m_stringLimit(limits.maxStringBytes),
          m_containerLimit(limits.maxContainerCount),
          m_depthLimit(limits.maxDepth),
          m_budget(budget),
          m_arena(limits.arena ? *limits.arena : m_ownArena) {}

    // Takes count x each bytes from the budget, or throws before anything is built.
    TK_WIRE_INLINE void charge(uint64_t count, uint64_t each) {
        // count is at most 2^31 and each a few kilobytes: the product cannot overflow.
        const uint64_t bytes = count * each;
        if (bytes > m_budget.remaining) [[unlikely]]
            fail(apache::thrift::protocol::TProtocolException::SIZE_LIMIT, "decode memory budget exceeded");
        m_budget.remaining -= static_cast<std::size_t>(bytes);
    }
    // Gives back bytes charged in advance.
    TK_WIRE_INLINE void refund(uint64_t bytes) { m_budget.remaining += static_cast<std::size_t>(bytes); }

    // Where the read's single struct fields are built.
    StructArena& arena() { return m_arena; }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // One struct level, or one skipped value (as the stock skip counts them).
    class Depth {
    public:
        explicit Depth(Reader& r) : m_r(r) {
            if (++m_r.m_depth > m_r.m_depthLimit)
                throw apache::thrift::protocol::TProtocolException(
                    apache::thrift::protocol::TProtocolException::DEPTH_LIMIT);
        }
        ~Depth() { --m_r.m_depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        Reader& m_r;
    };

    std::size_t remaining() const { return static_cast<std::size_t>(m_end - m_pos); }

    // Fails unless `bytes` more are there.
    TK_WIRE_INLINE void checkAvailable(uint64_t bytes) const {
        if (bytes > remaining()) [[unlikely]]
            endOfData("MaxMessageSize reached");
    }

    void readStructBegin() {}
    void readStructEnd() {}
    void readFieldEnd() {}
    void readListEnd() {}
    void readSetEnd() {}
    void readMapEnd() {}

    TK_WIRE_INLINE void readFieldBegin(TType& type, int16_t& id) {
        type = readType();
        if (type == apache::thrift::protocol::T_STOP) {
            id = 0;
            return;
        }
        readI16(id);
    }

    TK_WIRE_INLINE void readListBegin(TType& elemType, uint32_t& count) {
        elemType = readType();
        count = readCount(minSize(elemType));
    }
    TK_WIRE_INLINE void readSetBegin(TType& elemType, uint32_t& count) { readListBegin(elemType, count); }
    TK_WIRE_INLINE void readMapBegin(TType& keyType, TType& valueType, uint32_t& count) {
        keyType = readType();
        valueType = readType();
        count = readCount(minSize(keyType) + minSize(valueType));
    }

    TK_WIRE_INLINE void readBool(bool& v) {
        v = take(1)[0] != 0;
    }
    TK_WIRE_INLINE void readByte(int8_t& v) { v = static_cast<int8_t>(take(1)[0]); }
    TK_WIRE_INLINE void readI16(int16_t& v) { v = static_cast<int16_t>(big<uint16_t>()); }
    TK_WIRE_INLINE void readI32(int32_t& v) { v = static_cast<int32_t>(big<uint32_t>()); }
    TK_WIRE_INLINE void readI64(int64_t& v) { v = static_cast<int64_t>(big<uint64_t>()); }
    TK_WIRE_INLINE void readDouble(double& v) { v = std::bit_cast<double>(big<uint64_t>()); }

    TK_WIRE_INLINE void readString(std::string& v) {
        int32_t size = 0;
        readI32(size);
        if (size < 0) [[unlikely]]
            fail(apache::thrift::protocol::TProtocolException::NEGATIVE_SIZE);
        if (m_stringLimit > 0 && size > m_stringLimit) [[unlikely]]
            fail(apache::thrift::protocol::TProtocolException::SIZE_LIMIT);
        const uint8_t* p = take(static_cast<std::size_t>(size));
        v.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(size));
    }

    // Skips one value of the type, as the stock protocol's skip does.
    void skip(TType type) {
        using namespace apache::thrift::protocol;
        Depth depth(*this);
        switch (type) {
        case T_BOOL:
        case T_BYTE:
            take(1);
            return;
        case T_I16:
            take(2);
            return;
        case T_I32:
            take(4);
            return;
        case T_I64:
        case T_DOUBLE:
            take(8);
            return;
        case T_STRING: {
            int32_t size = 0;
            readI32(size);
            if (size < 0) throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
            if (m_stringLimit > 0 && size > m_stringLimit) throw TProtocolException(TProtocolException::SIZE_LIMIT);
            take(static_cast<std::size_t>(size));
            return;
        }
        case T_STRUCT:
            for (;;) {
                TType fieldType;
                int16_t id;
                readFieldBegin(fieldType, id);
                if (fieldType == T_STOP) return;
                skip(fieldType);
            }
        case T_MAP: {
            TType k, v;
            uint32_t n = 0;
            readMapBegin(k, v, n);
            for (uint32_t i = 0; i < n; ++i) {
                skip(k);
                skip(v);
            }
            return;
        }
        case T_SET:
        case T_LIST: {
            TType e;
            uint32_t n = 0;
            readListBegin(e, n);
            for (uint32_t i = 0; i < n; ++i) skip(e);
            return;
        }
        default:
            throw TProtocolException(TProtocolException::INVALID_DATA, "invalid TType");
        }
    }

private:
    [[noreturn]] static __attribute__((noinline, cold)) void endOfData(const char* what) {
        throw apache::thrift::transport::TTransportException(
            apache::thrift::transport::TTransportException::END_OF_FILE, what);
    }
    [[noreturn]] static __attribute__((noinline, cold)) void fail(
        apache::thrift::protocol::TProtocolException::TProtocolExceptionType type, const char* what = nullptr) {
        if (what) throw apache::thrift::protocol::TProtocolException(type, what);
        throw apache::thrift::protocol::TProtocolException(type);
    }

    TK_WIRE_INLINE const uint8_t* take(std::size_t n) {
        if (n > remaining()) [[unlikely]]
            endOfData("No more data to read.");
        const uint8_t* p = m_pos;
        m_pos += n;
        return p;
    }

    template <class U>
    TK_WIRE_INLINE U big() {
        const uint8_t* p = take(sizeof(U));
        U v;
        std::memcpy(&v, p, sizeof(U));
        if constexpr (std::endian::native == std::endian::little) v = byteswap(v);
        return v;
    }

    template <class U>
    static U byteswap(U v) {
        if constexpr (sizeof(U) == 2)
            return static_cast<U>(__builtin_bswap16(v));
        else if constexpr (sizeof(U) == 4)
            return static_cast<U>(__builtin_bswap32(v));
        else
            return static_cast<U>(__builtin_bswap64(v));
    }

    // A type byte that is no protocol type is invalid data.
    TK_WIRE_INLINE TType readType() {
        const int8_t code = static_cast<int8_t>(take(1)[0]);
        if (code < 0 || code > apache::thrift::protocol::T_UTF16 || code == 5 || code == 7) [[unlikely]]
            fail(apache::thrift::protocol::TProtocolException::INVALID_DATA, "invalid type code");
        return static_cast<TType>(code);
    }

    // The fewest bytes one value of a wire type takes, as the stock binary protocol counts it.
    static TK_WIRE_INLINE int minSize(TType type) {
        using namespace apache::thrift::protocol;
        switch (type) {
        case T_BOOL:
        case T_BYTE:
            return 1;
        case T_I16:
            return 2;
        case T_I32:
        case T_STRING:
        case T_MAP:
        case T_SET:
        case T_LIST:
            return 4;
        case T_I64:
        case T_DOUBLE:
            return 8;
        case T_STOP:
        case T_VOID:
        case T_STRUCT:
            return 0;
        default:
            throw TProtocolException(TProtocolException::UNKNOWN, "unrecognized type code");
        }
    }

    TK_WIRE_INLINE uint32_t readCount(int minElementSize) {
        int32_t count = 0;
        readI32(count);
        if (count < 0) [[unlikely]]
            fail(apache::thrift::protocol::TProtocolException::NEGATIVE_SIZE);
        if (m_containerLimit && count > m_containerLimit) [[unlikely]]
            fail(apache::thrift::protocol::TProtocolException::SIZE_LIMIT);
        checkAvailable(static_cast<uint64_t>(count) * static_cast<uint64_t>(minElementSize));
        return static_cast<uint32_t>(count);
    }

    const uint8_t* m_pos;
    const uint8_t* m_end;
    int32_t m_stringLimit;
    int32_t m_containerLimit;
    int m_depthLimit;
    int m_depth = 0;
    DecodeBudget& m_budget;
    StructArena m_ownArena;
    StructArena& m_arena;
};

} // namespace protocol::wire

#undef TK_WIRE_INLINE
