#pragma once
// Resolution adaptation. The screens are laid out for 960 x 640 UI units (aspect 1.5); these
// components, carried by templates, stretch panels, pictures and objects once when they are
// created so that they still fill displays of other shapes. A later change of the display's
// size is not followed. ResolutionManager holds camera sizes by aspect ratio.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace com::tav::resolution {

// The aspect ratio the screens are made for: they are laid out for 960 x 640 UI units.
inline constexpr double kReferenceAspect = 960.0 / 640.0;

// min(r / (w / h), (1 / r) / (h / w)) with r the reference aspect: 1 on a 3:2 display, below 1
// on any other shape, so that dividing a size by it enlarges the reference area until it covers
// the display.
float DisplayFactor(int width, int height);
// x' = (x / factor when tag is exactly 1, else x) * addition.
float AdaptedScale(float value, float tag, float addition, float factor);

class ResolutionAdapter : public platform::Component {
    TK_MESSAGES(ResolutionAdapter, platform::Component) {}

    static ResolutionAdapter* Instance() { return s_instance; }
    float Width = 0;
    float Height = 0;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline ResolutionAdapter* s_instance = nullptr;
};

class ResolutionTextureAdapter : public platform::Component {
    TK_MESSAGES(ResolutionTextureAdapter, platform::Component) {}

protected:
    void start() override { adapt(); }
    void update() override { adapt(); }

private:
    void adapt();
};

class ResolutionPanelHelp : public platform::Component {
    TK_MESSAGES(ResolutionPanelHelp, platform::Component) {}

protected:
    void awake() override;
};

class ResolutionSceneHelp : public platform::Component {
    TK_MESSAGES(ResolutionSceneHelp, platform::Component) {}

    platform::Vec3 scaleTag{1, 1, 1};  // x, y used
    platform::Vec3 additionScale{1, 1, 1};

protected:
    void awake() override;
};

class ResolutionTextureHelp : public platform::Component {
    TK_MESSAGES(ResolutionTextureHelp, platform::Component) {}

    platform::Vec3 scaleTag{1, 1, 1};  // x, y used
    platform::Vec3 additionScale{1, 1, 1};

protected:
    void awake() override;
};

class CameraResize : public platform::Component {
    TK_MESSAGES(CameraResize, platform::Component) {}

    platform::NodeRef camera;
};

struct ResolutionDefItem {
    int width = 0;
    int height = 0;
    bool full = false;
    double aspectRatio = 0;
    double size = 0;
};

// Camera sizes by aspect ratio, from the built-in JSON text "json/ResolutionDef".
class ResolutionManager {
public:
    static inline const std::string kTablePath = "json/ResolutionDef";
    static ResolutionManager& Instance();

    // The size for the display of the client app.
    double GetSize(bool full);
    double GetSize(int width, int height, bool full);
    // The formula alone: base 800 (full) or 720, x = base / 1280 * (w / h); full: min(x, 1/x),
    // else max(x, 1/x).
    static double calculate(int width, int height, bool full);

    // Replaces the table (read from the JSON text of a ResolutionDefVersion); false when the
    // text is not one.
    bool loadJson(const std::string& text);
    void reset();

private:
    bool m_loaded = false;
    std::string m_version;
    std::vector<ResolutionDefItem> m_items;
};

}  // namespace com::tav::resolution
