// Implementation::WIC::BitmapFrameEncodeOptions: the property-bag operations shared by the container classes.
#pragma once

#include "IBitmapFrameEncodeOptions.h"

#include <boost/multi_array.hpp>

#include <string>

namespace Implementation::WIC {

// Writes and reads nothing itself; the container classes write their settings through it.
class BitmapFrameEncodeOptions : public IBitmapFrameEncodeOptions {
public:
    using PropertyKeys = boost::multi_array<PROPBAG2, 1>;
    using PropertyValues = boost::multi_array<VARIANT, 1>;
    using PropertyResults = boost::multi_array<HRESULT, 1>;

    BitmapFrameEncodeOptions() = default;
    explicit BitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    BitmapFrameEncodeOptions(const BitmapFrameEncodeOptions& src) = default;
    BitmapFrameEncodeOptions& operator=(const BitmapFrameEncodeOptions& rhs) = default;
    ~BitmapFrameEncodeOptions() override;

    // com_runtime_error "BitmapFrameEncodeOptions::CountProperties failed".
    ULONG CountProperties() const override;
    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;
    HRESULT ReadProperty(AbstractPropertyBagValue& propBagValue, HRESULT& errorCode) const override;
    HRESULT WriteProperty(const AbstractPropertyBagValue& propBagValue) override;

    // Up to cProperties keys from index on, as many as the bag delivered. The caller owns the names
    // the bag allocated.
    PropertyKeys GetPropertyInfo(ULONG index, ULONG cProperties, HRESULT& errorCode);
    // One read of every key; both outputs are resized to the number of keys.
    HRESULT ReadProperties(const PropertyKeys& propertyKeys, PropertyValues& propertyValues,
                           PropertyResults& errorCodes);
    HRESULT ReadPropertyValue(const PROPBAG2& propertyKey, VARIANT& value, HRESULT& errorCode);
    // One write of every key with its value; E_INVALIDARG without a write when the counts differ.
    HRESULT WriteProperties(const PropertyKeys& propertyKeys, const PropertyValues& propertyValues);
    HRESULT WritePropertyValue(const PROPBAG2& propertyKey, const VARIANT& value);

protected:
    // One option a container class writes: its bag name, its value type T (which fixes the variant
    // type: bool VT_BOOL, float VT_R4, unsigned char VT_UI1), the setter's failure text and the stem
    // of the getter's failure texts.
    template <class T>
    struct WrittenOption {
        const std::wstring& name;
        const wchar_t* setFailure;
        const wchar_t* getFailureStem;
    };

    // Every option that is written, in the order the containers write them.
    struct WrittenOptionTable {
        WrittenOption<float> imageQuality;
        WrittenOption<unsigned char> bitmapTransform;
        WrittenOption<bool> interlaceOption;
        WrittenOption<unsigned char> filterOption;
        WrittenOption<float> compressionQuality;
        WrittenOption<unsigned char> compressionMethod;
        WrittenOption<bool> enableV5Header32bppBGRA;
    };

    static const WrittenOptionTable WrittenOptions;

    // Writes one value through WriteProperty; com_runtime_error with the setter's text on failure.
    template <class T>
    void writeOption(const WrittenOption<T>& option, T value);
    // Reads one value through ReadProperty; com_runtime_error with stem + ".ReadProperty failed" when
    // the call fails, stem + " failed to read property" when the property's own result does.
    template <class T>
    T readOption(const WrittenOption<T>& option) const;

    // Refuses a value that is no member of its enumeration before anything is written, as the bag
    // refuses a value outside an option's range: com_runtime_error E_INVALIDARG with the setter's
    // text. Without it the low 8 bits of such a value could name another, valid setting.
    static void checkMember(const WrittenOption<unsigned char>& option, bool isMember);

    // Enumerations go to the bag as their low 8 bits.
    template <class E>
    static unsigned char lowByte(E value) noexcept
    {
        return static_cast<unsigned char>(value);
    }

private:
    // The held bag, for calls from const operations.
    IPropertyBag2* bag() const noexcept;
};

} // namespace Implementation::WIC
