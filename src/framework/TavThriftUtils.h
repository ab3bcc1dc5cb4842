#pragma once
// Thrift structs (binary protocol, bare struct) from bytes, local files and
// built-in resources, and a struct into a file. A local path is a full path
// chosen by the caller; a resource path goes through the resource path map and
// is loaded as a text resource whose bytes are the struct.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/TavRuntimeUtils.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/TBase.h"

namespace com::oru::core {

// A struct, or nothing: `missing` for a built-in resource that does not exist
// (not an error), else `error` says why reading failed.
template <class T>
struct ThriftResult {
    std::shared_ptr<T> value;
    bool missing = false;
    std::string error;
    explicit operator bool() const { return value != nullptr; }
};

class TavThriftUtils {
public:
    // The local file's bytes (none when unreadable) or the resource's bytes (none when missing).
    static std::optional<std::vector<std::uint8_t>> LoadData(const std::string& path, bool isLocal);

    template <class T>
    static ThriftResult<T> loadThrift(const std::vector<std::uint8_t>& bytes) {
        ThriftResult<T> r;
        auto d = protocol::decode<T>(bytes);
        if (d)
            r.value = d.value;
        else
            r.error = d.error;
        return r;
    }
    // By registered class name ("com.oru.data.VersionItemList").
    static ThriftResult<protocol::TBase> loadThrift(const std::string& className, const std::vector<std::uint8_t>& bytes);

    template <class T>
    static ThriftResult<T> loadThrift(const std::string& path, bool isLocal) {
        auto bytes = LoadData(path, isLocal);
        if (!bytes) {
            ThriftResult<T> r;
            if (isLocal)
                r.error = "cannot read " + path;
            else
                r.missing = true;
            return r;
        }
        return loadThrift<T>(*bytes);
    }

    // Writes the whole file beside the target and renames it over, so a
    // failed write never leaves a file cut short.
    static bool writeThrift(const std::string& path, const protocol::TBase& value, std::string* error = nullptr);
};

}  // namespace com::oru::core
