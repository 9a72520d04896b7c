// The sRGB transfer curve (IEC 61966-2-1) from 8-bit components to linear light, as a table built
// at compile time, so that colours made from bytes are constants.
#pragma once

#include <array>
#include <cstdint>

namespace System::Windows::Media::Detail {

// Natural logarithm for y in (0, 1]: y = m x 2^-k with m in [1/2, 1], then the series of
// atanh((m - 1) / (m + 1)), which converges fast there.
consteval double Log(double y)
{
    constexpr double ln2 = 0.69314718055994530942;
    int halvings = 0;
    while (y < 0.5) {
        y *= 2.0;
        ++halvings;
    }
    const double z = (y - 1.0) / (y + 1.0);
    double term = z;
    double sum = 0.0;
    for (int k = 1; k < 40; k += 2) {
        sum += term / k;
        term *= z * z;
    }
    return 2.0 * sum - halvings * ln2;
}

// e^t for t <= 0: the Taylor series at t / 2^n, squared n times.
consteval double Exp(double t)
{
    int halvings = 0;
    while (t < -0.5) {
        t /= 2.0;
        ++halvings;
    }
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= t / k;
        sum += term;
    }
    while (halvings-- > 0) {
        sum *= sum;
    }
    return sum;
}

consteval float LinearFromSrgb(std::uint8_t component)
{
    const double value = component / 255.0;
    if (value <= 0.04045) {
        return static_cast<float>(value / 12.92);
    }
    return static_cast<float>(Exp(2.4 * Log((value + 0.055) / 1.055)));
}

consteval std::array<float, 256> LinearTable()
{
    std::array<float, 256> table{};
    for (int component = 0; component < 256; ++component) {
        table[component] = LinearFromSrgb(static_cast<std::uint8_t>(component));
    }
    return table;
}

// The linear value of each 8-bit sRGB component: 0 gives 0, 255 gives 1.
inline constexpr std::array<float, 256> SrgbToLinear = LinearTable();

} // namespace System::Windows::Media::Detail
