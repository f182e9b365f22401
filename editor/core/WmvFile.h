#pragma once

// The video file written with the Windows Media writer (platform/wmv): a profile from the
// profile manager, a writer with one video input fed with DIB rows and one audio input fed
// with the song's 16-bit PCM, one channel per track. Nothing is set up until the first frame.
//
// Frame n is stamped at n times the rounded frame duration (0, 67, 134, ... ms at 15 frames
// per second): the frames are drawn, and the audio is written, in steps of that duration, so
// each picture plays with the audio of the song time it shows.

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
};
