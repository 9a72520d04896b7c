#include "convert/Transfer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace StandIn::Wic {
namespace {

// The sRGB transfer curve (IEC 61966-2-1): a straight segment near black, a power curve above it.
struct Srgb {
    // Where the straight segment ends, in encoded and in linear values.
    static constexpr float EncodedThreshold = 0.04045f;
    static constexpr float LinearThreshold = 0.0031308f;
    // The straight segment's slope.
    static constexpr float Slope = 12.92f;
    // The power curve: encoded = (1 + Offset) * linear^(1 / Gamma) - Offset.
    static constexpr float Offset = 0.055f;
    static constexpr float Gamma = 2.4f;
};

float Mirrored(float value, float (*curve)(float)) noexcept { return value < 0.0f ? -curve(-value) : curve(value); }

float SrgbToLinearPositive(float value) noexcept
{
    return value <= Srgb::EncodedThreshold ? value / Srgb::Slope
                                           : std::pow((value + Srgb::Offset) / (1.0f + Srgb::Offset), Srgb::Gamma);
}

float LinearToSrgbPositive(float value) noexcept
{
    return value <= Srgb::LinearThreshold ? value * Srgb::Slope
                                          : (1.0f + Srgb::Offset) * std::pow(value, 1.0f / Srgb::Gamma) - Srgb::Offset;
}

} // namespace

float SrgbToLinear(float value) noexcept { return Mirrored(value, SrgbToLinearPositive); }

float LinearToSrgb(float value) noexcept { return Mirrored(value, LinearToSrgbPositive); }

float HalfToFloat(std::uint16_t half) noexcept
{
    const std::uint32_t sign = (half & 0x8000u) << 16;
    const std::uint32_t exponent = (half >> 10) & 0x1Fu;
    const std::uint32_t mantissa = half & 0x3FFu;
    if (exponent == 0) {
        const float magnitude = std::ldexp(static_cast<float>(mantissa), -24);
        return sign != 0 ? -magnitude : magnitude;
    }
    if (exponent == 0x1F)
        return std::bit_cast<float>(sign | 0x7F800000u | (mantissa << 13));
    return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
}

std::uint16_t FloatToHalf(float value) noexcept
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000u);
    const float magnitude = std::fabs(value);
    if (std::isnan(value))
        return static_cast<std::uint16_t>(sign | 0x7E00u);
    if (magnitude >= 65520.0f)
        return static_cast<std::uint16_t>(sign | 0x7C00u);
    if (magnitude < 6.103515625e-05f) {
        // Subnormal: a multiple of 2^-24, rounded to nearest even.
        const auto units = static_cast<std::uint32_t>(std::nearbyint(magnitude * 16777216.0f));
        return static_cast<std::uint16_t>(sign | units);
    }
    const std::uint32_t absolute = bits & 0x7FFFFFFFu;
    // Round to nearest even on the 13 dropped mantissa bits.
    const std::uint32_t rounded = absolute + 0x0FFFu + ((absolute >> 13) & 1u);
    return static_cast<std::uint16_t>(sign | ((rounded - (112u << 23)) >> 13));
}

std::uint32_t ToUnsigned(float value, std::uint32_t maximum) noexcept
{
    const double scaled = static_cast<double>(value) * maximum + 0.5;
    if (!(scaled > 0.0))
        return 0;
    return scaled >= maximum ? maximum : static_cast<std::uint32_t>(scaled);
}

} // namespace StandIn::Wic
