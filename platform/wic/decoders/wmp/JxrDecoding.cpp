// Decoding with jxrlib; this file and encoders/wmp/JxrEngine.cpp alone see jxrlib's headers. The
// decoder is set up as jxrlib's own decoding tool sets it up for a full-size decode in the stored
// pixel format: colour format, bit depth and unit size from the format's description, the whole
// image as region and thumbnail, alpha decoded with the image when the format has it, and the
// stored orientation ignored.
#include "decoders/wmp/JxrDecoding.h"

#include <cstring>
#include <memory>

// Last: it defines macros (min, max) that the standard headers must not see.
#include <JXRGlue.h>

namespace StandIn::Wic::Jxr {
namespace {

constexpr std::size_t rowAlignment = 16;
constexpr std::uint32_t macroblockRows = 16;

struct ReleaseDecoder {
    void operator()(PKImageDecode* decoder) const noexcept { decoder->Release(&decoder); }
};

Result Failure(ERR err, Result otherwise) { return err == WMP_errOutOfMemory ? Result::OutOfMemory : otherwise; }

void Configure(PKImageDecode& decoder, const PKPixelInfo& info)
{
    CWMImageInfo& image = decoder.WMP.wmiI;
    decoder.WMP.wmiSCP.uAlphaMode = (info.grBit & PK_pixfmtHasAlpha) != 0 ? 2 : 0;
    image.cfColorFormat = info.cfColorFormat;
    image.bdBitDepth = info.bdBitDepth;
    image.cBitsPerUnit = info.cbitUnit;
    image.cThumbnailWidth = image.cWidth;
    image.cThumbnailHeight = image.cHeight;
    image.bSkipFlexbits = FALSE;
    image.cROILeftX = 0;
    image.cROITopY = 0;
    image.cROIWidth = image.cWidth;
    image.cROIHeight = image.cHeight;
    image.oOrientation = O_NONE;
    image.cPostProcStrength = 0;
}

void CopyFormat(const PKPixelFormatGUID& guid, FormatParts& parts)
{
    parts.data1 = guid.Data1;
    parts.data2 = guid.Data2;
    parts.data3 = guid.Data3;
    std::memcpy(parts.data4.data(), guid.Data4, parts.data4.size());
}

} // namespace

Result Decode(std::span<const std::uint8_t> file, Picture& picture)
{
    struct WMPStream* stream = nullptr;
    // jxrlib's memory stream only reads here, whatever its signature says.
    if (CreateWS_Memory(&stream, const_cast<std::uint8_t*>(file.data()), file.size()) != WMP_errSuccess)
        return Result::OutOfMemory;
    PKImageDecode* created = nullptr;
    if (PKImageDecode_Create_WMP(&created) != WMP_errSuccess) {
        CloseWS_Memory(&stream);
        return Result::OutOfMemory;
    }
    const std::unique_ptr<PKImageDecode, ReleaseDecoder> decoder(created);
    decoder->fStreamOwner = TRUE; // the decoder closes the stream
    if (const ERR err = decoder->Initialize(decoder.get(), stream); err != WMP_errSuccess)
        return Failure(err, Result::BadHeader);

    PKPixelInfo info{};
    info.pGUIDPixFmt = &decoder->guidPixFormat;
    if (PixelFormatLookup(&info, LOOKUP_FORWARD) != WMP_errSuccess || info.cbitUnit == 0)
        return Result::BadHeader;
    Configure(*decoder, info);
    picture.width = decoder->uWidth;
    picture.height = decoder->uHeight;
    if (picture.width == 0 || picture.height == 0)
        return Result::BadHeader;
    CopyFormat(decoder->guidPixFormat, picture.format);
    decoder->GetResolution(decoder.get(), &picture.dpiX, &picture.dpiY);

    // Rows and the row count are padded: the codec works in macroblocks of 16 lines.
    const std::size_t rowBytes = (std::size_t{picture.width} * info.cbitUnit + 7) / 8;
    picture.stride = (rowBytes + rowAlignment - 1) / rowAlignment * rowAlignment;
    const std::size_t rows = (std::size_t{picture.height} + macroblockRows - 1) / macroblockRows * macroblockRows;
    picture.pixels.assign(picture.stride * rows, 0);
    const PKRect whole{0, 0, static_cast<I32>(picture.width), static_cast<I32>(picture.height)};
    if (const ERR err = decoder->Copy(decoder.get(), &whole, picture.pixels.data(), static_cast<U32>(picture.stride));
        err != WMP_errSuccess)
        return Failure(err, Result::BadImage);
    return Result::Decoded;
}

} // namespace StandIn::Wic::Jxr
