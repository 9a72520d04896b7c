#include "convert/Transfer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace StandIn::Wic {
namespace {

float Mirrored(float value, float (*curve)(float)) noexcept { return value < 0.0f ? -curve(-value) : curve(value); }

float SrgbToLinearPositive(float value) noexcept
{
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgbPositive(float value) noexcept
{
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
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
