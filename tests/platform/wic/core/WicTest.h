// The fixture of the imaging-component tests: an apartment and the imaging factory.
#pragma once

#include "Owned.h"

#include "support/ImagingTest.h"

#include <objbase.h>
#include <wincodec.h>

#include <gtest/gtest.h>

using Testing::ColoursOf;
using Testing::Unset;

class WicTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Only S_OK passes. S_FALSE, the answer when the thread already has an apartment, would
        // fail here, so a test that leaves one behind shows up in the next SetUp.
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(m_factory.out())),
                  S_OK);
    }

    void TearDown() override
    {
        // The factory has to go before CoUninitialize: m_factory's own destructor runs only after
        // TearDown, when the apartment that the object lives in is already closed.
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

// The pointer is borrowed from the lock, so the bytes may be used only while the caller still
// holds that lock.
inline LockedBytes DataOf(IWICBitmapLock* lock)
{
    LockedBytes bytes;
    EXPECT_EQ(lock->GetDataPointer(&bytes.size, &bytes.data), S_OK);
    return bytes;
}
