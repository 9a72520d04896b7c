// The property-bag operations of BitmapFrameEncodeOptions and the bag reference every option object holds.
#include "OptionSettings.h"
#include "RecordingPropertyBag.h"

#include "native/wic/BitmapFrameEncodeOptions.h"
#include "native/wic/PngBitmapFrameEncodeOptions.h"
#include "native/wic/PropertyBagValue.h"

#include "support/ComFailure.h"

#include <gtest/gtest.h>

#include <vector>

using Implementation::WIC::BitmapFrameEncodeOptions;
using Implementation::WIC::PngBitmapFrameEncodeOptions;
using Implementation::WIC::PropertyBagValue;
using Testing::BagWrite;
using Testing::ExpectComFailure;
using Testing::RecordingPropertyBag;
using Testing::Share;
using Testing::Written;

namespace {

// PROPBAG2 declares its name as a non-const string, hence the cast. The key only borrows the name,
// so the string must outlive it; the tests pass literals.
PROPBAG2 Key(const wchar_t* name, VARTYPE vt)
{
    PROPBAG2 key{};
    key.vt = vt;
    key.pstrName = const_cast<LPOLESTR>(name);
    return key;
}

VARIANT Byte(unsigned char value)
{
    VARIANT variant{};
    variant.vt = VT_UI1;
    variant.bVal = value;
    return variant;
}

// A bag that already holds three byte values A, B and C.
void Fill(RecordingPropertyBag& bag)
{
    BitmapFrameEncodeOptions options(Share(bag));
    BitmapFrameEncodeOptions::PropertyKeys keys(boost::extents[3]);
    BitmapFrameEncodeOptions::PropertyValues values(boost::extents[3]);
    const wchar_t* names[] = {L"A", L"B", L"C"};
    for (int i = 0; i < 3; ++i) {
        keys[i] = Key(names[i], VT_UI1);
        // A, B and C get 10, 11 and 12, the numbers the reading tests look for.
        values[i] = Byte(static_cast<unsigned char>(10 + i));
    }
    // A failed ASSERT leaves only this function, which must return void for it; the calling test
    // would carry on.
    ASSERT_EQ(options.WriteProperties(keys, values), S_OK);
    // Clearing the logs lets a test see just its own writes. The stored properties stay, as the
    // expected count of 3 in CountPropertiesRaisesOnFailure shows.
    bag.writes.clear();
    bag.writeCalls.clear();
}

} // namespace

TEST(BagOperations, WritePropertyAndReadPropertyPassTheResultsThrough)
{
    RecordingPropertyBag bag;
    BitmapFrameEncodeOptions options(Share(bag));
    const PropertyBagValue<float> written(L"ImageQuality", 0.5f);
    EXPECT_EQ(options.WriteProperty(written), S_OK);
    EXPECT_EQ(bag.writes, (std::vector<BagWrite>{Written(L"ImageQuality", VT_R4, 0.5)}));

    PropertyBagValue<float> read(L"ImageQuality");
    // Starting from E_FAIL proves that the S_OK seen afterwards was really written by the call.
    HRESULT propertyResult = E_FAIL;
    EXPECT_EQ(options.ReadProperty(read, propertyResult), S_OK);
    EXPECT_EQ(propertyResult, S_OK);
    EXPECT_EQ(read.getValue(), 0.5f);
    EXPECT_FALSE(bag.reads.at(0).withErrorLog);

    // From here on the bag reports failures, and both operations hand the code back as their
    // return value instead of throwing.
    bag.failingWrite = 1;
    bag.writeFailure = WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE;
    EXPECT_EQ(options.WriteProperty(written), WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE);
    bag.readResult = E_FAIL;
    EXPECT_EQ(options.ReadProperty(read, propertyResult), E_FAIL);
}

TEST(BagOperations, CountPropertiesRaisesOnFailure)
{
    RecordingPropertyBag bag;
    Fill(bag);
    const BitmapFrameEncodeOptions options(Share(bag));
    EXPECT_EQ(options.CountProperties(), 3u);

    bag.countResult = E_FAIL;
    // Unlike reading and writing, counting returns the number itself and has no place for a code,
    // so a failure is thrown.
    ExpectComFailure([&] { options.CountProperties(); }, L"BitmapFrameEncodeOptions::CountProperties failed", E_FAIL);
}

TEST(BagOperations, GetPropertyInfoShrinksToTheKeysDelivered)
{
    RecordingPropertyBag bag;
    Fill(bag);
    BitmapFrameEncodeOptions options(Share(bag));

    HRESULT result = E_FAIL;
    // Five keys are asked for from index 1, but the bag holds three, so only B and C come back and
    // the array shrinks from 5 to 2.
    const auto keys = options.GetPropertyInfo(1, 5, result);
    EXPECT_EQ(result, S_OK);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].vt, VT_UI1);
    EXPECT_EQ(keys[1].dwType, static_cast<DWORD>(PROPBAG2_TYPE_DATA));

    EXPECT_EQ(options.GetPropertyInfo(0, 0, result).size(), 0u);
    EXPECT_EQ(result, S_OK);

    // A failed call keeps the size asked for.
    bag.infoResult = E_FAIL;
    // These four entries need not hold delivered keys, so a caller has to check the result before
    // using them.
    EXPECT_EQ(options.GetPropertyInfo(0, 4, result).size(), 4u);
    EXPECT_EQ(result, E_FAIL);
}

TEST(BagOperations, ReadPropertiesSizesTheOutputsToTheKeys)
{
    RecordingPropertyBag bag;
    Fill(bag);
    BitmapFrameEncodeOptions options(Share(bag));

    BitmapFrameEncodeOptions::PropertyKeys keys(boost::extents[2]);
    keys[0] = Key(L"C", VT_UI1);
    keys[1] = Key(L"missing", VT_UI1);
    // Deliberately the wrong size: the call must bring the 7 values and the empty results to 2,
    // one for each key.
    BitmapFrameEncodeOptions::PropertyValues values(boost::extents[7]);
    BitmapFrameEncodeOptions::PropertyResults results;
    EXPECT_EQ(options.ReadProperties(keys, values, results), S_OK);
    ASSERT_EQ(values.size(), 2u);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(values[0].bVal, 12);
    EXPECT_EQ(results[0], S_OK);
    // A missing key does not fail the whole call, which still returned S_OK. Callers must look at
    // each entry of results before they use the value beside it.
    EXPECT_EQ(results[1], WINCODEC_ERR_PROPERTYNOTFOUND);
    // One call for both keys.
    EXPECT_EQ(bag.reads.size(), 2u);

    VARIANT value{};
    HRESULT result = E_FAIL;
    EXPECT_EQ(options.ReadPropertyValue(Key(L"A", VT_UI1), value, result), S_OK);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(value.bVal, 10);
}

TEST(BagOperations, WritePropertiesWritesAllKeysInOneCall)
{
    RecordingPropertyBag bag;
    BitmapFrameEncodeOptions options(Share(bag));
    BitmapFrameEncodeOptions::PropertyKeys keys(boost::extents[2]);
    BitmapFrameEncodeOptions::PropertyValues values(boost::extents[2]);
    keys[0] = Key(L"A", VT_UI1);
    keys[1] = Key(L"B", VT_UI1);
    values[0] = Byte(1);
    values[1] = Byte(2);
    EXPECT_EQ(options.WriteProperties(keys, values), S_OK);
    // The log keeps the number of keys per call, so a single entry of 2 rules out two separate
    // writes.
    EXPECT_EQ(bag.writeCalls, (std::vector<ULONG>{2}));
    EXPECT_EQ(bag.writes, (std::vector<BagWrite>{Written(L"A", VT_UI1, 1), Written(L"B", VT_UI1, 2)}));

    EXPECT_EQ(options.WritePropertyValue(Key(L"C", VT_UI1), Byte(3)), S_OK);
    EXPECT_EQ(bag.writes.back(), Written(L"C", VT_UI1, 3));
}

// The bag would read one value per key, past the end of a shorter value array.
TEST(BagOperations, WritePropertiesRefusesMismatchedCounts)
{
    RecordingPropertyBag bag;
    BitmapFrameEncodeOptions options(Share(bag));
    BitmapFrameEncodeOptions::PropertyKeys keys(boost::extents[2]);
    keys[0] = Key(L"A", VT_UI1);
    keys[1] = Key(L"B", VT_UI1);
    BitmapFrameEncodeOptions::PropertyValues values(boost::extents[1]);
    values[0] = Byte(1);
    // The mismatch of two keys and one value is returned as a code, not thrown, and is found
    // before the bag is called.
    EXPECT_EQ(options.WriteProperties(keys, values), E_INVALIDARG);
    EXPECT_TRUE(bag.writeCalls.empty());
}

TEST(BagOperations, AnOptionObjectHoldsOneCountedReference)
{
    RecordingPropertyBag first;
    RecordingPropertyBag second;
    {
        PngBitmapFrameEncodeOptions options(Share(first));
        // The bag starts with one reference of its own, so one option object makes two.
        EXPECT_EQ(first.references, 2);
        {
            const PngBitmapFrameEncodeOptions copy(options);
            EXPECT_EQ(first.references, 3);
        }
        EXPECT_EQ(first.references, 2);

        // Assignment must release the old bag and count the new one. Once the temporary is gone,
        // first is back to 1 and second stands at 2, its own reference plus that of options.
        options = PngBitmapFrameEncodeOptions(Share(second));
        EXPECT_EQ(first.references, 1);
        EXPECT_EQ(second.references, 2);
        // The setter has to write to the bag held now, so only second may record it.
        options.setInterlaceOption(true);
        EXPECT_EQ(second.writes.size(), 1u);
        EXPECT_TRUE(first.writes.empty());

        // A default-constructed object has no bag, so its interface must be tested before use.
        const PngBitmapFrameEncodeOptions empty;
        EXPECT_FALSE(empty.GetInterface().has_com_pointer());
    }
    EXPECT_EQ(first.references, 1);
    EXPECT_EQ(second.references, 1);
}
