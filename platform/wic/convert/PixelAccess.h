// Reads rows of one pixel format into the hub format and writes them back.
#pragma once

#include "convert/Rgba.h"
#include "formats/PixelFormatTable.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace StandIn::Wic {

class PaletteMatcher;

// Fixed and floating-point formats (and RGBE) hold linear (scRGB) light, the others the sRGB
// curve; premultiplication applies in the format's own domain. Rows start at bit 0.
class PixelAccess {
public:
    // Nothing for formats without pixels (DontCare). Indexed formats read and write through the
    // palette (0xAARRGGBB); writing them needs one.
    static std::optional<PixelAccess> For(const PixelFormatDescription& format, std::span<const WICColor> palette);

    PixelAccess(PixelAccess&&) noexcept;
    PixelAccess& operator=(PixelAccess&&) noexcept;
    ~PixelAccess();

    // keepAlpha: whether the colour is wanted apart from alpha; when not (the target has no alpha)
    // premultiplied colour is kept as stored, which is the image over black.
    void ReadRow(const BYTE* row, UINT width, Rgba* pixels, bool keepAlpha) const;
    void WriteRow(const Rgba* pixels, UINT width, BYTE* row) const;

    // Whether the format carries alpha apart from colour (indexed formats may, through the palette).
    bool KeepsAlpha() const noexcept;

    // Roles of the stored elements of a pixel, in storage order.
    enum class Role : unsigned char { Red, Green, Blue, Alpha, Gray, Cyan, Magenta, Yellow, Black, None };

private:
    struct Element {
        float (*read)(const BYTE* at) noexcept;
        void (*write)(BYTE* at, float value) noexcept;
        UINT bytes;
    };

    // Formats whose pixels are whole elements (8-bit and wider).
    struct Elements {
        Element element;
        UINT perPixel;
        std::array<Role, 9> roles;
    };

    // Formats packed into one word (BGR565, BGR101010, RGBE, ...).
    struct Packed {
        void (*read)(const BYTE* at, float (&channels)[4]) noexcept;
        void (*write)(BYTE* at, const float (&channels)[4]) noexcept;
    };

    explicit PixelAccess(const PixelFormatDescription& format) noexcept;

    // Set up the reading and writing of the format's kind; false when it has none.
    bool UsePalette(std::span<const WICColor> palette);
    bool UsePacked();
    bool UseElements();

    void ReadNative(const BYTE* row, UINT x, float (&channels)[4]) const;
    void WriteNative(BYTE* row, UINT x, const float (&channels)[4]) const;
    void ReadElements(const BYTE* pixel, float (&channels)[4]) const;
    void WriteElements(BYTE* pixel, const float (&channels)[4]) const;
    void ReadIndexedRow(const BYTE* row, UINT width, Rgba* pixels) const;
    void WriteIndexedRow(const Rgba* pixels, UINT width, BYTE* row) const;

    const PixelFormatDescription* m_format;
    bool m_linear = false;
    std::optional<Elements> m_elements;
    std::optional<Packed> m_packed;
    std::span<const WICColor> m_palette;
    std::unique_ptr<PaletteMatcher> m_matcher;
};

} // namespace StandIn::Wic
