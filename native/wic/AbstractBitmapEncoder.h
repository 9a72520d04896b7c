// Implementation::WIC::AbstractBitmapEncoder: an image encoder, whatever it writes to.
#pragma once

#include "native/com/ComObject.h"

#include <ocidl.h>
#include <wincodec.h>

#include <list>

namespace Implementation::WIC {

// Each operation that calls the platform throws com_runtime_error with its text when the call fails.
class AbstractBitmapEncoder : public COM::ComObject<IWICBitmapEncoder> {
public:
    // The first two take no cache (WICBitmapEncoderNoCache).
    AbstractBitmapEncoder() noexcept;
    // Shares the encoder (one more reference).
    explicit AbstractBitmapEncoder(const COM::Interface<IWICBitmapEncoder>& pInterface) noexcept;
    AbstractBitmapEncoder(const COM::Interface<IWICBitmapEncoder>& pInterface,
                          WICBitmapEncoderCacheOption cacheOption) noexcept;
    AbstractBitmapEncoder(const AbstractBitmapEncoder& src) noexcept;
    AbstractBitmapEncoder& operator=(const AbstractBitmapEncoder& rhs) noexcept;
    ~AbstractBitmapEncoder() override;

    // A new frame; options takes over the frame's option bag. Both adopt the references the platform
    // delivered. Text "AbstractBitmapEncoder::CreateNewFrame failed".
    COM::Interface<IWICBitmapFrameEncode> CreateNewFrame(COM::Interface<IPropertyBag2>& options);
    // A new frame without its option bag. Text "AbstractBitmapEncoder::CreateNewFrame failed".
    COM::Interface<IWICBitmapFrameEncode> CreateNewFrame();
    // Writes the image into the stream. Text "AbstractBitmapEncoder::Commit failed".
    void Commit();

    // Text "AbstractBitmapEncoder::GetContainerFormat failed".
    GUID GetContainerFormat() const;
    // Text "AbstractBitmapEncoder::GetEncoderInfo failed".
    COM::Interface<IWICBitmapEncoderInfo> GetEncoderInfo() const;
    // Text "AbstractBitmapEncoder::GetMetadataQueryWriter failed".
    COM::Interface<IWICMetadataQueryWriter> GetMetadataQueryWriter() const;
    // Text "AbstractBitmapEncoder::SetPalette failed".
    void SetPalette(COM::Interface<IWICPalette>& palette);
    // Text "AbstractBitmapEncoder::SetThumbnail failed".
    void SetThumbnail(COM::Interface<IWICBitmapSource>& thumbnail);
    // Text "AbstractBitmapEncoder::SetPreview failed".
    void SetPreview(COM::Interface<IWICBitmapSource>& preview);
    // Does nothing: the library writes no colour contexts.
    void SetColorContexts(const std::list<COM::Interface<IWICColorContext>>& colorContexts);

    WICBitmapEncoderCacheOption GetCacheOption() const noexcept { return m_encoderCacheOption; }

protected:
    IWICBitmapEncoder* Encoder() const noexcept { return GetInterface().get_type<IWICBitmapEncoder>(); }

private:
    WICBitmapEncoderCacheOption m_encoderCacheOption = WICBitmapEncoderNoCache;
};

} // namespace Implementation::WIC
