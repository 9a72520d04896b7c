// The text stand-in's factory.
#pragma once

#include <dwrite.h>
#include <standin/Object.h>

namespace StandIn::DWrite {

// DirectWrite's factory. A shared factory is one object per process, made on first request and kept
// while callers hold it; an isolated factory is new for each request.
class Factory : public Object<IDWriteFactory> {
public:
    explicit Factory(DWRITE_FACTORY_TYPE type) noexcept;

    HRESULT GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL checkForUpdates) override;

    DWRITE_FACTORY_TYPE type() const noexcept { return m_type; }

private:
    DWRITE_FACTORY_TYPE m_type;
};

} // namespace StandIn::DWrite
