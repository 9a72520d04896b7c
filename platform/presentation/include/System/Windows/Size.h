// System::Windows::Size: a width and a height, never negative except in Size::Empty.
#pragma once

namespace System::Windows {

// A value type; a default instance is 0 x 0.
class Size final {
public:
    constexpr Size() noexcept = default;
    // ArgumentException when width or height is negative.
    Size(double width, double height);

    // Width and height negative infinity: the one size with negative values.
    static const Size Empty;

    bool get_IsEmpty() const noexcept { return m_width < 0.0; }

    double get_Width() const noexcept { return m_width; }
    // ArgumentException for a negative value, InvalidOperationException on Size::Empty.
    void set_Width(double value);
    double get_Height() const noexcept { return m_height; }
    // ArgumentException for a negative value, InvalidOperationException on Size::Empty.
    void set_Height(double value);

    friend constexpr bool operator==(const Size&, const Size&) noexcept = default;

private:
    struct EmptyTag {};
    constexpr explicit Size(EmptyTag) noexcept;

    // Setting either dimension of Size::Empty is refused.
    void CheckNotEmpty() const;

    double m_width = 0.0;
    double m_height = 0.0;
};

} // namespace System::Windows
