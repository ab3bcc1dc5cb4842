/*
 * Writes a PNG filled with one colour, as 8-bit RGBA: a single row is built once and written
 * height times. It returns true only if libpng finished and the file closed without error.
 */
#include "app/SolidPng.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace app {
namespace {

png_byte channel(float v) { return static_cast<png_byte>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

bool writeSolidPng(const std::filesystem::path& file, int width, int height, platform::Color color) {
    if (width <= 0 || height <= 0) return false;
    FILE* fp = std::fopen(file.c_str(), "wb");
    if (!fp) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(fp);
        return false;
    }
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
        row[x * 4 + 0] = channel(color.r);
        row[x * 4 + 1] = channel(color.g);
        row[x * 4 + 2] = channel(color.b);
        row[x * 4 + 3] = channel(color.a);
    }
    // libpng reports an error by jumping back to the setjmp, which leads to the cleanup with ok
    // still false. volatile keeps ok's value defined after such a jump.
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, fp);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may only show here.
    bool closed = std::fclose(fp) == 0;
    return closed && ok;
}

}  // namespace app
