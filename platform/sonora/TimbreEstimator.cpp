/*
 * Returns the ratio of the residual energy ProfileBuilder's usual model leaves to that of its slow
 * model, each summed over a spread of Hann-windowed buffers that are not dirty.
 */
#include "platform/sonora/TimbreEstimator.h"

#include <algorithm>

#include "platform/sonora/AudioTool.h"
#include "platform/sonora/ProfileBuilder.h"

namespace sonora {

namespace {

constexpr int kBufferSample = 100;  // one buffer in every (count / 100) is read

}  // namespace

double TimbreEstimator::EstimateRichness(const AudioTrack& track) {
    const int bufferCount = track.GetBufferCount();
    if (bufferCount == 0) return 0.0;
    const AudioTool& tool = *AudioTool::Instance();
    const short peak = tool.GetMaxAmplitude(track);
    // With 250 buffers the stride is 2 and 125 are read; below 200 buffers it is 1 and every
    // buffer is read.
    const int stride = std::max(1, bufferCount / kBufferSample);
    ProfileBuilder& builder = ProfileBuilder::Instance();
    double usual = 0.0;
    double slow = 0.0;
    for (int index = 0; index < bufferCount; index += stride) {
        AudioBuffer buffer = track.GetBuffer(index);
        if (tool.IsDirty(buffer, peak)) continue;
        tool.ApplyWindowing(buffer, WINDOW_HANN);
        ProfileBuilder::ModelResiduals residuals;
        if (!builder.MeasureResiduals(buffer, residuals)) continue;
        usual += residuals.usual;
        slow += residuals.slow;
    }
    // When no buffer was measured, slow is 0 and the result is 0 instead of a division by zero.
    return slow > 0.0 ? usual / slow : 0.0;
}

}  // namespace sonora
