// Implementation::D2D::D2DFactory: owns the Direct2D factory.
#pragma once

#include "native/com/ComObject.h"

#include <d2d1.h>

namespace Implementation::D2D {

class D2DFactory : public COM::ComObject<ID2D1Factory> {
public:
    // The factory options; laid out as D2D1_FACTORY_OPTIONS and passed to Direct2D as one.
    struct Options {
        Options() noexcept : debugLevel(D2D1_DEBUG_LEVEL_NONE) {}
        explicit Options(D2D1_DEBUG_LEVEL level) noexcept : debugLevel(level) {}
        D2D1_DEBUG_LEVEL debugLevel;
    };

    static const Options DebugNone;
    static const Options DebugError;
    static const Options DebugWarning;
    static const Options DebugInformation;

    struct SingleThreaded {};
    struct MultiThreaded {};

    D2DFactory() = default;
    D2DFactory(const SingleThreaded& tag, const Options& options);
    D2DFactory(const MultiThreaded& tag, const Options& options);
    D2DFactory(const D2DFactory& src) = default;
    D2DFactory& operator=(const D2DFactory& rhs) = default;
    ~D2DFactory() override;

    // D2D1CreateFactory; returns the new factory with the one reference Direct2D gave it.
    static ID2D1Factory* CreateFactory(D2D1_FACTORY_TYPE type, const Options& options);

    // Replaces the held factory with a new one of the tag's type.
    void Initialize(const SingleThreaded& tag, const Options& options);
    void Initialize(const MultiThreaded& tag, const Options& options);
};

static_assert(sizeof(D2DFactory::Options) == sizeof(D2D1_FACTORY_OPTIONS));

} // namespace Implementation::D2D
