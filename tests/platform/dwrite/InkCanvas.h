// A transparent surface that a layout draws on in opaque black, and where its ink lies.
#pragma once

#include <dwrite.h>
#include <standin/Reference.h>
#include <standin/TextDrawing.h>

#include <cairo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace TextTest {

class InkCanvas {
public:
    InkCanvas(int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_cr(cairo_create(m_surface))
    {
        cairo_set_source_rgb(m_cr, 0, 0, 0);
    }
    InkCanvas(const InkCanvas&) = delete;
    InkCanvas& operator=(const InkCanvas&) = delete;
    ~InkCanvas()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }

    cairo_t* cr() const { return m_cr; }
    int width() const { return cairo_image_surface_get_width(m_surface); }
    int height() const { return cairo_image_surface_get_height(m_surface); }

    // Draws the layout with its box's top left at (x, y), anti-aliased.
    void Draw(IDWriteTextLayout* layout, FLOAT x, FLOAT y)
    {
        StandIn::Reference<StandIn::ITextDrawing> drawing;
        ASSERT_EQ(layout->QueryInterface(StandIn::IID_ITextDrawing, reinterpret_cast<void**>(drawing.Receive())), S_OK);
        EXPECT_EQ(drawing->DrawOnCairo(m_cr, x, y, TRUE), S_OK);
    }

    std::uint8_t Alpha(int x, int y) const
    {
        cairo_surface_flush(m_surface);
        const unsigned char* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    }

    // The bounding box of every pixel with any ink, as {left, top, right, bottom} (exclusive ends);
    // {width, height, 0, 0} when nothing is drawn.
    std::array<int, 4> Ink() const
    {
        std::array<int, 4> box{width(), height(), 0, 0};
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (Alpha(x, y) != 0)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
        return box;
    }

    // The first column with ink and the column past the last; {width, 0} when nothing is drawn.
    std::pair<int, int> InkColumns() const
    {
        const std::array<int, 4> box = Ink();
        return {box[0], box[2]};
    }

    // Whether every pixel is either untouched or fully inked (aliased drawing).
    bool OnlyFullOrEmpty() const
    {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (Alpha(x, y) != 0 && Alpha(x, y) != 255)
                    return false;
        return true;
    }

    std::size_t Hash() const
    {
        std::size_t hash = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                hash = hash * 31 + Alpha(x, y);
        return hash;
    }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

} // namespace TextTest
