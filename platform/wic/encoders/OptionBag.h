// A frame's encoder options: the container's published names, variant types and ranges.
#pragma once

#include "encoders/ContainerCodec.h"

#include <standin/Object.h>

#include <mutex>
#include <vector>

namespace StandIn::Wic {

// Write fails as a whole for an unknown name (WINCODEC_ERR_PROPERTYNOTSUPPORTED), a variant of
// another type (WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE) or a value out of range (E_INVALIDARG).
// Read answers each property in its own result and E_FAIL when any of them failed.
class OptionBag final : public Object<IPropertyBag2> {
public:
    // The descriptions and their names must outlive the bag (codecs keep them in static tables).
    explicit OptionBag(std::span<const OptionDescription> options);

    HRESULT Read(ULONG cProperties, PROPBAG2* pPropBag, IErrorLog* pErrLog, VARIANT* pvarValue,
                 HRESULT* phrError) override;
    HRESULT Write(ULONG cProperties, PROPBAG2* pPropBag, VARIANT* pvarValue) override;
    HRESULT CountProperties(ULONG* pcProperties) override;
    HRESULT GetPropertyInfo(ULONG iProperty, ULONG cProperties, PROPBAG2* pPropBag, ULONG* pcProperties) override;
    HRESULT LoadObject(LPCOLESTR pstrName, DWORD dwHint, IUnknown* pUnkObject, IErrorLog* pErrLog) override;

private:
    HRESULT ReadOne(const PROPBAG2& key, VARIANT& value) const;

    std::span<const OptionDescription> m_options;
    mutable std::mutex m_mutex; // guards m_values
    OptionValues m_values;
};

} // namespace StandIn::Wic
