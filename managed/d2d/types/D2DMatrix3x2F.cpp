#include "D2DMatrix3x2F.h"

#include <System/Windows/Media/Matrix.h>

#include <d2d1.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2DMatrix3x2F::D2DMatrix3x2F(const System::ref<Array>& data) : D2DMatrix2(data) {}

D2DMatrix3x2F::D2DMatrix3x2F(float m00, float m01, float m10, float m11, float m20, float m21)
{
    const System::ref<Array> data = get_Data();
    data(0, 0) = m00;
    data(0, 1) = m01;
    data(1, 0) = m10;
    data(1, 1) = m11;
    data(2, 0) = m20;
    data(2, 1) = m21;
}

System::ref<D2DMatrix3x2F> D2DMatrix3x2F::FromSystemMatrix(const System::Windows::Media::Matrix& matrix)
{
    return System::gcnew<D2DMatrix3x2F>(static_cast<float>(matrix.get_M11()), static_cast<float>(matrix.get_M12()),
                                        static_cast<float>(matrix.get_M21()), static_cast<float>(matrix.get_M22()),
                                        static_cast<float>(matrix.get_OffsetX()),
                                        static_cast<float>(matrix.get_OffsetY()));
}

System::Windows::Media::Matrix D2DMatrix3x2F::ToSystemMatrix() const
{
    return {get_Item(0, 0), get_Item(0, 1), get_Item(1, 0), get_Item(1, 1), get_Item(2, 0), get_Item(2, 1)};
}

D2D_MATRIX_3X2_F D2DMatrix3x2F::ToD2D1Matrix() const
{
    return {get_Item(0, 0), get_Item(0, 1), get_Item(1, 0), get_Item(1, 1), get_Item(2, 0), get_Item(2, 1)};
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
