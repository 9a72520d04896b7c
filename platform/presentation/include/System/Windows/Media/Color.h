// System::Windows::Media::Color: a colour as 8-bit sRGB and as scRGB (linear-light) floats.
#pragma once

#include <System/Windows/Media/Detail/SrgbTransfer.h>

#include <cstdint>

namespace System::Windows::Media {

// A value type; a default instance holds zeros (transparent black). Each component is kept both
// ways, and setting one form sets the other: the 8-bit R, G, B follow the sRGB transfer curve of the
// linear ScR, ScG, ScB; alpha is linear in both (A = ScA x 255).
class Color final {
public:
    constexpr Color() noexcept = default;

    static constexpr Color FromArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept
    {
        Color color;
        color.m_a = a;
        color.m_r = r;
        color.m_g = g;
        color.m_b = b;
        color.m_scA = LinearAlpha(a);
        color.m_scR = Detail::SrgbToLinear[r];
        color.m_scG = Detail::SrgbToLinear[g];
        color.m_scB = Detail::SrgbToLinear[b];
        return color;
    }
    // Opaque.
    static constexpr Color FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept
    {
        return FromArgb(0xFF, r, g, b);
    }
    // The floats are kept as given; the bytes are clamped to 0 to 255 (NaN gives 0).
    static Color FromScRgb(float a, float r, float g, float b) noexcept;

    constexpr std::uint8_t get_A() const noexcept { return m_a; }
    constexpr std::uint8_t get_R() const noexcept { return m_r; }
    constexpr std::uint8_t get_G() const noexcept { return m_g; }
    constexpr std::uint8_t get_B() const noexcept { return m_b; }
    void set_A(std::uint8_t value) noexcept;
    void set_R(std::uint8_t value) noexcept;
    void set_G(std::uint8_t value) noexcept;
    void set_B(std::uint8_t value) noexcept;

    constexpr float get_ScA() const noexcept { return m_scA; }
    constexpr float get_ScR() const noexcept { return m_scR; }
    constexpr float get_ScG() const noexcept { return m_scG; }
    constexpr float get_ScB() const noexcept { return m_scB; }
    void set_ScA(float value) noexcept;
    void set_ScR(float value) noexcept;
    void set_ScG(float value) noexcept;
    void set_ScB(float value) noexcept;

    friend constexpr bool operator==(const Color&, const Color&) noexcept = default;

private:
    static constexpr float LinearAlpha(std::uint8_t a) noexcept { return a / 255.0f; }

    std::uint8_t m_a = 0;
    std::uint8_t m_r = 0;
    std::uint8_t m_g = 0;
    std::uint8_t m_b = 0;
    float m_scA = 0.0f;
    float m_scR = 0.0f;
    float m_scG = 0.0f;
    float m_scB = 0.0f;
};

} // namespace System::Windows::Media
