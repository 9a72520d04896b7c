// Handles: null handles, conversions, checked casts and equality.
#include "Lifetime.h"

#include "support/ManagedFailure.h"

#include <System/InvalidCastException.h>
#include <System/NullReferenceException.h>
#include <System/array.h>
#include <System/ref.h>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace LifetimeTests {
namespace {

using System::dynamic_ref_cast;
using System::gcnew;
using System::Object;
using System::ref;

TEST(Ref, EmptyHandleIsNullAndThrowsOnUse)
{
    ref<Tracked> empty;
    ref<IShape> fromNullptr = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(nullptr == fromNullptr);
    EXPECT_FALSE(empty != nullptr);
    EXPECT_EQ(empty.get(), nullptr);

    const std::function<void()> uses[] = {
        [&] { empty->Name(); },
        [&] { (*empty).Name(); },
        [&] { fromNullptr->Sides(); },
        [] { ref<System::array<int>> none; none[0] = 1; },
    };
    for (const auto& use : uses) {
        Testing::ExpectManagedFailure<System::NullReferenceException>(
            use, u"Object reference not set to an instance of an object.");
    }
}

// Handles convert up the hierarchy and keep constness; never down, and never from a raw pointer.
static_assert(std::is_convertible_v<ref<Derived>, ref<IShape>>);
static_assert(!std::is_convertible_v<ref<IShape>, ref<Derived>>);
static_assert(!std::is_convertible_v<ref<const INamed>, ref<Object>>);
static_assert(!std::is_convertible_v<Tracked*, ref<Tracked>>);

TEST(Ref, UpCastsKeepTheObject)
{
    Journal journal;
    auto derived = gcnew<Derived>(journal, "A");
    ref<Tracked> base = derived;
    ref<Object> object = derived;
    ref<System::IDisposable> disposable = derived;
    ref<IShape> shape = derived;
    ref<const INamed> named = derived;
    ref<Object> objectOfInterface = shape;
    ref<const Object> constObject = named;

    EXPECT_TRUE(Object::ReferenceEquals(derived, base));
    EXPECT_TRUE(Object::ReferenceEquals(object, shape));
    EXPECT_TRUE(Object::ReferenceEquals(disposable, named));
    EXPECT_TRUE(objectOfInterface == derived);
    EXPECT_TRUE(constObject == derived);
    EXPECT_TRUE(shape == named);
    EXPECT_EQ(shape->Sides(), 4);
    EXPECT_EQ(named->Name(), "A");
}

TEST(Ref, CheckedCasts)
{
    Journal journal;
    auto derived = gcnew<Derived>(journal, "A");
    ref<Object> object = derived;
    ref<IShape> shape = derived;

    EXPECT_TRUE(Object::ReferenceEquals(dynamic_ref_cast<Derived>(object), derived));
    EXPECT_TRUE(Object::ReferenceEquals(dynamic_ref_cast<Tracked>(shape), derived));
    ref<INamed> crossCast = dynamic_ref_cast<INamed>(shape);
    ASSERT_TRUE(crossCast);
    EXPECT_EQ(crossCast->Name(), "A");

    EXPECT_FALSE(dynamic_ref_cast<Other>(object));
    EXPECT_FALSE(dynamic_ref_cast<Derived>(gcnew<Tracked>(journal, "B")));
    EXPECT_FALSE(dynamic_ref_cast<Tracked>(ref<Object>()));
}

TEST(Ref, CheckedCastSharesTheObject)
{
    Journal journal;
    ref<Object> object = gcnew<Tracked>(journal, "A");
    ref<IShape> shape = dynamic_ref_cast<IShape>(object);
    object = nullptr;
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(shape->Sides(), 4);
    shape = nullptr;
    EXPECT_EQ(journal.events.size(), 2u);
}

// An interface pointer whose object is not a managed one has no count to share.
TEST(Ref, InterfacePointerOfAnUnmanagedObjectIsRejected)
{
    struct Square final : IShape {
        int Sides() const override { return 4; }
    } square;
    EXPECT_THROW(ref<IShape>{&square}, System::InvalidCastException);
    EXPECT_FALSE(ref<IShape>(static_cast<IShape*>(nullptr)));
}

TEST(Ref, EqualityIsIdentityByDefault)
{
    Journal journal;
    auto a = gcnew<Tracked>(journal, "A");
    auto sameName = gcnew<Tracked>(journal, "A");
    ref<IShape> aAsShape = a;
    EXPECT_TRUE(a == aAsShape);
    EXPECT_FALSE(a != aAsShape);
    EXPECT_FALSE(a == sameName);
    EXPECT_TRUE(a != nullptr);
    EXPECT_TRUE(ref<Tracked>() == ref<IShape>());
    EXPECT_FALSE(Object::ReferenceEquals(a, nullptr));
    EXPECT_TRUE(Object::ReferenceEquals(nullptr, nullptr));
}

// A class with an equality of its own, as the pixel-format classes have.
class Keyed final : public Object {
public:
    explicit Keyed(int key) : m_key(key) {}
    friend bool operator==(const Keyed& left, const Keyed& right) { return left.m_key == right.m_key; }

private:
    int m_key;
};

TEST(Ref, EqualityOfTheClassDecidesWhenItHasOne)
{
    auto one = gcnew<Keyed>(1);
    auto otherOne = gcnew<Keyed>(1);
    auto two = gcnew<Keyed>(2);
    EXPECT_TRUE(one == otherOne);
    EXPECT_FALSE(one != otherOne);
    EXPECT_TRUE(one != two);
    EXPECT_FALSE(Object::ReferenceEquals(one, otherOne));
    EXPECT_TRUE(one != nullptr);
    EXPECT_TRUE(ref<Keyed>() == nullptr);
    EXPECT_THROW((void)(one == ref<Keyed>()), System::NullReferenceException);
    EXPECT_THROW((void)(ref<Keyed>() == one), System::NullReferenceException);
}

TEST(Ref, AssignmentReleasesThePreviousObject)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    auto other = gcnew<Tracked>(journal, "B");
    auto& alias = handle;
    handle = alias;
    EXPECT_TRUE(journal.events.empty());
    handle = other;
    EXPECT_EQ(journal.events, (std::vector<std::string>{"finalize A", "destroy A"}));
    EXPECT_EQ(handle->Name(), "B");
    ref<Tracked> moved = std::move(handle);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(moved == other);
}

} // namespace
} // namespace LifetimeTests
