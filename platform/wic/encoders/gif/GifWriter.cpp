#include "encoders/gif/GifWriter.h"

#include "formats/PackedSample.h"

#include <array>
#include <vector>

namespace StandIn::Wic {

namespace {

constexpr std::array<GifByteType, 11> LoopApplication{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
// Sub-block 1 of the loop extension: a repeat count of 0 means forever.
constexpr std::array<GifByteType, 3> EndlessRepeat{1, 0, 0};
constexpr std::size_t ControlExtensionSize = 4;

} // namespace

GifWriter::GifWriter(ByteSink& sink) : m_sink(sink)
{
    int error = 0;
    m_file = EGifOpen(this, &GifWriter::Output, &error);
    if (m_file != nullptr)
        EGifSetGifVersion(m_file, true);
}

GifWriter::~GifWriter()
{
    if (m_file != nullptr)
        EGifCloseFile(m_file, nullptr);
}

int GifWriter::Output(GifFileType* file, const GifByteType* data, int size)
{
    auto* writer = static_cast<GifWriter*>(file->UserData);
    if (FAILED(writer->m_sinkResult))
        return 0;
    writer->m_sinkResult = writer->m_sink.Write(data, static_cast<std::size_t>(size));
    return SUCCEEDED(writer->m_sinkResult) ? size : 0;
}

HRESULT GifWriter::Check(int status) const
{
    if (FAILED(m_sinkResult))
        return m_sinkResult;
    return status == GIF_OK ? S_OK : WINCODEC_ERR_GENERIC_ERROR;
}

HRESULT GifWriter::WriteScreen(UINT width, UINT height, GifPalette& palette)
{
    if (m_file == nullptr)
        return E_OUTOFMEMORY;
    const ColorMapObject colorMap = palette.ColorMap();
    return Check(EGifPutScreenDesc(m_file, static_cast<int>(width), static_cast<int>(height),
                                   colorMap.BitsPerPixel, 0, &colorMap));
}

HRESULT GifWriter::WriteEndlessLoop()
{
    HRESULT hr = Check(EGifPutExtensionLeader(m_file, APPLICATION_EXT_FUNC_CODE));
    if (SUCCEEDED(hr))
        hr = Check(EGifPutExtensionBlock(m_file, static_cast<int>(LoopApplication.size()), LoopApplication.data()));
    if (SUCCEEDED(hr))
        hr = Check(EGifPutExtensionBlock(m_file, static_cast<int>(EndlessRepeat.size()), EndlessRepeat.data()));
    if (SUCCEEDED(hr))
        hr = Check(EGifPutExtensionTrailer(m_file));
    return hr;
}

HRESULT GifWriter::WriteTransparency(const GifPalette& palette)
{
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, *palette.TransparentIndex()};
    std::array<GifByteType, ControlExtensionSize> extension{};
    EGifGCBToExtension(&control, extension.data());
    return Check(
        EGifPutExtension(m_file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()));
}

HRESULT GifWriter::WriteImage(const FrameImage& frame, UINT bitsPerPixel, GifPalette& palette, bool localPalette)
{
    HRESULT hr = palette.TransparentIndex() ? WriteTransparency(palette) : S_OK;
    if (FAILED(hr))
        return hr;

    const ColorMapObject colorMap = palette.ColorMap();
    hr = Check(EGifPutImageDesc(m_file, 0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height), false,
                                localPalette ? &colorMap : nullptr));
    std::vector<GifPixelType> line(frame.width);
    for (UINT y = 0; y < frame.height && SUCCEEDED(hr); ++y) {
        const BYTE* row = frame.Row(y);
        for (UINT x = 0; x < frame.width; ++x)
            line[x] = palette.Map(static_cast<GifByteType>(PackedSample(row, x, bitsPerPixel)));
        hr = Check(EGifPutLine(m_file, line.data(), static_cast<int>(frame.width)));
    }
    return hr;
}

HRESULT GifWriter::Close()
{
    const int status = EGifCloseFile(m_file, nullptr);
    m_file = nullptr;
    return Check(status);
}

} // namespace StandIn::Wic
