#include "managed/internal/utility/TranslateFailures.h"

#include <System/InvalidOperationException.h>
#include <System/NullReferenceException.h>
#include <winerror.h>

#include <gtest/gtest.h>

#include <stdexcept>

using Implementation::COM::Exceptions::com_runtime_error;
using Nimbrel::Core::Graphics::DirectX::Utility::TranslateFailures;

namespace {

constexpr std::u16string_view Prefix = u"D2DGraphicsContext::InitializeContext error: ";

template <class Body>
System::String TranslatedMessage(Body body)
{
    try {
        TranslateFailures(Prefix, body);
    } catch (const System::InvalidOperationException& error) {
        return error.get_Message();
    }
    ADD_FAILURE() << "nothing was thrown";
    return System::String();
}

} // namespace

TEST(TranslateFailures, NativeErrorsBecomeInvalidOperationWithThePrefix)
{
    EXPECT_EQ(TranslatedMessage([] { throw com_runtime_error(L"D2D::D2DFactory::CreateFactory failed", E_FAIL); }),
              System::String(u"D2DGraphicsContext::InitializeContext error: D2D::D2DFactory::CreateFactory "
                             u"failedError code = 0x80004005"));
    EXPECT_EQ(TranslatedMessage([] {
                  throw std::runtime_error(
                      "TiffBitmapFrameEncodeOptions::setCompressionQuality - value out of range [0.0,1.0]");
              }),
              System::String(u"D2DGraphicsContext::InitializeContext error: TiffBitmapFrameEncodeOptions::"
                             u"setCompressionQuality - value out of range [0.0,1.0]"));
    EXPECT_EQ(TranslatedMessage([] { throw std::runtime_error(""); }), System::String(Prefix));
}

TEST(TranslateFailures, ManagedExceptionsPassUnchanged)
{
    EXPECT_THROW(TranslateFailures(Prefix, [] { throw System::NullReferenceException(); }),
                 System::NullReferenceException);
    try {
        TranslateFailures(Prefix, [] { throw System::InvalidOperationException(System::String(u"inner")); });
    } catch (const System::InvalidOperationException& error) {
        EXPECT_EQ(error.get_Message(), System::String(u"inner"));
    }
}

TEST(TranslateFailures, ReturnsTheBodysResult)
{
    EXPECT_EQ(TranslateFailures(Prefix, [] { return 42; }), 42);
}
