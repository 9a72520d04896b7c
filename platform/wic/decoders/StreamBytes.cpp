#include "decoders/StreamBytes.h"

#include "Services.h"

#include <winerror.h>

#include <algorithm>

namespace StandIn::Wic {
namespace {

constexpr ULONG chunkBytes = 64 * 1024;

// Reads until count bytes are in or the stream has no more; a short read means the end.
HRESULT ReadUpTo(IStream* stream, std::size_t count, std::vector<BYTE>& bytes)
{
    while (bytes.size() < count) {
        const std::size_t before = bytes.size();
        const auto wanted = static_cast<ULONG>(std::min<std::size_t>(chunkBytes, count - before));
        bytes.resize(before + wanted);
        ULONG read = 0;
        const HRESULT hr = stream->Read(bytes.data() + before, wanted, &read);
        bytes.resize(before + std::min(read, wanted));
        if (FAILED(hr))
            return hr;
        if (read < wanted)
            break;
    }
    return S_OK;
}

HRESULT Position(IStream* stream, ULARGE_INTEGER& position)
{
    LARGE_INTEGER none{};
    return stream->Seek(none, STREAM_SEEK_CUR, &position);
}

} // namespace

HRESULT ReadToEnd(IStream* stream, std::vector<BYTE>& bytes)
{
    bytes.clear();
    return ReadUpTo(stream, bytes.max_size(), bytes);
}

HRESULT Peek(IStream* stream, ULONG count, std::vector<BYTE>& bytes)
{
    bytes.clear();
    ULARGE_INTEGER start{};
    if (const HRESULT hr = Position(stream, start); FAILED(hr))
        return hr;
    const HRESULT read = ReadUpTo(stream, count, bytes);
    LARGE_INTEGER back{};
    back.QuadPart = static_cast<LONGLONG>(start.QuadPart);
    const HRESULT restored = stream->Seek(back, STREAM_SEEK_SET, nullptr);
    return FAILED(read) ? read : restored;
}

HRESULT OpenForReading(LPCWSTR fileName, Reference<IWICStream>& stream)
{
    if (fileName == nullptr)
        return E_INVALIDARG;
    Reference<IWICStream> opened;
    if (const HRESULT hr = CreateStream(opened.Receive()); FAILED(hr))
        return hr;
    if (const HRESULT hr = opened->InitializeFromFilename(fileName, GENERIC_READ); FAILED(hr))
        return hr;
    stream = std::move(opened);
    return S_OK;
}

HRESULT ReadFile(LPCWSTR fileName, std::vector<BYTE>& bytes)
{
    Reference<IWICStream> stream;
    if (const HRESULT hr = OpenForReading(fileName, stream); FAILED(hr))
        return hr;
    return ReadToEnd(stream.get(), bytes);
}

} // namespace StandIn::Wic
