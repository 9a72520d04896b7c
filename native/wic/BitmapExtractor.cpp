#include "BitmapExtractor.h"

#include "BitmapEncoder.h"
#include "BitmapFrameEncode.h"
#include "BitmapFrameEncodeOptionsFactory.h"
#include "PixelFormatInfo.h"
#include "Stream.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace Implementation::WIC {

BitmapExtractor::BitmapExtractor(const BitmapFrameEncodeOptionData& frameEncodeOptions, const GUID& encoderFormat,
                                 const ImagingFactory& factory)
    : m_frameEncodeOptions(frameEncodeOptions), m_encoderFormat(encoderFormat), m_factory(factory)
{
}

std::uint64_t BitmapExtractor::PerformOperation(Bitmap& bitmap)
{
    AllocateBufferSpace(bitmap);
    return EncodeAndExtract(bitmap);
}

std::uint64_t BitmapExtractor::EncodeBufferSize(UINT width, UINT height, UINT bytesPerPixel) noexcept
{
    const std::uint64_t pixels = std::uint64_t{width} * height;
    // The most pixels whose doubled bytes and the headroom still fit; more would only be capped.
    const std::uint64_t largestPixelCount =
        (MaximumBufferSize - ContainerHeadroom) / 2 / std::max<std::uint64_t>(bytesPerPixel, 1);
    if (pixels > largestPixelCount)
        return MaximumBufferSize;
    return pixels * bytesPerPixel * 2 + ContainerHeadroom;
}

void BitmapExtractor::AllocateBufferSpace(Bitmap& bitmap)
{
    const boost::tuple<UINT, UINT> size = bitmap.GetSize();
    const PixelFormatInfo formatInfo(m_factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(bitmap.GetPixelFormat()));
    const std::uint64_t bytes = EncodeBufferSize(size.get<0>(), size.get<1>(), formatInfo.GetPixelStride());
    try {
        m_encodeBuffer.resize(boost::extents[bytes]);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("BitmapExtractor::AllocateBufferSpace - cannot allocate the encode buffer");
    }
}

std::uint64_t BitmapExtractor::EncodeAndExtract(Bitmap& bitmap)
{
    const GUID pixelFormat = bitmap.GetPixelFormat();
    const boost::tuple<UINT, UINT> size = bitmap.GetSize();

    // Declared in the reverse of the order they are let go when this returns or throws.
    Stream stream(m_factory.CreateStream());
    stream.InitializeFromMemory(static_cast<const boost::multi_array_ref<unsigned char, 1>&>(m_encodeBuffer));

    BitmapEncoder<IWICStream> encoder(m_factory.CreateEncoder(m_encoderFormat), stream.GetInterface(),
                                      WICBitmapEncoderNoCache);
    encoder.Initialize();

    COM::Interface<IPropertyBag2> bag;
    const COM::Interface<IWICBitmapFrameEncode> frameInterface = encoder.CreateNewFrame(bag);
    BitmapFrameEncode frame(frameInterface);

    const boost::shared_ptr<IBitmapFrameEncodeOptions> options =
        BitmapFrameEncodeOptionsFactory::CreateInstance(bag, m_frameEncodeOptions);
    options->SetOptions(m_frameEncodeOptions);

    frame.Initialize(*options);
    frame.SetSize(size);
    frame.SetPixelFormat(pixelFormat);
    frame.WriteSource(COM::Interface<IWICBitmapSource>(bitmap.GetInterface()));
    frame.Commit();
    encoder.Commit();
    return stream.GetCurrentPosition();
}

void BitmapExtractor::Copy(boost::multi_array_ref<unsigned char, 1>& output_buffer) const
{
    const std::size_t count = std::min(output_buffer.num_elements(), m_encodeBuffer.num_elements());
    std::copy_n(m_encodeBuffer.data(), count, output_buffer.data());
}

} // namespace Implementation::WIC
