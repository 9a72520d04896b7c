/*
 * Hands out text factories and, through them, the font collection, text formats and text layouts.
 * DWriteCreateFactory either makes a new isolated factory or goes through CreateShared, which
 * reuses the living shared one. Each factory creates its font engine and system collection on
 * first need under its own m_lock, and passes the engine to the formats and layouts it makes. A
 * separate global lock covers the pointer to the shared factory, which the factory's destructor
 * clears. The remaining interface methods go to NotServed.
 */
#include "Factory.h"

#include "TextFormat.h"

#include <standin/DWriteDiagnostics.h>
#include <standin/MethodGuard.h>
#include <standin/Reference.h>

#include <mutex>
#include <string_view>

namespace StandIn::DWrite {

namespace {

// The shared factory is handed out while someone holds it; the last release destroys it, and the
// next request makes a new one (so no object outlives its users).
std::mutex sharedLock;
// Holds no reference of its own, so it doesn't keep the factory alive. Read and written only under
// sharedLock.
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

// For methods that have no out pointer to empty.
HRESULT NotServed(std::string_view method)
{
    return Guarded(method, [] { return E_NOTIMPL; });
}

} // namespace

// The lock keeps two threads from each making an engine, and the returned pointer shares
// ownership, so the engine stays valid after the lock is released. The mutex is not recursive:
// neither this nor SystemCollection may be called with m_lock held.
std::shared_ptr<FontEngine> Factory::Engine()
{
    const std::lock_guard lock(m_lock);
    if (!m_engine)
        m_engine = FontEngine::Create();
    return m_engine;
}

// Reads m_engine directly instead of calling Engine(), so asking for the counts never creates a
// font map. The copy keeps the engine alive while it is counted outside the lock.
CacheSizes Factory::Cached()
{
    std::shared_ptr<FontEngine> engine;
    {
        const std::lock_guard lock(m_lock);
        engine = m_engine;
    }
    return engine ? engine->Cached() : CacheSizes{};
}

bool CountCachedFonts(IDWriteFactory* factory, std::size_t* fonts, std::size_t* contexts)
{
    // The cast gives null both for a null factory and for another implementation's object; the two
    // counts are then left unwritten.
    auto* ours = dynamic_cast<Factory*>(factory);
    if (ours == nullptr)
        return false;
    const CacheSizes sizes = ours->Cached();
    *fonts = sizes.fonts;
    *contexts = sizes.contexts;
    return true;
}

// The member keeps one reference for the factory's lifetime, and each caller gets another with the
// returned copy.
Reference<FontCollection> Factory::SystemCollection()
{
    const std::lock_guard lock(m_lock);
    if (!m_collection)
        m_collection = Reference<FontCollection>::Adopt(new FontCollection());
    return m_collection;
}

HRESULT Factory::GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL)
{
    // Detach passes the returned copy's reference to the caller, who must release it. The update
    // flag is not consulted.
    return Creating("IDWriteFactory::GetSystemFontCollection", fontCollection, [&]() -> HRESULT {
        *fontCollection = SystemCollection().Detach();
        return S_OK;
    });
}

HRESULT Factory::CreateCustomFontCollection(IDWriteFontCollectionLoader*, const void*, UINT32,
                                            IDWriteFontCollection** fontCollection)
{
    return NotServed("IDWriteFactory::CreateCustomFontCollection", fontCollection);
}

// No loader is recorded, so there is nothing for the matching unregister call to undo.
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

HRESULT Factory::CreateTextFormat(const WCHAR* fontFamilyName, IDWriteFontCollection* fontCollection,
                                  DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle,
                                  DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize, const WCHAR* localeName,
                                  IDWriteTextFormat** textFormat)
{
    return Creating("IDWriteFactory::CreateTextFormat", textFormat, [&]() -> HRESULT {
        // Checked before any state is filled in, so a refused font creates neither the collection
        // nor the engine.
        if (!ValidFont(fontFamilyName, fontWeight, fontStyle, fontStretch, fontSize, localeName))
            return E_INVALIDARG;
        FormatState state;
        state.family = fontFamilyName;
        // The caller keeps its own reference to a collection it passes, so the format retains
        // another. With null the system collection stands in, and its detached reference is
        // adopted without a further count.
        state.collection = fontCollection != nullptr ? Reference<IDWriteFontCollection>::Retain(fontCollection)
                                                     : Reference<IDWriteFontCollection>::Adopt(SystemCollection().Detach());
        state.weight = fontWeight;
        state.style = fontStyle;
        state.stretch = fontStretch;
        state.size = fontSize;
        state.locale = localeName;
        // The default tab stop follows the font size: a size of 12 gives stops 48 apart.
        state.incrementalTabStop = 4 * fontSize;
        *textFormat = new TextFormat(Engine(), std::move(state));
        return S_OK;
    });
}

HRESULT Factory::CreateTypography(IDWriteTypography** typography)
{
    return NotServed("IDWriteFactory::CreateTypography", typography);
}

HRESULT Factory::GetGdiInterop(IDWriteGdiInterop** gdiInterop)
{
    return NotServed("IDWriteFactory::GetGdiInterop", gdiInterop);
}

HRESULT Factory::CreateTextLayout(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                                  FLOAT maxWidth, FLOAT maxHeight, IDWriteTextLayout** textLayout)
{
    return Creating("IDWriteFactory::CreateTextLayout", textLayout, [&] {
        // The layout gets this factory's engine, which is made here if no format was created
        // through it before. CreateLayout receives the out pointer and its result is returned
        // unchanged.
        return CreateLayout(Engine(), string, stringLength, textFormat, maxWidth, maxHeight, textLayout);
    });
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
    // Between the count reaching zero and this call, CreateShared may already have stored a
    // replacement. The pointer then belongs to the new factory and must stay.
    if (sharedFactory == factory)
        sharedFactory = nullptr;
}

// A shared factory that forgets itself when its last reference goes.
class SharedFactory final : public Factory {
public:
    SharedFactory() noexcept : Factory(DWRITE_FACTORY_TYPE_SHARED) {}
    // Runs before the base class is torn down, and waits for sharedLock. A thread inside
    // LiveShared can therefore still touch the count of a factory that is being destroyed.
    ~SharedFactory() override { ForgetShared(this); }
};

// QueryInterface adds the caller's reference on success; the one held by `factory` is dropped
// separately by its owner. If the interface is unknown, a newly made factory goes away with that
// owner.
HRESULT AnswerFor(const Reference<Factory>& factory, REFIID iid, IUnknown** result)
{
    return factory->QueryInterface(iid, reinterpret_cast<void**>(result));
}

// The shared factory while it lives, with a reference of the caller's; a factory whose last
// reference is going (count back from 0) is not revived.
Reference<Factory> LiveShared()
{
    // Call with sharedLock held. A count going from 1 to 2 means someone still holds the factory,
    // and the new reference is adopted. A count going from 0 to 1 means destruction has begun; the
    // increment is not taken back, since a Release would reach zero a second time.
    if (sharedFactory != nullptr && sharedFactory->AddRef() > 1)
        return Reference<Factory>::Adopt(sharedFactory);
    return {};
}

HRESULT CreateShared(REFIID iid, IUnknown** result)
{
    // Held from the lookup until the new pointer is stored, so that two simultaneous first
    // requests end up with the same factory.
    std::unique_lock guard(sharedLock);
    Reference<Factory> factory = LiveShared();
    if (!factory) {
        factory = Reference<Factory>::Adopt(new SharedFactory());
        sharedFactory = factory.get();
    }
    // Must come before AnswerFor. If the interface is refused, `factory` may hold the last
    // reference, and its destructor takes sharedLock in ForgetShared. Locals are destroyed in
    // reverse order, so the guard would still be holding the lock at that point and the thread
    // would deadlock.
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
            // Never stored in sharedFactory, so each request gets its own object. The temporary
            // reference ends with this statement, leaving only the one QueryInterface gave the
            // caller.
            return AnswerFor(StandIn::Reference<Factory>::Adopt(new Factory(DWRITE_FACTORY_TYPE_ISOLATED)), iid, factory);
        }
        // Reached only for a value that is neither of the two factory types.
        return E_INVALIDARG;
    });
}
