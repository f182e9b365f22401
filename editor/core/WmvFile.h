#pragma once

// The video file written with the Windows Media writer (platform/wmv): a profile from the
// profile manager, a writer with one video input fed with DIB rows and one audio input fed
// with the song's 16-bit PCM, one channel per track. Nothing is set up until the first frame.
//
// The video runs at exactly fps frames per second: slot s is stamped at round(s x 1000 / fps) ms
// (0, 67, 133, 200, ... at 15). Frames come, and the audio is written, in steps of the rounded
// frame duration (67 ms), which is a little longer than a slot, so frame n goes to the slot
// nearest its song time n x 67 ms, and a slot that no frame reaches (one in 200 at 15 frames
// per second) repeats the frame before it. Each picture thus plays within half a slot of the
// audio it belongs to, and the file keeps its frame rate.

#include <memory>
#include <vector>

#include "editor/core/VideoFile.h"
#include "platform/wmv/WmWriter.h"

class WmvFile : public VideoFile {
public:
    WmvFile(const std::string& path, const GUID& profileId, int fps, sonora::AudioFile* audio);
    ~WmvFile() override;

    bool WriteAudio(unsigned upToMs) override;
    HRESULT WriteFirstRawFrame(int width, int height, int bitsPerPixel, const unsigned char* pixels) override;
    HRESULT WriteFirstBitmapFrame(gdi::HBITMAP bitmap) override;
    HRESULT WriteRawFrame(int width, int height, int bitsPerPixel, const unsigned char* pixels) override;
    HRESULT WriteBitmapFrame(gdi::HBITMAP bitmap) override;
    HRESULT InitEngine(int width, int height, int bitsPerPixel) override;
    void ReleaseMemory() override;
    bool Finish(bool keep) override;

private:
    HRESULT SetUpWriter();
    HRESULT SetInputFormats(int width, int height, int bitsPerPixel);
    // Sets the generic error text and hands back the code.
    HRESULT Fail(HRESULT code);
    // Writes one frame of DIB rows of the engine's format; releases everything on failure.
    HRESULT WriteFrameSample(const unsigned char* dib, std::size_t length);
    bool IsWriting() const { return state == WritingBitmaps || state == WritingRaw; }
    bool SongIsUsable(bool checkLengths) const;
    // The slot of frame n and the time stamp of a slot, in ms.
    unsigned SlotOfFrame(unsigned n) const;
    unsigned StampOfSlot(unsigned slot) const;
    HRESULT WriteVideoSample(const unsigned char* dib, std::size_t length, unsigned stampMs);

    std::unique_ptr<wmv::Profile> profile;
    std::unique_ptr<wmv::Writer> writer;
    std::unique_ptr<wmv::InputMediaProps> videoProps;
    std::unique_ptr<wmv::InputMediaProps> audioProps;
    std::unique_ptr<wmv::ProfileManager> profileManager;
    gdi::UniqueDC memoryDc;
    DWORD videoInput = 0;
    DWORD audioInput = 0;
    GUID profileId;
    // The format of the frames, fixed by the first one.
    int frameWidth = 0;
    int frameHeight = 0;
    int frameBitsPerPixel = 0;
    // The last frame written, for slots that no frame reaches, and the next slot to fill.
    std::vector<unsigned char> lastFrame;
    unsigned nextSlot = 0;
};
