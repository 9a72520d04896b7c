// The imaging factory of the stand-in. Its choices:
// - New bitmaps have 96 x 96 dots per inch and zeroed pixels. A new indexed bitmap (CreateBitmap,
//   CreateBitmapFromMemory) has the gray ramp of its index range as its palette: 1bppIndexed
//   FixedBW, 2bppIndexed FixedGray4, 4bppIndexed FixedGray16, 8bppIndexed FixedGray256; other
//   formats have none. Bitmaps made from a source keep the source's palette, or none.
// - Rows are WIC's stride apart: the bytes of a row's pixels rounded up to a multiple of 4.
// - Largest bitmap: 2^31 - 1 pixels a side (every pixel addressable by a WICRect) and 2^32 - 1 bytes
//   of pixels (the 32-bit counts of CopyPixels and of a lock); beyond, WINCODEC_ERR_VALUEOVERFLOW.
// - Every bitmap owns its pixels whatever the cache option: bitmaps from memory or from a source
//   are copies made during the call.
// - Palettes made from a bitmap are quantised by median cut to opaque colours.
// - Component infos are served for pixel formats only.
// - Decoders recognise a stream's container by its signature; a vendor is a preference only.
// - Scalers, flip-rotators, colour transforms, decoding from file handles, component
//   enumeration and metadata writers return E_NOTIMPL; so do the window-system handles
//   (HBITMAP, HICON), which the stand-in never serves.
// - Injected faults are named "IWICImagingFactory::Method".
#include "factory/ImagingFactory.h"

#include <standin/MethodGuard.h>
#include <standin/Reference.h>
#include "Services.h"
#include "bitmaps/Bitmap.h"
#include "components/PixelFormatInfo.h"
#include "palettes/Palette.h"

#include <standin/ClassRegistry.h>

#include <limits>
#include <optional>

namespace StandIn::Wic {
namespace {

const ClassRegistration imagingFactoryClass(CLSID_WICImagingFactory, ImagingFactory::CreateInstance);
const ClassRegistration imagingFactory2Class(CLSID_WICImagingFactory2, ImagingFactory::CreateInstance);

template <class T>
HRESULT NotImplemented(std::string_view method, T** out)
{
    return Creating(method, out, [] { return E_NOTIMPL; });
}

bool ValidCacheOption(WICBitmapCreateCacheOption option) { return option <= WICBitmapCacheOnLoad; }

// The source's resolution and, when it has one, its palette.
HRESULT DescribeFromSource(IWICBitmapSource* source, Bitmap& bitmap)
{
    double dpiX = 0.0;
    double dpiY = 0.0;
    if (const HRESULT hr = source->GetResolution(&dpiX, &dpiY); FAILED(hr))
        return hr;
    std::optional<PaletteData> palette;
    const auto copy = Reference<Palette>::Adopt(new Palette);
    PaletteData data;
    if (SUCCEEDED(source->CopyPalette(copy.get())) && SUCCEEDED(ReadPalette(copy.get(), data)))
        palette = std::move(data);
    bitmap.Describe(std::move(palette), dpiX, dpiY);
    return S_OK;
}

// A new bitmap holding a copy of a region of the source (the whole source for null).
HRESULT CopySource(IWICBitmapSource* source, const WICRect* requested, IWICBitmap** result)
{
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID format{};
    if (const HRESULT hr = source->GetSize(&width, &height); FAILED(hr))
        return hr;
    if (const HRESULT hr = source->GetPixelFormat(&format); FAILED(hr))
        return hr;
    WICRect region;
    if (const HRESULT hr = ResolveRegion(requested, width, height, region); FAILED(hr))
        return hr;
    BitmapLayout layout;
    if (const HRESULT hr = BitmapLayout::Plan(static_cast<UINT>(region.Width), static_cast<UINT>(region.Height), format, layout);
        FAILED(hr))
        return hr;
    Reference<Bitmap> bitmap;
    if (const HRESULT hr = Bitmap::Create(layout, bitmap); FAILED(hr))
        return hr;
    if (const HRESULT hr = source->CopyPixels(&region, layout.stride, layout.size, bitmap->Pixels().Data()); FAILED(hr))
        return hr;
    if (const HRESULT hr = DescribeFromSource(source, *bitmap); FAILED(hr))
        return hr;
    *result = bitmap.Detach();
    return S_OK;
}

} // namespace

HRESULT ImagingFactory::CreateInstance(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    try {
        const auto factory = Reference<ImagingFactory>::Adopt(new ImagingFactory);
        return factory->QueryInterface(riid, ppv);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT ImagingFactory::CreateDecoderFromFilename(LPCWSTR wzFilename, const GUID*, DWORD, WICDecodeOptions metadataOptions,
                                                  IWICBitmapDecoder** ppIDecoder)
{
    return Creating("IWICImagingFactory::CreateDecoderFromFilename", ppIDecoder,
                    [&] { return Wic::CreateDecoderFromFilename(wzFilename, metadataOptions, ppIDecoder); });
}

HRESULT ImagingFactory::CreateDecoderFromStream(IStream* pIStream, const GUID*, WICDecodeOptions metadataOptions,
                                                IWICBitmapDecoder** ppIDecoder)
{
    return Creating("IWICImagingFactory::CreateDecoderFromStream", ppIDecoder,
                    [&] { return Wic::CreateDecoderFromStream(pIStream, metadataOptions, ppIDecoder); });
}

HRESULT ImagingFactory::CreateDecoderFromFileHandle(ULONG_PTR, const GUID*, WICDecodeOptions, IWICBitmapDecoder** ppIDecoder)
{
    return NotImplemented("IWICImagingFactory::CreateDecoderFromFileHandle", ppIDecoder);
}

HRESULT ImagingFactory::CreateComponentInfo(REFCLSID clsidComponent, IWICComponentInfo** ppIInfo)
{
    return Creating("IWICImagingFactory::CreateComponentInfo", ppIInfo, [&] {
        const PixelFormatDescription* format = FindPixelFormatDescription(clsidComponent);
        if (format == nullptr)
            return WINCODEC_ERR_COMPONENTNOTFOUND;
        *ppIInfo = new PixelFormatInfo(*format);
        return S_OK;
    });
}

HRESULT ImagingFactory::CreateDecoder(REFGUID guidContainerFormat, const GUID*, IWICBitmapDecoder** ppIDecoder)
{
    return Creating("IWICImagingFactory::CreateDecoder", ppIDecoder,
                    [&] { return Wic::CreateDecoder(guidContainerFormat, ppIDecoder); });
}

// The vendor is a preference only; the stand-in has one encoder per container.
HRESULT ImagingFactory::CreateEncoder(REFGUID guidContainerFormat, const GUID*, IWICBitmapEncoder** ppIEncoder)
{
    return Creating("IWICImagingFactory::CreateEncoder", ppIEncoder,
                    [&] { return Wic::CreateEncoder(guidContainerFormat, ppIEncoder); });
}

HRESULT ImagingFactory::CreatePalette(IWICPalette** ppIPalette)
{
    return Creating("IWICImagingFactory::CreatePalette", ppIPalette, [&] {
        *ppIPalette = new Palette;
        return S_OK;
    });
}

HRESULT ImagingFactory::CreateFormatConverter(IWICFormatConverter** ppIFormatConverter)
{
    return Creating("IWICImagingFactory::CreateFormatConverter", ppIFormatConverter,
                    [&] { return Wic::CreateFormatConverter(ppIFormatConverter); });
}

HRESULT ImagingFactory::CreateBitmapScaler(IWICBitmapScaler** ppIBitmapScaler)
{
    return NotImplemented("IWICImagingFactory::CreateBitmapScaler", ppIBitmapScaler);
}

HRESULT ImagingFactory::CreateBitmapClipper(IWICBitmapClipper** ppIBitmapClipper)
{
    return Creating("IWICImagingFactory::CreateBitmapClipper", ppIBitmapClipper,
                    [&] { return Wic::CreateBitmapClipper(ppIBitmapClipper); });
}

HRESULT ImagingFactory::CreateBitmapFlipRotator(IWICBitmapFlipRotator** ppIBitmapFlipRotator)
{
    return NotImplemented("IWICImagingFactory::CreateBitmapFlipRotator", ppIBitmapFlipRotator);
}

HRESULT ImagingFactory::CreateStream(IWICStream** ppIWICStream)
{
    return Creating("IWICImagingFactory::CreateStream", ppIWICStream, [&] { return Wic::CreateStream(ppIWICStream); });
}

HRESULT ImagingFactory::CreateColorContext(IWICColorContext** ppIWICColorContext)
{
    return Creating("IWICImagingFactory::CreateColorContext", ppIWICColorContext,
                    [&] { return Wic::CreateColorContext(ppIWICColorContext); });
}

HRESULT ImagingFactory::CreateColorTransformer(IWICColorTransform** ppIWICColorTransform)
{
    return NotImplemented("IWICImagingFactory::CreateColorTransformer", ppIWICColorTransform);
}

HRESULT ImagingFactory::CreateBitmap(UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat,
                                     WICBitmapCreateCacheOption option, IWICBitmap** ppIBitmap)
{
    return Creating("IWICImagingFactory::CreateBitmap", ppIBitmap, [&] {
        if (!ValidCacheOption(option))
            return E_INVALIDARG;
        BitmapLayout layout;
        if (const HRESULT hr = BitmapLayout::Plan(uiWidth, uiHeight, pixelFormat, layout); FAILED(hr))
            return hr;
        Reference<Bitmap> bitmap;
        if (const HRESULT hr = Bitmap::Create(layout, bitmap); FAILED(hr))
            return hr;
        *ppIBitmap = bitmap.Detach();
        return S_OK;
    });
}

HRESULT ImagingFactory::CreateBitmapFromSource(IWICBitmapSource* pIBitmapSource, WICBitmapCreateCacheOption option,
                                               IWICBitmap** ppIBitmap)
{
    return Creating("IWICImagingFactory::CreateBitmapFromSource", ppIBitmap, [&] {
        if (pIBitmapSource == nullptr || !ValidCacheOption(option))
            return E_INVALIDARG;
        return CopySource(pIBitmapSource, nullptr, ppIBitmap);
    });
}

// A rectangle reaching outside the source is refused (WIC leaves its result undefined).
HRESULT ImagingFactory::CreateBitmapFromSourceRect(IWICBitmapSource* pIBitmapSource, UINT x, UINT y, UINT width,
                                                   UINT height, IWICBitmap** ppIBitmap)
{
    return Creating("IWICImagingFactory::CreateBitmapFromSourceRect", ppIBitmap, [&] {
        constexpr UINT64 largest = std::numeric_limits<INT>::max();
        if (pIBitmapSource == nullptr || UINT64{x} + width > largest || UINT64{y} + height > largest)
            return E_INVALIDARG;
        const WICRect region{static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(width), static_cast<INT>(height)};
        return CopySource(pIBitmapSource, &region, ppIBitmap);
    });
}

// The caller's rows are copied during the call; no byte outside stride * (height - 1) + one row is read.
HRESULT ImagingFactory::CreateBitmapFromMemory(UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat,
                                               UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer, IWICBitmap** ppIBitmap)
{
    return Creating("IWICImagingFactory::CreateBitmapFromMemory", ppIBitmap, [&] {
        if (pbBuffer == nullptr)
            return E_INVALIDARG;
        BitmapLayout layout;
        if (const HRESULT hr = BitmapLayout::Plan(uiWidth, uiHeight, pixelFormat, layout); FAILED(hr))
            return hr;
        if (cbStride < layout.rowBytes || cbBufferSize < SpanBytes(cbStride, layout.rowBytes, uiHeight))
            return E_INVALIDARG;
        Reference<Bitmap> bitmap;
        if (const HRESULT hr = Bitmap::Create(layout, bitmap); FAILED(hr))
            return hr;
        bitmap->Pixels().CopyIn(pbBuffer, cbStride);
        *ppIBitmap = bitmap.Detach();
        return S_OK;
    });
}

HRESULT ImagingFactory::CreateBitmapFromHBITMAP(HBITMAP, HPALETTE, WICBitmapAlphaChannelOption, IWICBitmap** ppIBitmap)
{
    return NotImplemented("IWICImagingFactory::CreateBitmapFromHBITMAP", ppIBitmap);
}

HRESULT ImagingFactory::CreateBitmapFromHICON(HICON, IWICBitmap** ppIBitmap)
{
    return NotImplemented("IWICImagingFactory::CreateBitmapFromHICON", ppIBitmap);
}

HRESULT ImagingFactory::CreateComponentEnumerator(DWORD, DWORD, IEnumUnknown** ppIEnumUnknown)
{
    return NotImplemented("IWICImagingFactory::CreateComponentEnumerator", ppIEnumUnknown);
}

HRESULT ImagingFactory::CreateFastMetadataEncoderFromDecoder(IWICBitmapDecoder*, IWICFastMetadataEncoder** ppIFastEncoder)
{
    return NotImplemented("IWICImagingFactory::CreateFastMetadataEncoderFromDecoder", ppIFastEncoder);
}

HRESULT ImagingFactory::CreateFastMetadataEncoderFromFrameDecode(IWICBitmapFrameDecode*,
                                                                 IWICFastMetadataEncoder** ppIFastEncoder)
{
    return NotImplemented("IWICImagingFactory::CreateFastMetadataEncoderFromFrameDecode", ppIFastEncoder);
}

HRESULT ImagingFactory::CreateQueryWriter(REFGUID, const GUID*, IWICMetadataQueryWriter** ppIQueryWriter)
{
    return NotImplemented("IWICImagingFactory::CreateQueryWriter", ppIQueryWriter);
}

HRESULT ImagingFactory::CreateQueryWriterFromReader(IWICMetadataQueryReader*, const GUID*,
                                                    IWICMetadataQueryWriter** ppIQueryWriter)
{
    return NotImplemented("IWICImagingFactory::CreateQueryWriterFromReader", ppIQueryWriter);
}

} // namespace StandIn::Wic
