#include "native/wic/BitmapExtractor.h"
#include "native/wic/BitmapCreateOptions.h"

#include "support/ComApartment.h"
#include "support/ComFailure.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::WIC::Bitmap;
using Implementation::WIC::BitmapCreateOptions;
using Implementation::WIC::BitmapExtractor;
using Implementation::WIC::BitmapFrameEncodeOptionData;
using Implementation::WIC::ImagingFactory;
using testing::_;
using testing::AnyNumber;
using testing::DoAll;
using Testing::ExpectComFailure;
using testing::Invoke;
using testing::IsNull;
using Testing::MockBitmap;
using Testing::MockBitmapEncoder;
using Testing::MockBitmapFrameEncode;
using Testing::MockImagingFactory;
using Testing::MockPixelFormatInfo;
using Testing::MockPropertyBag;
using Testing::MockStream;
using testing::NotNull;
using testing::Pointee;
using Testing::QuadIs;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

TEST(BitmapExtractorBufferSize, IsTwiceTheRawPixelBytesPlusTheHeadroomWithoutWrapping)
{
    constexpr std::uint64_t headroom = BitmapExtractor::ContainerHeadroom;
    constexpr std::uint64_t largest = BitmapExtractor::MaximumBufferSize;
    struct Case {
        UINT width;
        UINT height;
        UINT bytesPerPixel;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {100, 100, 4, 80'000 + headroom},
        {1, 1, 4, 8 + headroom},
        {1, 1, 1, 2 + headroom},
        {640, 480, 3, 1'843'200 + headroom},
        {0, 480, 4, headroom},
        {16384, 16384, 4, 2'147'483'648ull + headroom},
        // Past what a memory stream can take: capped, never wrapped to a small or empty buffer.
        {23171, 23171, 4, largest},
        {32768, 32768, 4, largest},
        {0xFFFFFFFF, 0xFFFFFFFF, 16, largest},
        // The largest pixel count that is not capped, and one more.
        {1, static_cast<UINT>((largest - headroom) / 8), 4, (largest - headroom) / 8 * 8 + headroom},
        {1, static_cast<UINT>((largest - headroom) / 8 + 1), 4, largest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " x " +
                     std::to_string(c.bytesPerPixel));
        EXPECT_EQ(BitmapExtractor::EncodeBufferSize(c.width, c.height, c.bytesPerPixel), c.expected);
    }
}

// Each container's bound covers what its writer does to the rows: BMP pads them to four bytes,
// JPEG XR to 16-row macroblocks, TIFF widens 32bppRGBE to three floats; each of these exceeds twice
// the raw pixels. A container the table lacks has no bound, and nothing wraps.
TEST(BitmapExtractorBufferSize, TheContainersBoundCoversItsPaddingAndWidening)
{
    struct Case {
        const char* description;
        const GUID& container;
        UINT width;
        UINT height;
        UINT bitsPerPixel;
        std::uint64_t written; // what the writer puts in its rows
    };
    const Case cases[] = {
        {"BMP 8bppGray 1 x 33000", GUID_ContainerFormatBmp, 1, 33000, 8, 4 * 33000},
        {"BMP 1bppIndexed 1 x 33000", GUID_ContainerFormatBmp, 1, 33000, 1, 4 * 33000},
        {"JPEG XR 24bppBGR 7000 x 1", GUID_ContainerFormatWmp, 7000, 1, 24, 7008ull * 16 * 3},
        {"TIFF 32bppRGBE 181 x 181", GUID_ContainerFormatTiff, 181, 181, 32, 181ull * 181 * 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const UINT bytesPerPixel = (c.bitsPerPixel + 7) / 8;
        EXPECT_GT(c.written, BitmapExtractor::EncodeBufferSize(c.width, c.height, bytesPerPixel));
        EXPECT_GE(BitmapExtractor::ContainerOutputBound(c.container, c.width, c.height, c.bitsPerPixel), c.written);
    }
    EXPECT_EQ(BitmapExtractor::ContainerOutputBound(GUID_NULL, 100, 100, 32), 0u);
    EXPECT_EQ(BitmapExtractor::ContainerOutputBound(GUID_ContainerFormatTiff, 0xFFFFFFFF, 0xFFFFFFFF, 128),
              BitmapExtractor::MaximumBufferSize);
    EXPECT_EQ(BitmapExtractor::ContainerOutputBound(GUID_ContainerFormatWmp, 0xFFFFFFFF, 1, 144),
              BitmapExtractor::MaximumBufferSize);
}

// A buffer sized for a smaller bitmap stands in for one too small for what the encoder writes: the
// real stream refuses the write and the encode fails, returning no count.
TEST(BitmapExtractorOverflow, DataLargerThanTheBufferFailsTheEncode)
{
    Testing::ComApartment apartment;
    ImagingFactory factory;
    Bitmap small(factory.CreateBitmap(BitmapCreateOptions(1, 1, GUID_WICPixelFormat24bppBGR, WICBitmapCacheOnLoad)));
    Bitmap large(factory.CreateBitmap(BitmapCreateOptions(300, 300, GUID_WICPixelFormat24bppBGR, WICBitmapCacheOnLoad)));
    BitmapFrameEncodeOptionData options;
    options.m_imageType = BitmapFrameEncodeOptionData::ImageTypeOption::BMP;
    BitmapExtractor extractor(options, GUID_ContainerFormatBmp, factory);
    extractor.AllocateBufferSpace(small);
    ExpectComFailure([&] { extractor.EncodeAndExtract(large); }, L"AbstractBitmapEncoder::Commit failed",
                     STG_E_MEDIUMFULL);
}

namespace {

// A mock that writes its name into a shared log at each Release, once a log is given.
template <class Mock>
class ReleaseLogged : public Mock {
public:
    ULONG Release() override
    {
        if (log != nullptr)
            log->push_back(name);
        return Mock::Release();
    }

    const char* name = "";
    std::vector<std::string>* log = nullptr;
};

// Every platform object of one encode, mocked; the imaging factory wrapper is pointed at the mock.
class BitmapExtractorRoad : public Testing::ComTest {
public: // the step table reaches the doubles
    static constexpr UINT Width = 100;
    static constexpr UINT Height = 50;

    StrictMock<MockImagingFactory> factoryPlatform;
    StrictMock<MockPixelFormatInfo> formatInfo;
    StrictMock<MockBitmap> bitmapPlatform;
    StrictMock<ReleaseLogged<MockStream>> stream;
    StrictMock<ReleaseLogged<MockBitmapEncoder>> encoder;
    StrictMock<ReleaseLogged<MockBitmapFrameEncode>> frame;
    StrictMock<ReleaseLogged<MockPropertyBag>> bag;
    ImagingFactory factory;
    Bitmap bitmap{Interface<IWICBitmap>(&bitmapPlatform)};
    BitmapFrameEncodeOptionData options;

    // What the stream was pointed at.
    BYTE* streamBuffer = nullptr;
    DWORD streamSize = 0;

    BitmapExtractorRoad()
    {
        factory.GetInterface() = Interface<IWICImagingFactory>(&factoryPlatform);
        options.m_imageType = BitmapFrameEncodeOptionData::ImageTypeOption::PNG;
        options.m_pngInterlace = boost::make_shared<bool>(true);
        EXPECT_CALL(bitmapPlatform, GetSize(NotNull(), NotNull()))
            .Times(AnyNumber())
            .WillRepeatedly(DoAll(SetArgPointee<0>(Width), SetArgPointee<1>(Height), Return(S_OK)));
        EXPECT_CALL(bitmapPlatform, GetPixelFormat(NotNull()))
            .Times(AnyNumber())
            .WillRepeatedly(DoAll(SetArgPointee<0>(GUID_WICPixelFormat32bppPBGRA), Return(S_OK)));
    }
};

// One platform call of the road: sets its expectation, answering with hr; a failing answer delivers
// nothing. Listed in the order the road makes them.
struct Step {
    const char* call;
    std::function<void(BitmapExtractorRoad&, HRESULT)> expect;
    const wchar_t* failureText;
};

bool IsInterlaceOption(const PROPBAG2* key)
{
    return key != nullptr && std::wstring(key->pstrName) == L"InterlaceOption";
}

const Step RoadSteps[] = {
    {"CreateComponentInfo",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.factoryPlatform, CreateComponentInfo(GUID_WICPixelFormat32bppPBGRA, NotNull()))
             .WillOnce(Invoke([&r, hr](REFCLSID, IWICComponentInfo** out) {
                 if (hr >= 0)
                     *out = &r.formatInfo;
                 return hr;
             }));
     },
     L"ImagingFactory::CreateComponentInfo failed"},
    {"GetBitsPerPixel",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         // Read for the floor of twice the raw pixels and for the container's bound.
         EXPECT_CALL(r.formatInfo, GetBitsPerPixel(NotNull()))
             .Times(testing::AtLeast(1))
             .WillRepeatedly(DoAll(SetArgPointee<0>(32u), Return(hr)));
     },
     L"WIC::PixelFormatInfo_Base::GetBitsPerPixed failed"},
    {"CreateStream",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.factoryPlatform, CreateStream(NotNull())).WillOnce(Invoke([&r, hr](IWICStream** out) {
             if (hr >= 0)
                 *out = &r.stream;
             return hr;
         }));
     },
     L"ImagingFactory::CreateStream failed"},
    {"InitializeFromMemory",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.stream, InitializeFromMemory(NotNull(), _)).WillOnce(Invoke([&r, hr](BYTE* buffer, DWORD size) {
             r.streamBuffer = buffer;
             r.streamSize = size;
             return hr;
         }));
     },
     L"WIC::Stream::InitializeFromMemory failed"},
    {"CreateEncoder",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.factoryPlatform, CreateEncoder(GUID_ContainerFormatPng, IsNull(), NotNull()))
             .WillOnce(Invoke([&r, hr](REFGUID, const GUID*, IWICBitmapEncoder** out) {
                 if (hr >= 0)
                     *out = &r.encoder;
                 return hr;
             }));
     },
     L"ImagingFactory::CreateEncoder failed"},
    {"IWICBitmapEncoder::Initialize",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.encoder, Initialize(static_cast<IStream*>(&r.stream), WICBitmapEncoderNoCache))
             .WillOnce(Return(hr));
     },
     L"BitmapEncoder<TStream>::Initialize() failed"},
    {"CreateNewFrame",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.encoder, CreateNewFrame(NotNull(), NotNull()))
             .WillOnce(Invoke([&r, hr](IWICBitmapFrameEncode** frame, IPropertyBag2** bag) {
                 if (hr >= 0) {
                     *frame = &r.frame;
                     *bag = &r.bag;
                 }
                 return hr;
             }));
     },
     L"AbstractBitmapEncoder::CreateNewFrame failed"},
    {"IPropertyBag2::Write",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.bag, Write(1u, testing::Truly(IsInterlaceOption), NotNull())).WillOnce(Return(hr));
     },
     L"PngBitmapFrameEncode::setInterlaceOption failed"},
    {"IWICBitmapFrameEncode::Initialize",
     [](BitmapExtractorRoad& r, HRESULT hr) { EXPECT_CALL(r.frame, Initialize(&r.bag)).WillOnce(Return(hr)); },
     L"BitmapFrameEncode::Initialize failed"},
    {"SetSize",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.frame, SetSize(BitmapExtractorRoad::Width, BitmapExtractorRoad::Height)).WillOnce(Return(hr));
     },
     L"BitmapFrameEncode::SetSize failed"},
    {"SetPixelFormat",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.frame, SetPixelFormat(Pointee(GUID_WICPixelFormat32bppPBGRA)))
             .WillOnce(DoAll(SetArgPointee<0>(GUID_WICPixelFormat32bppBGRA), Return(hr)));
     },
     L"BitmapFrameEncode::SetPixelFormat failed"},
    {"WriteSource",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         EXPECT_CALL(r.frame, WriteSource(static_cast<IWICBitmapSource*>(&r.bitmapPlatform), IsNull()))
             .WillOnce(Return(hr));
     },
     L"BitmapFrameEncode::WriteSource failed"},
    {"IWICBitmapFrameEncode::Commit",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         // The encoded bytes reach the stream's buffer here.
         EXPECT_CALL(r.frame, Commit()).WillOnce(Invoke([&r, hr] {
             if (hr >= 0)
                 std::memcpy(r.streamBuffer, "\x89PNG!", 5);
             return hr;
         }));
     },
     L"BitmapFrameEncode::Commit failed"},
    {"IWICBitmapEncoder::Commit",
     [](BitmapExtractorRoad& r, HRESULT hr) { EXPECT_CALL(r.encoder, Commit()).WillOnce(Return(hr)); },
     L"AbstractBitmapEncoder::Commit failed"},
    {"Seek",
     [](BitmapExtractorRoad& r, HRESULT hr) {
         ULARGE_INTEGER written{};
         written.QuadPart = 5;
         EXPECT_CALL(r.stream, Seek(QuadIs(0), STREAM_SEEK_CUR, NotNull()))
             .WillOnce(DoAll(SetArgPointee<2>(written), Return(hr)));
     },
     L"StorageStream::GetCurrentPosition failed"},
};

// Every object the platform delivered (by a step before stepsReached) was given back once the extractor and its locals
// are gone.
void ExpectEverythingReleased(BitmapExtractorRoad& r, std::size_t stepsReached)
{
    auto delivered = [&](const char* call) {
        for (std::size_t i = 0; i < stepsReached && i < std::size(RoadSteps); ++i)
            if (std::string(RoadSteps[i].call) == call)
                return true;
        return false;
    };
    EXPECT_EQ(r.formatInfo.references, delivered("CreateComponentInfo") ? 0 : 1);
    EXPECT_EQ(r.stream.references, delivered("CreateStream") ? 0 : 1);
    EXPECT_EQ(r.encoder.references, delivered("CreateEncoder") ? 0 : 1);
    EXPECT_EQ(r.frame.references, delivered("CreateNewFrame") ? 0 : 1);
    EXPECT_EQ(r.bag.references, delivered("CreateNewFrame") ? 0 : 1);
    EXPECT_EQ(r.bitmapPlatform.references, 1); // the test's Bitmap still holds it
}

} // namespace

TEST_F(BitmapExtractorRoad, EncodesIntoOneBufferSizedBeforehandAndCopiesOutWhatTheEncoderWrote)
{
    {
        testing::InSequence order;
        for (const Step& step : RoadSteps)
            step.expect(*this, S_OK);
    }
    {
        BitmapExtractor extractor(options, GUID_ContainerFormatPng, factory);
        EXPECT_EQ(extractor.PerformOperation(bitmap), 5u);
        EXPECT_EQ(streamSize, std::max(BitmapExtractor::EncodeBufferSize(Width, Height, 4),
                                       BitmapExtractor::ContainerOutputBound(GUID_ContainerFormatPng, Width, Height, 32)));

        boost::multi_array<unsigned char, 1> output(boost::extents[5]);
        extractor.Copy(output);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(output.data()), 5), "\x89PNG!");
    }
    ExpectEverythingReleased(*this, std::size(RoadSteps));
}

// The option object goes first, then the frame, the frame and bag holders, the encoder with its
// stream reference, and the stream last.
TEST_F(BitmapExtractorRoad, ReleasesTheEncodeObjectsInOrderWhenTheEncodeReturns)
{
    for (const Step& step : RoadSteps)
        step.expect(*this, S_OK);
    std::vector<std::string> releases;
    stream.name = "stream";
    encoder.name = "encoder";
    frame.name = "frame";
    bag.name = "bag";
    stream.log = encoder.log = frame.log = bag.log = &releases;
    {
        BitmapExtractor extractor(options, GUID_ContainerFormatPng, factory);
        extractor.PerformOperation(bitmap);
    }
    stream.log = encoder.log = frame.log = bag.log = nullptr;

    const std::vector<std::string> lastReleases{"bag", "frame", "frame", "bag", "stream", "encoder", "stream"};
    ASSERT_GE(releases.size(), lastReleases.size());
    const auto tail = releases.end() - static_cast<std::ptrdiff_t>(lastReleases.size());
    EXPECT_EQ(std::vector<std::string>(tail, releases.end()), lastReleases);
    ExpectEverythingReleased(*this, std::size(RoadSteps));
}

TEST_F(BitmapExtractorRoad, AFailingCallStopsTheEncodeWithItsTextAndReleasesWhatWasMade)
{
    for (std::size_t failing = 0; failing < std::size(RoadSteps); ++failing) {
        SCOPED_TRACE(RoadSteps[failing].call);
        formatInfo.references = stream.references = encoder.references = frame.references = bag.references = 1;
        {
            testing::InSequence order;
            for (std::size_t i = 0; i <= failing; ++i)
                RoadSteps[i].expect(*this, i == failing ? WINCODEC_ERR_STREAMWRITE : S_OK);
        }
        {
            BitmapExtractor extractor(options, GUID_ContainerFormatPng, factory);
            ExpectComFailure([&] { extractor.PerformOperation(bitmap); }, RoadSteps[failing].failureText,
                             WINCODEC_ERR_STREAMWRITE);
        }
        ExpectEverythingReleased(*this, failing);
        testing::Mock::VerifyAndClearExpectations(&factoryPlatform);
        testing::Mock::VerifyAndClearExpectations(&formatInfo);
        testing::Mock::VerifyAndClearExpectations(&stream);
        testing::Mock::VerifyAndClearExpectations(&encoder);
        testing::Mock::VerifyAndClearExpectations(&frame);
        testing::Mock::VerifyAndClearExpectations(&bag);
    }
}
