// One frame of an encoder: its size, format, resolution, palette, options and pixels.
#pragma once

#include <standin/Reference.h>
#include "encoders/EncodeStage.h"
#include "encoders/FrameRecord.h"
#include "formats/PixelFormatTable.h"

#include <standin/Object.h>

#include <string_view>

namespace StandIn::Wic {

class Encoder;
class SourceRows;

// Order: Initialize (with the option bag), then SetSize, SetPixelFormat, SetResolution and
// SetPalette, then WritePixels or WriteSource until every line is written, then Commit. Calls
// before Initialize fail with WINCODEC_ERR_NOTINITIALIZED, calls after Commit (the frame's or the
// encoder's) and settings changed after pixels are written with WINCODEC_ERR_WRONGSTATE.
class FrameEncode final : public Object<IWICBitmapFrameEncode> {
public:
    explicit FrameEncode(Reference<Encoder> encoder) noexcept;
    ~FrameEncode() override;

    HRESULT Initialize(IPropertyBag2* pIEncoderOptions) override;
    HRESULT SetSize(UINT uiWidth, UINT uiHeight) override;
    HRESULT SetResolution(double dpiX, double dpiY) override;
    // Answers with the nearest format the container writes for this frame's options.
    HRESULT SetPixelFormat(WICPixelFormatGUID* pPixelFormat) override;
    HRESULT SetColorContexts(UINT cCount, IWICColorContext** ppIColorContext) override;
    HRESULT SetPalette(IWICPalette* pIPalette) override;
    HRESULT SetThumbnail(IWICBitmapSource* pIThumbnail) override;
    // Lines in the frame's format; never reads past cbBufferSize.
    HRESULT WritePixels(UINT lineCount, UINT cbStride, UINT cbBufferSize, BYTE* pbPixels) override;
    // Converts the source's lines into the frame's format. Without SetSize the rectangle's (or the
    // source's) size is the frame's, without SetPixelFormat the source's format decides, without
    // SetResolution the source's resolution is taken. The rectangle is at least the frame's width
    // (columns past it are ignored), and lines past the frame's last are ignored.
    HRESULT WriteSource(IWICBitmapSource* pIBitmapSource, WICRect* prc) override;
    HRESULT Commit() override;
    HRESULT GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter) override;

private:
    // Runs a method that needs an initialised frame of an uncommitted encoder.
    template <class Body>
    HRESULT WhileOpen(std::string_view method, Body&& body);
    // The same for a setting, which cannot change once pixels are written.
    template <class Body>
    HRESULT Setting(std::string_view method, Body&& body);

    HRESULT ChooseFormat(REFWICPixelFormatGUID requested);
    // The part of the source WriteSource takes: the frame's width, at most its lines still to write.
    HRESULT TakeRectangle(IWICBitmapSource& source, const WICRect* given, WICRect& rect);
    HRESULT AllocateStorage();
    HRESULT TakeSourceSettings(IWICBitmapSource& source, const PixelFormatDescription& sourceFormat,
                               std::vector<WICColor>& sourcePalette);
    HRESULT ChoosePalette(const SourceRows& rows, const WICRect& rect, const PixelFormatDescription& sourceFormat,
                          const std::vector<WICColor>& sourcePalette);
    bool KeepsSourceRows(const PixelFormatDescription& sourceFormat, UINT lines) const;
    void KeepSourceRows(SourceRows& rows, REFWICPixelFormatGUID sourceFormat);
    HRESULT ConvertSourceRows(const SourceRows& rows, const PixelFormatDescription& sourceFormat,
                              const std::vector<WICColor>& sourcePalette, UINT lines);
    BYTE* StorageRow(UINT line) const;

    Reference<Encoder> m_encoder;
    EncodeStage m_state = EncodeStage::Created;
    FrameRecord m_record;
    const PixelFormatDescription* m_format = nullptr;
    bool m_sizeSet = false;
    bool m_resolutionSet = false;
    bool m_paletteSet = false;
    UINT m_linesWritten = 0;
};

} // namespace StandIn::Wic
