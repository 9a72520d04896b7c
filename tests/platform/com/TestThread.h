// Runs test code on a fresh thread, which starts outside any apartment.
#pragma once

#include "TestObject.h"

#include <thread>
#include <utility>

template <class Function>
void RunOnNewThread(Function&& function)
{
    std::thread thread(std::forward<Function>(function));
    thread.join();
}

// Whether the calling thread is in an apartment, as CoCreateInstance sees it.
inline bool ThreadInApartment()
{
    void* object = nullptr;
    return CoCreateInstance(CLSID_Unregistered, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object) !=
           CO_E_NOTINITIALIZED;
}
