#include "JpegBitmapFrameEncodeOptions.h"

#include <boost/make_shared.hpp>

namespace Implementation::WIC {

namespace {

// One rotation with either flip, both or neither: every combination WIC takes.
constexpr DWORD TransformBits = WICBitmapTransformRotate270 | WICBitmapTransformFlipHorizontal |
                                WICBitmapTransformFlipVertical;

bool IsTransform(IBitmapFrameEncodeOptions::TransformOption value)
{
    return (static_cast<DWORD>(value) & ~TransformBits) == 0;
}

} // namespace

JPegBitmapFrameEncodeOptions::JPegBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : BitmapFrameEncodeOptions(comInterface)
{
}

JPegBitmapFrameEncodeOptions::~JPegBitmapFrameEncodeOptions() = default;

void JPegBitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData& data)
{
    if (data.m_imageQuality)
        setImageQuality(*data.m_imageQuality);
    if (data.m_bitmapTransform)
        setBitmapTransform(static_cast<TransformOption>(*data.m_bitmapTransform));
}

void JPegBitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData& data) const
{
    data.m_imageQuality = boost::make_shared<float>(imageQuality());
    data.m_bitmapTransform = boost::make_shared<WICBitmapTransformOptions>(
        static_cast<WICBitmapTransformOptions>(bitmapTransform()));
}

void JPegBitmapFrameEncodeOptions::setImageQuality(float value)
{
    writeOption(WrittenOptions.imageQuality, value);
}

void JPegBitmapFrameEncodeOptions::setBitmapTransform(TransformOption value)
{
    checkMember(WrittenOptions.bitmapTransform, IsTransform(value));
    writeOption(WrittenOptions.bitmapTransform, lowByte(value));
}

float JPegBitmapFrameEncodeOptions::imageQuality() const
{
    return readOption(WrittenOptions.imageQuality);
}

IBitmapFrameEncodeOptions::TransformOption JPegBitmapFrameEncodeOptions::bitmapTransform() const
{
    return static_cast<TransformOption>(readOption(WrittenOptions.bitmapTransform));
}

} // namespace Implementation::WIC
