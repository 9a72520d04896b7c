/*
 * Exercises the WIC imaging factory: how it is created through COM, which methods answer that they
 * are not implemented, how missing out pointers are refused, and how injected faults surface.
 * Tables of named callables let one loop apply the same checks to many methods, with typed out
 * pointers passed through as void**. Faults are armed by method name, hit the next matching call,
 * and are then used up, so each must be armed just before the call it is meant for.
 */
#include "WicTest.h"

#include <standin/Diagnostics.h>

#include <functional>
#include <string>

namespace {

using FactoryTest = WicTest;

TEST_F(FactoryTest, BothClassesServeTheImagingFactoryInProcess)
{
    // Both class IDs are asked for the same base interface. Making a 1x1 bitmap shows that the
    // object behaves as a factory and not merely that activation succeeded.
    for (const CLSID* clsid : {&CLSID_WICImagingFactory, &CLSID_WICImagingFactory2}) {
        Owned<IWICImagingFactory> factory;
        ASSERT_EQ(CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(factory.out())),
                  S_OK);
        Owned<IWICBitmap> bitmap;
        EXPECT_EQ(factory->CreateBitmap(1, 1, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnDemand, bitmap.out()), S_OK);
        EXPECT_TRUE(factory.As<IUnknown>());
        EXPECT_FALSE(factory.As<IWICBitmap>());
    }
    // Two different refusals: the class cannot be had as a local server, so it counts as not
    // registered there, while in process it exists but lacks the requested interface. The pointer
    // must be null at the end.
    IUnknown* object = Unset<IUnknown>();
    EXPECT_EQ(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&object)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICBitmap,
                               reinterpret_cast<void**>(&object)),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST_F(FactoryTest, WhatTheStandInDoesNotModelIsNotImplemented)
{
    IWICImagingFactory* f = Factory();
    // The lambdas capture the local factory pointer by reference, which holds because the table is
    // used only within this test. std::function gives the differing lambdas one common type.
    const struct {
        const char* name;
        std::function<HRESULT(void**)> call;
    } cases[] = {
        {"CreateDecoderFromFileHandle",
         [&](void** out) {
             return f->CreateDecoderFromFileHandle(0, nullptr, WICDecodeMetadataCacheOnDemand,
                                                   reinterpret_cast<IWICBitmapDecoder**>(out));
         }},
        {"CreateBitmapScaler", [&](void** out) { return f->CreateBitmapScaler(reinterpret_cast<IWICBitmapScaler**>(out)); }},
        {"CreateBitmapFlipRotator",
         [&](void** out) { return f->CreateBitmapFlipRotator(reinterpret_cast<IWICBitmapFlipRotator**>(out)); }},
        {"CreateColorTransformer",
         [&](void** out) { return f->CreateColorTransformer(reinterpret_cast<IWICColorTransform**>(out)); }},
        {"CreateBitmapFromHBITMAP",
         [&](void** out) {
             return f->CreateBitmapFromHBITMAP(nullptr, nullptr, WICBitmapUseAlpha, reinterpret_cast<IWICBitmap**>(out));
         }},
        {"CreateBitmapFromHICON",
         [&](void** out) { return f->CreateBitmapFromHICON(nullptr, reinterpret_cast<IWICBitmap**>(out)); }},
        {"CreateComponentEnumerator",
         [&](void** out) { return f->CreateComponentEnumerator(WICAllComponents, 0, reinterpret_cast<IEnumUnknown**>(out)); }},
        {"CreateFastMetadataEncoderFromDecoder",
         [&](void** out) {
             return f->CreateFastMetadataEncoderFromDecoder(nullptr, reinterpret_cast<IWICFastMetadataEncoder**>(out));
         }},
        {"CreateFastMetadataEncoderFromFrameDecode",
         [&](void** out) {
             return f->CreateFastMetadataEncoderFromFrameDecode(nullptr, reinterpret_cast<IWICFastMetadataEncoder**>(out));
         }},
        {"CreateQueryWriter",
         [&](void** out) {
             return f->CreateQueryWriter(GUID_ContainerFormatPng, nullptr, reinterpret_cast<IWICMetadataQueryWriter**>(out));
         }},
        {"CreateQueryWriterFromReader",
         [&](void** out) {
             return f->CreateQueryWriterFromReader(nullptr, nullptr, reinterpret_cast<IWICMetadataQueryWriter**>(out));
         }},
    };
    for (const auto& c : cases) {
        void* out = Unset<void>();
        // Most inputs in the table are null or zero, yet the answer must be E_NOTIMPL: the lack of
        // support is reported ahead of any complaint about the arguments.
        EXPECT_EQ(c.call(&out), E_NOTIMPL) << c.name;
        EXPECT_EQ(out, nullptr) << c.name;
        // A missing out pointer outranks even that, so the same call then gives E_POINTER.
        EXPECT_EQ(c.call(nullptr), E_POINTER) << c.name;
    }
}

TEST_F(FactoryTest, CreatingMethodsRefuseAMissingOutPointer)
{
    EXPECT_EQ(Factory()->CreateBitmap(1, 1, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad, nullptr), E_POINTER);
    EXPECT_EQ(Factory()->CreatePalette(nullptr), E_POINTER);
    EXPECT_EQ(Factory()->CreateStream(nullptr), E_POINTER);
    EXPECT_EQ(Factory()->CreateEncoder(GUID_ContainerFormatPng, nullptr, nullptr), E_POINTER);
    // A real 1x1 source, which the 1x1 rectangle below fits exactly, leaves the null out pointer
    // as the only thing wrong with these calls.
    const Owned<IWICBitmap> bitmap = MakeBitmap(1, 1, GUID_WICPixelFormat8bppGray);
    EXPECT_EQ(Factory()->CreateBitmapFromSource(bitmap.get(), WICBitmapCacheOnLoad, nullptr), E_POINTER);
    EXPECT_EQ(Factory()->CreateBitmapFromSourceRect(bitmap.get(), 0, 0, 1, 1, nullptr), E_POINTER);
}

TEST_F(FactoryTest, StreamsAndEncodersComeFromTheirOwnParts)
{
    Owned<IWICStream> stream;
    ASSERT_EQ(Factory()->CreateStream(stream.out()), S_OK);
    // IWICStream derives from IStream, so the new object has to be usable as a plain COM stream
    // too.
    EXPECT_TRUE(stream.As<IStream>());
    static constexpr GUID unknown{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    IWICBitmapEncoder* encoder = Unset<IWICBitmapEncoder>();
    // A container format that no encoder handles fails as a missing component, not as an invalid
    // argument, and leaves the out pointer null.
    EXPECT_EQ(Factory()->CreateEncoder(unknown, nullptr, &encoder), WINCODEC_ERR_COMPONENTNOTFOUND);
    EXPECT_EQ(encoder, nullptr);
}

TEST_F(FactoryTest, AnInjectedFaultFailsTheNamedMethodOnce)
{
    // Each entry pairs the name used to arm the fault with a call that is otherwise valid. The two
    // must match: a wrong name would leave the call succeeding and the fault still armed.
    const struct {
        const char* method;
        std::function<HRESULT(IWICImagingFactory*, void**)> call;
    } cases[] = {
        {"IWICImagingFactory::CreateBitmap",
         [](IWICImagingFactory* f, void** out) {
             return f->CreateBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad, reinterpret_cast<IWICBitmap**>(out));
         }},
        {"IWICImagingFactory::CreateBitmapFromMemory",
         [](IWICImagingFactory* f, void** out) {
             BYTE pixels[4] = {};
             // One 32-bit pixel takes 4 bytes, so both the stride and the buffer size are 4.
             return f->CreateBitmapFromMemory(1, 1, GUID_WICPixelFormat32bppPBGRA, 4, 4, pixels,
                                              reinterpret_cast<IWICBitmap**>(out));
         }},
        {"IWICImagingFactory::CreateComponentInfo",
         [](IWICImagingFactory* f, void** out) {
             return f->CreateComponentInfo(GUID_WICPixelFormat32bppPBGRA, reinterpret_cast<IWICComponentInfo**>(out));
         }},
        {"IWICImagingFactory::CreatePalette",
         [](IWICImagingFactory* f, void** out) { return f->CreatePalette(reinterpret_cast<IWICPalette**>(out)); }},
        {"IWICImagingFactory::CreateStream",
         [](IWICImagingFactory* f, void** out) { return f->CreateStream(reinterpret_cast<IWICStream**>(out)); }},
    };
    for (const auto& c : cases) {
        // Armed anew for each entry, directly before its call, so a fault cannot land on another
        // method.
        StandIn::Diagnostics::FailNext(c.method, WINCODEC_ERR_INTERNALERROR);
        void* out = Unset<void>();
        EXPECT_EQ(c.call(Factory(), &out), WINCODEC_ERR_INTERNALERROR) << c.method;
        EXPECT_EQ(out, nullptr) << c.method;
        // COM interfaces begin with IUnknown's methods, so an IUnknown owner can hold whichever
        // interface the call returns and release it.
        Owned<IUnknown> created;
        // Repeating the call with the same arguments must succeed, which shows that the earlier
        // failure came from the fault and that it is spent.
        EXPECT_EQ(c.call(Factory(), reinterpret_cast<void**>(created.out())), S_OK) << c.method;
        EXPECT_TRUE(created) << c.method;
    }
}

TEST_F(FactoryTest, InjectedFaultsReachBitmapAndPaletteMethods)
{
    // Both objects are built before arming, so that building them cannot use up a fault meant for
    // the checks below.
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA);
    const Owned<IWICPalette> palette = MakePalette();
    // Several faults can wait at once, each under its own method name. The three error codes
    // differ, so a fault delivered to the wrong method would show up as a wrong code.
    StandIn::Diagnostics::FailNext("IWICBitmap::GetPixelFormat", E_FAIL);
    StandIn::Diagnostics::FailNext("IWICBitmap::GetSize", E_ABORT);
    StandIn::Diagnostics::FailNext("IWICPalette::InitializePredefined", E_ACCESSDENIED);
    WICPixelFormatGUID format{};
    UINT w = 0;
    UINT h = 0;
    EXPECT_EQ(bitmap->GetPixelFormat(&format), E_FAIL);
    EXPECT_EQ(bitmap->GetSize(&w, &h), E_ABORT);
    EXPECT_EQ(palette->InitializePredefined(WICBitmapPaletteTypeFixedBW, FALSE), E_ACCESSDENIED);
    // The second call goes through and gives the true format, while the other two faults have been
    // consumed by their own methods.
    EXPECT_EQ(bitmap->GetPixelFormat(&format), S_OK);
    EXPECT_EQ(format, GUID_WICPixelFormat32bppPBGRA);
}

} // namespace
