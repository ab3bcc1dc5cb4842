/*
 * Gives each test its own folders for built-in and downloaded data and points the process-wide
 * DataSources at them. SetUp creates the folders and registers the readers and the version list;
 * the write helpers then place files where those readers look. TearDown withdraws the registration
 * before the readers and folders go away. A derived fixture calls this SetUp before adding
 * versions, and this TearDown after its own cleanup.
 */
#pragma once
// A clean table environment per test: a built-in resource root of the test's own in front of
// the compiled built-in data, a data folder for downloaded copies, and a version list.

#include "data/tables/DataSources.h"
#include "platform/thread/MainDispatcher.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace tk::test {

class DataFixture : public ::testing::Test {
public:
    // A struct of that class built from its JSON form, in the binary protocol.
    static std::vector<std::uint8_t> encodeJson(const std::string& className, const nlohmann::json& value) {
        auto s = protocol::createStruct(className);
        EXPECT_TRUE(s) << className;
        // EXPECT_TRUE does not leave the function, so this return keeps an unknown class name from
        // being dereferenced below.
        if (!s) return {};
        s->fromJson(value);
        return protocol::encode(*s).bytes;
    }

protected:
    void SetUp() override {
        std::random_device rd;
        // The random name keeps tests that run at the same time out of each other's folders.
        m_root = std::filesystem::temp_directory_path() / ("tk_data_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(assetsDir());
        std::filesystem::create_directories(dataDir());
        // The test's own root comes first, so a file written there hides a built-in one of the
        // same path.
        m_resources = std::make_unique<platform::res::Resources>(
            std::vector<std::filesystem::path>{assetsDir(), com::oru::manager::DataSources::builtinDataRoot()},
            m_dispatcher);
        m_files = std::make_unique<platform::res::DataFiles>(dataDir());
        auto& sources = com::oru::manager::DataSources::Instance();
        // These are plain pointers to members of this fixture; the fixture keeps ownership and
        // must outlast their use.
        sources.setResources(m_resources.get());
        sources.setDataFiles(m_files.get());
        sources.setVersionStore(&versions);
    }

    void TearDown() override {
        // Must come first, or the sources would still point at the resources freed next.
        com::oru::manager::DataSources::Instance().reset();
        m_resources.reset();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    std::filesystem::path assetsDir() const { return m_root / "assets"; }
    std::filesystem::path dataDir() const { return m_root / "data"; }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before anyone reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        writeFile(path, std::string(bytes.begin(), bytes.end()));
    }
    // relative: "Configure/thrift/X.bytes" and the like.
    void writeBuiltin(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        writeFile(assetsDir() / relative, bytes);
        // Makes the new file known to the resource reader; downloaded files need no such step.
        m_resources->rescan();
    }
    void writeBuiltinText(const std::string& relative, const std::string& text) {
        writeFile(assetsDir() / relative, text);
        m_resources->rescan();
    }
    void writeDownloaded(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        writeFile(dataDir() / relative, bytes);
    }
    void writeDownloadedText(const std::string& relative, const std::string& text) {
        writeFile(dataDir() / relative, text);
    }

    com::oru::manager::StaticVersionStore versions;

private:
    std::filesystem::path m_root;
    // Declared before the resources that were built with it, so it is destroyed after them.
    platform::thread::MainDispatcher m_dispatcher;
    std::unique_ptr<platform::res::Resources> m_resources;
    std::unique_ptr<platform::res::DataFiles> m_files;
};

}  // namespace tk::test
