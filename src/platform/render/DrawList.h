#pragma once
// What one frame draws: a flat, ordered list of commands in screen pixels
// (origin top left, y down). The UI builds it; every backend consumes it, and
// tests assert on it through the recording backend.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace platform::render {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr bool contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
    // Overlap of two rectangles; zero size when they do not meet.
    Rect intersect(const Rect& o) const;
};

// How a command's pixels are produced, from the shader named by its material.
enum class DrawMode { Normal, Gray };

enum class DrawKind {
    Fill,         // a solid rectangle in `color`
    Image,        // `image` (its `src` part) stretched over `dst`, tinted by `color`
    Placeholder,  // art that is missing: a bevelled box of its `placeholder` kind in `color`
    Text,         // `runs`, each at its offset from `dst`'s top left
};

// What a missing picture stands for; it picks the placeholder's colour and bevel: a button
// stands out, a frame is raised a little, an icon is sunk in, a background is nearly flat.
enum class PlaceholderKind { Frame, Button, Icon, Background };

// "frame", "button", "icon", "background"; nothing for another name.
std::optional<PlaceholderKind> parsePlaceholderKind(std::string_view name);
// The untinted colour of a placeholder of that kind; light, so that a tint still shows.
Color placeholderColor(PlaceholderKind kind);

enum class TextEffect { None, Shadow, Outline };

struct TextRun {
    std::string text;  // UTF-8
    Color color;
    float x = 0;  // offset of the run's left edge from the command's left, pixels
    float y = 0;  // offset of the run's line top from the command's top, pixels
};

struct DrawCommand {
    DrawKind kind = DrawKind::Fill;
    Rect dst;
    float angle = 0;  // degrees, clockwise on screen, around the centre of `dst`
    Color color;
    DrawMode mode = DrawMode::Normal;

    std::shared_ptr<const Image> image;
    Rect src;  // pixels of `image`

    std::string name;  // sprite name of a placeholder, the plain text of a label
    std::string node;  // path of the node that drew it, for tests and debugging

    // Placeholder only.
    PlaceholderKind placeholder = PlaceholderKind::Frame;
    bool showName = false;  // writes `name` on the box (a debugging aid)
    std::string caption;    // what the picture shows, written across the box so it can be read

    // Text only.
    float fontSize = 0;  // pixels
    std::vector<TextRun> runs;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 1};
    float effectDistance = 1;  // pixels

    // Clipping by the panel that owns the widget.
    bool clipped = false;
    Rect clip;
    float softnessX = 0, softnessY = 0;  // soft edge widths inside `clip`, pixels
};

// A 3D figure drawn as a placeholder: a standing body seen through a game camera. The
// backends draw figures before the commands, in list order (far to near).
struct FigureCommand {
    std::string node;     // path of the figure's node
    std::string name;     // the node's name, written on the figure
    Vec3 position;        // world position of its feet
    float facing = 0;     // yaw in degrees (0 faces +z, the camera's usual forward)
    float facingOnScreen = 0;  // the facing direction on screen, degrees clockwise from right
    int layer = 0;
    Vec3 scale{1, 1, 1};  // world scale (negative when mirrored)
    float alpha = 1;
    Color color;          // body colour, derived from the name, tinted by the material
    std::string clip;     // the animation clip playing, "" when none
    Rect bounds;          // screen pixels
    float depth = 0;      // distance in front of the camera
    float fog = 0;        // share of the fog colour, 0..1
    Color fogColor;
    int renderQueue = 2000;
};

struct DrawList {
    int width = 0;
    int height = 0;
    Color clearColor{0, 0, 0, 1};
    std::vector<FigureCommand> figures;
    std::vector<DrawCommand> commands;

    void clear() {
        figures.clear();
        commands.clear();
    }
    // First figure drawn by the node at `path`, or null.
    const FigureCommand* findFigure(std::string_view path) const;
    // First command whose name is `name`, or null.
    const DrawCommand* find(std::string_view name) const;
    // First command drawn by the node at `path`, or null.
    const DrawCommand* findByNode(std::string_view path) const;
};

}  // namespace platform::render
