#include <d2d1.h>
#include <standin/D2DDiagnostics.h>
#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

namespace {

HRESULT Create(UINT32 type, UINT32 level, REFIID iid, ID2D1Factory** factory)
{
    const D2D1_FACTORY_OPTIONS options{static_cast<D2D1_DEBUG_LEVEL>(level)};
    return D2D1CreateFactory(static_cast<D2D1_FACTORY_TYPE>(type), iid, &options, reinterpret_cast<void**>(factory));
}

} // namespace

TEST(D2D1CreateFactory, AcceptsBothTypesAndTheFourDebugLevels)
{
    for (UINT32 type : {0u, 1u}) {
        for (UINT32 level = 0; level <= 3; ++level) {
            ID2D1Factory* factory = nullptr;
            ASSERT_EQ(Create(type, level, IID_ID2D1Factory, &factory), S_OK);
            D2D1_FACTORY_TYPE reportedType{};
            D2D1_DEBUG_LEVEL reportedLevel{};
            ASSERT_TRUE(StandIn::D2D::DescribeFactory(factory, &reportedType, &reportedLevel));
            EXPECT_EQ(reportedType, type);
            EXPECT_EQ(reportedLevel, level);
            EXPECT_EQ(factory->Release(), 0u);
        }
    }
}

TEST(D2D1CreateFactory, RefusesWhatItDoesNotKnow)
{
    struct Case {
        UINT32 type;
        UINT32 level;
        const IID* iid;
        HRESULT expected;
    };
    const Case cases[] = {
        {2, 0, &IID_ID2D1Factory, E_INVALIDARG},
        {0, 4, &IID_ID2D1Factory, E_INVALIDARG},
        {0, 0, &IID_IClassFactory, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        ID2D1Factory* factory = reinterpret_cast<ID2D1Factory*>(1);
        EXPECT_EQ(Create(c.type, c.level, *c.iid, &factory), c.expected);
        EXPECT_EQ(factory, nullptr);
    }
    EXPECT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr, nullptr), E_POINTER);
}

TEST(D2D1CreateFactory, NullOptionsMeanNoDebugLayerAndAnInjectedFaultIsReported)
{
    ID2D1Factory* factory = nullptr;
    ASSERT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr,
                                reinterpret_cast<void**>(&factory)),
              S_OK);
    D2D1_FACTORY_TYPE type{};
    D2D1_DEBUG_LEVEL level{};
    ASSERT_TRUE(StandIn::D2D::DescribeFactory(factory, &type, &level));
    EXPECT_EQ(level, D2D1_DEBUG_LEVEL_NONE);
    FLOAT dpiX = 0;
    FLOAT dpiY = 0;
    factory->GetDesktopDpi(&dpiX, &dpiY);
    EXPECT_EQ(dpiX, 96.0f);
    EXPECT_EQ(dpiY, 96.0f);
    factory->Release();

    StandIn::Diagnostics::FailNext("D2D1CreateFactory", E_OUTOFMEMORY);
    EXPECT_EQ(Create(0, 0, IID_ID2D1Factory, &factory), E_OUTOFMEMORY);
    EXPECT_EQ(Create(0, 0, IID_ID2D1Factory, &factory), S_OK);
    factory->Release();
}

TEST(D2D1CreateFactory, CreatorsNotServedAnswerNotImplementedWithTheOutPointerEmptied)
{
    ID2D1Factory* factory = nullptr;
    ASSERT_EQ(Create(0, 0, IID_ID2D1Factory, &factory), S_OK);
    ID2D1DCRenderTarget* dcTarget = reinterpret_cast<ID2D1DCRenderTarget*>(1);
    const D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties();
    EXPECT_EQ(factory->CreateDCRenderTarget(&properties, &dcTarget), E_NOTIMPL);
    EXPECT_EQ(dcTarget, nullptr);
    ID2D1RenderTarget* dxgiTarget = reinterpret_cast<ID2D1RenderTarget*>(1);
    EXPECT_EQ(factory->CreateDxgiSurfaceRenderTarget(nullptr, &properties, &dxgiTarget), E_NOTIMPL);
    EXPECT_EQ(dxgiTarget, nullptr);
    factory->Release();
}
