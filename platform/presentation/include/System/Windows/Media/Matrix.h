// System::Windows::Media::Matrix: a 3 x 3 affine transform, of which the six free elements are kept.
#pragma once

namespace System::Windows::Media {

// A value type. Unlike other value types, a default instance is the identity, as in WPF. Rows
// (M11, M12), (M21, M22) and the translation (OffsetX, OffsetY); the third column is (0, 0, 1).
class Matrix final {
public:
    constexpr Matrix() noexcept = default;
    constexpr Matrix(double m11, double m12, double m21, double m22, double offsetX, double offsetY) noexcept
        : m_m11(m11), m_m12(m12), m_m21(m21), m_m22(m22), m_offsetX(offsetX), m_offsetY(offsetY)
    {
    }

    static constexpr Matrix get_Identity() noexcept { return Matrix(); }
    constexpr bool get_IsIdentity() const noexcept { return *this == Matrix(); }

    constexpr double get_M11() const noexcept { return m_m11; }
    constexpr void set_M11(double value) noexcept { m_m11 = value; }
    constexpr double get_M12() const noexcept { return m_m12; }
    constexpr void set_M12(double value) noexcept { m_m12 = value; }
    constexpr double get_M21() const noexcept { return m_m21; }
    constexpr void set_M21(double value) noexcept { m_m21 = value; }
    constexpr double get_M22() const noexcept { return m_m22; }
    constexpr void set_M22(double value) noexcept { m_m22 = value; }
    constexpr double get_OffsetX() const noexcept { return m_offsetX; }
    constexpr void set_OffsetX(double value) noexcept { m_offsetX = value; }
    constexpr double get_OffsetY() const noexcept { return m_offsetY; }
    constexpr void set_OffsetY(double value) noexcept { m_offsetY = value; }

    friend constexpr bool operator==(const Matrix&, const Matrix&) noexcept = default;

private:
    double m_m11 = 1.0;
    double m_m12 = 0.0;
    double m_m21 = 0.0;
    double m_m22 = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
};

} // namespace System::Windows::Media
