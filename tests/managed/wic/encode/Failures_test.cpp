#include "EncodeTest.h"

#include <System/NullReferenceException.h>

#include <cstdio>

using namespace EncodeTesting;
using System::gcnew;
using System::ref;

namespace {

const std::string Prefix = "D2DGraphicsContext::EncodeBitmapAndExtractBuffer error: ";

// A native failure text followed by its code, as to_wstring writes them.
std::string WithCode(const std::string& text, HRESULT hr)
{
    char code[16];
    std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(hr));
    return text + "Error code = 0x" + code;
}

class EncodeFailure : public EncodeTest {
protected:
    // The message of the InvalidOperationException the encode throws; empty, and a failed test, when
    // it returns bytes instead.
    std::string Message(const ref<WICBitmap>& bitmap, const ref<BitmapEncodingOptions>& options)
    {
        try {
            const auto encoded = context->EncodeBitmapAndExtractBuffer(bitmap, options);
            ADD_FAILURE() << "returned " << encoded->get_Length() << " bytes";
        } catch (const System::InvalidOperationException& error) {
            return error.get_Message().ToUtf8();
        }
        return {};
    }
};

} // namespace

TEST_F(EncodeFailure, AnImageTypeWithoutAContainerFailsAtTheEncodersCreation)
{
    const auto bitmap = PatternBitmap(Key::Format32bppPBGRA, 8, 8);
    const std::string expected =
        Prefix + WithCode("ImagingFactory::CreateEncoder failed", WINCODEC_ERR_COMPONENTNOTFOUND);
    EXPECT_EQ(Message(bitmap, Options(Container::Undefined)), expected);
    EXPECT_EQ(Message(bitmap, Options(static_cast<Container>(9))), expected);
    EXPECT_EQ(Message(bitmap, Options(static_cast<Container>(-1))), expected);
}

TEST_F(EncodeFailure, ATiffCompressionQualityOutsideZeroToOneIsRefusedWithTheRangeText)
{
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 8, 8);
    EXPECT_EQ(
        Message(bitmap, Options(Container::TIFF, [](BitmapEncodingOptions& o) { o.set_CompressionQuality(1.5f); })),
        Prefix + "TiffBitmapFrameEncodeOptions::setCompressionQuality - value out of range [0.0,1.0]");
}

// BMP holds gray as 24-bit colour: three bytes a pixel against a buffer of two a pixel plus the
// headroom. A 200 x 200 gray bitmap (120,054 bytes of BMP) still fits; a 300 x 300 one (270,054
// bytes against 245,536) does not, and the encode fails instead of returning cut-off bytes.
TEST_F(EncodeFailure, EncodedDataLargerThanTheBufferFailsAndNeverComesBackCutOff)
{
    const Bytes fits = Encode(PatternBitmap(Key::Format8bppGray, 200, 200), Container::BMP);
    EXPECT_EQ(fits.size(), 120'054u);
    EXPECT_EQ(Message(PatternBitmap(Key::Format8bppGray, 300, 300), Options(Container::BMP)),
              Prefix + WithCode("AbstractBitmapEncoder::Commit failed", STG_E_MEDIUMFULL));
}

TEST_F(EncodeFailure, AnIndexedBitmapWithoutAPaletteFailsInEveryContainer)
{
    const auto bitmap = context->CreateWICBitmap(gcnew<Nimbrel::Core::Graphics::DirectX::WIC::Types::BitmapProperties>(
        8u, 8u, Nimbrel::Core::Graphics::DirectX::WIC::Types::PixelFormat::Format(Key::Format8bppIndexed)));
    for (const Container container : Containers) {
        SCOPED_TRACE(Name(container));
        EXPECT_EQ(Message(bitmap, Options(container)),
                  Prefix + WithCode("BitmapFrameEncode::WriteSource failed", WINCODEC_ERR_PALETTEUNAVAILABLE));
    }
}

TEST_F(EncodeFailure, AMissingBitmapOptionsOrFactoryIsANullReferenceNotATranslatedFailure)
{
    const auto bitmap = PatternBitmap(Key::Format32bppPBGRA, 4, 4);
    EXPECT_THROW(context->EncodeBitmapAndExtractBuffer(nullptr, Options(Container::PNG)),
                 System::NullReferenceException);
    EXPECT_THROW(context->EncodeBitmapAndExtractBuffer(bitmap, nullptr), System::NullReferenceException);

    const auto disposed = PatternBitmap(Key::Format32bppPBGRA, 4, 4);
    disposed->Dispose();
    EXPECT_THROW(context->EncodeBitmapAndExtractBuffer(disposed, Options(Container::PNG)),
                 System::NullReferenceException);

    const auto uninitialised = gcnew<D2DGraphicsContext>();
    EXPECT_THROW(uninitialised->EncodeBitmapAndExtractBuffer(bitmap, Options(Container::PNG)),
                 System::NullReferenceException);
}
