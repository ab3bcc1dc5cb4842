#pragma once
// Golden pictures of screen tests: the app's screenshot against a PNG in the source tree.

#include <filesystem>
#include <string>

namespace platform {
class App;
}

namespace tk::test {

// Compares the app's screen with `golden`: every channel within 24, at most 0.5 % of the
// pixels may differ (font rasterising differs a little between library versions). With
// TK_UPDATE_GOLDEN=1 in the environment the screenshot is written to `golden` instead. Empty
// when it matches or was written, else why not (a differing picture is kept in the temporary
// folder and named).
std::string compareWithGolden(platform::App& app, const std::filesystem::path& golden);

}  // namespace tk::test
