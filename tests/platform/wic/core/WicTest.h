// The fixture of the imaging-component tests: an apartment and the imaging factory.
#pragma once

#include "Owned.h"

#include <objbase.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Stands in for an out pointer the callee has not touched yet.
template <class T>
T* Unset()
{
    return reinterpret_cast<T*>(std::uintptr_t{0x1});
}

class WicTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(m_factory.out())),
                  S_OK);
    }

    void TearDown() override
    {
        m_factory.reset();
        CoUninitialize();
    }

    IWICImagingFactory* Factory() const { return m_factory.get(); }

    Owned<IWICBitmap> MakeBitmap(UINT width, UINT height, REFWICPixelFormatGUID format)
    {
        Owned<IWICBitmap> bitmap;
        EXPECT_EQ(Factory()->CreateBitmap(width, height, format, WICBitmapCacheOnLoad, bitmap.out()), S_OK);
        return bitmap;
    }

    Owned<IWICPalette> MakePalette()
    {
        Owned<IWICPalette> palette;
        EXPECT_EQ(Factory()->CreatePalette(palette.out()), S_OK);
        return palette;
    }

private:
    Owned<IWICImagingFactory> m_factory;
};

// The address and byte count a lock reports.
struct LockedBytes {
    BYTE* data = nullptr;
    UINT size = 0;
};

inline LockedBytes DataOf(IWICBitmapLock* lock)
{
    LockedBytes bytes;
    EXPECT_EQ(lock->GetDataPointer(&bytes.size, &bytes.data), S_OK);
    return bytes;
}

inline std::vector<WICColor> ColorsOf(IWICPalette* palette)
{
    UINT count = 0;
    EXPECT_EQ(palette->GetColorCount(&count), S_OK);
    std::vector<WICColor> colors(count);
    UINT actual = 0;
    if (count != 0) {
        EXPECT_EQ(palette->GetColors(count, colors.data(), &actual), S_OK);
    }
    colors.resize(actual);
    return colors;
}
