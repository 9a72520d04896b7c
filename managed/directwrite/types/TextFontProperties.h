// DirectWrite::Types::TextFontProperties: the font a text format is made from.
#pragma once

#include <System/Object.h>
#include <System/String.h>
#include <System/Windows/FontStretch.h>
#include <System/Windows/FontStyle.h>
#include <System/Windows/FontWeight.h>

#include <cstdint>

namespace Implementation::DirectWrite {
class TextFontProperties;
}

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

class TextFontProperties : public System::Object {
public:
    // The platform's font weights, by the same numbers.
    enum class FontWeightOption : std::int32_t {
        Thin = 100,
        ExtraLight = 200,
        UltraLight = 200,
        Light = 300,
        Normal = 400,
        Regular = 400,
        Medium = 500,
        DemiBold = 600,
        SemiBold = 600,
        Bold = 700,
        ExtraBold = 800,
        UltraBold = 800,
        Black = 900,
        Heavy = 900,
        ExtraBlack = 950,
        UltraBlack = 950,
    };

    // The platform's font styles, by the same numbers.
    enum class FontStyleOption : std::int32_t {
        Normal = 0,
        Oblique = 1,
        Italic = 2,
    };

    // The platform's font stretches, by the same numbers.
    enum class FontStretchOption : std::int32_t {
        Undefined = 0,
        UltraCondensed = 1,
        ExtraCondensed = 2,
        Condensed = 3,
        SemiCondensed = 4,
        Normal = 5,
        Medium = 5,
        SemiExpanded = 6,
        Expanded = 7,
        ExtraExpanded = 8,
        UltraExpanded = 9,
    };

    TextFontProperties(System::String fontFamily, System::String localeName, float size, FontWeightOption weight,
                       FontStyleOption style, FontStretchOption stretch);
    // Weight, style and stretch Normal.
    TextFontProperties(System::String fontFamily, System::String localeName, float size);
    // Size 1, weight, style and stretch Normal.
    TextFontProperties(System::String fontFamily, System::String localeName);
    // An empty locale, size 1, weight, style and stretch Normal.
    explicit TextFontProperties(System::String fontFamily);

    // The family name.
    System::String get_FontFamily() const { return m_fontFamily; }
    void set_FontFamily(System::String value) { m_fontFamily = std::move(value); }
    // The locale name; empty for the platform's default.
    System::String get_LocaleName() const { return m_localeName; }
    void set_LocaleName(System::String value) { m_localeName = std::move(value); }
    FontWeightOption get_FontWeight() const noexcept { return m_fontWeight; }
    void set_FontWeight(FontWeightOption value) noexcept { m_fontWeight = value; }
    FontStyleOption get_FontStyle() const noexcept { return m_fontStyle; }
    void set_FontStyle(FontStyleOption value) noexcept { m_fontStyle = value; }
    FontStretchOption get_FontStretch() const noexcept { return m_fontStretch; }
    void set_FontStretch(FontStretchOption value) noexcept { m_fontStretch = value; }
    // The size in device-independent pixels.
    float get_FontSize() const noexcept { return m_fontSize; }
    void set_FontSize(float value) noexcept { m_fontSize = value; }

    // The option of a WPF weight; a weight none of FontWeights names gives Normal.
    static FontWeightOption ConvertFontWeight(System::Windows::FontWeight weight);
    // Italic and Oblique keep their meaning; any other style gives Normal.
    static FontStyleOption ConvertFontStyle(System::Windows::FontStyle style);
    // The option of a WPF stretch; any stretch not named below Normal gives Normal.
    static FontStretchOption ConvertFontStretch(System::Windows::FontStretch stretch);

    // Internal: used by the library itself, not part of the public API.

    // Fills the font part of a native record; its font collection is left as it is.
    void SetNativeFontProperties(Implementation::DirectWrite::TextFontProperties& properties) const;
    // A new native record filled as above.
    Implementation::DirectWrite::TextFontProperties get_NativeFontProperties() const;

private:
    System::String m_fontFamily;
    System::String m_localeName;
    FontWeightOption m_fontWeight;
    FontStyleOption m_fontStyle;
    FontStretchOption m_fontStretch;
    float m_fontSize;
};

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
