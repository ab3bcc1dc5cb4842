#pragma once
// Colours from 0-255 channels and packed integers, the trait (quality) colours
// of the built-in table "json/trait-color-mapping", and the fixed colours of
// cooldown and server states.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace com::varn::manager {

class Color_ {
public:
    static platform::Color GetColor(int r, int g, int b, int a);
    static platform::Color GetColor(int r, int g, int b);
    // Bits 16-23 red, 8-15 green, 0-7 blue; alpha 1.
    static platform::Color GetColor(int packed);

    // A trait missing from the table gives white, 0xFFFFFFFF and "ffffff".
    static platform::Color GetTraitColor(std::uint8_t trait);
    static int GetTraitColorValue(std::uint8_t trait);
    static std::string GetTraitColorStringValue(std::uint8_t trait);

    static platform::Color GetCdColor(int state);
    static platform::Color GetServerState(int state);

    static bool isLoaed() { return s_loaded; }
    // Forgets the table; the next trait call reads it again.
    static void reset();

private:
    static void readXml();
    static inline bool s_loaded = false;
    static inline std::map<std::uint8_t, platform::Color> traitColorMap;
    static inline std::map<std::uint8_t, int> traitColorValues;
};

}  // namespace com::varn::manager
