/*
 * Takes a fresh screenshot, then either makes it the golden picture or loads both PNGs and
 * compares them, reporting each failure as text.
 */
#include "support/Golden.h"

#include <cstdlib>

#include "platform/core/App.h"
#include "platform/render/Image.h"

namespace tk::test {

std::string compareWithGolden(platform::App& app, const std::filesystem::path& golden) {
    // Only the variable's presence counts, so even TK_UPDATE_GOLDEN=0 rewrites the picture.
    if (std::getenv("TK_UPDATE_GOLDEN"))
        return app.saveScreenshot(golden) ? "" : "cannot write " + golden.string();
    const auto actualPath = std::filesystem::temp_directory_path() / ("actual_" + golden.filename().string());
    if (!app.saveScreenshot(actualPath)) return "cannot write " + actualPath.string();
    platform::render::Image expected, actual;
    std::string error;
    if (!platform::render::loadPng(golden.string(), expected, &error)) return error;
    if (!platform::render::loadPng(actualPath.string(), actual, &error)) return error;
    const platform::render::ImageDiff diff = platform::render::compareImages(expected, actual, 24);
    if (!diff.sameSize) return golden.filename().string() + ": the picture has another size; it is " + actualPath.string();
    // Integer division rounds down: 960×640 has 614400 pixels, so 3072 may differ and 3073 fail.
    const long allowed = static_cast<long>(expected.width()) * expected.height() / 200;
    if (diff.differingPixels > allowed)
        return golden.filename().string() + ": " + std::to_string(diff.differingPixels) +
               " pixels differ; the picture is " + actualPath.string();
    // Reached only on a match; the failed comparisons return earlier and so keep the screenshot.
    std::filesystem::remove(actualPath);
    return "";
}

}  // namespace tk::test
