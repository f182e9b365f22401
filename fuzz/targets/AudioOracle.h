#pragma once
// What the audio targets check beyond the sanitizers: a song may not decode to far more sound
// than its bytes can carry. Real codecs need hundreds of bytes per second at the least; a
// header that makes a few bytes last hours (a 1 Hz rate, say) is a finding.

#include "fuzz/FuzzSupport.h"
#include "platform/sonora/Sonora.h"

namespace fuzz {

inline void CheckDecodedLength(const sonora::AudioFile& file, std::size_t fileBytes)
{
    const sonora::AudioTrack* track = file.GetTrack(0);
    if (!track || track->GetAudioInfo().GetSampleRate() <= 0)
        return;
    const double seconds = static_cast<double>(track->GetSampleCount()) / track->GetAudioInfo().GetSampleRate();
    if (seconds > 60.0 + static_cast<double>(fileBytes) / 50.0)
        Fail("a file of " + std::to_string(fileBytes) + " bytes decodes to " + std::to_string(seconds) + " s");
}

} // namespace fuzz
