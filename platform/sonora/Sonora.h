#pragma once

// The whole public surface of the audio library.
#include "platform/sonora/AudioBuffer.h"
#include "platform/sonora/AudioFile.h"
#include "platform/sonora/AudioInfo.h"
#include "platform/sonora/AudioTool.h"
#include "platform/sonora/AudioTrack.h"
#include "platform/sonora/AudioUtil.h"
#include "platform/sonora/CdFile.h"
#include "platform/sonora/PitchClassProfile.h"
#include "platform/sonora/SongSampleRates.h"
#include "platform/sonora/SonoraTypes.h"
#include "platform/sonora/WaveFile.h"
#include "platform/sonora/WmfFile.h"
