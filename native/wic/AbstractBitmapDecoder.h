// Implementation::WIC::AbstractBitmapDecoder: an image decoder and its frames.
#pragma once

#include "BitmapFrameDecode.h"

#include "native/com/ComObject.h"

#include <wincodec.h>

#include <list>

namespace Implementation::WIC {

// Each operation that calls the platform throws com_runtime_error with its text when the call fails.
class AbstractBitmapDecoder : public COM::ComObject<IWICBitmapDecoder> {
public:
    // No decoder; options 0 (WICDecodeMetadataCacheOnDemand), as for every constructor without them.
    AbstractBitmapDecoder() noexcept;
    explicit AbstractBitmapDecoder(WICDecodeOptions decodeOptions) noexcept;
    // Shares the decoder (one more reference).
    explicit AbstractBitmapDecoder(const COM::Interface<IWICBitmapDecoder>& pInterface) noexcept;
    AbstractBitmapDecoder(const COM::Interface<IWICBitmapDecoder>& pInterface, WICDecodeOptions decodeOptions) noexcept;
    AbstractBitmapDecoder(const AbstractBitmapDecoder& src) noexcept;
    AbstractBitmapDecoder& operator=(const AbstractBitmapDecoder& rhs) noexcept;
    ~AbstractBitmapDecoder() override;

    // Fills the palette with the decoder's own. Text "AbstractBitmapDecoder::CopyPalette failed".
    void CopyPalette(COM::Interface<IWICPalette>& palette) const;
    // Text "AbstractBitmapDecoder::GetContainerFormat failed".
    GUID GetContainerFormat() const;
    // Text "AbstractBitmapDecoder::GetDecoderInfo failed".
    COM::Interface<IWICBitmapDecoderInfo> GetDecoderInfo() const;
    // The frame, held by the returned wrapper alone. Text "AbstractBitmapDecoder::GetFrame failed".
    BitmapFrameDecode GetFrame(UINT index) const;
    // Text "AbstractBitmapDecoder::GetFrameCount failed".
    UINT GetFrameCount() const;
    // Text "AbstractBitmapDecoder::GetMetadataQueryReader failed".
    COM::Interface<IWICMetadataQueryReader> GetMetadataQueryReader() const;
    // Text "AbstractBitmapDecoder::GetPreview failed".
    COM::Interface<IWICBitmapSource> GetPreview() const;
    // Text "AbstractBitmapDecoder::GetThumbnail failed".
    COM::Interface<IWICBitmapSource> GetThumbnail() const;
    // Asks the platform nothing: the library reads no colour contexts, so it returns 0 and leaves
    // the list as it is.
    UINT GetColorContexts(std::list<COM::Interface<IWICColorContext>>& contexts) const;

    WICDecodeOptions GetOptions() const noexcept { return options; }

private:
    IWICBitmapDecoder* Decoder() const noexcept { return GetInterface().get_type<IWICBitmapDecoder>(); }

    WICDecodeOptions options = WICDecodeMetadataCacheOnDemand;
};

} // namespace Implementation::WIC
