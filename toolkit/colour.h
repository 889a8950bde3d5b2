// Colours as the desktop stores them: 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace toolkit {

using Colour = std::uint32_t;

inline constexpr std::uint8_t red_of(Colour c) { return c & 0xFF; }
inline constexpr std::uint8_t green_of(Colour c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t blue_of(Colour c) { return (c >> 16) & 0xFF; }

}
