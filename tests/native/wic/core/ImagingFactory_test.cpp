/*
 * Checks what the factory wrapper sends to the platform imaging factory and what it does with the
 * answers. The fixture swaps a mock in behind the wrapper, so a test sets the platform's reply,
 * makes one wrapper call and then looks at the arguments, the returned pointer and the reference
 * count. Successful calls must take over the delivered object without adding a reference. Failed
 * calls must throw the text of the wrapper operation together with the platform's HRESULT.
 */
#include "native/wic/ImagingFactory.h"

#include "support/ComApartment.h"
#include "support/ComFailure.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using Implementation::COM::Interface;
using Implementation::WIC::BitmapCreateOptions;
using Implementation::WIC::ImagingFactory;
using Implementation::WIC::MemoryBlock_BitmapCreateOptions;
using testing::_;
using testing::DoAll;
using testing::Return;
using testing::SetArgPointee;

namespace {

// A factory made by the stand-in whose platform factory is then replaced by a mock.
class MockedImagingFactory : public Testing::ComTest {
protected:
    // Declared before the wrapper, so it is destroyed after it and still exists when the wrapper's
    // destructor gives back its reference.
    Testing::MockImagingFactory platform;
    ImagingFactory factory;

    void SetUp() override { factory.SetInterface(&platform); }
    // Runs while the wrapper is still alive: one reference belongs to the mock's creator and one
    // to the wrapper, which makes 2. A count of 3 would mean that a call in the test leaked a
    // reference.
    void TearDown() override { EXPECT_EQ(platform.references, 2) << "the wrapper holds exactly one reference"; }
};

// A pixel-format info whose QueryInterface is mocked too, to see which interface the factory asks for.
class QueriedPixelFormatInfo : public Testing::MockPixelFormatInfo {
public:
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID riid, void** ppvObject), (override));
};

} // namespace

TEST_F(MockedImagingFactory, CreateBitmapPassesTheRequestAndAdoptsTheBitmap)
{
    Testing::MockBitmap bitmap;
    // The new bitmap leaves through the fifth argument, index 4. SetArgPointee writes the bare
    // pointer and adds no reference, so the mock's starting reference is the one handed over.
    EXPECT_CALL(platform, CreateBitmap(640u, 480u, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnDemand, _))
        .WillOnce(DoAll(SetArgPointee<4>(&bitmap), Return(S_OK)));
    {
        const Interface<IWICBitmap> created =
            factory.CreateBitmap(BitmapCreateOptions(640, 480, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnDemand));
        EXPECT_EQ(created.get(), &bitmap);
        // Still 1, because the returned holder took over the delivered reference. Had it added its
        // own, the count would be 2 here and 1 after the scope.
        EXPECT_EQ(bitmap.references, 1);
    }
    EXPECT_EQ(bitmap.references, 0);
}

TEST_F(MockedImagingFactory, CreateBitmapFromMemoryPassesTheBlock)
{
    Testing::MockBitmap bitmap;
    // Three rows of 8 bytes make the 24 bytes. A row needs 2 pixels * 3 bytes = 6 and is padded to
    // 8.
    std::array<BYTE, 24> pixels{};
    EXPECT_CALL(platform, CreateBitmapFromMemory(2u, 3u, GUID_WICPixelFormat24bppRGB, 8u, 24u, pixels.data(), _))
        .WillOnce(DoAll(SetArgPointee<6>(&bitmap), Return(S_OK)));
    const Interface<IWICBitmap> created = factory.CreateBitmap(
        MemoryBlock_BitmapCreateOptions(2, 3, GUID_WICPixelFormat24bppRGB, 8, 24, pixels.data()));
    EXPECT_EQ(created.get(), &bitmap);
}

TEST_F(MockedImagingFactory, CreateEncoderAsksForNoVendor)
{
    // A failing reply is enough to check the arguments, since no encoder object has to be
    // delivered.
    EXPECT_CALL(platform, CreateEncoder(GUID_ContainerFormatPng, nullptr, _)).WillOnce(Return(E_NOTIMPL));
    Testing::ExpectComFailure([&] { factory.CreateEncoder(GUID_ContainerFormatPng); },
                              L"ImagingFactory::CreateEncoder failed", E_NOTIMPL);
}

TEST_F(MockedImagingFactory, EachFailedCreationThrowsItsText)
{
    EXPECT_CALL(platform, CreateBitmap).WillOnce(Return(E_OUTOFMEMORY));
    EXPECT_CALL(platform, CreateBitmapFromMemory).WillOnce(Return(E_OUTOFMEMORY));
    EXPECT_CALL(platform, CreateStream).WillOnce(Return(E_OUTOFMEMORY));
    // Expected twice because both the plain and the typed lookup below go through this one
    // platform call. The typed one fails before it has an object to query, so it reports the same
    // text.
    EXPECT_CALL(platform, CreateComponentInfo).Times(2).WillRepeatedly(Return(E_OUTOFMEMORY));
    Testing::ExpectComFailure([&] { factory.CreateBitmap(BitmapCreateOptions()); },
                              L"ImagingFactory::CreateBitmap failed", E_OUTOFMEMORY);
    Testing::ExpectComFailure([&] { factory.CreateBitmap(MemoryBlock_BitmapCreateOptions()); },
                              L"ImagingFactory::CreateBitmap failed", E_OUTOFMEMORY);
    Testing::ExpectComFailure([&] { factory.CreateStream(); }, L"ImagingFactory::CreateStream failed", E_OUTOFMEMORY);
    Testing::ExpectComFailure([&] { factory.CreateComponentInfo(GUID_WICPixelFormat8bppGray); },
                              L"ImagingFactory::CreateComponentInfo failed", E_OUTOFMEMORY);
    Testing::ExpectComFailure(
        [&] { factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(GUID_WICPixelFormat8bppGray); },
        L"ImagingFactory::CreateComponentInfo failed", E_OUTOFMEMORY);
}

TEST_F(MockedImagingFactory, TypedComponentInfoQueriesThePixelFormatInterfaceAndReleasesTheInfo)
{
    // Count through the test: 1 at the start, 2 after the query adds a reference, 1 once the
    // untyped info is released, 0 when the typed holder ends.
    QueriedPixelFormatInfo info;
    EXPECT_CALL(platform, CreateComponentInfo(GUID_WICPixelFormat48bppRGB, _))
        .WillOnce(DoAll(SetArgPointee<1>(static_cast<IWICComponentInfo*>(&info)), Return(S_OK)));
    EXPECT_CALL(info, QueryInterface(IID_IWICPixelFormatInfo, _)).WillOnce([&](REFIID, void** object) {
        *object = static_cast<IWICPixelFormatInfo*>(&info);
        // COM requires a successful QueryInterface to return a pointer that already carries its
        // own reference. Without this line the two releases would take the count to -1.
        info.AddRef();
        return S_OK;
    });
    {
        const Interface<IWICPixelFormatInfo> typed =
            factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(GUID_WICPixelFormat48bppRGB);
        EXPECT_EQ(typed.get(), &info);
        EXPECT_EQ(info.references, 1);
    }
    EXPECT_EQ(info.references, 0);
}

TEST_F(MockedImagingFactory, FailedQueryThrowsTheQueryErrorAndReleasesTheInfo)
{
    QueriedPixelFormatInfo info;
    EXPECT_CALL(platform, CreateComponentInfo)
        .WillOnce(DoAll(SetArgPointee<1>(static_cast<IWICComponentInfo*>(&info)), Return(S_OK)));
    // The creation itself succeeds, so the untyped info is already owned when the query fails. It
    // must be released on the way out through the exception, and the text is that of the query,
    // not of the creation.
    EXPECT_CALL(info, QueryInterface).WillOnce(Return(E_NOINTERFACE));
    Testing::ExpectComFailure(
        [&] { factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(GUID_WICPixelFormat48bppRGB); },
        L"COM::Interface::QueryInterface failed", E_NOINTERFACE);
    EXPECT_EQ(info.references, 0);
}
