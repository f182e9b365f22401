#pragma once

// The editor's one video writer: opens a video file chosen by the extension of its path
// (only WMV), appends frames and, after each frame, the song's audio up to that frame's time,
// and closes the file. Times are milliseconds from the start of the video; each frame lasts
// the rounded frame duration (67 ms at 15 frames per second).
//
// After the first failure nothing more is written, and Close removes what was written and
// answers false; a cancelled video is dropped the same way. A video is only put under its
// path by a successful Close, so an older file of that name stays until then.

#include <memory>
#include <string>

#include "editor/core/VideoFile.h"
#include "platform/com/Types.h"
#include "platform/gdi/Gdi.h"

namespace sonora {
class AudioFile;
}

class VideoExporter {
public:
    static VideoExporter* GetInstance();

    // UTF-8 path. False, with nothing opened, for an extension other than WMV, a frame rate
    // below 1 or a path longer than VideoFile::MaxPathLength characters. A video still open
    // is dropped first.
    bool Open(const std::string& path, int fps, sonora::AudioFile* audio);
    // A null frame, no open video or an earlier failure: refused, and the video fails.
    void AppendFrame(gdi::HBITMAP frame);
    // Marks the open video as cancelled: later frames are ignored and Close drops it.
    void Cancel();
    // Finishes the video; true when it was written whole and is in place.
    bool Close();

    const VideoFile* GetFile() const { return file.get(); }
    int GetFrameDurationMs() const { return frameDurationMs; }
    int GetTimeMs() const { return timeMs; }
    HRESULT GetStatus() const { return status; }

private:
    VideoExporter() = default;
    void ShowError() const;

    std::unique_ptr<VideoFile> file;
    int frameDurationMs = 0;
    int timeMs = 0;
    HRESULT status = S_OK;
};
