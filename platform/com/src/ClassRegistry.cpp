// The in-process classes served by CoCreateInstance, and CoCreateInstance itself.
#include <standin/ClassRegistry.h>

#include "Apartment.h"

#include <standin/Faults.h>

#include <objbase.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace StandIn {
namespace {

class ClassTable {
public:
    void Add(REFCLSID clsid, ClassCreator create)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = Find(clsid);
        if (found != m_classes.end())
            found->second = create;
        else
            m_classes.emplace_back(clsid, create);
    }

    // Removes the class only while it is still served by this creator.
    void Remove(REFCLSID clsid, ClassCreator create)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = Find(clsid);
        if (found != m_classes.end() && found->second == create)
            m_classes.erase(found);
    }

    ClassCreator Creator(REFCLSID clsid)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = Find(clsid);
        return found != m_classes.end() ? found->second : nullptr;
    }

private:
    using Entry = std::pair<CLSID, ClassCreator>;

    std::vector<Entry>::iterator Find(REFCLSID clsid)
    {
        return std::find_if(m_classes.begin(), m_classes.end(), [&](const Entry& entry) { return entry.first == clsid; });
    }

    std::mutex m_mutex;
    std::vector<Entry> m_classes;
};

// Function-local so that libraries may register while they are being loaded, before ours has run its
// own static initialisation.
ClassTable& Classes()
{
    static ClassTable table;
    return table;
}

} // namespace

} // namespace StandIn

void StandInRegisterInprocClass(REFCLSID clsid, StandIn::ClassCreator create) { StandIn::Classes().Add(clsid, create); }

void StandInUnregisterInprocClass(REFCLSID clsid, StandIn::ClassCreator create)
{
    StandIn::Classes().Remove(clsid, create);
}

namespace {

// The class's creator when it is served in the asked context, else null.
StandIn::ClassCreator ServedCreator(REFCLSID rclsid, DWORD dwClsContext)
{
    if ((dwClsContext & CLSCTX_INPROC_SERVER) == 0)
        return nullptr;
    return StandIn::Classes().Creator(rclsid);
}

} // namespace

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (const HRESULT fault = StandIn::TakeFault("CoCreateInstance"); FAILED(fault))
        return fault;
    if (!StandIn::InApartment())
        return CO_E_NOTINITIALIZED;
    if (pUnkOuter != nullptr)
        return CLASS_E_NOAGGREGATION;
    const StandIn::ClassCreator create = ServedCreator(rclsid, dwClsContext);
    if (create == nullptr)
        return REGDB_E_CLASSNOTREG;
    const HRESULT hr = create(riid, ppv);
    if (FAILED(hr))
        *ppv = nullptr;
    return hr;
}
