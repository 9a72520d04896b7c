// Reading an encoded image out of a caller's stream.
#pragma once

#include <standin/Reference.h>

#include <wincodec.h>

#include <vector>

namespace StandIn::Wic {

// Everything from the stream's position to its end.
HRESULT ReadToEnd(IStream* stream, std::vector<BYTE>& bytes);

// Up to count bytes from the stream's position; the position is put back afterwards.
HRESULT Peek(IStream* stream, ULONG count, std::vector<BYTE>& bytes);

// An imaging stream that reads the named file.
HRESULT OpenForReading(LPCWSTR fileName, Reference<IWICStream>& stream);

// The whole of the named file.
HRESULT ReadFile(LPCWSTR fileName, std::vector<BYTE>& bytes);

} // namespace StandIn::Wic
