#pragma once
// Songs and language texts made in code for the editor's tests.

#include <functional>
#include <string>
#include <vector>

namespace editor_testing {

// A fresh folder, removed with its files at destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// One sample of one channel at one frame.
using SampleFunction = std::function<short(int frame, int channel)>;

// A 16-bit PCM WAV of `frames` frames, each sample given by `sample`.
bool WriteWav(const std::string& path, int rate, int channels, int frames, const SampleFunction& sample);
// A 16-bit PCM WAV of `channels` channels, each a different sine, `seconds` long.
bool WriteWav(const std::string& path, int rate, int channels, double seconds);
bool WriteBytes(const std::string& path, const std::string& bytes);
// Runs the ffmpeg program (argument vector, no shell) to convert a WAV; extra: codec options.
bool Encode(const std::string& wavPath, const std::string& outPath, const std::vector<std::string>& extra);
// The smallest ASF header that announces a content-encryption object: a protected WMA file.
std::string ProtectedWmaBytes();

// Writes a language file with the texts the audio player reads (each text names its key) and
// loads it.
bool LoadTestLanguage(const std::string& path);

} // namespace editor_testing
