// Render targets over imaging bitmaps: creation, frames and the failures EndDraw and Flush report.
#include <support/D2DPlatformTest.h>

#include <standin/Diagnostics.h>

#include <limits>

namespace {

using namespace Testing;

// Drives a Direct2D render target over an in-memory WIC bitmap and checks the codes, out pointers
// and pixels that come back. Create serves attempts that may fail, while Target hands a test a
// ready target over a premultiplied bitmap. Drawing calls return nothing, so a test opens a frame
// with BeginDraw, draws, and learns the outcome from EndDraw; pixels are read from the bitmap once
// the frame is closed. The Faults fixture at the end arms one failure at a time through
// StandIn::Diagnostics, then calls the method it named.
class RenderTargets : public D2DPlatformTest {
protected:
    // Takes a null bitmap too, and releases a target that was made, so the caller gets the result
    // code and owns nothing.
    HRESULT Create(IWICBitmap* bitmap, const D2D1_RENDER_TARGET_PROPERTIES& properties)
    {
        // Starts at 1, an address no object has, so the null check below tells a method that
        // cleared the pointer from one that left it alone. Starting from nullptr, the check would
        // pass either way.
        ID2D1RenderTarget* target = reinterpret_cast<ID2D1RenderTarget*>(1);
        const HRESULT hr = Direct2D()->CreateWicBitmapRenderTarget(bitmap, &properties, &target);
        if (SUCCEEDED(hr))
            target->Release();
        else
            EXPECT_EQ(target, nullptr);
        return hr;
    }

    // The bitmap's Reference is a temporary that ends with this statement. The returned target
    // works only because it holds the bitmap itself, which KeepTheirBitmapAndFactoryAlive checks.
    Reference<ID2D1RenderTarget> Target(UINT size = 20) { return MakeTarget(MakeBitmap(size, size, GUID_WICPixelFormat32bppPBGRA).get()); }
};

TEST_F(RenderTargets, AcceptTheTwoFormatsWithMatchingProperties)
{
    struct Case {
        const GUID* bitmap;
        D2D1_PIXEL_FORMAT format;
        HRESULT expected;
    };
    // UNKNOWN takes the bitmap's own value. A PBGRA bitmap goes with PREMULTIPLIED and a BGR one
    // with IGNORE; swapping the two is refused, as is R8G8B8A8. The last two rows leave both
    // fields UNKNOWN, so their refusal comes from the bitmap's format alone.
    const Case cases[] = {
        {&GUID_WICPixelFormat32bppPBGRA, {DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_UNKNOWN}, S_OK},
        {&GUID_WICPixelFormat32bppPBGRA, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, S_OK},
        {&GUID_WICPixelFormat32bppPBGRA, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_UNKNOWN}, S_OK},
        {&GUID_WICPixelFormat32bppBGR, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, S_OK},
        {&GUID_WICPixelFormat32bppBGR, {DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_UNKNOWN}, S_OK},
        {&GUID_WICPixelFormat32bppPBGRA, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
        {&GUID_WICPixelFormat32bppBGR, {DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_PREMULTIPLIED}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
        {&GUID_WICPixelFormat32bppPBGRA, {DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
        {&GUID_WICPixelFormat8bppGray, {DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_UNKNOWN}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
        {&GUID_WICPixelFormat32bppBGRA, {DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_UNKNOWN}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
    };
    for (const Case& c : cases) {
        const auto bitmap = MakeBitmap(8, 8, *c.bitmap);
        EXPECT_EQ(Create(bitmap.get(), D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, c.format)),
                  c.expected);
    }
}

TEST_F(RenderTargets, RefuseHardwareFeatureLevelsAndBadResolutions)
{
    const auto bitmap = MakeBitmap(8, 8, GUID_WICPixelFormat32bppPBGRA);
    D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties();
    properties.type = D2D1_RENDER_TARGET_TYPE_HARDWARE;
    EXPECT_EQ(Create(bitmap.get(), properties), E_INVALIDARG);
    // Back to the defaults, so that each refusal has a single cause. With the HARDWARE type left
    // in place, the check of minLevel would get E_INVALIDARG whatever the level.
    properties = D2D1::RenderTargetProperties();
    properties.minLevel = D2D1_FEATURE_LEVEL_10;
    EXPECT_EQ(Create(bitmap.get(), properties), E_INVALIDARG);
    // One negative resolution is enough for a refusal: the vertical 96 is valid.
    properties = D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_SOFTWARE, D2D1::PixelFormat(), -1.0f, 96.0f);
    EXPECT_EQ(Create(bitmap.get(), properties), E_INVALIDARG);
    EXPECT_EQ(Create(nullptr, D2D1::RenderTargetProperties()), E_INVALIDARG);
}

TEST_F(RenderTargets, DescribeTheirSizeFormatAndResolution)
{
    // Width and height differ, so a mix-up of the two would show in the sizes below.
    const auto bitmap = MakeBitmap(40, 20, GUID_WICPixelFormat32bppBGR);
    const auto target = MakeTarget(bitmap.get());
    FLOAT dpiX = 0, dpiY = 0;
    target->GetDpi(&dpiX, &dpiY);
    EXPECT_EQ(dpiX, 96.0f);
    EXPECT_EQ(dpiY, 96.0f);
    EXPECT_EQ(target->GetPixelSize().width, 40u);
    EXPECT_EQ(target->GetPixelFormat().format, DXGI_FORMAT_B8G8R8A8_UNORM);
    EXPECT_EQ(target->GetPixelFormat().alphaMode, D2D1_ALPHA_MODE_IGNORE);
    // GetSize answers in units of 1/96 inch, pixels * 96 / dpi: 40 * 96 / 192 = 20 wide and 20 *
    // 96 / 48 = 40 high.
    target->SetDpi(192, 48);
    EXPECT_EQ(target->GetSize().width, 20.0f);
    EXPECT_EQ(target->GetSize().height, 40.0f);
    // A negative resolution is ignored rather than stored or reported, so the horizontal 192 set
    // before must still be there.
    target->SetDpi(-5, 10);
    target->GetDpi(&dpiX, &dpiY);
    EXPECT_EQ(dpiX, 192.0f);
    // Zero for both is not an error: it brings back the default of 96.
    target->SetDpi(0, 0);
    target->GetDpi(&dpiX, &dpiY);
    EXPECT_EQ(dpiX, 96.0f);
    EXPECT_EQ(target->GetMaximumBitmapSize(), 16384u);
    const D2D1_RENDER_TARGET_PROPERTIES software = D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_SOFTWARE);
    const D2D1_RENDER_TARGET_PROPERTIES hardware = D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_HARDWARE);
    // The type is acceptable here; the alpha mode is what rules it out, because a target over a
    // BGR bitmap ignores alpha.
    const D2D1_RENDER_TARGET_PROPERTIES premultiplied = D2D1::RenderTargetProperties(
        D2D1_RENDER_TARGET_TYPE_DEFAULT, D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
    EXPECT_TRUE(target->IsSupported(&software));
    EXPECT_FALSE(target->IsSupported(&hardware));
    EXPECT_FALSE(target->IsSupported(&premultiplied));
}

TEST_F(RenderTargets, ReportFrameErrorsThroughEndDrawAndFlush)
{
    const auto target = Target();
    const auto brush = MakeBrush(target.get(), {1, 1, 1, 1});
    // No BeginDraw has run yet, so neither call has a frame to work on.
    EXPECT_EQ(target->EndDraw(), D2DERR_WRONG_STATE);
    EXPECT_EQ(target->Flush(), D2DERR_WRONG_STATE);

    // Drawing outside a frame is reported by the next EndDraw, with the tags of the call.
    target->SetTags(7, 8);
    target->DrawLine({0, 0}, {5, 5}, brush.get(), 1.0f, nullptr);
    // Cleared before the frame opens, so the 7 and 8 read below can only be the tags kept from the
    // moment DrawLine failed.
    target->SetTags(0, 0);
    target->BeginDraw();
    D2D1_TAG tag1 = 0, tag2 = 0;
    EXPECT_EQ(target->EndDraw(&tag1, &tag2), D2DERR_WRONG_STATE);
    EXPECT_EQ(tag1, 7u);
    EXPECT_EQ(tag2, 8u);

    target->BeginDraw();
    // Beginning inside an open frame is an error, but BeginDraw returns nothing, so it surfaces at
    // EndDraw. That one EndDraw also closes the frame, or the next BeginDraw would fail in the
    // same way.
    target->BeginDraw();
    EXPECT_EQ(target->EndDraw(), D2DERR_WRONG_STATE);

    target->BeginDraw();
    // tag1 still holds 7 from the earlier EndDraw, so the 0 below shows that a successful Flush
    // writes the tags too. Flush leaves the frame open for the EndDraw that follows.
    EXPECT_EQ(target->Flush(&tag1, &tag2), S_OK);
    EXPECT_EQ(tag1, 0u);
    EXPECT_EQ(target->EndDraw(), S_OK);
}

TEST_F(RenderTargets, ReportUnbalancedPushesAndPops)
{
    const auto target = Target();
    const D2D1_RECT_F clip{0, 0, 5, 5};
    Reference<ID2D1Layer> layer;
    // One layer serves all the frames below. The last of them pushes it with success, so the
    // failed frame before it, which never popped it, must have let it go.
    ASSERT_EQ(target->CreateLayer(nullptr, layer.Receive()), S_OK);
    const D2D1_LAYER_PARAMETERS parameters = D2D1::LayerParameters();

    target->BeginDraw();
    // Left pushed on purpose: a clip still open at EndDraw has its own code, distinct from that of
    // a pop that matches nothing.
    target->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    EXPECT_EQ(target->EndDraw(), D2DERR_PUSH_POP_UNBALANCED);

    target->BeginDraw();
    target->PopAxisAlignedClip();
    EXPECT_EQ(target->EndDraw(), D2DERR_POP_CALL_DID_NOT_MATCH_PUSH);

    target->BeginDraw();
    target->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    target->PushLayer(&parameters, layer.get());
    // The layer is innermost here, so popping the clip breaks the reverse order of the pushes.
    // This first mismatch decides what EndDraw reports.
    target->PopAxisAlignedClip();
    target->PopLayer();
    target->PopAxisAlignedClip();
    EXPECT_EQ(target->EndDraw(), D2DERR_POP_CALL_DID_NOT_MATCH_PUSH);

    target->BeginDraw();
    target->PushLayer(&parameters, layer.get());
    // The layer is still in use by the first push. Both pushes also stay open, yet EndDraw reports
    // the layer error, which came first, and not the imbalance.
    target->PushLayer(&parameters, layer.get());
    EXPECT_EQ(target->EndDraw(), D2DERR_LAYER_ALREADY_IN_USE);

    target->BeginDraw();
    target->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    target->PushLayer(&parameters, layer.get());
    target->PopLayer();
    target->PopAxisAlignedClip();
    EXPECT_EQ(target->EndDraw(), S_OK);
}

// As a real failure does, an injected one ends the frame: what was drawn is in the bitmap, the
// bitmap is unlocked and the next EndDraw finds no frame.
TEST_F(RenderTargets, AnInjectedEndDrawFailureIsReturnedAndEndsTheFrame)
{
    // D2DERR_RECREATE_TARGET conventionally tells the caller to rebuild the target, while E_FAIL
    // is a general failure. The loop holds both to the same behaviour.
    for (const HRESULT fault : {D2DERR_RECREATE_TARGET, E_FAIL}) {
        SCOPED_TRACE(testing::Message() << "0x" << std::hex << fault);
        const auto bitmap = MakeBitmap(10, 10, GUID_WICPixelFormat32bppPBGRA);
        const auto target = MakeTarget(bitmap.get());
        const auto brush = MakeBrush(target.get(), {1, 1, 1, 1});
        target->BeginDraw();
        const D2D1_RECT_F rect{0, 0, 4, 5};
        target->FillRectangle(&rect, brush.get());
        // Armed directly before the call it is meant for. The fault is spent by one EndDraw: the
        // second answers D2DERR_WRONG_STATE, not the fault again.
        StandIn::Diagnostics::FailNext("ID2D1RenderTarget::EndDraw", fault);
        EXPECT_EQ(target->EndDraw(), fault);
        EXPECT_EQ(target->EndDraw(), D2DERR_WRONG_STATE);
        // White over 4 by 5 whole pixels counts as 20. Reading them also needs the bitmap to be
        // unlocked by now.
        EXPECT_DOUBLE_EQ(Read(bitmap.get()).Coverage(), 20);
        // The same target must accept a complete new frame, even after D2DERR_RECREATE_TARGET.
        target->BeginDraw();
        EXPECT_EQ(target->EndDraw(), S_OK);
    }
}

TEST_F(RenderTargets, RefuseLayerSizesThatAreNegativeOrNotFinite)
{
    const auto target = Target();
    // NaN compares false with everything, so a plain test for a size below zero would let it
    // through.
    constexpr FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN();
    constexpr FLOAT inf = std::numeric_limits<FLOAT>::infinity();
    struct Case {
        D2D1_SIZE_F size;
        HRESULT expected;
    };
    // NaN is tried on each side, and once beside a negative number. Zero is a valid size, and 1e30
    // passes because it is finite, although it is far larger than the 20 pixel target.
    const Case cases[] = {
        {{nan, -1}, E_INVALIDARG}, {{-1, 4}, E_INVALIDARG}, {{4, -0.5f}, E_INVALIDARG}, {{nan, 4}, E_INVALIDARG},
        {{4, nan}, E_INVALIDARG},  {{inf, 4}, E_INVALIDARG}, {{4, -inf}, E_INVALIDARG}, {{0, 0}, S_OK},
        {{1e30f, 2.5f}, S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        ID2D1Layer* layer = reinterpret_cast<ID2D1Layer*>(1);
        EXPECT_EQ(target->CreateLayer(&c.size, &layer), c.expected);
        // A refused size leaves no layer to measure or release, so the case ends once the pointer
        // is seen to be null.
        if (FAILED(c.expected)) {
            EXPECT_EQ(layer, nullptr);
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines call through the pointer.
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetSize().width, c.size.width);
        EXPECT_EQ(layer->GetSize().height, c.size.height);
        layer->Release();
    }
}

TEST_F(RenderTargets, HoldTheBitmapWriteLockedWhileAFrameIsOpen)
{
    const auto bitmap = MakeBitmap(10, 10, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(bitmap.get());
    target->BeginDraw();
    Reference<IWICBitmapLock> lock;
    // WIC allows several readers or one writer at a time. Even a read lock is refused here, which
    // shows that the frame holds the bitmap for writing.
    EXPECT_EQ(bitmap->Lock(nullptr, WICBitmapLockRead, lock.Receive()), WINCODEC_ERR_ALREADYLOCKED);
    EXPECT_EQ(target->EndDraw(), S_OK);
    // The test now holds the lock itself, which sets up the failing frame below; without it that
    // frame would simply open, hence the ASSERT.
    ASSERT_EQ(bitmap->Lock(nullptr, WICBitmapLockRead, lock.Receive()), S_OK);

    // A frame cannot begin while the bitmap is locked; the lock's failure is reported.
    target->BeginDraw();
    const D2D1_COLOR_F white{1, 1, 1, 1};
    // Drawing without an open frame is an error of its own, but EndDraw must return the earlier
    // one, the failed lock from BeginDraw.
    target->Clear(&white);
    EXPECT_EQ(target->EndDraw(), WINCODEC_ERR_ALREADYLOCKED);
    // Gives up the test's lock before the pixels are read. A coverage of 0 then shows that the
    // white Clear never reached the bitmap.
    lock = Reference<IWICBitmapLock>();
    EXPECT_EQ(Read(bitmap.get()).Coverage(), 0.0);
}

TEST_F(RenderTargets, KeepTheirBitmapAndFactoryAlive)
{
    Reference<IWICBitmap> bitmap = MakeBitmap(4, 4, GUID_WICPixelFormat32bppBGR);
    // A plain pointer that owns nothing. Once the Reference is emptied below, it stays valid only
    // through the target's hold on the bitmap, so the Read further down depends on that hold.
    IWICBitmap* drawnInto = bitmap.get();
    const auto target = MakeTarget(drawnInto);
    bitmap = Reference<IWICBitmap>();
    const auto brush = MakeBrush(target.get(), {1, 1, 1, 1});
    target->BeginDraw();
    // Covers 2 by 4 whole pixels, hence the 8 expected from Read.
    const D2D1_RECT_F rect{0, 0, 2, 4};
    target->FillRectangle(&rect, brush.get());
    EXPECT_EQ(target->EndDraw(), S_OK);
    EXPECT_DOUBLE_EQ(Read(drawnInto).Coverage(), 8);
    ID2D1Factory* factory = nullptr;
    target->GetFactory(&factory);
    EXPECT_EQ(factory, Direct2D());
    // GetFactory hands out a counted reference, which the caller has to give back.
    factory->Release();
}

TEST_F(RenderTargets, SaveAndRestoreTheirDrawingState)
{
    const auto target = Target();
    Reference<ID2D1DrawingStateBlock> block;
    ASSERT_EQ(Direct2D()->CreateDrawingStateBlock(nullptr, nullptr, block.Receive()), S_OK);
    // A translation by (3, 4) lands in _31 and _32; one is checked in the saved block and the
    // other after the restore.
    const D2D1_MATRIX_3X2_F moved = D2D1::Matrix3x2F::Translation(3, 4);
    target->SetTransform(&moved);
    target->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    target->SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE);
    target->SetTags(1, 2);
    target->SaveDrawingState(block.get());
    D2D1_DRAWING_STATE_DESCRIPTION saved{};
    block->GetDescription(&saved);
    EXPECT_EQ(saved.transform._31, 3.0f);
    EXPECT_EQ(saved.tag2, 2u);

    // Moves the transform, the antialias mode and the tags away from what was saved, so that the
    // 4, ALIASED and 1 found below must come from the block.
    const D2D1_MATRIX_3X2_F identity = D2D1::IdentityMatrix();
    target->SetTransform(&identity);
    target->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    target->SetTags(0, 0);
    target->RestoreDrawingState(block.get());
    D2D1_MATRIX_3X2_F transform{};
    target->GetTransform(&transform);
    EXPECT_EQ(transform._32, 4.0f);
    EXPECT_EQ(target->GetAntialiasMode(), D2D1_ANTIALIAS_MODE_ALIASED);
    EXPECT_EQ(target->GetTextAntialiasMode(), D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE);
    D2D1_TAG tag1 = 0, tag2 = 0;
    target->GetTags(&tag1, &tag2);
    EXPECT_EQ(tag1, 1u);
}

TEST_F(RenderTargets, RecordWhatTheyDoNotDraw)
{
    const auto target = Target();
    const auto brush = MakeBrush(target.get(), {1, 1, 1, 1});
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing. The draws return
        // no code, so the expected one is compared with what EndDraw returns.
        void (*draw)(ID2D1RenderTarget*, ID2D1Brush*);
        HRESULT expected;
    };
    const Case cases[] = {
        {"null brush", [](ID2D1RenderTarget* t, ID2D1Brush*) { t->DrawLine({0, 0}, {1, 1}, nullptr, 1.0f, nullptr); },
         E_INVALIDARG},
        {"glyph run", [](ID2D1RenderTarget* t, ID2D1Brush* b) { t->DrawGlyphRun({0, 0}, nullptr, b); }, E_NOTIMPL},
        {"null geometry", [](ID2D1RenderTarget* t, ID2D1Brush* b) { t->FillGeometry(nullptr, b); }, E_INVALIDARG},
        {"opacity mask outside aliased mode",
         [](ID2D1RenderTarget* t, ID2D1Brush* b) {
             Reference<ID2D1Bitmap> mask;
             const D2D1_BITMAP_PROPERTIES properties =
                 D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
             // Inside a lambda, ASSERT_EQ leaves only the lambda. The frame would then end without
             // the expected D2DERR_WRONG_STATE, so the case would still fail.
             ASSERT_EQ(t->CreateBitmap({2, 2}, nullptr, 0, &properties, mask.Receive()), S_OK);
             t->FillOpacityMask(mask.get(), b, D2D1_OPACITY_MASK_CONTENT_GRAPHICS);
         },
         D2DERR_WRONG_STATE},
    };
    // One target runs all the cases, so each EndDraw must also forget its error. Otherwise the
    // E_INVALIDARG of the null brush would come back in the glyph run case, which expects
    // E_NOTIMPL.
    for (const Case& c : cases) {
        target->BeginDraw();
        c.draw(target.get(), brush.get());
        EXPECT_EQ(target->EndDraw(), c.expected) << c.name;
    }
    Reference<ID2D1Mesh> mesh;
    // CreateMesh returns its own code, so it needs no frame around it.
    EXPECT_EQ(target->CreateMesh(mesh.Receive()), E_NOTIMPL);
}

} // namespace

namespace {

using namespace Testing;

class Faults : public D2DPlatformTest {};

// Each creating method answers an injected fault under its published name, its out pointer emptied.
TEST_F(Faults, EveryCreatingMethodAnswersAnInjectedFaultUnderItsName)
{
    const auto bitmap = MakeBitmap(4, 4, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(bitmap.get());
    ID2D1Factory* factory = Direct2D();
    ID2D1RenderTarget* t = target.get();
    IWICBitmap* b = bitmap.get();
    struct Case {
        const char* method;
        // One signature for all the methods, with the result as an IUnknown. The casts rely on COM
        // interfaces deriving singly from IUnknown, so each pointer can be released through it.
        HRESULT (*create)(ID2D1Factory*, ID2D1RenderTarget*, IWICBitmap*, IUnknown**);
    };
    // The string must name the method its lambda calls: a fault armed for another method would let
    // the second call succeed.
    const Case cases[] = {
        {"ID2D1Factory::CreateWicBitmapRenderTarget",
         [](ID2D1Factory* f, ID2D1RenderTarget*, IWICBitmap* wic, IUnknown** out) {
             const auto properties = D2D1::RenderTargetProperties();
             return f->CreateWicBitmapRenderTarget(wic, &properties, reinterpret_cast<ID2D1RenderTarget**>(out));
         }},
        {"ID2D1Factory::CreateStrokeStyle",
         [](ID2D1Factory* f, ID2D1RenderTarget*, IWICBitmap*, IUnknown** out) {
             const auto properties = D2D1::StrokeStyleProperties();
             return f->CreateStrokeStyle(&properties, nullptr, 0, reinterpret_cast<ID2D1StrokeStyle**>(out));
         }},
        {"ID2D1Factory::CreateDrawingStateBlock",
         [](ID2D1Factory* f, ID2D1RenderTarget*, IWICBitmap*, IUnknown** out) {
             return f->CreateDrawingStateBlock(nullptr, nullptr, reinterpret_cast<ID2D1DrawingStateBlock**>(out));
         }},
        {"ID2D1RenderTarget::CreateSolidColorBrush",
         [](ID2D1Factory*, ID2D1RenderTarget* rt, IWICBitmap*, IUnknown** out) {
             const D2D1_COLOR_F color{0, 0, 0, 1};
             return rt->CreateSolidColorBrush(&color, nullptr, reinterpret_cast<ID2D1SolidColorBrush**>(out));
         }},
        {"ID2D1RenderTarget::CreateLayer",
         [](ID2D1Factory*, ID2D1RenderTarget* rt, IWICBitmap*, IUnknown** out) {
             return rt->CreateLayer(nullptr, reinterpret_cast<ID2D1Layer**>(out));
         }},
        {"ID2D1RenderTarget::CreateBitmap",
         [](ID2D1Factory*, ID2D1RenderTarget* rt, IWICBitmap*, IUnknown** out) {
             const auto properties = D2D1::BitmapProperties();
             return rt->CreateBitmap({1, 1}, nullptr, 0, &properties, reinterpret_cast<ID2D1Bitmap**>(out));
         }},
        {"ID2D1RenderTarget::CreateBitmapFromWicBitmap",
         [](ID2D1Factory*, ID2D1RenderTarget* rt, IWICBitmap* wic, IUnknown** out) {
             return rt->CreateBitmapFromWicBitmap(wic, nullptr, reinterpret_cast<ID2D1Bitmap**>(out));
         }},
        {"ID2D1RenderTarget::CreateCompatibleRenderTarget",
         [](ID2D1Factory*, ID2D1RenderTarget* rt, IWICBitmap*, IUnknown** out) {
             return rt->CreateCompatibleRenderTarget(nullptr, nullptr, nullptr,
                                                     D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE,
                                                     reinterpret_cast<ID2D1BitmapRenderTarget**>(out));
         }},
    };
    for (const Case& c : cases) {
        IUnknown* created = nullptr;
        // The first call runs without a fault and must succeed. This proves the arguments valid,
        // so the later E_OUTOFMEMORY can come only from the injection.
        ASSERT_EQ(c.create(factory, t, b, &created), S_OK) << c.method;
        created->Release();
        StandIn::Diagnostics::FailNext(c.method, E_OUTOFMEMORY);
        created = reinterpret_cast<IUnknown*>(1);
        EXPECT_EQ(c.create(factory, t, b, &created), E_OUTOFMEMORY) << c.method;
        EXPECT_EQ(created, nullptr) << c.method;
    }
    // The two methods below create nothing and so do not fit the table. This call also needs the
    // fault armed earlier for CreateBitmap to be used up.
    Reference<ID2D1Bitmap> copy;
    const auto properties = D2D1::BitmapProperties();
    ASSERT_EQ(t->CreateBitmap({1, 1}, nullptr, 0, &properties, copy.Receive()), S_OK);
    const BYTE pixel[4] = {};
    StandIn::Diagnostics::FailNext("ID2D1Bitmap::CopyFromMemory", E_FAIL);
    // A valid copy of one 4-byte pixel over the whole 1 by 1 bitmap, so only the fault can make it
    // fail.
    EXPECT_EQ(copy->CopyFromMemory(nullptr, pixel, 4), E_FAIL);
    StandIn::Diagnostics::FailNext("ID2D1RenderTarget::Flush", D2DERR_RECREATE_TARGET);
    // No frame is open, which by itself would give D2DERR_WRONG_STATE. The injected code must win
    // over that check.
    EXPECT_EQ(t->Flush(), D2DERR_RECREATE_TARGET);
}

} // namespace
