#include "StrokeStyle_Base.h"

#include <algorithm>

namespace Implementation::D2D::Resources {

template <class T>
StrokeStyle_Base<T>::StrokeStyle_Base(const COM::Interface<T>& comInterface) noexcept : Resource<T>(comInterface)
{
}

template <class T>
StrokeStyle_Base<T>::StrokeStyle_Base(const StrokeStyle_Base& src) noexcept = default;

template <class T>
StrokeStyle_Base<T>& StrokeStyle_Base<T>::operator=(const StrokeStyle_Base& rhs) noexcept = default;

template <class T>
StrokeStyle_Base<T>::~StrokeStyle_Base() = default;

template <class T>
T* StrokeStyle_Base<T>::Style() const noexcept
{
    return this->GetInterface().template get_type<T>();
}

template <class T>
const T* StrokeStyle_Base<T>::typed_interface() const noexcept
{
    return Style();
}

template <class T>
D2D1_CAP_STYLE StrokeStyle_Base<T>::GetStartCapStyle() const
{
    return Style()->GetStartCap();
}

template <class T>
D2D1_CAP_STYLE StrokeStyle_Base<T>::GetEndCapStyle() const
{
    return Style()->GetEndCap();
}

template <class T>
D2D1_CAP_STYLE StrokeStyle_Base<T>::GetDashCapStyle() const
{
    return Style()->GetDashCap();
}

template <class T>
D2D1_LINE_JOIN StrokeStyle_Base<T>::GetLineJoinStyle() const
{
    return Style()->GetLineJoin();
}

template <class T>
float StrokeStyle_Base<T>::GetMiterLimit() const
{
    return Style()->GetMiterLimit();
}

template <class T>
float StrokeStyle_Base<T>::GetDashOffset() const
{
    return Style()->GetDashOffset();
}

template <class T>
D2D1_DASH_STYLE StrokeStyle_Base<T>::GetDashStyle() const
{
    return Style()->GetDashStyle();
}

template <class T>
boost::multi_array<float, 1> StrokeStyle_Base<T>::GetDashes() const
{
    const UINT32 count = Style()->GetDashesCount();
    boost::multi_array<float, 1> dashes(boost::extents[count]);
    std::fill_n(dashes.data(), count, 0.0f);
    Style()->GetDashes(dashes.data(), count);
    return dashes;
}

template class StrokeStyle_Base<ID2D1StrokeStyle>;

} // namespace Implementation::D2D::Resources
