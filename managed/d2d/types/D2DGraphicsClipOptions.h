// D2D::Types::D2DGraphicsClipOptions: whether a shape renderer's clips also fill shapes and regions
// that overlap only in part, or not at all.
#pragma once

#include <System/Object.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

class D2DGraphicsClipOptions final : public System::Object {
public:
    // Neither.
    D2DGraphicsClipOptions() noexcept = default;
    D2DGraphicsClipOptions(bool clipDisjoint, bool clipPartial) noexcept
        : m_clipDisjointRegions(clipDisjoint), m_clipPartialOverlapRegions(clipPartial)
    {
    }

    bool get_ClipDisjointRegions() const noexcept { return m_clipDisjointRegions; }
    void set_ClipDisjointRegions(bool value) noexcept { m_clipDisjointRegions = value; }
    bool get_ClipPartiallyOverlappedRegions() const noexcept { return m_clipPartialOverlapRegions; }
    void set_ClipPartiallyOverlappedRegions(bool value) noexcept { m_clipPartialOverlapRegions = value; }

private:
    bool m_clipDisjointRegions = false;
    bool m_clipPartialOverlapRegions = false;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
