#include <Nimbrel.Core.Graphics.DirectX.h>

#include "native/wic/BitmapCreateOptions.h"
#include "native/wic/MemoryBlock_BitmapCreateOptions.h"

#include <wincodec.h>

#include <gtest/gtest.h>

#include <functional>

using namespace Nimbrel::Core::Graphics::DirectX::WIC::Types;
using System::gcnew;
using System::ref;
using Key = PixelFormat::Key;

namespace {

// A constructor of Properties and what it must leave: a square of the width, the cache option and the format.
template <class Properties>
struct DefaultsCase {
    const char* name;
    std::function<ref<Properties>()> make;
    std::uint32_t width;
    typename Properties::CacheOption cacheOption;
    Key format;
};

// Makes the case's properties and checks the defaults both property classes share.
template <class Properties>
ref<Properties> MakeAndExpectDefaults(const DefaultsCase<Properties>& defaults)
{
    const ref<Properties> properties = defaults.make();
    EXPECT_EQ(properties->get_Width(), defaults.width);
    EXPECT_EQ(properties->get_Height(), defaults.width);
    EXPECT_EQ(properties->get_CachingOption(), defaults.cacheOption);
    EXPECT_TRUE(System::Object::ReferenceEquals(properties->get_Format(), PixelFormat::Format(defaults.format)));
    return properties;
}

const DefaultsCase<BitmapProperties> BitmapDefaults[] = {
    {"()", [] { return gcnew<BitmapProperties>(); }, 0, BitmapProperties::CacheOption::CacheOnDemand,
     Key::Format32bppPBGRA},
    {"(w,h)", [] { return gcnew<BitmapProperties>(7u, 7u); }, 7, BitmapProperties::CacheOption::CacheOnDemand,
     Key::Format32bppPBGRA},
    {"(w,h,cache)", [] { return gcnew<BitmapProperties>(7u, 7u, BitmapProperties::CacheOption::NoCache); }, 7,
     BitmapProperties::CacheOption::NoCache, Key::Format32bppPBGRA},
    {"(w,h,format)", [] { return gcnew<BitmapProperties>(7u, 7u, PixelFormat::Format(Key::Format8bppGray)); }, 7,
     BitmapProperties::CacheOption::CacheOnDemand, Key::Format8bppGray},
    {"(w,h,cache,format)",
     [] {
         return gcnew<BitmapProperties>(7u, 7u, BitmapProperties::CacheOption::CacheOnLoad,
                                        PixelFormat::Format(Key::Format24bppBGR));
     },
     7, BitmapProperties::CacheOption::CacheOnLoad, Key::Format24bppBGR},
};

using MemoryCache = MemoryBlockBitmapProperties::CacheOption;

const DefaultsCase<MemoryBlockBitmapProperties> MemoryDefaults[] = {
    {"()", [] { return gcnew<MemoryBlockBitmapProperties>(); }, 0, MemoryCache::CacheOnDemand, Key::Format32bppPBGRA},
    {"(w,h)", [] { return gcnew<MemoryBlockBitmapProperties>(7u, 7u); }, 7, MemoryCache::CacheOnDemand,
     Key::Format32bppPBGRA},
    {"(w,h,cache)", [] { return gcnew<MemoryBlockBitmapProperties>(7u, 7u, MemoryCache::NoCache); }, 7,
     MemoryCache::NoCache, Key::Format32bppPBGRA},
    {"(w,h,format)",
     [] { return gcnew<MemoryBlockBitmapProperties>(7u, 7u, PixelFormat::Format(Key::Format8bppGray)); }, 7,
     MemoryCache::CacheOnDemand, Key::Format8bppGray},
    {"(w,h,cache,format)",
     [] {
         return gcnew<MemoryBlockBitmapProperties>(7u, 7u, MemoryCache::CacheOnLoad,
                                                   PixelFormat::Format(Key::Format24bppBGR));
     },
     7, MemoryCache::CacheOnLoad, Key::Format24bppBGR},
};

} // namespace

TEST(BitmapProperties, ConstructorsFillTheDefaults)
{
    for (const DefaultsCase<BitmapProperties>& defaults : BitmapDefaults) {
        SCOPED_TRACE(defaults.name);
        MakeAndExpectDefaults(defaults);
    }
}

TEST(MemoryBlockBitmapProperties, ConstructorsFillTheDefaults)
{
    for (const DefaultsCase<MemoryBlockBitmapProperties>& defaults : MemoryDefaults) {
        SCOPED_TRACE(defaults.name);
        const ref<MemoryBlockBitmapProperties> properties = MakeAndExpectDefaults(defaults);
        EXPECT_EQ(properties->get_Stride(), 0u);
        EXPECT_EQ(properties->get_BufferSize(), 0u);
        EXPECT_FALSE(properties->get_BufferAddress());
    }
}

TEST(BitmapProperties, CreateOptionsCarrySizeAndFormat)
{
    const auto properties = gcnew<BitmapProperties>(640u, 480u, PixelFormat::Format(Key::Format32bppRGBA));
    const Implementation::WIC::BitmapCreateOptions options = properties->GetCreateOptions();
    EXPECT_EQ(options.width, 640u);
    EXPECT_EQ(options.height, 480u);
    EXPECT_EQ(options.pixelFormat, GUID_WICPixelFormat32bpp4Channels);

    properties->set_Format(nullptr);
    EXPECT_THROW(properties->GetCreateOptions(), System::NullReferenceException);
}

TEST(MemoryBlockBitmapProperties, CreateOptionsPointAtTheFirstByte)
{
    const auto pixels = gcnew<System::array<std::uint8_t>>(24);
    const auto block = gcnew<MemoryBlockBitmapProperties>(2u, 3u, MemoryCache::NoCache,
                                                          PixelFormat::Format(Key::Format24bppRGB), 8u, 24u, pixels);
    const Implementation::WIC::MemoryBlock_BitmapCreateOptions options = block->GetCreateOptions();
    EXPECT_EQ(options.width, 2u);
    EXPECT_EQ(options.height, 3u);
    EXPECT_EQ(options.pixelFormat, GUID_WICPixelFormat24bppRGB);
    EXPECT_EQ(options.stride, 8u);
    EXPECT_EQ(options.bufferSize, 24u);
    EXPECT_EQ(options.bufferAddress, &pixels[0]);
}

TEST(MemoryBlockBitmapProperties, CreateOptionsNeedPixelsAndAFormat)
{
    const auto block = gcnew<MemoryBlockBitmapProperties>(1u, 1u);
    EXPECT_THROW(block->GetCreateOptions(), System::NullReferenceException);
    block->set_BufferAddress(gcnew<System::array<std::uint8_t>>(0));
    EXPECT_THROW(block->GetCreateOptions(), System::IndexOutOfRangeException);
    block->set_BufferAddress(gcnew<System::array<std::uint8_t>>(4));
    block->set_Format(nullptr);
    EXPECT_THROW(block->GetCreateOptions(), System::NullReferenceException);
}
