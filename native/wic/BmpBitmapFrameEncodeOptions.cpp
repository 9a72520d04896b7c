#include "BmpBitmapFrameEncodeOptions.h"

#include <boost/make_shared.hpp>

namespace Implementation::WIC {

BmpBitmapFrameEncodeOptions::BmpBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : BitmapFrameEncodeOptions(comInterface)
{
}

BmpBitmapFrameEncodeOptions::~BmpBitmapFrameEncodeOptions() = default;

void BmpBitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData& data)
{
    if (data.m_bmpEnableV5Header32bppBGRA)
        setEnableV5Header32bppBGRAOption(*data.m_bmpEnableV5Header32bppBGRA);
}

void BmpBitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData& data) const
{
    data.m_bmpEnableV5Header32bppBGRA = boost::make_shared<bool>(enableV5Header32bppBGRAOption());
}

void BmpBitmapFrameEncodeOptions::setEnableV5Header32bppBGRAOption(bool value)
{
    writeOption(WrittenOptions.enableV5Header32bppBGRA, value);
}

bool BmpBitmapFrameEncodeOptions::enableV5Header32bppBGRAOption() const
{
    return readOption(WrittenOptions.enableV5Header32bppBGRA);
}

} // namespace Implementation::WIC
