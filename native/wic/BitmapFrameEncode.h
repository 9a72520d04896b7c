// Implementation::WIC::BitmapFrameEncode: one frame of an image encoder.
#pragma once

#include "IBitmapFrameEncodeOptions.h"

#include "native/com/ComObject.h"

#include <wincodec.h>

#include <boost/multi_array.hpp>
#include <boost/tuple/tuple.hpp>

#include <list>

namespace Implementation::WIC {

// Each operation that calls the platform throws com_runtime_error with its text when the call fails.
class BitmapFrameEncode : public COM::ComObject<IWICBitmapFrameEncode> {
public:
    BitmapFrameEncode() noexcept;
    // Share the frame (one more reference); the option bag is not kept.
    explicit BitmapFrameEncode(const COM::Interface<IWICBitmapFrameEncode>& comInterface) noexcept;
    BitmapFrameEncode(const COM::Interface<IPropertyBag2>& options,
                      const COM::Interface<IWICBitmapFrameEncode>& comInterface) noexcept;
    BitmapFrameEncode(const BitmapFrameEncode& src) noexcept;
    BitmapFrameEncode& operator=(const BitmapFrameEncode& rhs) noexcept;
    ~BitmapFrameEncode() override;

    // With the option bag that options holds, or with none. Text "BitmapFrameEncode::Initialize failed".
    void Initialize(const IBitmapFrameEncodeOptions& options);
    void Initialize();
    // Width, then height. Text "BitmapFrameEncode::SetSize failed".
    void SetSize(const boost::tuple<unsigned int, unsigned int>& size);
    // Horizontal, then vertical dots per inch. Text "BitmapFrameEncode::SetResolution failed".
    void SetResolution(const boost::tuple<double, double>& resolution);
    // The format the caller offers; the format the platform answers with is not returned.
    // Text "BitmapFrameEncode::SetPixelFormat failed".
    void SetPixelFormat(const GUID& pixelFormat);
    // Offers no preference (GUID_WICPixelFormatDontCare) and returns the format the frame chooses.
    // Text "BitmapFrameEncode::GetActualPixelFormat failed".
    GUID GetActualPixelFormat();
    // Text "BitmapFrameEncode::SetPalette failed".
    void SetPalette(COM::Interface<IWICPalette>& palette);
    // Text "BitmapFrameEncode::SetThumbnail failed".
    void SetThumbnail(const COM::Interface<IWICBitmapSource>& thumbnail);
    // Does nothing: the library writes no colour contexts.
    void SetColorContexts(const std::list<COM::Interface<IWICColorContext>>& colorContexts);
    // lineCount rows of stride bytes from the buffer. Text "BitmapFrameEncode::WritePixels failed".
    void WritePixels(UINT lineCount, UINT stride, const boost::multi_array<unsigned char, 1>& buffer);
    void WritePixels(UINT lineCount, UINT stride, const boost::multi_array_ref<unsigned char, 1>& buffer);
    void WritePixels(UINT lineCount, UINT stride, const boost::multi_array<unsigned char, 2>& buffer);
    void WritePixels(UINT lineCount, UINT stride, const boost::multi_array_ref<unsigned char, 2>& buffer);
    // The whole source, or the region of it. Text "BitmapFrameEncode::WriteSource failed".
    void WriteSource(const COM::Interface<IWICBitmapSource>& source);
    void WriteSource(const COM::Interface<IWICBitmapSource>& source, const WICRect& region);
    // Text "BitmapFrameEncode::Commit failed".
    void Commit();
    // Text "BitmapFrameEncode::GetMetadataQueryWriter failed".
    COM::Interface<IWICMetadataQueryWriter> GetMetadataQueryWriter();

private:
    IWICBitmapFrameEncode* Frame() const noexcept { return GetInterface().get_type<IWICBitmapFrameEncode>(); }
};

} // namespace Implementation::WIC
