#include "PngBitmapFrameEncodeOptions.h"

#include <boost/make_shared.hpp>

namespace Implementation::WIC {

PngBitmapFrameEncodeOptions::PngBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : BitmapFrameEncodeOptions(comInterface)
{
}

PngBitmapFrameEncodeOptions::~PngBitmapFrameEncodeOptions() = default;

void PngBitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData& data)
{
    if (data.m_pngInterlace)
        setInterlaceOption(*data.m_pngInterlace);
    if (data.m_pngFilter)
        setFilterOption(static_cast<FilterOption>(*data.m_pngFilter));
}

void PngBitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData& data) const
{
    data.m_pngInterlace = boost::make_shared<bool>(interlaceOption());
    data.m_pngFilter = boost::make_shared<std::int32_t>(static_cast<std::int32_t>(filterOption()));
}

void PngBitmapFrameEncodeOptions::setInterlaceOption(bool value)
{
    writeOption(WrittenOptions.interlaceOption, value);
}

void PngBitmapFrameEncodeOptions::setFilterOption(FilterOption value)
{
    // The members run from Unspecified (0) to Adaptive without a gap.
    checkMember(WrittenOptions.filterOption, value <= FilterOption::Adaptive);
    writeOption(WrittenOptions.filterOption, lowByte(value));
}

bool PngBitmapFrameEncodeOptions::interlaceOption() const
{
    return readOption(WrittenOptions.interlaceOption);
}

PngBitmapFrameEncodeOptions::FilterOption PngBitmapFrameEncodeOptions::filterOption() const
{
    return static_cast<FilterOption>(readOption(WrittenOptions.filterOption));
}

} // namespace Implementation::WIC
