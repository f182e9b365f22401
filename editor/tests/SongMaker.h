#pragma once
// Songs and language texts made in code for the editor's tests.

#include "platform/sonora/tests/SongFixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace editor_testing {

using sonora::testing::Encode;
using sonora::testing::TempFolder;
using sonora::testing::WriteBytes;

// One sample of one channel at one frame.
using SampleFunction = std::function<short(int frame, int channel)>;

// A 16-bit PCM WAV of `frames` frames, each sample given by `sample`.
bool WriteWav(const std::string& path, int rate, int channels, int frames, const SampleFunction& sample);
// A 16-bit PCM WAV of `channels` channels, each a different sine, `seconds` long.
bool WriteWav(const std::string& path, int rate, int channels, double seconds);
// The smallest ASF header that announces a content-encryption object: a protected WMA file.
std::string ProtectedWmaBytes();

// Writes a language file with the texts the audio player reads (each text names its key) and
// loads it.
bool LoadTestLanguage(const std::string& path);

} // namespace editor_testing
