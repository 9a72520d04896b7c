#include <Nimbrel.Core.Graphics.DirectX.h>

#include "native/d2d/D2DFactory.h"
#include "native/directwrite/DirectWriteFactory.h"
#include "native/wic/ImagingFactory.h"

#include "support/ComApartment.h"
#include "support/ManagedFailure.h"

#include <standin/D2DDiagnostics.h>
#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <thread>

using namespace Nimbrel::Core::Graphics::DirectX;
using System::Diagnostics::TraceLevel;

namespace {

// InitializeContext with the default options fails with an InvalidOperationException of the message.
void ExpectInitializeFailure(const System::ref<D2DGraphicsContext>& context, const System::String& message)
{
    Testing::ExpectManagedFailure<System::InvalidOperationException>(
        [&] { context->InitializeContext(System::gcnew<Types::ExecutionControlContext>()); }, message);
}

class GraphicsContext : public Testing::ComTest {
protected:
    System::ref<D2DGraphicsContext> context = System::gcnew<D2DGraphicsContext>();

    void TearDown() override { context->Dispose(); }

    D2D1_DEBUG_LEVEL DebugLevelOfNewFactory(TraceLevel level)
    {
        auto control = System::gcnew<Types::ExecutionControlContext>();
        control->set_DebugLevel(level);
        context->InitializeContext(control);
        D2D1_FACTORY_TYPE type{};
        D2D1_DEBUG_LEVEL debugLevel{};
        EXPECT_TRUE(StandIn::D2D::DescribeFactory(context->get_D2DFactoryHandle().GetInterface().get(), &type,
                                                  &debugLevel));
        return debugLevel;
    }
};

} // namespace

TEST(ExecutionControlContext, ConstructorsSetTheOptions)
{
    const auto defaults = System::gcnew<Types::ExecutionControlContext>();
    EXPECT_FALSE(defaults->get_UseD2DMultiThreaded());
    EXPECT_TRUE(defaults->get_UseSharedDirectWriteFactory());
    EXPECT_EQ(defaults->get_WICFactoryContextLevel(), 1u);
    EXPECT_EQ(defaults->get_DebugLevel(), TraceLevel::Off);

    const auto three = System::gcnew<Types::ExecutionControlContext>(true, 4u, TraceLevel::Info);
    EXPECT_TRUE(three->get_UseD2DMultiThreaded());
    EXPECT_TRUE(three->get_UseSharedDirectWriteFactory());
    EXPECT_EQ(three->get_WICFactoryContextLevel(), 4u);
    EXPECT_EQ(three->get_DebugLevel(), TraceLevel::Info);

    const auto four = System::gcnew<Types::ExecutionControlContext>(false, false, 1u, TraceLevel::Error);
    EXPECT_FALSE(four->get_UseSharedDirectWriteFactory());
}

TEST_F(GraphicsContext, InitializeCreatesTheThreeFactories)
{
    auto control = System::gcnew<Types::ExecutionControlContext>(true, false, 1u, TraceLevel::Off);
    context->InitializeContext(control);
    EXPECT_TRUE(context->get_ImagingFactoryHandle().GetInterface().has_com_pointer());
    EXPECT_TRUE(context->get_DirectWriteFactoryHandle().Factory().GetInterface().has_com_pointer());
    D2D1_FACTORY_TYPE type{};
    D2D1_DEBUG_LEVEL level{};
    ASSERT_TRUE(StandIn::D2D::DescribeFactory(context->get_D2DFactoryHandle().GetInterface().get(), &type, &level));
    EXPECT_EQ(type, D2D1_FACTORY_TYPE_MULTI_THREADED);
    EXPECT_GE(StandIn::Diagnostics::LiveObjects(), 3u);
}

TEST_F(GraphicsContext, TraceLevelChoosesTheDebugLevel)
{
    const std::pair<TraceLevel, D2D1_DEBUG_LEVEL> cases[] = {
        {TraceLevel::Off, D2D1_DEBUG_LEVEL_NONE},
        {TraceLevel::Error, D2D1_DEBUG_LEVEL_ERROR},
        {TraceLevel::Warning, D2D1_DEBUG_LEVEL_WARNING},
        {TraceLevel::Info, D2D1_DEBUG_LEVEL_INFORMATION},
        {TraceLevel::Verbose, D2D1_DEBUG_LEVEL_INFORMATION},
        {static_cast<TraceLevel>(5), D2D1_DEBUG_LEVEL_NONE},
        {static_cast<TraceLevel>(-1), D2D1_DEBUG_LEVEL_NONE},
    };
    for (const auto& [traceLevel, expected] : cases)
        EXPECT_EQ(DebugLevelOfNewFactory(traceLevel), expected) << static_cast<int>(traceLevel);
}

TEST_F(GraphicsContext, AFailedDirect2DFactoryIsTranslated)
{
    StandIn::Diagnostics::FailNext("D2D1CreateFactory", E_FAIL);
    ExpectInitializeFailure(context, u"D2DGraphicsContext::InitializeContext error: "
                                     u"D2D::D2DFactory::CreateFactory failedError code = 0x80004005");
    EXPECT_THROW(context->get_D2DFactoryHandle(), System::NullReferenceException);
}

TEST_F(GraphicsContext, AFailedDirectWriteFactoryKeepsTheEarlierFactories)
{
    StandIn::Diagnostics::FailNext("DWriteCreateFactory", E_OUTOFMEMORY);
    ExpectInitializeFailure(context, u"D2DGraphicsContext::InitializeContext error: "
                                     u"DirectWrite::DirectWriteFactory::CreateFactory failedError code = 0x8007000e");
    EXPECT_TRUE(context->get_D2DFactoryHandle().GetInterface().has_com_pointer());
    EXPECT_TRUE(context->get_ImagingFactoryHandle().GetInterface().has_com_pointer());
    EXPECT_THROW(context->get_DirectWriteFactoryHandle(), System::NullReferenceException);
}

TEST(GraphicsContextWithoutCom, ImagingFactoryFailsAndTheDirect2DFactoryStays)
{
    // A fresh thread has never entered an apartment.
    std::thread([] {
        auto context = System::gcnew<D2DGraphicsContext>();
        ExpectInitializeFailure(context, u"D2DGraphicsContext::InitializeContext error: "
                                         u"WIC::ImagingFactory failed to CoCreateInstance"
                                         u"Error code = 0x800401f0");
        EXPECT_TRUE(context->get_D2DFactoryHandle().GetInterface().has_com_pointer());
        EXPECT_THROW(context->get_ImagingFactoryHandle(), System::NullReferenceException);
        context->Dispose();
    }).join();
}

TEST_F(GraphicsContext, AfterDisposeTheHandlesAreNullReferences)
{
    context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
    context->Dispose();
    EXPECT_THROW(context->get_ImagingFactoryHandle(), System::NullReferenceException);
    EXPECT_THROW(context->get_D2DFactoryHandle(), System::NullReferenceException);
    EXPECT_THROW(context->get_DirectWriteFactoryHandle(), System::NullReferenceException);
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
    EXPECT_NO_THROW(context->Dispose());
}

TEST_F(GraphicsContext, DisposingAnUninitialisedContextRaisesNothing)
{
    EXPECT_NO_THROW(context->Dispose());
    EXPECT_NO_THROW(D2DGraphicsContext::SubsytemInitialize());
}

TEST_F(GraphicsContext, ANullControlContextIsANullReference)
{
    EXPECT_THROW(context->InitializeContext(nullptr), System::NullReferenceException);
}

TEST_F(GraphicsContext, ACopiedFactoryOutlivesTheContext)
{
    context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
    const Implementation::WIC::ImagingFactory copy(context->get_ImagingFactoryHandle());
    context->Dispose();
    EXPECT_TRUE(copy.GetInterface().has_com_pointer());
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 1u);
}

TEST_F(GraphicsContext, AnUndisposedContextReleasesItsFactoriesWhenFinalised)
{
    context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
    context = nullptr;
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
    context = System::gcnew<D2DGraphicsContext>();
}

TEST_F(GraphicsContext, ASecondInitializeReplacesTheFactories)
{
    context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
    ID2D1Factory* first = context->get_D2DFactoryHandle().GetInterface().get();
    context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
    EXPECT_NE(context->get_D2DFactoryHandle().GetInterface().get(), first);
}
