#include "Bitmap_Base.h"

#include "native/com/COMUtils.h"
#include "native/d2d/OptionalArgument.h"
#include "native/d2d/RawPointer.h"

namespace Implementation::D2D::Bitmaps {

using COM::Interface;

namespace {

constexpr const wchar_t* CopyFromBitmapFailed = L"D2D::Bitmap_Base::CopyFromBitmap failed";
constexpr const wchar_t* CopyFromRenderTargetFailed = L"D2D::Bitmap_Base::CopyFromRenderTarget failed";
constexpr const wchar_t* CopyFromMemoryFailed = L"D2D::Bitmap_Base::CopyFromMemory failed";

// The destination point and source rectangle of one copy; absent ones pass NULL.
struct CopyRegion {
    CopyRegion(const Math::Point2D<unsigned int>* destination, const Math::Rectangle<unsigned int>* source) noexcept
        : point(destination), rectangle(source)
    {
    }

    OptionalArgument<D2D1_POINT_2U> point;
    OptionalArgument<D2D1_RECT_U> rectangle;
};

void CopyBitmap(ID2D1Bitmap* destination, const CopyRegion& region, const Interface<ID2D1Bitmap>& source)
{
    COM::COMUtils::CheckResult(destination->CopyFromBitmap(region.point.get(), RawPointer(source), region.rectangle.get()),
                               CopyFromBitmapFailed);
}

void CopyRenderTarget(ID2D1Bitmap* destination, const CopyRegion& region, const Interface<ID2D1RenderTarget>& source)
{
    COM::COMUtils::CheckResult(
        destination->CopyFromRenderTarget(region.point.get(), RawPointer(source), region.rectangle.get()),
        CopyFromRenderTargetFailed);
}

} // namespace

template <class T>
Bitmap_Base<T>::Bitmap_Base(const Interface<T>& comInterface) noexcept : Resources::Resource<T>(comInterface)
{
}

template <class T>
Bitmap_Base<T>::Bitmap_Base(const Bitmap_Base& src) noexcept = default;

template <class T>
Bitmap_Base<T>& Bitmap_Base<T>::operator=(const Bitmap_Base& rhs) noexcept = default;

template <class T>
Bitmap_Base<T>::~Bitmap_Base() = default;

template <class T>
T* Bitmap_Base<T>::Held() const noexcept
{
    return this->GetInterface().template get_type<T>();
}

template <class T>
T* Bitmap_Base<T>::typed_interface() noexcept
{
    return Held();
}

template <class T>
const T* Bitmap_Base<T>::typed_interface() const noexcept
{
    return Held();
}

template <class T>
void Bitmap_Base<T>::CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint,
                                    const Interface<ID2D1Bitmap>& bitmap, const Math::Rectangle<unsigned int>& srcRect)
{
    CopyBitmap(Held(), CopyRegion(&destinationPoint, &srcRect), bitmap);
}

template <class T>
void Bitmap_Base<T>::CopyFromBitmap(const Interface<ID2D1Bitmap>& bitmap, const Math::Rectangle<unsigned int>& srcRect)
{
    CopyBitmap(Held(), CopyRegion(nullptr, &srcRect), bitmap);
}

template <class T>
void Bitmap_Base<T>::CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint,
                                    const Interface<ID2D1Bitmap>& bitmap)
{
    CopyBitmap(Held(), CopyRegion(&destinationPoint, nullptr), bitmap);
}

template <class T>
void Bitmap_Base<T>::CopyFromBitmap(const Interface<ID2D1Bitmap>& bitmap)
{
    CopyBitmap(Held(), CopyRegion(nullptr, nullptr), bitmap);
}

template <class T>
void Bitmap_Base<T>::CopyFromRenderTarget(const Math::Point2D<unsigned int>& destinationPoint,
                                          const Interface<ID2D1RenderTarget>& target,
                                          const Math::Rectangle<unsigned int>& srcRect)
{
    CopyRenderTarget(Held(), CopyRegion(&destinationPoint, &srcRect), target);
}

template <class T>
void Bitmap_Base<T>::CopyFromRenderTarget(const Interface<ID2D1RenderTarget>& target,
                                          const Math::Rectangle<unsigned int>& srcRect)
{
    CopyRenderTarget(Held(), CopyRegion(nullptr, &srcRect), target);
}

template <class T>
void Bitmap_Base<T>::CopyFromRenderTarget(const Math::Point2D<unsigned int>& destinationPoint,
                                          const Interface<ID2D1RenderTarget>& target)
{
    CopyRenderTarget(Held(), CopyRegion(&destinationPoint, nullptr), target);
}

template <class T>
void Bitmap_Base<T>::CopyFromRenderTarget(const Interface<ID2D1RenderTarget>& target)
{
    CopyRenderTarget(Held(), CopyRegion(nullptr, nullptr), target);
}

template <class T>
void Bitmap_Base<T>::CopyFromMemory(const Math::Rectangle<unsigned int>& srcRect, const void* pSrcData,
                                    unsigned int pitch)
{
    const D2D1_RECT_U rectangle = srcRect.ToD2D1();
    COM::COMUtils::CheckResult(Held()->CopyFromMemory(&rectangle, pSrcData, pitch), CopyFromMemoryFailed);
}

template <class T>
void Bitmap_Base<T>::CopyFromMemory(const void* pSrcData, unsigned int pitch)
{
    COM::COMUtils::CheckResult(Held()->CopyFromMemory(nullptr, pSrcData, pitch), CopyFromMemoryFailed);
}

template <class T>
boost::tuple<float, float> Bitmap_Base<T>::GetDotsPerInch() const
{
    FLOAT x = 0;
    FLOAT y = 0;
    Held()->GetDpi(&x, &y);
    return boost::make_tuple(x, y);
}

template <class T>
D2D1_PIXEL_FORMAT Bitmap_Base<T>::GetPixelFormat() const
{
    return Held()->GetPixelFormat();
}

template <class T>
Math::Size2D<unsigned int> Bitmap_Base<T>::GetPixelSize() const
{
    return Math::Size2D<unsigned int>(Held()->GetPixelSize());
}

template <class T>
Math::Size2D<float> Bitmap_Base<T>::GetSize() const
{
    return Math::Size2D<float>(Held()->GetSize());
}

template class Bitmap_Base<ID2D1Bitmap>;

} // namespace Implementation::D2D::Bitmaps
