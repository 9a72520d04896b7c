#include "BitmapFrameEncodeOptions.h"

#include "BitmapFrameEncodeOptionNames.h"
#include "PropertyBagValue.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

using Names = BitmapFrameEncodeOptionNames;

constinit const BitmapFrameEncodeOptions::WrittenOptionTable BitmapFrameEncodeOptions::WrittenOptions{
    {Names::ImageQuality, L"JpegBitmapFrameEncode::setImageQuality failed",
     L"JpegBitmapFrameEncode::get_imageQuality"},
    {Names::BitmapTransform, L"JpegBitmapFrameEncode::setBitmapTransform failed",
     L"JpegBitmapFrameEncode::get_bitmapTransform"},
    {Names::InterlaceOption, L"PngBitmapFrameEncode::setInterlaceOption failed",
     L"PngBitmapFrameEncode::get_interlaceOption"},
    {Names::FilterOption, L"PngBitmapFrameEncode::setFilterOption failed", L"PngBitmapFrameEncode::get_filterOption"},
    {Names::CompressionQuality, L"TiffBitmapFrameEncode::setCompressionQuality failed",
     L"TiffBitmapFrameEncode::get_compressionQuality"},
    {Names::TiffCompressionMethod, L"TiffBitmapFrameEncode::setCompressionMethod failed",
     L"TiffBitmapFrameEncode::get_compressionMethod"},
    {Names::EnableV5Header32bppBGRA, L"BmpBitmapFrameEncode::setEnableV5Header32bppBGRAOption failed",
     L"BmpBitmapFrameEncode::get_enableV5Header32bppBGRAOption"},
};

BitmapFrameEncodeOptions::BitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : IBitmapFrameEncodeOptions(comInterface)
{
}

BitmapFrameEncodeOptions::~BitmapFrameEncodeOptions() = default;

IPropertyBag2* BitmapFrameEncodeOptions::bag() const noexcept
{
    return GetInterface().get_type<IPropertyBag2>();
}

ULONG BitmapFrameEncodeOptions::CountProperties() const
{
    ULONG count = 0;
    COM::COMUtils::CheckResult(bag()->CountProperties(&count), L"BitmapFrameEncodeOptions::CountProperties failed");
    return count;
}

void BitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData&)
{
}

void BitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData&) const
{
}

HRESULT BitmapFrameEncodeOptions::ReadProperty(AbstractPropertyBagValue& propBagValue, HRESULT& errorCode) const
{
    return bag()->Read(1, &propBagValue.key(), nullptr, &propBagValue.variant(), &errorCode);
}

HRESULT BitmapFrameEncodeOptions::WriteProperty(const AbstractPropertyBagValue& propBagValue)
{
    return WritePropertyValue(propBagValue.key(), propBagValue.variant());
}

BitmapFrameEncodeOptions::PropertyKeys BitmapFrameEncodeOptions::GetPropertyInfo(ULONG index, ULONG cProperties,
                                                                                 HRESULT& errorCode)
{
    PropertyKeys keys(boost::extents[cProperties]);
    ULONG delivered = 0;
    errorCode = bag()->GetPropertyInfo(index, cProperties, keys.data(), &delivered);
    if (errorCode >= 0 && delivered < cProperties)
        keys.resize(boost::extents[delivered]);
    return keys;
}

HRESULT BitmapFrameEncodeOptions::ReadProperties(const PropertyKeys& propertyKeys, PropertyValues& propertyValues,
                                                 PropertyResults& errorCodes)
{
    const auto count = propertyKeys.size();
    propertyValues.resize(boost::extents[count]);
    errorCodes.resize(boost::extents[count]);
    PropertyKeys keys(propertyKeys);
    return bag()->Read(static_cast<ULONG>(count), keys.data(), nullptr, propertyValues.data(), errorCodes.data());
}

// The bag's Read and Write take non-const keys and values but only read them, so copies serve.
HRESULT BitmapFrameEncodeOptions::ReadPropertyValue(const PROPBAG2& propertyKey, VARIANT& value, HRESULT& errorCode)
{
    PROPBAG2 key = propertyKey;
    return bag()->Read(1, &key, nullptr, &value, &errorCode);
}

HRESULT BitmapFrameEncodeOptions::WriteProperties(const PropertyKeys& propertyKeys,
                                                  const PropertyValues& propertyValues)
{
    // The bag reads one value per key; fewer values would be read past their end.
    if (propertyValues.size() != propertyKeys.size())
        return E_INVALIDARG;
    PropertyKeys keys(propertyKeys);
    PropertyValues values(propertyValues);
    return bag()->Write(static_cast<ULONG>(keys.size()), keys.data(), values.data());
}

HRESULT BitmapFrameEncodeOptions::WritePropertyValue(const PROPBAG2& propertyKey, const VARIANT& value)
{
    PROPBAG2 key = propertyKey;
    VARIANT variant = value;
    return bag()->Write(1, &key, &variant);
}

void BitmapFrameEncodeOptions::checkMember(const WrittenOption<unsigned char>& option, bool isMember)
{
    if (!isMember)
        COM::COMUtils::CheckResult(E_INVALIDARG, option.setFailure);
}

template <class T>
void BitmapFrameEncodeOptions::writeOption(const WrittenOption<T>& option, T value)
{
    const PropertyBagValue<T> propertyValue(option.name, value);
    COM::COMUtils::CheckResult(WriteProperty(propertyValue), option.setFailure);
}

template <class T>
T BitmapFrameEncodeOptions::readOption(const WrittenOption<T>& option) const
{
    PropertyBagValue<T> propertyValue(option.name);
    HRESULT propertyResult = S_OK;
    const HRESULT hr = ReadProperty(propertyValue, propertyResult);
    const std::wstring stem(option.getFailureStem);
    COM::COMUtils::CheckResult(hr, stem + L".ReadProperty failed");
    COM::COMUtils::CheckResult(propertyResult, stem + L" failed to read property");
    return propertyValue.getValue();
}

template void BitmapFrameEncodeOptions::writeOption<bool>(const WrittenOption<bool>&, bool);
template void BitmapFrameEncodeOptions::writeOption<float>(const WrittenOption<float>&, float);
template void BitmapFrameEncodeOptions::writeOption<unsigned char>(const WrittenOption<unsigned char>&, unsigned char);
template bool BitmapFrameEncodeOptions::readOption<bool>(const WrittenOption<bool>&) const;
template float BitmapFrameEncodeOptions::readOption<float>(const WrittenOption<float>&) const;
template unsigned char BitmapFrameEncodeOptions::readOption<unsigned char>(const WrittenOption<unsigned char>&) const;

} // namespace Implementation::WIC
