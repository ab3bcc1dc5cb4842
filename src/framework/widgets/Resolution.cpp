/*
 * Adapts scene content to the screen's shape in three ways. The help components correct a scale or
 * a clip size in awake, using DisplayFactor. ResolutionTextureAdapter takes the width and height
 * that ResolutionAdapter publishes through its static instance, and so does nothing until that
 * component has started. ResolutionManager answers GetSize from a JSON table, with a formula for
 * ratios the table lacks.
 */
#include "framework/widgets/Resolution.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/lang/Json.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"
#include "startup/ClientApp.h"

#include <algorithm>
#include <cmath>

namespace com::tav::resolution {
namespace {

std::pair<int, int> displaySize(const platform::Component& c) {
    platform::App* app = c.scene().app();
    return app ? std::pair{app->screenWidth(), app->screenHeight()} : std::pair{960, 640};
}

float factorOf(const platform::Component& c) {
    const auto [w, h] = displaySize(c);
    return DisplayFactor(w, h);
}

void adaptScale(platform::Node& node, platform::Vec3 tag, platform::Vec3 addition, float factor) {
    // The result builds on the current scale, so a second run would apply the factor again; z is
    // set to 1 whatever it was.
    const platform::Vec3 s = node.localScale();
    node.setLocalScale({AdaptedScale(s.x, tag.x, addition.x, factor), AdaptedScale(s.y, tag.y, addition.y, factor), 1});
}

}  // namespace

float DisplayFactor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0f;
    const double w = width, h = height;
    // Equals 1 at the reference aspect and falls on either side of it: a ratio of twice or of half
    // the reference gives 0.5.
    return static_cast<float>(std::min(kReferenceAspect / (w / h), (1.0 / kReferenceAspect) / (h / w)));
}

float AdaptedScale(float value, float tag, float addition, float factor) {
    // Only a tag of exactly 1 divides the factor out: value 1, factor 0.8 and addition 2 give 2.5,
    // while another tag gives 2.
    const float base = tag == 1.0f && factor > 0 ? value / factor : value;
    return base * addition;
}

void ResolutionAdapter::awake() { s_instance = this; }

void ResolutionAdapter::start() {
    platform::App* app = scene().app();
    if (app && app->platform() == platform::PlatformKind::IOS) {
        Width = 1280;
        Height = 720;
        return;
    }
    const auto [w, h] = displaySize(*this);
    Width = static_cast<float>(w);
    Height = static_cast<float>(h);
}

void ResolutionAdapter::onDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void ResolutionTextureAdapter::adapt() {
    ResolutionAdapter* adapter = ResolutionAdapter::Instance();
    if (!adapter || !adapter->hasStarted()) return;
    const platform::Vec3 s = node().localScale();
    // The node's own scale records that the size was applied, so repeated calls skip the search
    // for the UIRoot.
    if (s.x == adapter->Width && s.y == adapter->Height) return;
    node().setLocalScale({adapter->Width, adapter->Height, 0});
    for (platform::Node* r : scene().roots()) {
        platform::ui::UIRoot* ui = r->getComponent<platform::ui::UIRoot>();
        if (!ui) ui = r->getComponentInChildren<platform::ui::UIRoot>(true);
        if (!ui) continue;
        ui->setManualHeight(static_cast<int>(adapter->Height));
        break;
    }
}

void ResolutionPanelHelp::awake() {
    auto* panel = node().getComponent<platform::ui::Panel>();
    if (!panel) return;
    const float f = factorOf(*this);
    if (f <= 0) return;
    // The factor is at most 1, so the clip area grows or stays: 800 at a factor of 0.8 becomes
    // 1000.
    panel->clipSize.x /= f;
    panel->clipSize.y /= f;
}

void ResolutionSceneHelp::awake() { adaptScale(node(), scaleTag, additionScale, factorOf(*this)); }

void ResolutionTextureHelp::awake() {
    auto* widget = node().getComponent<platform::ui::Widget>();
    if (!widget) {
        platform::Log::error(node().name());
        return;
    }
    adaptScale(widget->node(), scaleTag, additionScale, factorOf(*this));
}

ResolutionManager& ResolutionManager::Instance() {
    static ResolutionManager m;
    return m;
}

void ResolutionManager::reset() { *this = ResolutionManager(); }

bool ResolutionManager::loadJson(const std::string& text) {
    auto doc = platform::lang::parseJson(text);
    // Nothing has been changed at this point, so unreadable text leaves the old table in place.
    if (!doc || !doc->is_object()) return false;
    m_version = platform::lang::jsonText(*doc, "version", {});
    m_items.clear();
    if (auto it = doc->find("items"); it != doc->end() && it->is_array()) {
        for (const auto& j : *it) {
            ResolutionDefItem item;
            item.width = static_cast<int>(platform::lang::jsonInt(j, "width", 0));
            item.height = static_cast<int>(platform::lang::jsonInt(j, "height", 0));
            item.full = platform::lang::jsonBool(j, "full", false);
            item.size = platform::lang::jsonDouble(j, "size", 0);
            item.aspectRatio = item.height != 0 ? static_cast<double>(item.width) / item.height : 0;
            m_items.push_back(item);
        }
    }
    m_loaded = true;
    return true;
}

double ResolutionManager::calculate(int width, int height, bool full) {
    if (width <= 0 || height <= 0) return 1.0;
    const double base = full ? 800.0 : 720.0;
    const double x = base / 1280.0 * (static_cast<double>(width) / height);
    if (x <= 0) return 1.0;
    // For 1024x768, full has x = 0.833 and returns it, keeping the result at 1 or below; otherwise
    // x = 0.75 and its inverse 1.333 is returned, keeping it at 1 or above.
    return full ? std::min(x, 1.0 / x) : std::max(x, 1.0 / x);
}

double ResolutionManager::GetSize(bool full) {
    platform::App* app = com::oru::core::clientApp();
    // Without an app the table is not consulted: 1280x800 gives 1 for full and about 1.11
    // otherwise.
    return app ? GetSize(app->screenWidth(), app->screenHeight(), full) : calculate(1280, 800, full);
}

double ResolutionManager::GetSize(int width, int height, bool full) {
    if (!m_loaded) {
        platform::App* app = com::oru::core::clientApp();
        auto asset = app ? app->resources().loadText(kTablePath) : nullptr;
        if (!asset || !loadJson(asset->text())) {
            platform::Log::warning("ResolutionManager:::no table " + kTablePath);
            // A failed load counts as done, so later calls go to the formula without loading and
            // warning again.
            m_loaded = true;
        }
    }
    if (height > 0) {
        const double ratio = static_cast<double>(width) / height;
        // Ratios are compared, not sizes, and the first match wins. The tolerance lets 1366x768
        // match a 16:9 entry, as the two are about 0.0009 apart.
        for (const auto& item : m_items)
            if (item.full == full && std::fabs(item.aspectRatio - ratio) < 1e-3) return item.size;
    }
    return calculate(width, height, full);
}

}  // namespace com::tav::resolution
