// ID2D1PathGeometry: figures written once through its sink, usable once the sink is closed.
#pragma once

#include "GeometryObject.h"

namespace StandIn::D2D::Geometry {

class PathGeometry final : public GeometryObject<ID2D1PathGeometry> {
public:
    static HRESULT Create(ID2D1Factory* factory, ID2D1PathGeometry** geometry);

    // Once only; D2DERR_WRONG_STATE after.
    HRESULT Open(ID2D1GeometrySink** geometrySink) override;
    // The figures as they were written, into the caller's sink; D2DERR_WRONG_STATE before the path is closed.
    HRESULT Stream(ID2D1GeometrySink* geometrySink) const override;
    HRESULT GetSegmentCount(UINT32* count) const override;
    HRESULT GetFigureCount(UINT32* count) const override;

    Path Figures() const override { return m_path; }
    HRESULT Usable() const override { return m_closed ? S_OK : D2DERR_WRONG_STATE; }

    // What the sink delivers when it closes without error.
    void Receive(Path path);

private:
    explicit PathGeometry(ID2D1Factory* factory) noexcept : GeometryObject(factory) {}

    bool m_opened = false;
    bool m_closed = false;
    Path m_path;
};

} // namespace StandIn::D2D::Geometry
