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

namespace protocol::wire {

using apache::thrift::protocol::TType;

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, int32_t maxStringBytes, int32_t maxContainerCount, int maxDepth)
        : m_pos(bytes.data()),
          m_end(bytes.data() + bytes.size()),
          m_stringLimit(maxStringBytes),
          m_containerLimit(maxContainerCount),
          m_depthLimit(maxDepth) {}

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
    void checkAvailable(uint64_t bytes) const {
        if (bytes > remaining())
            throw apache::thrift::transport::TTransportException(
                apache::thrift::transport::TTransportException::END_OF_FILE, "MaxMessageSize reached");
    }

    void readStructBegin() {}
    void readStructEnd() {}
    void readFieldEnd() {}
    void readListEnd() {}
    void readSetEnd() {}
    void readMapEnd() {}

    void readFieldBegin(TType& type, int16_t& id) {
        type = readType();
        if (type == apache::thrift::protocol::T_STOP) {
            id = 0;
            return;
        }
        readI16(id);
    }

    void readListBegin(TType& elemType, uint32_t& count) {
        elemType = readType();
        count = readCount(minSize(elemType));
    }
    void readSetBegin(TType& elemType, uint32_t& count) { readListBegin(elemType, count); }
    void readMapBegin(TType& keyType, TType& valueType, uint32_t& count) {
        keyType = readType();
        valueType = readType();
        count = readCount(minSize(keyType) + minSize(valueType));
    }

    void readBool(bool& v) {
        v = take(1)[0] != 0;
    }
    void readByte(int8_t& v) { v = static_cast<int8_t>(take(1)[0]); }
    void readI16(int16_t& v) { v = static_cast<int16_t>(big<uint16_t>()); }
    void readI32(int32_t& v) { v = static_cast<int32_t>(big<uint32_t>()); }
    void readI64(int64_t& v) { v = static_cast<int64_t>(big<uint64_t>()); }
    void readDouble(double& v) { v = std::bit_cast<double>(big<uint64_t>()); }

    void readString(std::string& v) {
        int32_t size = 0;
        readI32(size);
        if (size < 0)
            throw apache::thrift::protocol::TProtocolException(
                apache::thrift::protocol::TProtocolException::NEGATIVE_SIZE);
        if (m_stringLimit > 0 && size > m_stringLimit)
            throw apache::thrift::protocol::TProtocolException(
                apache::thrift::protocol::TProtocolException::SIZE_LIMIT);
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
    const uint8_t* take(std::size_t n) {
        if (n > remaining())
            throw apache::thrift::transport::TTransportException(
                apache::thrift::transport::TTransportException::END_OF_FILE, "No more data to read.");
        const uint8_t* p = m_pos;
        m_pos += n;
        return p;
    }

    template <class U>
    U big() {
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
    TType readType() {
        const int8_t code = static_cast<int8_t>(take(1)[0]);
        if (code < 0 || code > apache::thrift::protocol::T_UTF16 || code == 5 || code == 7)
            throw apache::thrift::protocol::TProtocolException(
                apache::thrift::protocol::TProtocolException::INVALID_DATA, "invalid type code");
        return static_cast<TType>(code);
    }

    // The fewest bytes one value of a wire type takes, as the stock binary protocol counts it.
    static int minSize(TType type) {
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

    uint32_t readCount(int minElementSize) {
        int32_t count = 0;
        readI32(count);
        if (count < 0)
            throw apache::thrift::protocol::TProtocolException(
                apache::thrift::protocol::TProtocolException::NEGATIVE_SIZE);
        if (m_containerLimit && count > m_containerLimit)
            throw apache::thrift::protocol::TProtocolException(
                apache::thrift::protocol::TProtocolException::SIZE_LIMIT);
        checkAvailable(static_cast<uint64_t>(count) * static_cast<uint64_t>(minElementSize));
        return static_cast<uint32_t>(count);
    }

    const uint8_t* m_pos;
    const uint8_t* m_end;
    int32_t m_stringLimit;
    int32_t m_containerLimit;
    int m_depthLimit;
    int m_depth = 0;
};

} // namespace protocol::wire
