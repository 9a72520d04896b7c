// Text drawn through the native wrappers on the real stand-ins: a render target over a new imaging
// bitmap, cleared to black, on which text is drawn in white, and the pixels it left.
#pragma once

#include "native/d2d/D2DFactory.h"
#include "native/d2d/rendertargets/RenderTarget.h"
#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextLayout.h"
#include "native/wic/BitmapCreateOptions.h"
#include "native/wic/ImagingFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

// The blue channel of every pixel: white text on black shows as its coverage.
struct TextPicture {
    UINT width = 0;
    UINT height = 0;
    std::vector<std::uint8_t> blue;

    std::uint8_t At(UINT x, UINT y) const { return blue[std::size_t{y} * width + x]; }

    // The box of every pixel with any ink, {left, top, right, bottom} with exclusive ends; an empty
    // picture gives right <= left.
    std::vector<int> Ink() const
    {
        std::vector<int> box{int(width), int(height), 0, 0};
        for (UINT y = 0; y < height; ++y)
            for (UINT x = 0; x < width; ++x)
                if (At(x, y) != 0)
                    box = {std::min(box[0], int(x)), std::min(box[1], int(y)), std::max(box[2], int(x) + 1),
                           std::max(box[3], int(y) + 1)};
        return box;
    }

    double Coverage() const
    {
        double sum = 0;
        for (const std::uint8_t value : blue)
            sum += value / 255.0;
        return sum;
    }

    bool HasPartialPixels() const
    {
        return std::any_of(blue.begin(), blue.end(), [](std::uint8_t value) { return value != 0 && value != 255; });
    }

    bool operator==(const TextPicture&) const = default;
};

class TextCanvas {
public:
    TextCanvas(const Implementation::WIC::ImagingFactory& imaging, const Implementation::D2D::D2DFactory& direct2D,
               UINT width, UINT height)
        : m_width(width), m_height(height), m_bitmap(imaging.CreateBitmap(Implementation::WIC::BitmapCreateOptions(
                                                 width, height, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad))),
          m_target(MakeTarget(direct2D, m_bitmap))
    {
        m_target.BeginDraw();
        m_target.Clear(D3DCOLORVALUE{0, 0, 0, 1});
    }

    Implementation::D2D::RenderTargets::RenderTarget& Target() { return m_target; }

    Implementation::COM::Interface<ID2D1Brush> Brush(float opacity = 1.0F)
    {
        const D2D1_BRUSH_PROPERTIES properties{opacity, D2D1::IdentityMatrix()};
        return Implementation::COM::Interface<ID2D1Brush>(
            m_target.CreateSolidColorBrush(D3DCOLORVALUE{1, 1, 1, 1}, properties));
    }

    void Draw(const Implementation::DirectWrite::TextLayout& layout, float x, float y, float opacity = 1.0F)
    {
        m_target.DrawTextLayout(Implementation::D2D::Math::Point2D<float>(x, y), layout.GetInterface(), Brush(opacity),
                                D2D1_DRAW_TEXT_OPTIONS_NONE);
    }

    // Ends the frame, which must succeed, and reads the pixels.
    TextPicture Finish()
    {
        EXPECT_EQ(m_target.EndDraw(nullptr, nullptr), S_OK);
        std::vector<std::uint8_t> bytes(std::size_t{m_width} * m_height * 4);
        EXPECT_EQ(m_bitmap->CopyPixels(nullptr, m_width * 4, static_cast<UINT>(bytes.size()), bytes.data()), S_OK);
        TextPicture picture{m_width, m_height, std::vector<std::uint8_t>(std::size_t{m_width} * m_height)};
        for (std::size_t i = 0; i < picture.blue.size(); ++i)
            picture.blue[i] = bytes[i * 4];
        return picture;
    }

private:
    static Implementation::COM::Interface<ID2D1RenderTarget>
    MakeTarget(const Implementation::D2D::D2DFactory& direct2D, const Implementation::COM::Interface<IWICBitmap>& bitmap)
    {
        D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties();
        return direct2D.CreateWICBitmapRenderTarget(bitmap, properties);
    }

    UINT m_width;
    UINT m_height;
    Implementation::COM::Interface<IWICBitmap> m_bitmap;
    Implementation::D2D::RenderTargets::RenderTarget m_target;
};

// A format of DejaVu Sans at the size, over the factory's installed fonts.
inline Implementation::DirectWrite::TextFormat SansFormat(const Implementation::DirectWrite::DirectWriteFactory& factory,
                                                          float size = 20.0F)
{
    Implementation::DirectWrite::TextFormatProperties properties(L"DejaVu Sans", L"en-us");
    properties.setFontSize(size);
    return Implementation::DirectWrite::TextFormat(factory.CreateTextFormat(properties));
}

inline Implementation::DirectWrite::TextLayout Layout(const Implementation::DirectWrite::DirectWriteFactory& factory,
                                                      const Implementation::DirectWrite::TextFormat& format,
                                                      const std::wstring& text, float width, float height)
{
    return Implementation::DirectWrite::TextLayout(
        factory.CreateTextLayout(Implementation::DirectWrite::TextLayoutProperties(text, width, height), format));
}

} // namespace Testing
