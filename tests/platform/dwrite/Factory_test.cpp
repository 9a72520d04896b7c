#include <dwrite.h>
#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

namespace {

IDWriteFactory* Create(DWRITE_FACTORY_TYPE type)
{
    IUnknown* factory = nullptr;
    EXPECT_EQ(DWriteCreateFactory(type, IID_IDWriteFactory, &factory), S_OK);
    return static_cast<IDWriteFactory*>(factory);
}

} // namespace

TEST(DWriteCreateFactory, SharedFactoriesAreOneObjectWhileHeld)
{
    IDWriteFactory* first = Create(DWRITE_FACTORY_TYPE_SHARED);
    IDWriteFactory* second = Create(DWRITE_FACTORY_TYPE_SHARED);
    EXPECT_EQ(first, second);
    second->Release();
    EXPECT_EQ(first->Release(), 0u);
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);

    IDWriteFactory* again = Create(DWRITE_FACTORY_TYPE_SHARED);
    EXPECT_NE(again, nullptr);
    again->Release();
}

TEST(DWriteCreateFactory, IsolatedFactoriesAreNewEachTime)
{
    IDWriteFactory* shared = Create(DWRITE_FACTORY_TYPE_SHARED);
    IDWriteFactory* first = Create(DWRITE_FACTORY_TYPE_ISOLATED);
    IDWriteFactory* second = Create(DWRITE_FACTORY_TYPE_ISOLATED);
    EXPECT_NE(first, second);
    EXPECT_NE(first, shared);
    for (IDWriteFactory* factory : {shared, first, second})
        factory->Release();
}

TEST(DWriteCreateFactory, RefusesUnknownTypesAndInterfaces)
{
    IUnknown* factory = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(DWriteCreateFactory(static_cast<DWRITE_FACTORY_TYPE>(2), IID_IDWriteFactory, &factory), E_INVALIDARG);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(DWriteCreateFactory(DWRITE_FACTORY_TYPE_ISOLATED, IID_IClassFactory, &factory), E_NOINTERFACE);
    EXPECT_EQ(factory, nullptr);
    StandIn::Diagnostics::FailNext("DWriteCreateFactory", E_FAIL);
    EXPECT_EQ(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, IID_IDWriteFactory, &factory), E_FAIL);
}

TEST(DWriteCreateFactory, ServicesWithoutAModelAreNotImplemented)
{
    IDWriteFactory* factory = Create(DWRITE_FACTORY_TYPE_ISOLATED);
    IDWriteTypography* typography = reinterpret_cast<IDWriteTypography*>(1);
    EXPECT_EQ(factory->CreateTypography(&typography), E_NOTIMPL);
    EXPECT_EQ(typography, nullptr);
    IDWriteRenderingParams* params = reinterpret_cast<IDWriteRenderingParams*>(1);
    EXPECT_EQ(factory->CreateRenderingParams(&params), E_NOTIMPL);
    EXPECT_EQ(params, nullptr);
    EXPECT_EQ(factory->RegisterFontFileLoader(nullptr), E_NOTIMPL);
    EXPECT_EQ(factory->CreateTypography(nullptr), E_POINTER);
    factory->Release();
}
