// The interface of objects that release resources on request.
#pragma once

namespace System {

class IDisposable {
public:
    virtual ~IDisposable() = default;

    // Releases the object's resources now.
    virtual void Dispose() = 0;
};

} // namespace System
