// The TIFF container, written by libtiff: one directory per frame, compression per frame from
// TiffCompressionMethod and CompressionQuality, resolution in dots per inch, alpha as an extra
// sample (associated for premultiplied formats).
#include <standin/MethodGuard.h>
#include "encoders/ContainerCodec.h"
#include "encoders/tiff/TiffCompression.h"
#include "encoders/tiff/TiffLayout.h"
#include "encoders/tiff/TiffWriter.h"

#include <array>

namespace StandIn::Wic {

namespace {

enum TiffOption : std::size_t { CompressionQuality, TiffCompressionMethod, TiffOptionCount };

constexpr std::array<OptionDescription, TiffOptionCount> TiffOptions{{
    {L"CompressionQuality", VT_R4, 0.0, 0.0, 1.0},
    {L"TiffCompressionMethod", VT_UI1, WICTiffCompressionDontCare, WICTiffCompressionDontCare,
     WICTiffCompressionLZWHDifferencing},
}};

HRESULT CheckFrame(const FrameImage& frame, const TiffLayout* layout)
{
    if (layout == nullptr)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (!frame.HoldsEveryRow(layout->BitsPerPixel()))
        return E_INVALIDARG;
    if (layout->IsIndexed() && frame.palette.empty())
        return WINCODEC_ERR_PALETTEUNAVAILABLE;
    return S_OK;
}

HRESULT ChooseCompression(const OptionValues& values, const TiffLayout& layout, TiffCompression& compression)
{
    if (values.size() != TiffOptionCount)
        return E_INVALIDARG;
    const double method = values[TiffCompressionMethod];
    const OptionDescription& methods = TiffOptions[TiffCompressionMethod];
    if (!(method >= methods.minimum && method <= methods.maximum))
        return E_INVALIDARG;
    return TiffCompression::Choose(static_cast<WICTiffCompressionOption>(static_cast<unsigned>(method)),
                                   values[CompressionQuality], layout, compression);
}

HRESULT WriteFrame(TiffWriter& writer, const FrameImage& frame, const OptionValues& values)
{
    const TiffLayout* layout = FindTiffLayout(frame.format);
    HRESULT hr = CheckFrame(frame, layout);
    TiffCompression compression;
    if (SUCCEEDED(hr))
        hr = ChooseCompression(values, *layout, compression);
    return SUCCEEDED(hr) ? writer.WriteFrame(frame, *layout, compression) : hr;
}

HRESULT WriteFile(std::span<const FrameImage> frames, std::span<const OptionValues> options, ByteSink& sink)
{
    TiffWriter writer;
    HRESULT hr = S_OK;
    for (std::size_t index = 0; index < frames.size() && SUCCEEDED(hr); ++index)
        hr = WriteFrame(writer, frames[index], options[index]);
    return SUCCEEDED(hr) ? writer.Finish(sink) : hr;
}

class TiffCodec final : public ContainerCodec {
public:
    const GUID& ContainerFormat() const override { return GUID_ContainerFormatTiff; }
    std::span<const OptionDescription> FrameOptions() const override { return TiffOptions; }
    WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const override
    {
        return NearestTiffFormat(requested);
    }
    bool SupportsMultipleFrames() const override { return true; }

    HRESULT Write(std::span<const FrameImage> frames, std::span<const OptionValues> options,
                  ByteSink& sink) const override
    {
        if (frames.empty())
            return WINCODEC_ERR_FRAMEMISSING;
        if (options.size() != frames.size())
            return E_INVALIDARG;
        return CatchOutOfMemory([&] { return WriteFile(frames, options, sink); });
    }
};

} // namespace

std::unique_ptr<ContainerCodec> MakeTiffCodec()
{
    return std::make_unique<TiffCodec>();
}

} // namespace StandIn::Wic
