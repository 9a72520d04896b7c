// The in-process classes that the COM runtime serves through CoCreateInstance.
#pragma once

#include <unknwn.h>

namespace StandIn {

// Creates a new instance and answers for riid (S_OK with one reference in *ppv, or a failure).
using ClassCreator = HRESULT (*)(REFIID riid, void** ppv);

} // namespace StandIn

// The COM runtime exports these to the stand-in libraries that serve classes, as ole32 lets servers
// register their class objects; C names keep the stand-ins' C++ namespaces out of its exports.
extern "C" {

// Registers an in-process server class; a stand-in library registers its classes when it loads.
PLATFORM_API void StandInRegisterInprocClass(REFCLSID clsid, StandIn::ClassCreator create);

// Stops serving the class, if it is still served by this creator.
PLATFORM_API void StandInUnregisterInprocClass(REFCLSID clsid, StandIn::ClassCreator create);

} // extern "C"

namespace StandIn {

// Registers a class for the lifetime of a static object of the registering library.
struct ClassRegistration {
    ClassRegistration(REFCLSID clsid, ClassCreator create) : m_clsid(clsid), m_create(create)
    {
        StandInRegisterInprocClass(clsid, create);
    }
    ~ClassRegistration() { StandInUnregisterInprocClass(m_clsid, m_create); }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    CLSID m_clsid;
    ClassCreator m_create;
};

} // namespace StandIn
