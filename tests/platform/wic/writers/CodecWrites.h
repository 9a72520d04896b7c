// Test images written through a container writer into memory, and the check of the pixel formats
// a writer answers for.
#pragma once

#include "MemorySink.h"
#include "TestImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

namespace StandIn::Wic::Testing {

// The writer's result and the bytes it wrote.
struct Written {
    HRESULT hr;
    std::vector<std::uint8_t> bytes;
};

// Writes the images as frames, each with its option values.
inline Written Write(const ContainerCodec& codec, std::span<const TestImage> images,
                     std::span<const OptionValues> options)
{
    std::vector<FrameImage> frames;
    for (const TestImage& image : images)
        frames.push_back(image.Frame());
    MemorySink sink;
    const HRESULT hr = codec.Write(frames, options, sink);
    return {hr, sink.Bytes()};
}

// A requested pixel format and the one the writer must answer for it.
struct NearestCase {
    const char* name;
    WICPixelFormatGUID requested;
    WICPixelFormatGUID written;
};

inline void ExpectNearestFormats(const ContainerCodec& codec, std::span<const NearestCase> cases)
{
    for (const NearestCase& c : cases)
        EXPECT_EQ(codec.NearestFormat(c.requested), c.written) << c.name;
}

} // namespace StandIn::Wic::Testing
