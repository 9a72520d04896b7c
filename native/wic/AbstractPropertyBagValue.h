// Implementation::WIC::AbstractPropertyBagValue: one named option as a property bag exchanges it.
#pragma once

#include <ocidl.h>
#include <oleauto.h>

#include <string>

namespace Implementation::WIC {

class AbstractPropertyBagValue {
public:
    // The key carries vt and points at the object's own copy of the name; the variant starts empty
    // with the same vt.
    AbstractPropertyBagValue(const std::wstring& propertyName, VARTYPE vt);
    // The key points into this object's name, so a copy would point into another object's storage.
    AbstractPropertyBagValue(const AbstractPropertyBagValue&) = delete;
    AbstractPropertyBagValue& operator=(const AbstractPropertyBagValue&) = delete;
    virtual ~AbstractPropertyBagValue();

    PROPBAG2& key() noexcept { return m_propertyKey; }
    const PROPBAG2& key() const noexcept { return m_propertyKey; }
    VARIANT& variant() noexcept { return m_variant; }
    const VARIANT& variant() const noexcept { return m_variant; }

private:
    std::wstring m_propertyName;
    PROPBAG2 m_propertyKey{};
    VARIANT m_variant{};
};

} // namespace Implementation::WIC
