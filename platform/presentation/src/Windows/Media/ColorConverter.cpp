#include <System/Windows/Media/ColorConverter.h>

#include <System/FormatException.h>
#include <System/Windows/Media/Colors.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace System::Windows::Media {

namespace {

struct NamedColor {
    std::u16string_view name;
    const Color* color;
};

const std::array<NamedColor, 141> NamedColors{{
    {u"AliceBlue", &Colors::AliceBlue},
    {u"AntiqueWhite", &Colors::AntiqueWhite},
    {u"Aqua", &Colors::Aqua},
    {u"Aquamarine", &Colors::Aquamarine},
    {u"Azure", &Colors::Azure},
    {u"Beige", &Colors::Beige},
    {u"Bisque", &Colors::Bisque},
    {u"Black", &Colors::Black},
    {u"BlanchedAlmond", &Colors::BlanchedAlmond},
    {u"Blue", &Colors::Blue},
    {u"BlueViolet", &Colors::BlueViolet},
    {u"Brown", &Colors::Brown},
    {u"BurlyWood", &Colors::BurlyWood},
    {u"CadetBlue", &Colors::CadetBlue},
    {u"Chartreuse", &Colors::Chartreuse},
    {u"Chocolate", &Colors::Chocolate},
    {u"Coral", &Colors::Coral},
    {u"CornflowerBlue", &Colors::CornflowerBlue},
    {u"Cornsilk", &Colors::Cornsilk},
    {u"Crimson", &Colors::Crimson},
    {u"Cyan", &Colors::Cyan},
    {u"DarkBlue", &Colors::DarkBlue},
    {u"DarkCyan", &Colors::DarkCyan},
    {u"DarkGoldenrod", &Colors::DarkGoldenrod},
    {u"DarkGray", &Colors::DarkGray},
    {u"DarkGreen", &Colors::DarkGreen},
    {u"DarkKhaki", &Colors::DarkKhaki},
    {u"DarkMagenta", &Colors::DarkMagenta},
    {u"DarkOliveGreen", &Colors::DarkOliveGreen},
    {u"DarkOrange", &Colors::DarkOrange},
    {u"DarkOrchid", &Colors::DarkOrchid},
    {u"DarkRed", &Colors::DarkRed},
    {u"DarkSalmon", &Colors::DarkSalmon},
    {u"DarkSeaGreen", &Colors::DarkSeaGreen},
    {u"DarkSlateBlue", &Colors::DarkSlateBlue},
    {u"DarkSlateGray", &Colors::DarkSlateGray},
    {u"DarkTurquoise", &Colors::DarkTurquoise},
    {u"DarkViolet", &Colors::DarkViolet},
    {u"DeepPink", &Colors::DeepPink},
    {u"DeepSkyBlue", &Colors::DeepSkyBlue},
    {u"DimGray", &Colors::DimGray},
    {u"DodgerBlue", &Colors::DodgerBlue},
    {u"Firebrick", &Colors::Firebrick},
    {u"FloralWhite", &Colors::FloralWhite},
    {u"ForestGreen", &Colors::ForestGreen},
    {u"Fuchsia", &Colors::Fuchsia},
    {u"Gainsboro", &Colors::Gainsboro},
    {u"GhostWhite", &Colors::GhostWhite},
    {u"Gold", &Colors::Gold},
    {u"Goldenrod", &Colors::Goldenrod},
    {u"Gray", &Colors::Gray},
    {u"Green", &Colors::Green},
    {u"GreenYellow", &Colors::GreenYellow},
    {u"Honeydew", &Colors::Honeydew},
    {u"HotPink", &Colors::HotPink},
    {u"IndianRed", &Colors::IndianRed},
    {u"Indigo", &Colors::Indigo},
    {u"Ivory", &Colors::Ivory},
    {u"Khaki", &Colors::Khaki},
    {u"Lavender", &Colors::Lavender},
    {u"LavenderBlush", &Colors::LavenderBlush},
    {u"LawnGreen", &Colors::LawnGreen},
    {u"LemonChiffon", &Colors::LemonChiffon},
    {u"LightBlue", &Colors::LightBlue},
    {u"LightCoral", &Colors::LightCoral},
    {u"LightCyan", &Colors::LightCyan},
    {u"LightGoldenrodYellow", &Colors::LightGoldenrodYellow},
    {u"LightGray", &Colors::LightGray},
    {u"LightGreen", &Colors::LightGreen},
    {u"LightPink", &Colors::LightPink},
    {u"LightSalmon", &Colors::LightSalmon},
    {u"LightSeaGreen", &Colors::LightSeaGreen},
    {u"LightSkyBlue", &Colors::LightSkyBlue},
    {u"LightSlateGray", &Colors::LightSlateGray},
    {u"LightSteelBlue", &Colors::LightSteelBlue},
    {u"LightYellow", &Colors::LightYellow},
    {u"Lime", &Colors::Lime},
    {u"LimeGreen", &Colors::LimeGreen},
    {u"Linen", &Colors::Linen},
    {u"Magenta", &Colors::Magenta},
    {u"Maroon", &Colors::Maroon},
    {u"MediumAquamarine", &Colors::MediumAquamarine},
    {u"MediumBlue", &Colors::MediumBlue},
    {u"MediumOrchid", &Colors::MediumOrchid},
    {u"MediumPurple", &Colors::MediumPurple},
    {u"MediumSeaGreen", &Colors::MediumSeaGreen},
    {u"MediumSlateBlue", &Colors::MediumSlateBlue},
    {u"MediumSpringGreen", &Colors::MediumSpringGreen},
    {u"MediumTurquoise", &Colors::MediumTurquoise},
    {u"MediumVioletRed", &Colors::MediumVioletRed},
    {u"MidnightBlue", &Colors::MidnightBlue},
    {u"MintCream", &Colors::MintCream},
    {u"MistyRose", &Colors::MistyRose},
    {u"Moccasin", &Colors::Moccasin},
    {u"NavajoWhite", &Colors::NavajoWhite},
    {u"Navy", &Colors::Navy},
    {u"OldLace", &Colors::OldLace},
    {u"Olive", &Colors::Olive},
    {u"OliveDrab", &Colors::OliveDrab},
    {u"Orange", &Colors::Orange},
    {u"OrangeRed", &Colors::OrangeRed},
    {u"Orchid", &Colors::Orchid},
    {u"PaleGoldenrod", &Colors::PaleGoldenrod},
    {u"PaleGreen", &Colors::PaleGreen},
    {u"PaleTurquoise", &Colors::PaleTurquoise},
    {u"PaleVioletRed", &Colors::PaleVioletRed},
    {u"PapayaWhip", &Colors::PapayaWhip},
    {u"PeachPuff", &Colors::PeachPuff},
    {u"Peru", &Colors::Peru},
    {u"Pink", &Colors::Pink},
    {u"Plum", &Colors::Plum},
    {u"PowderBlue", &Colors::PowderBlue},
    {u"Purple", &Colors::Purple},
    {u"Red", &Colors::Red},
    {u"RosyBrown", &Colors::RosyBrown},
    {u"RoyalBlue", &Colors::RoyalBlue},
    {u"SaddleBrown", &Colors::SaddleBrown},
    {u"Salmon", &Colors::Salmon},
    {u"SandyBrown", &Colors::SandyBrown},
    {u"SeaGreen", &Colors::SeaGreen},
    {u"SeaShell", &Colors::SeaShell},
    {u"Sienna", &Colors::Sienna},
    {u"Silver", &Colors::Silver},
    {u"SkyBlue", &Colors::SkyBlue},
    {u"SlateBlue", &Colors::SlateBlue},
    {u"SlateGray", &Colors::SlateGray},
    {u"Snow", &Colors::Snow},
    {u"SpringGreen", &Colors::SpringGreen},
    {u"SteelBlue", &Colors::SteelBlue},
    {u"Tan", &Colors::Tan},
    {u"Teal", &Colors::Teal},
    {u"Thistle", &Colors::Thistle},
    {u"Tomato", &Colors::Tomato},
    {u"Transparent", &Colors::Transparent},
    {u"Turquoise", &Colors::Turquoise},
    {u"Violet", &Colors::Violet},
    {u"Wheat", &Colors::Wheat},
    {u"White", &Colors::White},
    {u"WhiteSmoke", &Colors::WhiteSmoke},
    {u"Yellow", &Colors::Yellow},
    {u"YellowGreen", &Colors::YellowGreen},
}};

[[noreturn]] void RejectToken()
{
    throw FormatException(u"Token is not valid.");
}

bool IsWhiteSpace(char16_t c) noexcept
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u2028' || c == u'\u2029' ||
           c == u'\u3000' || c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u202F' ||
           c == u'\u205F' || c == u'\u0085';
}

std::u16string_view Trimmed(std::u16string_view text) noexcept
{
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char16_t AsciiLower(char16_t c) noexcept
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) noexcept
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char16_t a, char16_t b) { return AsciiLower(a) == AsciiLower(b); });
}

Color NamedColorOf(std::u16string_view name)
{
    const auto found = std::find_if(NamedColors.begin(), NamedColors.end(),
                                    [name](const NamedColor& entry) { return EqualIgnoringCase(entry.name, name); });
    if (found == NamedColors.end()) {
        RejectToken();
    }
    return *found->color;
}

std::uint8_t HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') {
        return static_cast<std::uint8_t>(c - u'0');
    }
    const char16_t lower = AsciiLower(c);
    if (lower >= u'a' && lower <= u'f') {
        return static_cast<std::uint8_t>(lower - u'a' + 10);
    }
    RejectToken();
}

// digits holds 3, 4, 6 or 8 hexadecimal digits, alpha first when there are 4 or 8.
Color HexColor(std::u16string_view digits)
{
    const bool doubled = digits.size() == 3 || digits.size() == 4;
    const bool hasAlpha = digits.size() == 4 || digits.size() == 8;
    if (!doubled && digits.size() != 6 && !hasAlpha) {
        RejectToken();
    }
    const std::size_t width = doubled ? 1 : 2;
    const auto component = [&](std::size_t index) -> std::uint8_t {
        const std::u16string_view part = digits.substr(index * width, width);
        return doubled ? static_cast<std::uint8_t>(HexDigit(part[0]) * 17)
                       : static_cast<std::uint8_t>(HexDigit(part[0]) * 16 + HexDigit(part[1]));
    };
    const std::size_t first = hasAlpha ? 1 : 0;
    return Color::FromArgb(hasAlpha ? component(0) : 0xFF, component(first), component(first + 1),
                           component(first + 2));
}

// A decimal number such as 1, 0.5, -.25 or 1e-3.
float ParseNumber(std::u16string_view token)
{
    if (token.starts_with(u'+')) {
        token.remove_prefix(1);
    }
    std::string narrow;
    for (const char16_t c : token) {
        if (std::u16string_view(u"0123456789+-.eE").find(c) == std::u16string_view::npos) {
            RejectToken();
        }
        narrow.push_back(static_cast<char>(c));
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (error != std::errc() || end != narrow.data() + narrow.size() || narrow.empty()) {
        RejectToken();
    }
    return value;
}

// Numbers separated by white space or by one comma with optional white space around it.
std::vector<float> ParseNumbers(std::u16string_view text)
{
    std::vector<float> numbers;
    const auto skipWhiteSpace = [&text] {
        while (!text.empty() && IsWhiteSpace(text.front())) {
            text.remove_prefix(1);
        }
    };
    skipWhiteSpace();
    while (!text.empty()) {
        std::size_t length = 0;
        while (length < text.size() && text[length] != u',' && !IsWhiteSpace(text[length])) {
            ++length;
        }
        numbers.push_back(ParseNumber(text.substr(0, length)));
        text.remove_prefix(length);
        skipWhiteSpace();
        if (!text.empty() && text.front() == u',') {
            text.remove_prefix(1);
            skipWhiteSpace();
            if (text.empty()) {
                RejectToken();
            }
        }
    }
    return numbers;
}

Color ScRgbColor(std::u16string_view text)
{
    const std::vector<float> values = ParseNumbers(text);
    if (values.size() == 3) {
        return Color::FromScRgb(1.0f, values[0], values[1], values[2]);
    }
    if (values.size() == 4) {
        return Color::FromScRgb(values[0], values[1], values[2], values[3]);
    }
    RejectToken();
}

} // namespace

Nullable<Color> ColorConverter::ConvertFromString(const String& value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::u16string_view text = Trimmed(value.u16());
    if (text.starts_with(u'#')) {
        return HexColor(text.substr(1));
    }
    if (text.starts_with(u"sc#")) {
        return ScRgbColor(text.substr(3));
    }
    return NamedColorOf(text);
}

} // namespace System::Windows::Media
