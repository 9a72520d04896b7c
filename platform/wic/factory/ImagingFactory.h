// The imaging factory: the in-process class behind CLSID_WICImagingFactory and CLSID_WICImagingFactory2.
#pragma once

#include <standin/Object.h>

#include <wincodec.h>

namespace StandIn::Wic {

class ImagingFactory final : public Object<IWICImagingFactory> {
public:
    // The class creator registered with the COM runtime.
    static HRESULT CreateInstance(REFIID riid, void** ppv);

    HRESULT CreateDecoderFromFilename(LPCWSTR wzFilename, const GUID* pguidVendor, DWORD dwDesiredAccess,
                                      WICDecodeOptions metadataOptions, IWICBitmapDecoder** ppIDecoder) override;
    HRESULT CreateDecoderFromStream(IStream* pIStream, const GUID* pguidVendor, WICDecodeOptions metadataOptions,
                                    IWICBitmapDecoder** ppIDecoder) override;
    HRESULT CreateDecoderFromFileHandle(ULONG_PTR hFile, const GUID* pguidVendor, WICDecodeOptions metadataOptions,
                                        IWICBitmapDecoder** ppIDecoder) override;
    HRESULT CreateComponentInfo(REFCLSID clsidComponent, IWICComponentInfo** ppIInfo) override;
    HRESULT CreateDecoder(REFGUID guidContainerFormat, const GUID* pguidVendor, IWICBitmapDecoder** ppIDecoder) override;
    HRESULT CreateEncoder(REFGUID guidContainerFormat, const GUID* pguidVendor, IWICBitmapEncoder** ppIEncoder) override;
    HRESULT CreatePalette(IWICPalette** ppIPalette) override;
    HRESULT CreateFormatConverter(IWICFormatConverter** ppIFormatConverter) override;
    HRESULT CreateBitmapScaler(IWICBitmapScaler** ppIBitmapScaler) override;
    HRESULT CreateBitmapClipper(IWICBitmapClipper** ppIBitmapClipper) override;
    HRESULT CreateBitmapFlipRotator(IWICBitmapFlipRotator** ppIBitmapFlipRotator) override;
    HRESULT CreateStream(IWICStream** ppIWICStream) override;
    HRESULT CreateColorContext(IWICColorContext** ppIWICColorContext) override;
    HRESULT CreateColorTransformer(IWICColorTransform** ppIWICColorTransform) override;
    HRESULT CreateBitmap(UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat, WICBitmapCreateCacheOption option,
                         IWICBitmap** ppIBitmap) override;
    HRESULT CreateBitmapFromSource(IWICBitmapSource* pIBitmapSource, WICBitmapCreateCacheOption option,
                                   IWICBitmap** ppIBitmap) override;
    HRESULT CreateBitmapFromSourceRect(IWICBitmapSource* pIBitmapSource, UINT x, UINT y, UINT width, UINT height,
                                       IWICBitmap** ppIBitmap) override;
    HRESULT CreateBitmapFromMemory(UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat, UINT cbStride,
                                   UINT cbBufferSize, BYTE* pbBuffer, IWICBitmap** ppIBitmap) override;
    HRESULT CreateBitmapFromHBITMAP(HBITMAP hBitmap, HPALETTE hPalette, WICBitmapAlphaChannelOption options,
                                    IWICBitmap** ppIBitmap) override;
    HRESULT CreateBitmapFromHICON(HICON hIcon, IWICBitmap** ppIBitmap) override;
    HRESULT CreateComponentEnumerator(DWORD componentTypes, DWORD options, IEnumUnknown** ppIEnumUnknown) override;
    HRESULT CreateFastMetadataEncoderFromDecoder(IWICBitmapDecoder* pIDecoder,
                                                 IWICFastMetadataEncoder** ppIFastEncoder) override;
    HRESULT CreateFastMetadataEncoderFromFrameDecode(IWICBitmapFrameDecode* pIFrameDecoder,
                                                     IWICFastMetadataEncoder** ppIFastEncoder) override;
    HRESULT CreateQueryWriter(REFGUID guidMetadataFormat, const GUID* pguidVendor,
                              IWICMetadataQueryWriter** ppIQueryWriter) override;
    HRESULT CreateQueryWriterFromReader(IWICMetadataQueryReader* pIQueryReader, const GUID* pguidVendor,
                                        IWICMetadataQueryWriter** ppIQueryWriter) override;
};

} // namespace StandIn::Wic
