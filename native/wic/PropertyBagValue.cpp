#include "PropertyBagValue.h"

namespace Implementation::WIC {

namespace {

// Where each value type sits in a VARIANT, and under which variant type.
template <class T>
struct VariantSlot;

template <>
struct VariantSlot<bool> {
    static constexpr VARTYPE type = VT_BOOL;
    static void store(VARIANT& variant, bool value) { variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
    static bool load(const VARIANT& variant) { return variant.boolVal != 0; }
};

template <>
struct VariantSlot<float> {
    static constexpr VARTYPE type = VT_R4;
    static void store(VARIANT& variant, float value) { variant.fltVal = value; }
    static float load(const VARIANT& variant) { return variant.fltVal; }
};

template <>
struct VariantSlot<unsigned char> {
    static constexpr VARTYPE type = VT_UI1;
    static void store(VARIANT& variant, unsigned char value) { variant.bVal = value; }
    static unsigned char load(const VARIANT& variant) { return variant.bVal; }
};

} // namespace

template <class T>
PropertyBagValue<T>::PropertyBagValue(const std::wstring& name) : PropertyBagValue(name, T{})
{
}

template <class T>
PropertyBagValue<T>::PropertyBagValue(const std::wstring& name, T value)
    : AbstractPropertyBagValue(name, VariantSlot<T>::type)
{
    VariantSlot<T>::store(variant(), value);
}

template <class T>
T PropertyBagValue<T>::getValue() const
{
    return VariantSlot<T>::load(variant());
}

template class PropertyBagValue<bool>;
template class PropertyBagValue<float>;
template class PropertyBagValue<unsigned char>;

} // namespace Implementation::WIC
