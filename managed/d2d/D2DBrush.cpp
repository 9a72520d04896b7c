#include "D2DBrush.h"

#include "internal/d2d/Disposal.h"

#include "native/d2d/math/MatrixRef.h"
#include "native/d2d/resources/SolidColorBrush.h"

#include <System/array.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

namespace {

// A view of the matrix's own elements, without copying them.
Implementation::D2D::Math::MatrixRef<float, 3, 2> ElementsOf(Types::D2DMatrix3x2F::Array& elements)
{
    return Implementation::D2D::Math::MatrixRef<float, 3, 2>(&elements(0, 0));
}

} // namespace

template <class NativeBrush>
D2DBrush<NativeBrush>::D2DBrush(std::unique_ptr<NativeBrush> brush) : m_brushHandle(Utility::AdoptNative(std::move(brush)))
{
}

template <class NativeBrush>
D2DBrush<NativeBrush>::~D2DBrush() = default;

template <class NativeBrush>
float D2DBrush<NativeBrush>::get_Opacity() const
{
    return get_BrushHandle().GetOpacity();
}

template <class NativeBrush>
void D2DBrush<NativeBrush>::set_Opacity(float value)
{
    get_BrushHandle().SetOpacity(value);
}

template <class NativeBrush>
System::ref<Types::D2DMatrix3x2F> D2DBrush<NativeBrush>::get_Transform() const
{
    auto elements = System::gcnew<Types::D2DMatrix3x2F::Array>(3, 2);
    auto view = ElementsOf(*elements);
    get_BrushHandle().GetTransformMatrix(view);
    return System::gcnew<Types::D2DMatrix3x2F>(elements);
}

template <class NativeBrush>
void D2DBrush<NativeBrush>::set_Transform(System::ref<Types::D2DMatrix3x2F> value)
{
    get_BrushHandle().SetTransformMatrix(ElementsOf(*value->get_Data()));
}

template <class NativeBrush>
System::Windows::Media::Matrix D2DBrush<NativeBrush>::get_TransformMatrix() const
{
    return get_Transform()->ToSystemMatrix();
}

template <class NativeBrush>
void D2DBrush<NativeBrush>::set_TransformMatrix(const System::Windows::Media::Matrix& value)
{
    set_Transform(Types::D2DMatrix3x2F::FromSystemMatrix(value));
}

template <class NativeBrush>
NativeBrush& D2DBrush<NativeBrush>::get_BrushHandle() const
{
    return m_brushHandle->get_Handle();
}

template <class NativeBrush>
void D2DBrush<NativeBrush>::Dispose(bool disposing)
{
    DisposeAndClear(m_brushHandle);
    ID2DBrush::Dispose(disposing);
}

template class D2DBrush<Implementation::D2D::Resources::SolidColorBrush>;

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
