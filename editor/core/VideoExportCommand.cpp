/*
 * Runs the video export in a fixed order. ExportVideo checks that a song is loaded, asks the host
 * for the wizard's answers and confirms replacing an existing file. MakeVideo then renders a WMV
 * into a freshly reserved temporary file. That file is either renamed onto the chosen path or
 * handed to ConvertToMp4, which runs the converter into a second reserved file and moves it into
 * place only after a zero exit and a non-empty result. All user interaction goes through the host,
 * and OnExportToVideo adds the message for each Result.
 */
#include "editor/core/VideoExportCommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "chords/core/ChordClass.h"
#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/Qv7ElementList.h"
#include "document/TimestampQv7Element.h"
#include "document/VerseQv7Element.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/FileNames.h"
#include "language/Lexicant.h"
#include "platform/sonora/AudioFile.h"
#include "platform/sonora/AudioInfo.h"
#include "platform/sonora/AudioTrack.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"

namespace {

// The frames after the song's end (the closing picture) move the gauge this much further.
constexpr int kClosingRange = 5000;

wxString Text(const char* section, const char* key)
{
    return wxString::FromUTF8(Lexicant::GetInstance()->GetText(section, key).c_str());
}

std::string EditorTitle()
{
    return Lexicant::GetInstance()->GetText("VelorinEditor", "Title");
}

void RemoveFile(const wxString& path)
{
    std::remove(editor::FileNameBytes(path).c_str());
}

bool IsNonEmptyFile(const std::string& path)
{
    // Only a regular file with at least one byte counts, so the empty reserved file is rejected
    // when the converter wrote nothing into it.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// Creates a new empty file "~<name>-XXXXXX<extension>" beside path, with a unique XXXXXX, and
// returns its path; empty when none can be made. A file the user keeps under any name is never
// taken.
wxString ReserveTemporaryPath(const wxString& path, const std::string& extension)
{
    const std::string chosen = editor::FileNameBytes(path);
    std::string pattern =
        Util::ExtractPath(chosen) + "~" + Util::ExtractFilenameWithoutExtension(chosen) + "-XXXXXX" + extension;
    // The suffix length tells mkstemps to keep the extension after the X's; the file is created
    // exclusively, so an existing name is never reused.
    const int fd = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd < 0)
        return wxString();
    // mkstemps makes the file private to its owner; the video becomes the user's file and gets
    // the mode of any new file (0666 less the umask), which the writers keep when they refill it.
    const mode_t mask = umask(0);
    // The umask can only be read by setting it, so the 0 set above is put back at once and the
    // process mask stays as it was; with 022 the file gets 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    return editor::FileNameText(pattern);
}

} // namespace

// The default host answers as if the wizard was cancelled, so ExportVideo stops before any file is
// made.
bool VideoExportHost::AskChoices(VideoExportRequest&)
{
    return false;
}

void VideoExportHost::BeginProgress(int) {}
void VideoExportHost::SetProgressMessage(const wxString&) {}
void VideoExportHost::SetProgressValue(int) {}
void VideoExportHost::DisableCancel() {}
void VideoExportHost::EndProgress() {}

VideoProgress VideoExportHost::FrameProgress()
{
    return VideoProgress();
}

// Taking m_defaultHost's address needs only its storage, so the order in which the members are
// initialised does not matter here.
VideoExportCommand::VideoExportCommand(VideoExportHost* host)
    : m_host(host ? host : &m_defaultHost)
{
}

void VideoExportCommand::OnExportToVideo()
{
    // Checked before any dialog, so a protected song never reaches the wizard.
    if (AudioPlayer::GetInstance()->IsProtected()) {
        win::ShowMessageBox(Lexicant::GetInstance()->GetText("MenuFile", "VideoDRMProtected"), EditorTitle(),
                            win::MB_OK);
        return;
    }
    const int result = ExportVideo();
    // Stopped shows no message: the user chose to stop.
    if (result == Written)
        win::ShowMessageBox(Lexicant::GetInstance()->GetText("MenuFile", "VideoCreated"), EditorTitle(), win::MB_OK);
    else if (result == Failed)
        win::ShowMessageBox(Lexicant::GetInstance()->GetText("MenuFile", "VideoError"), EditorTitle(), win::MB_OK);
}

int VideoExportCommand::ExportVideo()
{
    AudioPlayer* player = AudioPlayer::GetInstance();
    if (!player->IsLoaded())
        return Failed;
    const int durationMs = DurationMsOf(player->GetAudioFile());

    VideoExportRequest request;
    if (!m_host->AskChoices(request))
        return Stopped;
    const wxString path = request.fileName;
    // Any videoType other than 1 is made as WMV.
    const bool mp4 = request.videoType == 1;
    if (path.empty())
        return Failed;

    // Asked before any file is made, so No leaves the folder untouched.
    if (Util::FileExists(editor::FileNameBytes(path))) {
        const int answer = win::ShowMessageBox(Lexicant::GetInstance()->GetText("MenuFile", "FileExists"),
                                               EditorTitle(), win::MB_YESNO | win::MB_ICONQUESTION);
        if (answer != win::IDYES)
            return Stopped;
    }

    // Both types are made under the temporary name so that the chosen file is only replaced
    // by a whole video.
    const wxString videoPath = TemporaryVideoPath(path);
    // A 200000 ms song gives a base of 200000 for WMV and 260000 for MP4, so the gauge ranges are
    // 205000 and 265000.
    const int base = ProgressBase(durationMs, mp4);
    m_host->BeginProgress(base + kClosingRange);
    // An empty reserved path means no file could be created, and MakeVideo is then not called.
    bool ok = !videoPath.empty() && MakeVideo(request, videoPath, durationMs);
    if (ok) {
        m_host->SetProgressMessage(Text("VideoProgressDlg", "FFMPEGMessage"));
        if (mp4) {
            // The window does not answer while the converter runs: its Cancel could do nothing.
            m_host->DisableCancel();
            ok = ConvertToMp4(videoPath, path);
        } else {
            ok = std::rename(editor::FileNameBytes(videoPath).c_str(), editor::FileNameBytes(path).c_str()) == 0;
        }
    }
    // After a successful rename or conversion, nothing is left under the temporary name; after a
    // failure, this removes the partial WMV.
    if (!videoPath.empty())
        RemoveFile(videoPath);
    if (!ok) {
        m_host->EndProgress();
        return Failed;
    }
    // Moves the gauge to the end of the song's share before the dialog closes.
    m_host->SetProgressValue(base);
    m_host->EndProgress();
    return Written;
}

bool VideoExportCommand::MakeVideo(const VideoExportRequest& request, const wxString& videoPath, int durationMs)
{
    VideoGenerator* generator = VideoGenerator::GetInstance();
    sonora::AudioFile* audio = AudioPlayer::GetInstance()->GetAudioFile();
    // Instruments 0 and 1 pick the generator; any other value fails, and the reserved empty file
    // is removed afterwards.
    if (request.instrument == 0)
        return generator->MakeFretboardVideo(videoPath, BuildChordList(), BuildVerseList(), durationMs,
                                             static_cast<EFretboardPosition>(request.fretboardPosition),
                                             request.labelType, m_host->FrameProgress(), audio);
    if (request.instrument == 1)
        return generator->MakeKeyboardVideo(videoPath, BuildChordList(), BuildVerseList(), durationMs,
                                            request.labelType, m_host->FrameProgress(), audio);
    return false;
}

ChordVideoItems VideoExportCommand::BuildChordList()
{
    ChordVideoItems items;
    const wxList chords = DocumentQv7Element::GetInstance()->GetChords();
    for (const ChordQv7Element* chord : Qv7ListToVector<ChordQv7Element>(chords)) {
        const IdQv7Element* idElement = chord->GetChordId();
        const TimestampQv7Element* timeElement = chord->GetChordTimestamp();
        // A missing id element or an id of 0 still yields an item at its time, with a null chord.
        const auto id = static_cast<unsigned>(idElement ? idElement->GetId() : 0);
        ChordVideoItem item;
        // A chord without a timestamp element is placed at 0.
        item.timestamp = static_cast<int>(timeElement ? timeElement->GetTimestamp() : 0);
        item.chord = id != 0 ? new harmokit::ChordClass(id) : nullptr;
        items.push_back(item);
    }
    return items;
}

LyricVideoItems VideoExportCommand::BuildVerseList()
{
    LyricVideoItems items;
    const wxList verses = DocumentQv7Element::GetInstance()->GetLyrics()->GetVerses();
    for (const VerseQv7Element* verse : Qv7ListToVector<VerseQv7Element>(verses))
        items.push_back(LyricVideoItem{verse->GetTimestamp(), verse->GetText()});
    return items;
}

bool VideoExportCommand::ConvertToMp4(const wxString& wmvPath, const wxString& mp4Path)
{
    // The converter writes beside the target; the target is replaced only by a finished file.
    const std::string output = editor::FileNameBytes(TemporaryMp4Path(mp4Path));
    if (output.empty())
        return false;
    // When m_converter is set, it replaces the search entirely.
    const std::string program = m_converter.empty() ? FindConverter() : m_converter;
    int exitCode = -1;
    const bool ran =
        win::RunProgramAndWait(program, ConverterArguments(editor::FileNameBytes(wmvPath), output), &exitCode);
    // Each test guards the next: the rename runs only when the converter ran, exited with 0 and
    // filled the file, which starts out empty.
    const bool ok = ran && exitCode == 0 && IsNonEmptyFile(output) &&
                    std::rename(output.c_str(), editor::FileNameBytes(mp4Path).c_str()) == 0;
    // Takes the temporary output away on any failure, so the chosen path stays as it was.
    if (!ok)
        std::remove(output.c_str());
    return ok;
}

std::vector<std::string> VideoExportCommand::ConverterArguments(const std::string& wmvPath, const std::string& mp4Path)
{
    // -y: the output is the empty file reserved for it, which the converter may overwrite.
    return {"-y", "-i",      wmvPath, "-f",   "mp4",      "-vcodec", "h264",   "-bufsize", "256",   "-g",  "250",
            "-s", "320x240", "-b",    "192k", "-maxrate", "768",     "-acodec", "aac",      "-ab",   "128k", mp4Path};
}

std::string VideoExportCommand::FindConverter()
{
    const std::string beside = Util::GetModulePath("Velorin Editor.exe") + "ffmpeg";
    // Only a file this process may execute is used; otherwise the bare name is left to the program
    // runner to find.
    if (access(beside.c_str(), X_OK) == 0)
        return beside;
    return "ffmpeg";
}

int VideoExportCommand::DurationMsOf(const sonora::AudioFile* audio)
{
    const sonora::AudioTrack* track = audio ? audio->GetTrack(0) : nullptr;
    if (!track)
        return 0;
    const int rate = track->GetAudioInfo().GetSampleRate();
    if (rate <= 0)
        return 0;
    // The division comes first, so the length is cut to whole seconds: 471870 samples at 44100 Hz
    // (10.7 s) give 10 * 1000 = 10000 ms.
    return static_cast<int>(track->GetSampleCount() / static_cast<std::uint64_t>(rate) * 1000);
}

int VideoExportCommand::ProgressBase(int durationMs, bool mp4)
{
    if (!mp4)
        return durationMs;
    // The conversion's share, as the gauge has always counted it (1.3 in single precision).
    return static_cast<int>(static_cast<double>(durationMs) * static_cast<double>(1.3f) + 0.5);
}

wxString VideoExportCommand::TemporaryVideoPath(const wxString& path)
{
    return ReserveTemporaryPath(path, ".wmv");
}

wxString VideoExportCommand::TemporaryMp4Path(const wxString& path)
{
    return ReserveTemporaryPath(path, ".mp4");
}
