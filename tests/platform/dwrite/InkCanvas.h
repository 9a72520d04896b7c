// A transparent surface that a layout draws on in opaque black, and the columns its ink reaches.
#pragma once

#include <dwrite.h>
#include <standin/Reference.h>
#include <standin/TextDrawing.h>

#include <cairo.h>

#include <gtest/gtest.h>

#include <algorithm>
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

    // Draws the layout with its box's top left at (x, y), anti-aliased.
    void Draw(IDWriteTextLayout* layout, FLOAT x, FLOAT y)
    {
        StandIn::Reference<StandIn::ITextDrawing> drawing;
        ASSERT_EQ(layout->QueryInterface(StandIn::IID_ITextDrawing, reinterpret_cast<void**>(drawing.Receive())), S_OK);
        EXPECT_EQ(drawing->DrawOnCairo(m_cr, x, y, TRUE), S_OK);
        cairo_surface_flush(m_surface);
    }

    // The first column with ink and the column past the last; {width, 0} when nothing is drawn.
    std::pair<int, int> InkColumns() const
    {
        const int width = cairo_image_surface_get_width(m_surface);
        const int height = cairo_image_surface_get_height(m_surface);
        std::pair<int, int> columns{width, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Alpha(x, y) != 0)
                    columns = {std::min(columns.first, x), std::max(columns.second, x + 1)};
        return columns;
    }

private:
    std::uint8_t Alpha(int x, int y) const
    {
        const unsigned char* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    }

    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

} // namespace TextTest
