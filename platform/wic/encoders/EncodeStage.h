// How far an encoder, or one of its frames, has come: made, initialised, committed.
#pragma once

#include <winerror.h>

namespace StandIn::Wic {

enum class EncodeStage { Created, Initialized, Committed };

// What a call between Initialize and Commit meets at a stage: WINCODEC_ERR_NOTINITIALIZED before
// Initialize, WINCODEC_ERR_WRONGSTATE after Commit, S_OK between.
constexpr HRESULT CheckOpen(EncodeStage stage) noexcept
{
    if (stage == EncodeStage::Created)
        return WINCODEC_ERR_NOTINITIALIZED;
    return stage == EncodeStage::Committed ? WINCODEC_ERR_WRONGSTATE : S_OK;
}

} // namespace StandIn::Wic
