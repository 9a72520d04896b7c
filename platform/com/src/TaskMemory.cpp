// Task memory: the allocator shared by callers and callees for memory handed across an interface.
#include <objbase.h>

#include <cstdlib>

LPVOID CoTaskMemAlloc(SIZE_T cb) { return std::malloc(cb); }

void CoTaskMemFree(LPVOID pv) { std::free(pv); }
