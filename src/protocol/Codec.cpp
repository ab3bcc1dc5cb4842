#include "protocol/Codec.h"
#include "protocol/FieldCodec.h"

#include <exception>
#include <limits>
#include <new>

#include <thrift/TConfiguration.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>


namespace protocol {

using apache::thrift::TConfiguration;
using apache::thrift::protocol::TBinaryProtocolT;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

namespace {

// The stock binary reader casts any type byte to TType, and a byte that is no TType value is
// undefined behaviour where it is next used. This reader rejects such bytes as invalid data and
// otherwise reads exactly like the stock one (skipping included).
class CheckedBinaryProtocol : public TBinaryProtocolT<TMemoryBuffer> {
public:
    using Base = TBinaryProtocolT<TMemoryBuffer>;
    using Base::Base;

    uint32_t readFieldBegin_virt(std::string& name, TType& fieldType, int16_t& fieldId) override {
        uint32_t n = readType(fieldType);
        if (fieldType == apache::thrift::protocol::T_STOP) {
            fieldId = 0;
            return n;
        }
        return n + Base::readI16(fieldId);
    }

    uint32_t readListBegin_virt(TType& elemType, uint32_t& size) override {
        uint32_t n = readType(elemType);
        n += readCount(size, getMinSerializedSize(elemType));
        return n;
    }

    uint32_t readSetBegin_virt(TType& elemType, uint32_t& size) override {
        uint32_t n = readType(elemType);
        n += readCount(size, getMinSerializedSize(elemType));
        return n;
    }

    uint32_t readMapBegin_virt(TType& keyType, TType& valType, uint32_t& size) override {
        uint32_t n = readType(keyType);
        n += readType(valType);
        n += readCount(size, getMinSerializedSize(keyType) + getMinSerializedSize(valType));
        return n;
    }

    // Skipping goes through the checked reads above.
    uint32_t skip_virt(TType type) override {
        return apache::thrift::protocol::skip(static_cast<apache::thrift::protocol::TProtocol&>(*this), type);
    }

private:
    uint32_t readType(TType& type) {
        int8_t code = 0;
        uint32_t n = Base::readByte(code);
        if (code < 0 || code > apache::thrift::protocol::T_UTF16 || code == 5 || code == 7)
            throw TProtocolException(TProtocolException::INVALID_DATA, "invalid type code");
        type = static_cast<TType>(code);
        return n;
    }

    uint32_t readCount(uint32_t& size, int minElementSize) {
        int32_t count = 0;
        uint32_t n = Base::readI32(count);
        if (count < 0) throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
        if (container_limit_ && count > container_limit_) throw TProtocolException(TProtocolException::SIZE_LIMIT);
        trans_->checkReadBytesAvailable(static_cast<long>(count) * minElementSize);
        size = static_cast<uint32_t>(count);
        return n;
    }
};

} // namespace

Encoded encode(const TBase& value) {
    Encoded result;
    try {
        auto buffer = std::make_shared<TMemoryBuffer>();
        TBinaryProtocolT<TMemoryBuffer> proto(buffer, 0, 0, false, true);
        value.Write(proto);
        uint8_t* data = nullptr;
        uint32_t size = 0;
        buffer->getBuffer(&data, &size);
        result.bytes.assign(data, data + size);
    } catch (const std::exception& e) {
        result.bytes.clear();
        result.error = std::string("cannot encode ") + std::string(value.className()) + ": " + e.what();
    }
    return result;
}

bool decodeInto(TBase& target, ByteView bytes, std::string* error, const DecodeLimits& limits) {
    auto fail = [&](const std::string& why) {
        if (error) *error = std::string("cannot decode ") + std::string(target.className()) + ": " + why;
        return false;
    };
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("input too large");
    try {
        const int maxFrame = TConfiguration::DEFAULT_MAX_FRAME_SIZE;
        auto config = std::make_shared<TConfiguration>(static_cast<int>(bytes.size()), maxFrame, limits.maxDepth);
        // OBSERVE never writes through the pointer.
        auto buffer = std::make_shared<TMemoryBuffer>(const_cast<uint8_t*>(bytes.data()),
                                                      static_cast<uint32_t>(bytes.size()), TMemoryBuffer::OBSERVE,
                                                      config);
        CheckedBinaryProtocol proto(buffer, limits.maxStringBytes, limits.maxContainerCount, false, true);
        DecodeBudget own{limits.maxMemoryBytes};
        wire::BudgetScope scope(limits.budget ? *limits.budget : own);
        target.Read(proto);
        return true;
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

std::string toHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0f];
    }
    return out;
}

std::optional<std::vector<uint8_t>> fromHex(std::string_view text) {
    std::vector<uint8_t> out;
    int high = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        else
            return std::nullopt;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return out;
}

} // namespace protocol
