/*
 * Changes single coordinates of a node and offers stateless colour, text and ratio helpers. The
 * coordinate setters read the full vector, replace one component and write it back, so the other
 * two keep their values; the Add variants go through the local setters.
 */
#include "framework/MyTool.h"

#include <cmath>
#include <regex>

#include "framework/Utils.h"

namespace com::varn::manager {

void Extensions::SetPositionX(platform::Node& t, float v) {
    auto p = t.position();
    p.x = v;
    t.setPosition(p);
}
void Extensions::SetPositionY(platform::Node& t, float v) {
    auto p = t.position();
    p.y = v;
    t.setPosition(p);
}
void Extensions::SetPositionZ(platform::Node& t, float v) {
    auto p = t.position();
    p.z = v;
    t.setPosition(p);
}
void Extensions::SetLocalPositionX(platform::Node& t, float v) {
    auto p = t.localPosition();
    p.x = v;
    t.setLocalPosition(p);
}
void Extensions::SetLocalPositionY(platform::Node& t, float v) {
    auto p = t.localPosition();
    p.y = v;
    t.setLocalPosition(p);
}
void Extensions::SetLocalPositionZ(platform::Node& t, float v) {
    auto p = t.localPosition();
    p.z = v;
    t.setLocalPosition(p);
}
void Extensions::AddLocalPositionX(platform::Node& t, float v) { SetLocalPositionX(t, t.localPosition().x + v); }
void Extensions::AddLocalPositionY(platform::Node& t, float v) { SetLocalPositionY(t, t.localPosition().y + v); }
void Extensions::AddLocalPositionZ(platform::Node& t, float v) { SetLocalPositionZ(t, t.localPosition().z + v); }

platform::Color MyTool::GetColor(float r, float g, float b, float a) {
    // No clamping: 255 gives 1.0 and 510 gives 2.0.
    return platform::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string MyTool::GetShortString(std::string_view source, int len) {
    // Static, so each pattern is compiled once, on the first call.
    static const std::regex first(Utils::RegexTemplete1);
    static const std::regex second(Utils::RegexTemplete2);
    std::string text = std::regex_replace(std::string(source), first, "");
    // The limit counts bytes, the cut counts characters; a negative len disables shortening.
    if (len >= 0 && text.size() > static_cast<std::size_t>(len)) {
        const std::size_t keep = static_cast<std::size_t>(len / 2);
        std::size_t chars = 0, i = 0;
        for (; i < text.size(); ++i) {
            // Continuation bytes are not counted, so the cut falls before a lead byte: "洛阳会战" (12
            // bytes) with len 6 keeps three characters, "洛阳会...".
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            if (chars == keep) break;
            ++chars;
        }
        text = text.substr(0, i) + "...";
    }
    return std::regex_replace(text, second, "");
}

bool MyTool::Approximately(float a, float b, float c) {
    float q = a / b;
    // One-sided: with c = 1, 9/10 passes and 11/10 fails; 0/0 returns false.
    return !std::isnan(q) && q <= c;
}

}  // namespace com::varn::manager
