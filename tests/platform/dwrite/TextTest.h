// The text stand-in's test fixture: a factory, formats and layouts through the public entry point,
// and the font's own numbers read with FreeType and HarfBuzz for comparison.
#pragma once

#include <dwrite.h>
#include <standin/Reference.h>
#include <standin/TextDrawing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TextTest {

template <class T>
using Ref = StandIn::Reference<T>;

inline constexpr const WCHAR* sans = L"DejaVu Sans";

// DejaVu Sans as its files say: the horizontal header's metrics and HarfBuzz's shaped advances.
class FontNumbers {
public:
    explicit FontNumbers(const char* family = "DejaVu Sans");

    // Ascent + descent + line gap at a size, in pixels.
    double LineHeight(double size) const { return (m_ascent + m_descent + m_lineGap) * size / m_unitsPerEm; }
    double Ascent(double size) const { return m_ascent * size / m_unitsPerEm; }
    // The sum of the advances HarfBuzz gives the text at a size.
    double Advance(const std::string& utf8, double size) const;

private:
    std::string m_file;
    double m_unitsPerEm = 0;
    double m_ascent = 0;
    double m_descent = 0;
    double m_lineGap = 0;
};

class Fixture : public testing::Test {
protected:
    Fixture();

    Ref<IDWriteTextFormat> Format(FLOAT size = 20, const WCHAR* family = sans,
                                  DWRITE_FONT_WEIGHT weight = DWRITE_FONT_WEIGHT_NORMAL) const;
    Ref<IDWriteTextLayout> Layout(const std::wstring& text, IDWriteTextFormat* format, FLOAT maxWidth = 1000,
                                  FLOAT maxHeight = 1000) const;
    Ref<IDWriteTextLayout> Layout(const std::wstring& text, FLOAT maxWidth = 1000, FLOAT maxHeight = 1000) const;

    static DWRITE_TEXT_METRICS Metrics(IDWriteTextLayout* layout);
    static std::vector<DWRITE_LINE_METRICS> Lines(IDWriteTextLayout* layout);
    static std::vector<DWRITE_CLUSTER_METRICS> Clusters(IDWriteTextLayout* layout);

    Ref<IDWriteFactory> factory;
    static const FontNumbers& font();
};

// The name a getter pair reports (length, then the name with room for the NUL).
template <class Length, class Name>
std::wstring ReadName(Length&& length, Name&& name)
{
    std::wstring result(length(), L'\0');
    EXPECT_EQ(name(result.data(), static_cast<UINT32>(result.size() + 1)), S_OK);
    return result;
}

} // namespace TextTest
