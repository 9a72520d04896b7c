#include "TestObject.h"

#include <standin/Diagnostics.h>

#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>

namespace {

VARIANT StringVariant(const OLECHAR* text)
{
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_BSTR;
    variant.bstrVal = SysAllocString(text);
    return variant;
}

VARIANT ReferenceVariant(IUnknown* object)
{
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_UNKNOWN;
    variant.punkVal = object;
    return variant;
}

TEST(Variant, InitEmptiesTypeAndReservedWords)
{
    VARIANT variant;
    std::memset(&variant, 0xFF, sizeof variant);
    VariantInit(&variant);
    EXPECT_EQ(variant.vt, VT_EMPTY);
    EXPECT_EQ(variant.wReserved1, 0);
    EXPECT_EQ(variant.wReserved2, 0);
    EXPECT_EQ(variant.wReserved3, 0);
}

TEST(Variant, ClearEmptiesEveryPlainValue)
{
    for (const VARTYPE vt : {VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_ERROR, VT_BOOL, VT_I1, VT_UI1,
                             VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT}) {
        VARIANT variant;
        VariantInit(&variant);
        variant.vt = vt;
        variant.ullVal = 0x0123456789ABCDEF;
        EXPECT_EQ(VariantClear(&variant), S_OK) << vt;
        EXPECT_EQ(variant.vt, VT_EMPTY) << vt;
    }
}

TEST(Variant, ClearFreesAString)
{
    for (const OLECHAR* text : {L"JPEG", L""}) {
        VARIANT variant = StringVariant(text);
        EXPECT_EQ(VariantClear(&variant), S_OK);
        EXPECT_EQ(variant.vt, VT_EMPTY);
    }
    VARIANT nullString = StringVariant(nullptr);
    EXPECT_EQ(VariantClear(&nullString), S_OK);
}

TEST(Variant, ClearReleasesAReference)
{
    std::atomic<int> destroyed{0};
    VARIANT variant = ReferenceVariant(static_cast<ITestDerived*>(new TestObject(&destroyed)));
    EXPECT_EQ(VariantClear(&variant), S_OK);
    EXPECT_EQ(variant.vt, VT_EMPTY);
    EXPECT_EQ(destroyed, 1);
    VARIANT nullReference = ReferenceVariant(nullptr);
    EXPECT_EQ(VariantClear(&nullReference), S_OK);
}

TEST(Variant, ClearRefusesATypeItDoesNotKnowAndLeavesItAlone)
{
    for (const VARTYPE vt : {VARTYPE{VT_LPWSTR}, VARTYPE{VT_LPSTR}, VARTYPE{VT_ARRAY | VT_UI1},
                             VARTYPE{VT_BYREF | VT_I4}, VARTYPE{0x7FFF}}) {
        VARIANT variant;
        VariantInit(&variant);
        variant.vt = vt;
        variant.ullVal = 42;
        EXPECT_EQ(VariantClear(&variant), DISP_E_BADVARTYPE) << vt;
        EXPECT_EQ(variant.vt, vt);
        EXPECT_EQ(variant.ullVal, 42u);
    }
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(Variant, CopyDuplicatesAString)
{
    VARIANT source = StringVariant(L"Interlace");
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.vt, VT_BSTR);
    EXPECT_NE(copy.bstrVal, source.bstrVal);
    EXPECT_EQ(std::wstring(copy.bstrVal, SysStringLen(copy.bstrVal)), L"Interlace");
    EXPECT_EQ(VariantClear(&source), S_OK);
    EXPECT_EQ(std::wstring(copy.bstrVal), L"Interlace");
    EXPECT_EQ(VariantClear(&copy), S_OK);
}

TEST(Variant, CopyAddsAReference)
{
    std::atomic<int> destroyed{0};
    auto* object = new TestObject(&destroyed);
    VARIANT source = ReferenceVariant(static_cast<ITestDerived*>(object));
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.punkVal, source.punkVal);
    EXPECT_EQ(VariantClear(&source), S_OK);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(destroyed, 1);
}

TEST(Variant, CopyCopiesAPlainValue)
{
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_R4;
    source.fltVal = 0.75f;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.vt, VT_R4);
    EXPECT_EQ(copy.fltVal, 0.75f);
}

TEST(Variant, CopyFreesWhatTheDestinationHeld)
{
    VARIANT destination = StringVariant(L"replaced");
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BOOL;
    source.boolVal = VARIANT_TRUE;
    ASSERT_EQ(VariantCopy(&destination, &source), S_OK);
    EXPECT_EQ(destination.vt, VT_BOOL);
    EXPECT_EQ(destination.boolVal, VARIANT_TRUE);
}

TEST(Variant, CopyOntoItselfKeepsTheValue)
{
    VARIANT variant = StringVariant(L"same");
    const BSTR text = variant.bstrVal;
    EXPECT_EQ(VariantCopy(&variant, &variant), S_OK);
    EXPECT_EQ(variant.bstrVal, text);
    EXPECT_EQ(VariantClear(&variant), S_OK);
}

TEST(Variant, CopyRefusesAnUnknownSourceAndKeepsTheDestination)
{
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_LPWSTR;
    VARIANT destination = StringVariant(L"kept");
    EXPECT_EQ(VariantCopy(&destination, &source), DISP_E_BADVARTYPE);
    EXPECT_EQ(destination.vt, VT_BSTR);
    EXPECT_EQ(std::wstring(destination.bstrVal), L"kept");
    EXPECT_EQ(VariantClear(&destination), S_OK);
    EXPECT_EQ(VariantCopy(nullptr, &destination), E_INVALIDARG);
    EXPECT_EQ(VariantCopy(&destination, nullptr), E_INVALIDARG);
}

TEST(Variant, CopyRefusesADestinationItCannotClear)
{
    VARIANT destination;
    VariantInit(&destination);
    destination.vt = VT_ARRAY | VT_UI1;
    VARIANT source = StringVariant(L"not copied");
    EXPECT_EQ(VariantCopy(&destination, &source), DISP_E_BADVARTYPE);
    EXPECT_EQ(destination.vt, VT_ARRAY | VT_UI1);
    EXPECT_EQ(VariantClear(&source), S_OK);
}

} // namespace
