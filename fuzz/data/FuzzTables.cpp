// The readers of downloaded tables, each with its checks: the response table (ids and
// classes), the screen and component tables as a downloaded file through the data folder's
// reader (decode, required rows, safe template paths, the built-in copy when refused), and the
// JSON tables (loading locks, buildings, the function table with its built-in fallback).
//
// Input: table byte, then the downloaded bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "data/tables/BuildingFunctionManager.h"
#include "data/tables/DataSources.h"
#include "data/tables/LockSceneManager.h"
#include "game/FunctionManager.h"
#include "net/ResponseProtocolManager.h"
#include "platform/core/Log.h"
#include "platform/lang/Json.h"
#include "platform/res/DataFiles.h"
#include "platform/res/Resources.h"
#include "platform/thread/MainDispatcher.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

namespace {

namespace fs = std::filesystem;
using com::oru::manager::DataSources;

// The built-in tables as the client finds them, and a data folder for the downloaded copies.
struct Sources {
    fs::path dataFolder;
    platform::thread::MainDispatcher dispatcher;
    std::unique_ptr<platform::res::Resources> resources;
    std::unique_ptr<platform::res::DataFiles> files;
    com::oru::manager::StaticVersionStore versions = com::oru::manager::StaticVersionStore::builtin();

    Sources() {
        std::random_device rd;
        dataFolder = fs::temp_directory_path() / ("tk_fuzz_tables_" + std::to_string(rd()));
        fs::create_directories(dataFolder / "Configure/thrift");
        resources = std::make_unique<platform::res::Resources>(std::vector<fs::path>{DataSources::builtinDataRoot()},
                                                               dispatcher);
        files = std::make_unique<platform::res::DataFiles>(dataFolder);
        auto& sources = DataSources::Instance();
        sources.setResources(resources.get());
        sources.setDataFiles(files.get());
        sources.setVersionStore(&versions);
    }
    void download(const std::string& relative, std::span<const std::uint8_t> bytes) const {
        std::ofstream(dataFolder / relative, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

template <class Table>
void prefabTable(const Sources& sources, const char* name, std::span<const std::uint8_t> bytes) {
    sources.download(std::string("Configure/thrift/") + name + ".bytes", bytes);
    auto& table = Table::Instance();
    table.reset();
    // A refused download leaves the built-in copy in force: the table always serves.
    if (!table.LoadData() || !table.isLoaded()) std::abort();
    for (const auto& row : table.rows())
        if (row && row->Path() && !row->Path()->empty() && !platform::res::Resources::isSafePath(*row->Path()))
            std::abort();
    table.reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sources* sources = new Sources();
    if (size < 1) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string text(bytes.begin(), bytes.end());
    switch (data[0] % 6) {
        case 0: {
            com::oru::data::ResponseProtocolManager table;
            std::string error;
            if (!table.LoadData(bytes, &error) && error.empty()) std::abort();
            break;
        }
        case 1: prefabTable<com::oru::data::ScenePrefabManager>(*sources, "ScenePrefabItemList", bytes); break;
        case 2: prefabTable<com::oru::data::ComponentPrefabManager>(*sources, "ComponentPrefabItemList", bytes); break;
        case 3:
            if (auto doc = platform::lang::parseJson(text)) com::varn::data::cache::lockscene::LockSceneManager::parse(*doc);
            break;
        case 4:
            if (auto doc = platform::lang::parseJson(text)) com::varn::data::building::BuildingFunctionManager::parse(*doc);
            break;
        case 5: {
            using com::varn::data::function::FunctionManager;
            static const std::string builtin =
                R"({"function": [{"type": 1, "eventId": 5, "icon": 1, "notify": 0, "scene": 60005, "description": "d"}]})";
            FunctionManager::resetInstance();
            auto& functions = FunctionManager::instance();
            functions.setTextSource([&] { return std::optional<std::string>(text); },
                                    [] { return std::optional<std::string>(builtin); });
            functions.getFunctions(1);
            // A downloaded table that is no table gives way to the built-in one.
            if (!functions.isLoad()) std::abort();
            FunctionManager::resetInstance();
            break;
        }
    }
    return 0;
}
