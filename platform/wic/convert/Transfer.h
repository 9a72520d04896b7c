// Number conversions shared by the pixel readers and writers.
#pragma once

#include <cstdint>

namespace StandIn::Wic {

// The sRGB curve, extended to negative values and values above 1 by symmetry and continuation, as
// scRGB's linear channels need.
float SrgbToLinear(float value) noexcept;
float LinearToSrgb(float value) noexcept;

// IEEE 754 binary16.
float HalfToFloat(std::uint16_t half) noexcept;
std::uint16_t FloatToHalf(float value) noexcept;

// value (nominally 0..1) as an unsigned integer 0..maximum, rounded and clamped.
std::uint32_t ToUnsigned(float value, std::uint32_t maximum) noexcept;

} // namespace StandIn::Wic
