// The managed exceptions: default messages, the .NET hierarchy, parameter and object names.
#include "support/ManagedFailure.h"

#include <System.h>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <type_traits>

namespace {

using System::String;

struct DefaultMessageCase {
    const char* type;
    std::function<void()> raise;
    const char16_t* message;
};

template <typename E>
DefaultMessageCase Case(const char* type, const char16_t* message)
{
    return {type, [] { throw E(); }, message};
}

TEST(Exception, DefaultMessages)
{
    using namespace System;
    const DefaultMessageCase cases[] = {
        Case<Exception>("Exception", u"Exception of type 'System.Exception' was thrown."),
        Case<SystemException>("SystemException", u"System error."),
        Case<InvalidOperationException>("InvalidOperationException",
                                        u"Operation is not valid due to the current state of the object."),
        Case<NullReferenceException>("NullReferenceException",
                                     u"Object reference not set to an instance of an object."),
        Case<IndexOutOfRangeException>("IndexOutOfRangeException", u"Index was outside the bounds of the array."),
        Case<ArgumentException>("ArgumentException", u"Value does not fall within the expected range."),
        Case<ArgumentNullException>("ArgumentNullException", u"Value cannot be null."),
        Case<ArgumentOutOfRangeException>("ArgumentOutOfRangeException",
                                          u"Specified argument was out of the range of valid values."),
        Case<ArithmeticException>("ArithmeticException", u"Overflow or underflow in the arithmetic operation."),
        Case<OverflowException>("OverflowException", u"Arithmetic operation resulted in an overflow."),
        Case<DivideByZeroException>("DivideByZeroException", u"Attempted to divide by zero."),
        Case<FormatException>("FormatException", u"One of the identified items was in an invalid format."),
        Case<ArrayTypeMismatchException>("ArrayTypeMismatchException",
                                         u"Attempted to access an element as a type incompatible with the array."),
        Case<InvalidCastException>("InvalidCastException", u"Specified cast is not valid."),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Testing::ExpectManagedFailure<Exception>(c.raise, c.message);
    }
}

TEST(Exception, GivenMessageIsKeptAndNullMeansDefault)
{
    EXPECT_EQ(System::InvalidOperationException(u"D2DRenderContext::EndDraw::Error").get_Message(),
              u"D2DRenderContext::EndDraw::Error");
    EXPECT_EQ(System::InvalidOperationException(String::Empty).get_Message(), u"");
    EXPECT_EQ(System::FormatException(String()).get_Message(),
              u"One of the identified items was in an invalid format.");
    EXPECT_EQ(System::Exception(String()).get_Message(), u"Exception of type 'System.Exception' was thrown.");
}

template <typename Derived, typename Base>
constexpr bool DerivesFrom = std::is_base_of_v<Base, Derived>;

TEST(Exception, HierarchyFollowsDotNet)
{
    using namespace System;
    static_assert(!DerivesFrom<Exception, std::exception>);
    static_assert(DerivesFrom<SystemException, Exception>);
    static_assert(DerivesFrom<InvalidOperationException, SystemException>);
    static_assert(DerivesFrom<ObjectDisposedException, InvalidOperationException>);
    static_assert(DerivesFrom<NullReferenceException, SystemException>);
    static_assert(DerivesFrom<IndexOutOfRangeException, SystemException>);
    static_assert(DerivesFrom<ArgumentException, SystemException>);
    static_assert(DerivesFrom<ArgumentNullException, ArgumentException>);
    static_assert(DerivesFrom<ArgumentOutOfRangeException, ArgumentException>);
    static_assert(DerivesFrom<ArithmeticException, SystemException>);
    static_assert(DerivesFrom<OverflowException, ArithmeticException>);
    static_assert(DerivesFrom<DivideByZeroException, ArithmeticException>);
    static_assert(DerivesFrom<FormatException, SystemException>);
    static_assert(DerivesFrom<ArrayTypeMismatchException, SystemException>);
    static_assert(DerivesFrom<InvalidCastException, SystemException>);

    // Thrown by value, caught through a base, the derived message survives.
    Testing::ExpectManagedFailure<InvalidOperationException>(
        [] { throw ObjectDisposedException(u"WICBitmap"); },
        u"Cannot access a disposed object.\nObject name: 'WICBitmap'.");
}

TEST(Exception, ArgumentExceptionsNameTheParameter)
{
    using namespace System;
    struct Case {
        ArgumentException exception;
        const char16_t* message;
        String paramName;
    };
    const Case cases[] = {
        {ArgumentException(u"Bad value."), u"Bad value.", String()},
        {ArgumentException(u"Bad value.", u"width"), u"Bad value. (Parameter 'width')", u"width"},
        {ArgumentException(u"Bad value.", String::Empty), u"Bad value.", String::Empty},
        {ArgumentNullException(u"brush"), u"Value cannot be null. (Parameter 'brush')", u"brush"},
        {ArgumentNullException(u"brush", u"No brush."), u"No brush. (Parameter 'brush')", u"brush"},
        {ArgumentOutOfRangeException(u"index"),
         u"Specified argument was out of the range of valid values. (Parameter 'index')", u"index"},
        {ArgumentOutOfRangeException(u"index", u"Too big."), u"Too big. (Parameter 'index')", u"index"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.exception.get_Message(), c.message);
        EXPECT_EQ(c.exception.get_ParamName(), c.paramName);
    }
}

TEST(Exception, ObjectDisposedExceptionNamesTheObject)
{
    using namespace System;
    EXPECT_EQ(ObjectDisposedException(String()).get_Message(), u"Cannot access a disposed object.");
    const ObjectDisposedException named(u"D2DLayer", u"Gone.");
    EXPECT_EQ(named.get_Message(), u"Gone.\nObject name: 'D2DLayer'.");
    EXPECT_EQ(named.get_ObjectName(), u"D2DLayer");
}

} // namespace
