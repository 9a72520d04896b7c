// GoogleMock stand-ins of the imaging interfaces the native wrappers call, with counted references.
#pragma once

#include <wincodec.h>

#include <gmock/gmock.h>

namespace Testing {

// Counts references like a platform object; the creator holds the first one.
template <class Interface>
class CountedMock : public Interface {
public:
    // The count starts at one, so a new mock already carries a reference that a wrapper can take
    // over without calling AddRef.
    CountedMock() = default;
    // Copying is barred because a count describes the holders of one address. A copy would carry a
    // number that no holder of its own stands behind.
    CountedMock(const CountedMock&) = delete;
    CountedMock& operator=(const CountedMock&) = delete;
    // COM interfaces declare no virtual destructor, so this one is what makes deleting through a
    // pointer to this class run the derived destructor.
    virtual ~CountedMock() = default;

    // Returns the count after the change, so the first AddRef on a new mock gives 2. The increment
    // is not atomic, so a mock shared between threads at the same time would miscount.
    ULONG AddRef() override { return static_cast<ULONG>(++references); }
    // Reaching zero does not delete the object. A mock can thus live on the stack, and a test can
    // still read the count after the last holder has gone. One release too many shows as -1 in the
    // signed field.
    ULONG Release() override { return static_cast<ULONG>(--references); }
    // With no action set, GoogleMock returns 0, which is S_OK, and leaves *ppvObject unwritten. A
    // test whose code queries an interface has to supply an action that stores a pointer and, on
    // success, adds a reference. The same default applies to the other mocked methods that return
    // HRESULT.
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID riid, void** ppvObject), (override));

    // Public so that tests can compare it directly. A wrapper that adopts the pointer leaves it at
    // 1 and brings it to 0 when it ends; one that shares raises it to 2 and brings it back to 1.
    long references = 1;
};

// Every pure virtual method of the interface needs an override here, or the class stays abstract
// and no test can create it. The override keyword turns a signature that differs from the
// interface into a compile error.
class MockBitmapLock : public CountedMock<IWICBitmapLock> {
public:
    MOCK_METHOD(HRESULT, GetSize, (UINT * puiWidth, UINT* puiHeight), (override));
    MOCK_METHOD(HRESULT, GetStride, (UINT * pcbStride), (override));
    // Has two results, the size at index 0 and the address at index 1. An action for a successful
    // call should set both, and the memory must outlive the code that reads it.
    MOCK_METHOD(HRESULT, GetDataPointer, (UINT * pcbBufferSize, WICInProcPointer* ppbData), (override));
    MOCK_METHOD(HRESULT, GetPixelFormat, (WICPixelFormatGUID * pPixelFormat), (override));
};

// IWICBitmap extends IWICBitmapSource, so the mock also has to implement the source methods, from
// GetSize to CopyPixels, and can be passed wherever a source is wanted.
class MockBitmap : public CountedMock<IWICBitmap> {
public:
    MOCK_METHOD(HRESULT, GetSize, (UINT * puiWidth, UINT* puiHeight), (override));
    MOCK_METHOD(HRESULT, GetPixelFormat, (WICPixelFormatGUID * pPixelFormat), (override));
    MOCK_METHOD(HRESULT, GetResolution, (double* pDpiX, double* pDpiY), (override));
    MOCK_METHOD(HRESULT, CopyPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, CopyPixels, (const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer),
                (override));
    // The lock is delivered at index 2. SetArgPointee adds no reference, so the lock mock's
    // starting reference passes to the receiver.
    MOCK_METHOD(HRESULT, Lock, (const WICRect* prcLock, DWORD flags, IWICBitmapLock** ppILock), (override));
    MOCK_METHOD(HRESULT, SetPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, SetResolution, (double dpiX, double dpiY), (override));
};

class MockPalette : public CountedMock<IWICPalette> {
public:
    MOCK_METHOD(HRESULT, InitializePredefined, (WICBitmapPaletteType ePaletteType, BOOL fAddTransparentColor),
                (override));
    MOCK_METHOD(HRESULT, InitializeCustom, (WICColor * pColors, UINT cCount), (override));
    MOCK_METHOD(HRESULT, InitializeFromBitmap, (IWICBitmapSource * pISurface, UINT cCount, BOOL fAddTransparentColor),
                (override));
    MOCK_METHOD(HRESULT, InitializeFromPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, GetType, (WICBitmapPaletteType * pePaletteType), (override));
    MOCK_METHOD(HRESULT, GetColorCount, (UINT * pcCount), (override));
    // SetArgPointee<1> would store just the first colour; filling more of the caller's array takes
    // SetArrayArgument or a lambda. The number of colours delivered goes out separately at index
    // 2.
    MOCK_METHOD(HRESULT, GetColors, (UINT cCount, WICColor* pColors, UINT* pcActualColors), (override));
    MOCK_METHOD(HRESULT, IsBlackWhite, (BOOL * pfIsBlackWhite), (override));
    MOCK_METHOD(HRESULT, IsGrayscale, (BOOL * pfIsGrayscale), (override));
    MOCK_METHOD(HRESULT, HasAlpha, (BOOL * pfHasAlpha), (override));
};

// The component-info members both info interfaces share.
template <class Interface>
class MockComponentInfoOf : public CountedMock<Interface> {
public:
    // These overrides compile only if the template argument derives from IWICComponentInfo. The
    // argument is the final interface, so a single class chain carries both the shared members and
    // the reference count.
    MOCK_METHOD(HRESULT, GetComponentType, (WICComponentType * pType), (override));
    MOCK_METHOD(HRESULT, GetCLSID, (CLSID * pclsid), (override));
    MOCK_METHOD(HRESULT, GetSigningStatus, (DWORD * pStatus), (override));
    // The text methods share one shape: capacity at index 0, the caller's buffer at index 1 and
    // the length at index 2. An action has to respect the capacity when it writes the text.
    MOCK_METHOD(HRESULT, GetAuthor, (UINT cchAuthor, WCHAR* wzAuthor, UINT* pcchActual), (override));
    MOCK_METHOD(HRESULT, GetVendorGUID, (GUID * pguidVendor), (override));
    MOCK_METHOD(HRESULT, GetVersion, (UINT cchVersion, WCHAR* wzVersion, UINT* pcchActual), (override));
    MOCK_METHOD(HRESULT, GetSpecVersion, (UINT cchSpecVersion, WCHAR* wzSpecVersion, UINT* pcchActual), (override));
    MOCK_METHOD(HRESULT, GetFriendlyName, (UINT cchFriendlyName, WCHAR* wzFriendlyName, UINT* pcchActual),
                (override));
};

using MockComponentInfo = MockComponentInfoOf<IWICComponentInfo>;

// Built on the template rather than on MockComponentInfo. Deriving from that mock and from
// IWICPixelFormatInfo would bring in IWICComponentInfo twice and make conversions to it ambiguous.
class MockPixelFormatInfo : public MockComponentInfoOf<IWICPixelFormatInfo> {
public:
    MOCK_METHOD(HRESULT, GetFormatGUID, (GUID * pFormat), (override));
    MOCK_METHOD(HRESULT, GetColorContext, (IWICColorContext * *ppIColorContext), (override));
    // The depth goes out at index 0, so SetArgPointee<0>(24u) with S_OK reports a format of 24
    // bits.
    MOCK_METHOD(HRESULT, GetBitsPerPixel, (UINT * puiBitsPerPixel), (override));
    MOCK_METHOD(HRESULT, GetChannelCount, (UINT * puiChannelCount), (override));
    // Takes the channel index and buffer size first, so the results are at index 2 for the mask
    // bytes and index 3 for their number.
    MOCK_METHOD(HRESULT, GetChannelMask, (UINT uiChannelIndex, UINT cbMaskBuffer, BYTE* pbMaskBuffer, UINT* pcbActual),
                (override));
};

// Overrides the whole factory interface, including calls that a given test does not make, because
// one missing override would leave the class abstract.
class MockImagingFactory : public CountedMock<IWICImagingFactory> {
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
    // Delivers the base interface at index 1. A mock of a derived info is stored as
    // IWICComponentInfo*, and the caller reaches the derived interface through QueryInterface.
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
    // The format arrives as a reference to a GUID, so an expectation compares its value and not
    // its address. The new bitmap goes out at index 4.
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
    // Size, stride and buffer come before the result, which puts the bitmap at index 6. The buffer
    // is matched by address, so a test can tell whether its own memory was passed on.
    MOCK_METHOD(HRESULT, CreateBitmapFromMemory,
                (UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat, UINT cbStride, UINT cbBufferSize,
                 BYTE* pbBuffer, IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromHBITMAP,
                (HBITMAP hBitmap, HPALETTE hPalette, WICBitmapAlphaChannelOption options, IWICBitmap** ppIBitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromHICON, (HICON hIcon, IWICBitmap** ppIBitmap), (override));
    MOCK_METHOD(HRESULT, CreateComponentEnumerator, (DWORD componentTypes, DWORD options, IEnumUnknown** ppIEnumUnknown),
                (override));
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

} // namespace Testing
