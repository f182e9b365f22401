#pragma once
// Songs, frames and folders made in code for the video writer's tests.

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/sonora/Sonora.h"

namespace video_testing {

// A fresh folder, removed with its files at destruction.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};

// A song of `channels` channels, each a sine of its own (440, 660, 880 Hz), `seconds` long at
// an amplitude of 10000, written as a 16-bit WAV and loaded as the editor loads songs (every
// channel its own track). Null when either step fails.
std::unique_ptr<sonora::AudioFile> MakeSong(const std::string& wavPath, int rate, int channels, double seconds);

// Draws 320 x 240 frames as the video generator does: a memory context with a bitmap selected,
// a picture that changes from frame to frame.
class FramePainter {
public:
    explicit FramePainter(int width = 320, int height = 240);
    // The bitmap, still selected, with frame n drawn on it.
    gdi::HBITMAP Draw(int n);

private:
    gdi::UniqueDC dc_;
    gdi::UniqueBitmap bitmap_;
    int width_;
    int height_;
};

// Loads build/bin/Language.idm, or Language-pt_BR.idm for "pt_BR".
bool LoadLanguage(const std::string& language = "en");

// Root-mean-square level of track samples [from, to) of a file decoded by sonora (0..32767).
double Level(const sonora::AudioTrack& track, std::uint64_t from, std::uint64_t to);

}  // namespace video_testing
