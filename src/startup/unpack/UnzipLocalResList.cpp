/*
 * Translates the pack list between its Thrift bytes and plain optionals, so that callers do not
 * handle the generated classes. decode() and encode() mirror each other field by field: a field
 * that is absent on one side stays absent on the other, which keeps "not sent" apart from zero or
 * an empty text. Neither keeps any state, and both write a codec error to the log.
 */
#include "startup/unpack/UnzipLocalResList.h"

#include "platform/core/Log.h"
#include "protocol/Codec.h"
#include "protocol/data/VersionTables.h"

#include <memory>

namespace com::oru::manager {

namespace {

using com::oru::data::UnzipLocalResItem;
using com::oru::data::UnzipLocalResItemList;

// Longest text and largest list a pack list may hold.
constexpr ::protocol::DecodeLimits kLimits{64 * 1024, 100000};

}  // namespace

std::optional<UnzipLocalResList> UnzipLocalResList::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;  // not even the stop byte
    const auto read = ::protocol::decode<UnzipLocalResItemList>(bytes, kLimits);
    if (!read) {
        platform::Log::error("UnzipLocalResItemList:::Read:::" + read.error);
        return std::nullopt;
    }
    const UnzipLocalResItemList& in = *read.value;
    UnzipLocalResList list;
    if (in.__isset.version) list.version = in.Version();
    // Copied without the __isset test, a missing fileSize would look like a sent 0; only
    // FileSize() makes that substitution.
    if (in.__isset.fileSize) list.fileSize = in.FileSize();
    if (in.Items()) {
        list.items.emplace();
        for (const auto& item : *in.Items()) {
            // The entry is added before the null test, so a null item keeps its place as an entry
            // without fields: three items with a null second one still give three entries.
            UnzipLocalResEntry& e = list.items->emplace_back();
            if (!item) continue;
            if (item->__isset.id) e.id = item->Id();
            if (item->__isset.assetPath) e.assetPath = item->AssetPath();
            if (item->__isset.unzipPath) e.unzipPath = item->UnzipPath();
        }
    }
    return list;
}

std::vector<std::uint8_t> UnzipLocalResList::encode() const {
    UnzipLocalResItemList out;
    if (version) out.setVersion(*version);
    if (items) {
        auto rows = std::make_shared<std::vector<std::shared_ptr<UnzipLocalResItem>>>();
        for (const auto& e : *items) {
            auto row = std::make_shared<UnzipLocalResItem>();
            if (e.id) row->setId(*e.id);
            if (e.assetPath) row->setAssetPath(*e.assetPath);
            if (e.unzipPath) row->setUnzipPath(*e.unzipPath);
            rows->push_back(std::move(row));
        }
        out.setItems(std::move(rows));
    }
    if (fileSize) out.setFileSize(*fileSize);
    auto encoded = ::protocol::encode(out);
    if (!encoded) platform::Log::error("UnzipLocalResItemList:::Write:::" + encoded.error);
    return std::move(encoded.bytes);
}

}  // namespace com::oru::manager
