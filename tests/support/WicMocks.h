// GoogleMock doubles of the imaging interfaces the native wrappers call: streams, bitmaps, locks,
// palettes, component infos, the factory, encoders, frames and property bags.
#pragma once

#include "CountedObject.h"

#include <ocidl.h>
#include <wincodec.h>

#include <gmock/gmock.h>

namespace Testing {

class MockStream : public CountedObject<IWICStream> {
public:
    MOCK_METHOD(HRESULT, Read, (void* pv, ULONG cb, ULONG* pcbRead), (override));
    MOCK_METHOD(HRESULT, Write, (const void* pv, ULONG cb, ULONG* pcbWritten), (override));
    MOCK_METHOD(HRESULT, Seek, (LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition), (override));
    MOCK_METHOD(HRESULT, SetSize, (ULARGE_INTEGER libNewSize), (override));
    MOCK_METHOD(HRESULT, CopyTo,
                (IStream * pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten), (override));
    MOCK_METHOD(HRESULT, Commit, (DWORD grfCommitFlags), (override));
    MOCK_METHOD(HRESULT, Revert, (), (override));
    MOCK_METHOD(HRESULT, LockRegion, (ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType), (override));
    MOCK_METHOD(HRESULT, UnlockRegion, (ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType), (override));
    MOCK_METHOD(HRESULT, Stat, (STATSTG * pstatstg, DWORD grfStatFlag), (override));
    MOCK_METHOD(HRESULT, Clone, (IStream * *ppstm), (override));
    MOCK_METHOD(HRESULT, InitializeFromIStream, (IStream * pIStream), (override));
    MOCK_METHOD(HRESULT, InitializeFromFilename, (LPCWSTR wzFileName, DWORD dwDesiredAccess), (override));
    MOCK_METHOD(HRESULT, InitializeFromMemory, (WICInProcPointer pbBuffer, DWORD cbBufferSize), (override));
    MOCK_METHOD(HRESULT, InitializeFromIStreamRegion,
                (IStream * pIStream, ULARGE_INTEGER ulOffset, ULARGE_INTEGER ulMaxSize), (override));
};

class MockBitmapEncoder : public CountedObject<IWICBitmapEncoder> {
public:
    MOCK_METHOD(HRESULT, Initialize, (IStream * pIStream, WICBitmapEncoderCacheOption cacheOption), (override));
    MOCK_METHOD(HRESULT, GetContainerFormat, (GUID * pguidContainerFormat), (override));
    MOCK_METHOD(HRESULT, GetEncoderInfo, (IWICBitmapEncoderInfo * *ppIEncoderInfo), (override));
    MOCK_METHOD(HRESULT, SetColorContexts, (UINT cCount, IWICColorContext** ppIColorContext), (override));
    MOCK_METHOD(HRESULT, SetPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, SetThumbnail, (IWICBitmapSource * pIThumbnail), (override));
    MOCK_METHOD(HRESULT, SetPreview, (IWICBitmapSource * pIPreview), (override));
    MOCK_METHOD(HRESULT, CreateNewFrame, (IWICBitmapFrameEncode * *ppIFrameEncode, IPropertyBag2** ppIEncoderOptions),
                (override));
    MOCK_METHOD(HRESULT, Commit, (), (override));
    MOCK_METHOD(HRESULT, GetMetadataQueryWriter, (IWICMetadataQueryWriter * *ppIMetadataQueryWriter), (override));
};

class MockBitmapFrameEncode : public CountedObject<IWICBitmapFrameEncode> {
public:
    MOCK_METHOD(HRESULT, Initialize, (IPropertyBag2 * pIEncoderOptions), (override));
    MOCK_METHOD(HRESULT, SetSize, (UINT uiWidth, UINT uiHeight), (override));
    MOCK_METHOD(HRESULT, SetResolution, (double dpiX, double dpiY), (override));
    MOCK_METHOD(HRESULT, SetPixelFormat, (WICPixelFormatGUID * pPixelFormat), (override));
    MOCK_METHOD(HRESULT, SetColorContexts, (UINT cCount, IWICColorContext** ppIColorContext), (override));
    MOCK_METHOD(HRESULT, SetPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, SetThumbnail, (IWICBitmapSource * pIThumbnail), (override));
    MOCK_METHOD(HRESULT, WritePixels, (UINT lineCount, UINT cbStride, UINT cbBufferSize, BYTE* pbPixels), (override));
    MOCK_METHOD(HRESULT, WriteSource, (IWICBitmapSource * pIBitmapSource, WICRect* prc), (override));
    MOCK_METHOD(HRESULT, Commit, (), (override));
    MOCK_METHOD(HRESULT, GetMetadataQueryWriter, (IWICMetadataQueryWriter * *ppIMetadataQueryWriter), (override));
};

class MockPropertyBag : public CountedObject<IPropertyBag2> {
public:
    MOCK_METHOD(HRESULT, Read,
                (ULONG cProperties, PROPBAG2* pPropBag, IErrorLog* pErrLog, VARIANT* pvarValue, HRESULT* phrError),
                (override));
    MOCK_METHOD(HRESULT, Write, (ULONG cProperties, PROPBAG2* pPropBag, VARIANT* pvarValue), (override));
    MOCK_METHOD(HRESULT, CountProperties, (ULONG * pcProperties), (override));
    MOCK_METHOD(HRESULT, GetPropertyInfo, (ULONG iProperty, ULONG cProperties, PROPBAG2* pPropBag, ULONG* pcProperties),
                (override));
    MOCK_METHOD(HRESULT, LoadObject, (LPCOLESTR pstrName, DWORD dwHint, IUnknown* pUnkObject, IErrorLog* pErrLog),
                (override));
};

class MockPalette : public CountedObject<IWICPalette> {
public:
    MOCK_METHOD(HRESULT, InitializePredefined, (WICBitmapPaletteType ePaletteType, BOOL fAddTransparentColor),
                (override));
    MOCK_METHOD(HRESULT, InitializeCustom, (WICColor * pColors, UINT cCount), (override));
    MOCK_METHOD(HRESULT, InitializeFromBitmap, (IWICBitmapSource * pISurface, UINT cCount, BOOL fAddTransparentColor),
                (override));
    MOCK_METHOD(HRESULT, InitializeFromPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, GetType, (WICBitmapPaletteType * pePaletteType), (override));
    MOCK_METHOD(HRESULT, GetColorCount, (UINT * pcCount), (override));
    MOCK_METHOD(HRESULT, GetColors, (UINT cCount, WICColor* pColors, UINT* pcActualColors), (override));
    MOCK_METHOD(HRESULT, IsBlackWhite, (BOOL * pfIsBlackWhite), (override));
    MOCK_METHOD(HRESULT, IsGrayscale, (BOOL * pfIsGrayscale), (override));
    MOCK_METHOD(HRESULT, HasAlpha, (BOOL * pfHasAlpha), (override));
};

// The methods every bitmap source has, for the source mock and the bitmap mock.
template <class I>
class MockBitmapSourceOf : public CountedObject<I> {
public:
    MOCK_METHOD(HRESULT, GetSize, (UINT * puiWidth, UINT* puiHeight), (override));
    MOCK_METHOD(HRESULT, GetPixelFormat, (WICPixelFormatGUID * pPixelFormat), (override));
    MOCK_METHOD(HRESULT, GetResolution, (double* pDpiX, double* pDpiY), (override));
    MOCK_METHOD(HRESULT, CopyPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, CopyPixels, (const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer),
                (override));
};

using MockBitmapSource = MockBitmapSourceOf<IWICBitmapSource>;

class MockBitmap : public MockBitmapSourceOf<IWICBitmap> {
public:
    MOCK_METHOD(HRESULT, Lock, (const WICRect* prcLock, DWORD flags, IWICBitmapLock** ppILock), (override));
    MOCK_METHOD(HRESULT, SetPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, SetResolution, (double dpiX, double dpiY), (override));
};

class MockBitmapLock : public CountedObject<IWICBitmapLock> {
public:
    MOCK_METHOD(HRESULT, GetSize, (UINT * puiWidth, UINT* puiHeight), (override));
    MOCK_METHOD(HRESULT, GetStride, (UINT * pcbStride), (override));
    MOCK_METHOD(HRESULT, GetDataPointer, (UINT * pcbBufferSize, WICInProcPointer* ppbData), (override));
    MOCK_METHOD(HRESULT, GetPixelFormat, (WICPixelFormatGUID * pPixelFormat), (override));
};

class MockMetadataQueryWriter : public CountedObject<IWICMetadataQueryWriter> {
public:
    MOCK_METHOD(HRESULT, GetContainerFormat, (GUID * pguidContainerFormat), (override));
    MOCK_METHOD(HRESULT, GetLocation, (UINT cchMaxLength, WCHAR* wzNamespace, UINT* pcchActualLength), (override));
    MOCK_METHOD(HRESULT, GetMetadataByName, (LPCWSTR wzName, PROPVARIANT* pvarValue), (override));
    MOCK_METHOD(HRESULT, GetEnumerator, (IEnumString * *ppIEnumString), (override));
    MOCK_METHOD(HRESULT, SetMetadataByName, (LPCWSTR wzName, const PROPVARIANT* pvarValue), (override));
    MOCK_METHOD(HRESULT, RemoveMetadataByName, (LPCWSTR wzName), (override));
};

// The component-info members both info interfaces share.
template <class I>
class MockComponentInfoOf : public CountedObject<I> {
public:
    MOCK_METHOD(HRESULT, GetComponentType, (WICComponentType * pType), (override));
    MOCK_METHOD(HRESULT, GetCLSID, (CLSID * pclsid), (override));
    MOCK_METHOD(HRESULT, GetSigningStatus, (DWORD * pStatus), (override));
    MOCK_METHOD(HRESULT, GetAuthor, (UINT cchAuthor, WCHAR* wzAuthor, UINT* pcchActual), (override));
    MOCK_METHOD(HRESULT, GetVendorGUID, (GUID * pguidVendor), (override));
    MOCK_METHOD(HRESULT, GetVersion, (UINT cchVersion, WCHAR* wzVersion, UINT* pcchActual), (override));
    MOCK_METHOD(HRESULT, GetSpecVersion, (UINT cchSpecVersion, WCHAR* wzSpecVersion, UINT* pcchActual), (override));
    MOCK_METHOD(HRESULT, GetFriendlyName, (UINT cchFriendlyName, WCHAR* wzFriendlyName, UINT* pcchActual), (override));
};

using MockComponentInfo = MockComponentInfoOf<IWICComponentInfo>;

class MockPixelFormatInfo : public MockComponentInfoOf<IWICPixelFormatInfo> {
public:
    MOCK_METHOD(HRESULT, GetFormatGUID, (GUID * pFormat), (override));
    MOCK_METHOD(HRESULT, GetColorContext, (IWICColorContext * *ppIColorContext), (override));
    MOCK_METHOD(HRESULT, GetBitsPerPixel, (UINT * puiBitsPerPixel), (override));
    MOCK_METHOD(HRESULT, GetChannelCount, (UINT * puiChannelCount), (override));
    MOCK_METHOD(HRESULT, GetChannelMask, (UINT uiChannelIndex, UINT cbMaskBuffer, BYTE* pbMaskBuffer, UINT* pcbActual),
                (override));
};

class MockImagingFactory : public CountedObject<IWICImagingFactory> {
public:
    MOCK_METHOD(HRESULT, CreateDecoderFromFilename,
                (LPCWSTR wzFilename, const GUID* pguidVendor, DWORD dwDesiredAccess, WICDecodeOptions metadataOptions,
                 IWICBitmapDecoder** ppIDecoder),
                (override));
    MOCK_METHOD(HRESULT, CreateDecoderFromStream,
                (IStream * pIStream, const GUID* pguidVendor, WICDecodeOptions metadataOptions,
                 IWICBitmapDecoder** ppIDecoder),
                (override));
    MOCK_METHOD(HRESULT, CreateDecoderFromFileHandle,
                (ULONG_PTR hFile, const GUID* pguidVendor, WICDecodeOptions metadataOptions,
                 IWICBitmapDecoder** ppIDecoder),
                (override));
    MOCK_METHOD(HRESULT, CreateComponentInfo, (REFCLSID clsidComponent, IWICComponentInfo** ppIInfo), (override));
    MOCK_METHOD(HRESULT, CreateDecoder,
                (REFGUID guidContainerFormat, const GUID* pguidVendor, IWICBitmapDecoder** ppIDecoder), (override));
    MOCK_METHOD(HRESULT, CreateEncoder,
                (REFGUID guidContainerFormat, const GUID* pguidVendor, IWICBitmapEncoder** ppIEncoder), (override));
    MOCK_METHOD(HRESULT, CreatePalette, (IWICPalette * *ppIPalette), (override));
    MOCK_METHOD(HRESULT, CreateFormatConverter, (IWICFormatConverter * *ppIFormatConverter), (override));
    MOCK_METHOD(HRESULT, CreateBitmapScaler, (IWICBitmapScaler * *ppIBitmapScaler), (override));
    MOCK_METHOD(HRESULT, CreateBitmapClipper, (IWICBitmapClipper * *ppIBitmapClipper), (override));
    MOCK_METHOD(HRESULT, CreateBitmapFlipRotator, (IWICBitmapFlipRotator * *ppIBitmapFlipRotator), (override));
    MOCK_METHOD(HRESULT, CreateStream, (IWICStream * *ppIWICStream), (override));
    MOCK_METHOD(HRESULT, CreateColorContext, (IWICColorContext * *ppIWICColorContext), (override));
    MOCK_METHOD(HRESULT, CreateColorTransformer, (IWICColorTransform * *ppIWICColorTransform), (override));
    MOCK_METHOD(HRESULT, CreateBitmap,
                (UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat, WICBitmapCreateCacheOption option,
                 IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromSource,
                (IWICBitmapSource * pIBitmapSource, WICBitmapCreateCacheOption option, IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromSourceRect,
                (IWICBitmapSource * pIBitmapSource, UINT x, UINT y, UINT width, UINT height, IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromMemory,
                (UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat, UINT cbStride, UINT cbBufferSize,
                 BYTE* pbBuffer, IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromHBITMAP,
                (HBITMAP hBitmap, HPALETTE hPalette, WICBitmapAlphaChannelOption options, IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromHICON, (HICON hIcon, IWICBitmap** ppIBitmap), (override));
    MOCK_METHOD(HRESULT, CreateComponentEnumerator,
                (DWORD componentTypes, DWORD options, IEnumUnknown** ppIEnumUnknown), (override));
    MOCK_METHOD(HRESULT, CreateFastMetadataEncoderFromDecoder,
                (IWICBitmapDecoder * pIDecoder, IWICFastMetadataEncoder** ppIFastEncoder), (override));
    MOCK_METHOD(HRESULT, CreateFastMetadataEncoderFromFrameDecode,
                (IWICBitmapFrameDecode * pIFrameDecoder, IWICFastMetadataEncoder** ppIFastEncoder), (override));
    MOCK_METHOD(HRESULT, CreateQueryWriter,
                (REFGUID guidMetadataFormat, const GUID* pguidVendor, IWICMetadataQueryWriter** ppIQueryWriter),
                (override));
    MOCK_METHOD(HRESULT, CreateQueryWriterFromReader,
                (IWICMetadataQueryReader * pIQueryReader, const GUID* pguidVendor,
                 IWICMetadataQueryWriter** ppIQueryWriter),
                (override));
};

// Matches a LARGE_INTEGER or ULARGE_INTEGER argument by its 64-bit value.
MATCHER_P(QuadIs, value, "") { return static_cast<long long>(arg.QuadPart) == static_cast<long long>(value); }

} // namespace Testing
