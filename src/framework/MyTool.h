#pragma once
// Small transform and text helpers: one coordinate of a node's position, a
// colour from 0-255 floats, a list-row text shortener and a ratio test.

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace com::varn::manager {

class Extensions {
public:
    static void SetPositionX(platform::Node& t, float v);
    static void SetPositionY(platform::Node& t, float v);
    static void SetPositionZ(platform::Node& t, float v);
    static void SetLocalPositionX(platform::Node& t, float v);
    static void SetLocalPositionY(platform::Node& t, float v);
    static void SetLocalPositionZ(platform::Node& t, float v);
    static void AddLocalPositionX(platform::Node& t, float v);
    static void AddLocalPositionY(platform::Node& t, float v);
    static void AddLocalPositionZ(platform::Node& t, float v);
};

class MyTool {
public:
    static platform::Color GetColor(float r, float g, float b, float a);
    // Without colour tags and later lines; over len bytes (UTF-8), the first
    // len / 2 characters and "...".
    static std::string GetShortString(std::string_view source, int len);
    static bool Approximately(float a, float b, float c);
};

}  // namespace com::varn::manager
