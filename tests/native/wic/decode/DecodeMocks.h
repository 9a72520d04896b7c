// GoogleMock doubles of the decoding side's platform interfaces, with counted references.
#pragma once

#include "support/WicMocks.h"

#include <wincodec.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Testing {

class MockBitmapDecoder : public CountedObject<IWICBitmapDecoder> {
public:
    MOCK_METHOD(HRESULT, QueryCapability, (IStream * pIStream, DWORD* pdwCapability), (override));
    MOCK_METHOD(HRESULT, Initialize, (IStream * pIStream, WICDecodeOptions cacheOptions), (override));
    MOCK_METHOD(HRESULT, GetContainerFormat, (GUID * pguidContainerFormat), (override));
    MOCK_METHOD(HRESULT, GetDecoderInfo, (IWICBitmapDecoderInfo * *ppIDecoderInfo), (override));
    MOCK_METHOD(HRESULT, CopyPalette, (IWICPalette * pIPalette), (override));
    MOCK_METHOD(HRESULT, GetMetadataQueryReader, (IWICMetadataQueryReader * *ppIMetadataQueryReader), (override));
    MOCK_METHOD(HRESULT, GetPreview, (IWICBitmapSource * *ppIBitmapSource), (override));
    MOCK_METHOD(HRESULT, GetColorContexts, (UINT cCount, IWICColorContext** ppIColorContexts, UINT* pcActualCount),
                (override));
    MOCK_METHOD(HRESULT, GetThumbnail, (IWICBitmapSource * *ppIThumbnail), (override));
    MOCK_METHOD(HRESULT, GetFrameCount, (UINT * pCount), (override));
    MOCK_METHOD(HRESULT, GetFrame, (UINT index, IWICBitmapFrameDecode** ppIBitmapFrame), (override));
};

class MockBitmapFrameDecode : public MockBitmapSourceOf<IWICBitmapFrameDecode> {
public:
    MOCK_METHOD(HRESULT, GetMetadataQueryReader, (IWICMetadataQueryReader * *ppIMetadataQueryReader), (override));
    MOCK_METHOD(HRESULT, GetColorContexts, (UINT cCount, IWICColorContext** ppIColorContexts, UINT* pcActualCount),
                (override));
    MOCK_METHOD(HRESULT, GetThumbnail, (IWICBitmapSource * *ppIThumbnail), (override));
};

class MockBitmapClipper : public MockBitmapSourceOf<IWICBitmapClipper> {
public:
    MOCK_METHOD(HRESULT, Initialize, (IWICBitmapSource * pISource, const WICRect* prc), (override));
};

class MockFormatConverter : public MockBitmapSourceOf<IWICFormatConverter> {
public:
    MOCK_METHOD(HRESULT, Initialize,
                (IWICBitmapSource * pISource, REFWICPixelFormatGUID dstFormat, WICBitmapDitherType dither,
                 IWICPalette* pIPalette, double alphaThresholdPercent, WICBitmapPaletteType paletteTranslate),
                (override));
    MOCK_METHOD(HRESULT, CanConvert,
                (REFWICPixelFormatGUID srcPixelFormat, REFWICPixelFormatGUID dstPixelFormat, BOOL* pfCanConvert),
                (override));
};

class MockColorContext : public CountedObject<IWICColorContext> {
public:
    MOCK_METHOD(HRESULT, InitializeFromFilename, (LPCWSTR wzFilename), (override));
    MOCK_METHOD(HRESULT, InitializeFromMemory, (const BYTE* pbBuffer, UINT cbBufferSize), (override));
    MOCK_METHOD(HRESULT, InitializeFromExifColorSpace, (UINT value), (override));
    MOCK_METHOD(HRESULT, GetType, (WICColorContextType * pType), (override));
    MOCK_METHOD(HRESULT, GetProfileBytes, (UINT cbBuffer, BYTE* pbBuffer, UINT* pcbActual), (override));
    MOCK_METHOD(HRESULT, GetExifColorSpace, (UINT * pValue), (override));
};

class MockFastMetadataEncoder : public CountedObject<IWICFastMetadataEncoder> {
public:
    MOCK_METHOD(HRESULT, Commit, (), (override));
    MOCK_METHOD(HRESULT, GetMetadataQueryWriter, (IWICMetadataQueryWriter * *ppIMetadataQueryWriter), (override));
};

// A double that also notes its name in a shared log each time a reference is released.
template <class Mock>
class ReleaseLogged : public Mock {
public:
    ReleaseLogged(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    ULONG Release() override
    {
        m_log.push_back(m_name);
        return Mock::Release();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

} // namespace Testing
