#include "AbstractPropertyBagValue.h"

namespace Implementation::WIC {

AbstractPropertyBagValue::AbstractPropertyBagValue(const std::wstring& propertyName, VARTYPE vt)
    : m_propertyName(propertyName)
{
    m_propertyKey.vt = vt;
    m_propertyKey.pstrName = m_propertyName.data();
    VariantInit(&m_variant);
    m_variant.vt = vt;
}

// The three value types own no memory, so the variant needs no clearing.
AbstractPropertyBagValue::~AbstractPropertyBagValue() = default;

} // namespace Implementation::WIC
