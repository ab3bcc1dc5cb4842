#include "startup/unpack/UnzipLocalResList.h"

#include "platform/core/Log.h"

#include <thrift/TConfiguration.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolTypes.h>
#include <thrift/transport/TBufferTransports.h>

#include <memory>

namespace com::oru::manager {

namespace {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
namespace tp = apache::thrift::protocol;

// Longest text and largest list a pack list may hold.
constexpr std::int32_t kStringLimit = 64 * 1024;
constexpr std::int32_t kContainerLimit = 100000;

void readEntry(TBinaryProtocol& p, UnzipLocalResEntry& e) {
    std::string name;
    TType type;
    std::int16_t id;
    p.readStructBegin(name);
    for (;;) {
        p.readFieldBegin(name, type, id);
        if (type == tp::T_STOP) break;
        if (id == 1 && type == tp::T_I32) {
            std::int32_t v;
            p.readI32(v);
            e.id = v;
        } else if (id == 2 && type == tp::T_STRING) {
            std::string v;
            p.readString(v);
            e.assetPath = std::move(v);
        } else if (id == 3 && type == tp::T_STRING) {
            std::string v;
            p.readString(v);
            e.unzipPath = std::move(v);
        } else {
            apache::thrift::protocol::skip(p, type);
        }
        p.readFieldEnd();
    }
    p.readStructEnd();
}

}  // namespace

std::optional<UnzipLocalResList> UnzipLocalResList::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;  // not even the stop byte
    try {
        auto buffer = std::make_shared<TMemoryBuffer>(const_cast<std::uint8_t*>(bytes.data()),
                                                      static_cast<std::uint32_t>(bytes.size()),
                                                      TMemoryBuffer::OBSERVE);
        TBinaryProtocol p(buffer, kStringLimit, kContainerLimit, false, true);
        UnzipLocalResList list;
        std::string name;
        TType type;
        std::int16_t id;
        p.readStructBegin(name);
        for (;;) {
            p.readFieldBegin(name, type, id);
            if (type == tp::T_STOP) break;
            if (id == 1 && type == tp::T_STRING) {
                std::string v;
                p.readString(v);
                list.version = std::move(v);
            } else if (id == 2 && type == tp::T_LIST) {
                TType element;
                std::uint32_t count;
                p.readListBegin(element, count);
                if (element != tp::T_STRUCT) {
                    for (std::uint32_t i = 0; i < count; ++i) apache::thrift::protocol::skip(p, element);
                } else {
                    // Each element takes at least its stop byte.
                    buffer->checkReadBytesAvailable(static_cast<long>(count));
                    list.items.emplace();
                    for (std::uint32_t i = 0; i < count; ++i) readEntry(p, list.items->emplace_back());
                }
                p.readListEnd();
            } else if (id == 3 && type == tp::T_I32) {
                std::int32_t v;
                p.readI32(v);
                list.fileSize = v;
            } else {
                apache::thrift::protocol::skip(p, type);
            }
            p.readFieldEnd();
        }
        p.readStructEnd();
        return list;
    } catch (const std::exception& e) {
        platform::Log::error(std::string("UnzipLocalResItemList:::Read:::") + e.what());
        return std::nullopt;
    }
}

std::vector<std::uint8_t> UnzipLocalResList::encode() const {
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol p(buffer);
    p.writeStructBegin("UnzipLocalResItemList");
    if (version) {
        p.writeFieldBegin("version", tp::T_STRING, 1);
        p.writeString(*version);
        p.writeFieldEnd();
    }
    if (items) {
        p.writeFieldBegin("items", tp::T_LIST, 2);
        p.writeListBegin(tp::T_STRUCT, static_cast<std::uint32_t>(items->size()));
        for (const auto& e : *items) {
            p.writeStructBegin("UnzipLocalResItem");
            if (e.id) {
                p.writeFieldBegin("id", tp::T_I32, 1);
                p.writeI32(*e.id);
                p.writeFieldEnd();
            }
            if (e.assetPath) {
                p.writeFieldBegin("assetPath", tp::T_STRING, 2);
                p.writeString(*e.assetPath);
                p.writeFieldEnd();
            }
            if (e.unzipPath) {
                p.writeFieldBegin("unzipPath", tp::T_STRING, 3);
                p.writeString(*e.unzipPath);
                p.writeFieldEnd();
            }
            p.writeFieldStop();
            p.writeStructEnd();
        }
        p.writeListEnd();
        p.writeFieldEnd();
    }
    if (fileSize) {
        p.writeFieldBegin("fileSize", tp::T_I32, 3);
        p.writeI32(*fileSize);
        p.writeFieldEnd();
    }
    p.writeFieldStop();
    p.writeStructEnd();
    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    buffer->getBuffer(&data, &size);
    return {data, data + size};
}

}  // namespace com::oru::manager
