// Reading an encoded image out of a caller's stream.
#pragma once

#include <objidl.h>

#include <vector>

namespace StandIn::Wic {

// Everything from the stream's position to its end.
HRESULT ReadToEnd(IStream* stream, std::vector<BYTE>& bytes);

// Up to count bytes from the stream's position; the position is put back afterwards.
HRESULT Peek(IStream* stream, ULONG count, std::vector<BYTE>& bytes);

} // namespace StandIn::Wic
