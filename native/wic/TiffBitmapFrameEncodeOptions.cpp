#include "TiffBitmapFrameEncodeOptions.h"

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace Implementation::WIC {

TiffBitmapFrameEncodeOptions::TiffBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : BitmapFrameEncodeOptions(comInterface)
{
}

TiffBitmapFrameEncodeOptions::~TiffBitmapFrameEncodeOptions() = default;

void TiffBitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData& data)
{
    if (data.m_compressionQuality)
        setCompressionQuality(*data.m_compressionQuality);
    if (data.m_tiffCompression)
        setCompressionMethod(static_cast<CompressionMethod>(*data.m_tiffCompression));
}

void TiffBitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData& data) const
{
    data.m_tiffCompression = boost::make_shared<WICTiffCompressionOption>(
        static_cast<WICTiffCompressionOption>(compressionMethod()));
    data.m_compressionQuality = boost::make_shared<float>(compressionQuality());
}

void TiffBitmapFrameEncodeOptions::setCompressionQuality(float value)
{
    if (value < 0.0 || value > 1.0)
        throw std::runtime_error("TiffBitmapFrameEncodeOptions::setCompressionQuality - value out of range [0.0,1.0]");
    writeOption(WrittenOptions.compressionQuality, value);
}

void TiffBitmapFrameEncodeOptions::setCompressionMethod(CompressionMethod value)
{
    // The members run from DontCare (0) to LZWHDifferencing without a gap.
    checkMember(WrittenOptions.compressionMethod, value <= CompressionMethod::LZWHDifferencing);
    writeOption(WrittenOptions.compressionMethod, lowByte(value));
}

float TiffBitmapFrameEncodeOptions::compressionQuality() const
{
    return readOption(WrittenOptions.compressionQuality);
}

TiffBitmapFrameEncodeOptions::CompressionMethod TiffBitmapFrameEncodeOptions::compressionMethod() const
{
    return static_cast<CompressionMethod>(readOption(WrittenOptions.compressionMethod));
}

} // namespace Implementation::WIC
