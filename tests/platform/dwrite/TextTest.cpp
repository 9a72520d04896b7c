#include "TextTest.h"

#include "support/FontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <stdexcept>

namespace TextTest {

FontNumbers::FontNumbers(const char* family) : m_file(Testing::FontFileOf(family))
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, m_file.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open " + m_file);
    m_unitsPerEm = face->units_per_EM;
    m_ascent = face->ascender;
    m_descent = -face->descender;
    m_lineGap = face->height - face->ascender + face->descender;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

double FontNumbers::Advance(const std::string& utf8, double size) const
{
    hb_blob_t* blob = hb_blob_create_from_file(m_file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* hbFont = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), static_cast<int>(utf8.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(hbFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    double sum = 0;
    for (unsigned i = 0; i < count; ++i)
        sum += positions[i].x_advance;
    hb_buffer_destroy(buffer);
    hb_font_destroy(hbFont);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return sum * size / m_unitsPerEm;
}

Fixture::Fixture()
{
    IUnknown* made = nullptr;
    EXPECT_EQ(DWriteCreateFactory(DWRITE_FACTORY_TYPE_ISOLATED, IID_IDWriteFactory, &made), S_OK);
    factory = Ref<IDWriteFactory>::Adopt(static_cast<IDWriteFactory*>(made));
}

const FontNumbers& Fixture::font()
{
    static const FontNumbers numbers;
    return numbers;
}

Ref<IDWriteTextFormat> Fixture::Format(FLOAT size, const WCHAR* family, DWRITE_FONT_WEIGHT weight) const
{
    Ref<IDWriteTextFormat> format;
    EXPECT_EQ(factory->CreateTextFormat(family, nullptr, weight, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                        size, L"en-us", format.Receive()),
              S_OK);
    return format;
}

Ref<IDWriteTextLayout> Fixture::Layout(const std::wstring& text, IDWriteTextFormat* format, FLOAT maxWidth,
                                       FLOAT maxHeight) const
{
    Ref<IDWriteTextLayout> layout;
    EXPECT_EQ(factory->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), format, maxWidth, maxHeight,
                                        layout.Receive()),
              S_OK);
    return layout;
}

Ref<IDWriteTextLayout> Fixture::Layout(const std::wstring& text, FLOAT maxWidth, FLOAT maxHeight) const
{
    return Layout(text, Format().get(), maxWidth, maxHeight);
}

DWRITE_TEXT_METRICS Fixture::Metrics(IDWriteTextLayout* layout)
{
    DWRITE_TEXT_METRICS metrics{};
    EXPECT_EQ(layout->GetMetrics(&metrics), S_OK);
    return metrics;
}

std::vector<DWRITE_LINE_METRICS> Fixture::Lines(IDWriteTextLayout* layout)
{
    UINT32 count = 0;
    layout->GetLineMetrics(nullptr, 0, &count);
    std::vector<DWRITE_LINE_METRICS> lines(count);
    EXPECT_EQ(layout->GetLineMetrics(lines.data(), count, &count), S_OK);
    return lines;
}

std::vector<DWRITE_CLUSTER_METRICS> Fixture::Clusters(IDWriteTextLayout* layout)
{
    UINT32 count = 0;
    layout->GetClusterMetrics(nullptr, 0, &count);
    std::vector<DWRITE_CLUSTER_METRICS> clusters(count);
    EXPECT_EQ(layout->GetClusterMetrics(clusters.data(), count, &count), S_OK);
    return clusters;
}

} // namespace TextTest
