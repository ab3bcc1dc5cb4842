#pragma once
// Writes an image of one colour as PNG: the screenshot of a frame that has
// nothing drawn but its clear colour.

#include <filesystem>

#include "platform/core/Math.h"

namespace app {

bool writeSolidPng(const std::filesystem::path& file, int width, int height, platform::Color color);

}  // namespace app
