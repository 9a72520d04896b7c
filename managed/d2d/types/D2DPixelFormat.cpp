#include "D2DPixelFormat.h"

#include <System/Windows/Media/PixelFormats.h>

#include <d2d1.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

namespace {

using WpfFormat = System::Windows::Media::PixelFormat;
using WpfFormats = System::Windows::Media::PixelFormats;
using Code = D2DPixelFormat::Code;
using AlphaMode = D2DPixelFormat::AlphaModeOption;

// The conversions hand the format and the alpha mode over as their plain values: each code is the DXGI
// format of its name. The platform header names the formats the stand-ins know; the others keep the
// published numbers.
static_assert(std::int32_t(Code::UNKNOWN) == DXGI_FORMAT_UNKNOWN);
static_assert(std::int32_t(Code::R32G32B32A32_FLOAT) == DXGI_FORMAT_R32G32B32A32_FLOAT);
static_assert(std::int32_t(Code::R16G16B16A16_FLOAT) == DXGI_FORMAT_R16G16B16A16_FLOAT);
static_assert(std::int32_t(Code::R16G16B16A16_UNORM) == DXGI_FORMAT_R16G16B16A16_UNORM);
static_assert(std::int32_t(Code::R8G8B8A8_TYPELESS) == DXGI_FORMAT_R8G8B8A8_TYPELESS);
static_assert(std::int32_t(Code::R8G8B8A8_UNORM) == DXGI_FORMAT_R8G8B8A8_UNORM);
static_assert(std::int32_t(Code::R8G8B8A8_UNORM_SRGB) == DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
static_assert(std::int32_t(Code::R8_UNORM) == DXGI_FORMAT_R8_UNORM);
static_assert(std::int32_t(Code::A8_UNORM) == DXGI_FORMAT_A8_UNORM);
static_assert(std::int32_t(Code::BC1_UNORM) == DXGI_FORMAT_BC1_UNORM);
static_assert(std::int32_t(Code::BC2_UNORM) == DXGI_FORMAT_BC2_UNORM);
static_assert(std::int32_t(Code::BC3_UNORM) == DXGI_FORMAT_BC3_UNORM);
static_assert(std::int32_t(Code::B8G8R8A8_UNORM) == DXGI_FORMAT_B8G8R8A8_UNORM);
static_assert(std::int32_t(Code::B8G8R8X8_UNORM) == DXGI_FORMAT_B8G8R8X8_UNORM);
static_assert(std::int32_t(Code::B8G8R8A8_TYPELESS) == DXGI_FORMAT_B8G8R8A8_TYPELESS);
static_assert(std::int32_t(Code::B8G8R8A8_UNORM_SRGB) == DXGI_FORMAT_B8G8R8A8_UNORM_SRGB);
static_assert(std::int32_t(Code::B8G8R8X8_TYPELESS) == DXGI_FORMAT_B8G8R8X8_TYPELESS);
static_assert(std::int32_t(Code::B8G8R8X8_UNORM_SRGB) == DXGI_FORMAT_B8G8R8X8_UNORM_SRGB);
static_assert(std::int32_t(Code::R32G32B32A32_TYPELESS) == 1);
static_assert(std::int32_t(Code::BC6H_SF16) == 96);
static_assert(std::int32_t(Code::BC7_UNORM_SRGB) == 99);
static_assert(std::int32_t(AlphaMode::Unknown) == D2D1_ALPHA_MODE_UNKNOWN);
static_assert(std::int32_t(AlphaMode::Premultiplied) == D2D1_ALPHA_MODE_PREMULTIPLIED);
static_assert(std::int32_t(AlphaMode::Straight) == D2D1_ALPHA_MODE_STRAIGHT);
static_assert(std::int32_t(AlphaMode::Ignore) == D2D1_ALPHA_MODE_IGNORE);

struct SystemFormatEntry {
    const WpfFormat* format;
    Code code;
    AlphaMode alphaMode;
};

// The WPF formats in the order they are compared.
const std::array<SystemFormatEntry, 26> SystemFormatTable{{
    {&WpfFormats::Bgr101010, Code::R10G10B10A2_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Bgr24, Code::B8G8R8A8_TYPELESS, AlphaMode::Ignore},
    {&WpfFormats::Bgr32, Code::B8G8R8X8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Bgr555, Code::B5G5R5A1_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Bgr565, Code::B5G6R5_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Bgra32, Code::B8G8R8A8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::BlackWhite, Code::B8G8R8A8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Cmyk32, Code::B8G8R8X8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Default, Code::UNKNOWN, AlphaMode::Ignore},
    {&WpfFormats::Gray16, Code::G8R8_G8B8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Gray2, Code::BC2_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Gray32Float, Code::B8G8R8A8_TYPELESS, AlphaMode::Ignore},
    {&WpfFormats::Gray4, Code::BC4_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Gray8, Code::R8G8B8A8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Indexed1, Code::BC1_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Indexed2, Code::BC2_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Indexed4, Code::BC4_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Indexed8, Code::R8G8B8A8_TYPELESS, AlphaMode::Ignore},
    {&WpfFormats::Pbgra32, Code::B8G8R8A8_UNORM, AlphaMode::Premultiplied},
    {&WpfFormats::Prgba128Float, Code::B8G8R8A8_UNORM, AlphaMode::Premultiplied},
    {&WpfFormats::Prgba64, Code::R16G16B16A16_UNORM, AlphaMode::Premultiplied},
    {&WpfFormats::Rgb128Float, Code::R32G32B32A32_FLOAT, AlphaMode::Ignore},
    {&WpfFormats::Rgb24, Code::R8G8B8A8_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Rgb48, Code::R16G16B16A16_UNORM, AlphaMode::Ignore},
    {&WpfFormats::Rgba128Float, Code::R32G32B32A32_FLOAT, AlphaMode::Ignore},
    {&WpfFormats::Rgba64, Code::R16G16B16A16_UNORM, AlphaMode::Ignore},
}};

} // namespace

D2DPixelFormat::D2DPixelFormat() noexcept : D2DPixelFormat(Code::B8G8R8A8_UNORM) {}

D2DPixelFormat::D2DPixelFormat(Code format) noexcept : D2DPixelFormat(format, AlphaModeOption::Premultiplied) {}

D2DPixelFormat::D2DPixelFormat(Code format, AlphaModeOption alphaMode) noexcept
    : m_format(format), m_alphaMode(alphaMode)
{
}

D2DPixelFormat::D2DPixelFormat(const System::ref<D2DPixelFormat>& src) : D2DPixelFormat(*src) {}

D2DPixelFormat::D2DPixelFormat(const D2DPixelFormat& src) noexcept
    : System::Object(), m_format(src.m_format), m_alphaMode(src.m_alphaMode)
{
}

D2DPixelFormat::D2DPixelFormat(const System::Windows::Media::PixelFormat& format) noexcept : D2DPixelFormat()
{
    set_SystemPixelFormat(format);
}

D2DPixelFormat::D2DPixelFormat(const D2D1_PIXEL_FORMAT& format) noexcept
    : D2DPixelFormat(static_cast<Code>(format.format), static_cast<AlphaModeOption>(format.alphaMode))
{
}

System::Windows::Media::PixelFormat D2DPixelFormat::get_SystemPixelFormat() const noexcept
{
    return ToSystemFormat();
}

void D2DPixelFormat::set_SystemPixelFormat(const System::Windows::Media::PixelFormat& value) noexcept
{
    const auto found = std::find_if(SystemFormatTable.begin(), SystemFormatTable.end(),
                                    [&value](const SystemFormatEntry& entry) { return *entry.format == value; });
    m_format = found != SystemFormatTable.end() ? found->code : Code::UNKNOWN;
    m_alphaMode = found != SystemFormatTable.end() ? found->alphaMode : AlphaModeOption::Ignore;
}

System::ref<D2DPixelFormat> D2DPixelFormat::FromSystemFormat(const System::Windows::Media::PixelFormat& format)
{
    return System::gcnew<D2DPixelFormat>(format);
}

System::Windows::Media::PixelFormat D2DPixelFormat::ToSystemFormat() const noexcept
{
    const auto matches = [this](const SystemFormatEntry& entry) {
        return entry.code == m_format && entry.alphaMode == m_alphaMode;
    };
    const auto found = std::find_if(SystemFormatTable.begin(), SystemFormatTable.end(), matches);
    if (found == SystemFormatTable.end() || std::any_of(found + 1, SystemFormatTable.end(), matches)) {
        return WpfFormat();
    }
    return *found->format;
}

D2DPixelFormat& D2DPixelFormat::operator=(const System::ref<D2DPixelFormat>& src)
{
    return *this = *src;
}

D2DPixelFormat& D2DPixelFormat::operator=(const D2DPixelFormat& src) noexcept
{
    m_format = src.m_format;
    m_alphaMode = src.m_alphaMode;
    return *this;
}

D2D1_PIXEL_FORMAT D2DPixelFormat::get_D2D1PixelFormat() const noexcept
{
    return {static_cast<DXGI_FORMAT>(m_format), static_cast<D2D1_ALPHA_MODE>(m_alphaMode)};
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
