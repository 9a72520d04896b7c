// The encoder's output: bytes appended to its stream at the stream's position.
#pragma once

#include "encoders/ContainerCodec.h"

namespace StandIn::Wic {

// A write the stream takes only in part fails with WINCODEC_ERR_STREAMWRITE; a refused one with
// the stream's own failure (STG_E_MEDIUMFULL for a full memory stream).
class StreamSink final : public ByteSink {
public:
    explicit StreamSink(IStream& stream) noexcept : m_stream(stream) {}

    HRESULT Write(const void* data, std::size_t size) override;

private:
    IStream& m_stream;
};

} // namespace StandIn::Wic
