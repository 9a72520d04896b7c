#include "decoders/wmp/WmpReader.h"

#include "decoders/wmp/JxrDecoding.h"

#include <algorithm>
#include <cstring>

namespace StandIn::Wic {
namespace {

GUID FormatGuid(const Jxr::FormatParts& parts)
{
    GUID guid{};
    guid.Data1 = parts.data1;
    guid.Data2 = parts.data2;
    guid.Data3 = parts.data3;
    std::copy(parts.data4.begin(), parts.data4.end(), guid.Data4);
    return guid;
}

// The failure code of each result, in the order of Jxr::Result.
constexpr HRESULT results[] = {S_OK, WINCODEC_ERR_BADHEADER, WINCODEC_ERR_BADIMAGE, E_OUTOFMEMORY};

HRESULT Failure(Jxr::Result result) { return results[static_cast<std::size_t>(result)]; }

} // namespace

HRESULT ReadWmp(std::span<const BYTE> file, DecodedImage& image)
{
    Jxr::Picture picture;
    if (const HRESULT hr = Failure(Jxr::Decode(file, picture)); FAILED(hr))
        return hr;
    auto frame = std::make_shared<DecodedFrame>();
    if (const HRESULT hr = frame->Allocate(picture.width, picture.height, FormatGuid(picture.format)); FAILED(hr))
        return hr;
    frame->SetResolution(picture.dpiX, picture.dpiY);
    const std::size_t bytes = std::min<std::size_t>(frame->Layout().rowBytes, picture.stride);
    for (UINT y = 0; y < picture.height; ++y)
        std::memcpy(frame->Row(y), picture.pixels.data() + y * picture.stride, bytes);
    image.frames.push_back(std::move(frame));
    return S_OK;
}

} // namespace StandIn::Wic
