#include <System/Windows/Media/Color.h>

#include <cmath>

namespace System::Windows::Media {

namespace {

std::uint8_t ToByte(float scaled) noexcept
{
    if (!(scaled > 0.0f)) {
        return 0;
    }
    if (scaled >= 255.0f) {
        return 255;
    }
    return static_cast<std::uint8_t>(scaled + 0.5f);
}

// The inverse of the sRGB transfer curve, rounded to the nearest byte.
std::uint8_t SrgbFromLinear(float value) noexcept
{
    if (!(value > 0.0031308f)) {
        return ToByte(255.0f * 12.92f * value);
    }
    return ToByte(255.0f * (1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f));
}

std::uint8_t AlphaByte(float value) noexcept
{
    return ToByte(255.0f * value);
}

} // namespace

Color Color::FromScRgb(float a, float r, float g, float b) noexcept
{
    Color color;
    color.set_ScA(a);
    color.set_ScR(r);
    color.set_ScG(g);
    color.set_ScB(b);
    return color;
}

void Color::set_A(std::uint8_t value) noexcept
{
    m_a = value;
    m_scA = LinearAlpha(value);
}

void Color::set_R(std::uint8_t value) noexcept
{
    m_r = value;
    m_scR = Detail::SrgbToLinear[value];
}

void Color::set_G(std::uint8_t value) noexcept
{
    m_g = value;
    m_scG = Detail::SrgbToLinear[value];
}

void Color::set_B(std::uint8_t value) noexcept
{
    m_b = value;
    m_scB = Detail::SrgbToLinear[value];
}

void Color::set_ScA(float value) noexcept
{
    m_scA = value;
    m_a = AlphaByte(value);
}

void Color::set_ScR(float value) noexcept
{
    m_scR = value;
    m_r = SrgbFromLinear(value);
}

void Color::set_ScG(float value) noexcept
{
    m_scG = value;
    m_g = SrgbFromLinear(value);
}

void Color::set_ScB(float value) noexcept
{
    m_scB = value;
    m_b = SrgbFromLinear(value);
}

} // namespace System::Windows::Media
