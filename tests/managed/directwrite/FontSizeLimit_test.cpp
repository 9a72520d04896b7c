// CreateTextFormat at sizes past the largest the text engine renders.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/ComApartment.h"
#include "support/ManagedFailure.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Nimbrel::Core::Graphics::DirectX;
using DirectWrite::Types::TextFontProperties;
using DirectWrite::Types::TextFormatProperties;

namespace {

class ManagedFontSizeLimit : public Testing::ComTest {
protected:
    System::ref<D2DGraphicsContext> context = System::gcnew<D2DGraphicsContext>();

    void SetUp() override { context->InitializeContext(System::gcnew<Types::ExecutionControlContext>()); }
    void TearDown() override { context->Dispose(); }

    static System::ref<TextFormatProperties> Sans(float size)
    {
        return System::gcnew<TextFormatProperties>(
            u"DejaVu Sans", System::String::Empty, size, TextFontProperties::FontWeightOption::Normal,
            TextFontProperties::FontStyleOption::Normal, TextFontProperties::FontStretchOption::Normal);
    }
};

} // namespace

TEST_F(ManagedFontSizeLimit, TheLargestRenderedSizeMakesAFormat)
{
    const auto format = context->CreateTextFormat(Sans(65535.48828125F));
    EXPECT_EQ(format->get_FontSize(), 65535.48828125F);
    format->Dispose();
}

TEST_F(ManagedFontSizeLimit, ALargerSizeIsRefusedWithTheFactorysMessageAndCode)
{
    for (const float size : {65535.4921875F, 65536.0F, 524288.0F, 1e6F, std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(size);
        Testing::ExpectManagedFailure<System::InvalidOperationException>(
            [&] { context->CreateTextFormat(Sans(size)); },
            u"D2DGraphicsContext::CreateTextFormat error: DirectWrite::DirectWriteFactory_Base::CreateTextFormat failed"
            u"Error code = 0x80070057");
    }
}
