#include "D2DColor.h"

#include <System/NullReferenceException.h>
#include <System/Windows/Media/Color.h>
#include <System/Windows/Media/ColorConverter.h>

#include <d2d1.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

namespace {

// Multiplied, not divided: the two can differ in the last bit.
constexpr float OneOver255 = 1.0f / 255.0f;
static_assert(0xF0 * OneOver255 != 0xF0 / 255.0f);

// A code is its colour as 0xRRGGBB, by the numbers of Direct2D's named colours.
static_assert(std::int32_t(D2DColor::Code::AliceBlue) == 0xF0F8FF);
static_assert(std::int32_t(D2DColor::Code::DarkSlateGray) == 0x2F4F4F);
static_assert(D2DColor::Code::Aqua == D2DColor::Code::Cyan);
static_assert(D2DColor::Code::Fuchsia == D2DColor::Code::Magenta);

float Component(D2DColor::Code code, int shift) noexcept
{
    return static_cast<float>((static_cast<std::int32_t>(code) >> shift) & 0xFF) * OneOver255;
}

} // namespace

D2DColor::D2DColor() noexcept : D2DColor(0.0f, 0.0f, 0.0f, 1.0f) {}

D2DColor::D2DColor(float r, float g, float b, float a) noexcept : m_red(r), m_green(g), m_blue(b), m_alpha(a) {}

D2DColor::D2DColor(Code code) noexcept : D2DColor(code, 1.0f) {}

D2DColor::D2DColor(Code code, float alpha) noexcept
    : D2DColor(Component(code, 16), Component(code, 8), Component(code, 0), alpha)
{
}

D2DColor::D2DColor(const System::Windows::Media::Color& color) noexcept
    : D2DColor(color.get_ScR(), color.get_ScG(), color.get_ScB(), color.get_ScA())
{
}

D2DColor::D2DColor(const D2D1::ColorF& color) noexcept : D2DColor(color.r, color.g, color.b, color.a) {}

System::ref<D2DColor> D2DColor::CreateColor(const System::String& colorString)
{
    const System::Nullable<System::Windows::Media::Color> color =
        System::Windows::Media::ColorConverter::ConvertFromString(colorString);
    if (!color) {
        throw System::NullReferenceException();
    }
    return System::gcnew<D2DColor>(*color);
}

D2D1::ColorF D2DColor::get_D2D1_ColorF() const noexcept
{
    return D2D1::ColorF(m_red, m_green, m_blue, m_alpha);
}

void D2DColor::set_D2D1_ColorF(const D2D1::ColorF& value) noexcept
{
    m_red = value.r;
    m_green = value.g;
    m_blue = value.b;
    m_alpha = value.a;
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
