#include "encoders/FrameEncode.h"

#include <standin/MethodGuard.h>
#include "bitmaps/PixelBuffer.h"
#include "encoders/Encoder.h"
#include "encoders/OptionValue.h"
#include "encoders/SourceRows.h"
#include "convert/PixelConverter.h"
#include "palettes/PaletteData.h"
#include "palettes/SourcePalette.h"

#include <algorithm>
#include <cmath>

namespace StandIn::Wic {
namespace {

bool ValidResolution(double dpi) { return std::isfinite(dpi) && dpi > 0.0; }

} // namespace

FrameEncode::FrameEncode(Reference<Encoder> encoder) noexcept : m_encoder(std::move(encoder)) {}

FrameEncode::~FrameEncode()
{
    if (m_state != EncodeStage::Committed)
        m_encoder->AbandonFrame();
}

template <class Body>
HRESULT FrameEncode::WhileOpen(std::string_view method, Body&& body)
{
    return Guarded(method, [&]() -> HRESULT {
        if (const HRESULT open = CheckOpen(m_state); FAILED(open))
            return open;
        return m_encoder->Committed() ? WINCODEC_ERR_WRONGSTATE : body();
    });
}

template <class Body>
HRESULT FrameEncode::Setting(std::string_view method, Body&& body)
{
    return WhileOpen(method, [&]() -> HRESULT { return m_linesWritten != 0 ? WINCODEC_ERR_WRONGSTATE : body(); });
}

HRESULT FrameEncode::Initialize(IPropertyBag2* pIEncoderOptions)
{
    return Guarded("IWICBitmapFrameEncode::Initialize", [&]() -> HRESULT {
        if (m_state != EncodeStage::Created || m_encoder->Committed())
            return WINCODEC_ERR_WRONGSTATE;
        const std::span<const OptionDescription> options = m_encoder->Codec().FrameOptions();
        OptionValues values = DefaultOptionValues(options);
        if (pIEncoderOptions != nullptr) {
            if (const HRESULT hr = ReadOptionValues(*pIEncoderOptions, options, values); FAILED(hr))
                return hr;
        }
        m_record.options = std::move(values);
        m_state = EncodeStage::Initialized;
        return S_OK;
    });
}

HRESULT FrameEncode::SetSize(UINT uiWidth, UINT uiHeight)
{
    return Setting("IWICBitmapFrameEncode::SetSize", [&]() -> HRESULT {
        if (uiWidth == 0 || uiHeight == 0)
            return E_INVALIDARG;
        m_record.image.width = uiWidth;
        m_record.image.height = uiHeight;
        m_sizeSet = true;
        return S_OK;
    });
}

HRESULT FrameEncode::SetResolution(double dpiX, double dpiY)
{
    return Setting("IWICBitmapFrameEncode::SetResolution", [&]() -> HRESULT {
        if (!ValidResolution(dpiX) || !ValidResolution(dpiY))
            return E_INVALIDARG;
        m_record.image.dpiX = dpiX;
        m_record.image.dpiY = dpiY;
        m_resolutionSet = true;
        return S_OK;
    });
}

HRESULT FrameEncode::ChooseFormat(REFWICPixelFormatGUID requested)
{
    const WICPixelFormatGUID chosen = m_encoder->Codec().FrameFormat(requested, m_record.options);
    const PixelFormatDescription* format = FindPixelFormatDescription(chosen);
    if (format == nullptr || format->bitsPerPixel == 0)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    m_format = format;
    m_record.image.format = chosen;
    m_record.image.storedFormat = chosen;
    return S_OK;
}

HRESULT FrameEncode::SetPixelFormat(WICPixelFormatGUID* pPixelFormat)
{
    return Setting("IWICBitmapFrameEncode::SetPixelFormat", [&]() -> HRESULT {
        if (pPixelFormat == nullptr)
            return E_INVALIDARG;
        if (const HRESULT hr = ChooseFormat(*pPixelFormat); FAILED(hr))
            return hr;
        *pPixelFormat = m_record.image.format;
        return S_OK;
    });
}

HRESULT FrameEncode::SetColorContexts(UINT, IWICColorContext**)
{
    return WhileOpen("IWICBitmapFrameEncode::SetColorContexts", [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT FrameEncode::SetPalette(IWICPalette* pIPalette)
{
    return WhileOpen("IWICBitmapFrameEncode::SetPalette", [&]() -> HRESULT {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        PaletteData data;
        if (const HRESULT hr = ReadPalette(pIPalette, data); FAILED(hr))
            return hr;
        m_record.image.palette = std::move(data.colors);
        m_paletteSet = true;
        return S_OK;
    });
}

HRESULT FrameEncode::SetThumbnail(IWICBitmapSource*)
{
    return WhileOpen("IWICBitmapFrameEncode::SetThumbnail", [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT FrameEncode::AllocateStorage()
{
    if (m_record.storage)
        return S_OK;
    FrameImage& image = m_record.image;
    const UINT64 stride = DefaultStride(*m_format, image.width);
    if (stride == 0)
        return WINCODEC_ERR_VALUEOVERFLOW;
    const UINT64 size = stride * image.height;
    m_record.storage = std::make_unique_for_overwrite<BYTE[]>(static_cast<std::size_t>(size));
    image.stride = static_cast<UINT>(stride);
    image.pixels = std::span<const BYTE>(m_record.storage.get(), static_cast<std::size_t>(size));
    image.storedFormat = image.format;
    return S_OK;
}

BYTE* FrameEncode::StorageRow(UINT line) const
{
    return m_record.storage.get() + std::size_t{line} * m_record.image.stride;
}

HRESULT FrameEncode::WritePixels(UINT lineCount, UINT cbStride, UINT cbBufferSize, BYTE* pbPixels)
{
    return WhileOpen("IWICBitmapFrameEncode::WritePixels", [&]() -> HRESULT {
        if (!m_sizeSet || m_format == nullptr)
            return WINCODEC_ERR_WRONGSTATE;
        if (pbPixels == nullptr)
            return E_INVALIDARG;
        if (lineCount == 0)
            return S_OK;
        const UINT64 rowBytes = RowBytes(*m_format, m_record.image.width);
        if (rowBytes == 0 || cbStride < rowBytes || cbBufferSize < SpanBytes(cbStride, rowBytes, lineCount))
            return E_INVALIDARG;
        if (lineCount > m_record.image.height - m_linesWritten)
            return WINCODEC_ERR_CODECTOOMANYSCANLINES;
        if (const HRESULT hr = AllocateStorage(); FAILED(hr))
            return hr;
        CopyBitRows(pbPixels, cbStride, 0, StorageRow(m_linesWritten), m_record.image.stride, lineCount,
                    UINT64{m_record.image.width} * m_format->bitsPerPixel);
        m_linesWritten += lineCount;
        return S_OK;
    });
}

HRESULT FrameEncode::TakeSourceSettings(IWICBitmapSource& source, const PixelFormatDescription& sourceFormat,
                                        std::vector<WICColor>& sourcePalette)
{
    if (m_format == nullptr) {
        if (const HRESULT hr = ChooseFormat(sourceFormat.guid); FAILED(hr))
            return hr;
    }
    double dpiX = 0.0;
    double dpiY = 0.0;
    if (!m_resolutionSet && m_linesWritten == 0 && SUCCEEDED(source.GetResolution(&dpiX, &dpiY)) &&
        ValidResolution(dpiX) && ValidResolution(dpiY)) {
        m_record.image.dpiX = dpiX;
        m_record.image.dpiY = dpiY;
    }
    return IsIndexed(sourceFormat) ? ReadSourcePalette(source, sourcePalette) : S_OK;
}

HRESULT FrameEncode::ChoosePalette(const SourceRows& rows, const WICRect& rect, const PixelFormatDescription& sourceFormat,
                                   const std::vector<WICColor>& sourcePalette)
{
    std::vector<WICColor>& palette = m_record.image.palette;
    if (!IsIndexed(*m_format) || !palette.empty())
        return S_OK;
    // A container-wide palette comes first, then the source's own for the same format, then one
    // made from the pixels.
    if (!m_encoder->GlobalPalette().empty()) {
        palette = m_encoder->GlobalPalette();
        return S_OK;
    }
    if (sourceFormat.guid == m_format->guid) {
        palette = sourcePalette;
        return S_OK;
    }
    return QuantizePixels(sourceFormat, rows.Bytes().data(), rows.Stride(), sourcePalette, static_cast<UINT>(rect.Width),
                          static_cast<UINT>(rect.Height), 1u << m_format->bitsPerPixel, palette);
}

bool FrameEncode::KeepsSourceRows(const PixelFormatDescription& sourceFormat, UINT lines) const
{
    return m_linesWritten == 0 && lines == m_record.image.height && !m_record.storage &&
           m_encoder->Codec().ReadsStoredFormat(sourceFormat.guid, m_format->guid);
}

HRESULT FrameEncode::ConvertSourceRows(const SourceRows& rows, const PixelFormatDescription& sourceFormat,
                                       const std::vector<WICColor>& sourcePalette, UINT lines)
{
    if (const HRESULT hr = AllocateStorage(); FAILED(hr))
        return hr;
    const FrameImage& image = m_record.image;
    // Indices of the frame's own format are kept as they are, whatever palette the frame has.
    const std::span<const WICColor> targetPalette =
        sourceFormat.guid == m_format->guid ? std::span<const WICColor>() : std::span<const WICColor>(image.palette);
    return ConvertPixels(sourceFormat, rows.Bytes().data(), rows.Stride(), sourcePalette, *m_format,
                         StorageRow(m_linesWritten), image.stride, targetPalette, image.width, lines);
}

HRESULT FrameEncode::TakeRectangle(IWICBitmapSource& source, const WICRect* given, WICRect& rect)
{
    UINT sourceWidth = 0;
    UINT sourceHeight = 0;
    if (const HRESULT hr = source.GetSize(&sourceWidth, &sourceHeight); FAILED(hr))
        return hr;
    // The whole source is checked too: a size past a WICRect's reach is refused.
    const WICRect whole{0, 0, static_cast<INT>(sourceWidth), static_cast<INT>(sourceHeight)};
    WICRect asked;
    if (const HRESULT hr = ResolveRegion(given != nullptr ? given : &whole, sourceWidth, sourceHeight, asked); FAILED(hr))
        return hr;
    FrameImage& image = m_record.image;
    if (!m_sizeSet) {
        image.width = static_cast<UINT>(asked.Width);
        image.height = static_cast<UINT>(asked.Height);
        m_sizeSet = true;
    }
    if (static_cast<UINT>(asked.Width) < image.width)
        return WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS;
    if (m_linesWritten == image.height)
        return WINCODEC_ERR_CODECTOOMANYSCANLINES;
    const UINT lines = std::min(static_cast<UINT>(asked.Height), image.height - m_linesWritten);
    rect = WICRect{asked.X, asked.Y, static_cast<INT>(image.width), static_cast<INT>(lines)};
    return S_OK;
}

void FrameEncode::KeepSourceRows(SourceRows& rows, REFWICPixelFormatGUID sourceFormat)
{
    FrameImage& image = m_record.image;
    image.storedFormat = sourceFormat;
    image.stride = rows.Stride();
    image.pixels = rows.Bytes();
    m_record.storage = rows.TakeCopy();
    m_record.lock = rows.TakeLock();
}

HRESULT FrameEncode::WriteSource(IWICBitmapSource* pIBitmapSource, WICRect* prc)
{
    return WhileOpen("IWICBitmapFrameEncode::WriteSource", [&]() -> HRESULT {
        if (pIBitmapSource == nullptr)
            return E_INVALIDARG;
        IWICBitmapSource& source = *pIBitmapSource;
        WICRect rect{};
        if (const HRESULT hr = TakeRectangle(source, prc, rect); FAILED(hr))
            return hr;
        WICPixelFormatGUID sourceGuid{};
        if (const HRESULT hr = source.GetPixelFormat(&sourceGuid); FAILED(hr))
            return hr;
        const PixelFormatDescription* sourceFormat = FindPixelFormatDescription(sourceGuid);
        if (sourceFormat == nullptr || sourceFormat->bitsPerPixel == 0)
            return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
        std::vector<WICColor> sourcePalette;
        if (const HRESULT hr = TakeSourceSettings(source, *sourceFormat, sourcePalette); FAILED(hr))
            return hr;
        SourceRows rows;
        if (const HRESULT hr = SourceRows::Acquire(source, rect, *sourceFormat, rows); FAILED(hr))
            return hr;
        if (const HRESULT hr = ChoosePalette(rows, rect, *sourceFormat, sourcePalette); FAILED(hr))
            return hr;
        const auto lines = static_cast<UINT>(rect.Height);
        if (KeepsSourceRows(*sourceFormat, lines))
            KeepSourceRows(rows, sourceGuid);
        else if (const HRESULT hr = ConvertSourceRows(rows, *sourceFormat, sourcePalette, lines); FAILED(hr))
            return hr;
        m_linesWritten += lines;
        return S_OK;
    });
}

HRESULT FrameEncode::Commit()
{
    return WhileOpen("IWICBitmapFrameEncode::Commit", [&]() -> HRESULT {
        if (!m_sizeSet || m_format == nullptr || m_linesWritten < m_record.image.height)
            return WINCODEC_ERR_WRONGSTATE;
        if (IsIndexed(*m_format) && m_record.image.palette.empty())
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        m_encoder->AcceptFrame(std::move(m_record));
        m_state = EncodeStage::Committed;
        return S_OK;
    });
}

HRESULT FrameEncode::GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter)
{
    return Creating("IWICBitmapFrameEncode::GetMetadataQueryWriter", ppIMetadataQueryWriter,
                    [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

} // namespace StandIn::Wic
