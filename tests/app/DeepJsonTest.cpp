// Every JSON reader of the client refuses a document nested past the reading bound, whether
// it sits at the very start or deep inside a value the reader would keep, and none of them
// crashes on one. Downloaded tables nested that deep fall back to their built-in copy
// (tests/data/JsonTablesTest.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/lang/Json.h"
#include "platform/render/Atlas.h"
#include "platform/res/Resources.h"
#include "platform/thread/MainDispatcher.h"
#include "social/AnnouncementViewer2.h"
#include "social/ChatManager.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// An object whose first key holds `levels` nested lists, the rest of a reader's shape around it.
std::string deepDocument(std::size_t levels, const std::string& open = "{\"image\": \"a.png\", \"list\": ",
                         const std::string& close = "}") {
    return open + std::string(levels, '[') + std::string(levels, ']') + close;
}

}  // namespace

TEST(DeepJson, EveryReaderRefusesADocumentPastTheBound) {
    tk::test::TestApp t;
    const fs::path dir = t.assetFolder();
    platform::thread::MainDispatcher dispatcher;
    platform::res::Resources templates({dir}, dispatcher);
    struct Reader {
        const char* name;
        // True when the reader took the document.
        std::function<bool(const std::string&)> reads;
    } readers[] = {
        {"tables, scripts and pay records", [](const std::string& text) { return platform::lang::parseJson(text).has_value(); }},
        {"plain reader", [](const std::string& text) { return !platform::lang::parseBoundedJson(text).is_discarded(); }},
        {"template",
         [&](const std::string& text) {
             fs::create_directories(dir / "templates/Prefabs");
             std::ofstream(dir / "templates/Prefabs/Deep.json", std::ios::binary | std::ios::trunc) << text;
             templates.rescan();
             templates.releaseUnused();
             return templates.loadTemplate("Prefabs/Deep") != nullptr;
         }},
        {"atlas",
         [&](const std::string& text) {
             std::ofstream(dir / "atlas.json", std::ios::binary | std::ios::trunc) << text;
             // Read, it goes on to its picture (which this test does not have).
             std::string error;
             platform::render::AtlasLibrary::loadFile((dir / "atlas.json").string(), "atlas", &error);
             return error.find("is not a valid description") == std::string::npos;
         }},
        {"announcement list", [](const std::string& text) { return com::varn::social::parseAnnouncementList("[" + text + "]").has_value(); }},
        {"chat log",
         [](const std::string& text) {
             using com::varn::manager::chat::ChatManager;
             const std::string entry = "{\"" + ChatManager::TAG_CONTTEXT + "\": \"a\", \"" + ChatManager::TAG_TIME + "\": \"b\", ";
             return !ChatManager::serialize("[" + entry + text.substr(1) + "]").empty();
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        // Within the bound the document is read (the lists count one level under the object).
        EXPECT_TRUE(reader.reads(deepDocument(platform::lang::kMaxJsonDepth - 3)));
        EXPECT_FALSE(reader.reads(deepDocument(platform::lang::kMaxJsonDepth + 1)));
        EXPECT_FALSE(reader.reads(deepDocument(200000)));
    }
}
