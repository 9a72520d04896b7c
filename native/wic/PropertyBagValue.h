// Implementation::WIC::PropertyBagValue: a property-bag value of one C++ type.
#pragma once

#include "AbstractPropertyBagValue.h"

namespace Implementation::WIC {

// Instances exist for bool (VT_BOOL), float (VT_R4) and unsigned char (VT_UI1).
template <class T>
class PropertyBagValue : public AbstractPropertyBagValue {
public:
    // Holds the zero value, for reading into.
    explicit PropertyBagValue(const std::wstring& name);
    PropertyBagValue(const std::wstring& name, T value);

    T getValue() const;
};

extern template class PropertyBagValue<bool>;
extern template class PropertyBagValue<float>;
extern template class PropertyBagValue<unsigned char>;

} // namespace Implementation::WIC
