// A ByteSink into memory that can be made to fail once a number of bytes has arrived.
#pragma once

#include <wic/encoders/ContainerCodec.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace StandIn::Wic::Testing {

class MemorySink final : public ByteSink {
public:
    MemorySink() = default;
    // Writes that would take the total past capacity fail with failure and store nothing.
    MemorySink(std::size_t capacity, HRESULT failure) : m_capacity(capacity), m_failure(failure) {}

    HRESULT Write(const void* data, std::size_t size) override
    {
        if (size > m_capacity - m_bytes.size())
            return m_failure;
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        return S_OK;
    }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_capacity = std::numeric_limits<std::size_t>::max();
    HRESULT m_failure = S_OK;
};

} // namespace StandIn::Wic::Testing
