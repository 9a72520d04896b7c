#include "encoders/OptionValue.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace StandIn::Wic {
namespace {

// How each variant type carries a number.
struct VariantNumber {
    VARTYPE type;
    double (*read)(const VARIANT& variant);
    void (*write)(VARIANT& variant, double value);
};

constexpr VariantNumber variantNumbers[] = {
    {VT_BOOL, [](const VARIANT& v) { return v.boolVal != VARIANT_FALSE ? 1.0 : 0.0; },
     [](VARIANT& v, double x) { v.boolVal = x != 0.0 ? VARIANT_TRUE : VARIANT_FALSE; }},
    {VT_I1, [](const VARIANT& v) { return static_cast<double>(v.cVal); }, [](VARIANT& v, double x) { v.cVal = static_cast<CHAR>(x); }},
    {VT_UI1, [](const VARIANT& v) { return static_cast<double>(v.bVal); }, [](VARIANT& v, double x) { v.bVal = static_cast<BYTE>(x); }},
    {VT_I2, [](const VARIANT& v) { return static_cast<double>(v.iVal); }, [](VARIANT& v, double x) { v.iVal = static_cast<SHORT>(x); }},
    {VT_UI2, [](const VARIANT& v) { return static_cast<double>(v.uiVal); }, [](VARIANT& v, double x) { v.uiVal = static_cast<USHORT>(x); }},
    {VT_I4, [](const VARIANT& v) { return static_cast<double>(v.lVal); }, [](VARIANT& v, double x) { v.lVal = static_cast<LONG>(x); }},
    {VT_UI4, [](const VARIANT& v) { return static_cast<double>(v.ulVal); }, [](VARIANT& v, double x) { v.ulVal = static_cast<ULONG>(x); }},
    {VT_INT, [](const VARIANT& v) { return static_cast<double>(v.intVal); }, [](VARIANT& v, double x) { v.intVal = static_cast<INT>(x); }},
    {VT_UINT, [](const VARIANT& v) { return static_cast<double>(v.uintVal); }, [](VARIANT& v, double x) { v.uintVal = static_cast<UINT>(x); }},
    {VT_R4, [](const VARIANT& v) { return static_cast<double>(v.fltVal); }, [](VARIANT& v, double x) { v.fltVal = static_cast<FLOAT>(x); }},
    {VT_R8, [](const VARIANT& v) { return v.dblVal; }, [](VARIANT& v, double x) { v.dblVal = x; }},
};

const VariantNumber* FindVariantNumber(VARTYPE type)
{
    const auto found = std::find_if(std::begin(variantNumbers), std::end(variantNumbers),
                                    [type](const VariantNumber& row) { return row.type == type; });
    return found != std::end(variantNumbers) ? &*found : nullptr;
}

// A value in range, so a whole number for the integer types that carry flags.
bool HasOnlyFlagBits(const OptionDescription& option, double value)
{
    return option.flagBits == 0 || (static_cast<unsigned>(value) & ~option.flagBits) == 0;
}

} // namespace

std::optional<std::size_t> FindOption(std::span<const OptionDescription> options, LPCOLESTR name)
{
    if (name == nullptr)
        return std::nullopt;
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const OptionDescription& option) { return std::wcscmp(option.name, name) == 0; });
    if (found == options.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - options.begin());
}

OptionValues DefaultOptionValues(std::span<const OptionDescription> options)
{
    OptionValues values;
    values.reserve(options.size());
    for (const OptionDescription& option : options)
        values.push_back(option.defaultValue);
    return values;
}

HRESULT OptionValueFromVariant(const OptionDescription& option, const VARIANT& variant, double& value)
{
    const VariantNumber* number = variant.vt == option.type ? FindVariantNumber(option.type) : nullptr;
    if (number == nullptr)
        return WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE;
    const double read = number->read(variant);
    if (std::isnan(read) || read < option.minimum || read > option.maximum || !HasOnlyFlagBits(option, read))
        return E_INVALIDARG;
    value = read;
    return S_OK;
}

void VariantFromOptionValue(const OptionDescription& option, double value, VARIANT& variant)
{
    VariantInit(&variant);
    if (const VariantNumber* number = FindVariantNumber(option.type)) {
        variant.vt = option.type;
        number->write(variant, value);
    }
}

HRESULT ReadOptionValues(IPropertyBag2& bag, std::span<const OptionDescription> options, OptionValues& values)
{
    OptionValues read = DefaultOptionValues(options);
    for (std::size_t index = 0; index < options.size(); ++index) {
        const OptionDescription& option = options[index];
        PROPBAG2 key{};
        key.dwType = PROPBAG2_TYPE_DATA;
        key.vt = option.type;
        key.pstrName = const_cast<LPOLESTR>(option.name);
        VARIANT variant;
        VariantInit(&variant);
        HRESULT propertyResult = S_OK;
        const HRESULT hr = bag.Read(1, &key, nullptr, &variant, &propertyResult);
        HRESULT converted = S_OK;
        if (SUCCEEDED(hr) && SUCCEEDED(propertyResult) && variant.vt != VT_EMPTY)
            converted = OptionValueFromVariant(option, variant, read[index]);
        VariantClear(&variant);
        if (FAILED(converted))
            return converted;
    }
    values = std::move(read);
    return S_OK;
}

} // namespace StandIn::Wic
