#pragma once

// A video file being written frame by frame, with the audio of the song that belongs to the
// frames. It keeps the output path, the frame rate, how much video and audio has been written
// (times in milliseconds from the start of the video), the last error message, and a small
// state that routes each appended frame: the first frame sets the encoder up, later ones are
// only written, and a file whose resources are gone refuses every frame.
//
// Frames are drawing-layer bitmaps, or raw DIB rows (bottom-up, each row padded to 4 bytes).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Types.h"
#include "platform/gdi/Gdi.h"

namespace sonora {
class AudioFile;
}

class VideoFile {
public:
    // Routing states of AppendFrame.
    enum State : int {
        Released = 0,        // refuses every frame
        AwaitingFirstBitmap = 1,
        WritingBitmaps = 2,
        RefusingRaw = 3,     // refuses every frame
        AwaitingFirstRaw = 4,
        WritingRaw = 5,
    };

    // The longest path the file takes, in characters.
    static constexpr std::size_t MaxPathLength = 259;

    VideoFile(const std::string& path, unsigned fps, sonora::AudioFile* audio);
    virtual ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    // Writes the song's audio from where the last call stopped up to upToMs.
    virtual bool WriteAudio(unsigned upToMs) = 0;
    virtual HRESULT WriteFirstRawFrame(int width, int height, int bitsPerPixel, const unsigned char* pixels) = 0;
    virtual HRESULT WriteFirstBitmapFrame(gdi::HBITMAP bitmap) = 0;
    virtual HRESULT WriteRawFrame(int width, int height, int bitsPerPixel, const unsigned char* pixels) = 0;
    virtual HRESULT WriteBitmapFrame(gdi::HBITMAP bitmap) = 0;
    virtual HRESULT InitEngine(int width, int height, int bitsPerPixel) = 0;
    // Drops the encoder and everything written that was not finished.
    virtual void ReleaseMemory() = 0;
    // Ends the video. keep: finishes it and puts it under its path, false when that fails or
    // when no frame was written. Not keep: drops what was written (a failed or cancelled
    // video), false. The file refuses frames afterwards.
    virtual bool Finish(bool keep) = 0;

    // Routes the frame by the current state.
    HRESULT AppendFrame(gdi::HBITMAP bitmap);
    // Keeps at most MaxPathLength characters of the text.
    void SetErrorText(const std::string& text);

    const std::string& GetPath() const { return path; }
    unsigned GetFps() const { return fps; }
    const std::string& GetErrorText() const { return errorText; }
    int GetState() const { return state; }
    unsigned GetVideoFrames() const { return videoFrames; }
    unsigned GetVideoTimeMs() const { return videoTimeMs; }
    std::uint64_t GetAudioSamples() const { return audioSamples; }
    unsigned GetAudioTimeMs() const { return audioTimeMs; }

    // The bitmap's pixels as 24-bit DIB rows (bottom-up, blue-green-red, rows padded to 4
    // bytes) and its size; empty, size 0 x 0, for a missing bitmap.
    static std::vector<unsigned char> BitmapDibRows(gdi::HBITMAP bitmap, gdi::SIZE* size);
    // Length of one frame in whole milliseconds (67 at 15 frames per second).
    static unsigned FrameDurationMs(unsigned fps);

protected:
    unsigned fps;
    std::string path;
    std::string errorText;
    int state = AwaitingFirstBitmap;
    unsigned videoFrames = 0;
    unsigned videoTimeMs = 0;
    std::uint64_t audioSamples = 0;  // sample frames of each track written so far
    unsigned audioTimeMs = 0;
    sonora::AudioFile* audio;  // not owned
};
