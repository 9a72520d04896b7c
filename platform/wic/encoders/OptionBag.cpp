#include "encoders/OptionBag.h"

#include <standin/MethodGuard.h>
#include "encoders/OptionValue.h"

#include <objbase.h>

#include <cstring>
#include <cwchar>
#include <utility>

namespace StandIn::Wic {
namespace {

LPOLESTR CopyName(const wchar_t* name)
{
    const std::size_t bytes = (std::wcslen(name) + 1) * sizeof(WCHAR);
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (copy != nullptr)
        std::memcpy(copy, name, bytes);
    return copy;
}

void ReportError(IErrorLog* log, LPCOLESTR name, HRESULT hr)
{
    if (log == nullptr)
        return;
    EXCEPINFO info{};
    info.scode = hr;
    log->AddError(name, &info);
}

} // namespace

OptionBag::OptionBag(std::span<const OptionDescription> options)
    : m_options(options), m_values(DefaultOptionValues(options))
{
}

HRESULT OptionBag::ReadOne(const PROPBAG2& key, VARIANT& value) const
{
    const std::optional<std::size_t> index = FindOption(m_options, key.pstrName);
    if (!index)
        return WINCODEC_ERR_PROPERTYNOTSUPPORTED;
    VariantFromOptionValue(m_options[*index], m_values[*index], value);
    return S_OK;
}

HRESULT OptionBag::Read(ULONG cProperties, PROPBAG2* pPropBag, IErrorLog* pErrLog, VARIANT* pvarValue, HRESULT* phrError)
{
    return Guarded("IPropertyBag2::Read", [&] {
        if (cProperties != 0 && (pPropBag == nullptr || pvarValue == nullptr))
            return E_INVALIDARG;
        const std::lock_guard lock(m_mutex);
        HRESULT overall = S_OK;
        for (ULONG index = 0; index < cProperties; ++index) {
            VariantInit(&pvarValue[index]);
            const HRESULT hr = ReadOne(pPropBag[index], pvarValue[index]);
            if (phrError != nullptr)
                phrError[index] = hr;
            if (FAILED(hr)) {
                ReportError(pErrLog, pPropBag[index].pstrName, hr);
                overall = E_FAIL;
            }
        }
        return overall;
    });
}

HRESULT OptionBag::Write(ULONG cProperties, PROPBAG2* pPropBag, VARIANT* pvarValue)
{
    return Guarded("IPropertyBag2::Write", [&] {
        if (cProperties != 0 && (pPropBag == nullptr || pvarValue == nullptr))
            return E_INVALIDARG;
        // Every value is checked before any is kept, so a failed write changes nothing.
        std::vector<std::pair<std::size_t, double>> accepted;
        for (ULONG index = 0; index < cProperties; ++index) {
            const std::optional<std::size_t> option = FindOption(m_options, pPropBag[index].pstrName);
            if (!option)
                return WINCODEC_ERR_PROPERTYNOTSUPPORTED;
            double value = 0.0;
            if (const HRESULT hr = OptionValueFromVariant(m_options[*option], pvarValue[index], value); FAILED(hr))
                return hr;
            accepted.emplace_back(*option, value);
        }
        const std::lock_guard lock(m_mutex);
        for (const auto& [option, value] : accepted)
            m_values[option] = value;
        return S_OK;
    });
}

HRESULT OptionBag::CountProperties(ULONG* pcProperties)
{
    return Guarded("IPropertyBag2::CountProperties", [&] {
        if (pcProperties == nullptr)
            return E_INVALIDARG;
        *pcProperties = static_cast<ULONG>(m_options.size());
        return S_OK;
    });
}

HRESULT OptionBag::GetPropertyInfo(ULONG iProperty, ULONG cProperties, PROPBAG2* pPropBag, ULONG* pcProperties)
{
    return Guarded("IPropertyBag2::GetPropertyInfo", [&] {
        if (pPropBag == nullptr || pcProperties == nullptr)
            return E_INVALIDARG;
        *pcProperties = 0;
        if (iProperty >= m_options.size())
            return E_INVALIDARG;
        const ULONG count = std::min<ULONG>(cProperties, static_cast<ULONG>(m_options.size()) - iProperty);
        for (ULONG index = 0; index < count; ++index) {
            const OptionDescription& option = m_options[iProperty + index];
            PROPBAG2& info = pPropBag[index];
            info = PROPBAG2{};
            info.dwType = PROPBAG2_TYPE_DATA;
            info.vt = option.type;
            info.dwHint = iProperty + index;
            info.pstrName = CopyName(option.name);
            if (info.pstrName == nullptr) {
                for (ULONG given = 0; given < index; ++given)
                    CoTaskMemFree(std::exchange(pPropBag[given].pstrName, nullptr));
                return E_OUTOFMEMORY;
            }
        }
        *pcProperties = count;
        return S_OK;
    });
}

HRESULT OptionBag::LoadObject(LPCOLESTR, DWORD, IUnknown*, IErrorLog*)
{
    return Guarded("IPropertyBag2::LoadObject", [] { return E_NOTIMPL; });
}

} // namespace StandIn::Wic
