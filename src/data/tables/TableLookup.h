#pragma once
// The two ways a config file is found.
//
// Version store, by version name: the downloaded copy that the entry names (unless only the
// built-in copy is wanted or the store forces it), else the entry's built-in asset; none
// when there is no entry. A downloaded copy that does not read is logged and the built-in
// copy is used in its place, so a broken download never empties a table.
//
// Fixed file name: the downloaded "Configure/thrift/<Name>.bytes" under the data folder
// first, the built-in "Configure/thrift/<Name>" when that is absent or does not read.

#include "data/tables/DataSources.h"
#include "platform/lang/Json.h"
#include "protocol/Codec.h"
#include "protocol/TBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace com::oru::manager {

enum class TableSource { None, Downloaded, Builtin };

const char* tableSourceName(TableSource source);

template <class T>
struct LoadedTable {
    std::shared_ptr<T> data;  // null: nothing found, or an error (see error)
    TableSource source = TableSource::None;
    std::string error;  // empty unless something failed
    explicit operator bool() const { return data != nullptr; }
};

// The downloaded path of a fixed-name table, relative to the data folder.
std::string fixedDownloadPath(std::string_view tableName);
// The built-in resource path of a fixed-name table.
std::string fixedBuiltinPath(std::string_view tableName);

// By class name, for the registry of single-struct configs.
LoadedTable<protocol::TBase> loadVersionStruct(std::string_view className, std::string_view versionName,
                                               bool onlyUseInnerData);
// A built-in asset read as a struct of that class; error when it is missing or does not read.
LoadedTable<protocol::TBase> loadBuiltinStruct(std::string_view className, std::string_view assetPath);
LoadedTable<protocol::TBase> loadFixedStruct(std::string_view className, std::string_view tableName);

template <class T>
LoadedTable<T> castTable(LoadedTable<protocol::TBase> loaded) {
    LoadedTable<T> out;
    out.source = loaded.source;
    out.error = std::move(loaded.error);
    out.data = std::dynamic_pointer_cast<T>(loaded.data);
    if (loaded.data && !out.data) out.error = "wrong struct class";
    return out;
}

template <class T>
LoadedTable<T> loadFromVersionStore(std::string_view versionName, bool onlyUseInnerData = false) {
    return castTable<T>(loadVersionStruct(T::kClassName, versionName, onlyUseInnerData));
}
template <class T>
LoadedTable<T> loadBuiltin(std::string_view assetPath) {
    return castTable<T>(loadBuiltinStruct(T::kClassName, assetPath));
}
template <class T>
LoadedTable<T> loadFixedFile(std::string_view tableName) {
    return castTable<T>(loadFixedStruct(T::kClassName, tableName));
}

// The text registered under a version name: the downloaded copy, else the built-in text;
// none when the name has no entry or its asset is missing.
std::optional<std::string> loadVersionText(std::string_view versionName, bool onlyUseInnerData = false);
// The same text parsed as JSON; a downloaded copy that does not parse is logged and the
// built-in text is used instead.
std::optional<platform::lang::Json> loadVersionJson(std::string_view versionName);

}  // namespace com::oru::manager
