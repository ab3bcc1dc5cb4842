/*
 * Keeps RGBA pixels together with an id that stands for their contents, moves them to and from PNG
 * through libpng's simplified API, and compares two pictures. New pictures, copies and changed
 * pixels draw a fresh id from one counter, while a move carries the id along. Both loaders start a
 * read in their own way and hand over to finishRead(), which replaces the caller's picture only on
 * success.
 */
#include "platform/render/Image.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace platform::render {

namespace {
// Counts from 1, which leaves 0 to default-constructed pictures. The atomic lets pictures be made
// on several threads without sharing an id.
std::uint64_t nextImageId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

// A side of zero or less becomes 0, which leaves no pixels. The pixel count reads m_width and
// m_height, so they must stay declared before m_pixels.
Image::Image(int width, int height, Rgba fill)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill),
      m_id(nextImageId()) {}

Image::Image(const Image& other)
    : m_width(other.m_width), m_height(other.m_height), m_pixels(other.m_pixels), m_id(nextImageId()) {}

Image& Image::operator=(const Image& other) {
    // Self-assignment changes no contents, so the id stays and cached textures remain usable.
    if (this != &other) {
        m_width = other.m_width;
        m_height = other.m_height;
        m_pixels = other.m_pixels;
        m_id = nextImageId();
    }
    return *this;
}

void Image::renewId() { m_id = nextImageId(); }

Image Image::grayscale() const {
    Image out(m_width, m_height);
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const Rgba c = m_pixels[i];
        // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
        // 1000 = 76, and white stays at 255.
        const auto l = static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
        out.m_pixels[i] = {l, l, l, c.a};
    }
    return out;
}

namespace {
// Takes over a png_image whose header has been read. Each failing path frees it; on success libpng
// has already released its state at the end of the read.
bool finishRead(png_image& img, const std::string& what, Image& out, std::string* error) {
    img.format = PNG_FORMAT_RGBA;
    constexpr png_uint_32 kMaxSide = 8192;
    // The limit caps the buffer at 8192 * 8192 * 4 bytes, or 256 MiB, before anything is
    // allocated, and keeps the casts to int in range.
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide) {
        png_image_free(&img);
        setError(error, "PNG " + what + " has an unsupported size");
        return false;
    }
    Image result(static_cast<int>(img.width), static_cast<int>(img.height));
    // A row stride of 0 means tightly packed rows, which is how Image stores them.
    if (!png_image_finish_read(&img, nullptr, result.data(), 0, nullptr)) {
        setError(error, "cannot decode PNG " + what + ": " + img.message);
        png_image_free(&img);
        return false;
    }
    out = std::move(result);
    return true;
}
}  // namespace

bool loadPng(const std::string& path, Image& out, std::string* error) {
    png_image img{};
    // libpng checks the version field first and refuses a structure where it is not set.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        setError(error, "cannot read PNG " + path + ": " + img.message);
        png_image_free(&img);
        return false;
    }
    return finishRead(img, path, out, error);
}

bool loadPngFromMemory(const void* data, std::size_t size, Image& out, std::string* error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!data || size == 0 || !png_image_begin_read_from_memory(&img, data, size)) {
        setError(error, std::string("cannot read PNG bytes: ") + img.message);
        png_image_free(&img);
        return false;
    }
    return finishRead(img, "bytes", out, error);
}

bool savePng(const std::string& path, const Image& image, std::string* error) {
    if (image.empty()) {
        setError(error, "cannot write an empty picture to " + path);
        return false;
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width());
    img.height = static_cast<png_uint_32>(image.height());
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, path.c_str(), 0, image.data(), 0, nullptr)) {
        setError(error, "cannot write PNG " + path + ": " + img.message);
        png_image_free(&img);
        return false;
    }
    return true;
}

// Pictures of different sizes return at once with both counts at 0, so look at sameSize first. A
// pixel's difference is its largest channel difference: (10, 20, 30, 255) against (12, 20, 25,
// 255) gives 5, which counts at tolerance 4 but not at 5.
ImageDiff compareImages(const Image& a, const Image& b, int tolerance) {
    ImageDiff diff;
    diff.sameSize = a.width() == b.width() && a.height() == b.height();
    if (!diff.sameSize) return diff;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.pixel(x, y);
            const Rgba q = b.pixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                    std::abs(p.a - q.a)});
            // Recorded whatever the tolerance, so it also shows differences that were let pass.
            diff.maxChannelDelta = std::max(diff.maxChannelDelta, d);
            if (d > tolerance) ++diff.differingPixels;
        }
    }
    return diff;
}

}  // namespace platform::render
