#include "ArcSegment.h"

namespace Implementation::D2D::Math {

template <class T>
ArcSegment<T>::ArcSegment() noexcept
    : m_sweepAngle(0), m_rotationAngle(0), m_sweepDirection(CounterClockwise), m_arcSize(Small)
{
}

template <class T>
D2D1_ARC_SEGMENT ArcSegment<T>::ToD2D1() const noexcept
{
    return D2D1_ARC_SEGMENT{m_endPoint.ToD2D1(), D2D1_SIZE_F{m_radius.x(), m_radius.y()}, m_rotationAngle,
                            static_cast<D2D1_SWEEP_DIRECTION>(m_sweepDirection),
                            static_cast<D2D1_ARC_SIZE>(m_arcSize)};
}

template class ArcSegment<float>;

} // namespace Implementation::D2D::Math
