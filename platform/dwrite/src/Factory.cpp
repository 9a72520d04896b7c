#include "Factory.h"

#include <standin/MethodGuard.h>
#include <standin/Reference.h>

#include <mutex>
#include <string_view>

namespace StandIn::DWrite {

namespace {

// The shared factory is handed out while someone holds it; the last release destroys it, and the
// next request makes a new one (so no object outlives its users).
std::mutex sharedLock;
Factory* sharedFactory = nullptr;

} // namespace

Factory::Factory(DWRITE_FACTORY_TYPE type) noexcept : m_type(type) {}

namespace {

// What the factory answers for the services it does not model (custom collections and font files,
// GDI, analysers, typography objects): E_NOTIMPL, with the out pointer emptied.
template <class T>
HRESULT NotServed(std::string_view method, T** out)
{
    return Creating(method, out, [] { return E_NOTIMPL; });
}

HRESULT NotServed(std::string_view method)
{
    return Guarded(method, [] { return E_NOTIMPL; });
}

} // namespace

HRESULT Factory::GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL)
{
    return NotServed("IDWriteFactory::GetSystemFontCollection", fontCollection);
}

HRESULT Factory::CreateCustomFontCollection(IDWriteFontCollectionLoader*, const void*, UINT32,
                                            IDWriteFontCollection** fontCollection)
{
    return NotServed("IDWriteFactory::CreateCustomFontCollection", fontCollection);
}

HRESULT Factory::RegisterFontCollectionLoader(IDWriteFontCollectionLoader*)
{
    return NotServed("IDWriteFactory::RegisterFontCollectionLoader");
}

HRESULT Factory::UnregisterFontCollectionLoader(IDWriteFontCollectionLoader*)
{
    return NotServed("IDWriteFactory::UnregisterFontCollectionLoader");
}

HRESULT Factory::CreateFontFileReference(const WCHAR*, const FILETIME*, IDWriteFontFile** fontFile)
{
    return NotServed("IDWriteFactory::CreateFontFileReference", fontFile);
}

HRESULT Factory::CreateCustomFontFileReference(const void*, UINT32, IDWriteFontFileLoader*, IDWriteFontFile** fontFile)
{
    return NotServed("IDWriteFactory::CreateCustomFontFileReference", fontFile);
}

HRESULT Factory::CreateFontFace(DWRITE_FONT_FACE_TYPE, UINT32, IDWriteFontFile* const*, UINT32,
                                DWRITE_FONT_SIMULATIONS, IDWriteFontFace** fontFace)
{
    return NotServed("IDWriteFactory::CreateFontFace", fontFace);
}

HRESULT Factory::CreateRenderingParams(IDWriteRenderingParams** renderingParams)
{
    return NotServed("IDWriteFactory::CreateRenderingParams", renderingParams);
}

HRESULT Factory::CreateMonitorRenderingParams(HMONITOR, IDWriteRenderingParams** renderingParams)
{
    return NotServed("IDWriteFactory::CreateMonitorRenderingParams", renderingParams);
}

HRESULT Factory::CreateCustomRenderingParams(FLOAT, FLOAT, FLOAT, DWRITE_PIXEL_GEOMETRY, DWRITE_RENDERING_MODE,
                                             IDWriteRenderingParams** renderingParams)
{
    return NotServed("IDWriteFactory::CreateCustomRenderingParams", renderingParams);
}

HRESULT Factory::RegisterFontFileLoader(IDWriteFontFileLoader*)
{
    return NotServed("IDWriteFactory::RegisterFontFileLoader");
}

HRESULT Factory::UnregisterFontFileLoader(IDWriteFontFileLoader*)
{
    return NotServed("IDWriteFactory::UnregisterFontFileLoader");
}

HRESULT Factory::CreateTextFormat(const WCHAR*, IDWriteFontCollection*, DWRITE_FONT_WEIGHT, DWRITE_FONT_STYLE,
                                  DWRITE_FONT_STRETCH, FLOAT, const WCHAR*, IDWriteTextFormat** textFormat)
{
    return NotServed("IDWriteFactory::CreateTextFormat", textFormat);
}

HRESULT Factory::CreateTypography(IDWriteTypography** typography)
{
    return NotServed("IDWriteFactory::CreateTypography", typography);
}

HRESULT Factory::GetGdiInterop(IDWriteGdiInterop** gdiInterop)
{
    return NotServed("IDWriteFactory::GetGdiInterop", gdiInterop);
}

HRESULT Factory::CreateTextLayout(const WCHAR*, UINT32, IDWriteTextFormat*, FLOAT, FLOAT,
                                  IDWriteTextLayout** textLayout)
{
    return NotServed("IDWriteFactory::CreateTextLayout", textLayout);
}

HRESULT Factory::CreateGdiCompatibleTextLayout(const WCHAR*, UINT32, IDWriteTextFormat*, FLOAT, FLOAT, FLOAT,
                                               const DWRITE_MATRIX*, BOOL, IDWriteTextLayout** textLayout)
{
    return NotServed("IDWriteFactory::CreateGdiCompatibleTextLayout", textLayout);
}

HRESULT Factory::CreateEllipsisTrimmingSign(IDWriteTextFormat*, IDWriteInlineObject** trimmingSign)
{
    return NotServed("IDWriteFactory::CreateEllipsisTrimmingSign", trimmingSign);
}

HRESULT Factory::CreateTextAnalyzer(IDWriteTextAnalyzer** textAnalyzer)
{
    return NotServed("IDWriteFactory::CreateTextAnalyzer", textAnalyzer);
}

HRESULT Factory::CreateNumberSubstitution(DWRITE_NUMBER_SUBSTITUTION_METHOD, const WCHAR*, BOOL,
                                          IDWriteNumberSubstitution** numberSubstitution)
{
    return NotServed("IDWriteFactory::CreateNumberSubstitution", numberSubstitution);
}

HRESULT Factory::CreateGlyphRunAnalysis(const DWRITE_GLYPH_RUN*, FLOAT, const DWRITE_MATRIX*, DWRITE_RENDERING_MODE,
                                        DWRITE_MEASURING_MODE, FLOAT, FLOAT,
                                        IDWriteGlyphRunAnalysis** glyphRunAnalysis)
{
    return NotServed("IDWriteFactory::CreateGlyphRunAnalysis", glyphRunAnalysis);
}

namespace {

void ForgetShared(Factory* factory)
{
    std::lock_guard guard(sharedLock);
    if (sharedFactory == factory)
        sharedFactory = nullptr;
}

// A shared factory that forgets itself when its last reference goes.
class SharedFactory final : public Factory {
public:
    SharedFactory() noexcept : Factory(DWRITE_FACTORY_TYPE_SHARED) {}
    ~SharedFactory() override { ForgetShared(this); }
};

HRESULT AnswerFor(const Reference<Factory>& factory, REFIID iid, IUnknown** result)
{
    return factory->QueryInterface(iid, reinterpret_cast<void**>(result));
}

// The shared factory while it lives, with a reference of the caller's; a factory whose last
// reference is going (count back from 0) is not revived.
Reference<Factory> LiveShared()
{
    if (sharedFactory != nullptr && sharedFactory->AddRef() > 1)
        return Reference<Factory>::Adopt(sharedFactory);
    return {};
}

HRESULT CreateShared(REFIID iid, IUnknown** result)
{
    std::unique_lock guard(sharedLock);
    Reference<Factory> factory = LiveShared();
    if (!factory) {
        factory = Reference<Factory>::Adopt(new SharedFactory());
        sharedFactory = factory.get();
    }
    guard.unlock();
    return AnswerFor(factory, iid, result);
}

} // namespace

} // namespace StandIn::DWrite

HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid, IUnknown** factory)
{
    using namespace StandIn::DWrite;
    return StandIn::Creating("DWriteCreateFactory", factory, [&]() -> HRESULT {
        switch (factoryType) {
        case DWRITE_FACTORY_TYPE_SHARED:
            return CreateShared(iid, factory);
        case DWRITE_FACTORY_TYPE_ISOLATED:
            return AnswerFor(StandIn::Reference<Factory>::Adopt(new Factory(DWRITE_FACTORY_TYPE_ISOLATED)), iid, factory);
        }
        return E_INVALIDARG;
    });
}
