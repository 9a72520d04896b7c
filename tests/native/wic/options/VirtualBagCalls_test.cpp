// Setters and getters go through the object's own virtual WriteProperty and ReadProperty, never
// straight to the bag: these objects hold no bag at all.
#include "native/wic/JpegBitmapFrameEncodeOptions.h"
#include "native/wic/TiffBitmapFrameEncodeOptions.h"

#include "support/ComFailure.h"

#include <boost/make_shared.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using Implementation::WIC::AbstractPropertyBagValue;
using Implementation::WIC::BitmapFrameEncodeOptionData;
using Implementation::WIC::JPegBitmapFrameEncodeOptions;
using Implementation::WIC::TiffBitmapFrameEncodeOptions;
using testing::_;
using testing::DoAll;
using testing::InSequence;
using testing::Return;
using testing::SetArgReferee;
using Testing::ExpectComFailure;

namespace {

MATCHER_P3(BagValue, name, vt, member, "")
{
    const AbstractPropertyBagValue& value = arg;
    return std::wstring(value.key().pstrName) == name && value.key().vt == vt && value.variant().vt == vt &&
           member(value.variant());
}

template <class Base>
class Intercepted : public Base {
public:
    MOCK_METHOD(HRESULT, WriteProperty, (const AbstractPropertyBagValue& propBagValue), (override));
    MOCK_METHOD(HRESULT, ReadProperty, (AbstractPropertyBagValue & propBagValue, HRESULT& errorCode),
                (const, override));
};

} // namespace

TEST(VirtualBagCalls, SetOptionsWritesThroughWriteProperty)
{
    Intercepted<JPegBitmapFrameEncodeOptions> options;
    BitmapFrameEncodeOptionData data;
    data.m_imageType = BitmapFrameEncodeOptionData::ImageTypeOption::JPEG;
    data.m_imageQuality = boost::make_shared<float>(0.75f);
    data.m_bitmapTransform = boost::make_shared<WICBitmapTransformOptions>(WICBitmapTransformFlipVertical);

    InSequence order;
    const auto threeQuarterQuality = [](const VARIANT& v) { return v.fltVal == 0.75f; };
    const auto flipVertical = [](const VARIANT& v) { return v.bVal == 16; };
    EXPECT_CALL(options, WriteProperty(BagValue(L"ImageQuality", VT_R4, threeQuarterQuality))).WillOnce(Return(S_OK));
    EXPECT_CALL(options, WriteProperty(BagValue(L"BitmapTransform", VT_UI1, flipVertical))).WillOnce(Return(S_OK));
    options.SetOptions(data);
}

TEST(VirtualBagCalls, GettersReadThroughReadProperty)
{
    Intercepted<TiffBitmapFrameEncodeOptions> options;
    const auto setByte = [](AbstractPropertyBagValue& value, HRESULT& errorCode) {
        value.variant().bVal = WICTiffCompressionLZW;
        errorCode = S_OK;
        return S_OK;
    };
    const auto setFloat = [](AbstractPropertyBagValue& value, HRESULT& errorCode) {
        value.variant().fltVal = 0.25f;
        errorCode = S_OK;
        return S_OK;
    };
    {
        InSequence order;
        EXPECT_CALL(options, ReadProperty(BagValue(L"TiffCompressionMethod", VT_UI1,
                                                   [](const VARIANT& v) { return v.bVal == 0; }),
                                          _))
            .WillOnce(setByte);
        EXPECT_CALL(options, ReadProperty(BagValue(L"CompressionQuality", VT_R4,
                                                   [](const VARIANT& v) { return v.fltVal == 0.0f; }),
                                          _))
            .WillOnce(setFloat);
    }
    BitmapFrameEncodeOptionData data;
    options.GetOptions(data);
    ASSERT_TRUE(data.m_tiffCompression && data.m_compressionQuality);
    EXPECT_EQ(*data.m_tiffCompression, WICTiffCompressionLZW);
    EXPECT_EQ(*data.m_compressionQuality, 0.25f);

    EXPECT_CALL(options, ReadProperty(_, _))
        .WillOnce(DoAll(SetArgReferee<1>(WINCODEC_ERR_PROPERTYNOTFOUND), Return(S_OK)));
    ExpectComFailure([&] { options.compressionQuality(); },
                     L"TiffBitmapFrameEncode::get_compressionQuality failed to read property",
                     WINCODEC_ERR_PROPERTYNOTFOUND);
}
