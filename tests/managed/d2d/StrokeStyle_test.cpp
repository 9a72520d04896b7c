/*
 * Turns rows of plain values into stroke style properties, has the graphics context create a style
 * from them and compares each getter with the row. The other tests cover refusals, which reach the
 * caller in two ways: bad arguments surface as the runtime's own exceptions, while a failure code
 * from the native factory arrives as an InvalidOperationException with a composed message. The
 * dash array takes part only through the overload that accepts one.
 */
#include "support/DrawingTest.h"
#include "support/ManagedFailure.h"

#include <standin/Diagnostics.h>

#include <System/IndexOutOfRangeException.h>
#include <System/InvalidOperationException.h>
#include <System/NullReferenceException.h>

#include <vector>

using namespace DrawingTesting;
using CapStyle = D2DStrokeStyleProperties::CapStyle;
using DashStyle = D2DStrokeStyleProperties::DashStyleType;
using LineJoin = D2DStrokeStyleProperties::LineJoin;

namespace {

class ManagedStrokeStyle : public DrawingTest {};

// The values a style is made from, which are also the values it must report.
struct StyleCase {
    const char* name;
    CapStyle startCap, endCap, dashCap;
    LineJoin join;
    float miterLimit, dashOffset;
    DashStyle dashStyle;
    std::vector<float> dashes; // empty: the overload without dashes
};

// The custom row gives the three caps different values, and its miter limit and dash offset differ
// too, so a getter wired to the wrong field fails.
const std::vector<StyleCase> StyleCases{
    {"defaults", CapStyle::Flat, CapStyle::Flat, CapStyle::Flat, LineJoin::Miter, 10.0f, 0.0f, DashStyle::Solid, {}},
    {"custom dashes", CapStyle::Round, CapStyle::Triangle, CapStyle::Square, LineJoin::Bevel, 3.0f, 1.5f,
     DashStyle::Custom, {4.0f, 2.0f}},
    {"a dotted style", CapStyle::Square, CapStyle::Square, CapStyle::Round, LineJoin::MiterOrBevel, 2.0f, 0.5f,
     DashStyle::Dot, {}},
};

System::ref<D2DStrokeStyleProperties> PropertiesOf(const StyleCase& style)
{
    auto properties = System::gcnew<D2DStrokeStyleProperties>();
    properties->set_StartCapStyle(style.startCap);
    properties->set_EndCapStyle(style.endCap);
    properties->set_DashCapStyle(style.dashCap);
    properties->set_LineJoinStyle(style.join);
    properties->set_MiterLimit(style.miterLimit);
    properties->set_DashOffset(style.dashOffset);
    properties->set_DashStyle(style.dashStyle);
    return properties;
}

System::ref<System::array<float>> ArrayOf(const std::vector<float>& values)
{
    // The length is passed as a 64-bit integer, making this a count of elements and not a list
    // holding one float. An empty vector gives an array of length zero, not null.
    auto array = System::gcnew<System::array<float>>(static_cast<std::int64_t>(values.size()));
    std::copy(values.begin(), values.end(), array->begin());
    return array;
}

} // namespace

TEST_F(ManagedStrokeStyle, AStrokeStyleReadsBackWhatItWasMadeWith)
{
    for (const StyleCase& style : StyleCases) {
        SCOPED_TRACE(style.name);
        const auto properties = PropertiesOf(style);
        // An empty list must not be passed on as an array, because the overload with dashes
        // refuses one of length zero.
        const auto made = style.dashes.empty() ? context->CreateStrokeStyle(properties)
                                               : context->CreateStrokeStyle(properties, ArrayOf(style.dashes));
        EXPECT_EQ(made->get_StartCapStyle(), style.startCap);
        EXPECT_EQ(made->get_EndCapStyle(), style.endCap);
        EXPECT_EQ(made->get_DashCapStyle(), style.dashCap);
        EXPECT_EQ(made->get_LineJoinStyle(), style.join);
        EXPECT_EQ(made->get_MiterLimit(), style.miterLimit);
        EXPECT_EQ(made->get_DashOffset(), style.dashOffset);
        EXPECT_EQ(made->get_DashStyle(), style.dashStyle);
        const auto dashes = made->get_Dashes();
        // For rows without dashes this expects an empty array, even for the dotted style: the
        // built-in pattern is not reported as custom dashes.
        EXPECT_EQ(std::vector<float>(dashes->begin(), dashes->end()), style.dashes);
        made->Dispose();
        made->Dispose();
        // Read after two disposals: the second is harmless, and the style stays unusable.
        EXPECT_THROW(made->get_Dashes(), System::NullReferenceException);
    }
}

TEST_F(ManagedStrokeStyle, CreateStrokeStyleRefusesAnEmptyOrNullDashArrayUntranslated)
{
    const auto properties = System::gcnew<D2DStrokeStyleProperties>();
    // Custom is the style that takes its pattern from the array, so the array is the only thing
    // wrong in the next two calls.
    properties->set_DashStyle(DashStyle::Custom);
    // An empty array and a null one raise different exceptions, and neither is wrapped in
    // InvalidOperationException.
    EXPECT_THROW(context->CreateStrokeStyle(properties, ArrayOf({})), System::IndexOutOfRangeException);
    EXPECT_THROW(context->CreateStrokeStyle(properties, nullptr), System::NullReferenceException);
    // Without properties the overload that takes no dashes raises as well.
    EXPECT_THROW(context->CreateStrokeStyle(nullptr), System::NullReferenceException);
}

TEST_F(ManagedStrokeStyle, ARefusedStrokeStyleReachesTheCallerTranslated)
{
    // Armed just before the call, because the failure is spent on the next native
    // CreateStrokeStyle.
    StandIn::Diagnostics::FailNext("ID2D1Factory::CreateStrokeStyle", E_OUTOFMEMORY);
    // The expected text names both layers the failure passed through, context first and factory
    // second, and ends with the code in lower-case hexadecimal: E_OUTOFMEMORY is 0x8007000e.
    Testing::ExpectManagedFailure<System::InvalidOperationException>(
        [&] { context->CreateStrokeStyle(System::gcnew<D2DStrokeStyleProperties>()); },
        u"D2DGraphicsContext::CreateStrokeStyle error: D2D::D2DFactory::CreateStrokeStyle failedError code = 0x8007000e");
}
