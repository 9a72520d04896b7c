#include "native/wic/PropertyBagValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using Implementation::WIC::AbstractPropertyBagValue;
using Implementation::WIC::PropertyBagValue;

TEST(PropertyBagValue, KeyAndVariantCarryTheValueTypesVariantType)
{
    using Make = std::function<std::unique_ptr<AbstractPropertyBagValue>(const std::wstring&)>;
    const struct {
        const char* type;
        Make make;
        VARTYPE vt;
    } cases[] = {
        {"bool", [](const std::wstring& n) { return std::make_unique<PropertyBagValue<bool>>(n, true); }, VT_BOOL},
        {"float", [](const std::wstring& n) { return std::make_unique<PropertyBagValue<float>>(n, 0.5f); }, VT_R4},
        {"unsigned char",
         [](const std::wstring& n) { return std::make_unique<PropertyBagValue<unsigned char>>(n, 7); }, VT_UI1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<AbstractPropertyBagValue> value;
        {
            // The key points at the object's own copy of the name, not at the caller's string.
            const std::wstring name = L"An option name long enough to need the heap";
            value = c.make(name);
        }
        const PROPBAG2& key = value->key();
        EXPECT_EQ(key.vt, c.vt);
        ASSERT_NE(key.pstrName, nullptr);
        EXPECT_EQ(std::wstring(key.pstrName), L"An option name long enough to need the heap");
        EXPECT_EQ(key.dwType, 0u);
        EXPECT_EQ(key.cfType, 0u);
        EXPECT_EQ(key.dwHint, 0u);
        EXPECT_EQ(key.clsid, GUID_NULL);
        EXPECT_EQ(value->variant().vt, c.vt);
    }
}

TEST(PropertyBagValue, BooleansAreVariantBooleans)
{
    EXPECT_EQ(PropertyBagValue<bool>(L"b", true).variant().boolVal, VARIANT_TRUE);
    EXPECT_EQ(PropertyBagValue<bool>(L"b", false).variant().boolVal, VARIANT_FALSE);
    EXPECT_TRUE(PropertyBagValue<bool>(L"b", true).getValue());
    EXPECT_FALSE(PropertyBagValue<bool>(L"b", false).getValue());

    // Any non-zero boolean member reads as true.
    PropertyBagValue<bool> read(L"b");
    EXPECT_FALSE(read.getValue());
    read.variant().boolVal = 1;
    EXPECT_TRUE(read.getValue());
}

TEST(PropertyBagValue, NumbersAreStoredInTheirVariantMembers)
{
    const PropertyBagValue<float> quality(L"q", 0.75f);
    EXPECT_EQ(quality.variant().fltVal, 0.75f);
    EXPECT_EQ(quality.getValue(), 0.75f);
    const PropertyBagValue<unsigned char> byte(L"b", 255);
    EXPECT_EQ(byte.variant().bVal, 255);
    EXPECT_EQ(byte.getValue(), 255);

    EXPECT_EQ(PropertyBagValue<float>(L"q").getValue(), 0.0f);
    EXPECT_EQ(PropertyBagValue<unsigned char>(L"b").getValue(), 0);
}
