/*
 * Turns a series of frame bitmaps into one video file through a single shared exporter. Open picks
 * the writer from the path and resets the clock. Each AppendFrame writes a frame, then the song's
 * audio up to that frame's start time, and Close finishes or drops the file. The status field
 * carries the first failure or a cancel across calls: once it leaves S_OK, later frames are
 * refused and Close passes keep false to Finish.
 */
#include "editor/core/VideoExporter.h"

#include "editor/core/WmvFile.h"
#include "language/Lexicant.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "platform/wmv/WmWriter.h"

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx); "é", two bytes, counts as
// one.
std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace

VideoExporter* VideoExporter::GetInstance()
{
    static VideoExporter* instance = new VideoExporter();
    return instance;
}

bool VideoExporter::Open(const std::string& path, int fps, sonora::AudioFile* audio)
{
    // The state is reset before the path is checked, so a refused Open still leaves no video open
    // and a later AppendFrame fails.
    file.reset();
    timeMs = 0;
    status = S_OK;
    if (fps < 1 || path.empty() || CharacterCount(path) > VideoFile::MaxPathLength)
        return false;
    frameDurationMs = static_cast<int>(VideoFile::FrameDurationMs(static_cast<unsigned>(fps)));
    if (Util::UpperCase(Util::ExtractFilenameExtension(path)) != "WMV")
        return false;
    file = std::make_unique<WmvFile>(path, wmv::SystemProfileVideo320x240, fps, audio);
    return true;
}

void VideoExporter::ShowError() const
{
    // A box without a caption would show the program's file name, or nothing, as its title.
    win::ShowMessageBox(file->GetErrorText(), Lexicant::GetInstance()->GetText("VelorinEditor", "Title"), win::MB_OK);
}

void VideoExporter::AppendFrame(gdi::HBITMAP frame)
{
    if (frame == nullptr || !file || status != S_OK) {
        // A cancelled video keeps its own code.
        if (status != E_ABORT)
            status = E_FAIL;
        return;
    }
    status = file->AppendFrame(frame);
    if (FAILED(status)) {
        ShowError();
        return;
    }
    // Audio is written up to timeMs, the start of this frame: for the third frame at 15 fps that
    // is 2 × 67 = 134 ms.
    if (!file->WriteAudio(static_cast<unsigned>(timeMs))) {
        ShowError();
        status = E_FAIL;
    }
    timeMs += frameDurationMs;
}

void VideoExporter::Cancel()
{
    if (file && SUCCEEDED(status))
        status = E_ABORT;
}

bool VideoExporter::Close()
{
    if (!file)
        return false;
    const bool wanted = SUCCEEDED(status);
    // Finish runs even for a failed or cancelled video, with keep false, so that what was written
    // is dropped.
    const bool finished = file->Finish(wanted);
    if (wanted && !finished && !file->GetErrorText().empty())
        ShowError();
    if (!finished && wanted)
        status = E_FAIL;
    file.reset();
    timeMs = 0;
    return wanted && finished;
}
