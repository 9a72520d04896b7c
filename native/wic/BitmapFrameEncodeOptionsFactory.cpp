#include "BitmapFrameEncodeOptionsFactory.h"

#include "BmpBitmapFrameEncodeOptions.h"
#include "GifBitmapFrameEncodeOptions.h"
#include "JpegBitmapFrameEncodeOptions.h"
#include "PngBitmapFrameEncodeOptions.h"
#include "TiffBitmapFrameEncodeOptions.h"
#include "WmpBitmapFrameEncodeOptions.h"

#include <boost/make_shared.hpp>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Implementation::WIC {

namespace {

using Creator = boost::shared_ptr<IBitmapFrameEncodeOptions> (*)(const COM::Interface<IPropertyBag2>&);

template <class Options>
boost::shared_ptr<IBitmapFrameEncodeOptions> Create(const COM::Interface<IPropertyBag2>& comInterface)
{
    return boost::make_shared<Options>(comInterface);
}

// Indexed by the image type's value. Undefined has no encoder, so its GIF options are never used.
constexpr std::array<Creator, 9> Creators{
    &Create<GifBitmapFrameEncodeOptions>,  // Undefined
    &Create<JPegBitmapFrameEncodeOptions>, // LowQualityJPEG
    &Create<JPegBitmapFrameEncodeOptions>, // HighQualityJPEG
    &Create<BmpBitmapFrameEncodeOptions>,  // BMP
    &Create<PngBitmapFrameEncodeOptions>,  // PNG
    &Create<JPegBitmapFrameEncodeOptions>, // JPEG
    &Create<GifBitmapFrameEncodeOptions>,  // GIF
    &Create<TiffBitmapFrameEncodeOptions>, // TIFF
    &Create<WmpBitmapFrameEncodeOptions>,  // JXR
};

} // namespace

boost::shared_ptr<IBitmapFrameEncodeOptions>
BitmapFrameEncodeOptionsFactory::CreateInstance(const COM::Interface<IPropertyBag2>& comInterface,
                                                const BitmapFrameEncodeOptionData& data)
{
    const auto imageType = static_cast<std::int32_t>(data.m_imageType);
    if (imageType < 0 || static_cast<std::size_t>(imageType) >= Creators.size())
        throw std::runtime_error("BitmapFrameEncodeOptionsFactory::CreateInstance - unknown image type");
    return Creators[static_cast<std::size_t>(imageType)](comInterface);
}

} // namespace Implementation::WIC
