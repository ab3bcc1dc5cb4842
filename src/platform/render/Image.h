#pragma once
// RGBA8 pictures in memory, PNG files in and out.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::render {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});
    // A copy is a new picture with an id of its own.
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    Rgba pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    // Changing pixels gives the picture a new id, so that caches load it again.
    void setPixel(int x, int y, Rgba c) {
        m_pixels[index(x, y)] = c;
        renewId();
    }
    const Rgba* data() const { return m_pixels.data(); }
    Rgba* data() {
        renewId();
        return m_pixels.data();
    }

    // Luminance copy with the same alpha (the grey twin of a picture).
    Image grayscale() const;

    // Process-wide unique id of this picture's current contents, for backend caches.
    std::uint64_t id() const { return m_id; }

private:
    void renewId();
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
    std::uint64_t m_id = 0;
};

// Reads an 8-bit RGBA copy of any PNG. Returns false with a reason on failure.
bool loadPng(const std::string& path, Image& out, std::string* error = nullptr);
bool loadPngFromMemory(const void* data, std::size_t size, Image& out, std::string* error = nullptr);
bool savePng(const std::string& path, const Image& image, std::string* error = nullptr);

struct ImageDiff {
    bool sameSize = false;
    int differingPixels = 0;  // pixels where some channel differs by more than the tolerance
    int maxChannelDelta = 0;
};
ImageDiff compareImages(const Image& a, const Image& b, int tolerance);

}  // namespace platform::render
