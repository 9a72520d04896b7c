#include "PixelDataRenderer.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Implementation::D2D {

namespace {

// Bytes per pixel of the formats a Direct2D bitmap can have.
struct FormatSize {
    DXGI_FORMAT format;
    std::uint64_t bytesPerPixel;
};

constexpr std::array<FormatSize, 14> FormatSizes{{
    {DXGI_FORMAT_R32G32B32A32_FLOAT, 16},
    {DXGI_FORMAT_R16G16B16A16_FLOAT, 8},
    {DXGI_FORMAT_R16G16B16A16_UNORM, 8},
    {DXGI_FORMAT_R8G8B8A8_TYPELESS, 4},
    {DXGI_FORMAT_R8G8B8A8_UNORM, 4},
    {DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 4},
    {DXGI_FORMAT_R8_UNORM, 1},
    {DXGI_FORMAT_A8_UNORM, 1},
    {DXGI_FORMAT_B8G8R8A8_UNORM, 4},
    {DXGI_FORMAT_B8G8R8X8_UNORM, 4},
    {DXGI_FORMAT_B8G8R8A8_TYPELESS, 4},
    {DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, 4},
    {DXGI_FORMAT_B8G8R8X8_TYPELESS, 4},
    {DXGI_FORMAT_B8G8R8X8_UNORM_SRGB, 4},
}};

constexpr const char* DrawRefused = "D2D::PixelDataRenderer::Draw - ";

std::uint64_t BytesPerPixel(DXGI_FORMAT format)
{
    for (const FormatSize& entry : FormatSizes)
        if (entry.format == format)
            return entry.bytesPerPixel;
    throw std::invalid_argument(std::string(DrawRefused) + "pixel format " + std::to_string(format) +
                                " has no byte size per pixel");
}

// (rows - 1) * stride + rowBytes, saturated at the largest value: a copy that large fits no buffer.
std::uint64_t BytesRead(std::uint64_t rows, std::uint64_t stride, std::uint64_t rowBytes)
{
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    if (rows == 0)
        return 0;
    if (rows - 1 != 0 && stride > (largest - rowBytes) / (rows - 1))
        return largest;
    return (rows - 1) * stride + rowBytes;
}

} // namespace

PixelDataRenderer::PixelDataRenderer(RenderTargets::RenderTarget& renderTarget,
                                     const Math::Size2D<unsigned int>& imageSize, const D2D1_PIXEL_FORMAT& format,
                                     D2D1_BITMAP_INTERPOLATION_MODE interpMode)
    : m_renderTarget(renderTarget), m_imageSize(imageSize), m_format(format), m_interpMode(interpMode)
{
    const D2D1_BITMAP_PROPERTIES properties{m_format, 96.0f, 96.0f};
    m_bitmap.SetInterface(m_renderTarget.CreateBitmap(m_imageSize, properties));
}

PixelDataRenderer::~PixelDataRenderer() = default;

void PixelDataRenderer::CheckCopy(std::size_t bufferLength, unsigned int stride) const
{
    // The bitmap's own format: an unknown requested format takes the target's.
    const std::uint64_t rowBytes = std::uint64_t{m_imageSize.width()} * BytesPerPixel(m_bitmap.GetPixelFormat().format);
    if (stride < rowBytes)
        throw std::invalid_argument(std::string(DrawRefused) + "stride of " + std::to_string(stride) +
                                    " bytes is smaller than a row of " + std::to_string(rowBytes) + " bytes");
    const std::uint64_t needed = BytesRead(m_imageSize.height(), stride, rowBytes);
    if (bufferLength < needed)
        throw std::invalid_argument(std::string(DrawRefused) + "buffer of " + std::to_string(bufferLength) +
                                    " bytes is shorter than the " + std::to_string(needed) +
                                    " bytes the copy reads");
}

void PixelDataRenderer::Draw(const boost::multi_array_ref<unsigned char, 1>& buffer, unsigned int stride,
                             const Math::Rectangle<float>& imageArea, float opacity)
{
    CheckCopy(buffer.num_elements(), stride);
    m_bitmap.CopyFromMemory(buffer.data(), stride);
    m_renderTarget.DrawBitmap(m_bitmap.GetInterface(), imageArea, opacity, m_interpMode);
}

} // namespace Implementation::D2D
