// The in-process classes that the COM runtime serves through CoCreateInstance.
#pragma once

#include <unknwn.h>

namespace StandIn {

// Creates a new instance and answers for riid (S_OK with one reference in *ppv, or a failure).
using ClassCreator = HRESULT (*)(REFIID riid, void** ppv);

// Registers an in-process server class; a stand-in library registers its classes when it loads.
void RegisterInprocClass(REFCLSID clsid, ClassCreator create);

// Stops serving the class, if it is still served by this creator.
void UnregisterInprocClass(REFCLSID clsid, ClassCreator create);

// Registers a class for the lifetime of a static object of the registering library.
struct ClassRegistration {
    ClassRegistration(REFCLSID clsid, ClassCreator create) : m_clsid(clsid), m_create(create)
    {
        RegisterInprocClass(clsid, create);
    }
    ~ClassRegistration() { UnregisterInprocClass(m_clsid, m_create); }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    CLSID m_clsid;
    ClassCreator m_create;
};

} // namespace StandIn
