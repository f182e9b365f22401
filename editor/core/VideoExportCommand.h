#pragma once
// The editor's "export to video" command without its windows: asks the host for the wizard's
// answers, makes the frames with the video generator and, for MP4, converts them with the
// outside converter program `ffmpeg`. Times are milliseconds from the start of the song.
//
// The video is always made under a unique temporary name beside the chosen file
// ("~" + name + "-XXXXXX.wmv") and put in place only when everything succeeded, so a failed or
// cancelled export leaves the chosen path as it was, no temporary file behind, and every other
// file of the folder untouched.
//
// The converter is looked for in the editor's own folder first, then on PATH.

#include <string>
#include <vector>

#include <wx/string.h>

#include "editor/core/VideoGenerator.h"
#include "editor/core/VideoItems.h"

namespace sonora {
class AudioFile;
}

// The answers of the export wizard.
struct VideoExportRequest {
    int instrument = 0;          // 0 fretboard, 1 keyboard
    int fretboardPosition = 1;   // an EFretboardPosition
    int labelType = 0;           // 0 fingers, 1 notes, 2 intervals
    int videoType = 0;           // 0 WMV, 1 MP4
    wxString fileName;           // the final file, with its extension
};

// What the command needs from the main frame: the wizard and the progress dialog.
// The default answers as a window-less caller would: the wizard is cancelled, progress goes
// nowhere and nothing cancels.
class VideoExportHost {
public:
    virtual ~VideoExportHost() = default;
    // Runs the wizard; false when it did not end with Finish.
    virtual bool AskChoices(VideoExportRequest& request);
    // The progress dialog (ExportProgress, titled ("VideoProgressDlg", "Title") with the text
    // ("VideoProgressDlg", "Message")): shown from Begin to End, a gauge of range steps.
    virtual void BeginProgress(int range);
    virtual void SetProgressMessage(const wxString& text);
    virtual void SetProgressValue(int value);
    // From here on nothing can stop the export (the conversion runs to its end, holding up the
    // window): Cancel goes grey rather than look live, and the dialog is brought up to date.
    virtual void DisableCancel();
    virtual void EndProgress();
    // Told each frame's time; false once the user cancelled.
    virtual VideoProgress FrameProgress();
};

class VideoExportCommand {
public:
    enum Result : int { Written = 0, Stopped = 1, Failed = 2 };

    // A null host is the default host.
    explicit VideoExportCommand(VideoExportHost* host = nullptr);

    // The whole command with its messages; a protected song only gets its message.
    void OnExportToVideo();
    // Written, Stopped (wizard cancelled, or No to replacing the file) or Failed.
    int ExportVideo();

    // The document's chords in time order; each chord belongs to the generator's events.
    ChordVideoItems BuildChordList();
    // The document's verses in time order; adds an empty lyrics block when there is none.
    LyricVideoItems BuildVerseList();

    // Converts the WMV file into the MP4 file. True only when the converter ran, ended with
    // exit code 0 and left a non-empty file at mp4Path.
    bool ConvertToMp4(const wxString& wmvPath, const wxString& mp4Path);

    // The converter's arguments, without the program.
    static std::vector<std::string> ConverterArguments(const std::string& wmvPath, const std::string& mp4Path);
    // The converter in the editor's folder when it is there, else "ffmpeg" to be found on PATH.
    static std::string FindConverter();
    // Replaces the converter program (tests); empty: FindConverter.
    void SetConverterProgram(const std::string& program) { m_converter = program; }

    // The song's length in whole seconds, in ms; 0 without a song or sample rate.
    static int DurationMsOf(const sonora::AudioFile* audio);
    // The progress value at the end of an export: the song's length, and 1.3 times it for MP4,
    // whose conversion takes the rest. The gauge's range adds the closing frames.
    static int ProgressBase(int durationMs, bool mp4);
    // Creates a new empty file folder + "~" + name without extension + "-XXXXXX.wmv", XXXXXX
    // unique, and returns its path; empty when the folder takes no new file.
    static wxString TemporaryVideoPath(const wxString& path);
    // The same with ".mp4": the converter's output before it is put in place.
    static wxString TemporaryMp4Path(const wxString& path);

private:
    bool MakeVideo(const VideoExportRequest& request, const wxString& videoPath, int durationMs);

    VideoExportHost m_defaultHost;
    VideoExportHost* m_host;
    std::string m_converter;
};
