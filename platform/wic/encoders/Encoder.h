// The imaging component's encoder: one container's frames gathered and written at Commit.
#pragma once

#include <standin/Reference.h>
#include "encoders/ContainerCodec.h"
#include "encoders/EncodeStage.h"
#include "encoders/FrameRecord.h"

#include <standin/Object.h>

#include <memory>
#include <string_view>
#include <vector>

namespace StandIn::Wic {

// Order: Initialize, then frames (each committed before the next is made; one only for single-frame
// containers), then Commit, which writes the file at the stream's position. Calls before Initialize
// fail with WINCODEC_ERR_NOTINITIALIZED, calls after Commit with WINCODEC_ERR_WRONGSTATE.
class Encoder final : public Object<IWICBitmapEncoder> {
public:
    explicit Encoder(std::unique_ptr<ContainerCodec> codec) noexcept;

    const ContainerCodec& Codec() const noexcept { return *m_codec; }

    // For the frames: whether the encoder still takes frames, a frame's commit, a frame given up,
    // and the container-wide palette (empty when none was set).
    bool Committed() const noexcept { return m_state == EncodeStage::Committed; }
    void AcceptFrame(FrameRecord frame);
    void AbandonFrame() noexcept;
    const std::vector<WICColor>& GlobalPalette() const noexcept { return m_palette; }

    HRESULT Initialize(IStream* pIStream, WICBitmapEncoderCacheOption cacheOption) override;
    HRESULT GetContainerFormat(GUID* pguidContainerFormat) override;
    HRESULT GetEncoderInfo(IWICBitmapEncoderInfo** ppIEncoderInfo) override;
    HRESULT SetColorContexts(UINT cCount, IWICColorContext** ppIColorContext) override;
    HRESULT SetPalette(IWICPalette* pIPalette) override;
    HRESULT SetThumbnail(IWICBitmapSource* pIThumbnail) override;
    HRESULT SetPreview(IWICBitmapSource* pIPreview) override;
    HRESULT CreateNewFrame(IWICBitmapFrameEncode** ppIFrameEncode, IPropertyBag2** ppIEncoderOptions) override;
    HRESULT Commit() override;
    HRESULT GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter) override;

private:
    // Runs a method that needs an initialised, uncommitted encoder.
    template <class Body>
    HRESULT WhileOpen(std::string_view method, Body&& body);

    HRESULT WriteFrames();

    std::unique_ptr<ContainerCodec> m_codec;
    EncodeStage m_state = EncodeStage::Created;
    Reference<IStream> m_stream;
    bool m_frameOpen = false;
    std::vector<FrameRecord> m_frames;
    std::vector<WICColor> m_palette;
};

} // namespace StandIn::Wic
